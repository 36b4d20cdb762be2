// Chosen-row state of the pick-lists, the help dispatcher of the lookup
// buttons and the code descriptions of lookup fields.
#include "forms/ModSicurCantHelp.h"

#include "core/FinestraPrincipale.h"
#include "core/ModClassi.h"
#include "core/ServiziProgramma.h"
#include "core/modFunzioni.h"
#include "forms/ModSicurCant_interno.h"
#include "forms/frmLookUp.h"
#include "forms/frmScelta.h"
#include "forms/usrText.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>

namespace ModSicurCant {

namespace db = platform::db;

// ---- chosen-row state ---------------------------------------------------------

short ApriScelta(QDialog* finestra, const QStringList& rigaIniziale)
{
    // An empty rigaIniziale leaves RigaScelta as the previous choice or read left it; only a
    // filled one replaces it.
    if (!rigaIniziale.isEmpty()) RigaScelta = rigaIniziale;
    // exec blocks until the list closes, so the flag returned below is read after the user has
    // finished with it. This function does not set SwScelta itself.
    if (finestra) finestra->exec();
    return SwScelta;
}

void LeggiRiga(QWidget*, const QString& sql)
{
    // The choice counts as made before the query runs: SwScelta is 1 even when the statement finds
    // no row and RigaScelta ends up holding only empty strings.
    SwScelta = 1;
    db::Recordset rs = interno::Connessione().Execute(sql);
    CopiaRigaScelta(rs);
    rs.Close();
}

bool CopiaRigaScelta(db::Recordset& rs)
{
    // The copy has three outcomes. A closed recordset leaves an empty list and gives false; an
    // open one without a current row leaves one empty string per column and gives false; a row
    // gives its texts and true. With three columns and no row, RigaScelta is three empty strings,
    // so positions 0 to 2 can still be read.
    RigaScelta.clear();
    const int campi = rs.IsOpen() ? rs.FieldCount() : 0;
    for (int i = 0; i < campi; ++i) RigaScelta << QString();
    if (campi == 0 || rs.Eof() || rs.Bof()) return false;
    for (int i = 0; i < campi; ++i) RigaScelta[i] = modFunzioni::NullAStringa(rs.Fields(i));
    return true;
}

// ---- help dispatcher -----------------------------------------------------------

namespace {

// One kind of lookup, found by TipoHelp. The control and method names are resolved at run time on
// the calling window, so a renamed control or slot has to be renamed here too; the compiler does
// not notice a mismatch.
struct VoceHelp {
    int tipo;
    const char* finestra;
    const char* tabella;
    const char* codice;
    const char* displayDes;
    const char* fuoco; // nullptr: the focus does not move
};

// Kinds 9 and 10 open the same list and differ only in whether the focus moves. Kinds 15 and 16
// have no table or code control: they serve two indexed fields through one displayDes method that
// takes the index.
const VoceHelp VociHelp[] = {
    {1, "frmHCantieri", "Cantieri", "txtCantCod", "txtCantCod_DisplayDes", "txtCantCod"},
    {5, "frmHAttivita", "Anag_Attivita", "txtAnatId", "txtAnatId_DisplayDes", nullptr},
    {6, "frmHSchedeAttivita", "Anag_Schede_Rischio", "txtSkriId", "txtSkriId_DisplayDes", "txtSkriDes"},
    {7, "frmHSchedeGrafici", "Anag_Schede_Grafici", "txtSkgrId", "txtSkgrId_DisplayDes", "txtSkgrDes"},
    {8, "frmHAttivitaSchede", "Anag_Attivita", "txtAnatId", "txtAnatId_DisplayDes", "txtAttiDes"},
    {9, "frmHCostiSicurezza", "Anag_Costi_Sicurezza", "txtCosiId", "txtCosiId_DisplayDes", "txtCosiDes"},
    {10, "frmHCostiSicurezza", "Anag_Costi_Sicurezza", "txtCosiId", "txtCosiId_DisplayDes", nullptr},
    {12, "frmHCompatibilita", "Compatibilita", "txtCompId", "txtCompId_DisplayDes", "txtCompDes"},
    {13, "frmHMisurePrev", "Misure_Prevenzione_Cant", "txtMiprId", "txtMiprId_DisplayDes", "txtMiprDes"},
    {14, "frmHComuni", "Comuni", "txtComuCod", "txtComuCod_DisplayDes", "txtComuCod"},
    {15, "frmHComuni", nullptr, nullptr, "txtComuCod_DisplayDes", nullptr},
    {16, "frmHComuni", nullptr, nullptr, "txtComuCod_DisplayDes", nullptr},
};

// Kinds absent from the table, such as 2 or 11, give nullptr, and ApriRicerca then opens no list.
const VoceHelp* Voce(int tipo)
{
    for (const VoceHelp& v : VociHelp)
        if (v.tipo == tipo) return &v;
    return nullptr;
}

// QPointer turns null when its dialog is destroyed, so a stale entry is seen as missing and
// FinestraScelta builds the dialog again.
QHash<QString, QPointer<QDialog>>& Finestre()
{
    static QHash<QString, QPointer<QDialog>> f;
    return f;
}

// A member of the calling window that it lacks is passed over.
void ChiamaDisplayDes(QWidget* finestra, const char* nome)
{
    // The direct connection runs the method before this call returns, while RigaScelta still holds
    // the row just chosen. The method must be a slot or invokable to be found by name.
    if (finestra) QMetaObject::invokeMethod(finestra, nome, Qt::DirectConnection);
}

void DaiFuoco(QWidget* controllo)
{
    if (controllo && controllo->isEnabled() && controllo->isVisible()) {
        // usrText has a SetFocus of its own, separate from QWidget's setFocus, so the cast decides
        // which one runs.
        if (auto* u = qobject_cast<usrText*>(controllo))
            u->SetFocus();
        else
            controllo->setFocus();
    }
}

// One Tab queued to the control that holds the focus: in the active window,
// or in the calling window while the system has not yet given it back the
// activation the pick-list took.
void AccodaTab(QWidget* chiamante)
{
    QWidget* bersaglio = QApplication::focusWidget();
    // The focus may still be reported in the pick-list just hidden.
    if ((!bersaglio || !bersaglio->window()->isVisible()) && chiamante) bersaglio = chiamante->window()->focusWidget();
    if (!bersaglio) return;
    // The events are queued, not sent, so the Tab is handled once control is back in the event
    // loop. The queue takes ownership of both objects; they must not be deleted here.
    QApplication::postEvent(bersaglio, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    QApplication::postEvent(bersaglio, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
}

} // namespace

QDialog* FinestraScelta(const QString& nome)
{
    // Indexing the hash inserts an empty entry for a new name, and f refers to that entry, so
    // assigning to f below also stores the dialog for later calls.
    QPointer<QDialog>& f = Finestre()[nome];
    if (!f) {
        if (nome == QLatin1String("frmHAttivitaSchede")) {
            f = new frmHAttivitaSchede;
        } else {
            const DefinizioneScelta d = DefinizioneFinestraScelta(nome);
            if (d.Nome.isEmpty()) {
                // Takes out the entry the indexing has just made for an unknown name. f dangles
                // from here on, hence the immediate return.
                Finestre().remove(nome);
                return nullptr;
            }
            f = new frmScelta(d);
        }
    }
    return f;
}

void ImpostaFormLookUp(QWidget* finestra)
{
    // Both permissions go back to their defaults with each new window, so a window that wants
    // AbilitaNuovo on must set it after this call.
    FormLookUp = finestra;
    AbilitaNuovo = false;
    AbilitaGestione = true;
}

void GestioneLookUp(short pulsante)
{
    if (pulsante == 1) {
        ApriRicerca();
    } else if (pulsante == 2) {
        FinestraPrincipale::MostraMenuHelp(AbilitaGestione, AbilitaNuovo);
    }
}

void ApriRicerca()
{
    // A choice takes one of two ways: if the calling window is itself bound to the list's table,
    // the code is written and its record read; otherwise the window's displayDes method is called.
    // Focus is restored afterwards in either case, also when the list was cancelled.
    const VoceHelp* v = Voce(TipoHelp);
    if (v) {
        QWidget* chiamante = FormLookUp;
        try {
            const short scelta = ApriScelta(FinestraScelta(QString::fromLatin1(v->finestra)));
            if (scelta != 0) {
                // The kind less 15 is the field index: 15 gives 0 and txtComuCod(0), 16 gives 1
                // and txtComuCod(1). The same index goes to displayDes here and picks the focus
                // control further down.
                if (v->tipo == 15 || v->tipo == 16) {
                    if (chiamante)
                        QMetaObject::invokeMethod(chiamante, v->displayDes, Qt::DirectConnection,
                                                  Q_ARG(int, v->tipo - 15));
                } else if (!ScriviCodiceScelto(QString::fromLatin1(v->tabella),
                                               Controllo(chiamante, QString::fromLatin1(v->codice)), 0)) {
                    ChiamaDisplayDes(chiamante, v->displayDes);
                }
            }
        } catch (const platform::Errore& e) {
            // The error is shown and goes no further, so the calling window still gets its
            // activation and focus back below.
            ModClassi::AvvisoErrore(e);
        }
        if (chiamante) chiamante->window()->activateWindow();
        if (v->tipo == 15 || v->tipo == 16)
            DaiFuoco(Controllo(chiamante, QStringLiteral("txtComuCod(%1)").arg(v->tipo - 15)));
        else if (v->fuoco)
            DaiFuoco(Controllo(chiamante, QString::fromLatin1(v->fuoco)));
    }
    // Comes after the focus has been moved, because the Tab starts from the control that holds it.
    if (SwScelta != 0) AccodaTab(FormLookUp);
}

bool ScriviCodiceScelto(const QString& tabella, QWidget* codice, short posizione)
{
    QWidget* finestra = FormLookUp;
    // False means the window is not bound to this table and nothing was touched; ApriRicerca takes
    // that as the sign to call displayDes instead.
    if (!finestra || Tabella(finestra) != tabella) return false;
    // A position outside the row gives empty text: with three values in RigaScelta, position 3
    // clears the code control.
    const QString valore = posizione >= 0 && posizione < RigaScelta.size() ? RigaScelta.at(posizione) : QString();
    // The code goes into its control before LeggiRecordForm runs on the window.
    if (codice) interno::ImpostaTestoDi(codice, valore);
    LeggiRecordForm(finestra);
    return true;
}

// ---- code descriptions -----------------------------------------------------------

QString DescrizioneCodice(QWidget*, const QString& tabella, const QString& codice)
{
    // Only the statement is built here. The table name is joined in unquoted, but a statement
    // leaves this function only for Comuni or a table listed in chiavi; other names give an empty
    // string.
    const QString sql = QStringLiteral("Select * From ") + tabella;
    if (tabella == QLatin1String("Comuni"))
        return sql + QStringLiteral(" WHERE ComuCod = '") + modFunzioni::ApiciSQL(codice) + u'\'';
    static const QHash<QString, QString> chiavi = {
        {QStringLiteral("Cantieri"), QStringLiteral("CantCod")},
        {QStringLiteral("Anag_Attivita"), QStringLiteral("AnatId")},
        {QStringLiteral("Anag_Schede_Rischio"), QStringLiteral("SkriId")},
        {QStringLiteral("Anag_Schede_Grafici"), QStringLiteral("SkgrId")},
        {QStringLiteral("Anag_Costi_Sicurezza"), QStringLiteral("CosiId")},
        {QStringLiteral("Costi_Cantiere"), QStringLiteral("CocaId")},
        {QStringLiteral("Compatibilita"), QStringLiteral("CompId")},
        {QStringLiteral("Misure_Prevenzione_Cant"), QStringLiteral("MiprId")},
    };
    const auto chiave = chiavi.constFind(tabella);
    if (chiave == chiavi.constEnd()) return QString();
    const double n = interno::Val(codice);
    return sql + QStringLiteral(" WHERE ") + *chiave + QStringLiteral(" = ") + NumeroSQL(n);
}

bool LeggiRigaCodice(QWidget* finestra, const QString& tabella, usrText* campo, const QString& codice)
{
    // A code passed in wins over the field's text. With neither, the text is empty, which for the
    // numeric keys means a search for code 0.
    const QString testo = !codice.isEmpty() ? codice : campo ? campo->text()
                                                             : QString();
    const QString sql = DescrizioneCodice(finestra, tabella, testo);
    // For an unknown table RigaScelta keeps its earlier row; from here on it is overwritten, even
    // when the code is not found. SwScelta is not changed, unlike in LeggiRiga.
    if (sql.isEmpty()) return false;
    db::Recordset rs = interno::Connessione().Execute(sql);
    const bool trovato = CopiaRigaScelta(rs);
    rs.Close();
    return trovato;
}

namespace {

class ServiziCampi final : public IServiziProgramma {
public:
    std::optional<QString> FinestraLookUp(const QString& tabella, const QString& multiKey) override
    {
        return frmLookUp::Scegli(tabella, multiKey);
    }
    bool LeggiRigaCodice(QWidget* finestra, const QString& tabella, usrText& campo, const QString& codice) override
    {
        try {
            // The namespace is needed: without it the name would resolve to this member function.
            return ModSicurCant::LeggiRigaCodice(finestra, tabella, &campo, codice);
        } catch (const platform::Errore& e) {
            // A failed read is reported and then looks to the caller like a code not found.
            ModClassi::AvvisoErrore(e);
            return false;
        }
    }
    void CaricaDaChiave(QWidget* finestra) override { ModSicurCant::CaricaDaChiave(finestra); }
    int LeggiRispostaUtente() override { return RispostaUtente; }
};

} // namespace

void InstallaServizi()
{
    // Installa receives the address, so the object is static to outlive this call; calling again
    // hands over the same object.
    static ServiziCampi servizi;
    ServiziProgramma::Installa(&servizi);
}

} // namespace ModSicurCant
