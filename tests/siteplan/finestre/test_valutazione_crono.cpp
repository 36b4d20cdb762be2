// The interference chart and the evaluation sheet together, both opened as
// the program opens them: a marker evaluated through the sheet turns green,
// and the list opened from the chart shows the stored state.
#include "core/Globali.h"
#include "core/RegistroFinestre.h"
#include "forms/FinestraComune.h"
#include "forms/frmSceltaGriglia.h"
#include "siteplan/finestre/RegistraFinestre.h"
#include "siteplan/finestre/frmCronoInterf.h"
#include "siteplan/finestre/frmGestInter.h"
#include "siteplan/finestre/frmValutaInterf.h"
#include "tests/core/dbcore.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace tavro::test;
using Grafici::GraficoCrono;

namespace {

// Drives two windows that block their caller from inside a single-threaded test. A step is queued
// first with QuandoAperta, then the call that opens the window is made; the step runs inside that
// window's event loop and presses a button there, after which the call returns. What the
// evaluation step stored is then read back from the chart's marker, the database and the list.
// Teardown takes the window names out of the registry and zeroes ModuloCorrente before the base
// drops the connection.
class ValutazioneCronoTest : public DbCore {
protected:
    void TearDown() override
    {
        for (const char* n : {"frmCronoProg", "frmCronoInterf", "frmSchedeRischio", "frmValutaInterf", "frmGestInter",
                              "frmFattoriInterferenze", "frmAnagMisurePrev"})
            RegistroFinestre::Rimuovi(QLatin1String(n));
        ModuloCorrente = 0;
        DbCore::TearDown();
    }
    // Runs `passo` on the modal window of that name once it is shown.
    void QuandoAperta(const char* nome, std::function<void(QWidget*)> passo)
    {
        // A zero timer fires only when an event loop next runs, so it must be queued before the
        // blocking call; queued after it, the step would come too late.
        QTimer::singleShot(0, [nome, passo] {
            QWidget* w = RegistroFinestre::FinestraAperta(QLatin1String(nome));
            ASSERT_TRUE(w && w->isVisible()) << nome;
            passo(w);
        });
    }
};

TEST_F(ValutazioneCronoTest, IlSegnaleSegueLaValutazioneRegistrata)
{
    ModuloCorrente = 10;
    siteplan::RegistraFinestre();
    for (const char* sql : {"INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (1, 'Alfa')",
                            "INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, "
                            "AttiDataIni, AttiDataFine) VALUES (7, 0, 1, 'A', '2007-03-01 00:00:00', '2007-03-10 00:00:00')",
                            "INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, "
                            "AttiDataIni, AttiDataFine) VALUES (7, 0, 1, 'B', '2007-03-03 00:00:00', '2007-03-05 00:00:00')"})
        ConnessioneDati->Execute(QString::fromUtf8(sql));
    frmCronoInterf crono;
    crono.CantCod = 7;
    crono.PrincCod = 0;
    crono.Form_Load();
    // A runs from 1 to 10 March and B from 3 to 5 March, so they overlap once, from 3 to 5, which
    // gives the single period.
    ASSERT_EQ(crono.Nperiodi(), 1);
    crono.cmdOper[0]->click();
    EXPECT_EQ(crono.pibcrono->StatoSegnale(1), GraficoCrono::NonValutata);

    QuandoAperta("frmValutaInterf", [](QWidget* w) {
        auto* f = static_cast<frmValutaInterf*>(w);
        EXPECT_EQ(f->Numero(), 1);
        EXPECT_EQ(f->GridAtti->model()->rowCount(), 2);
        f->txtCompDes->setPlainText(QStringLiteral("Lavorazioni in aree distinte"));
        f->cmdOper[0]->click();
    });
    crono.pibInterf_DblClick(1);
    // Read from the same chart object with no reload by the test, so the double click itself has
    // to refresh the marker.
    EXPECT_EQ(crono.pibcrono->StatoSegnale(1), GraficoCrono::Valutata);
    EXPECT_EQ(Conta(QStringLiteral("Interferenze WHERE InteStato = 0 AND InteComp = 'Lavorazioni in aree distinte'")), 1);

    QuandoAperta("frmGestInter", [](QWidget* w) {
        auto* l = static_cast<frmGestInter*>(w);
        EXPECT_EQ(TestoCella(l->Grid, 0, 4), QStringLiteral("Valutata"));
        l->cmdOper[1]->click();
    });
    crono.cmdInter->click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
