// The manual-handling evaluation window, offscreen, for each of its modules.
#include "ergonomics/dati/cMMCLavoratori.h"
#include "core/Globali.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/finestre/RegistraFinestre.h"
#include "ergonomics/finestre/frmValMMC.h"
#include "ergonomics/finestre/frmValMMC_Niosh.h"
#include "ergonomics/finestre/frmValMMC_Ocra.h"
#include "ergonomics/finestre/frmValMMC_Snook.h"
#include "forms/usrText.h"
#include "tests/ergonomics/dati/ergo.h"
#include "tests/support/valori_finti.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace tavro::test;
namespace C = CalcoliMMC;
namespace ui = platform::ui;
using C::Famiglia;

namespace {

// These two must match the 7 and 3 written out in the SQL of SetUp.
constexpr long Lavoratore = 7;
constexpr long Ditta = 3;

// Holds one evaluation window at a time for one worker. Tests drive its controls, save with
// Registra, then either read the columns with Campo or call Apri again to check what a new window
// loads from the same row.
class ValMMC : public ErgoTest {
protected:
    void SetUp() override
    {
        ErgoTest::SetUp();
        // The workers exist, but have no row in Lavoratori_MMC: creating it is the window's job.
        // The second worker serves as the source in the copy test.
        Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso) VALUES (7, 3, 'Rossi Mario')"));
        Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso) VALUES (8, 3, 'Bianchi Anna')"));
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so it cannot outlive the data it
        // works on. The module is a global and would carry over into the next test.
        delete f.data();
        ModuloCorrente = 0;
        ErgoTest::TearDown();
    }
    // The column name is joined into the text because SQL cannot bind it, while the id is bound.
    // Without a row the result is an invalid QVariant, which reads as 0 or as an empty string; a
    // check for -1 therefore also proves that the row exists.
    QVariant Campo(const QString& colonna, long lavoId = Lavoratore)
    {
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT ") + colonna +
                                               QStringLiteral(" FROM Lavoratori_MMC WHERE LammLavoId = ?"),
                                           QVariantList{qlonglong(lavoId)});
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }
    frmValMMC* Apri(int modulo, long lavoId = Lavoratore)
    {
        // Closes any earlier window first. The QPointer is null when there was none or when it has
        // already been deleted, and deleting null does nothing.
        delete f.data();
        // The order matters: the module is set before the window is built, and worker and company
        // before Form_Load, which finds or creates the row from them. The window is not shown
        // here; tests that need it visible call show themselves.
        ModuloCorrente = modulo;
        f = new frmValMMC;
        f->LavoId = lavoId;
        f->DittaCod = Ditta;
        f->Form_Load();
        return f;
    }
    // Types a value and leaves the field: true when the field lets go.
    static bool Scrivi(usrText* t, const QString& testo)
    {
        t->LetText(testo);
        return t->Valida();
    }
    void Registra()
    {
        f->cmdRegistra->click();
    }
    static QString Testo(const QLabel* l) { return l->text(); }
    // Background colours are compared as numbers, through the dynamic property that the window
    // keeps on the label, with the colour constants of CalcoliMMC.
    static long Sfondo(const QLabel* l) { return long(l->property("BackColor").toLongLong()); }

    QPointer<frmValMMC> f;
};

TEST_F(ValMMC, ApreCreandoLaRigaDelLavoratoreConLaSuaDitta)
{
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC")), 0);
    Apri(6);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestione scheda valutazione del Rischio MMC"));
    EXPECT_EQ(f->lblLavoRaso->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC")), 1);
    EXPECT_EQ(Campo(QStringLiteral("LammDittaCod")).toInt(), Ditta);
    // -1 stands for a list without a choice: the new row must not look as if the first entry had
    // been picked.
    EXPECT_EQ(Campo(QStringLiteral("LammSessoEta")).toInt(), -1);
    EXPECT_EQ(Campo(QStringLiteral("LammAreaNiosh")).toString(), QString());
    // Only the module's tab; no header index in module 6.
    EXPECT_TRUE(f->SSTab1->isTabVisible(0));
    EXPECT_FALSE(f->SSTab1->isTabVisible(1));
    EXPECT_FALSE(f->SSTab1->isTabVisible(2));
    // isHidden and not isVisible: the window has not been shown, so isVisible would be false for
    // every label, hidden on purpose or not.
    EXPECT_TRUE(f->lblIndiceOcra->isHidden());
    EXPECT_TRUE(f->lblIndiceMaxSnook->isHidden());
    EXPECT_TRUE(f->lblTitoloIndice->isHidden());
    // A second opening reads the row, it does not add one.
    Apri(20);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC")), 1);
    // Each module opens its own tab: 6 the first, 19 the second and 20 the third.
    EXPECT_TRUE(f->SSTab1->isTabVisible(2));
    EXPECT_EQ(f->lblTitoloIndice->text(), QStringLiteral("Risultato Check List"));
    EXPECT_FALSE(f->lblIndiceOcra->isHidden());
    ergonomics::RegistraFinestre();
    EXPECT_TRUE(RegistroFinestre::Registrata(QStringLiteral("frmValMMC")));
}

// --- Lifting ---------------------------------------------------------------

TEST_F(ValMMC, FattoriDelSollevamento)
{
    Apri(6);
    struct Caso {
        usrText* PaginaMMCNiosh::*campo;
        QLabel* PaginaMMCNiosh::*fattore;
        const char* valore;
        const char* atteso;
    } casi[] = {
        {&PaginaMMCNiosh::txtAltezza, &PaginaMMCNiosh::lblAltezza, "175", "0,70"},
        {&PaginaMMCNiosh::txtAltezza, &PaginaMMCNiosh::lblAltezza, "0", "0,78"},
        {&PaginaMMCNiosh::txtAltezza, &PaginaMMCNiosh::lblAltezza, "176", "0,00"},
        {&PaginaMMCNiosh::txtDislocaVert, &PaginaMMCNiosh::lblDislocaVert, "25", "1,00"},
        {&PaginaMMCNiosh::txtDislocaVert, &PaginaMMCNiosh::lblDislocaVert, "24", "1,00"},
        {&PaginaMMCNiosh::txtDislocaVert, &PaginaMMCNiosh::lblDislocaVert, "50", "0,91"},
        {&PaginaMMCNiosh::txtDistOrizz, &PaginaMMCNiosh::lblDistOrizz, "25", "1,00"},
        {&PaginaMMCNiosh::txtDistOrizz, &PaginaMMCNiosh::lblDistOrizz, "63", "0,40"},
        {&PaginaMMCNiosh::txtDistOrizz, &PaginaMMCNiosh::lblDistOrizz, "64", "0,00"},
        {&PaginaMMCNiosh::txtAngolo, &PaginaMMCNiosh::lblAngolo, "135", "0,57"},
        {&PaginaMMCNiosh::txtAngolo, &PaginaMMCNiosh::lblAngolo, "136", "0,00"},
    };
    // The rows come in pairs around the limits: 175, 63 and 135 still give a factor, while 176, 64
    // and 136 are out of range and drop to zero. For example, a height of 175 is 100 cm from the
    // ideal 75, so 1 - 0.003 × 100 = 0.70. A displacement of 24 is below the minimum of 25 and is
    // held at 1.00.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        // The table names field and label as pointers to members, applied here to the page of the
        // window now open; one list can so describe pairs of different controls.
        ASSERT_TRUE(Scrivi(f->Niosh->*c.campo, QString::fromLatin1(c.valore)));
        EXPECT_EQ((f->Niosh->*c.fattore)->text(), QString::fromUtf8(c.atteso));
    }
    f->Niosh->cboCostantePeso->setCurrentIndex(2);
    EXPECT_EQ(Testo(f->Niosh->lblPeso), QStringLiteral("15"));
    f->Niosh->cboGiudizio->setCurrentIndex(1);
    EXPECT_EQ(Testo(f->Niosh->lblGiudizio), QStringLiteral("0,95"));
}

