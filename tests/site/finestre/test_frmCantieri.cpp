/*
 * Drives the site window through clicks, keys, tab changes and its own handlers, and compares what
 * is on screen, the messages and the stored rows. The fixture holds one window at a time: Apri
 * builds it for a module, Leggi loads a site by code, and the tests then act on it. Messages are
 * answered from a queue, so an answer is queued before the action that asks. The window deletes
 * itself on closing, which the fixture's guarded pointer makes visible. ModuloCorrente is set
 * before the window is built, since tabs, captions and refusals depend on it.
 */
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/RegistraFinestre.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Descrittivi.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"
#include "site/finestre/frmCantieri_Ponteggio.h"
#include "site/finestre/frmCantieri_Principali.h"
#include "site/finestre/frmCantieri_Revisioni.h"
#include "siteplan/finestre/RegistraFinestre.h"
#include "tests/site/finestre/frmCantieriTest.h"
#include "tests/support/clic.h"
#include "tests/support/database_programma.h"
#include "tests/support/documenti_finti.h"
#include "tests/support/finestra_ospite.h"

#include "core/modFunzioni.h"
#include "tests/support/servizi_finti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class FinestraCantieri : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // A test may put its own function here; the first one is kept so that TearDown can give it
        // back.
        lookUp_ = tavro::test::Servizi().LookUp;
    }
    void TearDown() override
    {
        tavro::test::Servizi().LookUp = lookUp_;
        // The window goes before the base class takes down its part. Deleting it directly asks
        // nothing, and a pointer already null after a normal close is harmless.
        delete f.data();
        DatabaseProgramma::TearDown();
    }
    frmCantieri* Apri(int modulo)
    {
        // A window left from an earlier step is destroyed, not closed, so unsaved changes in it
        // raise no question.
        delete f.data();
        // The captions and tabs checked right after Form_Load depend on the module, so it is set
        // before the window exists.
        ModuloCorrente = modulo;
        f = new frmCantieri;
        f->Form_Load();
        return f;
    }
    void Sql(const QString& s) { ConnessioneDati->Execute(s); }
    QList<int> Visibili() const
    {
        QList<int> out;
        for (int i = 0; i < frmCantieri::NumeroSchede; ++i)
            if (f->SchedaVisibile(i)) out << i;
        return out;
    }
    // A tab counts here only if it is both shown and open to selection. A result equal to
    // Visibili() therefore means that nothing is locked, and {0} that a pending change holds the
    // user on the first tab.
    QList<int> Selezionabili() const
    {
        QList<int> out;
        for (int i = 0; i < frmCantieri::NumeroSchede; ++i)
            if (f->SchedaVisibile(i) && f->SchedaSelezionabile(i)) out << i;
        return out;
    }
    // Reads site `codice` through its code, as typed.
    void Leggi(int codice)
    {
        // The site must exist: an unknown code would ask whether to create it, and no answer is
        // queued here.
        bool cancel = false;
        frmCantieriTest::CodiceDigitato(*f, QString::number(codice), cancel);
        ASSERT_FALSE(cancel);
        ASSERT_EQ(f->Cantiere().TipoOper, ModClassi::tipoTrovato);
    }
    void Sito(int codice, const QString& nome, int principale = 0)
    {
        // The name is pasted between single quotes, so it must not hold an apostrophe; the site
        // that needs one is created through the window.
        Sql(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantImprPrinc) VALUES (%1, '%2', %3)")
                .arg(codice)
                .arg(nome)
                .arg(principale));
    }
    void Azienda(int codice, const QString& nome)
    {
        Sql(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (%1, '%2')").arg(codice).arg(nome));
    }
    // The window active, as in front of a user: the focus lands where the
    // window puts it.
    void Attiva()
    {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.data()));
    }
    // A click on tab `i`'s caption.
    void ClicScheda(int i)
    {
        QTabBar* barra = f->SSTab->tabBar();
        // Qt ignores a click on a disabled tab, so a locked one is reported here and not as a
        // puzzling index below.
        ASSERT_TRUE(barra->isTabEnabled(i)) << i;
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
        ASSERT_EQ(f->SSTab->currentIndex(), i);
    }
    // A change not stored yet: the document button refuses with its
    // reason, closing asks message 107 and No keeps the window.
    void AttendeLaRegistrazione()
    {
        // Leaves the change pending and the window open, so the caller can go on to save; two
        // messages are added to the list.
        dialoghi.Rispondi(ui::vbOK);
        ASSERT_TRUE(ClicAlPosto(f->cmdGeneraDoc));
        EXPECT_EQ(UltimoTesto(), QStringLiteral("Registrare le modifiche del cantiere prima di generare il documento."));
        dialoghi.Rispondi(ui::vbNo);
        f->close();
        ASSERT_TRUE(f);
        EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(107));
    }
    // Contract 2 of principal 3, whose interference factors cost 15,625.
    void ContrattoConFattori()
    {
        Azienda(3, QStringLiteral("Committente Spa"));
        Sito(2, QStringLiteral("Appalto"), 3);
        // The exact sum is 10.125 + 5.5 = 15.625. It has three decimals, so the 15,63 shown in the
        // field differs from the amount that must be stored.
        for (const char* costo : {"10.125", "5.5"})
            Sql(QStringLiteral("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainCosto) "
                               "VALUES (2, 3, 1, %1)")
                    .arg(QLatin1String(costo)));
    }
    // A click in the field at its place, then the keys.
    void Batti(usrText* campo, const QString& testo)
    {
        ASSERT_TRUE(ClicAlPosto(campo->txtEDIT()));
        QTest::keyClicks(campo->txtEDIT(), testo);
    }
    // Taking the last element of an empty list is undefined, so no message at all reads as an
    // empty text, which also lets a test compare for silence.
    QString UltimoTesto() const { return dialoghi.Mostrati().empty() ? QString() : dialoghi.Mostrati().back().testo; }
    QString UltimoTitolo() const { return dialoghi.Mostrati().empty() ? QString() : dialoghi.Mostrati().back().titolo; }

    // Becomes null when the window is destroyed, by whatever route, so ASSERT_TRUE(f) asks whether
    // it is still alive.
    QPointer<frmCantieri> f;
    decltype(tavro::test::ServiziFinti::LookUp) lookUp_;
};

// isVisible would be false for controls on a tab that is not in front; isHidden tells whether the
// control itself was hidden.
bool Mostrato(const QWidget* w) { return !w->isHidden(); }

