#pragma once
// What the copy dialog decides without a window: which stored values of one
// worker go to another when his evaluation of a kind is copied.
#include <QString>
#include <QStringList>

class cLavoratori;
class cMMCLavoratori;

namespace DuplicaValutazioni {

// Kinds of copy (TipoDuplicazione).
enum TipoDuplicazione : int { dupRumore = 2,
                              dupVibrazioni = 3,
                              dupVdt = 4,
                              dupMMC = 5 };

// The system letter of a vibration copy or link: "M" hand-arm, anything
// else the whole body "C".
QString SistemaVibrazioni(const QString& tipoAw);

// Copies the worker columns that summarise the evaluation of the kind from
// `origine` to `destinazione`. Vibration copies only the columns of the
// system `tipoAw` (and the interaction factors); manual handling has none.
void CopiaRiepilogo(const cLavoratori& origine, cLavoratori& destinazione, int tipo, const QString& tipoAw);

// Copies the manual-handling columns of the module (6 lifting, 19 pushing,
// pulling and carrying, 20 check list; any other: none) from `origine` to
// `destinazione`; the other modules' columns of `destinazione` stay.
void DuplicaMMC(const cMMCLavoratori& origine, cMMCLavoratori& destinazione, int modulo);

} // namespace DuplicaValutazioni