TEST_F(ValMMC, FrequenzaPerDurataEAltezzaIndiceEAree)
{
    Apri(6);
    f->Niosh->cboCostantePeso->setCurrentIndex(0); // 25 kg
    f->Niosh->cboGiudizio->setCurrentIndex(0);
    // Displacement, distance and angle are chosen so that their factors are 1 and do not disturb
    // the figures that follow. The height is changed inside the loop, because the frequency factor
    // depends on it too.
    ASSERT_TRUE(Scrivi(f->Niosh->txtDislocaVert, QStringLiteral("20")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtDistOrizz, QStringLiteral("20")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtAngolo, QStringLiteral("0")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtAltezza, QStringLiteral("80")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtNumGesti, QStringLiteral("9")));
    struct Durata {
        const char* altezza;
        const char* minuti;
        const char* fattore;
    } durate[] = {{"80", "60", "0,52"}, {"80", "120", "0,30"}, {"80", "121", "0,15"}, {"75", "121", "0,15"}, {"74", "121", "0,00"}};
    // With 9 lifts a minute the factor falls by length of work: 60 minutes still belong to the
    // first band, 120 to the second and 121 to the third. In the third band the height decides as
    // well: 75 cm keeps 0,15, while 74 gives zero.
    for (const auto& d : durate) {
        SCOPED_TRACE(d.minuti);
        ASSERT_TRUE(Scrivi(f->Niosh->txtAltezza, QString::fromLatin1(d.altezza)));
        ASSERT_TRUE(Scrivi(f->Niosh->txtFreqDurata, QString::fromLatin1(d.minuti)));
        EXPECT_EQ(Testo(f->Niosh->lblFrequenza), QString::fromLatin1(d.fattore));
    }
    // Lifts a minute with a decimal comma are a number, not its whole part.
    ASSERT_TRUE(Scrivi(f->Niosh->txtAltezza, QStringLiteral("75")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtFreqDurata, QStringLiteral("60")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtNumGesti, QStringLiteral("0,2")));
    EXPECT_EQ(Testo(f->Niosh->lblFrequenza), QStringLiteral("1,00"));
    // All the factors are now 1, so the recommended weight is the full 25 kg constant; the indices
    // below are simple quotients of it.
    EXPECT_EQ(Testo(f->Niosh->lblPesoRaccNiosh), QStringLiteral("25,00"));

    struct Indice {
        const char* peso;
        const char* indice;
        const QString& area;
        long colore;
    } indici[] = {{"18,75", "0,75", C::AreaVerde, C::ColoreVerde},
                  {"25", "1,00", C::AreaGialla, C::ColoreGiallo},
                  {"25,25", "1,01", C::AreaRossa, C::ColoreRosso}};
    // The index is the lifted weight over 25 kg: 18,75 / 25 = 0,75 is green, 25 / 25 = 1,00 is
    // yellow and 25,25 / 25 = 1,01 is red. Together they fix 0,75 and 1,00 as the last values of
    // their areas.
    for (const auto& i : indici) {
        SCOPED_TRACE(i.peso);
        ASSERT_TRUE(Scrivi(f->Niosh->txtPesoSollevato, QString::fromLatin1(i.peso)));
        EXPECT_EQ(Testo(f->Niosh->lblIndiceNiosh), QString::fromLatin1(i.indice));
        EXPECT_EQ(Testo(f->lblArea), i.area);
        EXPECT_EQ(Sfondo(f->Niosh->lblIndiceNiosh), i.colore);
    }
    ASSERT_TRUE(Scrivi(f->Niosh->txtPesoSollevato, QStringLiteral("0")));
    // A weight of zero means not yet evaluated: dashes, no area and a grey background, rather than
    // an index of 0,00 that would pass for green.
    EXPECT_EQ(Testo(f->Niosh->lblIndiceNiosh), QStringLiteral("----"));
    EXPECT_EQ(Testo(f->lblArea), QString());
    EXPECT_EQ(Sfondo(f->Niosh->lblIndiceNiosh), C::ColoreGrigio);

    // More than 16 lifts a minute cannot leave the field; 16 is red.
    ASSERT_TRUE(Scrivi(f->Niosh->txtPesoSollevato, QStringLiteral("10")));
    // Valida refuses the value, so the cursor would stay in the field; the next call replaces the
    // text with one that is accepted.
    EXPECT_FALSE(Scrivi(f->Niosh->txtNumGesti, QStringLiteral("20")));
    EXPECT_TRUE(Scrivi(f->Niosh->txtNumGesti, QStringLiteral("16")));
    EXPECT_EQ(Testo(f->lblArea), C::AreaRossa);
    // By the thresholds above 0,00 would be green. The red comes from the number of lifts alone,
    // so the area must not be worked out from the index only.
    EXPECT_EQ(Testo(f->Niosh->lblIndiceNiosh), QStringLiteral("0,00"));
    EXPECT_EQ(Sfondo(f->Niosh->lblIndiceNiosh), C::ColoreRosso);
    // A decimal comma is read as such: 15,9 is over 15.8.
    ASSERT_TRUE(Scrivi(f->Niosh->txtNumGesti, QStringLiteral("15,9")));
    EXPECT_EQ(Testo(f->lblArea), C::AreaRossa);
    // Beyond the geometry's range: red whatever the index.
    ASSERT_TRUE(Scrivi(f->Niosh->txtNumGesti, QStringLiteral("1")));
    // The red has to go away first, once the lifts are back to 1; otherwise the check after the
    // height of 176 could pass on a colour left from before.
    EXPECT_NE(Testo(f->lblArea), C::AreaRossa);
    ASSERT_TRUE(Scrivi(f->Niosh->txtAltezza, QStringLiteral("176")));
    EXPECT_EQ(Testo(f->lblArea), C::AreaRossa);
}

