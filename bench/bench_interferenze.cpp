// Interference detection of a site with 200 and 2,000 activities (the read of
// the activities and the sweep over their dates), against sorting the same
// dates in C++ in the same run. Prints each ratio and how the detection grows
// from 200 to 2,000 activities next to n log n (goal: no worse).
//
// The interference chart on the same sites, their interferences stored and
// partly evaluated: the opening (detection, chart, markers with their stored
// states, buttons, reconciliation, first paint) at both sizes, and one scroll
// step at 2,000 activities (the rows move and are painted) in turns with the
// chronoprogram's step on the same site. Prints the opening's growth (goal:
// at most 12 times) and the step against the chronoprogram's (at most 2).
#include "bench/bench_comune.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "siteplan/dati/Interferenze.h"
#include "siteplan/finestre/frmCronoInterf.h"
#include "siteplan/finestre/frmCronoProg.h"
#include "tests/support/dialoghi_scriptati.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace bench;

namespace {

const int Dimensioni[] = {200, 2000};

// Site n holds n activities, each a few days to a few weeks long, starting in
// its first 2n days: about eight under way on a day at both sizes, so that the
// lists of activities do not grow with n and the growth is the detection's.
void Prepara(const QString& file)
{
    platform::db::Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    QRandomGenerator gen(39);
    c.BeginTrans();
    for (int n : Dimensioni)
        for (int k = 0; k < n; ++k) {
            const QDate ini = QDate(2024, 1, 1).addDays(gen.bounded(2 * n));
            c.Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, "
                                     "AttiDataIni, AttiDataFine) VALUES (?, 7, 1, ?, ?, ?)"),
                      {n, QStringLiteral("Fase di lavoro %1").arg(k + 1), ini, ini.addDays(gen.bounded(2, 30))});
        }
    c.CommitTrans();
    c.Close();

    // The interferences stored, a third of them evaluated and a third forced.
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ConnessioneDati->Open(file);
    for (int n : Dimensioni) {
        ModInterferenze::Interferenze i(n, 7);
        if (!i.RilevaInterferenze() || !i.RegistraInterferenze()) std::exit(1);
        ModClassi::Connessione().Execute(QStringLiteral("UPDATE Interferenze SET InteStato = InteNumero % 3 WHERE InteCantCod = ?"), {n});
    }
    ConnessioneDati.reset();
}

void ApriConnessione()
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ConnessioneDati->Open(FileDb());
}

