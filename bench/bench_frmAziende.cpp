// What a user feels of the company window on a large company (100
// environments, 50 machines, 100 noise and 100 vibration sources; 1,000 and
// 10,000 workers), offscreen, in modules 1, 4, 5, 7 and 8, until the window
// is painted:
// - opening: the window built, loaded and shown, the company entered by
//   code and read, the window painted;
// - each tab switch: the tab chosen (its grids loaded) and painted.
// Against, in turns within each iteration (so that the machine's load weighs
// on both alike), a plain Qt window of the same tabs, the grids table views
// filled from the same grid queries on bare SQLite, built, filled and
// painted the same way. Prints window/plain per module and the growth from
// 1,000 to 10,000 workers.
#include "bench/bench_comune.h"
#include "bench/bench_griglia.h"
#include "company/finestre/frmAziende.h"
#include "core/Globali.h"
#include "forms/usrText.h"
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

constexpr int Ditta = 1;
constexpr int Ambienti = 100, Macchine = 50, SorgentiRumore = 100, SorgentiVibrazioni = 100;
constexpr int Moduli[] = {1, 4, 5, 7, 8};
constexpr int Dimensioni[] = {1000, 10000};

// The database of each size.
std::map<int, QString>& Files()
{
    static std::map<int, QString> f;
    return f;
}