TEST_F(ValMMC, SollevamentoRegistratoERiletto)
{
    Apri(6);
    f->Niosh->cboCostantePeso->setCurrentIndex(2);
    f->Niosh->cboGiudizio->setCurrentIndex(2);
    // A height of 0 has a valid factor, 0,78, and yet it blocks the save below: the check looks at
    // the value typed, not at the factor.
    ASSERT_TRUE(Scrivi(f->Niosh->txtAltezza, QStringLiteral("0")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtDislocaVert, QStringLiteral("50")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtDistOrizz, QStringLiteral("50")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtNumGesti, QStringLiteral("0,5")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtFreqDurata, QStringLiteral("90")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtPesoSollevato, QStringLiteral("7,5")));
    ASSERT_TRUE(Scrivi(f->Niosh->txtAngolo, QString())); // an empty angle is 0 degrees
    EXPECT_EQ(Testo(f->Niosh->lblAngolo), QStringLiteral("1,00"));
    // The angle takes no part in the check; a height of 0 does.
    dialoghi.Rispondi(ui::vbOK);
    Registra();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Controllo valori"));
    // Emptied so that the check after the second save can ask for no message at all.
    dialoghi.Azzera();
    // Still the -1 of the newly created row, although the list on screen stands at its third
    // entry: a refused save writes nothing.
    EXPECT_EQ(Campo(QStringLiteral("LammSessoEta")).toInt(), -1);

    ASSERT_TRUE(Scrivi(f->Niosh->txtAltezza, QStringLiteral("45")));
    // Taken from the screen to be compared with the table and with the next opening. By the
    // factors checked below the recommended weight is about 15 × 0.91 × 0.91 × 0.5 × 0.92 × 0.9 =
    // 5.14 kg, so 7.5 kg gives an index of about 1.46.
    const QString indice = Testo(f->Niosh->lblIndiceNiosh);
    const QString area = Testo(f->lblArea);
    Registra();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(Campo(QStringLiteral("LammSessoEta")).toInt(), 2);
    EXPECT_EQ(Campo(QStringLiteral("LammFattPeso")).toInt(), 15);
    EXPECT_EQ(Campo(QStringLiteral("LammAltezza")).toInt(), 45);
    // The height of 45 is 30 cm from 75: 1 - 0.003 × 30 = 0.91. The displacement reaches the same
    // figure another way, 0.82 + 4.5 / 50, and the distance gives 25 / 50 = 0.5.
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammFattAltezza")).toDouble(), 0.91);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammFattDislocaVert")).toDouble(), 0.91);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammFattDistOrizz")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammFattGiudizio")).toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammNumGesti")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammFattFrequenza")).toDouble(), 0.92);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammPesoSollevato")).toDouble(), 7.5);
    EXPECT_EQ(Campo(QStringLiteral("LammAreaNiosh")).toString(), area);
    EXPECT_FALSE(area.isEmpty());
    // Saving makes the present values the new starting point, so closing now would not ask
    // anything.
    EXPECT_FALSE(f->Modificato());

    // A new window, so what follows comes from the stored row and not from controls that kept
    // their state.
    Apri(6);
    EXPECT_EQ(f->Niosh->cboCostantePeso->currentIndex(), 2);
    EXPECT_EQ(f->Niosh->cboGiudizio->currentIndex(), 2);
    EXPECT_EQ(f->Niosh->txtAltezza->text(), QStringLiteral("45"));
    EXPECT_EQ(Testo(f->Niosh->lblAltezza), QStringLiteral("0,91"));
    EXPECT_EQ(Testo(f->Niosh->lblGiudizio), QStringLiteral("0,90"));
    EXPECT_EQ(Testo(f->Niosh->lblAngolo), QStringLiteral("1,00"));
    EXPECT_EQ(f->Niosh->txtAngolo->text(), QStringLiteral("0")); // its format shows 0
    EXPECT_EQ(Testo(f->Niosh->lblIndiceNiosh), indice);
    EXPECT_EQ(Testo(f->lblArea), area);
}

