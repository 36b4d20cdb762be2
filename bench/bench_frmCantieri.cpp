// The site window on a large site (50 contractors with 1,000 workers of
// theirs on it, 200 activities): opened offscreen in modules 10, 13 and 14,
// the site entered by code, every tab of the module chosen in turn, closed.
// Against it, in the same run, the grid and list queries those tabs run, on
// bare SQLite. Prints window/sqlite3.
#include "bench/bench_comune.h"
#include "core/Globali.h"
#include "forms/usrText.h"
#include "site/finestre/frmCantieri.h"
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

constexpr int Cantiere = 1;
constexpr int Imprese = 50, Lavoratori = 1000, Attivita = 200;
constexpr int Moduli[] = {10, 13, 14};

void Prepara(const QString& file)
{
    platform::db::Connection c;
    NuovoDb(c, file, tavro::test::FileSchema());
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso) VALUES (%1, 'Grande cantiere')").arg(Cantiere));
    for (int i = 1; i <= Imprese; ++i) {
        c.Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso, DittaCitta) VALUES (?, ?, 'Torino')"),
                  {i, QStringLiteral("Impresa %1").arg(i)});
        c.Execute(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (?, 0, ?, 0)"), {Cantiere, i});
    }
    for (int i = 1; i <= Lavoratori; ++i) {
        const int ditta = 1 + (i - 1) % Imprese;
        c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso, LavoMans) "
                                 "VALUES (?, ?, ?, 'Operaio')"),
                  {i, ditta, QStringLiteral("Lavoratore %1").arg(i)});
        c.Execute(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, "
                                 "RelaAttrId) VALUES (?, 0, ?, ?, 0)"),
                  {Cantiere, ditta, i});
    }
    for (int i = 1; i <= Attivita; ++i)
        c.Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiDes, AttiImprCod, "
                                 "AttiImprPrinc) VALUES (?, ?, ?, 0)"),
                  {Cantiere, QStringLiteral("Attività %1").arg(i), 1 + (i - 1) % Imprese});
    c.CommitTrans();
}

// The statements of one opening: the two scaffolding/demolition company
// lists of the read, then by tab the contractors (tabs 3 to 6) and, on tab 7
// or 8, that list again.
std::vector<std::string> QueryModulo(int m)
{
    const std::string s = std::to_string(Cantiere);
    const std::string elenco = "Select DittaCod, DittaRaso FROM Aziende INNER JOIN Rel_Cantieri_Impr_Sub ON "
                               "Rel_Cantieri_Impr_Sub.CaisImprSub = Aziende.DittaCod Where CaisCantCod = " +
                               s + " And CaisImprPrinc = 0 And CaisDuvri = 0 Order by DittaRaso";
    const std::string imprese = "Select DittaCod, DittaRaso, DittaCitta  FROM Rel_Cantieri_Impr_Sub INNER JOIN "
                                "Aziende ON Rel_Cantieri_Impr_Sub.CaisImprSub = Aziende.DittaCod Where "
                                "CaisCantCod = " +
                                s + " And CaisImprPrinc = 0 And CaisDuvri = 0 Order by DittaCod ";
    std::vector<std::string> q = {elenco, elenco};
    const int tabImprese = m == 10 ? 4 : 3; // tabs 3-6 shown by the module
    for (int i = 0; i < tabImprese; ++i) q.push_back(imprese);
    if (m == 13 || m == 14) q.push_back(elenco);
    return q;
}

void FinestraCantieri(benchmark::State& state)
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    ConnessioneDati->Open(FileDb());
    NomeUtente = QStringLiteral("bench");
    for (auto _ : state) {
        for (int m : Moduli) {
            ModuloCorrente = m;
            auto* f = new frmCantieri;
            f->Form_Load();
            f->txtCantCod->LetText(QString::number(Cantiere));
            if (!f->txtCantCod->Valida()) state.SkipWithError("cantiere non letto");
            for (int t = 1; t < f->SSTab->count(); ++t)
                if (f->SchedaVisibile(t)) f->SSTab->setCurrentIndex(t);
            f->close();
            QCoreApplication::processEvents();
        }
    }
    ConnessioneDati.reset();
}

void QueryNude(benchmark::State& state)
{
    sqlite3* db = ApriNudo();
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

BENCHMARK(FinestraCantieri)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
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
    if (const double x = r.Rapporto("FinestraCantieri", "QueryNude"); x > 0)
        std::printf("Finestra cantieri, 3 moduli, ogni scheda: finestra/sqlite3 = %.2f\n", x);
    if (!dialoghi.Mostrati().empty()) std::printf("box inattesi: %zu\n", dialoghi.Mostrati().size());
    platform::ui::ImpostaDialoghi(nullptr);
    benchmark::Shutdown();
    return 0;
}
