#pragma once
// What the benchmarks share: the database file of the run, the program's
// connection and the bare SQLite floor opened as the layer opens it, the
// fixtures that several benchmarks build, and the median time of each
// benchmark for the ratios printed at the end. A header: every .cpp here is
// a program.
#include "company/dati/cAziende.h"
#include "companydocs/dati/DocumentoAzienda.h"
#include "core/Globali.h"
#include "documents/dati/Costruttore.h"
#include "platform/db/db.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <utility>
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

// A document benchmark's start: ConnessioneDati open on a new database in
// `dir`; the templates' folder of the program folder (TAVRO_DIST, else the
// one built beside the benchmarks).
inline QString AvviaDocumenti(const QTemporaryDir& dir)
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    NuovoDb(*ConnessioneDati, dir.filePath(QStringLiteral("bench.db")), tavro::test::FileSchema());
    const QString dist = qEnvironmentVariable("TAVRO_DIST", QCoreApplication::applicationDirPath() + "/../dist");
    return QDir::cleanPath(dist + QStringLiteral("/Bin"));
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

// The program's connection (ConnessioneDati) on the run's database, as the
// user meets it.
inline void ApriProgramma()
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ApriStrato(*ConnessioneDati);
    NomeUtente = QStringLiteral("bench");
}

// Company `ditta` ("Alfa Srl") with `ambienti` environments, `sorgenti`
// noise sources, vibration sources, substances and display-screen
// workstations, and `lavoratori` workers, each in an environment, linked to
// `collegamenti` (at most `sorgenti`) of each kind and with a manual-handling
// evaluation. In one transaction of `c`.
inline void AziendaConLavoratori(platform::db::Connection& c, int ditta, int lavoratori, int ambienti, int sorgenti,
                                 int collegamenti)
{
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (?, 'Alfa Srl')"), {ditta});
    QVariantList amb, rumore, vibra, sostanze, vdt;
    for (int a = 1; a <= ambienti; ++a) {
        c.Execute(QStringLiteral("INSERT INTO Ambienti (AmbiDittaCod, AmbiDes) VALUES (?, ?)"),
                  {ditta, QStringLiteral("Reparto %1").arg(a)});
        amb << c.UltimoId();
    }
    for (int s = 1; s <= sorgenti; ++s) {
        c.Execute(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruMis1) VALUES (?, ?, 85)"),
                  {ditta, QStringLiteral("Sorgente %1").arg(s)});
        rumore << c.UltimoId();
        c.Execute(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes) VALUES (?, ?)"),
                  {ditta, QStringLiteral("Utensile %1").arg(s)});
        vibra << c.UltimoId();
        c.Execute(QStringLiteral("INSERT INTO Sostanze (SostDittaCod, SostDes) VALUES (?, ?)"),
                  {ditta, QStringLiteral("Sostanza %1").arg(s)});
        sostanze << c.UltimoId();
        c.Execute(QStringLiteral("INSERT INTO Postazioni_VDT (VdtDittaCod, VdtDes) VALUES (?, ?)"),
                  {ditta, QStringLiteral("Postazione %1").arg(s)});
        vdt << c.UltimoId();
    }
    for (int l = 1; l <= lavoratori; ++l) {
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoLexD1) "
                                 "VALUES (?, ?, ?, 'Operaio', 84.5)"),
                  {ditta, amb.value(l % ambienti), QStringLiteral("Lavoratore %1").arg(l)});
        const qint64 id = c.UltimoId();
        for (int k = 0; k < collegamenti; ++k) {
            const int s = (l + k) % sorgenti;
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, "
                                     "SolaTempo2, SolaTempo3, SolaTempo4, SolaTempo5) VALUES (?, ?, ?, 60, 30, 45, 20, 10)"),
                      {ditta, id, rumore[s]});
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, "
                                     "LaviTempo) VALUES (?, ?, ?, 'M', 90)"),
                      {ditta, id, vibra[s]});
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES (?, ?, ?)"),
                      {ditta, id, sostanze[s]});
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId, LapvVdtId, LapvTempo) "
                                     "VALUES (?, ?, ?, 20)"),
                      {ditta, id, vdt[s]});
        }
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammAltezza) VALUES (?, ?, 170)"),
                  {id, ditta});
    }
    c.CommitTrans();
}

