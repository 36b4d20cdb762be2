#pragma once
// What the benchmarks share: the database file of the run, the bare SQLite
// floor opened as the layer opens it, and the median time of each benchmark
// for the ratios printed at the end. A header: every .cpp here is a program.
#include "platform/db/db.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace bench {

inline QString& FileDb()
{
    static QString f;
    return f;
}

// The run's database built at `file` from `schemi` and opened on `c` for
// the rows the benchmark needs.
inline void NuovoDb(platform::db::Connection& c, const QString& file, const QStringList& schemi)
{
    platform::db::CostruisciDatabase(file, schemi);
    FileDb() = file;
    c.Open(file);
}

// A database opened through the layer as the user meets it: the integrity
// check of the opening has ended (in the program it runs as soon as the main
// window is shown; here a first write would wait for it inside the timed
// loop, and the floor runs no check).
inline void ApriStrato(platform::db::Connection& c, const QString& file = FileDb())
{
    c.Open(file);
    c.Danneggiato();
}

// Seconds `f` takes, negative when the state has met an error.
template <class F>
double Secondi(benchmark::State& state, F f)
{
    QElapsedTimer t;
    t.start();
    f();
    const double secondi = t.nsecsElapsed() / 1e9;
    return state.error_occurred() ? -1 : secondi;
}

// A comparison timed in turns: each iteration runs `strato` and `nudo` (each
// gives its seconds, negative when it fails) in turns first, so that the
// machine's load weighs on both alike. The first's time is the iteration's
// (manual time); the second's goes to the counter `contatore`.
template <class Strato, class Nudo>
void InTurno(benchmark::State& state, Strato strato, Nudo nudo, const char* contatore)
{
    double nudi = 0;
    bool primoNudo = true;
    for (auto _ : state) {
        double s = 0, n = 0;
        if (primoNudo) {
            n = nudo();
            s = strato();
        } else {
            s = strato();
            n = nudo();
        }
        primoNudo = !primoNudo;
        if (s < 0 || n < 0) {
            state.SkipWithError("una delle due prove non è riuscita");
            break;
        }
        nudi += n;
        state.SetIterationTime(s);
    }
    state.counters[contatore] = benchmark::Counter(nudi * 1000, benchmark::Counter::kAvgIterations);
}

// A statement of the floor; a failure ends the run.
inline void Esegui(sqlite3* db, const char* sql)
{
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, msg);
        std::exit(1);
    }
}

// The run's database opened bare as the layer opens it: WAL, synchronous FULL,
// statement journals in memory.
inline sqlite3* ApriNudo()
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(FileDb().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    Esegui(db, "PRAGMA journal_mode=WAL");
    Esegui(db, "PRAGMA synchronous=FULL");
    Esegui(db, "PRAGMA temp_store=MEMORY");
    return db;
}

// Keeps each benchmark's median time per iteration (of its repetitions: the
// machine may be busy), and its counters' medians, for the ratios.
class Rapporti : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.aggregate_name == "median") {
                const std::string nome = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
                tempi[nome] = r.GetAdjustedRealTime();
                for (const auto& [c, v] : r.counters) contatori[nome + "/" + c] = v.value;
            }
    }
    // strato / nudo, 0 when either is missing (names with their arguments:
    // "Nome/1000").
    double Rapporto(const std::string& strato, const std::string& nudo) const
    {
        const auto s = tempi.find(strato), n = tempi.find(nudo);
        if (s == tempi.end() || n == tempi.end() || n->second <= 0) return 0;
        return s->second / n->second;
    }
    // A comparison in turns (InTurno): strato's time over the floor's
    // counter ("Nome/1000/contatore"), 0 when either is missing.
    double RapportoContatore(const std::string& strato, const std::string& contatore) const
    {
        const auto s = tempi.find(strato);
        const auto n = contatori.find(contatore);
        if (s == tempi.end() || n == contatori.end() || n->second <= 0) return 0;
        return s->second / n->second;
    }
    std::map<std::string, double> tempi;
    // the median of each counter: "Nome/contatore"
    std::map<std::string, double> contatori;
};

} // namespace bench
