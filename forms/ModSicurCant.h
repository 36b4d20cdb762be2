#pragma once
// The data-entry framework of the catalogue windows, and the search routines
// the pick-list and lookup windows share.
//
// Form protocol (as a base class with do-nothing defaults: FinestraDati.h).
// A framework window is a QWidget with Q_OBJECT that offers,
// as Q_PROPERTYs and Q_INVOKABLE members with exactly these signatures, any
// of (each is found through the meta-object by its signature; one the window
// lacks is skipped silently, a missing property reads as empty/0):
//   Q_PROPERTY QString Tabella, int FlagOper, QString Var_Filtro
//   void frmInit()                      void SetCampi()
//   QString CampiTabula()               void DefaultCampiKey()
//   void DefaultCampiDati()             void ControlliTestata(bool)
//   QString SetObj()                    QString SetFld()
//   void AdjExternal(QString)           void ReadExternalVal(QVariant&, QString)
//   QVariant WriteExternalVal(QString)  void SetCombo(int&, QString&, QString)
//   QVariant GetCombo(int&, QString&)   void AltreTransazioni()
//   void OperazioniPers()
// The members <control>_DisplayDes() are called by the help dispatcher.
//
// Controls are found by objectName, compared without case. An element of a
// control array has the objectName "name(i)" (cmdOper(0), optScelta(2)).
// Control kinds as the framework treats them: QLabel (a label with a frame is
// cleared), QLineEdit and QPlainTextEdit (text boxes; a dynamic property
// "Tag" equal to 0 makes the box write the number its text begins with; a name
// beginning "ltxt" keeps the box disabled), QTextEdit (rich-text box), usrText,
// QCheckBox, QRadioButton, QComboBox (an editable one is cleared, a drop-down
// list is not), QTableView (data grid), other QAbstractButtons (command
// buttons). Children inside these controls are not walked.
//
// Database: every statement runs on ConnessioneDati. A save or delete runs in
// one transaction that is rolled back whole when any step fails; the failure
// is shown once and the window stays in its editing state with its values.
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "platform/db/db.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QObject;
class QTableView;
class QWidget;