// Company `ditta` for its noise document: `lavoratori` workers, each
// exposed to the company's ten sources (half daily, half weekly, one in
// three with a hearing protector, bands A to D all present). In one
// transaction of `c`.
inline void AziendaRumore(platform::db::Connection& c, int ditta, int lavoratori)
{
    c.BeginTrans();
    QVariantList sorgenti;
    for (int s = 1; s <= 10; ++s) {
        c.Execute(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruMis1, SoruMis2, SoruMis3, "
                                 "SoruLeq, SoruELeq, SoruLpeak) VALUES (?, ?, 84.2, 85.1, 86.0, 85.2, 1.1, 128)"),
                  {ditta, QStringLiteral("Sorgente %1").arg(s)});
        sorgenti << c.UltimoId();
    }
    c.Execute(QStringLiteral("INSERT INTO Dispositivi_Attenuazione_Rumore (DpiDes, DpiSNR, DpiH, DpiM, DpiL) VALUES "
                             "('Cuffia', 28, 32, 25, 18)"));
    const qint64 dpi = c.UltimoId();
    for (int l = 1; l <= lavoratori; ++l) {
        // exposure 79, 83, 86, 89 + 1: bands A to D in turn
        const double livello = 79 + 3.3 * (l % 4);
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, LavoMans, LavoValRumore, "
                                 "LavoMinTot1, LavoLexD1, LavoELexD1, LavoLexD2, LavoELexD2, LavoLexw, LavoELexw, "
                                 "LavoLpeakMax, LavoDpiId, LavoDpiLex, LavoDpiLPeak, LavoRumoVibra, LavoDesRumoVibra) "
                                 "VALUES (?, ?, 'Operaio', ?, 480, ?, 1, ?, 1, ?, 1, 128, ?, 65.5, 110, ?, 'Utensili')"),
                  {ditta, QStringLiteral("Lavoratore %1").arg(l, 4, 10, QChar(u'0')), l % 2 ? "G" : "S", livello,
                   livello, livello, l % 3 == 0 ? dpi : 0, l % 5 == 0 ? -1 : 0});
        const qint64 id = c.UltimoId();
        for (const QVariant& s : sorgenti)
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, "
                                     "SolaTempo2, SolaTempo3, SolaTempo4, SolaTempo5) VALUES (?, ?, ?, 48, 48, 48, 48, 48)"),
                      {ditta, id, s});
    }
    for (int tipo = 0; tipo < 4; ++tipo)
        c.Execute(QStringLiteral("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1, MiprDes2, "
                                 "MiprDes3) VALUES (?, 4, ?, 'Informazione', 'Protettori', 'Sorveglianza')"),
                  {ditta, tipo});
    c.Execute(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) "
                             "VALUES (?, 4, 0, 'Emissione', #2024-01-10#)"),
              {ditta});
    c.CommitTrans();
}

// A build's report that keeps its log to itself and shows its errors on
// the standard error.
struct Silenzioso : documents::Rapporto {
    void ScriviLog(const QString&, bool) override {}
    void MostraErrore(int, const QString& m) override { std::fprintf(stderr, "%s\n", qPrintable(m)); }
};

// Company `ditta`'s noise document built from the templates of `bin`:
// false when it was not.
inline bool DocumentoRumore(int ditta, const QString& bin)
{
    cAziende a;
    a.DittaCod = ditta;
    a.DittaRaso = QStringLiteral("Azienda di prova");
    a.DittaDesAttivita = QStringLiteral("Produzione");
    Silenzioso r;
    return companydocs::GeneraDocumento(a, 4, bin, r) != nullptr;
}

// Ten machines and ten substances of company `ditta`.
inline void MacchineESostanze(platform::db::Connection& c, int ditta)
{
    for (int m = 1; m <= 10; ++m) {
        c.Execute(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, "
                                 "AttrVerifichePer) VALUES (?, ?, 'S', 'O')"),
                  {ditta, QStringLiteral("Macchina %1").arg(m)});
        c.Execute(QStringLiteral("INSERT INTO Sostanze (SostDittaCod, SostDes, SostProduttore, SostAttivitaAss) "
                                 "VALUES (?, ?, 'Produttore', 'Attività')"),
                  {ditta, QStringLiteral("Sostanza %1").arg(m)});
    }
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

// A copy of the program against the same copy made bare, in turns: `copia`
// gives whether the program's copy was made, `nudo.Copia()` the bare one's.
template <class Copia, class Nudo>
void CopiaInTurno(benchmark::State& state, Copia copia, Nudo& nudo)
{
    InTurno(
        state,
        [&] {
            return Secondi(state, [&] {
                if (!copia()) state.SkipWithError("copia fallita");
            });
        },
        [&] {
            return Secondi(state, [&] {
                if (!nudo.Copia()) state.SkipWithError("copia nuda fallita");
            });
        },
        "nudo_ms");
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

// A statement of the floor prepared once; a failure ends the run.
inline sqlite3_stmt* PreparaNudo(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
        std::exit(1);
    }
    return st;
}

// The floor's copy of the rows of `tabella` that `where` selects:
// "INSERT INTO t (<every column but `chiave`>) SELECT <the same, those of
// `nuove` as their expressions> FROM t WHERE <where>", prepared.
inline sqlite3_stmt* CopiaNuda(sqlite3* db, const std::string& tabella, const std::string& chiave,
                               const std::vector<std::pair<std::string, std::string>>& nuove, const std::string& where)
{
    sqlite3_stmt* info = PreparaNudo(db, "PRAGMA table_info(" + tabella + ")");
    std::string colonne, scelte;
    while (sqlite3_step(info) == SQLITE_ROW) {
        const std::string nome = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        if (nome == chiave) continue;
        std::string scelta = nome;
        for (const auto& [colonna, espressione] : nuove)
            if (colonna == nome) scelta = espressione;
        colonne += (colonne.empty() ? "" : ", ") + nome;
        scelte += (scelte.empty() ? "" : ", ") + scelta;
    }
    sqlite3_finalize(info);
    return PreparaNudo(db, "INSERT INTO " + tabella + " (" + colonne + ") SELECT " + scelte + " FROM " + tabella +
                               " WHERE " + where);
}

// Runs a prepared statement of the floor with whole numbers bound to ?1,
// ?2, ...: false when it fails.
inline bool PassoNudo(sqlite3_stmt* st, std::initializer_list<qint64> valori)
{
    int i = 0;
    for (const qint64 v : valori) sqlite3_bind_int64(st, ++i, v);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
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
