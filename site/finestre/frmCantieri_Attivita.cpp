// Tab 6 of the site window: the site's activities, the risk sheets of the
// current one, the activity window, and the report on the interferences of a
// contract.
#include "site/finestre/frmCantieri_Attivita.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/EliminaCantiere.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>

using namespace ControlliScheda;
namespace ui = platform::ui;

namespace {

QString N(qint64 v) { return QString::number(v); }

} // namespace

// Builds the controls of both layouts, those of the risk sheets and those of the interference
// report. The report's frame and buttons start hidden, and ImpostaModulo brings in the frame for
// module 2.
PaginaCantiereAttivita::PaginaCantiereAttivita(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese)
    : PaginaCantiere(finestra), imprese_(imprese)
{
    setObjectName(QStringLiteral("PaginaCantiereAttivita"));
    GridAtti = ControlliScheda::Griglia("GridAtti", this, 90, 150, 10400, 2800);
    // The model must be set before the row signal is connected further down: a view gets a new
    // selection model with its model, and a connection made to an earlier one would no longer
    // follow the grid.
    GridAtti->setModel(new ModelloRecordset(GridAtti));
    // The names on the left are the columns of the query in Carica, AttiEffettuata being its alias
    // there, so the two lists have to change together.
    ImpostaColonne(GridAtti, {{"AttiCod", "Codice", 750},
                              {"AttiDes", "Descrizione dell'attività", 4100},
                              {"AttiDataIni", "Data inizio", 1200},
                              {"AttiDataFine", "Data fine", 1200},
                              {"DittaRaso", "Impresa", 2400},
                              {"AttiEffettuata", "Eff.", 500}});
    Label2 = Etichetta(QStringLiteral("Attività di riferimento"), this, 90, 3100, 2000);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblDesAtti = Valore("lblDesAtti", this, 2150, 3070, 8300);
    LView = new QTreeWidget(this);
    LView->setObjectName(QStringLiteral("LView"));
    LView->setRootIsDecorated(false);
    LView->setHeaderLabels({QStringLiteral("Schede di rischio per attività"), QStringLiteral("Descrizione attività")});
    Geo(LView, 90, 3500, 10400, 2200);
    // Covers the place of the label, the description and the sheets' list: it runs from 3050 to
    // 5700 (3050 + 2650), and the list ends at 5700 too (3500 + 2200). The two layouts therefore
    // can't be shown together.
    fraNote = Riquadro("fraNote", QStringLiteral("Relazione sulle interferenze "), this, 90, 3050, 10400, 2650);
    txtDesRelaInte = new QTextEdit(fraNote);
    txtDesRelaInte->setObjectName(QStringLiteral("txtDesRelaInte"));
    // The report is stored and compared as plain text, so formatting pasted into the editor would
    // be lost on saving.
    txtDesRelaInte->setAcceptRichText(false);
    Geo(txtDesRelaInte, 120, 280, 10150, 2250);
    fraNote->hide();
    fraTastiRelazione = new QFrame(this);
    fraTastiRelazione->setObjectName(QStringLiteral("fraTastiRelazione"));
    Geo(fraTastiRelazione, 10650, 3900, 900, 900);
    cmdSalvaRelazione = Bottone("cmdSalvaRelazione", QStringLiteral("Registra"), fraTastiRelazione, 0, 0, 900);
    cmdAnnullaRelazione = Bottone("cmdAnnullaRelazione", QStringLiteral("Annulla"), fraTastiRelazione, 0, 450, 900);
    // The enabled state of this button is also the page's mark of an unsaved report, read by
    // ModificheInSospeso, so it has to start off.
    cmdSalvaRelazione->setEnabled(false);
    cmdAnnullaRelazione->setEnabled(false);
    fraTastiRelazione->hide();
    // Hidden, but it carries the current activity for the page: the sheets' query, the deletion
    // and the activity window take their code from here and not from the grid.
    txtAttiCod = Campo(QStringLiteral("txtAttiCod"), this, 0, 0, 10);
    txtAttiCod->hide();

    connect(cmdSalvaRelazione, &QPushButton::clicked, this, &PaginaCantiereAttivita::cmdSalvaRelazione_Click);
    connect(cmdAnnullaRelazione, &QPushButton::clicked, this, &PaginaCantiereAttivita::cmdAnnullaRelazione_Click);
    connect(GridAtti->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PaginaCantiereAttivita::GridAtti_RowColChange);
    connect(GridAtti, &QTableView::doubleClicked, this, &PaginaCantiereAttivita::GridAtti_DblClick);
    // textChanged also fires when the code sets the text, which is why the handler checks whether
    // the window is loading or displaying.
    connect(txtDesRelaInte, &QTextEdit::textChanged, this, &PaginaCantiereAttivita::txtDesRelaInte_Change);
}

