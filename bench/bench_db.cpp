// The database layer against bare SQLite calls doing the same work in the
// same run: reading a 100,000-row table into detached rows, and 10,000
// single-row inserts in one transaction. Prints layer/bare ratios.
#include "bench/bench_comune.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

using namespace platform::db;
using namespace bench;

namespace {

// Both reading benchmarks check their row count against this number, so a short read is reported
// as an error and not as a fast time.
constexpr int RigheLettura = 100000;
constexpr int Inserimenti = 10000;

void Prepara(const QString& file)
{
    Connection c;
    // No schema files here: the two tables below are all that the benchmarks need.
    NuovoDb(c, file, {});
    // The order of the columns matters: LetturaNuda selects * and reads them by position, 0 for Id
    // to 5 for Flag.
    c.Execute("CREATE TABLE Lettura (Id COUNTER, Des TEXT(50), Num INTEGER, Importo DOUBLE, Data DATETIME, Flag YESNO)");
    // Left empty here; the insert benchmarks fill it and Svuota clears it after each batch.
    c.Execute("CREATE TABLE Scrittura (Id COUNTER, Des TEXT(50), Num INTEGER, Importo DOUBLE)");
    c.BeginTrans();
    // The values vary by row but are the same in every run: row 4 has Importo 5.0, the dates start
    // again from 1 January 2020 every 1,500 rows, and Flag is true on every third row from row 0.
    // No column is left null, which LetturaNuda relies on when it reads the texts.
    for (int i = 0; i < RigheLettura; ++i)
        c.Execute("INSERT INTO Lettura (Des, Num, Importo, Data, Flag) VALUES (?, ?, ?, ?, ?)",
                  {QStringLiteral("Lavoratore numero %1").arg(i), i, i * 1.25,
                   QDateTime(QDate(2020, 1, 1).addDays(i % 1500), QTime(0, 0)), i % 3 == 0});
    c.CommitTrans();
}

// ------------------------------------------------------------------ reading

void LetturaStrato(benchmark::State& state)
{
    Connection c;
    ApriStrato(c);
    for (auto _ : state) {
        // The recordset lives inside the iteration, so releasing its rows is timed too, as is the
        // release of the vector in LetturaNuda.
        Recordset rs = c.Execute("SELECT * FROM Lettura");
        if (rs.RecordCount() != RigheLettura) state.SkipWithError("righe mancanti");
        benchmark::DoNotOptimize(rs);
    }
}

// A row that owns its values. The texts are copied because SQLite's buffers are lost at the next
// step, and the date stays the text that SQLite returns.
struct Riga {
    sqlite3_int64 id;
    std::string des;
    sqlite3_int64 num;
    double importo;
    std::string data;
    int flag;
};

void LetturaNuda(benchmark::State& state)
{
    sqlite3* db = ApriNudo();
    sqlite3_stmt* st = nullptr;
    // Prepared once outside the loop, so the floor's time holds the stepping and the copying but
    // not the parsing of the statement.
    sqlite3_prepare_v2(db, "SELECT * FROM Lettura", -1, &st, nullptr);
    for (auto _ : state) {
        std::vector<Riga> righe;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Riga r;
            r.id = sqlite3_column_int64(st, 0);
            r.des.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1));
            r.num = sqlite3_column_int64(st, 2);
            r.importo = sqlite3_column_double(st, 3);
            r.data.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 4)), sqlite3_column_bytes(st, 4));
            r.flag = sqlite3_column_int(st, 5);
            righe.push_back(std::move(r));
        }
        // Rewinds the statement for the next iteration; the bindings and the compiled statement
        // are kept.
        sqlite3_reset(st);
        if (righe.size() != RigheLettura) state.SkipWithError("righe mancanti");
        benchmark::DoNotOptimize(righe);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// ------------------------------------------------------------------ writing

