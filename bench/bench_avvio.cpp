// Start-up of the Tavro program on the default database until its main
// window is shown (the splash pause made instant; the start-up run by the
// test program around it, which closes the main window once shown), against a minimal Qt
// Widgets program that shows one empty main window; both as fresh processes,
// offscreen. The two alternate within each iteration (in turns first), so
// that the load of the machine weighs on both alike. Prints the medians of
// five repetitions and their ratio (goal: at most 1.5). The parent waits for
// each child: timed in wall-clock time.
#include "bench/bench_comune.h"
#include "platform/db/db.h"
#include "platform/settings/settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

QString g_tavro;
QString g_sestesso;
QProcessEnvironment g_env;

// The minimal program: this executable started with --programma-vuoto.
int ProgrammaVuoto(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setCentralWidget(new QMdiArea(&w));
    w.resize(1024, 768);
    w.show();
    QTimer::singleShot(0, &w, &QWidget::close);
    return app.exec();
}

// Seconds from start to end of the program; negative when it fails.
double Tempo(benchmark::State& state, const QString& programma, const QStringList& argomenti)
{
    return bench::Secondi(state, [&] {
        QProcess p;
        p.setProcessEnvironment(g_env);
        p.start(programma, argomenti);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            state.SkipWithError("il programma non termina correttamente");
    });
}

// Tavro's time is the iteration's; the empty program's goes to a counter.
void BM_AvvioTavro(benchmark::State& state)
{
    bench::InTurno(
        state, [&] { return Tempo(state, g_tavro, {}); },
        [&] { return Tempo(state, g_sestesso, {QStringLiteral("--programma-vuoto")}); }, "vuoto_ms");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--programma-vuoto") == 0) return ProgrammaVuoto(argc, argv);

    QCoreApplication app(argc, argv);
    QString dist = qEnvironmentVariable("TAVRO_DIST");
    if (dist.isEmpty()) dist = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../dist"));
    g_tavro = QStringLiteral(TAVRO_PROVA);
    g_sestesso = QCoreApplication::applicationFilePath();
    if (!QFileInfo(g_tavro).isExecutable() || !QFileInfo(QDir(dist).filePath(QStringLiteral("Tavro"))).isExecutable()) {
        std::fprintf(stderr, "Tavro non trovato in %s\n", qPrintable(dist));
        return 1;
    }
    // Settings of their own pointing to a copy of the default database that
    // has its options row (as after the user's first save: no question at
    // start), no splash pause, the main window closed as soon as it is shown.
    QTemporaryDir tmp;
    const QString config = tmp.filePath(QStringLiteral("config"));
    const QString run = tmp.filePath(QStringLiteral("run"));
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    const QString dati = tmp.filePath(QStringLiteral("Dati")) + '/';
    QDir().mkpath(dati);
    QFile::copy(dist + QStringLiteral("/Dati/Tavro.Mdb"), dati + QStringLiteral("Tavro.Mdb"));
    {
        platform::db::Connection c;
        c.Open(dati + QStringLiteral("Tavro.Mdb"));
        c.Execute(QStringLiteral("INSERT INTO Opzioni (PersCod, PersInputBackColor, PersFormatoCrono, PersAltCrono, "
                                 "PersCostoUomo, PersPercMaestranza, PersMinRiferimento) "
                                 "VALUES (1, 16777215, 1, 10, 200, 40, 480)"));
    }
    platform::settings::SaveSetting(QStringLiteral("Davenor\\TAVRO"), QStringLiteral("OpzioniDati"),
                                    QStringLiteral("DirDati"), dati);
    QDir().mkpath(run);
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    g_env = QProcessEnvironment::systemEnvironment();
    g_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    g_env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    g_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    g_env.insert(QStringLiteral("TAVRO_DIST"), QDir(dist).absolutePath());
    g_env.insert(QStringLiteral("TAVRO_PAUSE_ISTANTANEE"), QStringLiteral("1"));
    g_env.insert(QStringLiteral("TAVRO_SMOKE_EXIT_MS"), QStringLiteral("0"));

    benchmark::RegisterBenchmark("BM_AvvioTavro", BM_AvvioTavro)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(4.0)
        ->UseManualTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    bench::Rapporti rapporto;
    benchmark::RunSpecifiedBenchmarks(&rapporto);
    const double vuoto = rapporto.contatori["BM_AvvioTavro/vuoto_ms"];
    const double tavro = rapporto.tempi["BM_AvvioTavro"];
    if (vuoto > 0 && tavro > 0)
        std::printf("programma vuoto %.1f ms, Tavro %.1f ms, rapporto %.2f (obiettivo <= 1.5)\n", vuoto, tavro,
                    tavro / vuoto);
    benchmark::Shutdown();
    return 0;
}