// --- Pushing, pulling, carrying --------------------------------------------

// The forces are typed and compared in kilograms of force, the unit of the
// reference table and of the document: the captions say so.
TEST_F(ValMMC, LeForzeNellUnitaDeiValori)
{
    Apri(19);
    // Page 1 is pushing and page 2 pulling. Page 3, carrying, is left out because it has a weight
    // in place of the two forces.
    for (int k = 1; k <= 2; ++k) {
        QStringList didascalie;
        // Direct children only, so the captions found are those placed on the frame itself and not
        // labels that live inside its controls.
        for (const QLabel* l : f->Snook->fraAzione[size_t(k)]->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            didascalie << l->text();
        EXPECT_TRUE(didascalie.contains(QStringLiteral("Forza iniziale applicata (kgf)"))) << k;
        EXPECT_TRUE(didascalie.contains(QStringLiteral("Forza mantenimento applicata (kgf)"))) << k;
        EXPECT_TRUE(didascalie.filter(QStringLiteral("KN")).isEmpty()) << k;
    }
}

TEST_F(ValMMC, SpintaTrainoTrasportoDaiValoriDiRiferimento)
{
    Apri(19);
    EXPECT_TRUE(f->SSTab1->isTabVisible(1));
    EXPECT_TRUE(f->lblIndiceMaxSnook->isHidden());
    // An area appears as soon as one of the three pages has a sex chosen; until then the header
    // stays empty and grey.
    EXPECT_EQ(Testo(f->lblArea), QString()); // no sex chosen on any page
    EXPECT_EQ(Sfondo(f->lblArea), C::ColoreGrigio);

    // Pushing, males 145 cm, 2 m, every 6 s: 20 and 10.
    f->Snook->cboSessoMani[1]->setCurrentIndex(0);
    EXPECT_EQ(Testo(f->lblArea), C::AreaVerde); // a sex alone: green, no index
    f->Snook->cboDistanza[1]->setCurrentIndex(0);
    // Choosing a distance fills the list of frequencies and takes its first entry, which is why
    // the recommended forces appear without another choice.
    EXPECT_EQ(f->Snook->cboFrequenza[1]->currentIndex(), 0);
    EXPECT_EQ(Testo(f->Snook->lblFiRaccomandata[1]), QStringLiteral("20,00"));
    EXPECT_EQ(Testo(f->Snook->lblFmRaccomandata[1]), QStringLiteral("10,00"));
    ASSERT_TRUE(Scrivi(f->Snook->txtFiApplicata[1], QStringLiteral("12,5")));
    ASSERT_TRUE(Scrivi(f->Snook->txtFmApplicata[1], QStringLiteral("2,5")));
    EXPECT_EQ(Testo(f->Snook->lblFiIndRischio[1]), QStringLiteral("0,62")); // 0.625, half to even
    EXPECT_EQ(Testo(f->Snook->lblFmIndRischio[1]), QStringLiteral("0,25"));
    EXPECT_EQ(Sfondo(f->Snook->lblFiIndRischio[1]), C::ColoreVerde);
    EXPECT_EQ(Testo(f->lblArea), C::AreaVerde);

    // Pulling, males 145 cm, 2 m, every 8 h: 26 and 18.
    f->Snook->cboSessoMani[2]->setCurrentIndex(0);
    f->Snook->cboDistanza[2]->setCurrentIndex(0);
    f->Snook->cboFrequenza[2]->setCurrentIndex(6);
    EXPECT_EQ(Testo(f->Snook->lblFmRaccomandata[2]), QStringLiteral("18,00"));
    ASSERT_TRUE(Scrivi(f->Snook->txtFiApplicata[2], QStringLiteral("10")));
    ASSERT_TRUE(Scrivi(f->Snook->txtFmApplicata[2], QStringLiteral("18")));
    // 18 applied over 18 recommended is exactly 1,00, still yellow.
    EXPECT_EQ(Testo(f->Snook->lblFmIndRischio[2]), QStringLiteral("1,00"));
    // The header shows the worst page: pushing is green on its own, but pulling has reached
    // yellow.
    EXPECT_EQ(Testo(f->lblArea), C::AreaGialla);

    // Carrying: the "Maschi - 65 cm" item reads the 80 cm row.
    f->Snook->cboSessoMani[3]->setCurrentIndex(1);
    f->Snook->cboDistanza[3]->setCurrentIndex(1);
    EXPECT_EQ(f->Snook->cboFrequenza[3]->itemText(0), QStringLiteral("10 Secondi"));
    // The expected figure is looked up with the same function the window's calculations offer, for
    // males, 80 cm, 7.5 m and the first frequency, instead of being written here.
    const auto r = C::LeggiRaccomandati(3, QStringLiteral("M"), 80, 7.5, 1);
    // Stops the test when the table has no such row: with 0 the label could still match, and the
    // quotient below would mean nothing.
    ASSERT_GT(r.iniziale, 0);
    EXPECT_EQ(Testo(f->Snook->lblPesoRaccomandato), C::FormattaValore(r.iniziale, 3));
    // The weight is derived from the recommended one, so the index is 1.5 whatever figure the
    // table holds.
    ASSERT_TRUE(Scrivi(f->Snook->txtPesoTrasportato, C::FormattaValore(r.iniziale * 1.5, 2)));
    EXPECT_EQ(Testo(f->Snook->lblPesoIndRischio), QStringLiteral("1,50"));
    EXPECT_EQ(Testo(f->lblArea), C::AreaRossa);
    // The header index is the highest among the pages, here that of carrying, above the 1,00 of
    // pulling.
    EXPECT_EQ(Testo(f->lblIndiceMaxSnook), QStringLiteral("1,50"));

    // 60 m offers four frequencies, the first being "2 Minuti".
    f->Snook->cboDistanza[1]->setCurrentIndex(3);
    // The list of frequencies depends on the distance, so it is filled again at every change and
    // an index kept from the old list would mean something else.
    EXPECT_EQ(f->Snook->cboFrequenza[1]->count(), 4);
    EXPECT_EQ(f->Snook->cboFrequenza[1]->currentText(), QStringLiteral("2 Minuti"));
    EXPECT_EQ(Testo(f->Snook->lblFiRaccomandata[1]), QStringLiteral("12,00"));

    // Backspace empties a list: the page then has no frequency and no index.
    f->Snook->cboFrequenza[1]->setCurrentIndex(0);
    // The applied force is still 12,5, now over 12 recommended: 1.0417, shown as 1,04.
    EXPECT_EQ(Testo(f->Snook->lblFiIndRischio[1]), QStringLiteral("1,04"));
    QTest::keyClick(f->Snook->cboFrequenza[1], Qt::Key_Backspace);
    EXPECT_EQ(f->Snook->cboFrequenza[1]->currentIndex(), -1);
    EXPECT_EQ(Testo(f->Snook->lblFiIndRischio[1]), QStringLiteral("----"));
    EXPECT_TRUE(f->Modificato());
    // Chosen again before saving, because a page that was started but left without a frequency
    // counts as incomplete.
    f->Snook->cboFrequenza[1]->setCurrentIndex(0);

    Registra();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    // Applied values are kept whole, halves to even: 12,5 and 2,5 give 12 and 2.
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammFiApplicataS")).toDouble(), 12);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammFmApplicataS")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammIndiceMaxSnook")).toDouble(), 1.5);
    EXPECT_EQ(Campo(QStringLiteral("LammAreaSnook")).toString(), C::AreaRossa);
    // Distances and frequencies are stored as positions in their lists, not as metres or seconds.
    // Changing the order of the entries would change the meaning of the rows already saved.
    EXPECT_EQ(Campo(QStringLiteral("LammDistanzaS")).toInt(), 3);
    EXPECT_EQ(Campo(QStringLiteral("LammFrequenzaT")).toInt(), 6);

    Apri(19);
    EXPECT_EQ(f->Snook->cboDistanza[1]->currentIndex(), 3);
    EXPECT_EQ(f->Snook->cboFrequenza[1]->count(), 4);
    EXPECT_EQ(f->Snook->cboFrequenza[1]->currentIndex(), 0);
    EXPECT_EQ(f->Snook->cboFrequenza[2]->currentIndex(), 6);
    // Typed as 12,5 and stored as 12, so the reopened page shows 12,0 and its index is worked out
    // from the rounded force.
    EXPECT_EQ(f->Snook->txtFiApplicata[1]->text(), QStringLiteral("12,0"));
    EXPECT_EQ(Testo(f->Snook->lblFmIndRischio[2]), QStringLiteral("1,00"));
    EXPECT_EQ(Testo(f->lblArea), C::AreaRossa);
}

