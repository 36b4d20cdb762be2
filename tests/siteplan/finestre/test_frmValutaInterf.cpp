// The interference evaluation and the interference list: period, days and
// activities, the state stored by the rule of the module, the chart's marker,
// the factor grid and its total by principal contractor, and the list's
// states and calls back into the chart.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/usrText.h"
#include "siteplan/dati/InterfacceFinestre.h"
#include "siteplan/finestre/frmGestInter.h"
#include "siteplan/finestre/frmValutaInterf.h"
#include "siteplan/finestre/frmValutaInterf_Fattori.h"
#include "tests/core/dbcore.h"
#include "tests/support/griglie_intere.h"
#include "tests/support/servizi_finti.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Stands in for the interference chart: the number last pointed at, and the
// members the evaluation and the list call through its interface.
class CronoFinto : public QWidget, public IGraficoInterferenze {
    Q_OBJECT
public:
    // The evaluation window takes the interference to show from here when it loads, so a test that
    // wants another number sets it before Apri.
    int NInterferenza = 1;
    // Every call worth checking is recorded as a line of text, so tests can compare which calls
    // came, in what order and with which values.
    QStringList chiamate;
    qint32 InterferenzaCorrente() const override { return NInterferenza; }
    void GestionePicInterf(int) override {}
    void ImpostaStatoSegnale(int numero, int stato) override
    {
        chiamate << QStringLiteral("segnale %1 %2").arg(numero).arg(stato);
    }
    // Writes state 0 as an evaluation would, so the list shows the change only if it reads the
    // table again after the call. The update goes by number alone and would also touch the same
    // number under another contractor.
    void Valuta_Interferenza(int n) override
    {
        chiamate << QStringLiteral("valuta %1").arg(n);
        ConnessioneDati->Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 0 WHERE InteNumero = %1").arg(n));
    }
    // Writes state 1, the forced one, for the same reason. The button is recorded as a number; the
    // right button is 2.
    void pibInterf_MouseDown(int n, int tasto, int, double, double) override
    {
        chiamate << QStringLiteral("menu %1 %2").arg(n).arg(tasto);
        ConnessioneDati->Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 1 WHERE InteNumero = %1").arg(n));
    }
};

// Sets up site 7 with two interferences of contractor 100 and one of contractor 200 that shares
// number 1. A query that forgets the contractor therefore picks up rows that should not be there.
class ValutaInterfTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        // The lookup is shared by all tests and one of them replaces it, so the current one is
        // kept here and put back in TearDown.
        lookUp_ = tavro::test::Servizi().LookUp;
        // The name must be set before the next line, which publishes the chart under it; the
        // windows find the chart through that registration.
        crono.setObjectName(QStringLiteral("frmCronoInterf"));
        RegistroFinestre::Pubblica<IGraficoInterferenze>(crono.objectName());
        // The factors of contractor 100 add up to 1.200,50 + 300 = 1.500,50, and the 99 of
        // contractor 200 must stay out of that total. Factor 50 has site, contractor and
        // interference 0, which marks it as a catalogue entry.
        for (const char* sql : {
                 "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (100, 'Beta Scavi')",
                 "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (200, 'Alfa Edile')",
                 "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes, AttiImprCod, AttiImprPrinc) "
                 "VALUES (12, 7, 'Scavo', 100, 100)",
                 "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes, AttiImprCod, AttiImprPrinc) "
                 "VALUES (15, 7, 'Getto', 200, 100)",
                 "INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteDataIni, InteDataFine, InteAtti, "
                 "InteStato, InteComp, InteChk_2) VALUES (7, 100, 1, '2024-06-03 00:00:00', '2024-06-05 00:00:00', "
                 "'12,15,', 1, 'Sfasamento', -1)",
                 "INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteDataIni, InteDataFine, InteAtti, "
                 "InteStato) VALUES (7, 100, 2, '2024-06-10 00:00:00', '2024-06-10 00:00:00', '15,', NULL)",
                 // The same number under another principal contractor of the site.
                 "INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteAtti, InteStato) "
                 "VALUES (7, 200, 1, '', 0)",
                 "INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainFattore, FainMisure, "
                 "FainCosto) VALUES (7, 100, 1, 'Caduta', 'Parapetti', 1200.5)",
                 "INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainFattore, FainMisure, "
                 "FainCosto) VALUES (7, 100, 1, 'Rumore', 'Turni', 300)",
                 "INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainFattore, FainMisure, "
                 "FainCosto) VALUES (7, 200, 1, 'Altro appalto', 'Altro', 99)",
                 "INSERT INTO Fattori_Interferenze (FainId, FainCantCod, FainImprPrinc, FainInteId, FainFattore, "
                 "FainMisure, FainCosto) VALUES (50, 0, 0, 0, 'Polveri', 'Bagnatura', 45.25)",
             })
            ConnessioneDati->Execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        delete f.data();
        delete l.data();
        tavro::test::Servizi().LookUp = lookUp_;
        // The module number is global and Apri changes it, so it is reset for the tests that
        // follow.
        ModuloCorrente = 0;
        DbCore::TearDown();
    }
    // The module has to be set before Form_Load, since it decides whether the window shows the
    // factor grid or the frame with the texts. Any earlier evaluation is closed first, so
    // reopening reads the stored values.
    frmValutaInterf* Apri(int modulo, int princ = 100)
    {
        ModuloCorrente = modulo;
        delete f.data();
        f = new frmValutaInterf;
        f->setProperty("CantCod", 7);
        f->setProperty("PrincCod", princ);
        f->Form_Load();
        return f;
    }
    // Reads one column of an interference straight from the table. Site, contractor and number are
    // all needed to single out a row, and the row must exist because its first field is read
    // without a check.
    QVariant Campo(const char* colonna, int numero = 1, int princ = 100)
    {
        return ConnessioneDati
            ->Execute(QStringLiteral("SELECT %1 FROM Interferenze WHERE InteCantCod = 7 AND InteImprPrinc = %2 AND "
                                     "InteNumero = %3")
                          .arg(QLatin1String(colonna))
                          .arg(princ)
                          .arg(numero))
            .Fields(0);
    }

    // A plain member, so each test gets its own chart with an empty record of calls.
    CronoFinto crono;
    QPointer<frmValutaInterf> f;
    QPointer<frmGestInter> l;
    decltype(tavro::test::ServiziFinti::LookUp) lookUp_;
};

