// The activities of the site (tab 6): their grid, the risk sheets of the
// current one, the activity window, and the report on the interferences of a
// contract.
#include "site/finestre/frmCantieri.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>

using namespace ControlliScheda;

namespace {

// Fills the grid of activities for the current site and principal, and lists the risk sheets of
// the activity in hand. The code in txtAttiCod links the two: a reload or a row change writes it,
// then CaricaSchedeAttivita builds its query from it, so the code must be set first. A double
// click opens the activity window by that code and then rebuilds the grid. The last two methods
// store the interference report in the site object or put the stored text back.
QString N(qint64 v) { return QString::number(v); }

} // namespace

// The inner join leaves out an activity whose AttiImprCod has no match in Aziende.
void frmCantieri::GrigliaAtti()
{
    CantieriAttivita& a = *Attivita;
    // Carried out or not, in words; a Null counts as not.
    TestoSQL = QStringLiteral("Select AttiCod, AttiDes, AttiDataIni, AttiDataFine, "
                              "IIf(AttiEffettuata <> 0, 'Si', 'No') AS AttiEffettuata, DittaRaso ") +
               QStringLiteral(" FROM Attivita_di_cantiere INNER JOIN Aziende ON "
                              "Attivita_di_cantiere.AttiImprCod = Aziende.DittaCod ") +
               QStringLiteral(" Where AttiCantCod = ") + N(CodiceCantiere()) + QStringLiteral(" And AttiImprPrinc = ") +
               N(CodicePrincipale()) + QStringLiteral(" Order by AttiDataIni, AttiDataFine ");
    ModClassi::CaricaGriglia(a.GridAtti, TestoSQL, 0);
    txtAttiCod->LetText(QString());
    a.lblDesAtti->setText(QStringLiteral(" "));
    // Code and caption were blanked just above, so a grid left disabled by the load shows no trace
    // of the previous activity.
    if (a.GridAtti->isEnabled()) {
        txtAttiCod->LetText(N(CodiceRiga(a.GridAtti)));
        a.lblDesAtti->setText(u' ' + TestoRiga(a.GridAtti, 1));
    }
    CaricaSchedeAttivita();
    Imprese->cmdEliminaDett->setEnabled(a.GridAtti->isEnabled());
}

// Row changes raised while a grid is loading are ignored, since GrigliaAtti sets the code and the
// sheets itself once the load is over. A row with code 0 leaves the current activity as it is.
void frmCantieri::GridAtti_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    CantieriAttivita& a = *Attivita;
    const qint64 codice = CodiceRiga(a.GridAtti);
    if (codice == 0) return;
    txtAttiCod->LetText(N(codice));
    a.lblDesAtti->setText(u' ' + TestoRiga(a.GridAtti, 1));
    CaricaSchedeAttivita();
}

void frmCantieri::GridAtti_DblClick()
{
    if (!Attivita->GridAtti->currentIndex().isValid()) return;
    txtAttiCod->LetText(TestoRiga(Attivita->GridAtti, 0));
    ApriSchedaAttivita();
}

void frmCantieri::ApriSchedaAttivita()
{
    // The code is read before the window opens and captured by value, so the callback does not
    // depend on the text field.
    const qint32 atti = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtAttiCod->text()));
    FinestraComune::ApriPerNome<ISchedaAttivita>(
        this, QStringLiteral("frmSchedeRischio"),
        [this, atti](ISchedaAttivita& s) {
            s.ImpostaCantiere(CodiceCantiere(), CodicePrincipale());
            s.ImpostaAttivita(atti);
        },
        QStringLiteral("La scheda delle attività di cantiere non è ancora disponibile."));
    // The reload also resets the current code, its caption and the risk sheets.
    GrigliaAtti();
}

void frmCantieri::CaricaSchedeAttivita()
{
    QTreeWidget* l = Attivita->LView;
    l->setColumnWidth(0, l->width() / 2);
    l->setColumnWidth(1, l->width() / 2 - modFunzioni::Px(60));
    // Cleared before the query runs, so a failed read cannot leave the sheets of another activity
    // on show.
    l->clear();
    TestoSQL = QStringLiteral("SELECT SkriDes, AnatDes From Schede_Rischio_Cantiere INNER JOIN qSchedeAttivita ON "
                              "Schede_Rischio_Cantiere.SricSkriCod = qSchedeAttivita.SkriId ") +
               QStringLiteral(" Where Schede_Rischio_Cantiere.SricCantCod = ") + N(CodiceCantiere()) +
               QStringLiteral(" And Schede_Rischio_Cantiere.SricAttiCod = ") +
               N(qint64(modFunzioni::ValoreVal(txtAttiCod->text())));
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(TestoSQL);
        for (; !rs.Eof(); rs.MoveNext())
            new QTreeWidgetItem(l, {modFunzioni::NullAStringa(rs.Fields(0)), modFunzioni::NullAStringa(rs.Fields(1))});
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

void frmCantieri::cmdSalvaRelazione_Click()
{
    cCantieri& c = *cantiere_;
    // Kept because the new text goes into the shared site object before the update. If the update
    // fails, that object must again hold the old text, which cancelling shows.
    const QString prima = c.CantDesRelaInte;
    c.CantDesRelaInte = Attivita->txtDesRelaInte->toPlainText();
    c.Aggiorna(QString::number(CodiceCantiere()), NomeUtente);
    if (c.StatoOper() != ModClassi::statoOk) {
        // Not stored: the text stays changed, and so does the window.
        c.CantDesRelaInte = prima;
        return;
    }
    // After a save the object holds the new text, so the cancel path refills the field with it and
    // resets the buttons, the change flag and the tabs.
    cmdAnnullaRelazione_Click();
}

void frmCantieri::cmdAnnullaRelazione_Click()
{
    // setPlainText raises a text change as typing does; the flag marks this one as a display.
    inVisualizzazione_ = true;
    Attivita->txtDesRelaInte->setPlainText(cantiere_->CantDesRelaInte);
    inVisualizzazione_ = false;
    Attivita->cmdSalvaRelazione->setEnabled(false);
    Attivita->cmdAnnullaRelazione->setEnabled(false);
    CampiVariati = false;
    AbilitaSchede(true);
}
