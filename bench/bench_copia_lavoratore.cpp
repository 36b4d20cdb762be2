// Copy of a worker with 50 links of every kind (noise, vibration, substance,
// workstation) (cLavoratori::Copia: the worker row, then a set statement for
// each of his four link tables, checked and made in one transaction), against
// the floor of the same worker and links copied by bare INSERT ... SELECT
// statements in SQLite (prepared once), in one transaction per copy on the
// database built from the schema files. The two run in turns within each
// iteration; the floor's time goes to a counter. Prints the time per copy and
// the ratio with its goal.
#include "bench/bench_comune.h"
#include "company/dati/cLavoratori.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace bench;

namespace {

constexpr int Collegamenti = 50;
constexpr int Copie = 100;
constexpr int Ditta = 7;
constexpr double Obiettivo = 5;

// Company 7 with worker 1 and his links: the worker both copy.
void Prepara(const QString& file)
{
    platform::db::Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    AziendaConLavoratori(c, Ditta, 1, 1, Collegamenti, Collegamenti);
}

class Nudo {
public:
    Nudo() : db_(ApriNudo())
    {
        lavoratore_ =
            CopiaNuda(db_, "Lavoratori_Tavro", "LavoId", {{"LavoRaso", "'Copia di ' || LavoRaso"}}, "LavoId = ?1");
        struct Legame {
            const char* tabella;
            const char* chiave;
            const char* lavoratore;
        };
        for (const Legame& g : {Legame{"Lavoratori_Sostanze", "LasoId", "LasoLavoId"},
                                Legame{"Lavoratori_Rumori", "SolaId", "SolaLavoId"},
                                Legame{"Lavoratori_Vibrazioni", "LaviId", "LaviLavoId"},
                                Legame{"Lavoratori_Postazioni_VDT", "LapvId", "LapvLavoId"}})
            legami_.push_back(CopiaNuda(db_, g.tabella, g.chiave, {{g.lavoratore, "?2"}}, std::string(g.lavoratore) + " = ?1"));
    }
    ~Nudo()
    {
        for (sqlite3_stmt* st : legami_) sqlite3_finalize(st);
        sqlite3_finalize(lavoratore_);
        sqlite3_close(db_);
    }
    Nudo(const Nudo&) = delete;
    Nudo& operator=(const Nudo&) = delete;

    bool Copia()
    {
        Esegui(db_, "BEGIN IMMEDIATE");
        bool ok = PassoNudo(lavoratore_, {1});
        const qint64 nuovo = sqlite3_last_insert_rowid(db_);
        for (sqlite3_stmt* st : legami_) ok = ok && PassoNudo(st, {1, nuovo}) && sqlite3_changes(db_) == Collegamenti;
        Esegui(db_, "COMMIT");
        return ok;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* lavoratore_ = nullptr;
    std::vector<sqlite3_stmt*> legami_;
};

void CopiaLavoratore(benchmark::State& state)
{
    ApriProgramma();
    {
        cLavoratori l;
        if (!l.Leggi(QStringLiteral("1"), 0)) state.SkipWithError("lavoratore mancante");
        Nudo nudo;
        CopiaInTurno(
            state,
            [&] {
                long nuova = 0;
                l.Copia(QStringLiteral("1"), nuova);
                return nuova != 0;
            },
            nudo);
    }
    ConnessioneDati.reset();
}

BENCHMARK(CopiaLavoratore)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Copie)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Prepara(dir.filePath(QStringLiteral("Tavro.Mdb")));
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    if (const double x = r.RapportoContatore("CopiaLavoratore", "CopiaLavoratore/nudo_ms"); x > 0)
        std::printf("Copia di un lavoratore con %d collegamenti di ogni tipo: %.3f ms, INSERT ... SELECT nudi %.3f ms, "
                    "rapporto %.2f (obiettivo: al massimo %.0f)\n",
                    Collegamenti, r.tempi["CopiaLavoratore"], r.contatori["CopiaLavoratore/nudo_ms"], x, Obiettivo);
    benchmark::Shutdown();
    return 0;
}