TEST_F(ValutaInterfTest, Modulo2PeriodoAttivitaFattoriETotaleDelSoloCommittente)
{
    Apri(2);
    EXPECT_EQ(f->Numero(), 1);
    EXPECT_EQ(f->txtDataIni->text(), QStringLiteral("03/06/2024"));
    EXPECT_EQ(f->txtDataFine->text(), QStringLiteral("05/06/2024"));
    EXPECT_TRUE(f->txtDataIni->Locked());
    // Both ends count: from 3 to 5 June is three days.
    EXPECT_EQ(f->lblGiorniDurata->text(), QStringLiteral("3"));
    // The stored list is "12,15,": the comma at the end must not produce a third activity.
    ASSERT_EQ(f->GridAtti->model()->rowCount(), 2);
    EXPECT_EQ(TestoCella(f->GridAtti, 1, 2), QStringLiteral("Alfa Edile"));
    EXPECT_EQ(f->txtCompDes->toPlainText(), QStringLiteral("Sfasamento"));
    // The boxes are numbered from 0 and the columns from 1, so box 1 shows InteChk_2, the one
    // stored as -1.
    EXPECT_TRUE(f->chkInterf[1]->isChecked());
    EXPECT_FALSE(f->chkInterf[0]->isChecked());
    EXPECT_TRUE(f->Frame3->isHidden());
    EXPECT_FALSE(f->Fattori->isHidden());
    EXPECT_LE(f->minimumSizeHint().height(), 730);
    EXPECT_LE(f->height(), 730);
    EXPECT_LE(f->width(), 1024);

    // The other principal's factor of the same number is neither listed nor counted.
    EXPECT_EQ(f->Fattori->Righe(), 2);
    EXPECT_EQ(f->Fattori->lblCostiSicurezza->text(), QStringLiteral("1.500,50"));
    EXPECT_EQ(TestoCella(f->Fattori->GridFain, 0, 3), QStringLiteral("1.200,50"));

    // A catalogue factor copied twice gives two rows of this interference.
    tavro::test::Servizi().LookUp = [](const QString& tabella, const QString&) -> std::optional<QString> {
        // The pick-list is replaced by a fixed answer, the code of the catalogue entry, after
        // checking that the right table was asked for.
        EXPECT_EQ(tabella, QStringLiteral("Fattori_Interferenze"));
        return QStringLiteral("50");
    };
    f->Fattori->cmdCall->click();
    f->Fattori->cmdCall->click();
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainCantCod = 7 AND FainImprPrinc = 100 AND "
                                   "FainInteId = 1 AND FainFattore = 'Polveri' AND FainCosto = 45.25")),
              2);
    // The pick copies the entry; the catalogue row itself stays as it was.
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainCantCod = 0")), 1);
    // 1.500,50 plus two copies at 45,25 gives 1.591,00.
    EXPECT_EQ(f->Fattori->lblCostiSicurezza->text(), QStringLiteral("1.591,00"));

    // Factors and empty texts: evaluated; the forced marker follows.
    f->txtCompDes->setPlainText(QStringLiteral("  "));
    f->chkInterf[3]->setChecked(true);
    f->chkInterf[1]->setChecked(false);
    f->cmdOper[0]->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The text holds nothing but blanks, so in this module it is the factors that make the
    // interference evaluated. The state was 1 before, so the 0 was really written.
    EXPECT_EQ(Campo("InteStato").toInt(), 0);
    EXPECT_NE(Campo("InteChk_4").toInt(), 0);
    EXPECT_EQ(Campo("InteChk_2").toInt(), 0);
    // Confirming passes the new state to the chart once, for this interference number.
    EXPECT_EQ(crono.chiamate, QStringList{"segnale 1 0"});

    // Every factor deleted, then confirmed again: not evaluated.
    Apri(2);
    f->Fattori->GridFain->selectAll();
    EXPECT_TRUE(f->Fattori->cmdEliminaDett->isEnabled());
    dialoghi.Rispondi(ui::vbYes);
    f->Fattori->cmdEliminaDett->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Confermi l'eliminazione delle righe selezionate?"));
    // The second button is the default, so pressing Enter by habit answers No.
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    EXPECT_EQ(f->Fattori->Righe(), 0);
    EXPECT_EQ(f->Fattori->lblCostiSicurezza->text(), QStringLiteral("0,00"));
    // Deleting every row shown must not reach the factor of the other contractor with the same
    // interference number.
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainImprPrinc = 200")), 1);
    f->txtCompDes->clear();
    f->cmdOper[0]->click();
    // With neither factors nor text the state becomes 2, although box 3 was stored as checked: the
    // boxes do not count as an evaluation.
    EXPECT_EQ(Campo("InteStato").toInt(), 2);
    EXPECT_EQ(crono.chiamate.last(), QStringLiteral("segnale 1 2"));
}

