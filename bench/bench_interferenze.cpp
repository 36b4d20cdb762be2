// Interference detection of a site with 200 and 2,000 activities (the read of
// the activities and the sweep over their dates), against sorting the same
// dates in C++ in the same run. Prints each ratio and how the detection grows
// from 200 to 2,000 activities next to n log n (goal: no worse).
#include "bench/bench_comune.h"
#include "core/Globali.h"
#include "siteplan/dati/Interferenze.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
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
                                     "AttiDataIni, AttiDataFine) VALUES (?, 7, 1, 'Fase', ?, ?)"),
                      {n, ini, ini.addDays(gen.bounded(2, 30))});
        }
    c.CommitTrans();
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
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Prepara(dir.filePath(QStringLiteral("Tavro.Mdb")));
    for (int n : Dimensioni) {
        benchmark::RegisterBenchmark(("Rileva" + std::to_string(n)).c_str(), Rileva, n)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("OrdinaDate" + std::to_string(n)).c_str(), OrdinaDate, n)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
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
    benchmark::Shutdown();
    return 0;
}
