/*
 * Checks the activity chart and the interference window against a test database. Each test writes
 * activities as rows, opens a window for site 7 and main contractor 3, and compares labels, bar
 * geometry, marker states and stored rows with values worked out from the dates. Interferences
 * follow a path from detection to saved rows, then to changes of state and deletion, and the tests
 * check that marker and table agree along it. Sheets opened by name are replaced in the window
 * registry by a fake whose callback plays the user's part. Replies to message boxes are queued
 * before the action that asks for them.
 */
#include "core/Globali.h"
#include "core/RegistroFinestre.h"
#include "platform/printer/stampante.h"
#include "siteplan/finestre/RegistraFinestre.h"
#include "siteplan/finestre/frmCronoInterf.h"
#include "siteplan/finestre/frmCronoProg.h"
#include "tests/support/database_programma.h"
#include "tests/support/scheda_attivita_finta.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>

using namespace tavro::test;
using Grafici::GraficoCrono;
namespace ui = platform::ui;

namespace {

// Keys given to the windows under test. Rows written with either key plus one belong to somebody
// else and must be neither drawn nor changed.
constexpr int kCantiere = 7;
constexpr int kPrincipale = 3;
const QDate k1Marzo(2007, 3, 1);

// Fixture for both windows. It supplies the rows and opens the window without showing it, so the
// tests call handlers directly or click buttons on a hidden form.
class CronoTest : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        ModuloCorrente = 2; // the period is the span of the activities
    }
    void TearDown() override
    {
        // The registry is global, and the callbacks registered by the tests capture local
        // variables by reference. Left in place, they would refer to variables that no longer
        // exist when a later test opens the same name.
        for (const char* n : {"frmSchedeRischio", "frmValutaInterf", "frmGestInter"})
            RegistroFinestre::Rimuovi(QLatin1String(n));
        ModuloCorrente = 0;
        DatabaseProgramma::TearDown();
    }
    // An activity from day `da` to day `a` of March 2007 (0: no date).
    void Attivita(const QString& des, int da, int a, int cantiere = kCantiere, int principale = kPrincipale)
    {
        // Day numbers count from 1, so day 3 is 1 March plus 2 days. A 0 becomes a NULL date.
        // AttiCod is left to the database, which numbers the rows in the order of insertion.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, "
                                                "AttiImprCod, AttiDes, AttiDataIni, AttiDataFine) VALUES (?, ?, 1, ?, ?, ?)"),
                                 {cantiere, principale, des, da ? QVariant(k1Marzo.addDays(da - 1)) : QVariant(),
                                  a ? QVariant(k1Marzo.addDays(a - 1)) : QVariant()});
    }
    // Stored state of one interference, or -1 if there is no such row. Site and main contractor
    // are part of the search because numbers repeat from site to site. The tests below pair 0 with
    // Valutata, 1 with Forzata and 2 with NonValutata.
    int Stato(int numero, int cantiere = kCantiere, int principale = kPrincipale)
    {
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT InteStato FROM Interferenze WHERE InteNumero = ? AND "
                                                          "InteCantCod = ? AND InteImprPrinc = ?"),
                                           {numero, cantiere, principale});
        return rs.Eof() ? -1 : rs.Fields(0).toInt();
    }
    template <class F>
    std::unique_ptr<F> Apri()
    {
        auto f = std::make_unique<F>();
        // Both keys must be set before Form_Load, which reads the activities they select.
        f->CantCod = kCantiere;
        f->PrincCod = kPrincipale;
        f->Form_Load();
        return f;
    }
};