// In this module the two texts decide the state and the factor grid is hidden. The two factors
// stored for this interference do not count, as the first confirmation shows by giving 2.
TEST_F(ValutaInterfTest, Modulo10ITestiDecidonoLoStato)
{
    Apri(10);
    EXPECT_FALSE(f->Frame3->isHidden());
    EXPECT_TRUE(f->Fattori->isHidden());
    // Blanks only: not evaluated; the check boxes do not count.
    f->txtCompDes->setPlainText(QStringLiteral("   "));
    f->chkInterf[6]->setChecked(true);
    f->cmdOper[0]->click();
    EXPECT_EQ(Campo("InteStato").toInt(), 2);
    EXPECT_NE(Campo("InteChk_7").toInt(), 0);

    // Two texts chosen in the pick-list are joined.
    Apri(10);
    f->txtCompDes->clear();
    // Simulates the choice in the pick-list: code and text are placed in the global row, then the
    // handler is called. Each pick adds to the text already there instead of replacing it.
    ModSicurCant::RigaScelta = {QStringLiteral("3"), QStringLiteral("Lavori distanziati. ")};
    f->txtCompId_DisplayDes();
    ModSicurCant::RigaScelta = {QStringLiteral("4"), QStringLiteral("Turni diversi.")};
    f->txtCompId_DisplayDes();
    EXPECT_EQ(f->txtCompDes->toPlainText(), QStringLiteral("Lavori distanziati. Turni diversi."));
    ModSicurCant::RigaScelta = {QStringLiteral("1"), QStringLiteral("Uso di DPI")};
    f->txtMiprId_DisplayDes();
    f->cmdOper[0]->click();
    EXPECT_EQ(Campo("InteStato").toInt(), 0);
    EXPECT_EQ(Campo("InteComp").toString(), QStringLiteral("Lavori distanziati. Turni diversi."));
    EXPECT_EQ(Campo("InteMipr").toString(), QStringLiteral("Uso di DPI"));
    // One call for each confirmation, in order: not evaluated first, evaluated after the texts
    // were chosen.
    EXPECT_EQ(crono.chiamate, (QStringList{"segnale 1 2", "segnale 1 0"}));
}

