// The memory of the document trees against the C library's, and the
// replacement of a paragraph's placeholders.
//
// Peak memory: the noise document built for a company of 3,000 workers
// (each exposed to ten sources), and 100,000 placeholders of one paragraph
// replaced, each in a process of its own with the trees' blocks from the
// layer's regions and in another with them from malloc, in turns; the peak
// is the process's resident maximum. Prints each ratio (goal: at most 1.1).
//
// Time: the replacement of the placeholders of one paragraph of 100,000
// against one of 10,000, in turns (goal: at most 12, linear in the
// paragraph's length).
#include "bench/bench_comune.h"
#include "core/Globali.h"
#include "platform/wordproc/interno.h"
#include "platform/wordproc/modelli.h"
#include "platform/wordproc/wordproc.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace wp = platform::wordproc;

namespace {

constexpr int Lavoratori = 3000;
constexpr int Ditta = 1;
constexpr int Segnaposto[] = {10000, 100000};
const QString Cercato = QStringLiteral("<vv_Valore>");

QString g_bin;

// The paragraph of `n` placeholders, each in a sentence of its own.
QString Paragrafo(int n)
{
    QString t;
    t.reserve(n * 28);
    for (int i = 0; i < n; ++i)
        t += QStringLiteral("Voce ") + Cercato + QStringLiteral(" in elenco; ");
    return t;
}

QString FileParagrafo(const QTemporaryDir& dir, int n)
{
    return dir.filePath(QStringLiteral("paragrafo%1.dat").arg(n));
}

// Opens the document of one paragraph and replaces its placeholders; the
// seconds of the replacement alone, negative when not all were replaced.
// The C library's free memory goes back to the system first, so that the
// smaller paragraph does not find warm the pages the larger one left: each
// pays its own.
double Sostituisci(const QString& file, int n)
{
    wp::Application word;
    wp::Document d = word.Documents().Open(file);
    malloc_trim(0);
    QElapsedTimer t;
    t.start();
    const int fatte = word.Selection().Find().ExecuteAll({{Cercato, QStringLiteral("valore scritto")}});
    const double secondi = t.nsecsElapsed() / 1e9;
    d.Close(wp::wdDoNotSaveChanges);
    return fatte == n ? secondi : -1;
}

// The paragraph of 100,000 placeholders is the iteration's time; the one of
// 10,000 goes to a counter.
void Sostituzioni(benchmark::State& state, const QTemporaryDir* dir)
{
    bench::InTurno(
        state, [&] { return Sostituisci(FileParagrafo(*dir, Segnaposto[1]), Segnaposto[1]); },
        [&] { return Sostituisci(FileParagrafo(*dir, Segnaposto[0]), Segnaposto[0]); }, "diecimila_ms");
}

// ---- a measured process ----------------------------------------------------

// What a child does, the trees' blocks from malloc when asked: the noise
// document of the database `argomento`, or the replacement in the paragraph
// file `argomento`. 0 when done.
int Figlio(const char* lavoro, const char* argomento, bool daMalloc)
{
    if (daMalloc)
        wp::interno::BlocchiDaMalloc();
    if (std::strcmp(lavoro, "documento") == 0) {
        bench::FileDb() = QString::fromLocal8Bit(argomento);
        bench::ApriProgramma();
        const bool fatto = bench::DocumentoRumore(Ditta, g_bin);
        ConnessioneDati.reset();
        return fatto ? 0 : 1;
    }
    return Sostituisci(QString::fromLocal8Bit(argomento), Segnaposto[1]) >= 0 ? 0 : 1;
}

// The resident peak in MB of a child doing `lavoro`; negative when it failed.
double Picco(const char* lavoro, const QString& argomento, bool daMalloc)
{
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray arg = argomento.toLocal8Bit();
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const char* argv[] = {self.constData(), "--figlio", lavoro, arg.constData(), daMalloc ? "malloc" : "regioni",
                              nullptr};
        execv(self.constData(), const_cast<char* const*>(argv));
        _exit(127);
    }
    int stato = 0;
    rusage uso{};
    if (wait4(pid, &stato, 0, &uso) != pid || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return -1;
    return uso.ru_maxrss / 1024.0;
}

struct Picchi {
    double regioni = -1, malloc = -1;
};

// The two peaks of `lavoro`, the first in turn given by `primoMalloc`.
Picchi Confronta(const char* lavoro, const QString& argomento, bool primoMalloc)
{
    Picchi p;
    for (bool daMalloc : {primoMalloc, !primoMalloc})
        (daMalloc ? p.malloc : p.regioni) = Picco(lavoro, argomento, daMalloc);
    return p;
}

void Stampa(const char* cosa, const Picchi& p)
{
    if (p.regioni < 0 || p.malloc <= 0) {
        std::printf("%s: misura non riuscita\n", cosa);
        return;
    }
    std::printf("%s: regioni %.0f MB, malloc %.0f MB, rapporto %.2f (obiettivo: al massimo 1.1)\n", cosa, p.regioni,
                p.malloc, p.regioni / p.malloc);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("TAVRO_IMPAGINAZIONE", "0"); // building time and memory, without LibreOffice's layout
    const QString dist = qEnvironmentVariable("TAVRO_DIST", QCoreApplication::applicationDirPath() + "/../dist");
    g_bin = QDir::cleanPath(dist + QStringLiteral("/Bin"));
    if (argc == 5 && std::strcmp(argv[1], "--figlio") == 0)
        return Figlio(argv[2], argv[3], std::strcmp(argv[4], "malloc") == 0);

    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("bench.db"));
    {
        platform::db::Connection c;
        bench::NuovoDb(c, db, tavro::test::FileSchema());
        bench::AziendaRumore(c, Ditta, Lavoratori);
    }
    for (int n : Segnaposto)
        wp::CompilaModello(Paragrafo(n) + QLatin1Char('\n'), FileParagrafo(dir, n));

    // the peaks first, before this process has grown
    const Picchi documento = Confronta("documento", db, false);
    const Picchi sostituzione = Confronta("sostituzione", FileParagrafo(dir, Segnaposto[1]), true);

    benchmark::RegisterBenchmark("Sostituzioni", Sostituzioni, &dir)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    bench::Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);

    Stampa(qPrintable(QStringLiteral("Documento del rumore, %1 lavoratori").arg(Lavoratori)), documento);
    Stampa(qPrintable(QStringLiteral("%1 sostituzioni in un paragrafo").arg(Segnaposto[1])), sostituzione);
    if (const double x = r.RapportoContatore("Sostituzioni", "Sostituzioni/diecimila_ms"); x > 0)
        std::printf("Sostituzioni in un paragrafo, %d / %d: %.0f ms / %.0f ms = %.2f (obiettivo: al massimo 12, "
                    "lineare)\n",
                    Segnaposto[1], Segnaposto[0], r.tempi["Sostituzioni"], r.contatori["Sostituzioni/diecimila_ms"], x);
    benchmark::Shutdown();
    return 0;
}
