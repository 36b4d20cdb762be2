// The module-1 document built for a company of 100 workers in 10
// environments and for one of 1,000 workers in 100 environments (three risk
// areas per environment, two factors per area), against the floor of the
// DOCX layer alone filling the same cells and inserting the same sheets for
// as many environments. The two run in turns within each iteration, so that
// the machine's load weighs on both alike; the floor's time goes to a
// counter. The two builds also run in turns, for their ratio. Prints that
// ratio (goal: at most 11, linear) and each build beside its floor (goal at
// 1,000 workers: at most 2).
#include "bench/bench_comune.h"
#include "company/dati/cAziende.h"
#include "companydocs/dati/DocumentoAzienda.h"
#include "core/Globali.h"
#include "platform/wordproc/wordproc.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace wp = platform::wordproc;

namespace {

QString g_bin;
QTemporaryDir* g_dir = nullptr;
constexpr int AreePresenti[] = {0, 4, 8};
const char* const FlagAree[] = {"AmbiStruttura", "AmbiAgenChim", "AmbiOrgaLavo"};
const char* const ModelliAree[] = {"rsicst.dat", "rsalch.dat", "rtraor.dat"};

// Company `ditta` with `ambienti` environments of ten workers each.
void Popola(platform::db::Connection& c, int ditta, int ambienti)
{
    c.BeginTrans();
    for (int a = 1; a <= ambienti; ++a) {
        c.Execute(QStringLiteral("INSERT INTO Ambienti (AmbiDittaCod, AmbiDes, AmbiAtt, AmbiStruttura, AmbiAgenChim, "
                                 "AmbiOrgaLavo) VALUES (?, ?, 'Lavorazioni di reparto', -1, -1, -1)"),
                  {ditta, QStringLiteral("Reparto %1").arg(a)});
        const qint64 id = c.UltimoId();
        for (int l = 1; l <= 10; ++l)
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, "
                                     "LavoNote, LavoPrimoSoccorso, LavoPrevIncendi) VALUES (?, ?, ?, 'Operaio', '', ?, ?)"),
                      {ditta, id, QStringLiteral("Lavoratore %1.%2").arg(a).arg(l), l == 1 ? -1 : 0, l == 2 ? -1 : 0});
        for (int tipo : AreePresenti)
            for (int f = 1; f <= 2; ++f)
                c.Execute(QStringLiteral("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo, FariFattore, "
                                         "FariNote, FariConseguenze, FariMisure, FariDpi) VALUES (?, ?, ?, ?, 'Note', "
                                         "'Conseguenze', 'Misure', 'DPI')"),
                          {ditta, id, tipo, QStringLiteral("Fattore %1").arg(f)});
    }
    bench::MacchineESostanze(c, ditta);
    c.Execute(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) "
                             "VALUES (?, 1, 0, 'Emissione', #2024-01-10#)"),
              {ditta});
    c.CommitTrans();
}

// The company of each size and its environments.
constexpr struct {
    int lavoratori;
    int ditta;
    int ambienti;
} Aziende[] = {{100, 1, 10}, {1000, 2, 100}};

void GeneraDocumento(benchmark::State& state, int ditta)
{
    cAziende a;
    a.DittaCod = ditta;
    a.DittaRaso = QStringLiteral("Azienda di prova");
    a.DittaDesAttivita = QStringLiteral("Produzione");
    bench::Silenzioso r;
    if (!companydocs::GeneraDocumento(a, 1, g_bin, r)) state.SkipWithError("documento non costruito");
}