TEST_F(CronoTest, CronoprogrammaDalleAttivitaConIGrigiELeQuote)
{
    Attivita(QStringLiteral("Scavi"), 1, 10);
    Attivita(QStringLiteral("Getto"), 3, 4);
    Attivita(QStringLiteral("Armature"), 4, 6);
    Attivita(QStringLiteral("Solai"), 5, 7);
    Attivita(QStringLiteral("Tetto"), 8, 9);
    // Were this row of another main contractor read, the period would stretch to 30 days and a
    // sixth activity would appear.
    Attivita(QStringLiteral("Altra impresa principale"), 1, 30, kCantiere, kPrincipale + 1);
    auto f = Apri<frmCronoProg>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cronoprogramma delle attività"));
    EXPECT_EQ(f->lblDataIniCant->text(), QStringLiteral("01/03/2007"));
    EXPECT_EQ(f->lblDataFineCant->text(), QStringLiteral("10/03/2007"));
    EXPECT_EQ(f->lblGiorniCant->text(), QStringLiteral("Giorni durata cantiere : 10"));
    // Width of one day: the chart's 7965 units divided by the 10 days from 1 to 10 March, both
    // included.
    EXPECT_DOUBLE_EQ(f->NTwip(), 796.5);
    EXPECT_EQ(f->MaxAttLette, 5);
    // The greys go down in steps of 25, and the fifth activity starts again from 225.
    const int grigi[] = {225, 200, 175, 150, 225};
    ASSERT_EQ(f->pibcrono->Righe().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(qRed(f->pibcrono->Attivita()[size_t(i)].colore), grigi[i]) << i;
    const auto& getto = f->pibcrono->Righe()[1];
    EXPECT_EQ(f->pibcrono->Attivita()[size_t(getto.attivita)].AttiDes, QStringLiteral("Getto"));
    // Getto starts on 3 March, two days after the period does: 2565 + 2 x 796.5 = 4158. It lasts 3
    // and 4 March, so its width is 2 x 796.5 = 1593.
    EXPECT_DOUBLE_EQ(getto.barra.Left, 4158);
    EXPECT_DOUBLE_EQ(getto.barra.Width, 1593);
    EXPECT_DOUBLE_EQ(getto.barra.Top, 495);
    EXPECT_TRUE(f->cmdStampa->isEnabled());
}

// A row without dates gives neither a start nor an end. The window must still open, with a notice
// in the chart, empty date labels and printing disabled with a tooltip.
TEST_F(CronoTest, SenzaAttivitaDatateIlGraficoLoDice)
{
    Attivita(QStringLiteral("Da programmare"), 0, 0);
    auto f = Apri<frmCronoProg>();
    EXPECT_FALSE(f->PeriodoValido());
    EXPECT_FALSE(f->pibcrono->Avviso().isEmpty());
    EXPECT_TRUE(f->lblDataIniCant->text().isEmpty()); // not 30/12/1899
    EXPECT_FALSE(f->cmdStampa->isEnabled());
    EXPECT_FALSE(f->cmdStampa->toolTip().isEmpty());
}

TEST_F(CronoTest, FuoriDalModuloDueIlPeriodoDelCantiere)
{
    // With this module the period comes from the site's own dates, 1 to 20 March, and not from the
    // span of the activities.
    ModuloCorrente = 10;
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantDataIniLav, CantDataFineLav, "
                                            "CantGiorniCantiere) VALUES (?, 'Scuola di via Roma', ?, ?, 20)"),
                             {kCantiere, k1Marzo, k1Marzo.addDays(19)});
    Attivita(QStringLiteral("Scavi"), 2, 3);
    auto f = Apri<frmCronoProg>();
    EXPECT_EQ(f->lblTitolo->text(), QStringLiteral("Scuola di via Roma"));
    EXPECT_EQ(f->lblGiorniCant->text(), QStringLiteral("Giorni durata cantiere : 20"));
    // The same 7965 units now cover 20 days, which gives 398.25 a day.
    EXPECT_DOUBLE_EQ(f->NTwip(), 398.25);
    // Scavi starts on 2 March, one day into the site's period. Had the period been taken from the
    // activity, the bar would sit at 2565.
    EXPECT_DOUBLE_EQ(f->pibcrono->Righe().front().barra.Left, 2565 + 398.25);
}

