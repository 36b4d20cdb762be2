// The noise document (module 4) built for a company of 100 workers and for
// one of 1,000, each worker exposed to 10 sources (half daily, half weekly,
// one in three with a hearing protector, bands A to D all present), the two
// builds timed in turns so that the machine's load weighs on both alike.
// Prints the ratio of the two (goal: at most 10, linear). The building time
// leaves out LibreOffice's layout of the contents.
#include "bench/bench_comune.h"
#include "company/dati/cAziende.h"
#include "companydocs/dati/DocumentoAzienda.h"
#include "core/Globali.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString g_bin;
constexpr int SorgentiPerLavoratore = 10;

// Company `ditta` with `lavoratori` workers linked to its ten sources.
void Popola(platform::db::Connection& c, int ditta, int lavoratori)
{
    c.BeginTrans();
    QVariantList sorgenti;
    for (int s = 1; s <= SorgentiPerLavoratore; ++s) {
        c.Execute(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruMis1, SoruMis2, SoruMis3, "
                                 "SoruLeq, SoruELeq, SoruLpeak) VALUES (?, ?, 84.2, 85.1, 86.0, 85.2, 1.1, 128)"),
                  {ditta, QStringLiteral("Sorgente %1").arg(s)});
        sorgenti << c.UltimoId();
    }
    c.Execute(QStringLiteral("INSERT INTO Dispositivi_Attenuazione_Rumore (DpiDes, DpiSNR, DpiH, DpiM, DpiL) VALUES "
                             "('Cuffia', 28, 32, 25, 18)"));
    const qint64 dpi = c.UltimoId();
    for (int l = 1; l <= lavoratori; ++l) {
        // exposure 79, 83, 86, 89 + 1: bands A to D in turn
        const double livello = 79 + 3.3 * (l % 4);
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, LavoMans, LavoValRumore, "
                                 "LavoMinTot1, LavoLexD1, LavoELexD1, LavoLexD2, LavoELexD2, LavoLexw, LavoELexw, "
                                 "LavoLpeakMax, LavoDpiId, LavoDpiLex, LavoDpiLPeak, LavoRumoVibra, LavoDesRumoVibra) "
                                 "VALUES (?, ?, 'Operaio', ?, 480, ?, 1, ?, 1, ?, 1, 128, ?, 65.5, 110, ?, 'Utensili')"),
                  {ditta, QStringLiteral("Lavoratore %1").arg(l, 4, 10, QChar(u'0')), l % 2 ? "G" : "S", livello,
                   livello, livello, l % 3 == 0 ? dpi : 0, l % 5 == 0 ? -1 : 0});
        const qint64 id = c.UltimoId();
        for (const QVariant& s : sorgenti)
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, "
                                     "SolaTempo2, SolaTempo3, SolaTempo4, SolaTempo5) VALUES (?, ?, ?, 48, 48, 48, 48, 48)"),
                      {ditta, id, s});
    }
    for (int tipo = 0; tipo < 4; ++tipo)
        c.Execute(QStringLiteral("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1, MiprDes2, "
                                 "MiprDes3) VALUES (?, 4, ?, 'Informazione', 'Protettori', 'Sorveglianza')"),
                  {ditta, tipo});
    c.Execute(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) "
                             "VALUES (?, 4, 0, 'Emissione', #2024-01-10#)"),
              {ditta});
    c.CommitTrans();
}

struct Silenzioso : documents::Rapporto {
    void ScriviLog(const QString&, bool) override {}
    void MostraErrore(int, const QString& m) override { std::fprintf(stderr, "%s\n", qPrintable(m)); }
};

// Seconds of one build of company `ditta`'s document.
double Documento(benchmark::State& state, int ditta)
{
    cAziende a;
    a.DittaCod = ditta;
    a.DittaRaso = QStringLiteral("Azienda di prova");
    a.DittaDesAttivita = QStringLiteral("Produzione");
    return bench::Secondi(state, [&] {
        Silenzioso r;
        if (!companydocs::GeneraDocumento(a, 4, g_bin, r))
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
    const QString dist = qEnvironmentVariable("TAVRO_DIST", QCoreApplication::applicationDirPath() + "/../dist");
    g_bin = QDir::cleanPath(dist + QStringLiteral("/Bin"));
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    bench::NuovoDb(*ConnessioneDati, dir.filePath(QStringLiteral("bench.db")), tavro::test::FileSchema());
    Popola(*ConnessioneDati, 1, 100);
    Popola(*ConnessioneDati, 2, 1000);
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