namespace ModSicurCant {

// FlagOper, the edit state of a framework window.
enum : int { OperChiave = 0,
             OperNuovo = 1,
             OperMostrato = 2,
             OperEliminazione = 3 };
// Operations of RegistraRecord, the indices of the cmdOper buttons.
enum : int { OpRegistra = 0,
             OpAnnulla = 1,
             OpElimina = 2,
             OpNessuna = 3,
             OpNuovo = 4 };

// Shared recordsets. A recordset that is not IsOpen() counts as released.
inline platform::db::Recordset RecordsetForm;
inline platform::db::Recordset RecordsetAusiliario;
// Answer of the last framework question (6 Yes, 7 No); the key field of
// usrText reads it.
inline int RispostaUtente = 0;
// Entries "Gestione" and "Nuovo" of the lookup popup (help dispatcher).
inline bool AbilitaGestione = false;
inline bool AbilitaNuovo = false;
// Search state of the pick-list windows (one set for all of them).
inline QString ColonnaOrdinamento; // grid column index, as text
inline QString ColonnaRicerca;     // grid column index, as text
inline QString ClausolaOrdinamento;
inline QString ClausolaFiltro;
inline bool FiltroAttivo = false;

// ---- form protocol helpers --------------------------------------------
// The control of that name ("name" or "name(i)"), searched without case
// among the window's descendants; nullptr when there is none.
QWidget* Controllo(QObject* finestra, const QString& nome);
// Whether the window has a member of that exact signature ("frmInit()").
bool HaMembro(const QObject* finestra, const char* firma);
// Calls a member without arguments by name; false when it is missing.
bool Chiama(QObject* finestra, const char* nome);
QString Tabella(const QObject* finestra);
int FlagOper(const QObject* finestra);
void ImpostaFlagOper(QObject* finestra, int valore);
QString Var_Filtro(const QObject* finestra);

// ---- form start and shared procedures ---------------------------------
// First start (primo): Tabella, position, frmInit, tab order, SetCampi. Then,
// always: FlagOper 0, clearing, DefaultCampiKey, shown modeless. A failing
// step (a missing member included) is passed over.
void AvviaForm(QWidget* finestra, const QString& tabella, bool primo);
void PulisciForm(QWidget* finestra);
void AbilitaControlli(QWidget* finestra, bool abilita);
void ImpostaTabulazione(QWidget* finestra);

// Window position under RadiceImpostazioni\<objectName>, section "Posizioni":
// "Top", "Left" (twips) always; "Height", "Width" with `dimensione`;
// "Ordinamento", "Ricerca" with `ricerca` (ColonnaOrdinamento,
// ColonnaRicerca). Restoring with `ricerca` refills cmbRicerca and cmbFiltro
// with FiltroAttivo False meanwhile. For an MDI child the sub-window moves.
void LeggiPosizione(QWidget* finestra, bool dimensione, bool ricerca);
void SalvaPosizione(QWidget* finestra, bool dimensione, bool ricerca);
// From a resize handler: fixes the size (twips; height + 105) and centres a
// window whose Top and Left are both 0.
void DimensionaForm(QWidget* finestra, long altezza, long larghezza);
void MostraForm(QWidget* finestra);

// Var_Filtro from the key field chosen by Tabella (left unchanged for a
// table without a known key field).
void ImpostaFiltroChiave(QWidget* finestra);
// Shows the row of the key field, or asks to create it.
void LeggiRecordForm(QWidget* finestra);
// Key-field hook of usrText: RispostaUtente 0, then the row of the key.
void CaricaDaChiave(QWidget* finestra);
// Installs the program's services (core/ServiziProgramma.h): the lookup
// window behind ModClassi::CercaConLookUp, the code lookup, CaricaDaChiave
// and RispostaUtente for usrText; the program's start-up calls it.
void InstallaServizi();

// An empty query opens the whole table (editable); a query is run as it is.
void ApriRecordsetForm(const QString& tabella, const QString& query);
void ChiudiRecordsetForm();
// True when it has rows: RecordsetAusiliario then stays open on the first.
bool EsisteRecord(const QString& tabella, const QString& query);
void ApriRecordsetAusiliario(const QString& tabella, const QString& query);
long ContaRecord(const QString& tabella, const QString& query);
void ChiudiRecordsetAusiliario();
bool ControllaEsistenza(const QString& query);
// Length of the value without its leading blanks, as text ("0" for Null).
QString LunghezzaTesto(const QVariant& valore);
// False, with message 104, when the end date is before the start date. An
// empty text, a 0 or a text that is not a date counts as the zero date.
bool ControlloDate(const QString& inizio, const QString& fine);

// ---- binding, new record, save and delete ------------------------------
// Mode "R" reads the current row into the controls, "W" updates it, "W+"
// adds a row (the caller's mode becomes "W"). Empty lists take the window's
// SetObj/SetFld and are given back. Entries: "name", "name(i)", "{key}"
// (ReadExternalVal/WriteExternalVal), "[Rxx]"/"[Fxx]" (AdjExternal when
// reading), "[Wxx]" (AdjExternal when writing). Reading reports a failing
// entry and goes on; writing throws platform::Errore on a failing entry and
// writes nothing.
void LeggiScriviCampi(QWidget* finestra, platform::db::Recordset& rs, QString& modo, QString& oggetti,
                      QString& campi);
// Filters rs by the condition; shows the row found (FlagOper 2) or asks the
// creation question (Yes: FlagOper 1 and the data fields enabled).
void NuovoRecord(QWidget* finestra, platform::db::Recordset& rs, const QString& filtro,
                 const QString& nonUsato1 = QString(), const QString& nonUsato2 = QString());
void MostraRecord(QWidget* finestra, platform::db::Recordset& rs, bool abilita);
// Operation 0 save, 1 cancel, 2 delete (asks first), 3 nothing, others save
// without checks. An empty table becomes the window's Tabella (given back).
void RegistraRecord(int operazione, QWidget* finestra, QString& tabella, bool soloApertura, bool riavvio,
                    const QString& query, const QString& descrizione);
// The call of the catalogue windows' cmdOper buttons.
void RegistraRecord(int operazione, QWidget* finestra);
bool TrovaRecord(const QString& filtro);
// False, with message 100 and the focus on the field, at the first usrText
// that is red, mandatory and blank, or shorter than its MinLength.
bool ControlloObbligatori(QWidget* finestra);
// Regional number rounded to four decimals; a blank text becomes "0".
// Throws platform::Errore 13 for a text that is not a number.
double ValoreNumerico(QString& testo);

// The binder's values as they would be written now differ from those of the
// row shown or begun last (MostraRecord, the creation Yes, Nuovo). For the
// question of a cancel button: ask only after a real change.
bool CampiVariati(QWidget* finestra);
// Remembers the values now on screen as the unchanged ones.
void MemorizzaCampi(QWidget* finestra);
// The "&Nuovo" step of the catalogue windows: FlagOper 1, controls enabled,
// ControlliTestata(False).
void NuovoDaFinestra(QWidget* finestra);

// ---- search grids and filters ------------------------------------------
// Kind of a column from its format type and format: 0 text, 4/5 yes/no,
// 10 date, 11 time, 12 percent, 13 scientific, 14-16 currency, 17 decimals,
// 18 number (TipoFormatoColonna: 17), 19 empty format (TipoFormatoColonna:
// 18). Only format type 1 (custom) is refined.
int TipoFormato(int tipo, const QString& formato);
int TipoFormatoColonna(int tipo, const QString& formato);

// Pick-list windows: a grid "Grid", combos "cmbRicerca" and "cmbFiltro" and a
// value box "TxtValIni" (QLineEdit or usrText). After selecting an entry the
// window's member cmbRicerca_Click() or cmbFiltro_Click() (slot or
// Q_INVOKABLE) is called, when it has one; the combos emit no signal then.
// The round of such a window:
//   load:    ImpostaColonneGriglia(Grid, ...); AssociaGriglia once;
//            LeggiPosizione(w, false, true) (ColonnaRicerca, ColonnaOrdinamento
//            and both combos, with FiltroAttivo False meanwhile); filter once.
//   filter:  CostruisciFiltro(w, "", true); AssociaGriglia(w, table,
//            "Select * From " + table + ClausolaFiltro + ClausolaOrdinamento,
//            true, "grid"); on a change of column, operator or value only
//            while FiltroAttivo.
//   column:  cmbRicerca_Click stores the index in ColonnaRicerca and calls
//            RiempiOperatori; a header click sets ColonnaOrdinamento.
//   unload:  SalvaPosizione(w, false, true).
//
// Columns of a grid (a QTableView): the list set with ImpostaColonneGriglia;
// without one, every field of the bound recordset as a text column under its
// own name. AssociaGriglia shows the listed columns.
struct ColonnaGriglia {
    QString Caption;
    QString DataField;
    int FormatType = 0;   // 0 general, 1 custom, 4 check box, 5 yes/no
    QString Format;       // number or date format of a custom column
    int DividerStyle = 0; // 6: the column cannot be searched
};
void ImpostaColonneGriglia(QTableView* griglia, const QList<ColonnaGriglia>& colonne);
QList<ColonnaGriglia> ColonneGriglia(QTableView* griglia);
void RiempiCampiRicerca(QWidget* finestra);
void RiempiOperatori(QWidget* finestra);
// Writes ClausolaFiltro (with " Where " when conWhere and not empty) and
// ClausolaOrdinamento (" Order By <field> ASC"); the window then runs
// "Select * From " + table + ClausolaFiltro + ClausolaOrdinamento.
void CostruisciFiltro(QWidget* finestra, const QString& nonUsato, bool conWhere);
// Condition of one search field of the lookup window ("" for a blank value).
// Typed values reach the text only as quoted text (ApiciSQL, with the LIKE
// wildcards of the value taken literally), as a #date# (DataSQL) or as a
// number read with the regional decimal separator (or a point); a value that
// does not read as what the column holds gives no condition. Yes/no columns
// compare with True/False. "Compreso" takes "from;to" (either may be blank):
// the rows from the first value to the second, bounds included.
QString CondizioneRicerca(const QString& campo, int tipo, const QString& formato, const QString& operatore,
                          const QString& valore);
// Binds the grid named `nomeGriglia` (without case) to a detached copy of the
// query's rows (the whole table when the query is empty); the grid is
// enabled when it has rows. With `chiudi` RecordsetForm is released.
void AssociaGriglia(QWidget* finestra, const QString& tabella, const QString& query, bool chiudi,
                    const QString& nomeGriglia);

// The number a search value begins with (sign, digits, one decimal mark: the
// regional separator or a point); no value when it begins with no digit.
std::optional<double> NumeroRicerca(const QString& valore);
// A number written for a statement (point as decimal mark, no exponent).
QString NumeroSQL(double valore);

} // namespace ModSicurCant