TEST_F(CronoTest, DoppioClicApreLaSchedaERidisegna)
{
    // Eighteen rows are more than the chart shows at once, so the scroll bar is in use before the
    // sheet is opened.
    for (int i = 1; i <= 18; ++i) Attivita(QStringLiteral("Fase %1").arg(i), 1, 2);
    auto f = Apri<frmCronoProg>();
    ASSERT_TRUE(f->pibcrono->VsCrono()->isEnabled());

    QVariantMap ricevuti;
    // The first function creates the fake sheet and the second runs in place of showing it. It
    // notes the keys the sheet received, then changes the table before control returns to the
    // chart.
    RegistroFinestre::Registra(
        QStringLiteral("frmSchedeRischio"), [] { return new SchedaAttivitaFinta; },
        [&](QWidget* w) {
            for (const char* p : {"CantCod", "AttiCod", "PrincCod"}) ricevuti[QLatin1String(p)] = w->property(p);
            // The sheet removes all but two activities of the site.
            ConnessioneDati->Execute(QStringLiteral("DELETE FROM Attivita_di_cantiere WHERE AttiCod > 2"));
        });
    // Taken before the double click, because the redraw replaces the list of activities.
    const int codice = f->pibcrono->Attivita().front().AttiCod.toInt();
    f->lblPeriodo_DblClick(0);
    EXPECT_EQ(ricevuti.value(QStringLiteral("CantCod")).toInt(), kCantiere);
    EXPECT_EQ(ricevuti.value(QStringLiteral("AttiCod")).toInt(), codice);
    EXPECT_EQ(ricevuti.value(QStringLiteral("PrincCod")).toInt(), kPrincipale);
    // Redrawn with two rows and no scroll bar left over.
    EXPECT_EQ(f->pibcrono->Righe().size(), 2u);
    // isVisible would be false in any case, as the window is never shown, so the test asks
    // isHidden.
    EXPECT_TRUE(f->pibcrono->VsCrono()->isHidden());
}

TEST_F(CronoTest, StampaDallaFinestraSulleOpzioni)
{
    // At 28 rows a page, 30 activities fill one page and leave two rows for the second.
    for (int i = 1; i <= 30; ++i) Attivita(QStringLiteral("Fase %1").arg(i), 1, 5);
    // 5 mm rows, and a row height never set (0, as on a first start), which
    // prints 5 mm rows too and stays 0.
    for (int altezza : {5, 0}) {
        // Each pass writes the options row with code 1 again, so the previous one has to go first.
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM Opzioni"));
        ConnessioneDati->Execute(
            QStringLiteral("INSERT INTO Opzioni (PersCod, PersFormatoCrono, PersAltCrono) VALUES (1, 1, ?)"), {altezza});
        auto f = Apri<frmCronoProg>();
        const QString pdf = Percorso(QStringLiteral("crono%1.pdf").arg(altezza));
        // The output is sent to a file before the click; the shared printer is reset afterwards,
        // before the file is read.
        platform::printer::StampaSuPdf(pdf);
        f->cmdStampa->click();
        platform::printer::Printer().Azzera();
        QProcess p;
        // Needs the pdftotext program; the dash sends the text to standard output. If it does not
        // start, or takes over 30 seconds, the ASSERT ends the test.
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString testo = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 1/2"))) << "28 rows a page, height " << altezza;
        EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 2/2"))) << altezza;
        // Length of each activity from 1 to 5 March, counted with both ends.
        EXPECT_TRUE(testo.contains(QStringLiteral("5 gg"))) << altezza;
        EXPECT_EQ(Conta(QStringLiteral("Opzioni WHERE PersAltCrono = %1").arg(altezza)), 1);
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// Adds the activities for the interference tests. B and C never meet and A is alone on days 6 and
// 7, so the overlaps stay two separate periods.
class InterferenzeTest : public CronoTest {
protected:
    void SetUp() override
    {
        CronoTest::SetUp();
        // Two periods: 3-5 (A, B) and 8-9 (A, C).
        Attivita(QStringLiteral("A"), 1, 10);
        Attivita(QStringLiteral("B"), 3, 5);
        Attivita(QStringLiteral("C"), 8, 9);
    }
};

TEST_F(InterferenzeTest, SegnaliRossiPrimaDiRegistrareEGialloDopoLaForzatura)
{
    // Another site's interference number 2 must stay as it is.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteStato) "
                                            "VALUES (?, ?, 2, 2)"),
                             {kCantiere + 1, kPrincipale});
    auto f = Apri<frmCronoInterf>();
    ASSERT_EQ(f->Nperiodi(), 2);
    EXPECT_EQ(f->lblGiorniCant->text(), QStringLiteral("Numero interferenze :  2"));
    // Markers are numbered from 1. The first starts on 3 March, at the same 2565 + 2 x 796.5 as a
    // bar starting that day.
    EXPECT_DOUBLE_EQ(f->pibcrono->GeometriaSegnale(1).x1, 4158);
    for (int i : {1, 2}) EXPECT_EQ(f->pibcrono->StatoSegnale(i), GraficoCrono::NonValutata);
    // Until the interferences are saved there is nothing to delete or list, so only the save
    // button works and the marker's menu offers nothing.
    EXPECT_TRUE(f->cmdOper[0]->isEnabled());
    EXPECT_FALSE(f->cmdOper[2]->isEnabled());
    EXPECT_FALSE(f->cmdInter->isEnabled());
    const auto nulla = f->Voci(2);
    EXPECT_FALSE(nulla.valuta || nulla.forza || nulla.cancella);
    f->pibInterf_DblClick(1); // nothing stored: nothing opens

    f->cmdOper[0]->click();
    EXPECT_EQ(Conta(QStringLiteral("Interferenze WHERE InteCantCod = 7")), 2);
    EXPECT_FALSE(f->cmdOper[0]->isEnabled());
    EXPECT_TRUE(f->cmdOper[2]->isEnabled());
    EXPECT_TRUE(f->cmdInter->isEnabled());
    EXPECT_EQ(f->pibcrono->StatoSegnale(2), GraficoCrono::NonValutata);
    const auto dopo = f->Voci(2);
    EXPECT_TRUE(dopo.valuta && dopo.forza && !dopo.cancella);

    // Pressing on a marker stores its number in NInterferenza, which is the interference
    // GestionePicInterf then acts on.
    f->pibInterf_MouseDown(2, 2, 0, 0, 0);
    EXPECT_EQ(f->NInterferenza, 2);
    // Command 1 forces the interference. Marker and stored row both change, while number 1 keeps
    // state 2.
    f->GestionePicInterf(1);
    EXPECT_EQ(f->pibcrono->StatoSegnale(2), GraficoCrono::Forzata);
    EXPECT_EQ(Stato(2), 1);
    EXPECT_EQ(Stato(1), 2);
    EXPECT_EQ(Stato(2, kCantiere + 1), 2);
    const auto forzata = f->Voci(2);
    // A forced interference can no longer be forced, but now it can be cancelled.
    EXPECT_TRUE(forzata.valuta && !forzata.forza && forzata.cancella);

    // Opened again: the stored state shows, nothing is asked.
    auto g = Apri<frmCronoInterf>();
    EXPECT_EQ(g->pibcrono->StatoSegnale(1), GraficoCrono::NonValutata);
    EXPECT_EQ(g->pibcrono->StatoSegnale(2), GraficoCrono::Forzata);

    g->NInterferenza = 2;
    // Command 3 cancels the forced state: the marker returns to NonValutata and the row to 2, as
    // after the first save.
    g->GestionePicInterf(3);
    EXPECT_EQ(g->pibcrono->StatoSegnale(2), GraficoCrono::NonValutata);
    EXPECT_EQ(Stato(2), 2);
}