// Works one way: module 2 swaps the sheets for the report, and other values leave the page as the
// constructor built it.
void PaginaCantiereAttivita::ImpostaModulo(int modulo)
{
    if (modulo != 2) return;
    fraNote->show();
    for (QWidget* w : std::initializer_list<QWidget*>{LView, Label2, lblDesAtti}) w->hide();
}

// The detail buttons belong to the window and are shared among its pages, so they are moved here
// and adapted on entry: the lookup and save buttons are hidden and the delete button takes a new
// place.
bool PaginaCantiereAttivita::Entra()
{
    Colloca(Finestra().Tasti().dettaglio, this, 10680, 1020);
    Finestra().Tasti().chiama->hide();
    Finestra().Tasti().salvaDettaglio->hide();
    Finestra().Tasti().eliminaDettaglio->move(0, modFunzioni::Px(660));
    // The grid is loaded as the window closes the detail after.
    return !imprese_.VerificaImpreseCantiere(true);
}

// The report's buttons sit outside the report's frame, so they need their own switching: they show
// only in module 2 and while this page is the current one.
void PaginaCantiereAttivita::Scelta(bool corrente) { fraTastiRelazione->setVisible(corrente && ModuloCorrente == 2); }

// Reloads the activities, then brings the key, the description, the sheets and the delete button
// into line with the row now current. It is also the way to refresh the page after the activity
// window or a deletion.
void PaginaCantiereAttivita::Carica()
{
    // Carried out or not, in words; a Null counts as not.
    const QString sql = QStringLiteral("Select AttiCod, AttiDes, AttiDataIni, AttiDataFine, "
                                       "IIf(AttiEffettuata <> 0, 'Si', 'No') AS AttiEffettuata, DittaRaso ") +
                        QStringLiteral(" FROM Attivita_di_cantiere INNER JOIN Aziende ON "
                                       "Attivita_di_cantiere.AttiImprCod = Aziende.DittaCod ") +
                        QStringLiteral(" Where AttiCantCod = ") + N(Finestra().CodiceCantiere()) +
                        QStringLiteral(" And AttiImprPrinc = ") + N(Finestra().CodicePrincipale()) +
                        QStringLiteral(" Order by AttiDataIni, AttiDataFine ");
    // GridAtti_RowColChange ignores row changes during a load, so the key and the description have
    // to be set by hand afterwards.
    ModClassi::CaricaGriglia(GridAtti, sql, 0);
    txtAttiCod->LetText(QString());
    lblDesAtti->setText(QStringLiteral(" "));
    // The key was emptied above and is filled again only if the grid is enabled after the load.
    // Otherwise it stays empty, and the delete button is disabled below.
    if (GridAtti->isEnabled()) {
        txtAttiCod->LetText(N(CodiceRiga(GridAtti)));
        lblDesAtti->setText(u' ' + TestoRiga(GridAtti, 1));
    }
    // Has to come after the key is set, since the sheets are looked up by txtAttiCod.
    CaricaSchedeAttivita();
    Finestra().Tasti().eliminaDettaglio->setEnabled(GridAtti->isEnabled());
}