// No stored row: the evaluation cannot be kept, which is said; the marker
// keeps its state and the window stays open.
TEST_F(ValutaInterfTest, SenzaRigaRegistrataConfermaLoDiceELasciaIlSegnale)
{
    // No interference has this number, so the window opens with no row behind it.
    crono.NInterferenza = 9;
    Apri(10);
    EXPECT_EQ(f->InteId(), 0);
    EXPECT_EQ(f->txtDataIni->text(), QString());
    f->txtCompDes->setPlainText(QStringLiteral("Testo"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(dialoghi.Mostrati()[0].testo.endsWith(QLatin1String("\nOperazione non effettuata!")));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Modulo: Scheda di valutazione interferenza"));
    // The chart must not be told of a state that was not stored, or its marker would disagree with
    // the table.
    EXPECT_TRUE(crono.chiamate.isEmpty());
    EXPECT_EQ(f->result(), 0);
    f->cmdOper[1]->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

TEST_F(ValutaInterfTest, ElencoStatiERichiamiDelCronoprogramma)
{
    l = new frmGestInter;
    l->setProperty("CantCod", 7);
    l->setProperty("PrincCod", 100);
    l->Form_Load();
    // Contractor 200 also has an interference on this site, which must not be listed.
    ASSERT_EQ(l->Grid->model()->rowCount(), 2);
    // Taken with the checks below, the stored state reads as follows: 1 is forced, 0 is evaluated,
    // and an empty one counts as not evaluated.
    EXPECT_EQ(TestoCella(l->Grid, 0, 4), QStringLiteral("Forzata"));
    EXPECT_EQ(TestoCella(l->Grid, 1, 4), QStringLiteral("Non Valutata")); // empty state
    EXPECT_EQ(TestoCella(l->Grid, 0, 2), QStringLiteral("03/06/2024"));

    l->Grid->setCurrentIndex(l->Grid->model()->index(1, 1));
    l->Grid_DblClick();
    // The second row holds interference 2; the list passes its number, not its position in the
    // grid.
    EXPECT_EQ(crono.chiamate, QStringList{"valuta 2"});
    EXPECT_EQ(TestoCella(l->Grid, 1, 4), QStringLiteral("Valutata"));

    // The right button with one row selected: the chart's menu on it; with
    // two rows selected, nothing.
    l->Grid->selectRow(1);
    l->Grid_MouseDown(Qt::RightButton);
    EXPECT_EQ(crono.chiamate.last(), QStringLiteral("menu 2 2"));
    EXPECT_EQ(TestoCella(l->Grid, 1, 4), QStringLiteral("Forzata"));
    // The grid is filled again after the menu, and the row the user was on must still be the
    // current one.
    EXPECT_EQ(l->Grid->currentIndex().row(), 1);
    // Several rows can be selected at once in this mode, which the list has to treat as no single
    // interference to open the menu on.
    l->Grid->setSelectionMode(QAbstractItemView::MultiSelection);
    l->Grid->selectAll();
    l->Grid_MouseDown(Qt::RightButton);
    // Still the two earlier calls, so the second right click reached nothing.
    EXPECT_EQ(crono.chiamate.size(), 2);

    // A site and contractor without interferences: empty, disabled grid.
    auto* vuota = new frmGestInter;
    vuota->setProperty("CantCod", 8);
    vuota->Form_Load();
    EXPECT_EQ(vuota->Grid->model()->rowCount(), 0);
    EXPECT_FALSE(vuota->Grid->isEnabled());
    // This window is not held by the fixture, so the test deletes it itself.
    delete vuota;
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// With rows in their grids, the interference list and the evaluation show
// every column heading whole.
TEST_F(ValutaInterfTest, IntestazioniInteroConLeRighe)
{
    QStringList tagli;
    l = new frmGestInter;
    l->setProperty("CantCod", 7);
    l->setProperty("PrincCod", 100);
    l->Form_Load();
    // Shown before measuring, so that the layout has given the columns their real widths.
    l->show();
    ASSERT_GT(l->Grid->model()->rowCount(), 0);
    // The window's name goes with each finding, so the single message at the end tells which
    // window it comes from.
    tagli << TagliVisibili(l, l->objectName());
    Apri(10);
    f->show();
    ASSERT_GT(f->GridAtti->model()->rowCount(), 0);
    tagli << TagliVisibili(f, f->objectName());
    // Without an interference shown its grid is empty, its headings whole.
    delete f.data();
    // Created without Apri, and so without loading, to get the grid with its headings and no rows.
    f = new frmValutaInterf;
    f->show();
    tagli << TagliVisibili(f, QStringLiteral("vuota"));
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

} // namespace

#include "test_frmValutaInterf.moc"
