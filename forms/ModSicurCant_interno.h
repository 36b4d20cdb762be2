#pragma once
// Internal helpers shared by the framework's own sources (ModSicurCant*.cpp,
// the lookup and pick-list windows); not for windows.
#include "forms/ModSicurCant.h"
#include "platform/db/val.h"

#include <QList>
#include <QMetaMethod>
#include <QStringList>
#include <optional>

class QTableView;
class QWidget;

namespace ModSicurCant {

namespace interno {
enum class Tipo { Etichetta,
                  Testo,
                  TestoRicco,
                  Utente,
                  Spunta,
                  Opzione,
                  Combo,
                  Griglia,
                  Pulsante,
                  Altro };
Tipo TipoDi(const QWidget* w);
// The window's controls in collection order, without the parts of controls.
QList<QWidget*> Controlli(QWidget* finestra);
QWidget* ControlloRichiesto(QObject* finestra, const QString& nome); // throws 730
[[noreturn]] void TipoNonCorrispondente();                           // throws 13
std::optional<QMetaMethod> Membro(const QObject* finestra, const char* firma);
void ControlliTestata(QObject* finestra, bool attivo);
QString Didascalia(const QWidget* finestra);
QString TestoDi(QWidget* w);
void ImpostaTestoDi(QWidget* w, const QString& testo);
QString SenzaSpaziIniziali(const QString& s);
// Sign, digits and one decimal mark (a point; with `ancheRegionale` also the
// regional separator); no value when no digit begins the text.
std::optional<double> NumeroIniziale(const QString& testo, bool ancheRegionale);
using platform::db::Val;
// Entries of a "/"-terminated list (text after the last "/" dropped).
QStringList Voci(const QString& lista);
platform::db::Connection& Connessione();
// Pending window events; without `ancheUtente` no click or key is taken (a
// save collecting its values inside its transaction).
void ElaboraEventi(bool ancheUtente = true);
void RilasciaGriglia(QTableView* griglia);
} // namespace interno

} // namespace ModSicurCant
