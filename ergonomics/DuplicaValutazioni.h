#pragma once
// What the assignment and copy dialogs decide without a window: the overall
// chemical-risk class of a worker's substances, and which stored values of
// one worker go to another when his evaluation of a kind is copied.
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

// Colours of the class text.
constexpr long ColoreBasso = 0xC000;      // green
constexpr long ColoreNonBasso = 0xFF0000; // blue
constexpr long ColoreCancerogeno = 0xFF;  // red

// The class of the ticked substances, from their classes in list order:
// "Cancerogeno" over "Non Basso" over "Basso"; empty when none of them has
// one of those classes. `colore` receives the text's colour.
QString ValutaClasseRischio(const QStringList& classi, long& colore);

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