// Between the timed rounds of either side: the rows go, and the log is
// written back into the file, so that no round of one side only pays for an
// automatic checkpoint or a longer log.
void Svuota(sqlite3* db)
{
    // The deletion comes first, so that the checkpoint takes it into the file as well and the next
    // round starts from an empty log.
    Esegui(db, "DELETE FROM Scrittura");
    Esegui(db, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// The layer's batch and the bare one in turns (InTurno): the disk's syncs
// above all weigh on both alike.
void InserimentiStrato(benchmark::State& state)
{
    Connection c;
    ApriStrato(c);
    // A second connection to the database, beside the layer's. Each side commits its batch before
    // the other begins, since SQLite lets one connection write at a time.
    sqlite3* db = ApriNudo();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Scrittura (Des, Num, Importo) VALUES (?, ?, ?)", -1, &st, nullptr);
    auto strato = [&] {
        // Only the batch is inside the timed function; the clearing after it stays out of the
        // seconds returned.
        const double secondi = Secondi(state, [&] {
            c.BeginTrans();
            for (int i = 0; i < Inserimenti; ++i)
                // the text made as the bare side makes it: "Riga " and the number
                c.Execute("INSERT INTO Scrittura (Des, Num, Importo) VALUES (?, ?, ?)",
                          {QStringLiteral("Riga ") + QString::number(i), i, i * 0.5});
            c.CommitTrans();
        });
        Svuota(c.Handle());
        return secondi;
    };
    auto nudo = [&] {
        const double secondi = Secondi(state, [&] {
            Esegui(db, "BEGIN IMMEDIATE");
            for (int i = 0; i < Inserimenti; ++i) {
                const std::string des = "Riga " + std::to_string(i);
                // Parameters count from 1. SQLITE_TRANSIENT makes SQLite take its own copy of the
                // text, as the string ends with this pass of the loop.
                sqlite3_bind_text(st, 1, des.data(), static_cast<int>(des.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(st, 2, i);
                sqlite3_bind_double(st, 3, i * 0.5);
                if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("inserimento fallito");
                // Without the reset the next pass could not bind new values to the statement.
                sqlite3_reset(st);
            }
            Esegui(db, "COMMIT");
        });
        Svuota(db);
        return secondi;
    };
    // The name given here is the counter that main looks up as "InserimentiStrato/nudo_ms".
    InTurno(state, strato, nudo, "nudo_ms");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// The program's own habit: each statement a text with its values in it.
void InserimentiTestoStrato(benchmark::State& state)
{
    Connection c;
    ApriStrato(c);
    for (auto _ : state) {
        c.BeginTrans();
        // In the text below, the first arg() fills both places marked %1 and the second fills %2:
        // i = 3 gives VALUES ('Riga 3', 3, 1.5).
        for (int i = 0; i < Inserimenti; ++i)
            c.Execute(QStringLiteral("INSERT INTO Scrittura (Des, Num, Importo) VALUES ('Riga %1', %1, %2)").arg(i).arg(i * 0.5));
        c.CommitTrans();
        // Clearing the table and the log is kept out of the time, here by pausing the library's
        // own clock.
        state.PauseTiming();
        Svuota(c.Handle());
        state.ResumeTiming();
    }
}

// Every row has a different text, so the statement is built, prepared and finalized for each one;
// the floor thus bears the same parsing that the layer has to do.
void InserimentiTestoNudi(benchmark::State& state)
{
    sqlite3* db = ApriNudo();
    for (auto _ : state) {
        Esegui(db, "BEGIN IMMEDIATE");
        for (int i = 0; i < Inserimenti; ++i) {
            const QByteArray sql =
                QStringLiteral("INSERT INTO Scrittura (Des, Num, Importo) VALUES ('Riga %1', %1, %2)").arg(i).arg(i * 0.5).toUtf8();
            sqlite3_stmt* st = nullptr;
            // The length includes the terminating zero, which spares SQLite a copy of the text.
            sqlite3_prepare_v2(db, sql.constData(), sql.size() + 1, &st, nullptr);
            if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("inserimento fallito");
            sqlite3_finalize(st);
        }
        Esegui(db, "COMMIT");
        state.PauseTiming();
        Svuota(db);
        state.ResumeTiming();
    }
    sqlite3_close(db);
}

BENCHMARK(LetturaStrato)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(LetturaNuda)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Manual time, because an iteration runs both sides and the clock around it would count them
// together. The other benchmarks have one side each and use the library's clock.
BENCHMARK(InserimentiStrato)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InserimentiTestoStrato)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InserimentiTestoNudi)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Prepara(dir.filePath(QStringLiteral("bench.db")));
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    // Divides the layer's time by that of the bare benchmark: 30 ms against 20 ms prints 1.50. The
    // names must be those registered above, and nothing is printed without a positive ratio.
    auto rapporto = [&](const char* titolo, const char* strato, const char* nudo) {
        if (const double x = r.Rapporto(strato, nudo); x > 0) std::printf("%s: strato/sqlite3 = %.2f\n", titolo, x);
    };
    rapporto("Lettura di 100000 righe in un recordset", "LetturaStrato", "LetturaNuda");
    // The bare time comes from a counter of the same benchmark, not from a second one, as both
    // sides ran in turns there.
    if (const double x = r.RapportoContatore("InserimentiStrato", "InserimentiStrato/nudo_ms"); x > 0)
        std::printf("10000 inserimenti con parametri in una transazione (obiettivo <= 1.3): strato/sqlite3 = %.2f\n", x);
    rapporto("10000 inserimenti con i valori nel testo", "InserimentiTestoStrato", "InserimentiTestoNudi");
    benchmark::Shutdown();
    return 0;
}