// Stored rows that differ from the detection, the update declined: a marker
// shows the state of a row whose dates enclose its period, else none.
TEST_F(InterferenzeTest, SegnaliDalleRigheCheRacchiudonoIlPeriodo)
{
    // Writes a stored interference directly, with days of March counted from 1 as in Attivita. The
    // activity list is the same for both rows.
    const auto riga = [](int numero, int da, int a, int stato) {
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, "
                                                "InteDataIni, InteDataFine, InteAtti, InteStato) VALUES (?, ?, ?, ?, ?, '1,2,', ?)"),
                                 {kCantiere, kPrincipale, numero, k1Marzo.addDays(da - 1), k1Marzo.addDays(a - 1), stato});
    };
    riga(1, 1, 6, 1); // encloses 3-5
    riga(2, 8, 8, 0); // ends before 8-9 does
    // The question about updating the stored rows comes while the form loads, so the reply has to
    // be ready before Apri.
    dialoghi.Rispondi(ui::vbNo);
    auto f = Apri<frmCronoInterf>();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(f->pibcrono->StatoSegnale(1), GraficoCrono::Forzata);
    // Row 2 covers only 8 March and so does not enclose 8-9, which leaves the marker without a
    // state.
    EXPECT_EQ(f->pibcrono->StatoSegnale(2), GraficoCrono::Nessuno);
    EXPECT_EQ(Conta(QStringLiteral("Interferenze WHERE InteCantCod = 7")), 2);
}

