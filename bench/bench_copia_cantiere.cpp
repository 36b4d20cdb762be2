// Copy of a site of 100 and of one of 1,000 activities (each with two risk
// sheets and a graphic sheet; as many costs, worker-equipment links and
// demolition activities; one interference in ten activities with its
// factor; revisions, scaffolding, demolition, tie-rod and contractor rows),
// each on a database of its own built from the schema files
// (CopiaDittaCant::CopiaCantiere: the activities through their record class,
// set statements for the rest), against the floor of the same rows copied
// by bare INSERT ... SELECT statements in SQLite (prepared once, one set per
// activity), each copy in one transaction. The two run in turns within each
// iteration; the floor's time goes to a counter. Prints the growth from 100
// to 1,000 activities with its goal, and each size's time beside the floor's.
#include "bench/bench_comune.h"
#include "siteplan/dati/CopiaDittaCant.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace bench;

namespace {

constexpr int Origine = 1;
// These sizes have to match the Arg() values of the BENCHMARK line: main builds a database for
// each entry here, and the run looks its file up by the argument.
constexpr int Dimensioni[] = {100, 1000};
// With ten times the activities, a copy of strictly linear cost would grow 10 times; 12 leaves a
// margin above that. It is printed as a goal and does not change the exit code.
constexpr double ObiettivoCrescita = 12;

// Database path by number of activities, filled by main before the benchmarks run. The lookup with
// [] would add an empty path for a size that main has not prepared.
std::map<int, QString>& Files()
{
    static std::map<int, QString> f;
    return f;
}

// Site 1 with `attivita` activities of its principal contractor 7 and what
// hangs on them.
void Prepara(const QString& file, int attivita)
{
    platform::db::Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    // One transaction around the whole filling: at 1,000 activities the loop below makes 7,000
    // inserts, which would otherwise be committed one by one.
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantImprPrinc) VALUES (?, 'Scuola', 7)"),
              {Origine});
    // Activity codes in order of insertion, so that codici[i] belongs to activity i + 1; the
    // interferences below are built from them.
    QVariantList codici;
    for (int a = 1; a <= attivita; ++a) {
        c.Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, "
                                 "AttiDataIni, AttiDataFine) VALUES (?, 7, 7, ?, #2024-03-01#, #2024-04-30#)"),
                  {Origine, QStringLiteral("Attività %1").arg(a)});
        // Read straight after the activity's insert, since the sheets inserted next need this code
        // and bring ids of their own.
        const qint64 id = c.UltimoId();
        codici << id;
        for (int s = 1; s <= 2; ++s)
            c.Execute(QStringLiteral("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) "
                                     "VALUES (?, ?, ?)"),
                      {Origine, id, s});
        c.Execute(QStringLiteral("INSERT INTO Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) "
                                 "VALUES (?, ?, 1)"),
                  {Origine, id});
        c.Execute(QStringLiteral("INSERT INTO Costi_Cantiere (CocaCantCod, CocaDes, CocaQta, CocaImpUni, CocaImpTot) "
                                 "VALUES (?, ?, 2, 10.5, 21)"),
                  {Origine, QStringLiteral("Costo %1").arg(a)});
        c.Execute(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, "
                                 "RelaAttrId) VALUES (?, 7, 7, ?, 0)"),
                  {Origine, a});
        c.Execute(QStringLiteral("INSERT INTO Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) VALUES (?, 7, ?)"),
                  {Origine, a});
    }
    // Pairs activity i with the one after it, in steps of ten: 100 activities give i = 0, 10, ...
    // 90, so ten interferences, the last on codici[90] and codici[91]. The test on i + 1 keeps the
    // second index inside the list.
    for (int i = 0; i + 1 < attivita; i += 10) {
        // The activities of an interference are a text of codes, each followed by a comma: codes
        // 11 and 12 give "11,12,". The number counts from 1, as i / 10 + 1.
        c.Execute(QStringLiteral("INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteAtti, InteStato) "
                                 "VALUES (?, 7, ?, ?, 0)"),
                  {Origine, i / 10 + 1, QStringLiteral("%1,%2,").arg(codici[i].toLongLong()).arg(codici[i + 1].toLongLong())});
        // The factor refers to its interference by the same value as InteNumero above, i / 10 + 1.
        c.Execute(QStringLiteral("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainCosto) "
                                 "VALUES (?, 7, ?, 150.5)"),
                  {Origine, i / 10 + 1});
    }
    // Three revisions, for the module values 0, 4 and 8.
    for (int m = 0; m < 3; ++m)
        c.Execute(QStringLiteral("INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes, "
                                 "ReviData) VALUES (?, ?, 7, 0, 'Emissione', #2024-03-01#)"),
                  {m * 4, Origine});
    c.Execute(QStringLiteral("INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontMarca, PontTipo) VALUES (?, 7, 'Marca', 2)"),
              {Origine});
    c.Execute(QStringLiteral("INSERT INTO Demolizioni (DemoCantCod, DemoImprCod, DemoDes) VALUES (?, 7, 'Muro')"), {Origine});
    c.Execute(QStringLiteral("INSERT INTO Tiranti_Aria (TiraCantCod, TiraDistCalc, TiraFreccia) VALUES (?, 3.5, 0.2)"),
              {Origine});
    c.Execute(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc, CaisImprSub, CaisDuvri) "
                             "VALUES (?, 7, 7, -1)"),
              {Origine});
    c.CommitTrans();
}