TEST_F(ValMMC, PaginaIncompletaNonSiRegistra)
{
    Apri(19);
    f->Snook->cboSessoMani[1]->setCurrentIndex(0);
    f->Snook->cboDistanza[1]->setCurrentIndex(0);
    // The initial force alone; the maintenance force is still missing, and that is enough to
    // refuse the save.
    ASSERT_TRUE(Scrivi(f->Snook->txtFiApplicata[1], QStringLiteral("10")));
    dialoghi.Rispondi(ui::vbOK);
    Registra();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    // The refusal stops the whole save: not even the sex, which had been chosen, reaches the
    // table.
    EXPECT_EQ(Campo(QStringLiteral("LammSessoManiS")).toInt(), -1);
    ASSERT_TRUE(Scrivi(f->Snook->txtFmApplicata[1], QStringLiteral("5")));
    Registra();
    // Still one message, the one from before: the second save went through in silence.
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(Campo(QStringLiteral("LammSessoManiS")).toInt(), 0);
}

// --- Check list --------------------------------------------------------------

class CheckList : public ValMMC {
protected:
    // Options are numbered from 1 within their family. The click runs the same handlers as the
    // user's, and like the user's it has no effect on a disabled button: force options need
    // SceltaTipo for their block first.
    void Clic(Famiglia famiglia, int i)
    {
        QRadioButton* o = nullptr;
        switch (famiglia) {
        case Famiglia::Recupero: o = f->Ocra->optRecupero[size_t(i)]; break;
        case Famiglia::Frequenza: o = f->Ocra->optFrequenza[size_t(i)]; break;
        case Famiglia::Forza: o = f->Ocra->optForza[size_t(i)]; break;
        case Famiglia::Postura: o = f->Ocra->optPostura[size_t(i)]; break;
        case Famiglia::Complementari: o = f->Ocra->optComplementari[size_t(i)]; break;
        }
        o->click();
    }
    // The user picks the kind of force block b with the keyboard from the
    // first entry: Down for the second, Down and Up for the first again.
    void SceltaTipo(int b, int posizione)
    {
        // Setting the index in code would not do for the first entry: it is already the current
        // one, so the list would report no change. The keys imitate a user who opens the choice
        // and confirms it.
        QComboBox* c = f->Ocra->cboForza[size_t(b)];
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
        if (posizione == 0) QTest::keyClick(c, Qt::Key_Up);
        ASSERT_EQ(c->currentIndex(), posizione);
    }
};

