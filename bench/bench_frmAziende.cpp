// The company window on a large company (1,000 workers in 100 environments,
// 50 machines, 100 noise and 100 vibration sources): opened offscreen in
// modules 1, 4, 5, 7 and 8, the company entered by code, every tab of the
// module chosen in turn, closed; and the tab switches alone. Against both,
// in the same run, the grid queries of those tabs run on bare SQLite.
// Prints window/sqlite3.
#include "bench/bench_comune.h"
#include "company/finestre/frmAziende.h"
#include "core/Globali.h"
#include "forms/usrText.h"
#include "tests/support/dialoghi_scriptati.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

using namespace bench;

namespace {

constexpr int Ditta = 1;
constexpr int Ambienti = 100, Lavoratori = 1000, Macchine = 50, SorgentiRumore = 100, SorgentiVibrazioni = 100;
constexpr int Moduli[] = {1, 4, 5, 7, 8};

void Prepara(const QString& file)
{
    platform::db::Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    // Tables of other subsystems that the tabs read, when the schema lacks them.
    const char* const altre[] = {
        "Sostanze (SostId INTEGER PRIMARY KEY AUTOINCREMENT, SostDittaCod INTEGER, SostDes TEXT(100), "
        "SostProduttore TEXT(100), SostAttivitaAss TEXT(100), SostIndicaRischio DOUBLE, SostClasseRischio TEXT(20))",
        "SorgentiRumore (SoruId INTEGER PRIMARY KEY AUTOINCREMENT, SoruDittaCod INTEGER, SoruDes TEXT(50), "
        "SoruLeq DOUBLE, SoruELeq DOUBLE, SoruLpeak DOUBLE)",
        "SorgentiVibrazioni (SoviId INTEGER PRIMARY KEY AUTOINCREMENT, SoviDittaCod INTEGER, SoviTiviId INTEGER, "
        "SoviDes TEXT(100), SoviAwMb DOUBLE, SoviAwCi DOUBLE)",
        "Tipologie_Sorg_Vibra (TiviId INTEGER PRIMARY KEY AUTOINCREMENT, TiviDes TEXT(100))",
        "Postazioni_VDT (VdtId INTEGER PRIMARY KEY AUTOINCREMENT, VdtDittaCod INTEGER, VdtDes TEXT(100), "
        "VdtAttivita TEXT(100))",
        "Lavoratori_MMC (LammLavoId INTEGER PRIMARY KEY, LammDittaCod INTEGER, LammIndiceNiosh DOUBLE, "
        "LammAreaNiosh TEXT(20), LammIndiceMaxSnook DOUBLE, LammAreaSnook TEXT(20), LammIndiceOcra DOUBLE, "
        "LammAreaOcra TEXT(20), LammPesoIndRischio DOUBLE)",
    };
    for (const char* t : altre) c.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + QString::fromLatin1(t));
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (%1, 'Grande Azienda')").arg(Ditta));
    for (int i = 1; i <= Ambienti; ++i)
        c.Execute(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes, AmbiAtt) VALUES (?, ?, ?, ?)"),
                  {i, Ditta, QStringLiteral("Ambiente %1").arg(i), QStringLiteral("Attività del reparto %1").arg(i)});
    for (int i = 1; i <= Lavoratori; ++i)
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, "
                                 "LavoValRumore, LavoLexw, LavoELexw) VALUES (?, ?, ?, ?, 'S', 82.5, 1.5)"),
                  {Ditta, 1 + (i - 1) % Ambienti, QStringLiteral("Lavoratore %1").arg(i), QStringLiteral("Operaio")});
    for (int i = 1; i <= Macchine; ++i)
        c.Execute(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, "
                                 "AttrVerifichePer) VALUES (?, ?, 'S', 'O')"),
                  {Ditta, QStringLiteral("Macchina %1").arg(i)});
    for (int i = 1; i <= SorgentiRumore; ++i)
        c.Execute(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes) VALUES (?, ?)"),
                  {Ditta, QStringLiteral("Sorgente rumore %1").arg(i)});
    for (int i = 1; i <= SorgentiVibrazioni; ++i)
        c.Execute(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes) VALUES (?, ?)"),
                  {Ditta, QStringLiteral("Sorgente vibrazioni %1").arg(i)});
    c.CommitTrans();
}