TEST_F(FinestraCantieri, OgniModuloHaTitoloSchedePulsantiEControlliSuoi)
{
    struct Caso {
        int modulo;
        const char* titolo;
        QList<int> schede;
        const char* documento; // "" : hidden
        bool crono, interferenze;
    };
    // Tabs 0, 3, 4 and 9 are in each module; 2 belongs to module 2, 1 to modules 10 to 12, 7 to 13
    // and 8 to 14. Tab 5 is missing from 13 and tab 6 from 14.
    const Caso casi[] = {
        {2, "Anagrafica appalti", {0, 2, 3, 4, 5, 6, 9}, "Gen. &doc.", true, true},
        {10, " Elaborazione dei Piani di Sicurezza e Coordinamento", {0, 1, 3, 4, 5, 6, 9}, "Genera PSC", true, true},
        {11, " Elaborazione del cronoprogramma lavori", {0, 1, 3, 4, 5, 6, 9}, "", true, false},
        {12, " Elaborazione dei Piani Operativi di Sicurezza", {0, 1, 3, 4, 5, 6, 9}, "Genera POS", false, false},
        {13, " Elaborazione dei Pi.M.U.S.", {0, 3, 4, 6, 7, 9}, "Gen. &doc.", false, false},
        {14, " Elaborazione dei Piani di Demolizione", {0, 3, 4, 5, 8, 9}, "Gen. &doc.", false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modulo);
        const int m = c.modulo;
        Apri(m);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titolo));
        EXPECT_EQ(Visibili(), c.schede);
        EXPECT_EQ(Mostrato(f->cmdGeneraDoc), *c.documento != 0);
        if (*c.documento) EXPECT_EQ(f->cmdGeneraDoc->text(), QString::fromUtf8(c.documento));
        EXPECT_EQ(Mostrato(f->cmdCrono[0]), c.crono);
        EXPECT_EQ(Mostrato(f->cmdCrono[1]), c.interferenze);
        // isEnabledTo looks no higher than the frame, so the answer is the box's own state even
        // while the page is disabled for want of a site.
        EXPECT_EQ(f->Lavoratori->chkPonteggio->isEnabledTo(f->Lavoratori->fraLavo), m == 13);
        EXPECT_EQ(f->Lavoratori->chkDemolizione->isEnabledTo(f->Lavoratori->fraLavo), m == 14);
        EXPECT_EQ(Mostrato(f->Generali->fraDatiGen1), m != 13 && m != 14);
        EXPECT_EQ(f->lblCodice->text(), m == 2 ? QStringLiteral("Codice appalto") : QStringLiteral("Codice cantiere"));
        EXPECT_EQ(f->Generali->Didascalia(41)->text(),
                  m == 2 ? QStringLiteral("Giorni durata appalto") : QStringLiteral("Giorni durata cantiere"));
        EXPECT_EQ(f->SSTab->tabText(3), m == 2 ? QStringLiteral("Imprese appaltatrici") : QStringLiteral("Imprese"));
        EXPECT_EQ(Mostrato(f->Generali->cmdCalcEnt[0]), m != 2);
        EXPECT_EQ(Mostrato(f->Generali->txtCommitt), m != 2);
        EXPECT_EQ(Mostrato(f->Attivita->fraNote), m == 2);
        EXPECT_EQ(Mostrato(f->Attivita->LView), m != 2);
        EXPECT_EQ(Mostrato(f->Imprese->txtDirTecnico), m != 2);
        // Module 12 keeps just the third of the four texts, and moves it to the place of the
        // first.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Mostrato(f->Descrittivi->txtDes[size_t(i)]), m != 12 || i == 2);
        if (m == 12) EXPECT_EQ(f->Descrittivi->txtDes[2]->pos(), f->Descrittivi->txtDes[0]->pos());
        // Opened waiting for a code: no tab but the current one.
        EXPECT_EQ(f->SSTab->currentIndex(), 0);
        EXPECT_TRUE(Selezionabili().isEmpty());
        EXPECT_TRUE(f->cmdNuovo->isEnabled());
        EXPECT_FALSE(f->cmdSalva->isEnabled());
        EXPECT_FALSE(f->cmdElimina->isEnabled());
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(FinestraCantieri, SchedeRifiutateSenzaImpreseOSenzaPrincipale)
{
    Sito(1, QStringLiteral("Scuola"));
    Apri(10);
    Leggi(1);
    EXPECT_EQ(Selezionabili(), Visibili());
    for (int tab : {4, 5, 6}) {
        SCOPED_TRACE(tab);
        dialoghi.Rispondi(ui::vbOK);
        f->SSTab->setCurrentIndex(tab);
        EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(133));
        EXPECT_EQ(UltimoTitolo(), f->windowTitle());
        EXPECT_EQ(f->SSTab->currentIndex(), 0);
    }
    // The contractors' tab is allowed, and locks the revisions while on it.
    f->SSTab->setCurrentIndex(3);
    EXPECT_EQ(f->SSTab->currentIndex(), 3);
    EXPECT_FALSE(f->SchedaSelezionabile(9));
    // Off the site's own tabs the detail buttons serve, not the main ones.
    EXPECT_FALSE(f->cmdSalva->isEnabled() || f->cmdAnnulla->isEnabled() || f->cmdElimina->isEnabled());
    EXPECT_TRUE(Mostrato(f->fraTastiDett));
    // Leaving the contractors' tab lifts the lock on tab 9 and gives the main buttons back.
    f->SSTab->setCurrentIndex(1);
    EXPECT_TRUE(f->SchedaSelezionabile(9));
    EXPECT_TRUE(f->cmdSalva->isEnabled() && f->cmdAnnulla->isEnabled() && f->cmdElimina->isEnabled());
    // With a contractor, the workers' tab opens on it.
    Azienda(7, QStringLiteral("Edil Rossi"));
    // The row goes in behind the open window, so the check made on the change of tab must look at
    // the table again and not at what was read with the site.
    Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 0, 7, 0)"));
    const size_t prima = dialoghi.Mostrati().size();
    f->SSTab->setCurrentIndex(4);
    EXPECT_EQ(f->SSTab->currentIndex(), 4);
    EXPECT_EQ(f->Imprese->txtImprCod->text(), QStringLiteral("7"));
    EXPECT_EQ(f->Imprese->lblDesImpr->text(), QStringLiteral("Edil Rossi"));
    EXPECT_EQ(dialoghi.Mostrati().size(), prima);

    // A contract without principal: its company tabs refuse with 134.
    Sito(2, QStringLiteral("Appalto"));
    Apri(2);
    Leggi(2);
    // In module 2 the principal is asked for first, so tab 3 is refused as well, while module 10
    // allowed it as the place to add the missing company. Tab 2, the principals' own, stays open.
    for (int tab : {3, 4, 5, 6}) {
        SCOPED_TRACE(tab);
        dialoghi.Rispondi(ui::vbOK);
        f->SSTab->setCurrentIndex(tab);
        EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(134));
        EXPECT_EQ(f->SSTab->currentIndex(), 0);
    }
    f->SSTab->setCurrentIndex(2);
    EXPECT_EQ(f->SSTab->currentIndex(), 2);

    // Scaffolding needs a contractor working under no principal.
    Apri(13);
    Leggi(1);
    // Removing the company after the site was read brings back the first refusal, 133, now for the
    // scaffolding tab.
    Sql(QStringLiteral("DELETE FROM Rel_Cantieri_Impr_Sub"));
    dialoghi.Rispondi(ui::vbOK);
    f->SSTab->setCurrentIndex(7);
    EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(133));
    EXPECT_EQ(f->SSTab->currentIndex(), 0);
}