TEST_F(CheckList, TotaliIndiciEAree)
{
    struct Caso {
        std::vector<std::pair<Famiglia, int>> opzioni;
        int durata;
        const char* totale;
        const char* fattore;
        const char* indice;
        const QString& area;
        long sfondo;
    } casi[] = {
        {{{Famiglia::Recupero, 6}, {Famiglia::Frequenza, 3}, {Famiglia::Complementari, 1}}, 6, "15,00", "1,000", "15,0", C::AreaRossa, C::ColoreRosso},
        {{{Famiglia::Recupero, 6}, {Famiglia::Frequenza, 3}, {Famiglia::Complementari, 1}}, 0, "15,00", "0,500", "7,5", C::AreaVerde, C::ColoreVerde},
        {{{Famiglia::Recupero, 5}, {Famiglia::Frequenza, 3}, {Famiglia::Complementari, 1}}, 6, "11,00", "1,000", "11,0", C::AreaGialla, C::ColoreGiallo},
        {{{Famiglia::Recupero, 6}, {Famiglia::Frequenza, 6}, {Famiglia::Postura, 15}, {Famiglia::Complementari, 6}}, 6, "22,50", "1,000", "22,5", C::AreaRossa, C::ColoreRosso},
        {{{Famiglia::Recupero, 6}, {Famiglia::Frequenza, 6}, {Famiglia::Postura, 15}, {Famiglia::Complementari, 6}, {Famiglia::Complementari, 7}}, 5, "23,50", "0,950", "22,3", C::AreaRossa, C::ColoreRosso},
        {{{Famiglia::Recupero, 6}, {Famiglia::Frequenza, 6}, {Famiglia::Postura, 15}, {Famiglia::Complementari, 6}, {Famiglia::Complementari, 7}}, 7, "23,50", "1,500", "35,3", C::AreaNera, C::ColoreNero},
        // Posture groups A to D count by their highest: 8, not 8 + 2 + 8 + 2.
        {{{Famiglia::Recupero, 1}, {Famiglia::Frequenza, 1}, {Famiglia::Postura, 4}, {Famiglia::Postura, 5}, {Famiglia::Postura, 10}, {Famiglia::Postura, 11}}, 6, "8,00", "1,000", "8,0", C::AreaGialla, C::ColoreGiallo},
        {{{Famiglia::Recupero, 1}, {Famiglia::Frequenza, 1}, {Famiglia::Postura, 1}, {Famiglia::Postura, 7}, {Famiglia::Postura, 8}, {Famiglia::Postura, 12}}, 6, "8,00", "1,000", "8,0", C::AreaGialla, C::ColoreGiallo},
        // Group E alone adds its 1,5.
        {{{Famiglia::Recupero, 1}, {Famiglia::Frequenza, 1}, {Famiglia::Postura, 15}}, 6, "1,50", "1,000", "1,5", C::AreaVerde, C::ColoreVerde},
    };
    // The index is the total times the factor for the length of work: 23.5 × 0.95 = 22.325 gives
    // 22,3 and 23.5 × 1.5 = 35.25 gives 35,3. The cases also mark the borders: 7,5 is still green,
    // 8,0 is yellow and 22,5 is still red.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.indice);
        // Opened anew for each case. Nothing is saved in between, so the options clicked in the
        // previous case do not come back.
        Apri(20);
        for (const auto& [fam, i] : c.opzioni) Clic(fam, i);
        f->Ocra->cboDurataLavori->setCurrentIndex(c.durata);
        EXPECT_EQ(Testo(f->Ocra->lblValoreOcra), QString::fromLatin1(c.totale));
        EXPECT_EQ(Testo(f->Ocra->lblFattore), QString::fromLatin1(c.fattore));
        EXPECT_EQ(Testo(f->lblIndiceOcra), QString::fromLatin1(c.indice));
        EXPECT_EQ(Testo(f->lblArea), c.area);
        EXPECT_EQ(Sfondo(f->lblArea), c.sfondo);
    }
    // Starts from a value that is no colour, so the check below fails if the function leaves it
    // untouched.
    long colore = -1;
    // One tenth above 22,5, the last red value in the table, is already black.
    EXPECT_EQ(f->Ocra->AreaOcra(22.6, colore), C::AreaNera);
    EXPECT_EQ(colore, C::ColoreNero);
    EXPECT_EQ(f->lblArea->styleSheet().contains(QStringLiteral("color: #ffffff")), true);
}

