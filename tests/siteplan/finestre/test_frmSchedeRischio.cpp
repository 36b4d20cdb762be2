// The activity sheets window: a new and an existing activity saved with their
// sheets and the site dates, ticks kept across catalogue activities, the
// refusals, a failed write rolled back, and the compact module-2 layout.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "siteplan/dati/cAttivitaCantiere.h"
#include "siteplan/finestre/frmSchedeRischio.h"
#include "siteplan/finestre/frmSchedeRischio_Grafici.h"
#include "siteplan/finestre/frmSchedeRischio_Rischi.h"
#include "tests/core/dbcore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// The tests run the activity window against a seeded site 7, with two companies directly under it
// and one under principal 300. Apri loads a window for a new or stored activity, the helpers tick
// sheets and fill fields through the widgets, and queries then check the activity, its sheet links
// and the site's day count together. ModuloCorrente is global and decides the layout and the
// companies offered, so it must be set before Apri. Replies to message boxes are queued in
// dialoghi before the action that raises them.
class SchedeRischioTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        ModuloCorrente = 10;
        // The data is chosen to tell cases apart: company 200 sorts before 100 by name, 300
        // belongs to another principal, and catalogue activity 40000 does not fit in a signed
        // 16-bit integer.
        for (const char* sql : {
                 "INSERT INTO Cantieri (CantCod, CantRaso) VALUES (7, 'Scuola')",
                 "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (100, 'Beta Scavi')",
                 "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (200, 'Alfa Edile')",
                 "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (300, 'Gamma')",
                 "INSERT INTO Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc, CaisImprSub) VALUES (7, 0, 100)",
                 "INSERT INTO Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc, CaisImprSub) VALUES (7, 0, 200)",
                 "INSERT INTO Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc, CaisImprSub) VALUES (7, 300, 300)",
                 "INSERT INTO Anag_Attivita (AnatId, AnatDes) VALUES (1, 'Scavi')",
                 "INSERT INTO Anag_Attivita (AnatId, AnatDes) VALUES (40000, 'Murature')",
                 "INSERT INTO Anag_Schede_Rischio (SkriId, SkriAnatId, SkriDes) VALUES (10, 1, 'Escavatore')",
                 "INSERT INTO Anag_Schede_Rischio (SkriId, SkriAnatId, SkriDes) VALUES (11, 1, 'Rumore')",
                 "INSERT INTO Anag_Schede_Rischio (SkriId, SkriAnatId, SkriDes) VALUES (20, 40000, 'Ponteggi')",
                 "INSERT INTO Anag_Schede_Grafici (SkgrId, SkgrDes) VALUES (5, 'Recinzione')",
                 "INSERT INTO Anag_Schede_Grafici (SkgrId, SkgrDes) VALUES (6, 'Segnaletica')",
             })
            ConnessioneDati->Execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        delete f.data();
        // ModuloCorrente outlives the fixture, so it is put back to 0 for the tests that follow.
        ModuloCorrente = 0;
        DbCore::TearDown();
    }
    // With atti 0 the window starts a new activity; any other value opens that stored one. Princ 0
    // stands for the site's own companies. The properties must be in place before Form_Load reads
    // the data.
    frmSchedeRischio* Apri(int atti, int princ = 0)
    {
        delete f.data();
        f = new frmSchedeRischio;
        f->setProperty("CantCod", 7);
        f->setProperty("AttiCod", atti);
        f->setProperty("PrincCod", princ);
        f->Form_Load();
        return f;
    }
    // The visible risk-sheet list: "text|second column|tick".
    QStringList Lista() const
    {
        QStringList out;
        for (int i = 0; i < f->Rischi->LView->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = f->Rischi->LView->topLevelItem(i);
            // The second column is the sheet's code in the normal view and the catalogue
            // activity's name while chkSchedeSel is on, so the same sheet gives "Rumore|11|x" or
            // "Rumore|Scavi|x".
            out << it->text(0) + u'|' + it->text(1) + u'|' + (it->checkState(0) == Qt::Checked ? u'x' : u'-');
        }
        return out;
    }
    // Finds a row by the text of its first column. It returns null when the row is not in the list
    // now shown, and the callers use the result directly, so bring the right catalogue activity
    // into view first.
    QTreeWidgetItem* Voce(QTreeWidget* lista, const QString& testo) const
    {
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (lista->topLevelItem(i)->text(0) == testo) return lista->topLevelItem(i);
        return nullptr;
    }
    // Takes the position in the combo box, not the catalogue key: 0 is Scavi (1) and 1 is Murature
    // (40000).
    void Attivita(int indice)
    {
        f->Rischi->cmbAtti->setCurrentIndex(indice);
    }
    // Collects the first column of each record, in the order of the query. A check on several rows
    // therefore needs an ORDER BY.
    QStringList Colonna(const QString& sql) const
    {
        QStringList out;
        for (auto rs = ConnessioneDati->Execute(sql); !rs.Eof(); rs.MoveNext()) out << rs.Fields(0).toString();
        return out;
    }
    // Fills what a save requires. From 3 to 10 June, both ends counted, makes 8 days. The company
    // is looked up by its code because the combo box is sorted by name.
    void Compila()
    {
        f->txtAttiDes->LetText(QStringLiteral("Scavo di fondazione"));
        f->txtAttiDataIni->LetText(QStringLiteral("03/06/2024"));
        f->txtAttiDataFine->LetText(QStringLiteral("10/06/2024"));
        f->cmbImpr->setCurrentIndex(f->cmbImpr->findData(100));
    }

    QPointer<frmSchedeRischio> f;
};

