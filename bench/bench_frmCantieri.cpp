// What a user feels of the site window on a large site (50 contractors with
// 1,000 workers of theirs on it, 200 activities), offscreen, in modules 10,
// 13 and 14: the window built, loaded and shown, the site entered by code,
// every tab of the module chosen in turn, each painted, the window closed.
// Against, in turns within each iteration (so that the machine's load weighs
// on both alike), a plain Qt window of the same tabs that runs on bare SQLite
// the same statements the window runs on opening and on each tab (learnt
// from a trace of one opening), each filling a table view of its tab, shown
// and painted the same way. Prints window/plain per module.
#include "bench/bench_comune.h"
#include "bench/bench_griglia.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/usrText.h"
#include "site/finestre/frmCantieri.h"
#include "tests/support/dialoghi_scriptati.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QLocale>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cstdio>
#include <map>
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

// Posted events (layout, the update request) delivered: the window is painted.
void Dipingi() { QCoreApplication::processEvents(); }

// ------------------------------------------------------------------ window

frmCantieri* Apri(benchmark::State* state, int m)
{
    ModuloCorrente = m;
    auto* f = new frmCantieri;
    f->Form_Load();
    f->txtCantCod->LetText(QString::number(Cantiere));
    if (!f->txtCantCod->Valida() && state) state->SkipWithError("cantiere non letto");
    Dipingi();
    return f;
}

// The tabs the module shows after the first.
std::vector<int> Schede(const frmCantieri* f)
{
    std::vector<int> v;
    for (int t = 1; t < f->SSTab->count(); ++t)
        if (f->SchedaVisibile(t)) v.push_back(t);
    return v;
}

void Chiudi(QWidget* f)
{
    f->close();
    QCoreApplication::processEvents();
}

// ------------------------------------------------------------------ trace

// What one opening of the module runs: the SELECTs of the opening (the
// window shown, the site entered), then those of each tab chosen.
struct Traccia {
    std::vector<int> schede;
    std::vector<std::vector<std::string>> istruzioni; // [0] opening, [i] the i-th tab
};

std::map<int, Traccia>& Tracce()
{
    static std::map<int, Traccia> t;
    return t;
}

int Registra(unsigned, void* io, void* stmt, void*)
{
    auto* dove = static_cast<std::vector<std::string>*>(io);
    // With its bound values, as the floor runs it.
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
    std::string s = sql ? sql : "";
    sqlite3_free(sql);
    const size_t inizio = s.find_first_not_of(" \t\r\n");
    if (inizio != std::string::npos && (s.compare(inizio, 6, "SELECT") == 0 || s.compare(inizio, 6, "Select") == 0 ||
                                        s.compare(inizio, 6, "select") == 0))
        dove->push_back(s);
    return 0;
}

void Impara(int m)
{
    Traccia t;
    std::vector<std::string> correnti;
    sqlite3* h = ModClassi::Connessione().Handle();
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &Registra, &correnti);
    frmCantieri* f = Apri(nullptr, m);
    t.istruzioni.push_back(std::move(correnti));
    correnti.clear();
    t.schede = Schede(f);
    for (int s : t.schede) {
        f->SSTab->setCurrentIndex(s);
        Dipingi();
        t.istruzioni.push_back(std::move(correnti));
        correnti.clear();
    }
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    Chiudi(f);
    Tracce()[m] = std::move(t);
}

// ------------------------------------------------------------------ floor

// A plain window: a tab widget of the same tabs, on each one table view per
// statement the window runs there, filled from it.
class FinestraPiana : public QWidget {
public:
    FinestraPiana(sqlite3* db, const Traccia& t) : db_(db), t_(t)
    {
        resize(1024, 740);
        auto* l = new QVBoxLayout(this);
        tab_ = new QTabWidget(this);
        l->addWidget(tab_);
        for (size_t i = 0; i < t.istruzioni.size(); ++i) {
            auto* pagina = new QWidget;
            auto* v = new QVBoxLayout(pagina);
            std::vector<QTableView*> griglie;
            for (size_t q = 0; q < t.istruzioni[i].size(); ++q) {
                auto* g = new QTableView;
                g->setModel(new QStandardItemModel(g));
                v->addWidget(g);
                griglie.push_back(g);
            }
            griglie_.push_back(griglie);
            tab_->addTab(pagina, i == 0 ? QStringLiteral("Dati generali") : QStringLiteral("Scheda %1").arg(t.schede[i - 1]));
        }
    }
    // Tab i (0: the opening's) chosen, its statements run into its views.
    void Scegli(size_t i)
    {
        tab_->setCurrentIndex(int(i));
        for (size_t k = 0; k < t_.istruzioni[i].size(); ++k) Riempi(griglie_[i][k], t_.istruzioni[i][k]);
    }

private:
    void Riempi(QTableView* g, const std::string& sql) { bench::RiempiGriglia(db_, g, sql); }

    sqlite3* db_;
    const Traccia& t_;
    QTabWidget* tab_;
    std::vector<std::vector<QTableView*>> griglie_;
};

// The window and the plain window in turns (InTurno): the window's time is
// the iteration's, the plain one's goes to the counter "piana_ms".
void FinestraCantieri(benchmark::State& state)
{
    const int m = int(state.range(0));
    const Traccia& t = Tracce()[m];
    sqlite3* db = ApriNudo();
    auto finestra = [&] {
        frmCantieri* f = nullptr;
        const double s = Secondi(state, [&] {
            f = Apri(&state, m);
            for (int scheda : t.schede) {
                f->SSTab->setCurrentIndex(scheda);
                Dipingi();
            }
        });
        Chiudi(f);
        return s;
    };
    auto piana = [&] {
        FinestraPiana* f = nullptr;
        const double s = Secondi(state, [&] {
            f = new FinestraPiana(db, t);
            f->show();
            f->Scegli(0);
            Dipingi();
            for (size_t i = 1; i < t.istruzioni.size(); ++i) {
                f->Scegli(i);
                Dipingi();
            }
        });
        Chiudi(f);
        delete f;
        return s;
    };
    InTurno(state, finestra, piana, "piana_ms");
    size_t n = 0;
    for (const auto& v : t.istruzioni) n += v.size();
    state.counters["istruzioni"] = double(n);
    sqlite3_close(db);
}

BENCHMARK(FinestraCantieri)
    ->Arg(10)
    ->Arg(13)
    ->Arg(14)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.2);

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
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    // the plain window's bare connection runs no check
    ApriStrato(*ConnessioneDati);
    NomeUtente = QStringLiteral("bench");
    for (int m : Moduli) {
        Impara(m);
        size_t n = 0;
        for (const auto& v : Tracce()[m].istruzioni) n += v.size();
        std::printf("Modulo %d: %zu SELECT in un'apertura con ogni scheda\n", m, n);
    }
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    for (int m : Moduli) {
        const std::string a = "FinestraCantieri/" + std::to_string(m);
        if (const double x = r.RapportoContatore(a, a + "/piana_ms"); x > 0)
            std::printf("Finestra cantieri, modulo %d, apertura e ogni scheda: finestra/piana = %.2f (obiettivo <= 2)\n",
                        m, x);
    }
    if (!dialoghi.Mostrati().empty()) std::printf("box inattesi: %zu\n", dialoghi.Mostrati().size());
    platform::ui::ImpostaDialoghi(nullptr);
    ConnessioneDati.reset();
    benchmark::Shutdown();
    return 0;
}