TEST_F(FinestraCantieri, CreaRiapriModificaAnnullaEliminaUnCantiere)
{
    Apri(10);
    // New with no code: the first save gives code 1 and reads it back.
    f->cmdNuovo->click();
    EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoNuovo);
    // Both outcomes are accepted for a new site; what matters is that no other tab than the first
    // is open.
    EXPECT_TRUE(Selezionabili().isEmpty() || Selezionabili() == QList<int>{0});
    f->Generali->txtRaso->LetText(QStringLiteral("Scuola dell'infanzia"));
    // The comma is the decimal sign on screen; the table must hold the number 1234.56.
    f->Generali->txtImpLavori->LetText(QStringLiteral("1234,56"));
    f->Generali->txtDesAttivita->setPlainText(QStringLiteral("Ampliamento"));
    // The table is empty, so the first code is 1. After the insert the window reads the site back,
    // which is why the operation changes from new to found and the tabs open.
    f->cmdSalva->click();
    EXPECT_EQ(f->txtCantCod->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoTrovato);
    EXPECT_TRUE(f->cmdElimina->isEnabled());
    EXPECT_EQ(Selezionabili(), Visibili());
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT CantRaso, CantImpLavori, CantDesAttivita FROM Cantieri"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(0).toString(), QStringLiteral("Scuola dell'infanzia"));
    EXPECT_DOUBLE_EQ(rs.Fields(1).toDouble(), 1234.56);
    EXPECT_EQ(rs.Fields(2).toString(), QStringLiteral("Ampliamento"));
    EXPECT_EQ(Conta(QStringLiteral("Revisioni WHERE ReviCantCod = 1 AND ReviModulo = 10 AND ReviDes = 'Emissione'")), 1);

    // Reopened: shown as stored; a change locks the other tabs.
    Apri(10);
    Leggi(1);
    EXPECT_EQ(f->Generali->txtRaso->text(), QStringLiteral("Scuola dell'infanzia"));
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Scuola dell'infanzia"));
    EXPECT_FALSE(f->CampiVariati);
    // Cancel without changes asks nothing.
    f->cmdAnnulla->click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoNessuna);
    // Cancelling went back to the code field, so the site has to be read again before the next
    // step.
    Leggi(1);
    // A key that changes nothing is no change; a typed one is.
    QTest::keyClick(f->Generali->txtInd->txtEDIT(), Qt::Key_Left);
    EXPECT_FALSE(f->CampiVariati);
    QTest::keyClicks(f->Generali->txtInd->txtEDIT(), QStringLiteral("Via"));
    EXPECT_TRUE(f->CampiVariati);
    EXPECT_EQ(Selezionabili(), QList<int>{0});
    // Yes drops the change and returns to the code field; No, further down, keeps both the text
    // and the open site.
    dialoghi.Rispondi(ui::vbYes);
    f->cmdAnnulla->click();
    EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoNessuna);
    EXPECT_TRUE(f->Generali->txtInd->text().isEmpty());
    Leggi(1);
    // Text set by the program counts as a change just like typed text, also in the description
    // boxes.
    f->Descrittivi->txtDes[0]->setPlainText(QStringLiteral("Contesto"));
    EXPECT_TRUE(f->CampiVariati);
    EXPECT_EQ(Selezionabili(), QList<int>{0});
    dialoghi.Rispondi(ui::vbNo);
    f->cmdAnnulla->click();
    EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(107));
    EXPECT_EQ(f->Descrittivi->txtDes[0]->toPlainText(), QStringLiteral("Contesto"));
    f->cmdSalva->click();
    EXPECT_EQ(Selezionabili(), Visibili());
    // The amount saved earlier must survive a save that changed just a description.
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantDesColl = 'Contesto' AND CantImpLavori = 1234.56")), 1);

    // Delete: the site's rows of every table go, another site's stay.
    Sito(2, QStringLiteral("Altro"));
    // One row per child table, for the site number put in %1. The revision belongs to module 2 and
    // principal 3, outside the window's own set, so deleting the site has to go further than
    // EliminaRecord, which leaves the other modules' revisions.
    const QStringList figli = {
        "INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) VALUES (%1,0,7,1,0)",
        "INSERT INTO Rel_Cantieri_Impr_Sub VALUES (%1, 0, 7, 0)",
        "INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) VALUES (%1, 1, 1)",
        "INSERT INTO Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) VALUES (%1, 1, 1)",
        "INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiDes, AttiImprPrinc) VALUES (%1, 'Scavi', 0)",
        "INSERT INTO Ponteggi (PontCantCod) VALUES (%1)",
        "INSERT INTO Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) VALUES (%1, 7, 1)",
        "INSERT INTO Demolizioni (DemoCantCod) VALUES (%1)",
        "INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero) VALUES (%1, 0, 1)",
        "INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId) VALUES (%1, 0, 1)",
        "INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes) VALUES (2, %1, 3, 0, 'x')",
        "INSERT INTO Costi_Cantiere (CocaCantCod, CocaDes) VALUES (%1, 'Recinzione')",
        "INSERT INTO Tiranti_Aria (TiraCantCod) VALUES (%1)",
    };
    // Each entry lacks its last part, " = 1" or " = 2", so the same list counts the rows of either
    // site. Cantieri comes last and stands for the site itself.
    const QStringList tabelle = {"Rel_Lavo_Attr WHERE RelaCodCant", "Rel_Cantieri_Impr_Sub WHERE CaisCantCod",
                                 "Schede_Rischio_Cantiere WHERE SricCantCod", "Schede_Grafici_Cantiere WHERE SgrcCantCod",
                                 "Attivita_di_cantiere WHERE AttiCantCod", "Ponteggi WHERE PontCantCod",
                                 "Demolizioni_Attivita WHERE DeatCantCod", "Demolizioni WHERE DemoCantCod",
                                 "Interferenze WHERE InteCantCod", "Fattori_Interferenze WHERE FainCantCod",
                                 "Revisioni WHERE ReviCantCod", "Costi_Cantiere WHERE CocaCantCod",
                                 "Tiranti_Aria WHERE TiraCantCod", "Cantieri WHERE CantCod"};
    // Site 2 gets the same rows, to show that a deletion stays within its own site.
    for (int c : {1, 2})
        for (const QString& s : figli) Sql(s.arg(c));
    // No: nothing deleted, the window back to key entry all the same.
    dialoghi.Rispondi(ui::vbNo);
    f->cmdElimina->click();
    EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoNessuna);
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 1")), 1);
    // The site row's own delete failing leaves every row where it was.
    Leggi(1);
    // With the table renamed, the site's own delete fails on a missing table. The name is restored
    // before the counts, which read Cantieri too.
    Sql(QStringLiteral("ALTER TABLE Cantieri RENAME TO Cantieri_Altrove"));
    // Yes answers the confirmation, OK the error message that follows.
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdElimina->click();
    Sql(QStringLiteral("ALTER TABLE Cantieri_Altrove RENAME TO Cantieri"));
    // Revisioni holds two rows for site 1: the number 0 issued in module 10 and the one of module
    // 2 inserted above. Had the deletes not been undone together, rows would be missing here.
    for (const QString& t : tabelle)
        EXPECT_EQ(Conta(t + QStringLiteral(" = 1")), t.startsWith(u"Revisioni") ? 2 : 1) << t.toStdString();
    // So does a statement of the other tables that fails.
    Leggi(1);
    // The last table missing: its delete fails after all the others ran.
    Sql(QStringLiteral("ALTER TABLE Tiranti_Aria RENAME TO Tiranti_Altrove"));
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdElimina->click();
    EXPECT_TRUE(UltimoTesto().contains(QStringLiteral("Tiranti_Aria")));
    // The mask leaves out the buttons and compares the icon alone.
    EXPECT_EQ(dialoghi.Mostrati().back().flags & 0x30, ui::vbExclamation);
    Sql(QStringLiteral("ALTER TABLE Tiranti_Altrove RENAME TO Tiranti_Aria"));
    for (const QString& t : tabelle) EXPECT_EQ(Conta(t + QStringLiteral(" = 1")), t.startsWith(u"Revisioni") ? 2 : 1) << t.toStdString();
    Leggi(1);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    // After two failed attempts the third clears all the listed tables for site 1, so the failures
    // left nothing in the way.
    for (const QString& t : tabelle) {
        EXPECT_EQ(Conta(t + QStringLiteral(" = 1")), 0) << t.toStdString();
        EXPECT_GE(Conta(t + QStringLiteral(" = 2")), 1) << t.toStdString();
    }
    EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoNessuna);
}