TEST_F(SchedeRischioTest, NuovaAttivitaConLeSchedeDiPiuAttivitaDiCatalogo)
{
    Apri(0);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Schede attività di cantiere"));
    EXPECT_EQ(f->txtAttiDes->text(), QString());
    EXPECT_EQ(f->cmbImpr->currentIndex(), -1);
    EXPECT_EQ(f->cmbImpr->itemText(0), QStringLiteral("Alfa Edile")); // the site's own companies, by name
    // Companies 100 and 200 are linked with principal 0; 300 is linked only under principal 300
    // and must not appear.
    EXPECT_EQ(f->cmbImpr->count(), 2);
    EXPECT_FALSE(f->SSTab->isHidden());
    EXPECT_LE(f->height(), 730);
    EXPECT_LE(f->minimumSizeHint().height(), 730);
    EXPECT_EQ(f->SSTab->tabText(0), QString::fromUtf8("Attività collegate"));
    EXPECT_EQ(Lista(), (QStringList{"Escavatore|10|-", "Rumore|11|-"}));

    // Ticks stay in the store while another catalogue activity is shown.
    Voce(f->Rischi->LView, QStringLiteral("Rumore"))->setCheckState(0, Qt::Checked);
    Attivita(1);
    EXPECT_EQ(f->Rischi->AttivitaCorrente, 40000); // beyond 16 bits
    EXPECT_EQ(Lista(), QStringList{"Ponteggi|20|-"});
    Voce(f->Rischi->LView, QStringLiteral("Ponteggi"))->setCheckState(0, Qt::Checked);
    // Going back rebuilds the list of Scavi, so the tick on Rumore can only come from the store.
    Attivita(0);
    EXPECT_EQ(Lista(), (QStringList{"Escavatore|10|-", "Rumore|11|x"}));

    // Every ticked sheet, with its catalogue activity; the list of catalogue
    // activities is off meanwhile.
    f->Rischi->chkSchedeSel->click();
    EXPECT_EQ(Lista(), (QStringList{"Rumore|Scavi|x", "Ponteggi|Murature|x"}));
    EXPECT_FALSE(f->Rischi->cmbAtti->isEnabled());
    EXPECT_EQ(f->Rischi->LView->headerItem()->text(1), QString::fromUtf8("Attività di riferimento"));
    // Unticked here: it stays in view but is not linked.
    Voce(f->Rischi->LView, QStringLiteral("Rumore"))->setCheckState(0, Qt::Unchecked);
    // The list is not filtered again at each untick, so a sheet unticked by mistake can be ticked
    // again at once.
    EXPECT_EQ(Lista(), (QStringList{"Rumore|Scavi|-", "Ponteggi|Murature|x"}));
    f->Rischi->chkSchedeSel->click();
    EXPECT_TRUE(f->Rischi->cmbAtti->isEnabled());
    // Leaving the ticked-only view brings back the list of the current catalogue activity, Scavi,
    // where Escavatore can be found.
    Voce(f->Rischi->LView, QStringLiteral("Escavatore"))->setCheckState(0, Qt::Checked);

    f->SSTab->setCurrentIndex(1);
    Voce(f->Grafici->LViewGraf, QStringLiteral("Segnaletica"))->setCheckState(0, Qt::Checked);
    Compila();
    f->txtNote->setPlainText(QStringLiteral("Nota dell'attività"));
    f->chkAttiEffettuata->setChecked(true);
    f->cmdOper[0]->click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(f->result(), QDialog::Accepted);

    ASSERT_EQ(Conta(QStringLiteral("Attivita_di_cantiere")), 1);
    const int cod = ConnessioneDati->Execute(QStringLiteral("SELECT AttiCod FROM Attivita_di_cantiere")).Fields(0).toInt();
    // The window takes on the key of the new row, in place of the 0 it was opened with.
    EXPECT_EQ(f->AttiCod, cod);
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiCantCod = 7 AND AttiImprPrinc = 0 AND AttiImprCod = 100 "
                                   "AND AttiEffettuata <> 0 AND AttiNote = 'Nota dell''attività'")),
              1);
    // Kept in a variable because the same rows are checked again after the second save, under the
    // same activity key.
    const QString dove = QStringLiteral(" WHERE SricCantCod = 7 AND SricAttiCod = %1 ORDER BY SricSkriCod").arg(cod);
    // Sheet 11 was ticked and then unticked, so only 10 from Scavi and 20 from Murature are
    // linked, although they were never in one normal list together.
    EXPECT_EQ(Colonna(QStringLiteral("SELECT SricSkriCod FROM Schede_Rischio_Cantiere") + dove), (QStringList{"10", "20"}));
    EXPECT_EQ(Colonna(QStringLiteral("SELECT SgrcSkgrCod FROM Schede_Grafici_Cantiere WHERE SgrcAttiCod = %1").arg(cod)),
              QStringList{"6"});
    // The site's dates follow.
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 7 AND CantGiorniCantiere = 8")), 1);

    // Reopened: the same company and ticks; a sheet unticked, saved in place.
    Apri(cod);
    EXPECT_EQ(f->txtAttiDes->text(), QStringLiteral("Scavo di fondazione"));
    EXPECT_EQ(f->cmbImpr->currentText(), QStringLiteral("Beta Scavi"));
    EXPECT_TRUE(f->chkAttiEffettuata->isChecked());
    EXPECT_EQ(f->txtNote->toPlainText(), QStringLiteral("Nota dell'attività"));
    EXPECT_EQ(Lista(), (QStringList{"Escavatore|10|x", "Rumore|11|-"}));
    Voce(f->Rischi->LView, QStringLiteral("Escavatore"))->setCheckState(0, Qt::Unchecked);
    f->txtAttiDataFine->LetText(QStringLiteral("04/06/2024"));
    f->cmdOper[0]->click();
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere")), 1);
    EXPECT_EQ(f->AttiCod, cod);
    // Sheet 20 belongs to Murature, which was not shown in this window. Its link survives because
    // the save works from the loaded ticks and not from the visible rows.
    EXPECT_EQ(Colonna(QStringLiteral("SELECT SricSkriCod FROM Schede_Rischio_Cantiere") + dove), QStringList{"20"});
    // The graphic sheet's link is kept as well, though its tab was not opened this time.
    EXPECT_EQ(Conta(QStringLiteral("Schede_Grafici_Cantiere")), 1);
    // The shorter activity, 3 to 4 June, brings the site's count down from 8 days to 2.
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 7 AND CantGiorniCantiere = 2")), 1);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(SchedeRischioTest, CampiMancantiODateIncongruentiNonScrivonoNulla)
{
    // One refused save: what is typed, whether a company is chosen, and the number of the message
    // expected.
    struct Caso {
        const char* des;
        const char* inizio;
        const char* fine;
        bool impresa;
        int messaggio;
    };
    // Each row breaks one rule. A description of blanks counts as missing, and the last row has
    // both dates but ends a day before it starts, which has a message of its own.
    const Caso casi[] = {
        {"   ", "03/06/2024", "10/06/2024", true, 100},
        {"Scavo", "03/06/2024", "", true, 100},
        {"Scavo", "", "10/06/2024", true, 100},
        {"Scavo", "03/06/2024", "10/06/2024", false, 100},
        {"Scavo", "11/06/2024", "10/06/2024", true, 104},
    };
    // One window serves all the cases, so each refusal must also leave it open and usable for the
    // next.
    Apri(0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.des) + " " + c.inizio + " " + c.fine);
        // Clears the boxes of the previous case, so that the size check below counts this case
        // alone.
        dialoghi.Azzera();
        f->txtAttiDes->LetText(QString::fromUtf8(c.des));
        f->txtAttiDataIni->LetText(QString::fromUtf8(c.inizio));
        f->txtAttiDataFine->LetText(QString::fromUtf8(c.fine));
        f->cmbImpr->setCurrentIndex(c.impresa ? 0 : -1);
        dialoghi.Rispondi(ui::vbOK);
        f->cmdOper[0]->click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModSicurCant::TestoMessaggio(c.messaggio));
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, ModSicurCant::TestoMessaggio(101));
        EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere")), 0);
        EXPECT_EQ(f->result(), 0);
    }
}