TEST_F(CheckList, ForzaPerTipoIncongruenzaESvuotamento)
{
    Apri(20);
    // A new evaluation shows the first kind of each block, chosen by nobody:
    // the twelve options are disabled until a kind is chosen in its list.
    for (int b = 0; b < 3; ++b) EXPECT_EQ(f->Ocra->cboForza[size_t(b)]->currentIndex(), 0);
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(f->Ocra->optForza[size_t(i)]->isEnabled()) << i;
    for (int b = 0; b < 3; ++b) {
        SceltaTipo(b, 1);
        // (i - 1) / 4 turns an option into its block: 1 to 4 give 0, 5 to 8 give 1 and 9 to 12
        // give 2. After the choice in block b the blocks up to b are open and the later ones still
        // closed.
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(f->Ocra->optForza[size_t(i)]->isEnabled(), (i - 1) / 4 <= b) << b << ' ' << i;
    }
    Clic(Famiglia::Recupero, 1);
    Clic(Famiglia::Frequenza, 1);
    Clic(Famiglia::Forza, 4);  // 32
    Clic(Famiglia::Forza, 6);  // 8
    Clic(Famiglia::Forza, 12); // 8
    // 32 + 8 + 8: the first options of recovery and frequency add nothing.
    EXPECT_EQ(Testo(f->Ocra->lblValoreOcra), QStringLiteral("48,00"));

    // Options 4 and 8 together are refused.
    dialoghi.Rispondi(ui::vbOK);
    Clic(Famiglia::Forza, 8);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Scelta non permessa o incongruente"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
    EXPECT_FALSE(f->Ocra->optForza[8]->isChecked());
    // The click on 8 had already taken the place of 6 in the same block. The refusal clears 8
    // without bringing 6 back, so the block is left unanswered and the total loses its 8 points,
    // from 48 to 40.
    EXPECT_FALSE(f->Ocra->optForza[6]->isChecked());
    // Scelte() counts from 0 while the block constants count from 1, hence the subtraction. A 0 in
    // it means no answer.
    EXPECT_EQ(f->Ocra->Scelte()[C::ForzaB - 1], 0);
    EXPECT_EQ(Testo(f->Ocra->lblValoreOcra), QStringLiteral("40,00"));

    // Backspace in the kind of block C empties and disables it at once.
    f->Ocra->cboForza[2]->setFocus();
    QTest::keyClick(f->Ocra->cboForza[2], Qt::Key_Backspace);
    EXPECT_EQ(f->Ocra->cboForza[2]->currentIndex(), -1);
    EXPECT_FALSE(f->Ocra->optForza[12]->isChecked());
    EXPECT_FALSE(f->Ocra->optForza[12]->isEnabled());
    // The answer goes with the kind: without its 8 points, 40 becomes 32.
    EXPECT_EQ(Testo(f->Ocra->lblValoreOcra), QStringLiteral("32,00"));
    // From an empty list even a choice made in code is a change, so here the block opens without
    // the keyboard.
    f->Ocra->cboForza[2]->setCurrentIndex(3);
    EXPECT_TRUE(f->Ocra->optForza[12]->isEnabled());
}

TEST_F(CheckList, RegistraConRecuperoFrequenzaEDurataERilegge)
{
    Apri(20);
    // Without the frequency block the save is refused.
    Clic(Famiglia::Recupero, 2);
    dialoghi.Rispondi(ui::vbOK);
    // Only recovery has been answered. Nothing else is needed to show that frequency is
    // compulsory.
    Registra();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    // Unanswered force, posture and complementary blocks score 0.
    Clic(Famiglia::Frequenza, 4);
    Clic(Famiglia::Postura, 15);
    // Opens force block B, without which the click on option 7 would have no effect. The first
    // kind must be chosen on purpose even though the list already shows it.
    SceltaTipo(1, 0);
    Clic(Famiglia::Forza, 7);
    f->Ocra->cboPostura->setCurrentIndex(2);
    f->Ocra->cboDurataLavori->setCurrentIndex(4);
    // The apostrophe is there on purpose: it has to come back unchanged from the table and not
    // break the statement that stores it.
    f->Ocra->txtOcraAttivita->LetText(QStringLiteral("Confezionamento dell'uva"));
    Registra();
    // The count stays at the one message of the refused save, so this save was accepted.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(Campo(QStringLiteral("LammOcraRecupero")).toInt(), 2);
    EXPECT_EQ(Campo(QStringLiteral("LammOcraFrequenza")).toInt(), 4);
    EXPECT_EQ(Campo(QStringLiteral("LammOcraForzaB")).toInt(), 7);
    EXPECT_EQ(Campo(QStringLiteral("LammOcraPosturaE")).toInt(), 15);
    EXPECT_EQ(Campo(QStringLiteral("LammOcraIndPostura")).toInt(), 2);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammOcraValPosturaE")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammOcraValForzaA")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammOcraValore")).toDouble(), 22.5);
    // The fifth entry of the length of work gives 0.925, and 22.5 × 0.925 = 20.8125, stored below
    // already rounded to one decimal as 20.8.
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammOcraFattMoltiplica")).toDouble(), 0.925);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LammIndiceOcra")).toDouble(), 20.8);
    EXPECT_EQ(Campo(QStringLiteral("LammAreaOcra")).toString(), C::AreaRossa);
    EXPECT_EQ(Campo(QStringLiteral("LammOcraDurataLavori")).toInt(), 4);
    EXPECT_EQ(Campo(QStringLiteral("LammOcraAttivita")).toString(), QStringLiteral("Confezionamento dell'uva"));

    Apri(20);
    EXPECT_TRUE(f->Ocra->optRecupero[2]->isChecked());
    EXPECT_TRUE(f->Ocra->optForza[7]->isChecked());
    // A block read back with its kind and an answer opens at once, without a new choice in its
    // list.
    EXPECT_TRUE(f->Ocra->optForza[7]->isEnabled());
    EXPECT_TRUE(f->Ocra->optPostura[15]->isChecked());
    EXPECT_FALSE(f->Ocra->optPostura[14]->isChecked());
    EXPECT_EQ(f->Ocra->cboPostura->currentIndex(), 2);
    EXPECT_EQ(f->Ocra->cboDurataLavori->currentIndex(), 4);
    EXPECT_EQ(Testo(f->lblIndiceOcra), QStringLiteral("20,8"));
    EXPECT_EQ(f->Ocra->Scelte()[C::ForzaB - 1], 7);
}

