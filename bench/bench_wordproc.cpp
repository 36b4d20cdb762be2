// Building a document with sheets: 50 and 500 sheets (each a table of 12
// rows filled from a sub-template, cut, pasted above a bookmark with a page
// break), then the table of contents updated and the work copy saved. The
// cost must grow linearly with the sheets: the ratio of the two times is
// printed and should stay near 10 (at most 12).
#include "platform/wordproc/modelli.h"
#include "platform/wordproc/wordproc.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace platform::wordproc;

namespace {

// Prepara sets this once, before the benchmarks run, and Costruisci opens both templates from it,
// so the folder must outlive every run.
QString CartellaModelli;

// Compiles both templates once, so that this cost stays out of the timed loop. The main one holds
// what Costruisci later looks for: the <ReviN> mark in the header, a table with an empty second
// row, and the bookmarks book_Indice and book_Schede. A name changed here must be changed there
// too.
void Prepara(const QString& cartella)
{
    CartellaModelli = cartella;
    CompilaModello(QStringLiteral(
                       ".header\n<vv_NomeAzienda> Rev. <ReviN>\n.body\n.title Documento\n.toc\n.pagebreak\n"
                       "# Premessa\nTesto di <vv_NomeAzienda>.[[book_Indice]]\n"
                       ".table header=1\n| Nome | Mansione |\n| | |\n.end\n"
                       "# Schede\n.empty\n.bookmark book_Schede\nFine.\n"),
                   cartella + QStringLiteral("/princ.dat"));
    QString scheda = QStringLiteral("## Scheda <vv_N>\n.table header=1\n| Voce | Valore | Nota |\n");
    // The header is row 1, so rows 2 to 12 complete the 12-row table. Their second and third cells
    // stay blank for Costruisci to fill.
    for (int r = 2; r <= 12; ++r)
        scheda += QStringLiteral("| Voce %1 | | |\n").arg(r);
    CompilaModello(scheda + QStringLiteral(".end\n"), cartella + QStringLiteral("/scheda.dat"));
}

// Works through the current selection, so the caller must first make the right document, or its
// header, active. With wdFindContinue the search goes on past the end, so marks before the
// selection are reached as well.
void Sostituisci(Application& word, const QString& cosa, const QString& con)
{
    Find f = word.Selection().Find();
    f.SetText(cosa);
    f.Replacement().SetText(con);
    f.SetWrap(wdFindContinue);
    f.Execute(wdReplaceAll);
}

void Costruisci(int schede, const QString& uscita)
{
    Application word;
    word.Documents().Open(CartellaModelli + QStringLiteral("/princ.dat"), true);
    Sostituisci(word, QStringLiteral("<vv_NomeAzienda>"), QStringLiteral("Officine Rossi"));
    for (int i = 1; i <= schede; ++i) {
        word.Documents().Open(CartellaModelli + QStringLiteral("/scheda.dat"), true);
        Sostituisci(word, QStringLiteral("<vv_N>"), QString::number(i));
        // The sheet just opened is the active document here, so index 1 is its own table and not
        // the one in princ.dat.
        Table t = word.ActiveDocument().Tables(1);
        for (int r = 2; r <= 12; ++r) {
            // Sheet 3, row 2 receives "valore 3.2", so the text differs from cell to cell.
            t.Cell(r, 2).Range().SetText(QStringLiteral("valore %1.%2").arg(i).arg(r));
            t.Cell(r, 3).Range().SetText(QStringLiteral("nota"));
        }
        // The cut puts the whole sheet on the clipboard for the paste below. Closing without
        // saving leaves scheda.dat as compiled, ready for the next round.
        word.Documents(QStringLiteral("scheda.dat")).Range().Cut();
        word.Documents(QStringLiteral("scheda.dat")).Close(wdDoNotSaveChanges);
        word.Documents(QStringLiteral("princ.dat")).Activate();
        word.ActiveDocument().Bookmarks(QStringLiteral("book_Schede")).Select();
        // Moving up a line from the bookmark keeps the bookmark below what is pasted, so the next
        // sheet goes in after this one.
        word.Selection().MoveUp(wdLine, 1, wdMove);
        word.Selection().Paste();
        word.Selection().InsertBreak();
    }
    word.Selection().Delete();
    // A chapter after the sheets still addresses the main tables by index.
    word.ActiveDocument().Tables(1).Cell(2, 1).Range().SetText(QStringLiteral("Rossi"));
    // The update waits until the sheets are in, since their headings belong in the table of
    // contents.
    word.ActiveDocument().TablesOfContents(1).Update();
    word.ActiveDocument().Bookmarks(QStringLiteral("book_Indice")).Select();
    // The <ReviN> mark stands in the page header, so the selection has to move there before the
    // replacement can find it.
    word.ActiveDocument().ActiveWindow().View().SetSeekView(wdSeekCurrentPageHeader);
    Sostituisci(word, QStringLiteral("<ReviN>"), QStringLiteral("03"));
    word.Documents(QStringLiteral("princ.dat")).SaveAs(uscita);
    word.Quit();
}

// The argument is the number of sheets. The folder is created outside the loop, while each timed
// pass covers everything from the start of the word processor to its Quit and writes over the same
// output file.
void Documento(benchmark::State& state)
{
    QTemporaryDir dir;
    const int schede = int(state.range(0));
    for (auto _ : state)
        Costruisci(schede, dir.filePath(QStringLiteral("documento.tmp")));
    state.counters["schede"] = schede;
}
// The argument and the minimum time become part of the reported name, which main looks up as text.
// Change either one and main no longer finds the run and prints no ratio.
BENCHMARK(Documento)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Prints the usual console report and also keeps each successful run's time under its name, for
// main to compare. A run that failed leaves no entry.
class Rapporti : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred)
                tempi[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> tempi;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Prepara(dir.path());
    benchmark::Initialize(&argc, argv);
    Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    const std::string a = "Documento/50/min_time:1.000", b = "Documento/500/min_time:1.000";
    // Both sizes must have run, which a filter on the command line can prevent, and the divisor
    // must be above zero. Times of 40 ms and 420 ms print a ratio of 10.50. The limit is printed
    // for the reader and does not affect the exit code.
    if (r.tempi.count(a) && r.tempi.count(b) && r.tempi[a] > 0)
        std::printf("Documento con 50 schede: %.1f ms; con 500 schede: %.1f ms; rapporto 500/50 = %.2f (limite 12)\n",
                    r.tempi[a], r.tempi[b], r.tempi[b] / r.tempi[a]);
    benchmark::Shutdown();
    return 0;
}