// A write that fails undoes the whole save: no activity, no links, no site
// dates, and the window stays open with what was typed.
TEST_F(SchedeRischioTest, UnaScritturaFallitaAnnullaIlSalvataggio)
{
    // The link of sheet 5 is refused: another activity holds it under a
    // unique index.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) "
                                            "VALUES (7, 99, 5)"));
    // The index covers the sheet code alone, so a second row with sheet 5 is refused whatever its
    // activity. The row of activity 99 has to be there already for the clash to occur.
    ConnessioneDati->Execute(QStringLiteral("CREATE UNIQUE INDEX UnicaGrafica ON Schede_Grafici_Cantiere (SgrcSkgrCod)"));
    Apri(0);
    Voce(f->Rischi->LView, QStringLiteral("Rumore"))->setCheckState(0, Qt::Checked);
    f->SSTab->setCurrentIndex(1);
    Voce(f->Grafici->LViewGraf, QStringLiteral("Recinzione"))->setCheckState(0, Qt::Checked);
    Compila();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Schede_Rischio_Cantiere")), 0);
    // The site's start date is still null, so the update of the site's dates was undone or never
    // reached.
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantDataIniLav IS NULL")), 1);
    // A level of 0 means the failed save closed its transaction; one left open would swallow the
    // statements that follow.
    EXPECT_EQ(ConnessioneDati->LivelloTransazione(), 0);
    EXPECT_EQ(f->result(), 0);
    // The key must be 0 again in the window and in its record. Otherwise the retry below could be
    // taken for a change to a row that no longer exists.
    EXPECT_EQ(f->AttiCod, 0);
    EXPECT_EQ(f->Attivita().AttiCod, 0);
    EXPECT_EQ(f->txtAttiDes->text(), QStringLiteral("Scavo di fondazione"));

    // With the cause gone the same window saves once.
    ConnessioneDati->Execute(QStringLiteral("DROP INDEX UnicaGrafica"));
    // No reply is queued here, as this save must raise no box; the typed data and the ticks are
    // still those of the failed attempt.
    f->cmdOper[0]->click();
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Schede_Rischio_Cantiere")), 1);
    // Two rows: the one seeded for activity 99 and the new link to the same sheet 5.
    EXPECT_EQ(Conta(QStringLiteral("Schede_Grafici_Cantiere")), 2);
    EXPECT_EQ(f->result(), QDialog::Accepted);

    // The activity's own insert refused: its sheets are not linked to any
    // other activity's key.
    ConnessioneDati->Execute(QStringLiteral("CREATE UNIQUE INDEX UnaPerCantiere ON Attivita_di_cantiere (AttiCantCod)"));
    // Site 7 already has the activity saved above, so under the new index a second one for the
    // same site is refused.
    Apri(0);
    Voce(f->Rischi->LView, QStringLiteral("Escavatore"))->setCheckState(0, Qt::Checked);
    Compila();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    // The boxes were not cleared in between: one comes from the first failure and one from this
    // save.
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere")), 1);
    // The single link is still that of Rumore from the successful save; Escavatore was not
    // attached to it.
    EXPECT_EQ(Conta(QStringLiteral("Schede_Rischio_Cantiere")), 1);
    EXPECT_EQ(f->result(), 0);
}