void PaginaCantiereAttivita::GridAtti_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    const qint64 codice = CodiceRiga(GridAtti);
    // A row without a code changes nothing: the key, the description and the sheets of the
    // previous activity stay.
    if (codice == 0) return;
    txtAttiCod->LetText(N(codice));
    lblDesAtti->setText(u' ' + TestoRiga(GridAtti, 1));
    CaricaSchedeAttivita();
}

void PaginaCantiereAttivita::GridAtti_DblClick()
{
    if (!GridAtti->currentIndex().isValid()) return;
    txtAttiCod->LetText(TestoRiga(GridAtti, 0));
    ApriSchedaAttivita();
}

// Emptying the key is what makes this a new activity; the rest is the path of a double click. The
// reload at the end of ApriSchedaAttivita then puts the key of a listed activity back.
bool PaginaCantiereAttivita::Nuovo()
{
    txtAttiCod->LetText(QString());
    ApriSchedaAttivita();
    return true;
}

void PaginaCantiereAttivita::ApriSchedaAttivita()
{
    const qint32 atti = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtAttiCod->text()));
    const qint32 cantiere = Finestra().CodiceCantiere(), principale = Finestra().CodicePrincipale();
    // The codes are captured by value, so the setup of the window does not depend on this method's
    // locals or on later changes to the key field. The site and its principal are handed over
    // before the activity.
    FinestraComune::ApriPerNome<ISchedaAttivita>(
        Finestra().Vista(), QStringLiteral("frmSchedeRischio"),
        [cantiere, principale, atti](ISchedaAttivita& s) {
            s.ImpostaCantiere(cantiere, principale);
            s.ImpostaAttivita(atti);
        },
        QStringLiteral("La scheda delle attività di cantiere non è ancora disponibile."));
    // Done whatever the user did in the window, so that activities changed there show up in the
    // grid.
    Carica();
}

void PaginaCantiereAttivita::CaricaSchedeAttivita()
{
    QTreeWidget* l = LView;
    l->setColumnWidth(0, l->width() / 2);
    // Both columns start from half the list's width and the second gives up 60 twips, so together
    // they stay narrower than the list.
    l->setColumnWidth(1, l->width() / 2 - modFunzioni::Px(60));
    // Emptied before the query, so that a failure can't leave another activity's sheets under the
    // current description.
    l->clear();
    const QString sql =
        QStringLiteral("SELECT SkriDes, AnatDes From Schede_Rischio_Cantiere INNER JOIN qSchedeAttivita ON "
                       "Schede_Rischio_Cantiere.SricSkriCod = qSchedeAttivita.SkriId ") +
        QStringLiteral(" Where Schede_Rischio_Cantiere.SricCantCod = ") + N(Finestra().CodiceCantiere()) +
        QStringLiteral(" And Schede_Rischio_Cantiere.SricAttiCod = ") +
        N(qint64(modFunzioni::ValoreVal(txtAttiCod->text())));
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        // The list given as parent owns the new items and destroys them at the next clear(), so no
        // pointer is kept. Null columns go through NullAStringa to become text.
        for (; !rs.Eof(); rs.MoveNext())
            new QTreeWidgetItem(l, {modFunzioni::NullAStringa(rs.Fields(0)), modFunzioni::NullAStringa(rs.Fields(1))});
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

// Asks first, then deletes the activity with its sheets. It returns false both when the user
// declines and after a deletion, the page having reloaded its own grid by then.
bool PaginaCantiereAttivita::Elimina()
{
    const QString domanda =
        QStringLiteral("L'eliminazione dell'attività selezionata cancellerà tutte le schede ad essa associate.") +
        QStringLiteral("\n") + QStringLiteral("Si intende procedere con l'eliminazione dell'attività?");
    // The second button is the default, so pressing Enter without reading answers No.
    if (ui::MsgBox(domanda, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Anagrafica impresa")) !=
        ui::vbYes)
        return false;
    const qint32 atti = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtAttiCod->text()));
    const qint32 cantiere = Finestra().CodiceCantiere();
    // Deleting the activity and updating the site's dates form one transaction, so the dates can't
    // be left out of step with the activities by a failure between the two. An error goes to the
    // second function, which shows it.
    ModClassi::InTransazione(
        [&] {
            ModCantieri::EliminaAttivita(cantiere, atti);
            ModTAVRO::AggiornaDateCantiere(Finestra().CantiereAperto(), cantiere, Finestra().CodicePrincipale());
            return true;
        },
        [this](const platform::Errore& e) {
            ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, Finestra().Titolo());
        });
    // Runs after a failure as well, so the grid shows what the database holds in either case.
    Carica();
    return false;
}

