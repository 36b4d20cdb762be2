// The scaffolding (module 13) and demolition (module 14) tabs of the site
// window: save and reopen, the activity ticks, the description texts kept
// by a later save of the tab, and the demolition's save and delete as one.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Demolizione.h"
#include "site/finestre/frmCantieri_Ponteggio.h"
#include "siteplan/finestre/RepTirante.h"
#include "siteplan/finestre/frmPimusDes.h"
#include "siteplan/finestre/frmTirante.h"
#include "tests/support/database_programma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Drives the scaffolding and demolition tabs through their own widgets and checks the result both
// on screen and in the database. SetUp seeds one site, Apri builds the window for a module and
// lands on its tab, and the tests then click the shared save, cancel and delete buttons of the
// window. A message's answer is given before the click that raises it, and the messages shown add
// up over a test, so a count or the last entry tells what a step asked. Each reopening destroys
// the previous window together with its pages.
class SchedePonteggio : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // The rows are chosen to tell cases apart. Firms 7 and 8 stand under principal 0 and firm
        // 9 under 7, so a correct contractor list has two entries. The two activities have
        // different principals, 0 and 5. The catalogue's AdemPrg runs against its AdemId, so a
        // list sorted by id would come out reversed.
        for (const char* sql : {
                 "INSERT INTO Cantieri (CantCod, CantRaso) VALUES (1, 'Condominio')",
                 "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (7, 'Edil Rossi')",
                 "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (8, 'Beta Demolizioni')",
                 "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (9, 'Subappalto')",
                 "INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 0, 7, 0)",
                 "INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 0, 8, 0)",
                 "INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 7, 9, 0)", // under a principal: not eligible
                 "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes, AttiImprPrinc) VALUES (1, 1, "
                 "'Intonaci', 0)",
                 "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes, AttiImprPrinc) VALUES (2, 1, "
                 "'Tinteggiatura', 5)",
                 "DELETE FROM Anag_Attivita_Demolizione", // a catalogue of its own instead of the shipped one
                 "INSERT INTO Anag_Attivita_Demolizione (AdemId, AdemDes, AdemDoc, AdemPrg) VALUES (1, 'Smontaggio "
                 "coperture', 'dem1.dat', 2)",
                 "INSERT INTO Anag_Attivita_Demolizione (AdemId, AdemDes, AdemDoc, AdemPrg) VALUES (2, 'Rimozione "
                 "impianti', 'dem2.dat', 1)",
             })
            ConnessioneDati->Execute(QString::fromUtf8(sql));
    }
    // The window goes before the base fixture takes the database down. ModuloCorrente is a global,
    // so it is put back to 0 to keep 13 or 14 from reaching the next test.
    void TearDown() override
    {
        delete f.data();
        ModuloCorrente = 0;
        DatabaseProgramma::TearDown();
    }
    void Apri(int modulo)
    {
        // On the first call f is null and the delete does nothing. On later calls it ends the old
        // window, and page references taken from it dangle.
        delete f.data();
        // The module is set before the window is built, so the constructor and Form_Load both run
        // with it in force.
        ModuloCorrente = modulo;
        f = new frmCantieri;
        f->Form_Load();
        f->txtCantCod->LetText(QStringLiteral("1"));
        bool cancel = false;
        f->txtCantCod_RiValidate(cancel);
        EXPECT_FALSE(cancel);
        // Module 13 goes to tab 7 and module 14 to tab 8. The index is read back because the
        // window can refuse a tab and return to tab 0, as the last test of this fixture shows.
        f->SSTab->setCurrentIndex(modulo == 13 ? 7 : 8);
        EXPECT_EQ(f->SSTab->currentIndex(), modulo == 13 ? 7 : 8);
    }
    // The page belongs to the window in f, so the reference holds until the next Apri.
    PaginaCantierePonteggio& ApriPonteggio()
    {
        Apri(13);
        return *f->Ponteggio;
    }
    PaginaCantiereDemolizione& ApriDemolizione()
    {
        Apri(14);
        return *f->Demolizione;
    }
    QString Valore(const QString& sql) { return ConnessioneDati->Execute(sql).Fields(0).toString(); }
    // Returns the texts of the fully ticked top-level rows in display order. Comparing the whole
    // list therefore also proves that no other row is ticked.
    static QStringList Spuntate(const QTreeWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->checkState(0) == Qt::Checked) out << l->topLevelItem(i)->text(0);
        return out;
    }
    // QPointer turns null when the window is destroyed, so deleting f.data() again is harmless.
    QPointer<frmCantieri> f;
};