TEST_F(SchedeRischioTest, Modulo2SenzaSchedeLeMantieneEImpresaMancanteAvvisa)
{
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes, AttiDataIni, "
                                            "AttiDataFine, AttiImprCod, AttiImprPrinc) VALUES (4, 7, 'Getto', "
                                            "'2024-06-03 00:00:00', '2024-06-05 00:00:00', 100, 300)"));
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) "
                                            "VALUES (7, 4, 20)"));
    // In module 2 only the principal's companies are offered: 100 is not one.
    ModuloCorrente = 2;
    // The reply is queued before Apri because the warning appears while the window loads.
    dialoghi.Rispondi(ui::vbOK);
    Apri(4, 300);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Impresa non trovata per l'attività in oggetto"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbExclamation);
    EXPECT_TRUE(f->SSTab->isHidden());
    // Under principal 300 the only linked company is 300 itself, so index 0 below selects it.
    EXPECT_EQ(f->cmbImpr->count(), 1);
    f->cmbImpr->setCurrentIndex(0);
    f->cmdOper[0]->click();
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiCod = 4 AND AttiImprCod = 300")), 1);
    // The sheets are hidden in this module, and saving must not take that for an empty selection:
    // the link to sheet 20 stays.
    EXPECT_EQ(Colonna(QStringLiteral("SELECT SricSkriCod FROM Schede_Rischio_Cantiere WHERE SricAttiCod = 4")),
              QStringList{"20"});
    // Module 2 keeps its day count in a column of its own. From 3 to 5 June, both ends counted,
    // makes 3 days.
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantGiorniCantiereDuvri = 3")), 1);

    // Annulla writes nothing and asks nothing.
    Apri(4, 300);
    f->txtAttiDes->LetText(QStringLiteral("Cambiato"));
    f->cmdOper[1]->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiDes = 'Getto'")), 1);
}