void Prepara(const QString& file, int lavoratori)
{
    platform::db::Connection c;
    platform::db::CostruisciDatabase(file, tavro::test::FileSchema());
    c.Open(file);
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
    for (int i = 1; i <= lavoratori; ++i)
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

// The grid queries a tab of the module loads when chosen (tab 9 reads the
// environments, then the workers of the first and their count; tab 10 the
// module's summary).
std::vector<std::string> QueryScheda(int m, int t)
{
    const std::string d = std::to_string(Ditta);
    const std::string ambienti = "Select AmbiId, AmbiDes, AmbiAtt FROM Ambienti Where AmbiDittaCod = " + d +
                                 " Order by AmbiId ";
    const std::string filtro = " And LavoAmbiId = 1";
    switch (t) {
    case 3: return {ambienti};
    case 4: return {"Select * From SorgentiRumore Where SoruDittaCod = " + d + " Order by SoruId "};
    case 5:
        return {"SELECT SoviId, TiviDes, SoviDes, SoviAwMb, SoviAwCi, SoviAbpMb, SoviAbpCi  FROM SorgentiVibrazioni "
                "LEFT JOIN Tipologie_Sorg_Vibra ON SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId "
                " Where SoviDittaCod = " +
                d + " Order by SoviId "};
    case 6:
        return {"Select AttrId,AttrDes, IIf([AttrMarchioCe]='S','Si',IIf([AttrMarchioCe]='N','No',"
                "IIf([AttrMarchioCe]='C','Conforme R.E.S.',''))) AS DesCe, IIf([AttrVerificheper]='S','Si',"
                "IIf([AttrVerificheper]='N','No',IIf([AttrVerificheper]='O','Omologazione',''))) AS DesVer "
                " FROM Attrezzature_Macchinari Where AttrDittaCod = " +
                d + " Order by AttrId "};
    case 7:
        return {"Select SostId, SostDes, SostProduttore, SostAttivitaAss, SostIndicaRischio, SostClasseRischio "
                " FROM Sostanze Where SostDittaCod = " +
                d + " Order by SostId "};
    case 8: return {"Select VdtId, VdtDes, VdtAttivita  FROM Postazioni_VDT Where VdtDittaCod = " + d + " Order by VdtId "};
    case 9:
        return {ambienti,
                "Select LavoId, LavoRaso, LavoMans, LavoPrimoSoccorso, LavoPrevIncendi, LavoRischioChimico, "
                "LavoLpeakMax, LavoA8MB, LavoA8CI, LavoAbpMB, LavoAbpCI, LavoTempoVdt, LavoRischioVdt, "
                "LammIndiceOcra, LammAreaOcra, "
                "IIf([LavoValRumore]='G',[LavoLexd1]+[LavoElexd1],[LavoLexw]+[LavoElexw]) AS ValoreLex, "
                "LammIndiceNiosh, LammAreaNiosh, LammIndiceMaxSnook, LammAreaSnook, LammPesoIndRischio "
                "FROM Lavoratori_Tavro LEFT JOIN Lavoratori_MMC ON Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId "
                " Where LavoDittaCod = " +
                    d + filtro + " Order by LavoId ",
                "Select Count(LavoId) as TotLavoratori  FROM Lavoratori_Tavro Where LavoDittaCod = " + d + filtro};
    case 10:
        if (m == 8) return {ambienti};
        if (m == 4)
            return {"SELECT LavoValRumore, Lavolexd1, LavoELexd1, LavoLexw, LavoElexW, LavoLPeakMax From "
                    "Lavoratori_Tavro WHERE LavoDittaCod = " +
                    d + " And (LavoValRumore = 'G' or LavoValRumore = 'S') "};
        if (m == 5)
            return {"SELECT LavoA8Mb, LavoA8Ci, LavoAbpMb, LavoAbpCi From Lavoratori_Tavro WHERE LavoDittaCod = " + d};
        return {};
    default: return {};
    }
}

// ------------------------------------------------------------------ window

void Connetti(int lavoratori)
{
    ConnessioneDati = std::make_unique<platform::db::Connection>();
    // the plain window's bare connection runs no check
    bench::ApriStrato(*ConnessioneDati, Files()[lavoratori]);
    NomeUtente = QStringLiteral("bench");
}

frmAziende* Apri(benchmark::State& state, int m)
{
    ModuloCorrente = m;
    auto* f = new frmAziende;
    f->Form_Load();
    f->txtDittaCod->LetText(QString::number(Ditta));
    if (!f->txtDittaCod->Valida()) state.SkipWithError("azienda non letta");
    return f;
}

// Posted events (layout, the update request) delivered: the window is painted.
void Dipingi() { QCoreApplication::processEvents(); }

void Chiudi(QWidget* f)
{
    f->close();
    QCoreApplication::processEvents();
}

// The tabs the window shows in the module, after the first.
std::vector<int> Schede(int m)
{
    static std::map<int, std::vector<int>> note;
    auto it = note.find(m);
    if (it != note.end()) return it->second;
    ModuloCorrente = m;
    auto* f = new frmAziende;
    f->Form_Load();
    std::vector<int> v;
    for (int t = 1; t < f->SSTab->count(); ++t)
        if (f->SchedaVisibile(t)) v.push_back(t);
    Chiudi(f);
    return note[m] = v;
}

// ------------------------------------------------------------------ floor

// A plain window: a tab widget of the same tabs, one table view per grid
// query on each; the company's row read on opening, the module's summary
// read (not shown in a grid, as the window counts it) on its tab.
class FinestraPiana : public QWidget {
public:
    FinestraPiana(sqlite3* db, int m) : db_(db), m_(m)
    {
        resize(1024, 740);
        auto* l = new QVBoxLayout(this);
        tab_ = new QTabWidget(this);
        l->addWidget(tab_);
        tab_->addTab(new QWidget, QStringLiteral("Dati generali"));
        for (int t : Schede(m)) {
            auto* pagina = new QWidget;
            auto* v = new QVBoxLayout(pagina);
            std::vector<QTableView*> griglie;
            for (size_t q = 0; q < QueryScheda(m, t).size() && !Riepilogo(t); ++q) {
                auto* g = new QTableView;
                g->setModel(new QStandardItemModel(g));
                v->addWidget(g);
                griglie.push_back(g);
            }
            schede_.push_back(t);
            griglie_.push_back(griglie);
            tab_->addTab(pagina, QStringLiteral("Scheda %1").arg(t));
        }
    }
    void LeggiAzienda() { benchmark::DoNotOptimize(Leggi("SELECT * FROM Aziende WHERE DittaCod = 1")); }
    // The i-th tab after the first chosen, its grids filled.
    void Scegli(size_t i)
    {
        tab_->setCurrentIndex(int(i) + 1);
        const std::vector<std::string> q = QueryScheda(m_, schede_[i]);
        if (Riepilogo(schede_[i])) {
            for (const std::string& sql : q) benchmark::DoNotOptimize(Leggi(sql));
            return;
        }
        for (size_t k = 0; k < q.size(); ++k) Riempi(griglie_[i][k], q[k]);
    }

private:
    sqlite3_stmt* Prepara(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        return st;
    }
    bool Riepilogo(int t) const { return t == 10 && (m_ == 4 || m_ == 5); }
    // The rows of a query as texts.
    QStringList Leggi(const std::string& sql)
    {
        QStringList celle;
        sqlite3_stmt* st = Prepara(sql.c_str());
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) celle << bench::TestoColonna(st, c);
        sqlite3_finalize(st);
        return celle;
    }
    void Riempi(QTableView* g, const std::string& sql) { bench::RiempiGriglia(db_, g, sql); }

    sqlite3* db_;
    int m_;
    QTabWidget* tab_;
    std::vector<int> schede_;
    std::vector<std::vector<QTableView*>> griglie_;
};

