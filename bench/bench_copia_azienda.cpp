// Copy of a company with 1,000 workers, each with one link of every kind
// (noise, vibration, substance, workstation) and a manual-handling row
// (CopiaDittaCant::CopiaAzienda: record classes, a work table per link
// table and worker, the references moved to the copied sources), against
// the floor of the same rows copied by bare INSERT ... SELECT statements
// in SQLite (prepared once, one set per worker), each copy in one
// transaction on the database built from the schema files. Prints the time
// per copy and the ratio (goal: at most 3).
#include "bench/bench_comune.h"
#include "core/Globali.h"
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

void Prepara(const QString& file)
{
    platform::db::Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (7, 'Alfa Srl')"));
    for (int a = 1; a <= 10; ++a)
        c.Execute(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (%1, 7, 'Reparto %1')").arg(a));
    for (int s = 1; s <= 5; ++s) {
        c.Execute(QStringLiteral("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes, SoruMis1) VALUES (%1, 7, 'Sorgente %1', 85)").arg(s));
        c.Execute(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviId, SoviDittaCod, SoviDes) VALUES (%1, 7, 'Utensile %1')").arg(s));
        c.Execute(QStringLiteral("INSERT INTO Sostanze (SostId, SostDittaCod, SostDes) VALUES (%1, 7, 'Sostanza %1')").arg(s));
        c.Execute(QStringLiteral("INSERT INTO Postazioni_VDT (VdtId, VdtDittaCod, VdtDes) VALUES (%1, 7, 'Postazione %1')").arg(s));
    }
    for (int l = 1; l <= Lavoratori; ++l) {
        const int s = 1 + l % 5;
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans) "
                                 "VALUES (%1, 7, %2, 'Lavoratore %1', 'Operaio')")
                      .arg(l)
                      .arg(1 + l % 10));
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) VALUES (7, %1, %2, 60)").arg(l).arg(s));
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId) VALUES (7, %1, %2)").arg(l).arg(s));
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES (7, %1, %2)").arg(l).arg(s));
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId, LapvVdtId, LapvTempo) VALUES (7, %1, %2, 20)").arg(l).arg(s));
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammAltezza) VALUES (%1, 7, 170)").arg(l));
    }
    c.CommitTrans();
}

void CopiaAzienda(benchmark::State& state)
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ConnessioneDati->Open(FileDb());
    for (auto _ : state) {
        const CopiaDittaCant::Risultato r = CopiaDittaCant::CopiaAzienda(Origine);
        if (r.esito != CopiaDittaCant::Esito::Copiata) state.SkipWithError("copia fallita");
    }
    ConnessioneDati.reset();
}

// The columns of a table but its key, for the bare statements.
std::string Colonne(sqlite3* db, const char* tabella, const char* chiave)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (std::string("PRAGMA table_info(") + tabella + ")").c_str(), -1, &st, nullptr);
    std::string c;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string nome = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        if (nome == chiave) continue;
        c += (c.empty() ? "" : ", ") + nome;
    }
    sqlite3_finalize(st);
    return c;
}