// Counts the paints of a widget, to be sure a step was painted.
class Pitture : public QObject {
public:
    explicit Pitture(QWidget* w) { w->installEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

template <class F>
std::unique_ptr<F> Finestra(int n)
{
    auto f = std::make_unique<F>();
    f->CantCod = n;
    f->PrincCod = 7;
    f->Form_Load();
    f->show();
    QCoreApplication::processEvents();
    return f;
}

// The opening as the user waits for it: loaded, shown and painted.
void ApriGrafico(benchmark::State& state, int n)
{
    ApriConnessione();
    for (auto _ : state) {
        auto f = Finestra<frmCronoInterf>(n);
        if (f->Nperiodi() == 0 || f->pibcrono->StatoSegnale(1) == Grafici::GraficoCrono::Nessuno)
            state.SkipWithError("grafico senza interferenze registrate");
        f->hide();
    }
    ConnessioneDati.reset();
}

// One step of the scroll bar of a shown chart, painted.
double Passo(benchmark::State& state, FinestraCrono& f, Pitture& p)
{
    return Secondi(state, [&] {
        QScrollBar* vs = f.pibcrono->VsCrono();
        const int prima = p.n;
        vs->setValue(vs->value() < vs->maximum() ? vs->value() + 1 : vs->minimum());
        QCoreApplication::processEvents();
        if (p.n == prima) state.SkipWithError("passo non dipinto");
    });
}

void Scorri(benchmark::State& state)
{
    ApriConnessione();
    {
        auto interf = Finestra<frmCronoInterf>(2000);
        auto crono = Finestra<frmCronoProg>(2000);
        Pitture pi(interf->pibcrono), pc(crono->pibcrono);
        if (!interf->pibcrono->VsCrono()->isEnabled() || !crono->pibcrono->VsCrono()->isEnabled())
            state.SkipWithError("nessuna barra di scorrimento");
        InTurno(
            state, [&] { return Passo(state, *interf, pi); }, [&] { return Passo(state, *crono, pc); }, "crono_ms");
    }
    ConnessioneDati.reset();
}

void Rileva(benchmark::State& state, int n)
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ConnessioneDati->Open(FileDb());
    ModInterferenze::Interferenze i(n, 7);
    for (auto _ : state) {
        if (!i.RilevaInterferenze() || i.Nperiodi() == 0) state.SkipWithError("rilevazione fallita");
        benchmark::DoNotOptimize(i.Nperiodi());
    }
    ConnessioneDati.reset();
}

// The floor: the same start and end dates, already in memory, sorted.
void OrdinaDate(benchmark::State& state, int n)
{
    platform::db::Connection c;
    c.Open(FileDb());
    std::vector<qint64> date;
    auto rs = c.Execute(QStringLiteral("SELECT AttiDataIni, AttiDataFine FROM Attivita_di_cantiere WHERE AttiCantCod = ?"), {n});
    for (; !rs.Eof(); rs.MoveNext()) {
        date.push_back(rs.Fields(0).toDate().toJulianDay());
        date.push_back(rs.Fields(1).toDate().toJulianDay());
    }
    for (auto _ : state) {
        std::vector<qint64> copia = date;
        std::sort(copia.begin(), copia.end());
        benchmark::DoNotOptimize(copia.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    tavro::test::DialoghiScriptati dialoghi;
    platform::ui::ImpostaDialoghi(&dialoghi);
    ModuloCorrente = 2; // the charts' period is the span of the activities
    Prepara(dir.filePath(QStringLiteral("Tavro.Mdb")));
    for (int n : Dimensioni) {
        benchmark::RegisterBenchmark(("ApriGrafico" + std::to_string(n)).c_str(), ApriGrafico, n)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("Rileva" + std::to_string(n)).c_str(), Rileva, n)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("OrdinaDate" + std::to_string(n)).c_str(), OrdinaDate, n)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("Scorri2000", Scorri)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    for (int n : Dimensioni)
        std::printf("%d attività: rilevazione %.3f ms, ordinamento delle date %.4f ms, rapporto %.1f\n", n,
                    r.tempi["Rileva" + std::to_string(n)], r.tempi["OrdinaDate" + std::to_string(n)],
                    r.Rapporto("Rileva" + std::to_string(n), "OrdinaDate" + std::to_string(n)));
    const double crescita = r.Rapporto("Rileva2000", "Rileva200");
    const double nlogn = (2000 * std::log(2000.0)) / (200 * std::log(200.0));
    std::printf("Crescita da 200 a 2000 attività: %.1f volte (n log n: %.1f volte; obiettivo: non oltre)\n", crescita, nlogn);
    if (const double x = r.Rapporto("ApriGrafico2000", "ApriGrafico200"); x > 0)
        std::printf("Apertura del grafico delle interferenze: %.1f ms a 200 attività, %.1f ms a 2000; crescita %.1f "
                    "volte (obiettivo <= 12)\n",
                    r.tempi["ApriGrafico200"], r.tempi["ApriGrafico2000"], x);
    if (const double x = r.RapportoContatore("Scorri2000", "Scorri2000/crono_ms"); x > 0)
        std::printf("Un passo di scorrimento a 2000 attività: interferenze %.2f ms, cronoprogramma %.2f ms, rapporto "
                    "%.2f (obiettivo <= 2)\n",
                    r.tempi["Scorri2000"], r.contatori["Scorri2000/crono_ms"], x);
    if (!dialoghi.Mostrati().empty()) std::printf("box inattesi: %zu\n", dialoghi.Mostrati().size());
    platform::ui::ImpostaDialoghi(nullptr);
    benchmark::Shutdown();
    return 0;
}
