#pragma once
// Pick-lists, the help dispatcher of the lookup buttons and the code
// descriptions of lookup fields.
//
// A window that calls the dispatcher offers, by name: the property
// `Tabella`; the code control of its list (a child with that objectName);
// the Q_INVOKABLE member <code control>_DisplayDes() (txtComuCod_DisplayDes
// takes an int, the control index); the focus control of its list.
#include "platform/db/db.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QDialog;
class usrText;

namespace ModSicurCant {

// ---- chosen-row state ---------------------------------------------------
// 0 from the end of a pick-list's load, 1 once a chosen row has been read.
inline short SwScelta = 0;
// Every field of the row read last, as text by position ("" for Null).
inline QStringList RigaScelta;

// Shows the pick-list modally; a non-empty initial row replaces RigaScelta
// first. Returns SwScelta as it is once the window has closed.
short ApriScelta(QDialog* finestra, const QStringList& rigaIniziale = QStringList());
// SwScelta = 1, then RigaScelta = the first row of the statement.
void LeggiRiga(QWidget* finestra, const QString& sql);
// RigaScelta = the fields of the current row (one empty text per field when
// there is none); true when there was a row.
bool CopiaRigaScelta(platform::db::Recordset& rs);

// ---- help dispatcher ----------------------------------------------------
// Which pick-list the next left press opens (5 activities, 6 risk sheets,
// 7 graphic sheets, 8 activities with their sheets, 9 and 10 cost items,
// 12 compatibility texts, 13 measure texts; 1 sites, 14-16 municipalities).
inline int TipoHelp = 0;
// The window whose lookup button was pressed last.
inline QPointer<QWidget> FormLookUp;

void ImpostaFormLookUp(QWidget* finestra);
// 1 left: ApriRicerca; 2 right: the main window's popup "Help"; else nothing.
void GestioneLookUp(short pulsante);
void ApriRicerca();
// When FormLookUp's Tabella is `tabella`: the element of RigaScelta into the
// code control, the window reads that record, true. Otherwise false.
bool ScriviCodiceScelto(const QString& tabella, QWidget* codice, short posizione);
// The kept instance of a pick-list window ("frmHAttivita" ... "frmHComuni",
// "frmHAttivitaSchede"), created at its first use; nullptr for another name.
QDialog* FinestraScelta(const QString& nome);

// ---- code descriptions --------------------------------------------------
// "Select * From <table> WHERE <key> = <code>" for the tables with a code
// lookup; "" for any other table.
QString DescrizioneCodice(QWidget* finestra, const QString& tabella, const QString& codice);
// Reads the row of the code (the code argument, or the field's text when it
// is empty) into RigaScelta; true when it exists. Errors are thrown.
bool LeggiRigaCodice(QWidget* finestra, const QString& tabella, usrText* campo, const QString& codice);

} // namespace ModSicurCant