// Escape and the close box ask message 107's question before a changed
// activity goes, and No keeps the window; views that change nothing, and
// "&Annulla", close without a question.
TEST_F(SchedeRischioTest, EscConAttivitaModificataChiede)
{
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes, AttiDataIni, "
                                            "AttiDataFine, AttiImprCod, AttiImprPrinc) VALUES (4, 7, 'Getto', "
                                            "'2024-06-03 00:00:00', '2024-06-05 00:00:00', 100, 0)"));
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) "
                                            "VALUES (7, 4, 10)"));
    // The key goes to the inner edit control, where a user's focus would be, and has to reach the
    // dialog from there. These lambdas read f when they run, so they act on the window of the
    // current case.
    const auto esc = [this] { QTest::keyClick(f->txtAttiDes->txtEDIT(), Qt::Key_Escape); };
    const auto chiudi = [this] { f->close(); };
    const auto annulla = [this] { f->cmdOper[1]->click(); };
    // One way of leaving the window: the activity to open, a change, an exit, and whether the
    // question is expected.
    struct Caso {
        const char* nome;
        int atti;
        std::function<void()> cambia, esci;
        bool chiede;
    };
    // The first four cases change data of different kinds: a text field, a tick, the note and the
    // company. The fifth only moves between lists and tabs, and the last shows that Annulla drops
    // typed text without asking.
    const Caso casi[] = {
        {"a new activity typed", 0, [this] { QTest::keyClicks(f->txtAttiDes->txtEDIT(), QStringLiteral("Scavo")); },
         esc, true},
        {"a sheet ticked", 4, [this] { Voce(f->Rischi->LView, QStringLiteral("Rumore"))->setCheckState(0, Qt::Checked); },
         esc, true},
        {"a note typed", 4, [this] { QTest::keyClicks(f->txtNote, QStringLiteral("Con pompa")); }, chiudi, true},
        {"another company", 4, [this] { f->cmbImpr->setCurrentIndex(f->cmbImpr->findData(200)); }, esc, true},
        {"only the views", 4,
         [this] {
             Attivita(1);
             f->Rischi->chkSchedeSel->click();
             f->SSTab->setCurrentIndex(1);
         },
         esc, false},
        {"Annulla", 0, [this] { QTest::keyClicks(f->txtAttiDes->txtEDIT(), QStringLiteral("Scavo")); }, annulla, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Apri(c.atti);
        // The window must be on screen, or the visibility checks below would prove nothing.
        f->show();
        c.cambia();
        dialoghi.Azzera();
        // A case that asks leaves twice: the No here keeps the window open, then the Yes queued at
        // the end lets the shared exit below close it. That makes two boxes, against none for the
        // other cases.
        if (c.chiede) {
            dialoghi.Rispondi(ui::vbNo);
            c.esci();
            EXPECT_TRUE(f->isVisible());
            ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
            EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModSicurCant::TestoMessaggio(107));
            EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
            dialoghi.Rispondi(ui::vbYes);
        }
        c.esci();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->result(), QDialog::Rejected);
        EXPECT_EQ(dialoghi.Mostrati().size(), c.chiede ? 2u : 0u);
    }
    // Only the two seeded rows remain, so no case wrote anything on its way out.
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Schede_Rischio_Cantiere")), 1);
}

} // namespace