// Follows one sheet through its life: empty tab, refused save, save, reopening, cancel and delete.
TEST_F(SchedePonteggio, PonteggioRegistratoERiaperto)
{
    PaginaCantierePonteggio& p = ApriPonteggio();
    // Only the contractors without a principal; no sheet yet.
    EXPECT_EQ(p.cboPontImpr->count(), 2);
    // With nothing selected at the start, choosing a contractor changes the index even if it sits
    // in row 0.
    EXPECT_EQ(p.cboPontImpr->currentIndex(), -1);
    EXPECT_FALSE(p.cmdDesPont[0]->isEnabled());
    EXPECT_FALSE(p.cmdTirante->isEnabled());
    EXPECT_FALSE(f->cmdEliminaDemoPont->isEnabled());
    EXPECT_EQ(p.txtPontDur->text(), QStringLiteral("0"));
    EXPECT_EQ(p.lvPont->topLevelItemCount(), 2); // every principal's activities
    // Loading the tab must not count as an edit; otherwise the change expected after the
    // contractor is chosen would prove nothing.
    EXPECT_FALSE(f->CampiVariati);

    p.cboPontImpr->setCurrentIndex(p.cboPontImpr->findText(QStringLiteral("Edil Rossi")));
    EXPECT_TRUE(f->CampiVariati);
    EXPECT_TRUE(f->cmdSalvaDemoPont->isEnabled());
    // An unsaved change locks the other tabs, here asked of tab 0.
    EXPECT_FALSE(f->SchedaSelezionabile(0));
    p.txtPrepostoPont->LetText(QStringLiteral("Bianchi"));
    p.txtMarcaPont->LetText(QStringLiteral("Ponteggi Nord"));
    p.txtPontDur->LetText(QStringLiteral("30"));
    // Without a type and an assembly the save refuses.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalvaDemoPont->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(Conta(QStringLiteral("Ponteggi")), 0);
    // The stored values are the combo index plus one: index 2 is saved as PontTipo 3 and index 0
    // as PontMontaggio 1.
    p.cboTipoPont->setCurrentIndex(2);
    p.cboMontPont->setCurrentIndex(0);
    // Row 1 is activity 2, whose principal is 5, so the tick must be written for an activity
    // outside principal 0 as well.
    p.lvPont->topLevelItem(1)->setCheckState(0, Qt::Checked);
    f->cmdSalvaDemoPont->click();
    EXPECT_EQ(Conta(QStringLiteral("Ponteggi WHERE PontCantCod = 1 AND PontImprCod = 7 AND PontGioPrev = 30 AND "
                                   "PontPreposto = 'Bianchi' AND PontTipo = 3 AND PontMontaggio = 1")),
              1);
    // The first count shows that a single activity is ticked, the second that it is activity 2.
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiPonteggio = True")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiCod = 2 AND AttiPonteggio = True")), 1);
    // Reloaded clean, with the description and tie-rod buttons on.
    EXPECT_FALSE(f->CampiVariati);
    EXPECT_TRUE(p.cmdDesPont[3]->isEnabled());
    EXPECT_TRUE(p.cmdTirante->isEnabled());
    EXPECT_TRUE(f->cmdEliminaDemoPont->isEnabled());
    EXPECT_FALSE(f->cmdSalvaDemoPont->isEnabled());

    // This destroys the first window, so p must not be used from here on.
    PaginaCantierePonteggio& q = ApriPonteggio();
    EXPECT_EQ(q.cboPontImpr->currentText(), QStringLiteral("Edil Rossi"));
    EXPECT_EQ(q.txtPontImpr->text(), QStringLiteral("7"));
    EXPECT_EQ(q.txtMarcaPont->text(), QStringLiteral("Ponteggi Nord"));
    EXPECT_EQ(q.cboTipoPont->currentIndex(), 2);
    EXPECT_EQ(Spuntate(q.lvPont), QStringList{QStringLiteral("Tinteggiatura")});
    EXPECT_EQ(q.lvPont->headerItem()->text(0), QString::fromUtf8("Schede di rischio per attività"));
    // The one message is the earlier refusal: neither the successful save nor the reopening showed
    // another.
    EXPECT_TRUE(dialoghi.Mostrati().size() == 1);
    // The tie-rod check reads the site and its scaffolding from this window,
    // through the interface the window publishes.
    RegistroFinestre::Pubblica<ICantiereAperto>(f->objectName());
    {
        // The inner block destroys the tie-rod window before the test goes on with the site
        // window.
        frmTirante t;
        t.Form_Load();
        EXPECT_EQ(t.Cantiere(), 1);
        EXPECT_EQ(t.lblRaso->text(), QStringLiteral("Condominio"));
        EXPECT_EQ(t.Allegato().lblMarca, QStringLiteral("Ponteggi Nord"));
    }

    // Cancel without a change asks nothing; after one, Yes reloads.
    f->cmdAnnullaDemoPont->click();
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    // Ticks Intonaci, which the saved data leaves unticked. After the reload just Tinteggiatura is
    // ticked, so the edit was dropped.
    q.lvPont->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(f->CampiVariati);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdAnnullaDemoPont->click();
    EXPECT_FALSE(f->CampiVariati);
    EXPECT_EQ(Spuntate(q.lvPont), QStringList{QStringLiteral("Tinteggiatura")});

    // Delete: the sheet goes, the activities' ticks stay.
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDemoPont->click();
    EXPECT_EQ(Conta(QStringLiteral("Ponteggi")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiPonteggio = True")), 1);
    EXPECT_FALSE(q.cmdDesPont[0]->isEnabled());
}

// The tab loads a row whose texts are still unset, and the editor then writes them to the same
// row. A save that wrote back all columns as the tab first read them would wipe the texts.
TEST_F(SchedePonteggio, DescrizioniRestanoDopoIlSalvataggioDellaScheda)
{
    ConnessioneDati->Execute(QStringLiteral(
        "INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontTipo, PontMontaggio) VALUES (1, 7, 1, 1)"));
    PaginaCantierePonteggio& p = ApriPonteggio();
    ASSERT_TRUE(p.cmdDesPont[0]->isEnabled());
    // Described in the editor while the tab stays loaded ...
    {
        frmPimusDes d;
        // The properties are set before Form_Load so that they are in place when it runs.
        d.setProperty("CantCod", 1);
        d.setProperty("IndTab", 0);
        d.Form_Load();
        // Box 0 is checked below in PontCarSito and box 20 in PontCorrispondenzaPSC.
        d.txtPimusDes[0]->setPlainText(QStringLiteral("Centro storico"));
        d.txtPimusDes[20]->setPlainText(QStringLiteral("Conforme al PSC"));
        d.cmdOper[0]->click();
        ASSERT_EQ(d.result(), QDialog::Accepted);
    }
    // ... then the tab saved: the texts stay.
    p.txtProgPont->LetText(QStringLiteral("Ing. Verdi"));
    // The change is reported explicitly so that the save can run: the save button is off on an
    // unchanged sheet, and click() on a disabled button does nothing.
    f->VariazioneCampo();
    f->cmdSalvaDemoPont->click();
    EXPECT_EQ(Valore(QStringLiteral("SELECT PontProgettista FROM Ponteggi")), QStringLiteral("Ing. Verdi"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT PontCarSito FROM Ponteggi")), QStringLiteral("Centro storico"));
    // Reopening before the second text is read shows that loading the tab leaves it alone too.
    Apri(13);
    EXPECT_EQ(Valore(QStringLiteral("SELECT PontCorrispondenzaPSC FROM Ponteggi")), QStringLiteral("Conforme al PSC"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(SchedePonteggio, DemolizioneConAttivitaRegistrataEliminata)
{
    PaginaCantiereDemolizione& d = ApriDemolizione();
    EXPECT_EQ(d.txtDemoImpr->text(), QStringLiteral("0"));
    // The whole catalogue, by its order.
    ASSERT_EQ(d.lvDemo->topLevelItemCount(), 2);
    // Rimozione impianti has id 2 but AdemPrg 1, so it comes first.
    EXPECT_EQ(d.lvDemo->topLevelItem(0)->text(0), QStringLiteral("Rimozione impianti"));
    d.cboDemoImpr->setCurrentIndex(d.cboDemoImpr->findText(QStringLiteral("Beta Demolizioni")));
    EXPECT_EQ(d.txtDemoImpr->text(), QStringLiteral("8"));
    // The description is required.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalvaDemoPont->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, ModSicurCant::TestoMessaggio(100));
    d.txtDemoDes->setPlainText(QStringLiteral("Capannone dell'ex fornace"));
    d.txtDemoDur->LetText(QStringLiteral("45"));
    // Row 1 is Smontaggio coperture, with AdemId 1 and AdemPrg 2. The save must store the id,
    // which is why DeatAdemId is expected to be 1.
    d.lvDemo->topLevelItem(1)->setCheckState(0, Qt::Checked);

    // A failing activity write undoes the sheet too.
    ConnessioneDati->Execute(QStringLiteral("ALTER TABLE Demolizioni_Attivita RENAME TO Altrove"));
    dialoghi.Rispondi(ui::vbOK);
    // The activity table is out of reach under its own name, so the save fails part way. No
    // Demolizioni row may remain, since sheet and activities are written as one.
    f->cmdSalvaDemoPont->click();
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    EXPECT_EQ(Conta(QStringLiteral("Demolizioni")), 0);
    // The window keeps the typed data and its changed state, so the save below succeeds without
    // anything being entered again.
    EXPECT_TRUE(f->CampiVariati);
    EXPECT_EQ(d.txtDemoDes->toPlainText(), QStringLiteral("Capannone dell'ex fornace"));
    ConnessioneDati->Execute(QStringLiteral("ALTER TABLE Altrove RENAME TO Demolizioni_Attivita"));

    f->cmdSalvaDemoPont->click();
    EXPECT_EQ(Conta(QStringLiteral("Demolizioni WHERE DemoCantCod = 1 AND DemoImprCod = 8 AND DemoGioPrev = 45")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Demolizioni_Attivita WHERE DeatCantCod = 1 AND DeatImprCod = 8 AND "
                                   "DeatAdemId = 1")),
              1);
    EXPECT_EQ(Conta(QStringLiteral("Demolizioni_Attivita")), 1);
    EXPECT_FALSE(f->CampiVariati);

    PaginaCantiereDemolizione& e = ApriDemolizione();
    EXPECT_EQ(e.cboDemoImpr->currentText(), QStringLiteral("Beta Demolizioni"));
    EXPECT_EQ(e.txtDemoDes->toPlainText(), QStringLiteral("Capannone dell'ex fornace"));
    EXPECT_EQ(Spuntate(e.lvDemo), QStringList{QStringLiteral("Smontaggio coperture")});
    // Only the stored ones, all ticked.
    f->chkAttSel->click();
    ASSERT_EQ(e.lvDemo->topLevelItemCount(), 1);
    EXPECT_EQ(Spuntate(e.lvDemo), QStringList{QStringLiteral("Smontaggio coperture")});
    // Switching the list to the stored activities rebuilds it with ticks set, which must not pass
    // for an edit by the user.
    EXPECT_FALSE(f->CampiVariati);

    // Delete answered No leaves all; Yes removes the sheet and its activities.
    dialoghi.Rispondi(ui::vbNo);
    f->cmdEliminaDemoPont->click();
    EXPECT_EQ(Conta(QStringLiteral("Demolizioni")), 1);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDemoPont->click();
    EXPECT_EQ(Conta(QStringLiteral("Demolizioni")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Demolizioni_Attivita")), 0);
    // After the delete the tab is back in its state without a sheet, with contractor code 0.
    EXPECT_EQ(e.txtDemoImpr->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->cmdEliminaDemoPont->isEnabled());
}

TEST_F(SchedePonteggio, SenzaImpreseAmmesseLaDemolizioneRifiuta)
{
    // Its only contractor works under a principal: message 133, back to tab 0.
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM Rel_Cantieri_Impr_Sub WHERE CaisImprPrinc = 0"));
    // The window is opened by hand because Apri expects the requested tab to stay current, and
    // here it must not.
    ModuloCorrente = 14;
    f = new frmCantieri;
    f->Form_Load();
    f->txtCantCod->LetText(QStringLiteral("1"));
    bool cancel = false;
    f->txtCantCod_RiValidate(cancel);
    dialoghi.Rispondi(ui::vbOK);
    // The refusal comes during this tab change, so its answer has to be ready beforehand.
    f->SSTab->setCurrentIndex(8);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModSicurCant::TestoMessaggio(133));
    EXPECT_EQ(f->SSTab->currentIndex(), 0);
}

} // namespace