TEST_F(CheckList, BloccoDiForzaSenzaTipoSvuotatoAllApertura)
{
    Apri(20);
    // Writes to the record a state that the controls do not allow: an answer in block A whose
    // kind, item 13, is empty. Here the block constant is used as it is, without the subtraction
    // that Scelte() needs.
    f->MMC().LammIndSchede(C::ForzaA) = 2;
    f->MMC().LammIndSchede(13) = -1;
    f->MMC().LammIndSchede(C::ForzaB) = 6;
    // Stored directly through the record, past the checks of the save button, so that the next
    // opening has to deal with it.
    f->MMC().Aggiorna(QString::number(Lavoratore), NomeUtente);
    Apri(20);
    EXPECT_FALSE(f->Ocra->optForza[2]->isChecked());
    EXPECT_FALSE(f->Ocra->optForza[2]->isEnabled());
    // The answer is dropped from the choices as well as from the screen, so it cannot add to the
    // total unseen.
    EXPECT_EQ(f->Ocra->Scelte()[C::ForzaA - 1], 0);
    // A block with its kind and an answer is open; one with a kind and no
    // answer waits for a choice in its list.
    EXPECT_TRUE(f->Ocra->optForza[6]->isChecked());
    EXPECT_TRUE(f->Ocra->optForza[5]->isEnabled());
    EXPECT_FALSE(f->Ocra->optForza[9]->isEnabled());
    SceltaTipo(2, 0);
    EXPECT_TRUE(f->Ocra->optForza[9]->isEnabled());
}

// --- Closing and copying -------------------------------------------------------

TEST_F(ValMMC, ChiusuraConModificheNonRegistrateChiede)
{
    Apri(6);
    f->show();
    // Nothing typed: closes without a question.
    EXPECT_FALSE(f->Modificato());
    // The keys go to the inner edit, as when a user types, and the change counts at once, before
    // the field is left.
    QTest::keyClicks(f->Niosh->txtAltezza->txtEDIT(), QStringLiteral("80"));
    EXPECT_TRUE(f->Modificato());
    dialoghi.Rispondi(ui::vbNo);
    f->cmdUscita->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Annullare le modifiche apportate?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
    // The mask looks at this flag alone: the second button, No, is the default, so pressing Enter
    // by mistake does not throw the changes away.
    EXPECT_EQ(dialoghi.Mostrati()[0].flags & ui::vbDefaultButton2, ui::vbDefaultButton2);
    // Answering No leaves the window open with its changes, so the next click has to ask again.
    EXPECT_TRUE(f->isVisible());
    dialoghi.Rispondi(ui::vbYes);
    f->cmdUscita->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);

    // After a save nothing is pending.
    Apri(20);
    f->show();
    QTest::keyClicks(f->Ocra->txtOcraAttivita->txtEDIT(), QStringLiteral("x"));
    // Recovery and frequency are the two blocks the save insists on; without them it would be
    // refused and the changes would stay pending.
    f->Ocra->optRecupero[1]->click();
    f->Ocra->optFrequenza[1]->click();
    Registra();
    EXPECT_FALSE(f->Modificato());
    f->cmdUscita->click();
    EXPECT_FALSE(f->isVisible());
    // The same two messages as before: neither the save nor the closing asked anything.
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
}

TEST_F(ValMMC, CopiaDaAltroLavoratoreRilegge)
{
    Apri(6);
    // Without the copy dialog the button says why nothing happens.
    dialoghi.Rispondi(ui::vbOK);
    // With no entry in the registry the window cannot find the dialog to open; the button must
    // answer with a message.
    RegistroFinestre::Rimuovi(QStringLiteral("frmDupRumoLav"));
    f->cmdCopiaLav->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);

    // The source row for worker 8. Its values differ from those of a new row, so the checks at the
    // end can tell that the copy was read.
    Sql(QStringLiteral("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammSessoEta, LammAltezza, "
                       "LammFattAltezza, LammAreaNiosh) VALUES (8, 3, 3, 120, 0.87, 'Area Rossa')"));
    int tipo = 0;
    long lavo = 0;
    RegistroFinestre::Registra(
        QStringLiteral("frmDupRumoLav"), [] { return new ValoriFinti; },
        [&](QWidget* w) {
            tipo = w->property("TipoDuplicazione").toInt();
            lavo = long(w->property("LavoId").toLongLong());
            // Does the dialog's work on the table alone: it reads both rows, copies three fields
            // onto the worker whose id the window passed and stores them. The open window is not
            // touched, so it has to read the row again by itself.
            cMMCLavoratori r;
            r.Leggi(QStringLiteral("8"), 0);
            cMMCLavoratori d;
            d.Leggi(QString::number(lavo), 0);
            d.LammSessoEta = r.LammSessoEta;
            d.LammAltezza = r.LammAltezza;
            d.LammFattAltezza = r.LammFattAltezza;
            d.Aggiorna(QString::number(lavo), NomeUtente);
        });
    f->cmdCopiaLav->click();
    // Removed before the test ends: the registered callback refers to the local variables tipo and
    // lavo, which are gone once this function returns.
    RegistroFinestre::Rimuovi(QStringLiteral("frmDupRumoLav"));
    EXPECT_EQ(tipo, 5);
    EXPECT_EQ(lavo, Lavoratore);
    EXPECT_EQ(f->Niosh->cboCostantePeso->currentIndex(), 3);
    EXPECT_EQ(f->Niosh->txtAltezza->text(), QStringLiteral("120"));
    EXPECT_EQ(Testo(f->Niosh->lblAltezza), QStringLiteral("0,87"));
    // Filling the controls from the copied row is not an edit by the user, so closing now must not
    // ask about changes.
    EXPECT_FALSE(f->Modificato());
}

} // namespace