void InsertSelectNudo(benchmark::State& state)
{
    sqlite3* db = ApriNudo();
    struct Legame {
        const char* tabella;
        const char* chiave;
        const char* lavoratore;
        const char* ditta;
    };
    const Legame legami[] = {{"Lavoratori_Sostanze", "LasoId", "LasoLavoId", "LasoDittaCod"},
                             {"Lavoratori_Rumori", "SolaId", "SolaLavoId", "SolaDittaCod"},
                             {"Lavoratori_Vibrazioni", "LaviId", "LaviLavoId", "LaviDittaCod"},
                             {"Lavoratori_Postazioni_VDT", "LapvId", "LapvLavoId", "LapvDittaCod"}};
    // The worker and MMC rows take the new ids: their columns with the
    // changed ones replaced in the SELECT list.
    auto sostituisci = [](std::string lista, const std::string& col, const std::string& valore) {
        const size_t p = lista.find(col);
        lista.replace(p, col.size(), valore);
        return lista;
    };
    auto prepara = [db](const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
            std::exit(1);
        }
        return st;
    };
    const std::string lavo = Colonne(db, "Lavoratori_Tavro", "LavoId");
    sqlite3_stmt* insLavo = prepara("INSERT INTO Lavoratori_Tavro (" + lavo + ") SELECT " +
                                    sostituisci(sostituisci(lavo, "LavoDittaCod", "?2"), "LavoRaso", "'Copia di ' || LavoRaso") +
                                    " FROM Lavoratori_Tavro WHERE LavoId = ?1");
    std::vector<sqlite3_stmt*> insLegami;
    for (const Legame& g : legami) {
        const std::string c = Colonne(db, g.tabella, g.chiave);
        insLegami.push_back(prepara(std::string("INSERT INTO ") + g.tabella + " (" + c + ") SELECT " +
                                    sostituisci(sostituisci(c, g.lavoratore, "?2"), g.ditta, "?3") + " FROM " + g.tabella +
                                    " WHERE " + g.lavoratore + " = ?1"));
    }
    const std::string mmc = Colonne(db, "Lavoratori_MMC", "");
    sqlite3_stmt* insMmc = prepara("INSERT INTO Lavoratori_MMC (" + mmc + ") SELECT " +
                                   sostituisci(sostituisci(mmc, "LammLavoId", "?2"), "LammDittaCod", "?3") +
                                   " FROM Lavoratori_MMC WHERE LammLavoId = ?1");
    sqlite3_stmt* lista = prepara("SELECT LavoId FROM Lavoratori_Tavro WHERE LavoDittaCod = 7");
    int nuova = 100000;
    for (auto _ : state) {
        ++nuova;
        Esegui(db, "BEGIN IMMEDIATE");
        std::vector<int> ids;
        while (sqlite3_step(lista) == SQLITE_ROW) ids.push_back(sqlite3_column_int(lista, 0));
        sqlite3_reset(lista);
        for (const int id : ids) {
            sqlite3_bind_int(insLavo, 1, id);
            sqlite3_bind_int(insLavo, 2, nuova);
            sqlite3_step(insLavo);
            sqlite3_reset(insLavo);
            const int nuovo = int(sqlite3_last_insert_rowid(db));
            for (sqlite3_stmt* st : insLegami) {
                sqlite3_bind_int(st, 1, id);
                sqlite3_bind_int(st, 2, nuovo);
                sqlite3_bind_int(st, 3, nuova);
                if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("copia fallita");
                sqlite3_reset(st);
            }
            sqlite3_bind_int(insMmc, 1, id);
            sqlite3_bind_int(insMmc, 2, nuovo);
            sqlite3_bind_int(insMmc, 3, nuova);
            if (sqlite3_step(insMmc) != SQLITE_DONE) state.SkipWithError("copia fallita");
            sqlite3_reset(insMmc);
        }
        Esegui(db, "COMMIT");
    }
    for (sqlite3_stmt* st : insLegami) sqlite3_finalize(st);
    sqlite3_finalize(insLavo);
    sqlite3_finalize(insMmc);
    sqlite3_finalize(lista);
    sqlite3_close(db);
}

BENCHMARK(CopiaAzienda)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(InsertSelectNudo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Prepara(dir.filePath(QStringLiteral("Tavro.Mdb")));
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    const double strato = r.tempi["CopiaAzienda"], nudo = r.tempi["InsertSelectNudo"];
    if (strato > 0 && nudo > 0)
        std::printf("Copia di un'azienda con %d lavoratori: %.1f ms, INSERT ... SELECT nudi %.1f ms, rapporto %.2f "
                    "(obiettivo: al massimo 3)\n",
                    Lavoratori, strato, nudo, strato / nudo);
    benchmark::Shutdown();
    return 0;
}