sqlite3* ApriPiano(int lavoratori)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(Files()[lavoratori].toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    return db;
}

// The window and the plain window in turns (InTurno): the window's time is
// the iteration's, the plain one's goes to the counter "piana_ms".
void Apertura(benchmark::State& state)
{
    const int m = int(state.range(0));
    Connetti(int(state.range(1)));
    sqlite3* db = ApriPiano(int(state.range(1)));
    Schede(m);
    auto finestra = [&] {
        frmAziende* f = nullptr;
        const double s = Secondi(state, [&] {
            f = Apri(state, m);
            Dipingi();
        });
        Chiudi(f);
        return s;
    };
    auto piana = [&] {
        FinestraPiana* f = nullptr;
        const double s = Secondi(state, [&] {
            f = new FinestraPiana(db, m);
            f->show();
            f->LeggiAzienda();
            Dipingi();
        });
        Chiudi(f);
        delete f;
        return s;
    };
    InTurno(state, finestra, piana, "piana_ms");
    sqlite3_close(db);
    ConnessioneDati.reset();
}

// Every tab of the module after the first, once each, in the window opened
// and painted beforehand (not timed).
void CambioScheda(benchmark::State& state)
{
    const int m = int(state.range(0));
    Connetti(int(state.range(1)));
    sqlite3* db = ApriPiano(int(state.range(1)));
    const std::vector<int> schede = Schede(m);
    auto finestra = [&] {
        frmAziende* f = Apri(state, m);
        Dipingi();
        const double s = Secondi(state, [&] {
            for (int t : schede) {
                f->SSTab->setCurrentIndex(t);
                Dipingi();
            }
        });
        Chiudi(f);
        return s;
    };
    auto piana = [&] {
        auto* f = new FinestraPiana(db, m);
        f->show();
        f->LeggiAzienda();
        Dipingi();
        const double s = Secondi(state, [&] {
            for (size_t i = 0; i < schede.size(); ++i) {
                f->Scegli(i);
                Dipingi();
            }
        });
        Chiudi(f);
        delete f;
        return s;
    };
    InTurno(state, finestra, piana, "piana_ms");
    state.counters["schede"] = double(schede.size());
    sqlite3_close(db);
    ConnessioneDati.reset();
}

void Argomenti(benchmark::internal::Benchmark* b)
{
    for (int n : Dimensioni)
        for (int m : Moduli) b->Args({m, n});
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.1);
}

BENCHMARK(Apertura)->Apply(Argomenti);
BENCHMARK(CambioScheda)->Apply(Argomenti);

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
    for (int n : Dimensioni) {
        Files()[n] = dir.filePath(QStringLiteral("bench%1.db").arg(n));
        Prepara(Files()[n], n);
    }
    // The tabs of each module, learnt once.
    Connetti(Dimensioni[0]);
    for (int m : Moduli) Schede(m);
    ConnessioneDati.reset();
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    for (int n : Dimensioni)
        for (int m : Moduli) {
            const std::string a = "/" + std::to_string(m) + "/" + std::to_string(n);
            const double apertura = r.RapportoContatore("Apertura" + a, "Apertura" + a + "/piana_ms");
            const double schede = r.RapportoContatore("CambioScheda" + a, "CambioScheda" + a + "/piana_ms");
            if (apertura > 0 && schede > 0)
                std::printf("Modulo %d, %d lavoratori: apertura finestra/piana = %.2f (obiettivo <= 4), "
                            "cambio di scheda finestra/piana = %.2f (obiettivo <= 1.5)\n",
                            m, n, apertura, schede);
        }
    for (int m : Moduli) {
        const std::string a = "/" + std::to_string(m) + "/";
        const double apertura = r.Rapporto("Apertura" + a + "10000", "Apertura" + a + "1000");
        const double schede = r.Rapporto("CambioScheda" + a + "10000", "CambioScheda" + a + "1000");
        if (apertura > 0 && schede > 0)
            std::printf("Modulo %d, da 1000 a 10000 lavoratori: apertura %.2f volte, schede %.2f volte "
                        "(lineare: al più 10)\n",
                        m, apertura, schede);
    }
    if (!dialoghi.Mostrati().empty()) std::printf("box inattesi: %zu\n", dialoghi.Mostrati().size());
    platform::ui::ImpostaDialoghi(nullptr);
    benchmark::Shutdown();
    return 0;
}