TEST_F(InterferenzeTest, ValutazioneEdElencoApertiPerNome)
{
    auto f = Apri<frmCronoInterf>();
    // The rows must exist first, since a double click on an unsaved interference opens nothing.
    f->cmdOper[0]->click();
    QStringList aperte;
    for (const char* nome : {"frmValutaInterf", "frmGestInter"})
        RegistroFinestre::Registra(
            QLatin1String(nome), [] { return new SchedaAttivitaFinta; }, [&, nome](QWidget* w) {
            aperte << QLatin1String(nome) + QStringLiteral(" %1/%2").arg(w->property("CantCod").toInt()).arg(w->property("PrincCod").toInt());
            // The sheet confirms an evaluation of the interference pointed at.
            if (QLatin1String(nome) == QLatin1String("frmValutaInterf"))
                f->ImpostaStatoSegnale(f->NInterferenza, 0); });
    // The double click sets NInterferenza before the sheet opens. The callback relies on this to
    // mark interference 2 with state 0, shown as Valutata.
    f->pibInterf_DblClick(2);
    EXPECT_EQ(f->NInterferenza, 2);
    EXPECT_EQ(f->pibcrono->StatoSegnale(2), GraficoCrono::Valutata);
    f->cmdInter->click();
    EXPECT_EQ(aperte, (QStringList{QStringLiteral("frmValutaInterf 7/3"), QStringLiteral("frmGestInter 7/3")}));
}

TEST_F(InterferenzeTest, EliminaDopoConfermaRiportaTuttoARosso)
{
    auto f = Apri<frmCronoInterf>();
    f->cmdOper[0]->click();
    f->NInterferenza = 1;
    // Interference 1 is forced first, so that the refusal has a state to preserve and the deletion
    // one to lose.
    f->GestionePicInterf(1);
    dialoghi.Rispondi(ui::vbNo);
    f->cmdOper[2]->click();
    EXPECT_EQ(Conta(QStringLiteral("Interferenze WHERE InteCantCod = 7")), 2);
    EXPECT_EQ(f->pibcrono->StatoSegnale(1), GraficoCrono::Forzata);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdOper[2]->click();
    EXPECT_EQ(Conta(QStringLiteral("Interferenze WHERE InteCantCod = 7")), 0);
    EXPECT_EQ(f->pibcrono->StatoSegnale(1), GraficoCrono::NonValutata);
    // The periods are still detected from the activities, so their markers remain and they can be
    // saved again.
    EXPECT_TRUE(f->cmdOper[0]->isEnabled());
    EXPECT_FALSE(f->cmdInter->isEnabled());
}

TEST_F(CronoTest, NessunaInterferenzaLoDiceENonApreLaFinestra)
{
    // Day 4 separates the two activities, so they share no day and no period is found.
    Attivita(QStringLiteral("A"), 1, 3);
    Attivita(QStringLiteral("B"), 5, 8);
    siteplan::RegistraFinestre();
    QWidget* w = RegistroFinestre::Crea(QStringLiteral("frmCronoInterf"));
    ASSERT_TRUE(w);
    w->setProperty("CantCod", kCantiere);
    w->setProperty("PrincCod", kPrincipale);
    dialoghi.Rispondi(ui::vbOK);
    // Goes through the registered show function, since that is the step that puts up the message
    // and leaves the window closed. The widget still exists afterwards and the test deletes it.
    RegistroFinestre::ModoMostra(QStringLiteral("frmCronoInterf"))(w);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().front().testo, QStringLiteral("Nessuna interferenza riscontrata"));
    EXPECT_EQ(dialoghi.Mostrati().front().titolo, QStringLiteral("Gestione interferenze"));
    EXPECT_FALSE(w->isVisible());
    delete w;
}

} // namespace

namespace {

TEST_F(InterferenzeTest, UnoStatoNonRegistratoLoDiceEIlSegnaleRestaQuelloDato)
{
    auto f = Apri<frmCronoInterf>();
    f->cmdOper[0]->click();
    // The rows were saved normally; dropping the table now makes the later change of state fail in
    // the database.
    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Interferenze"));
    dialoghi.Rispondi(ui::vbOK);
    f->NInterferenza = 1;
    f->GestionePicInterf(1);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    const auto& box = dialoghi.Mostrati().front();
    EXPECT_EQ(box.titolo, QStringLiteral("Cancella valutazione"));
    EXPECT_EQ(box.flags, ui::vbOKOnly);
    EXPECT_TRUE(box.testo.startsWith(QStringLiteral("Operazione non effettuata!\n"))) << box.testo.toStdString();
    // The fixed opening, line break included, is 27 characters long, so a longer text means that a
    // reason follows it.
    EXPECT_GT(box.testo.size(), 27);
    EXPECT_EQ(f->pibcrono->StatoSegnale(1), GraficoCrono::Forzata); // set before the statement
}

} // namespace