// The layer alone: the same rows written and the same sheets moved for
// `ambienti` environments of ten workers, the values made up in memory.
void SoloStrato(int ambienti)
{
    const QString cartella = g_bin + QStringLiteral("/01/");
    {
        wp::Application word;
        wp::Document d = word.Documents().Open(cartella + QStringLiteral("princ.dat"), true);
        auto elenco = [&](wp::Document doc, int t, int testa, int righe, int colonne) {
            wp::Table tab = doc.Tables(t);
            for (int r = 1; r <= righe; ++r) {
                QStringList celle;
                for (int c = 1; c <= colonne; ++c)
                    celle << QStringLiteral("Valore %1").arg(r);
                if (r == 1)
                    tab.SetRowTexts(testa + 1, celle);
                else
                    tab.AddRowWithTexts(celle);
            }
        };
        d.Tables(2).Cell(2, 2).Range().SetText(QStringLiteral("Emissione"));
        elenco(d, 6, 1, ambienti * 10, 4);
        elenco(d, 11, 2, ambienti, 2);
        elenco(d, 12, 2, ambienti, 2);
        d.Bookmarks(QStringLiteral("v_descr_attiv")).Range().InsertAfter(QStringLiteral("Produzione"));
        elenco(d, 18, 1, ambienti, 2);
        elenco(d, 19, 1, 10, 3);
        elenco(d, 20, 1, 10, 3);
        auto incolla = [&](wp::Document s) {
            s.Range().Cut();
            s.Close(wp::wdDoNotSaveChanges);
            d.Activate();
            d.Bookmarks(QStringLiteral("parte3")).Select();
            word.Selection().MoveUp(wp::wdLine, 1, wp::wdMove);
            word.Selection().Paste();
            word.Selection().InsertBreak();
        };
        for (int a = 0; a < ambienti; ++a) {
            wp::Document p3 = word.Documents().Open(cartella + QStringLiteral("p3.dat"));
            documents::Sostituzioni coppie{{QStringLiteral("<vv_AreaLav>"), QStringLiteral("Reparto")},
                                             {QStringLiteral("<vv_Att>"), QStringLiteral("Lavorazioni")}};
            for (const char* v : {"<vv_strut>", "<vv_macch>", "<vv_imelet>", "<vv_incespl>", "<vv_agchim>",
                                  "<vv_agfisici>", "<vv_agbiol>", "<vv_agcance>", "<vv_orglav>", "<vv_fatpsic>",
                                  "<vv_fatergo>"})
                coppie << QPair<QString, QString>{QString::fromLatin1(v), QStringLiteral("SI")};
            word.Selection().Find().ExecuteAll(coppie);
            elenco(p3, 2, 2, 10, 2);
            incolla(p3);
            word.Selection().InsertFile(cartella + QStringLiteral("Schspec.dat"));
            word.Selection().InsertBreak();
            for (const char* m : ModelliAree) {
                wp::Document s = word.Documents().Open(cartella + QString::fromLatin1(m));
                elenco(s, 1, 2, 2, 5);
                incolla(s);
            }
        }
        d.TablesOfContents(1).Update();
        d.Bookmarks(QStringLiteral("book_Indice")).Select();
        d.ActiveWindow().View().SetSeekView(wp::wdSeekCurrentPageHeader);
        word.Selection().Find().ExecuteAll({{QStringLiteral("<vv_NomeAzienda>"), QStringLiteral("Azienda")},
                                            {QStringLiteral("<ReviN>"), QStringLiteral("00")},
                                            {QStringLiteral("<ReviD>"), QStringLiteral("10.01.24")}});
        d.ActiveWindow().View().SetSeekView(wp::wdSeekMainDocument);
        d.SaveAs(g_dir->filePath(QStringLiteral("strato.docx")));
        word.Quit();
    }
}

// The program's time is the iteration's; the layer's goes to a counter.
void Documento(benchmark::State& state)
{
    for (const auto& a : Aziende) {
        if (a.lavoratori != state.range(0)) continue;
        bench::InTurno(
            state, [&] { return bench::Secondi(state, [&] { GeneraDocumento(state, a.ditta); }); },
            [&] { return bench::Secondi(state, [&] { SoloStrato(a.ambienti); }); }, "strato_ms");
    }
}

// The growth: the two builds in turns, the smaller's time to a counter.
void Crescita(benchmark::State& state)
{
    bench::InTurno(
        state, [&] { return bench::Secondi(state, [&] { GeneraDocumento(state, Aziende[1].ditta); }); },
        [&] { return bench::Secondi(state, [&] { GeneraDocumento(state, Aziende[0].ditta); }); }, "piccola_ms");
}

BENCHMARK(Documento)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Crescita)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("TAVRO_IMPAGINAZIONE", "0"); // building time, without LibreOffice's layout
    QTemporaryDir dir;
    g_dir = &dir;
    g_bin = bench::AvviaDocumenti(dir);
    for (const auto& a : Aziende) Popola(*ConnessioneDati, a.ditta, a.ambienti);
    benchmark::Initialize(&argc, argv);
    bench::Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    if (const double x = r.RapportoContatore("Crescita", "Crescita/piccola_ms"); x > 0)
        std::printf("1000 / 100 lavoratori = %.2f (obiettivo: al massimo 11)\n", x);
    for (const auto& a : Aziende) {
        const std::string nome = "Documento/" + std::to_string(a.lavoratori);
        if (const double x = r.RapportoContatore(nome, nome + "/strato_ms"); x > 0)
            std::printf("%d lavoratori: %.0f ms, solo strato DOCX: %.0f ms, rapporto %.2f%s\n", a.lavoratori,
                        r.tempi[nome], r.contatori[nome + "/strato_ms"], x,
                        a.lavoratori == 1000 ? " (obiettivo: al massimo 2)" : "");
    }
    ConnessioneDati.reset();
    benchmark::Shutdown();
    return 0;
}