void PaginaCantiereAttivita::MostraCantiere(const cCantieri& c)
{
    if (ModuloCorrente == 2) txtDesRelaInte->setPlainText(c.CantDesRelaInte);
}

// Outside module 2 the editor is hidden and was never filled by MostraCantiere; copying it then
// would replace the stored report with an empty text.
void PaginaCantiereAttivita::RiportaCantiere(cCantieri& c) const
{
    if (ModuloCorrente == 2) c.CantDesRelaInte = txtDesRelaInte->toPlainText();
}

bool PaginaCantiereAttivita::ModificheInSospeso() const { return cmdSalvaRelazione->isEnabled(); }

// Reacts to the first real difference from the record: typing "abc" over a stored "ab" enables the
// two buttons and tells the window. Once the window counts as changed, further typing does nothing
// here. Text set while the window loads or displays is ignored.
void PaginaCantiereAttivita::txtDesRelaInte_Change()
{
    if (!Finestra().Caricata() || Finestra().InVisualizzazione()) return;
    if (txtDesRelaInte->toPlainText() != Finestra().Cantiere().CantDesRelaInte && !Finestra().RecordVariato()) {
        cmdSalvaRelazione->setEnabled(true);
        cmdAnnullaRelazione->setEnabled(true);
        Finestra().VariazioneCampo();
    }
}

void PaginaCantiereAttivita::cmdSalvaRelazione_Click()
{
    cCantieri& c = Finestra().Cantiere();
    // The record is the window's own, shared with its other pages. Without putting the old text
    // back after a failed store, Cancel would bring back the unsaved text as if it were the stored
    // one.
    const QString prima = c.CantDesRelaInte;
    c.CantDesRelaInte = txtDesRelaInte->toPlainText();
    c.Aggiorna(QString::number(Finestra().CodiceCantiere()), NomeUtente);
    if (c.StatoOper() != ModClassi::statoOk) {
        // Not stored: the text stays changed, and so does the window.
        c.CantDesRelaInte = prima;
        return;
    }
    // After a successful store the record holds the new text, so the cancel path rewrites the same
    // text and serves to reset the buttons and the window's state.
    cmdAnnullaRelazione_Click();
}

// Goes back to the text held in the record and clears the changed state. Also the last step of a
// successful save.
void PaginaCantiereAttivita::cmdAnnullaRelazione_Click()
{
    // The display state wraps the assignment because setPlainText fires txtDesRelaInte_Change,
    // which would otherwise treat the restored text as typing. It must be switched off again, or
    // later typing would go unnoticed.
    Finestra().Visualizzazione(true);
    txtDesRelaInte->setPlainText(Finestra().Cantiere().CantDesRelaInte);
    Finestra().Visualizzazione(false);
    cmdSalvaRelazione->setEnabled(false);
    cmdAnnullaRelazione->setEnabled(false);
    Finestra().SegnaVariato(false);
    Finestra().AbilitaSchede(true);
}