// The grid queries of the tabs each module shows, in the order the tabs
// are visited (tab 9 reads the environments, then the workers of the first
// and their count).
std::vector<std::string> QueryModulo(int m)
{
    const std::string d = std::to_string(Ditta);
    const std::string ambienti = "Select AmbiId, AmbiDes, AmbiAtt FROM Ambienti Where AmbiDittaCod = " + d +
                                 " Order by AmbiId ";
    const std::string filtro = " And LavoAmbiId = 1";
    std::vector<std::string> q;
    q.push_back(ambienti); // tab 3
    if (m == 4) q.push_back("Select * From SorgentiRumore Where SoruDittaCod = " + d + " Order by SoruId ");
    if (m == 5)
        q.push_back("SELECT SoviId, TiviDes, SoviDes, SoviAwMb, SoviAwCi  FROM SorgentiVibrazioni LEFT JOIN "
                    "Tipologie_Sorg_Vibra ON SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId "
                    " Where SoviDittaCod = " +
                    d + " Order by SoviId ");
    if (m == 1) {
        q.push_back("Select AttrId,AttrDes, IIf([AttrMarchioCe]='S','Si',IIf([AttrMarchioCe]='N','No',"
                    "IIf([AttrMarchioCe]='C','Conforme R.E.S.',''))) AS DesCe, IIf([AttrVerificheper]='S','Si',"
                    "IIf([AttrVerificheper]='N','No',IIf([AttrVerificheper]='O','Omologazione',''))) AS DesVer "
                    " FROM Attrezzature_Macchinari Where AttrDittaCod = " +
                    d + " Order by AttrId ");
        q.push_back("Select SostId, SostDes, SostProduttore, SostAttivitaAss, SostIndicaRischio, SostClasseRischio "
                    " FROM Sostanze Where SostDittaCod = " +
                    d + " Order by SostId ");
    }
    if (m == 7) q.push_back("Select VdtId, VdtDes, VdtAttivita  FROM Postazioni_VDT Where VdtDittaCod = " + d +
                            " Order by VdtId ");
    q.push_back(ambienti); // tab 9
    q.push_back("Select LavoId, LavoRaso, LavoMans, LavoPrimoSoccorso, LavoPrevIncendi, LavoRischioChimico, "
                "LavoLpeakMax, LavoA8MB, LavoA8CI, LavoAbpMB, LavoAbpCI, LavoTempoVdt, LavoRischioVdt, "
                "LammIndiceOcra, LammAreaOcra, "
                "IIf([LavoValRumore]='G',[LavoLexd1]+[LavoElexd1],[LavoLexw]+[LavoElexw]) AS ValoreLex, "
                "LammIndiceNiosh, LammAreaNiosh, LammIndiceMaxSnook, LammAreaSnook, LammPesoIndRischio "
                "FROM Lavoratori_Tavro LEFT JOIN Lavoratori_MMC ON Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId "
                " Where LavoDittaCod = " +
                d + filtro + " Order by LavoId ");
    q.push_back("Select Count(LavoId) as TotLavoratori  FROM Lavoratori_Tavro Where LavoDittaCod = " + d + filtro);
    if (m == 8) q.push_back(ambienti); // tab 10
    return q;
}

void FinestraAziende(benchmark::State& state)
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ConnessioneDati->Open(FileDb());
    NomeUtente = QStringLiteral("bench");
    for (auto _ : state) {
        for (int m : Moduli) {
            ModuloCorrente = m;
            auto* f = new frmAziende;
            f->Form_Load();
            f->txtDittaCod->LetText(QString::number(Ditta));
            if (!f->txtDittaCod->Valida()) state.SkipWithError("azienda non letta");
            for (int t = 1; t < f->SSTab->count(); ++t)
                if (f->SchedaVisibile(t)) f->SSTab->setCurrentIndex(t);
            f->close();
            QCoreApplication::processEvents();
        }
    }
    ConnessioneDati.reset();
}

// The tab switches alone, the windows opened and closed outside the timing.
void SchedeAziende(benchmark::State& state)
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ConnessioneDati->Open(FileDb());
    NomeUtente = QStringLiteral("bench");
    for (auto _ : state) {
        for (int m : Moduli) {
            state.PauseTiming();
            ModuloCorrente = m;
            auto* f = new frmAziende;
            f->Form_Load();
            f->txtDittaCod->LetText(QString::number(Ditta));
            if (!f->txtDittaCod->Valida()) state.SkipWithError("azienda non letta");
            state.ResumeTiming();
            for (int t = 1; t < f->SSTab->count(); ++t)
                if (f->SchedaVisibile(t)) f->SSTab->setCurrentIndex(t);
            state.PauseTiming();
            f->close();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    ConnessioneDati.reset();
}

void QueryNude(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(FileDb().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::vector<std::string> tutte;
    for (int m : Moduli)
        for (const std::string& q : QueryModulo(m)) tutte.push_back(q);
    for (auto _ : state) {
        size_t celle = 0;
        for (const std::string& q : tutte) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr) != SQLITE_OK) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            std::vector<std::string> righe;
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const auto* t = sqlite3_column_text(st, c);
                    righe.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
                }
            celle += righe.size();
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(celle);
    }
    sqlite3_close(db);
}

BENCHMARK(FinestraAziende)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SchedeAziende)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(QueryNude)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    tavro::test::DialoghiScriptati dialoghi;
    platform::ui::ImpostaDialoghi(&dialoghi);
    Prepara(dir.filePath(QStringLiteral("bench.db")));
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    if (const double x = r.Rapporto("FinestraAziende", "QueryNude"); x > 0)
        std::printf("Finestra aziende, 5 moduli, ogni scheda: finestra/sqlite3 = %.2f\n", x);
    if (const double x = r.Rapporto("SchedeAziende", "QueryNude"); x > 0)
        std::printf("Solo il passaggio tra le schede: finestra/sqlite3 = %.2f\n", x);
    if (!dialoghi.Mostrati().empty()) std::printf("box inattesi: %zu\n", dialoghi.Mostrati().size());
    platform::ui::ImpostaDialoghi(nullptr);
    benchmark::Shutdown();
    return 0;
}
