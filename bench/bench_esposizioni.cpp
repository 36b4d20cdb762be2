// Recomputing the noise exposure (weekly, with protector) and the vibration
// exposure of both systems of every worker of a company, each worker with
// 10 noise and 5 vibration links, at 1,000 and at 10,000 workers, against the
// bare floor: the same link rows read and one update per worker written with
// SQLite's C API in one transaction. The program's recomputation
// (ModTAVRO::RicalcolaLavoratore) and the floor alternate within each
// iteration (in turns first), so that the load of the machine weighs on both
// alike; the floor's time goes to a counter. For comparison, the record path
// of the evaluation window (worker read, CalcolaEsposizioneRumore,
// CalcolaEsposizioneVibrazioni twice). Prints the ratios with their goals.
#include "bench/bench_comune.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

using namespace platform::db;
using namespace bench;

namespace {

constexpr int Lavoratori = 10000; // in the database; each run recomputes the first state.range(0)
constexpr int SorgentiRumore = 10;
constexpr int SorgentiVibrazioni = 5;
constexpr qint32 Ditta = 1;

void Prepara(const QString& file)
{
    Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    c.BeginTrans();
    c.Execute("INSERT INTO Dispositivi_Attenuazione_Rumore (DpiDes, DpiH, DpiM, DpiL, DpiSNR) VALUES "
              "('Cuffia', 30, 25, 20, 27)");
    const qint64 dpi = c.UltimoId();
    for (int s = 0; s < SorgentiRumore; ++s)
        c.Execute("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruLeq, SoruELeq, SoruEA1, SoruLpeak) VALUES "
                  "(?, ?, ?, 1.1, ?, ?)",
                  {Ditta, QStringLiteral("Sorgente %1").arg(s), 78.0 + s * 1.7, 0.3 + s * 0.07, 120.0 + s * 2});
    for (int s = 0; s < SorgentiVibrazioni; ++s)
        c.Execute("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes, SoviTiviId, SoviMb, SoviCi, SoviAwMb, "
                  "SoviAwCi, SoviAbPMb, SoviAbPCi) VALUES (?, ?, 0, -1, -1, ?, ?, ?, ?)",
                  {Ditta, QStringLiteral("Utensile %1").arg(s), 2.0 + s, 0.3 + s * 0.1, 5.0 + s * 4, 0.4 + s * 0.3});
    for (int l = 1; l <= Lavoratori; ++l) {
        c.Execute("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, LavoMans, LavoValRumore, LavoDpiId) VALUES "
                  "(?, ?, 'Operaio', 'S', ?)",
                  {Ditta, QStringLiteral("Lavoratore %1").arg(l), l % 2 ? dpi : 0});
        const qint64 id = c.UltimoId();
        for (int s = 1; s <= SorgentiRumore; ++s) {
            QVariantList v{Ditta, id, s};
            for (int d = 0; d < 7; ++d) v << (d < 5 ? 20 + (l + s + d) % 40 : (s % 3 ? 0 : 15));
            c.Execute("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, SolaTempo2, "
                      "SolaTempo3, SolaTempo4, SolaTempo5, SolaTempo6, SolaTempo7) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      v);
        }
        for (int s = 1; s <= SorgentiVibrazioni; ++s)
            c.Execute("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, LaviTempo, "
                      "LaviCostante) VALUES (?, ?, ?, ?, ?, 1.0)",
                      {Ditta, id, s, s % 2 ? QStringLiteral("M") : QStringLiteral("C"), 30 + (l * s) % 90});
    }
    c.CommitTrans();
}

// ------------------------------------------------------------------ program

void Apri()
{
    ConnessioneDati = std::make_unique<Connection>();
    ApriStrato(*ConnessioneDati);
    NomeUtente = QStringLiteral("bench");
}

// One recomputation of the first n workers through the program, in a
// transaction of its own as the company window makes it.
void GiroStrato(benchmark::State& state, int n)
{
    ModClassi::Connessione().BeginTrans();
    for (int l = 1; l <= n; ++l)
        if (!ModTAVRO::RicalcolaLavoratore(Ditta, l, 0.7, ModTAVRO::Ricalcolo::Tutto)) state.SkipWithError("ricalcolo fallito");
    ModClassi::Connessione().CommitTrans();
}

// The record path: the whole row read and saved.
void RicalcoloRecord(benchmark::State& state)
{
    Apri();
    const int n = int(state.range(0));
    for (auto _ : state) {
        ModClassi::Connessione().BeginTrans();
        for (int l = 1; l <= n; ++l) {
            cLavoratori lavoratore;
            lavoratore.Leggi(QString::number(l), 0);
            double u = 0.7;
            ModTAVRO::CalcolaEsposizioneRumore(lavoratore, u, false);
            ModTAVRO::CalcolaEsposizioneVibrazioni(Ditta, l, QStringLiteral("M"));
            ModTAVRO::CalcolaEsposizioneVibrazioni(Ditta, l, QStringLiteral("C"));
        }
        ModClassi::Connessione().CommitTrans();
    }
    ConnessioneDati.reset();
}

// ------------------------------------------------------------------ floor

// The bare connection and its three statements.
class Nudo {
public:
    Nudo() : db_(ApriNudo())
    {
        sqlite3_prepare_v2(db_,
                           "SELECT SoruLeq, SoruEA1, SoruLpeak, SolaTempo1, SolaTempo2, SolaTempo3, SolaTempo4, "
                           "SolaTempo5, SolaTempo6, SolaTempo7 FROM Lavoratori_Rumori LEFT JOIN SorgentiRumore ON "
                           "Lavoratori_Rumori.SolaSoruId = SorgentiRumore.SoruId WHERE SolaLavoId = ? ORDER BY SolaId",
                           -1, &rumore_, nullptr);
        sqlite3_prepare_v2(db_,
                           "SELECT LaviRifAw, LaviTempo, LaviCostante, SoviAwMb, SoviAwCi, SoviAbPMb, SoviAbPCi FROM "
                           "Lavoratori_Vibrazioni INNER JOIN SorgentiVibrazioni ON Lavoratori_Vibrazioni.LaviSoviId = "
                           "SorgentiVibrazioni.SoviId WHERE LaviDittaCod = ? AND LaviLavoId = ? ORDER BY LaviId",
                           -1, &vibra_, nullptr);
        sqlite3_prepare_v2(db_, "UPDATE Lavoratori_Tavro SET LavoLexw = ?, LavoA8MB = ?, LavoA8CI = ? WHERE LavoId = ?",
                           -1, &agg_, nullptr);
    }
    ~Nudo()
    {
        sqlite3_finalize(rumore_);
        sqlite3_finalize(vibra_);
        sqlite3_finalize(agg_);
        sqlite3_close(db_);
    }
    Nudo(const Nudo&) = delete;
    Nudo& operator=(const Nudo&) = delete;

    // One round over the first n workers.
    void Giro(benchmark::State& state, int n)
    {
        Esegui(db_, "BEGIN IMMEDIATE");
        for (int l = 1; l <= n; ++l) {
            double somma = 0, mb = 0, ci = 0;
            sqlite3_bind_int(rumore_, 1, l);
            while (sqlite3_step(rumore_) == SQLITE_ROW)
                for (int c = 0; c < 10; ++c) somma += sqlite3_column_double(rumore_, c);
            sqlite3_reset(rumore_);
            sqlite3_bind_int(vibra_, 1, Ditta);
            sqlite3_bind_int(vibra_, 2, l);
            while (sqlite3_step(vibra_) == SQLITE_ROW) {
                const bool m = sqlite3_column_text(vibra_, 0)[0] == 'M';
                const double v = sqlite3_column_double(vibra_, 1) * sqlite3_column_double(vibra_, 2) *
                                     sqlite3_column_double(vibra_, m ? 3 : 4) +
                                 sqlite3_column_double(vibra_, m ? 5 : 6);
                (m ? mb : ci) += v;
            }
            sqlite3_reset(vibra_);
            sqlite3_bind_double(agg_, 1, somma);
            sqlite3_bind_double(agg_, 2, mb);
            sqlite3_bind_double(agg_, 3, ci);
            sqlite3_bind_int(agg_, 4, l);
            if (sqlite3_step(agg_) != SQLITE_DONE) state.SkipWithError("aggiornamento fallito");
            sqlite3_reset(agg_);
        }
        Esegui(db_, "COMMIT");
    }

private:
    sqlite3* db_;
    sqlite3_stmt *rumore_ = nullptr, *vibra_ = nullptr, *agg_ = nullptr;
};

// The program's time is the iteration's; the floor's goes to a counter.
void Ricalcolo(benchmark::State& state)
{
    Apri();
    {
        Nudo nudo;
        const int n = int(state.range(0));
        InTurno(
            state, [&] { return Secondi(state, [&] { GiroStrato(state, n); }); },
            [&] { return Secondi(state, [&] { nudo.Giro(state, n); }); }, "nudo_ms");
    }
    ConnessioneDati.reset();
}

BENCHMARK(Ricalcolo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RicalcoloRecord)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QTemporaryDir dir;
    Prepara(dir.filePath(QStringLiteral("bench.db")));
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    for (const char* n : {"1000", "10000"})
        if (const double x = r.RapportoContatore(std::string("Ricalcolo/") + n, std::string("Ricalcolo/") + n + "/nudo_ms"); x > 0)
            std::printf("Ricalcolo esposizioni di %s lavoratori: programma/sqlite3 = %.2f (obiettivo <= 2)\n", n, x);
    if (const double x = r.RapportoContatore("RicalcoloRecord/1000", "Ricalcolo/1000/nudo_ms"); x > 0)
        std::printf("Lo stesso per la via dei record (lettura e salvataggio della riga): %.2f\n", x);
    if (const double x = r.Rapporto("Ricalcolo/10000", "Ricalcolo/1000"); x > 0)
        std::printf("Crescita da 1000 a 10000 lavoratori: %.2f volte (lineare: 10)\n", x);
    benchmark::Shutdown();
    return 0;
}