TEST_F(FinestraCantieri, CodiceInesistenteChiedeEDopoNoRestaSulCodice)
{
    Apri(11);
    // No refuses the code: cancel comes back true, which holds the user in the field.
    dialoghi.Rispondi(ui::vbNo);
    bool cancel = false;
    frmCantieriTest::CodiceDigitato(*f, QStringLiteral("1500"), cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Confermi la creazione del cantiere?"));
    // Yes: a new site of that code, beyond three digits.
    dialoghi.Rispondi(ui::vbYes);
    // Set back by hand, since the true of the first try would otherwise be mistaken for the answer
    // to this one.
    cancel = false;
    frmCantieriTest::CodiceDigitato(*f, QStringLiteral("1500"), cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoNuovo);
    f->Generali->txtRaso->LetText(QStringLiteral("Ponte"));
    f->cmdSalva->click();
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 1500")), 1);
    // A save refused by the check keeps what was typed.
    Apri(11);
    Leggi(1500);
    f->Generali->txtRaso->LetText(QString());
    f->Generali->txtInd->LetText(QStringLiteral("Via Roma 1"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva->click();
    // The check stops the save before anything is written, so the table still has the old name and
    // the address typed in the meantime stays on screen.
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Ragione sociale mancante."));
    EXPECT_EQ(f->Generali->txtInd->text(), QStringLiteral("Via Roma 1"));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantRaso = 'Ponte'")), 1);
    // A save the database refuses keeps the typing and the changed state.
    f->Generali->txtRaso->LetText(QStringLiteral("Ponte nuovo"));
    f->Generali->txtInd->txtEDIT()->setFocus();
    f->Descrittivi->txtDes[3]->setPlainText(QStringLiteral("Travi"));
    ASSERT_TRUE(f->CampiVariati);
    // The missing table makes the save fail at the revisions. The site's row keeps the old name
    // all the same, so the site and its revisions are written as one unit.
    Sql(QStringLiteral("ALTER TABLE Revisioni RENAME TO Revisioni_Altrove"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva->click();
    Sql(QStringLiteral("ALTER TABLE Revisioni_Altrove RENAME TO Revisioni"));
    // The four are the two questions about creating 1500, the missing name and the database error.
    EXPECT_EQ(dialoghi.Mostrati().size(), 4u);
    EXPECT_EQ(f->Generali->txtRaso->text(), QStringLiteral("Ponte nuovo"));
    EXPECT_EQ(f->Descrittivi->txtDes[3]->toPlainText(), QStringLiteral("Travi"));
    EXPECT_TRUE(f->CampiVariati);
    EXPECT_EQ(Selezionabili(), QList<int>{0});
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantRaso = 'Ponte'")), 1);
}

TEST_F(FinestraCantieri, UominiGiornoEOneriDelContratto)
{
    // With the amount of 500 typed below, these options give 500 * 30 / 100 / 150 = 1; the 4
    // workers do not enter the result.
    Sql(QStringLiteral("INSERT INTO Opzioni (PersCod, PersCostoUomo, PersPercMaestranza) VALUES (1, 150, 30)"));
    Sito(1, QStringLiteral("Scuola"));
    Apri(10);
    Leggi(1);
    PaginaCantiereGenerali& g = *f->Generali;
    g.txtImpLavori->LetText(QStringLiteral("500"));
    g.txtMaxLavPresunti->LetText(QStringLiteral("4"));
    f->Generali->cmdCalcEnt_Click(0);
    EXPECT_EQ(g.txtEntUomoGiorni->text().trimmed(), QStringLiteral("1"));
    g.txtMaxLavPresunti->LetText(QString());
    f->Generali->cmdCalcEnt_Click(0);
    // Without workers an earlier result is wiped, since it would no longer match the fields, and
    // no message is shown.
    EXPECT_EQ(g.txtEntUomoGiorni->text(), QString());
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // A contract's charges: the sum of its principal's factors, stored as
    // the number.
    ContrattoConFattori();
    // A factor of another principal on the same contract; counting it would make the sum 114.625.
    Sql(QStringLiteral("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainCosto) "
                       "VALUES (2, 4, 1, 99)"));
    Apri(2);
    Leggi(2);
    EXPECT_EQ(f->lblPrincDes->text(), QStringLiteral("Committente Spa"));
    f->Generali->cmdCalcEnt_Click(1);
    // The field shows two decimals but the save stores the full sum, so the number must be kept
    // apart from the text that is shown.
    EXPECT_EQ(f->Generali->txtImpLavoriSic->text(), QStringLiteral("15,63"));
    f->cmdSalva->click();
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT CantImpLavoriSic FROM Cantieri WHERE CantCod = 2"));
    EXPECT_DOUBLE_EQ(rs.Fields(0).toDouble(), 15.625);
    // No factors: 0.
    Sql(QStringLiteral("DELETE FROM Fattori_Interferenze"));
    f->Generali->cmdCalcEnt_Click(1);
    EXPECT_EQ(modFunzioni::ValoreVal(f->Generali->txtImpLavoriSic->text()), 0);
}

TEST_F(FinestraCantieri, UominiGiornoInteriEntroCinqueCifre)
{
    // The loop updates this one row of options, so it has to exist beforehand.
    Sql(QStringLiteral("INSERT INTO Opzioni (PersCod, PersCostoUomo, PersPercMaestranza) VALUES (1, 0, 0)"));
    Sito(1, QStringLiteral("Scuola"));
    Apri(10);
    Leggi(1);
    PaginaCantiereGenerali& g = *f->Generali;
    const QString troppi = QStringLiteral("Il numero di uomini-giorno calcolato supera 99999.");
    const QString opzioni = QStringLiteral("Per calcolare gli uomini-giorno impostare nelle opzioni il costo giorno "
                                           "uomo e la percentuale maestranze.");
    struct Caso {
        double costo, percentuale;
        const char *importo, *lavoratori, *atteso;
        const QString* messaggio;
    };
    // The amount is taken by the labour share and divided by the cost: 100000 * 25 / 100 / 300 =
    // 83.33, shown as 83. The failures differ: a result past 99999 or missing options leave the 25
    // put in before and explain themselves, while a missing amount or missing workers empty the
    // field in silence.
    const Caso casi[] = {
        {150, 30, "500", "4", "1", nullptr},
        {300, 25, "100000", "1", "83", nullptr}, // 83.33...: the whole number, not its digits
        {100, 100, "1050", "2", "10", nullptr},  // halves to even
        {100, 100, "1150", "2", "12", nullptr},
        {1, 100, "99999", "2", "99999", nullptr},
        {1, 100, "99999,5", "2", "25", &troppi}, // rounds to 100000: the field keeps its value
        {1, 100, "1000000", "2", "25", &troppi},
        {0, 0, "500", "4", "25", &opzioni}, // the options of a first start
        {150, 0, "500", "4", "25", &opzioni},
        {150, 30, "", "4", "", nullptr}, // no amount or no workers: emptied
        {150, 30, "500", "", "", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.importo) + " / " + c.lavoratori + " cost " + std::to_string(c.costo));
        // The options change while the window stays open, so each click has to read them afresh.
        Sql(QStringLiteral("UPDATE Opzioni SET PersCostoUomo = %1, PersPercMaestranza = %2")
                .arg(c.costo)
                .arg(c.percentuale));
        g.txtImpLavori->LetText(QString::fromLatin1(c.importo));
        g.txtMaxLavPresunti->LetText(QString::fromLatin1(c.lavoratori));
        // No case computes 25, so this value tells a field left alone from one that was emptied or
        // filled.
        g.txtEntUomoGiorni->LetText(QStringLiteral("25"));
        dialoghi.Azzera();
        if (c.messaggio) dialoghi.Rispondi(ui::vbOK);
        ASSERT_TRUE(ClicAlPosto(g.cmdCalcEnt[0]));
        EXPECT_EQ(g.txtEntUomoGiorni->text().toStdString(), c.atteso);
        EXPECT_EQ(UltimoTesto(), c.messaggio ? *c.messaggio : QString()) << UltimoTesto().toStdString();
        if (c.messaggio) {
            EXPECT_EQ(UltimoTitolo(), f->windowTitle());
        }
    }
    // What is computed is what is stored.
    Sql(QStringLiteral("UPDATE Opzioni SET PersCostoUomo = 300, PersPercMaestranza = 25"));
    g.txtImpLavori->LetText(QStringLiteral("100000"));
    // With 3 workers the result is 83, as with 1 in the table above: the workers are required but
    // do not divide.
    g.txtMaxLavPresunti->LetText(QStringLiteral("3"));
    ASSERT_TRUE(ClicAlPosto(g.cmdCalcEnt[0]));
    f->cmdSalva->click();
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantEntUomoGiorni = 83")), 1);
}

// Closing with a change not stored asks message 107's question and No keeps
// the window with the change; nothing changed, it closes without a word.
TEST_F(FinestraCantieri, ChiusuraConModificheNonRegistrateChiede)
{
    Sito(1, QStringLiteral("Scuola"));
    Azienda(3, QStringLiteral("Committente Spa"));
    Azienda(7, QStringLiteral("Edil Rossi"));
    Sito(2, QStringLiteral("Appalto"), 3);
    // Company 7 works on the site and on the contract, under principal 3 there. Without it the
    // scaffolding tab would be refused and the company list would have no row to double click.
    for (const char* riga : {"1, 0, 7, 0", "2, 3, 7, 0"})
        Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (%1)").arg(QLatin1String(riga)));
    const auto scheda = [this](int tab) {
        f->SSTab->setCurrentIndex(tab);
        ASSERT_EQ(f->SSTab->currentIndex(), tab);
    };
    const auto battute = [](usrText* campo, const char* testo) {
        QTest::keyClicks(campo->txtEDIT(), QString::fromLatin1(testo));
    };
    struct Caso {
        const char* nome;
        int modulo;
        std::function<void()> cambia;
        bool chiede;
    };
    // The cases are pending edits in the main fields, edits on the company, scaffolding or
    // interference page, and actions that change nothing. Choosing an entry by program counts as
    // an edit, while moving the cursor, an empty new site or an opened company do not.
    const Caso casi[] = {
        {"a stored site's field", 10, [&] { Leggi(1); battute(f->Generali->txtInd, "Via"); }, true},
        {"a new site with a name", 10, [&] { f->cmdNuovo->click(); battute(f->Generali->txtRaso, "Ponte"); }, true},
        {"a new site with a description", 11,
         [&] { f->cmdNuovo->click(); QTest::keyClicks(f->Generali->txtDesAttivita, QStringLiteral("Travi")); }, true},
        {"a new company in the detail pane", 10,
         [&] {
             Leggi(1);
             scheda(3);
             f->cmdNuovoDett->click();
             battute(f->Imprese->txtImprRaso, "Beta");
         },
         true},
        {"the scaffolding pane", 13,
         [&] {
             Leggi(1);
             scheda(7);
             f->Ponteggio->cboPontImpr->setCurrentIndex(0);
         },
         true},
        {"the interference report", 2,
         [&] {
             Leggi(2);
             scheda(6);
             QTest::keyClicks(f->Attivita->txtDesRelaInte, QStringLiteral("Nessuna"));
         },
         true},
        {"nothing: a site read, a key that moves", 10,
         [&] { Leggi(1); QTest::keyClick(f->Generali->txtInd->txtEDIT(), Qt::Key_End); }, false},
        {"nothing: a new site left empty", 10, [&] { f->cmdNuovo->click(); }, false},
        {"nothing: a company opened, not changed", 10,
         [&] {
             Leggi(1);
             scheda(3);
             QTableView* g = f->Imprese->GridImpr;
             g->setCurrentIndex(g->model()->index(0, 0));
             frmCantieriTest::DoppioClicImprese(*f);
             // Checks that the double click did open the company; otherwise the silent close would
             // prove nothing.
             ASSERT_EQ(frmCantieriTest::StatoDettaglio(*f), 2);
         },
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Apri(c.modulo);
        c.cambia();
        // Messages shown while the case was set up are dropped, so the counts below cover closing
        // alone.
        dialoghi.Azzera();
        if (c.chiede) {
            dialoghi.Rispondi(ui::vbNo);
            f->close();
            // Lets a deletion deferred by close() run, so that a window wrongly closed would be
            // gone before f is tested.
            QTest::qWait(0);
            ASSERT_TRUE(f);
            EXPECT_TRUE(f->isVisible());
            ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
            const auto& b = dialoghi.Mostrati().front();
            EXPECT_EQ(b.testo, ModSicurCant::TestoMessaggio(107));
            EXPECT_EQ(b.titolo, f->windowTitle());
            // The default is the second button, so Enter keeps the window and the change.
            EXPECT_EQ(b.flags, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbInformation);
            // The second close is answered Yes and goes through: two messages in all for a pending
            // change, none otherwise.
            dialoghi.Rispondi(ui::vbYes);
        }
        f->close();
        QTest::qWait(0);
        EXPECT_FALSE(f);
        EXPECT_EQ(dialoghi.Mostrati().size(), c.chiede ? 2u : 0u);
    }
    // No kept the typing on screen.
    Apri(10);
    Leggi(1);
    battute(f->Generali->txtInd, "Via");
    dialoghi.Rispondi(ui::vbNo);
    f->close();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Generali->txtInd->text(), QStringLiteral("Via"));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantInd = 'Via'")), 0);
}

TEST_F(FinestraCantieri, ControlliDellaPianificazione)
{
    Sito(1, QStringLiteral("Scuola"));
    Apri(10);
    Leggi(1);
    struct Caso {
        int indice;
        const char* titolo;
    };
    for (const Caso c : {Caso{0, "Gestione Cronoprogramma"}, Caso{1, "Gestione Interferenze"}}) {
        // Both planning buttons ask for the period first, each under its own title.
        dialoghi.Rispondi(ui::vbOK);
        f->cmdCrono_Click(c.indice);
        EXPECT_EQ(UltimoTesto(), QStringLiteral("Periodo durata cantiere non indicato"));
        EXPECT_EQ(UltimoTitolo(), QString::fromLatin1(c.titolo));
    }
    // The labels are filled without touching the table, so the check passes on what is on screen.
    f->Generali->lblDataIniLav->setText(QStringLiteral("01/03/2009"));
    f->Generali->lblDataFineLav->setText(QStringLiteral("31/03/2009"));
    f->Generali->lblGiorniCantiere->setText(QStringLiteral("31"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCrono_Click(1);
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Nessuna attività presente"));
    EXPECT_EQ(UltimoTitolo(), QStringLiteral("Verifica interferenze"));
    EXPECT_EQ(dialoghi.Mostrati().back().flags & 0x30, ui::vbExclamation);
    // Two activities are needed before they can interfere; this is the first, and it moves the
    // refusal from none to too few.
    Sql(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc) VALUES (1, 0)"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCrono_Click(1);
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Numero attività insufficienti"));
    Sql(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc) VALUES (1, 0)"));
    // The interference window finds no period among undated activities and says so.
    siteplan::RegistraFinestre();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCrono_Click(1);
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Nessuna interferenza riscontrata"));
    EXPECT_EQ(UltimoTitolo(), QStringLiteral("Gestione interferenze"));
    // Taken out again so that the next click finds no window for the schedule, and because the
    // registry outlives the test.
    RegistroFinestre::Rimuovi(QStringLiteral("frmCronoInterf"));
    RegistroFinestre::Rimuovi(QStringLiteral("frmCronoProg"));
    // A window not there yet says so.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCrono_Click(0);
    EXPECT_TRUE(UltimoTesto().contains(QStringLiteral("non è ancora disponibile")));

    // Module 2: on the principals' tab only the missing principal speaks.
    Sito(2, QStringLiteral("Appalto"));
    Apri(2);
    Leggi(2);
    f->SSTab->setCurrentIndex(2);
    // Counting from here shows that the missing principal is the one message, without the missing
    // period being reported as well.
    const size_t prima = dialoghi.Mostrati().size();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCrono_Click(0);
    EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(134));
    EXPECT_EQ(dialoghi.Mostrati().size(), prima + 1);
}

TEST_F(FinestraCantieri, IPulsantiDeiModuliDiCantiereLaApronoComeFiglia)
{
    site::RegistraFinestre();
    FinestraOspite principale;
    principale.show();
    // The child's place is remembered from one opening to the next, so module 2 must stay first:
    // it has no earlier place to check.
    for (int modulo : {2, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE(modulo);
        ModuloCorrente = modulo;
        principale.Apri(QStringLiteral("frmCantieri"));
        ASSERT_EQ(principale.mdiArea->subWindowList().size(), 1);
        QMdiSubWindow* s = principale.mdiArea->subWindowList().first();
        // Stored in the fixture's pointer, so TearDown cleans up after a failed check and the null
        // below proves the close.
        f = qobject_cast<frmCantieri*>(s->widget());
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        // Where the last one was left.
        if (modulo != 2) EXPECT_EQ(s->pos(), QPoint(60, 45));
        s->move(60, 45);
        // Set to false, so that true afterwards comes from the child's closing. The timer is
        // stopped before and after it, so that it does not fire while the events are processed.
        principale.MostraModuli = false;
        principale.Timer1->stop();
        s->close();
        EXPECT_TRUE(principale.MostraModuli);
        principale.Timer1->stop();
        QTest::qWait(0);
        EXPECT_FALSE(f);
    }
    RegistroFinestre::Rimuovi(QStringLiteral("frmCantieri"));
}

TEST_F(FinestraCantieri, ElenchiComuneERevisioni)
{
    // Comuni holds the reference rows (A001 Abano Terme), without postal codes.
    Sql(QStringLiteral("UPDATE Comuni SET ComuCap = '35031' WHERE ComuCod = 'A001'"));
    Sito(4, QStringLiteral("Scuola"));
    Apri(12);
    QString tabella;
    QString scelta = QStringLiteral("4");
    // Replaces the list: it records which table was asked for and returns scelta, read at each
    // call, so changing that variable changes the next pick. It holds references to locals of this
    // test and must not outlive it; TearDown puts the first function back.
    tavro::test::Servizi().LookUp = [&](const QString& t, const QString&) {
        tabella = t;
        return std::optional<QString>(scelta);
    };
    f->cmdLook_Click(0);
    EXPECT_EQ(tabella, QStringLiteral("Cantieri"));
    EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoTrovato);
    EXPECT_EQ(f->Generali->txtRaso->text(), QStringLiteral("Scuola"));
    // An open site locks the choice of another one.
    EXPECT_FALSE(f->cmdLook0->isEnabled());
    EXPECT_EQ(Selezionabili(), Visibili());
    scelta = QStringLiteral("A001");
    f->cmdLook_Click(1);
    EXPECT_EQ(tabella, QStringLiteral("Comuni"));
    EXPECT_EQ(f->Generali->txtCap->text(), QStringLiteral("35031"));
    EXPECT_EQ(f->Generali->txtCitta->text(), QStringLiteral("Abano Terme"));
    EXPECT_EQ(f->Generali->txtProv->text(), QStringLiteral("PD"));
    // Picked, not typed: a change of the site all the same.
    EXPECT_TRUE(f->CampiVariati);
    EXPECT_EQ(Selezionabili(), QList<int>{0});
    // An unknown code is kept and empties the three.
    f->Generali->txtComuCod->LetText(QStringLiteral("Z999"));
    bool cancel = false;
    // A code that matches nothing is not refused; the fields it had filled are emptied so that no
    // wrong town stays beside it.
    f->Generali->txtComuCod_RiValidate(cancel);
    EXPECT_EQ(f->Generali->txtComuCod->text(), QStringLiteral("Z999"));
    EXPECT_TRUE(f->Generali->txtCap->text().isEmpty());
    EXPECT_TRUE(f->Generali->txtCitta->text().isEmpty());
    f->cmdSalva->click();
    // The postal code may be stored as Null or as an empty text; IIf makes both pass.
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 4 AND CantComuCod = 'Z999' AND IIf(CantCap Is Null, '', CantCap) = ''")), 1);
    // The revisions: six rows "00" to "05", the first issued on reading.
    f->SSTab->setCurrentIndex(9);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f->Revisioni->lblRev[size_t(i)]->text(), QStringLiteral("0%1").arg(i));
        // Sito inserts no revision, so the text in row 00 was issued by the window's read; the
        // other five rows stay empty.
        EXPECT_EQ(f->Revisioni->txtDesRev[size_t(i)]->text().isEmpty(), i > 0);
    }
    EXPECT_EQ(f->Revisioni->txtDesRev[0]->text(), QStringLiteral("Emissione"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// The document button: each module's precondition refuses with its message;
// a request that passes opens the site document window through its interface.
TEST_F(FinestraCantieri, GeneraDocControllaIlModuloEApreLaFinestraDocumenti)
{
    Azienda(3, QStringLiteral("Principale Spa"));
    Sito(7, QStringLiteral("Scuola"), 3);
    int aperte = 0;
    qint32 cantiere = 0, principale = 0;
    // The fake window counts its openings and leaves the site and the principal in locals, where
    // they can be checked without it. The cast holds because the factory beside it makes just this
    // type.
    RegistroFinestre::Registra(
        QStringLiteral("frmGeneraDoc"), [&aperte] { ++aperte; return new tavro::test::DocumentoCantiereFinto; },
        [&](QWidget* w) {
            auto* d = static_cast<tavro::test::DocumentoCantiereFinto*>(w);
            cantiere = d->cantiere;
            principale = d->principale;
        });
    tavro::test::DocumentoCantiereFinto::Pubblica();

    Apri(12);
    Leggi(7);
    f->SSTab->setCurrentIndex(0);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdGeneraDoc->click();
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Selezionare l'impresa per la quale si desidera generare il documento."));
    // The refusal also leads to tab 3, where the company can be chosen.
    EXPECT_EQ(f->SSTab->currentIndex(), 3);
    EXPECT_EQ(aperte, 0);

    Apri(10);
    Leggi(7);
    f->cmdGeneraDoc->click();
    EXPECT_EQ(aperte, 1);
    EXPECT_EQ(cantiere, 7);
    EXPECT_EQ(principale, f->CodicePrincipale());

    // A changed site, and a new one, are stored first: the documents print what is stored.
    const QString registrare = QStringLiteral("Registrare le modifiche del cantiere prima di generare il documento.");
    QTest::keyClicks(f->Generali->txtInd->txtEDIT(), QStringLiteral("Via"));
    ASSERT_TRUE(f->CampiVariati);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdGeneraDoc->click();
    EXPECT_EQ(UltimoTesto(), registrare);
    EXPECT_EQ(aperte, 1);
    f->cmdSalva->click();
    ASSERT_FALSE(f->CampiVariati);
    f->cmdGeneraDoc->click();
    EXPECT_EQ(aperte, 2);

    Apri(10);
    f->cmdNuovo->click();
    ASSERT_EQ(f->Cantiere().TipoOper, ModClassi::tipoNuovo);
    // A new site is refused even with nothing typed, because it has no stored row to print.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdGeneraDoc->click();
    EXPECT_EQ(UltimoTesto(), registrare);
    EXPECT_EQ(aperte, 2);
    // The factory holds references to locals of this test, so it must be out of the registry
    // before they go.
    RegistroFinestre::Rimuovi(QStringLiteral("frmGeneraDoc"));
}

// The contract's works text on its tab: typed, it locks nothing; the site's
// save stores it; closing or cancelling before asks; the documents wait for it.
TEST_F(FinestraCantieri, TestoDeiLavoriInAppaltoTenutoERegistrato)
{
    Azienda(3, QStringLiteral("Committente Spa"));
    Sito(2, QStringLiteral("Appalto"), 3);
    Apri(2);
    Attiva();
    Leggi(2);
    ClicScheda(2);
    QTextEdit* testo = f->Principali->txtDesLavAppalto;
    ASSERT_TRUE(ClicAlPosto(testo));
    QTest::keyClicks(testo, QStringLiteral("Scavi e reinterri"));
    EXPECT_EQ(testo->toPlainText(), QStringLiteral("Scavi e reinterri"));
    // Every tab can still be reached, the text goes along.
    EXPECT_FALSE(f->CampiVariati);
    // This text is pending without raising CampiVariati, so the tabs stay open; the checks below
    // show that the document, cancel and close steps take it into account on their own.
    EXPECT_EQ(Selezionabili(), Visibili());
    ClicScheda(0);
    // A document now would print the text stored before; cancelling asks too.
    ASSERT_NO_FATAL_FAILURE(AttendeLaRegistrazione());
    dialoghi.Rispondi(ui::vbNo);
    ASSERT_TRUE(ClicAlPosto(f->cmdAnnulla));
    EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(107));
    EXPECT_EQ(testo->toPlainText(), QStringLiteral("Scavi e reinterri"));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalva));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 2 AND CantDesLavAppalto = 'Scavi e reinterri'")), 1);
    // Stored: closing asks nothing, and the contract reopens with it.
    const size_t mostrati = dialoghi.Mostrati().size();
    f->close();
    QTest::qWait(0);
    EXPECT_FALSE(f);
    EXPECT_EQ(dialoghi.Mostrati().size(), mostrati);
    Apri(2);
    Leggi(2);
    EXPECT_EQ(f->Principali->txtDesLavAppalto->toPlainText(), QStringLiteral("Scavi e reinterri"));
}

// What a button computes into a field is a change of the site like a typed
// one: the contract's safety charges, the estimate's total.
TEST_F(FinestraCantieri, ImportiCalcolatiSonoModificheDelCantiere)
{
    ContrattoConFattori();
    Apri(2);
    Attiva();
    Leggi(2);
    PaginaCantiereGenerali& g = *f->Generali;
    ASSERT_TRUE(ClicAlPosto(g.cmdCalcEnt[1]));
    EXPECT_EQ(g.txtImpLavoriSic->text(), QStringLiteral("15,63"));
    EXPECT_TRUE(f->CampiVariati);
    EXPECT_EQ(Selezionabili(), QList<int>{0});
    // A failed ASSERT in the helper ends just the helper; the macro stops this test as well.
    ASSERT_NO_FATAL_FAILURE(AttendeLaRegistrazione());
    ASSERT_TRUE(ClicAlPosto(f->cmdSalva));
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT CantImpLavoriSic FROM Cantieri WHERE CantCod = 2"));
    EXPECT_DOUBLE_EQ(rs.Fields(0).toDouble(), 15.625);
    EXPECT_EQ(Selezionabili(), Visibili());
    // The same amount again is no change.
    ASSERT_TRUE(ClicAlPosto(g.cmdCalcEnt[1]));
    // Saving cleared the flag, and a recomputed amount equal to the stored one does not raise it
    // again.
    EXPECT_FALSE(f->CampiVariati);

    // A site: the estimate's total shown in the field.
    Sito(1, QStringLiteral("Scuola"));
    struct Caso {
        const char* totale;
        const char* mostrato;
        bool variato;
    };
    // An empty total and one of zero both show as an empty field and change nothing. The real
    // amount has to come last, because the save after the loop stores what that pass left on
    // screen.
    for (const Caso& c : {Caso{"", "", false}, Caso{"0,00", "", false}, Caso{"1250,5", "1.250,50", true}}) {
        SCOPED_TRACE(c.totale);
        Apri(10);
        Leggi(1);
        f->MostraCostiSicurezza(QString::fromLatin1(c.totale));
        EXPECT_EQ(f->Generali->txtImpLavoriSic->text(), QString::fromUtf8(c.mostrato));
        EXPECT_EQ(f->CampiVariati, c.variato);
    }
    ASSERT_TRUE(ClicAlPosto(f->cmdSalva));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 1 AND CantImpLavoriSic = 1250.5")), 1);
    // Both come from AttendeLaRegistrazione; the computing and the saves showed none.
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
}

// Man-days: the works amount's share of labour (a percentage) over the cost
// of one man-day, typed and computed as a user does, stored as shown.
TEST_F(FinestraCantieri, UominiGiornoDallaPercentualeDelleMaestranze)
{
    Sql(QStringLiteral("INSERT INTO Opzioni (PersCod, PersCostoUomo, PersPercMaestranza) VALUES (1, 250, 35)"));
    Sito(1, QStringLiteral("Scuola"));
    Apri(10);
    Attiva();
    Leggi(1);
    PaginaCantiereGenerali& g = *f->Generali;
    Batti(g.txtImpLavori, QStringLiteral("100000"));
    Batti(g.txtMaxLavPresunti, QStringLiteral("4"));
    // 100000 * 35 / 100 = 35000 of labour, at 250 a day, makes 140 man-days; the 4 workers do not
    // change that.
    ASSERT_TRUE(ClicAlPosto(g.cmdCalcEnt[0]));
    EXPECT_EQ(g.txtEntUomoGiorni->text(), QStringLiteral("140"));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalva));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 1 AND CantEntUomoGiorni = 140")), 1);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// New with the focus in the empty code field starts a new site at once, in
// both kinds of window; the planning buttons without a site say why.
TEST_F(FinestraCantieri, NuovoEPianificazioneConIlCodiceVuoto)
{
    // The modules run in this order because the count of sites named Ponte grows from 1 to 2
    // across the passes.
    for (int modulo : {10, 2}) {
        SCOPED_TRACE(modulo);
        Apri(modulo);
        Attiva();
        ASSERT_TRUE(f->txtCantCod->txtEDIT()->hasFocus());
        const QString assente = modulo == 2
                                    ? QStringLiteral("Nessun appalto aperto: indicare il codice dell'appalto o "
                                                     "sceglierlo dall'elenco.")
                                    : QStringLiteral("Nessun cantiere aperto: indicare il codice del cantiere o "
                                                     "sceglierlo dall'elenco.");
        for (int i : {0, 1}) {
            dialoghi.Azzera();
            dialoghi.Rispondi(ui::vbOK);
            ASSERT_TRUE(ClicAlPosto(f->cmdCrono[size_t(i)]));
            ASSERT_EQ(dialoghi.Mostrati().size(), 1u) << i;
            EXPECT_EQ(UltimoTesto(), assente);
            EXPECT_EQ(UltimoTitolo(), i == 0 ? QStringLiteral("Gestione Cronoprogramma")
                                             : QStringLiteral("Gestione Interferenze"));
        }
        dialoghi.Azzera();
        // A code typed and never confirmed does not go with the new site.
        QTest::keyClicks(f->txtCantCod->txtEDIT(), QStringLiteral("7"));
        // The click takes the focus from the code field with 7 still in it; the new site must
        // start without a question about that code.
        ASSERT_TRUE(ClicAlPosto(f->cmdNuovo));
        EXPECT_EQ(f->Cantiere().TipoOper, ModClassi::tipoNuovo);
        EXPECT_TRUE(f->txtCantCod->text().isEmpty());
        EXPECT_TRUE(f->Generali->txtRaso->isEnabled());
        Batti(f->Generali->txtRaso, QStringLiteral("Ponte"));
        ASSERT_TRUE(ClicAlPosto(f->cmdSalva));
        EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantRaso = 'Ponte'")), modulo == 10 ? 1 : 2);
        EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 7")), 0);
        EXPECT_TRUE(dialoghi.Mostrati().empty());
    }
}

} // namespace
