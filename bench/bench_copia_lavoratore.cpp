// Copy of a worker with 50 noise-source links (cLavoratori::Copia: the worker
// row, then a work table for each of his four link tables), against the
// floor of the same 50 rows copied by one bare INSERT ... SELECT in SQLite,
// both in one transaction per copy on the database built from the schema
// files. Prints the time per copy and the ratio (goal: at most 5).
#include "bench/bench_comune.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

using namespace bench;

namespace {

constexpr int Collegamenti = 50;
constexpr int Copie = 100;

// Worker 1 with his links; the worker copied by both benchmarks.
void Prepara(const QString& file)
{
    platform::db::Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoLexD1) "
                             "VALUES (7, 3, 'Rossi Mario', 'Saldatore', 84.5)"));
    for (int i = 0; i < Collegamenti; ++i)
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, SolaTempo2, "
                                 "SolaTempo3, SolaTempo4, SolaTempo5) VALUES (7, 1, %1, 60, 30, 45, 20, 10)")
                      .arg(i + 1));
    c.CommitTrans();
}

void CopiaLavoratore(benchmark::State& state)
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ConnessioneDati->Open(FileDb());
    cLavoratori l;
    if (!l.Leggi(QStringLiteral("1"), 0)) state.SkipWithError("lavoratore mancante");
    for (auto _ : state) {
        long nuova = 0;
        l.Copia(QStringLiteral("1"), nuova);
        if (nuova == 0) state.SkipWithError("copia fallita");
    }
    ConnessioneDati.reset();
}

void InsertSelectNudo(benchmark::State& state)
{
    sqlite3* db = ApriNudo();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, SolaTempo2, SolaTempo3, "
                       "SolaTempo4, SolaTempo5, SolaTempo6, SolaTempo7) SELECT SolaDittaCod, 999999, SolaSoruId, SolaTempo1, "
                       "SolaTempo2, SolaTempo3, SolaTempo4, SolaTempo5, SolaTempo6, SolaTempo7 FROM Lavoratori_Rumori "
                       "WHERE SolaLavoId = 1",
                       -1, &st, nullptr);
    for (auto _ : state) {
        Esegui(db, "BEGIN IMMEDIATE");
        if (sqlite3_step(st) != SQLITE_DONE || sqlite3_changes(db) != Collegamenti) state.SkipWithError("copia fallita");
        sqlite3_reset(st);
        Esegui(db, "COMMIT");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

BENCHMARK(CopiaLavoratore)->Unit(benchmark::kMillisecond)->Iterations(Copie)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InsertSelectNudo)->Unit(benchmark::kMillisecond)->Iterations(Copie)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Prepara(dir.filePath(QStringLiteral("Tavro.Mdb")));
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    const double strato = r.tempi["CopiaLavoratore"], nudo = r.tempi["InsertSelectNudo"];
    if (strato > 0 && nudo > 0)
        std::printf("Copia di un lavoratore con %d collegamenti: %.3f ms, INSERT ... SELECT nudo %.3f ms, rapporto %.2f "
                    "(obiettivo: al massimo 5)\n",
                    Collegamenti, strato, nudo, strato / nudo);
    benchmark::Shutdown();
    return 0;
}
