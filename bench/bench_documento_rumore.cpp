// The noise document (module 4) built for a company of 100 workers and for
// one of 1,000, each worker exposed to 10 sources (half daily, half weekly,
// one in three with a hearing protector, bands A to D all present), the two
// builds timed in turns so that the machine's load weighs on both alike.
// Prints the ratio of the two (goal: at most 10, linear). The building time
// leaves out LibreOffice's layout of the contents.
#include "bench/bench_comune.h"
#include "core/Globali.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString g_bin;

// Seconds of one build of company `ditta`'s document.
double Documento(benchmark::State& state, int ditta)
{
    return bench::Secondi(state, [&] {
        if (!bench::DocumentoRumore(ditta, g_bin))
            state.SkipWithError("documento non costruito");
    });
}

// The 1,000 workers' build is the iteration's time; the 100 workers' goes
// to a counter.
void Rumore(benchmark::State& state)
{
    bench::InTurno(
        state, [&] { return Documento(state, 2); }, [&] { return Documento(state, 1); }, "cento_ms");
}

BENCHMARK(Rumore)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("TAVRO_IMPAGINAZIONE", "0"); // building time, without LibreOffice's layout
    QTemporaryDir dir;
    g_bin = bench::AvviaDocumenti(dir);
    bench::AziendaRumore(*ConnessioneDati, 1, 100);
    bench::AziendaRumore(*ConnessioneDati, 2, 1000);
    benchmark::Initialize(&argc, argv);
    bench::Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    if (const double x = r.RapportoContatore("Rumore", "Rumore/cento_ms"); x > 0)
        std::printf("1000 lavoratori: %.0f ms, 100 lavoratori: %.0f ms, rapporto %.2f (obiettivo: al massimo 10)\n",
                    r.tempi["Rumore"], r.contatori["Rumore/cento_ms"], x);
    ConnessioneDati.reset();
    benchmark::Shutdown();
    return 0;
}
