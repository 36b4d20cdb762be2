// Copy of a company with 1,000 workers, each with one link of every kind
// (noise, vibration, substance, workstation) and a manual-handling row
// (CopiaDittaCant::CopiaAzienda: record classes for the rows that have one,
// set statements for the links, the references moved to the copied
// sources), against the floor of the same workers, links and evaluations
// copied by bare INSERT ... SELECT statements in SQLite (prepared once, one
// set per worker), each copy in one transaction on the database built from
// the schema files. The two run in turns within each iteration, so that the
// machine's load weighs on both alike; the floor's time goes to a counter.
// Prints the time per copy and the ratio with its goal.
#include "bench/bench_comune.h"
#include "siteplan/dati/CopiaDittaCant.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace bench;

namespace {

constexpr int Lavoratori = 1000;
constexpr int Origine = 7;
constexpr double Obiettivo = 3;

void Prepara(const QString& file)
{
    platform::db::Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    AziendaConLavoratori(c, Origine, Lavoratori, 10, 5, 1);
}

// The floor: each worker of the origin and his links and evaluation copied
// under a new company code.
class Nudo {
public:
    Nudo() : db_(ApriNudo())
    {
        const std::string ditta = std::to_string(Origine);
        lista_ = PreparaNudo(db_, "SELECT LavoId FROM Lavoratori_Tavro WHERE LavoDittaCod = " + ditta);
        lavoratore_ = CopiaNuda(db_, "Lavoratori_Tavro", "LavoId",
                                {{"LavoDittaCod", "?2"}, {"LavoRaso", "'Copia di ' || LavoRaso"}}, "LavoId = ?1");
        struct Legame {
            const char* tabella;
            const char* chiave;
            const char* lavoratore;
            const char* ditta;
        };
        for (const Legame& g : {Legame{"Lavoratori_Sostanze", "LasoId", "LasoLavoId", "LasoDittaCod"},
                                Legame{"Lavoratori_Rumori", "SolaId", "SolaLavoId", "SolaDittaCod"},
                                Legame{"Lavoratori_Vibrazioni", "LaviId", "LaviLavoId", "LaviDittaCod"},
                                Legame{"Lavoratori_Postazioni_VDT", "LapvId", "LapvLavoId", "LapvDittaCod"}})
            legami_.push_back(CopiaNuda(db_, g.tabella, g.chiave, {{g.lavoratore, "?2"}, {g.ditta, "?3"}},
                                        std::string(g.lavoratore) + " = ?1"));
        legami_.push_back(CopiaNuda(db_, "Lavoratori_MMC", "", {{"LammLavoId", "?2"}, {"LammDittaCod", "?3"}},
                                    "LammLavoId = ?1"));
    }
    ~Nudo()
    {
        for (sqlite3_stmt* st : legami_) sqlite3_finalize(st);
        sqlite3_finalize(lavoratore_);
        sqlite3_finalize(lista_);
        sqlite3_close(db_);
    }
    Nudo(const Nudo&) = delete;
    Nudo& operator=(const Nudo&) = delete;

    bool Copia()
    {
        ++nuova_;
        Esegui(db_, "BEGIN IMMEDIATE");
        std::vector<qint64> ids;
        while (sqlite3_step(lista_) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(lista_, 0));
        sqlite3_reset(lista_);
        bool ok = !ids.empty();
        for (const qint64 id : ids) {
            ok = ok && PassoNudo(lavoratore_, {id, nuova_});
            const qint64 nuovo = sqlite3_last_insert_rowid(db_);
            for (sqlite3_stmt* st : legami_) ok = ok && PassoNudo(st, {id, nuovo, nuova_});
        }
        Esegui(db_, "COMMIT");
        return ok;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* lista_ = nullptr;
    sqlite3_stmt* lavoratore_ = nullptr;
    std::vector<sqlite3_stmt*> legami_;
    // codes of no company of the program's copies
    qint64 nuova_ = 100000;
};

void CopiaAzienda(benchmark::State& state)
{
    ApriProgramma();
    {
        Nudo nudo;
        CopiaInTurno(
            state, [] { return CopiaDittaCant::CopiaAzienda(Origine).esito == CopiaDittaCant::Esito::Copiata; },
            nudo);
    }
    ConnessioneDati.reset();
}

BENCHMARK(CopiaAzienda)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Prepara(dir.filePath(QStringLiteral("Tavro.Mdb")));
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    if (const double x = r.RapportoContatore("CopiaAzienda", "CopiaAzienda/nudo_ms"); x > 0)
        std::printf("Copia di un'azienda con %d lavoratori: %.1f ms, INSERT ... SELECT nudi %.1f ms, rapporto %.2f "
                    "(obiettivo: al massimo %.0f)\n",
                    Lavoratori, r.tempi["CopiaAzienda"], r.contatori["CopiaAzienda/nudo_ms"], x, Obiettivo);
    benchmark::Shutdown();
    return 0;
}