// The floor: the site row under the next code, each activity with its sheets, every other table
// of the site in one statement, the interferences' activity lists written.
class Nudo {
public:
    Nudo() : db_(ApriNudo())
    {
        // With site 1 alone in the table this gives 2, and one more after each copy. It is run
        // again in every Copia, as earlier copies have raised the maximum.
        codice_ = PreparaNudo(db_, "SELECT MAX(CantCod) + 1 FROM Cantieri");
        cantiere_ = CopiaNuda(db_, "Cantieri", "", {{"CantCod", "?2"}, {"CantRaso", "' Copia di ' || CantRaso"}},
                              "CantCod = ?1");
        lista_ = PreparaNudo(db_, "SELECT AttiCod FROM Attivita_di_cantiere WHERE AttiCantCod = ?1");
        attivita_ = CopiaNuda(db_, "Attivita_di_cantiere", "AttiCod", {{"AttiCantCod", "?2"}}, "AttiCod = ?1");
        // In both sheet statements ?1 and ?2 are the source's site and activity, ?3 and ?4 the
        // copy's; Copia passes its four values in this order.
        schede_.push_back(CopiaNuda(db_, "Schede_Rischio_Cantiere", "SricId",
                                    {{"SricCantCod", "?3"}, {"SricAttiCod", "?4"}}, "SricCantCod = ?1 AND SricAttiCod = ?2"));
        schede_.push_back(CopiaNuda(db_, "Schede_Grafici_Cantiere", "SgrcId",
                                    {{"SgrcCantCod", "?3"}, {"SgrcAttiCod", "?4"}}, "SgrcCantCod = ?1 AND SgrcAttiCod = ?2"));
        // One statement per table copies all of the site's rows, so these ten tables cost ten
        // statements at either size, while activities and their sheets cost three per activity:
        // 300 at 100 activities, 3,000 at 1,000.
        const std::pair<const char*, const char*> tabelle[] = {
            {"Costi_Cantiere", "CocaId"}, {"Rel_Lavo_Attr", "RelaId"}, {"Demolizioni_Attivita", "DeatId"}, {"Interferenze", "InteId"}, {"Revisioni", "ReviId"}, {"Fattori_Interferenze", "FainId"}, {"Ponteggi", ""}, {"Demolizioni", ""}, {"Tiranti_Aria", ""}, {"Rel_Cantieri_Impr_Sub", ""}};
        for (const auto& [tabella, chiave] : tabelle) {
            const std::string colonna = ColonnaCantiere(tabella);
            tabelle_.push_back(CopiaNuda(db_, tabella, chiave, {{colonna, "?2"}}, colonna + " = ?1"));
        }
        interferenze_ = PreparaNudo(db_, "SELECT InteId, InteAtti FROM Interferenze WHERE InteCantCod = ?1");
        atti_ = PreparaNudo(db_, "UPDATE Interferenze SET InteAtti = ?1 WHERE InteId = ?2");
    }
    // The statements go before the connection: sqlite3_close refuses to close while prepared
    // statements remain.
    ~Nudo()
    {
        for (sqlite3_stmt* st : schede_) sqlite3_finalize(st);
        for (sqlite3_stmt* st : tabelle_) sqlite3_finalize(st);
        for (sqlite3_stmt* st : {codice_, cantiere_, lista_, attivita_, interferenze_, atti_}) sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    // The object owns the connection and the statements; a copy would finalize and close the same
    // handles twice.
    Nudo(const Nudo&) = delete;
    Nudo& operator=(const Nudo&) = delete;

    // Makes one whole copy of the site and tells whether its steps succeeded. Once a step fails,
    // ok stays false and the short-circuit of && skips the copying steps after it.
    bool Copia()
    {
        // Takes the write lock at once, so that no other connection can add a site between the
        // reading of the next code and its use.
        Esegui(db_, "BEGIN IMMEDIATE");
        bool ok = sqlite3_step(codice_) == SQLITE_ROW;
        // Read before the reset, which ends the row the value comes from.
        nuovo_ = sqlite3_column_int64(codice_, 0);
        sqlite3_reset(codice_);
        ok = ok && PassoNudo(cantiere_, {Origine, nuovo_});
        // The codes are collected first, so that the query on the activities is finished before
        // new rows go into the same table.
        std::vector<qint64> codici;
        sqlite3_bind_int64(lista_, 1, Origine);
        while (sqlite3_step(lista_) == SQLITE_ROW) codici.push_back(sqlite3_column_int64(lista_, 0));
        sqlite3_reset(lista_);
        for (const qint64 a : codici) {
            ok = ok && PassoNudo(attivita_, {a, nuovo_});
            // The copy's code has to be taken before the sheets are inserted, because every insert
            // into a rowid table replaces the last rowid.
            const qint64 nuova = sqlite3_last_insert_rowid(db_);
            for (sqlite3_stmt* st : schede_) ok = ok && PassoNudo(st, {Origine, a, nuovo_, nuova});
        }
        for (sqlite3_stmt* st : tabelle_) ok = ok && PassoNudo(st, {Origine, nuovo_});
        // Each copied interference's list written again, as the program
        // writes the copies' activity codes.
        std::vector<std::pair<qint64, std::string>> atti;
        // Bound to the new site's code, so the lists read and rewritten are the copies' and the
        // origin's stay untouched: ten rows at 100 activities, 100 at 1,000.
        sqlite3_bind_int64(interferenze_, 1, nuovo_);
        // The text is copied into a std::string, as SQLite's pointer holds only until the next
        // step or reset. The updates wait until this query on the same table has ended.
        while (sqlite3_step(interferenze_) == SQLITE_ROW)
            atti.emplace_back(sqlite3_column_int64(interferenze_, 0),
                              reinterpret_cast<const char*>(sqlite3_column_text(interferenze_, 1)));
        sqlite3_reset(interferenze_);
        for (const auto& [id, testo] : atti) {
            sqlite3_bind_text(atti_, 1, testo.c_str(), int(testo.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(atti_, 2, id);
            ok = ok && sqlite3_step(atti_) == SQLITE_DONE;
            // A statement that has been stepped must be reset before it can take new bindings for
            // the next interference.
            sqlite3_reset(atti_);
        }
        Esegui(db_, "COMMIT");
        return ok;
    }

private:
    // The column that holds the site code in each table. The names follow no single pattern
    // (RelaCodCant beside CocaCantCod), hence the map; at() throws for a table without an entry,
    // so a table added to the constructor's list needs one here too.
    static std::string ColonnaCantiere(const std::string& tabella)
    {
        static const std::map<std::string, std::string> colonne = {
            {"Costi_Cantiere", "CocaCantCod"}, {"Rel_Lavo_Attr", "RelaCodCant"}, {"Demolizioni_Attivita", "DeatCantCod"}, {"Interferenze", "InteCantCod"}, {"Revisioni", "ReviCantCod"}, {"Fattori_Interferenze", "FainCantCod"}, {"Ponteggi", "PontCantCod"}, {"Demolizioni", "DemoCantCod"}, {"Tiranti_Aria", "TiraCantCod"}, {"Rel_Cantieri_Impr_Sub", "CaisCantCod"}};
        return colonne.at(tabella);
    }

    sqlite3* db_;
    // Null until prepared; sqlite3_finalize does nothing on a null statement.
    sqlite3_stmt *codice_ = nullptr, *cantiere_ = nullptr, *lista_ = nullptr, *attivita_ = nullptr,
                 *interferenze_ = nullptr, *atti_ = nullptr;
    std::vector<sqlite3_stmt*> schede_, tabelle_;
    qint64 nuovo_ = 0;
};

void CopiaCantiere(benchmark::State& state)
{
    // The path is set before the program's connection is opened, so that the run works on the
    // database of its own size, 100 or 1,000.
    FileDb() = Files()[int(state.range(0))];
    ApriProgramma();
    {
        // The inner block ends the floor's connection before the program's is dropped below.
        Nudo nudo;
        CopiaInTurno(
            state, [] { return CopiaDittaCant::CopiaCantiere(Origine).esito == CopiaDittaCant::Esito::Copiata; },
            nudo);
    }
    // Dropped at the end of each run, because the next one may be for the other size and its file.
    ConnessioneDati.reset();
}

// Three iterations in five repetitions make 15 copies by either side at each size. The fixed count
// also limits how far the copies enlarge the database they are made in. Manual time is needed
// because one iteration holds the work of both sides.
BENCHMARK(CopiaCantiere)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The databases are built before any benchmark runs and lie in the temporary directory, which
    // is removed with its files when main returns.
    for (const int n : Dimensioni) {
        Files()[n] = dir.filePath(QStringLiteral("cantiere%1.db").arg(n));
        Prepara(Files()[n], n);
    }
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    for (const int n : Dimensioni) {
        // The benchmark's name with its argument, such as "CopiaCantiere/1000"; the floor's time
        // is under the same name followed by "/nudo_ms".
        const std::string nome = "CopiaCantiere/" + std::to_string(n);
        if (const double x = r.RapportoContatore(nome, nome + "/nudo_ms"); x > 0)
            std::printf("Copia di un cantiere con %d attività: %.1f ms, INSERT ... SELECT nudi %.1f ms, rapporto %.2f\n", n,
                        r.tempi[nome], r.contatori[nome + "/nudo_ms"], x);
    }
    // Compares the program's own two times: 40 ms at 100 activities and 440 ms at 1,000 would
    // print 11.00, within the goal. Nothing is printed without a positive ratio.
    if (const double x = r.Rapporto("CopiaCantiere/1000", "CopiaCantiere/100"); x > 0)
        std::printf("Crescita da 100 a 1000 attività: %.2f volte (obiettivo: al massimo %.0f)\n", x, ObiettivoCrescita);
    benchmark::Shutdown();
    return 0;
}
