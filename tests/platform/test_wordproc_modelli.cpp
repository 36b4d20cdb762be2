// The template pipeline: the built templates carry what their manifests say,
// the checker catches a template that does not, and a document built from
// the sample templates the way the builders do opens in a real word
// processor with everything in place.
#include "tests/platform/test_wordproc_supporto.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>

using namespace platform::wordproc;
using namespace tavro::test::wp;

namespace {

// Hashes the whole file with SHA-1. A file that can't be opened gives an empty array, so two
// failed reads would compare equal: a caller must first check that the hash it starts from is not
// empty.
QByteArray Impronta(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}

TEST(ModelliDocumento, OgniModelloCostruitoRispettaIlSuoManifesto)
{
    // Counts the folders that hold at least one .tmpl. Listing a missing directory gives an empty
    // list, so without the final check on this count a wrong source path would pass with nothing
    // verified.
    int cartelle = 0;
    for (const char* sottosistema : {"companydocs", "sitedocs"}) {
        QDir radice(tavro::test::CartellaSorgenti() + QStringLiteral("/%1/templates").arg(sottosistema));
        for (const QString& nn : radice.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir sorgenti(radice.filePath(nn));
            if (sorgenti.entryList({QStringLiteral("*.tmpl")}).isEmpty())
                continue;
            ++cartelle;
            ASSERT_TRUE(sorgenti.exists(QStringLiteral("manifest.txt"))) << sorgenti.path().toStdString();
            // The manifest is read from the sources, the templates from the built tree. The
            // subsystem is not part of the built path, so folders of both subsystems are looked up
            // side by side under Bin.
            QStringList problemi = VerificaManifesto(sorgenti.filePath(QStringLiteral("manifest.txt")),
                                                     tavro::test::CartellaDist() + QStringLiteral("/Bin/") + nn);
            EXPECT_TRUE(problemi.isEmpty()) << problemi.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_GE(cartelle, 1);
}

TEST(ModelliDocumento, IlControlloTrovaCioCheManca)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("src"));
    QFile t(dir.filePath("src/princ.dat.tmpl"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // The faults are planted here and in the manifest below. book_Schede sits right under a full
    // line, table 1 has two data rows where a list wants one, and table 2 has a blank second
    // header row and a third row of one cell instead of two.
    t.write(".header\nRev. <ReviN>\n.body\n# Titolo\nTesto <vv_Uno> [[book_Indice]]\nRiga piena\n.bookmark book_Schede\n"
            ".table header=1\n| Nome | Mansione |\n| | |\n| | |\n.end\n.table header=2\n| Titolo | |\n| | |\n| a |\n.end\n");
    // Closing flushes the buffered text to disk; CompilaCartella opens these files by path and
    // could otherwise read them incomplete.
    t.close();
    QFile s(dir.filePath("src/orfano.dat.tmpl"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("testo\n");
    s.close();
    QFile m(dir.filePath("src/manifest.txt"));
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    // <vv_Uno>, <ReviN> and book_Indice do exist in the template, so they must raise nothing.
    // <vv_Due>, <ReviD>, book_Manca, table 3, the contents and style "a" don't, and neither does
    // manca.dat itself.
    m.write("[princ.dat]\nplaceholder \"<vv_Uno>\"\nplaceholder \"<vv_Due>\"\nheader-placeholder \"<ReviN>\"\n"
            "header-placeholder \"<ReviD>\"\nbookmark book_Indice\nbookmark book_Manca\nbookmark book_Schede line-above\n"
            "table 1 header=1 rows=2 cells=2 list\ntable 2 header=2 rows=3 cells=2\ntable 3 rows=1\ntoc\nstyle \"a\"\n"
            "[manca.dat]\ntoc\n");
    m.close();
    CompilaCartella(dir.filePath("src"), dir.filePath("Bin"));
    QStringList problemi = VerificaManifesto(dir.filePath("src/manifest.txt"), dir.filePath("Bin"));
    QString tutti = problemi.join(QLatin1Char('\n'));
    for (const char* atteso : {"orfano.dat: modello senza voce", "<vv_Due> nel testo", "<ReviD> nell'intestazione",
                               "manca il segnalibro book_Manca", "book_Schede deve stare da solo",
                               "tabella 1 deve avere una sola riga di dati", "riga d'intestazione 2 della tabella 2",
                               "riga 3 della tabella 2 ha 1 celle", "manca la tabella 3", "manca il sommario",
                               "manca lo stile di paragrafo \"a\"", "manca.dat: il modello non c'è"})
        EXPECT_TRUE(tutti.contains(QString::fromUtf8(atteso))) << atteso << "\nin:\n"
                                                               << tutti.toStdString();
    // The exact count rules out false reports and repeats: twelve messages are looked for above,
    // and the toc asked of the absent manca.dat must not add a thirteenth.
    EXPECT_EQ(problemi.size(), 12) << tutti.toStdString();
}

// A row with fewer cells than the table: its last cell spans the rest, so a
// merge of its two cells covers the whole row.
TEST(ModelliDocumento, RigaCortaUltimaCellaSuTutteLeColonne)
{
    QTemporaryDir dir;
    const QString file = Scrivi(dir, "s.docx", ".table widths=40,60,20,30\n| Nome | |\n| Uno | a | Valore | 1 |\n.end\n");
    const std::string xml = Parte(file, "word/document.xml");
    // Widths are millimetres, each rounded to twentieths of a point before they are summed: 60, 20
    // and 30 give 3402 + 1134 + 1701 = 6237. Rounding the total of 110 instead would give 6236.
    EXPECT_NE(xml.find("<w:tcW w:w=\"6237\" w:type=\"dxa\"/><w:gridSpan w:val=\"3\"/>"), std::string::npos) << xml;
    Application word;
    Document d = word.Documents().Open(file);
    Table t = d.Tables(1);
    t.Cell(1, 2).Range().SetText("Acetone");
    t.Cell(1, 1).Merge(t.Cell(1, 2));
    // A merge joins the two texts with a paragraph mark and leaves one cell in the row, so asking
    // for cell 2 is an error, while row 2 still counts up to 4.
    EXPECT_EQ(t.Cell(1, 1).Range().Text(), "Nome\rAcetone");
    EXPECT_ERRORE(t.Cell(1, 2), ErrMembroInesistente);
    EXPECT_EQ(t.Cell(2, 4).Range().Text(), "1");
    const QString copia = dir.filePath("c.docx");
    d.SaveAs(copia);
    // The merged cell must span its own column plus the three of the cell it took in, 1 + 3 = 4,
    // or the saved row would be narrower than the grid.
    EXPECT_NE(Parte(copia, "word/document.xml").find("<w:gridSpan w:val=\"4\"/>"), std::string::npos);
}

// "{N}" at the start of a cell spans N columns: a long text in a wide first
// cell with a narrow score after it; the cells keep their numbers in the row.
TEST(ModelliDocumento, CellaSuPiuColonne)
{
    QTemporaryDir dir;
    const QString file =
        Scrivi(dir, "s.docx", ".table widths=20,30,40,10\n| A | B | C | D |\n| {3}Testo lungo | 2 |\n| {2}X | Y |\n.end\n");
    const std::string xml = Parte(file, "word/document.xml");
    // Columns of 20, 30 and 40 mm round to 1134 + 1701 + 2268 = 5103, the width of the cell marked
    // {3}.
    EXPECT_NE(xml.find("<w:tcW w:w=\"5103\" w:type=\"dxa\"/><w:gridSpan w:val=\"3\"/>"), std::string::npos) << xml;
    Application word;
    Document d = word.Documents().Open(file);
    Table t = d.Tables(1);
    EXPECT_EQ(t.Cell(2, 1).Range().Text(), "Testo lungo");
    EXPECT_EQ(t.Cell(2, 2).Range().Text(), "2");
    EXPECT_EQ(t.Cell(3, 2).Range().Text(), "Y");
    // Cells are numbered by position, not by grid column: row 2 covers four columns with two
    // cells, so "2" is cell 2 and there is no cell 3.
    EXPECT_ERRORE(t.Cell(2, 3), ErrMembroInesistente);
    // the last cell still takes what the row leaves: 2 + 2 columns
    EXPECT_NE(xml.find("<w:tcW w:w=\"2835\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/>"), std::string::npos) << xml;
}

// ".newpage" gives the paragraph after it a page break before, with no
// paragraph of its own; it must be followed by a paragraph.
TEST(ModelliDocumento, NuovaPaginaSulParagrafoSeguente)
{
    QTemporaryDir dir;
    const std::string xml = Parte(Scrivi(dir, "s.docx", "Testo\n.newpage\n# Capitolo\nFine\n"), "word/document.xml");
    // The break must be a property of the heading itself, next to its style. The two checks after
    // this one exclude a separate break element and a break carried on to "Fine".
    EXPECT_NE(xml.find("<w:pPr><w:pStyle w:val=\"Heading1\"/><w:pageBreakBefore/></w:pPr>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("w:br"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("pageBreakBefore", xml.find("Capitolo")), std::string::npos) << xml;
    // The two ways a .newpage can lack its paragraph: a table comes next, or the text ends. Both
    // must stop the compilation with an error.
    for (const char* testo : {".newpage\n.table\n| A |\n.end\n", "Testo\n.newpage\n"}) {
        SCOPED_TRACE(testo);
        EXPECT_ERRORE(CompilaModello(QString::fromUtf8(testo), dir.filePath("e.docx")), ErrComandoNonRiuscito);
    }
}

// Irregular tables: the manifest states the cells of some rows apart, and
// the cells of a row of its own length stay addressable by position.
TEST(ModelliDocumento, RigheIrregolariNelManifesto)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("src"));
    QFile t(dir.filePath("src/scheda.dat.tmpl"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(".table widths=40,10,10,10,10\n| Nome | |\n| Valori | a | | b | |\n| Corta | x | y |\n.end\n");
    t.close();
    QFile m(dir.filePath("src/manifest.txt"));
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    // cells=2 is the default for a row, and cells@ overrides it for one row or a range. Row 1 has
    // 2 and row 2 has 5, as stated; row 3 has 3 instead of 4. The range 3-4 also implies a fourth
    // row, so the table is reported as too short although rows=3 is met.
    m.write("[scheda.dat]\ntable 1 rows=3 cells=2 cells@2=5 cells@3-4=4\n");
    m.close();
    CompilaCartella(dir.filePath("src"), dir.filePath("Bin"));
    QStringList problemi = VerificaManifesto(dir.filePath("src/manifest.txt"), dir.filePath("Bin"));
    EXPECT_EQ(problemi.size(), 2) << problemi.join(QLatin1Char('\n')).toStdString();
    const QString tutti = problemi.join(QLatin1Char('\n'));
    EXPECT_TRUE(tutti.contains("la riga 3 della tabella 1 ha 3 celle, ne servono 4"));
    EXPECT_TRUE(tutti.contains("la tabella 1 ha 3 righe, ne servono almeno 4"));

    Application word;
    Document d = word.Documents().Open(dir.filePath("Bin/scheda.dat"));
    // Fills the empty last cell of the five-cell row; cell 4 is read back to show that the write
    // did not land on its neighbour.
    d.Tables(1).Cell(2, 5).Range().SetText("5");
    EXPECT_EQ(d.Tables(1).Cell(2, 4).Range().Text(), "b");
    EXPECT_EQ(d.Tables(1).Cell(2, 5).Range().Text(), "5");
}

// The sample document, built as a module's driver and chapters do.
class DocumentoCampione : public ::testing::Test {
protected:
    // Deleted with the fixture, so whatever a test writes here lasts only as long as that test.
    QTemporaryDir dir;
    QString cartella = tavro::test::CartellaDist() + QStringLiteral("/Bin/00/");
    // Path of the finished document, empty until Costruisci has almost ended; tests must call that
    // first.
    QString copia;

    // Works through the Selection, so it acts on whichever document is active and on the part of
    // it the selection is in. Callers choose the target beforehand, by opening or activating a
    // document or by moving into the page header.
    void Sostituisci(Application& word, const QString& segnaposto, const QString& valore)
    {
        Find f = word.Selection().Find();
        f.SetText(segnaposto);
        f.ClearFormatting();
        f.Replacement().SetText(valore);
        f.SetForward(true);
        // With wrapping, the search goes on past the end of the text, so placeholders above the
        // current selection are replaced too.
        f.SetWrap(wdFindContinue);
        f.Execute(wdReplaceAll);
    }

    // The order matters: the sheets go in before the contents are updated, and the header comes
    // last because it moves the selection out of the main text.
    void Costruisci()
    {
        Application word;
        word.Documents().Open(cartella + "princ.dat", true);
        // Placeholders of the main text.
        Sostituisci(word, "<vv_NomeAzienda>", "Officine Rossi & C. <srl>");
        Sostituisci(word, "<vv_IndirizzoSedeLeg>", "Via Roma 12");
        Sostituisci(word, "<vv_CittaSedeLeg>", "Torino (TO)");
        Sostituisci(word, "<vv_DataStampa>", "05 marzo 2009");
        // Revisions: a fixed table.
        Document doc = word.ActiveDocument();
        const QStringList revisioni = {"Emissione", "Aggiornamento macchine", "Nuovo reparto", "Revisione annuale"};
        // Revision n goes to row n + 1, leaving row 1 alone, with day n + 1: the second one lands
        // in row 3 as 03/03/2009. No rows are added, so the template's table must already have
        // five.
        for (int n = 1; n <= revisioni.size(); ++n) {
            doc.Tables(2).Cell(n + 1, 2).Range().SetText(revisioni[n - 1]);
            doc.Tables(2).Cell(n + 1, 3).Range().SetText(QStringLiteral("0%1/03/2009").arg(n + 1));
        }
        // A list table: the first record fills the empty row, the others append.
        const QList<QStringList> lavoratori = {{"Bianchi Anna", "Impiegata", "Uffici", ""},
                                               {"Verdi Luca", "Magazziniere", "Magazzino", "Carrellista"},
                                               {"Neri Paolo", "Tornitore", "Officina", "Turno A\r\nTurno B"}};
        int riga = 0;
        for (const auto& l : lavoratori) {
            // Record 1 goes into the existing row 2, and records 2 and 3 each add a row first,
            // ending at row 4. Adding a row for the first record too would leave an empty one
            // behind.
            if (++riga > 1)
                doc.Tables(3).Rows().Add();
            for (int c = 0; c < 4; ++c)
                doc.Tables(3).Cell(riga + 1, c + 1).Range().SetText(l[c]);
        }
        // The text goes after what the bookmark holds, and the line break in it starts a new
        // paragraph, so only the first line stays beside the label.
        doc.Bookmarks("v_descr_attiv").Range().InsertAfter("Lavorazioni meccaniche\r\nsu commessa");
        // Three sheets, pasted one after the other above the bookmark.
        const QStringList ambienti = {"Magazzino", "Officina", "Uffici"};
        for (const QString& a : ambienti) {
            // Opening makes the sheet the active document, which is what lets Sostituisci reach
            // it. Each turn needs a fresh opening, because the previous one replaced the
            // placeholder and cut the text away.
            word.Documents().Open(cartella + "scheda.dat");
            Sostituisci(word, "<vv_AreaLav>", a);
            Table t = word.ActiveDocument().Tables(1);
            t.Cell(2, 2).Range().SetText(a);
            t.Cell(3, 2).Range().SetText(QStringLiteral("Attività di %1").arg(a.toLower()));
            t.Cell(4, 2).Range().SetText(a == "Uffici" ? "1" : "2");
            // The cut must come before the close: it puts the sheet on the clipboard, from which
            // it is pasted once princ.dat is active again.
            word.Documents("scheda.dat").Range().Cut();
            word.Documents("scheda.dat").Close(wdDoNotSaveChanges);
            word.Documents("princ.dat").Activate();
            word.ActiveDocument().Bookmarks("book_Schede").Select();
            // Pasting over the selected bookmark would replace it, and the next turn looks it up
            // again. One line up, each sheet lands below the earlier ones and above the bookmark,
            // which keeps them in list order.
            word.Selection().MoveUp(wdLine, 1, wdMove);
            word.Selection().Paste();
            word.Selection().InsertBreak();
        }
        // Acts at the point where the last InsertBreak left the selection, so nothing may move the
        // selection between the loop and this call.
        word.Selection().Delete();
        // Contents, then the page header of the index bookmark's page.
        word.ActiveDocument().TablesOfContents(1).Update();
        // The selection decides which page's header is opened. After the switch the Selection is
        // in that header, and the replacements that follow work there.
        word.ActiveDocument().Bookmarks("book_Indice").Select();
        word.ActiveDocument().ActiveWindow().View().SetSeekView(wdSeekCurrentPageHeader);
        // The same placeholder again: the first call covered the main text only, and the header
        // holds its own copy.
        Sostituisci(word, "<vv_NomeAzienda>", "Officine Rossi & C. <srl>");
        Sostituisci(word, "<ReviN>", "03");
        Sostituisci(word, "<ReviD>", "05.03.09");
        copia = dir.filePath("documento.tmp");
        // Saving under a new path in the temporary folder leaves the template's file as it was;
        // the test below compares hashes to prove it.
        word.Documents("princ.dat").SaveAs(copia);
        word.Quit(wdDoNotSaveChanges);
    }
};

TEST_F(DocumentoCampione, CostruitoComeIModuliSenzaToccareIModelli)
{
    QByteArray princ = Impronta(cartella + "princ.dat"), scheda = Impronta(cartella + "scheda.dat");
    ASSERT_FALSE(princ.isEmpty()) << "modelli non costruiti in " << cartella.toStdString();
    Costruisci();
    EXPECT_EQ(Impronta(cartella + "princ.dat"), princ);
    EXPECT_EQ(Impronta(cartella + "scheda.dat"), scheda);

    // A second Application reads the result from disk, so the checks see what was saved and not
    // what the builder still held in memory.
    Application word;
    Document doc = word.Documents().Open(copia, true);
    EXPECT_EQ(doc.Tables(3).Rows().Count(), 4);
    EXPECT_EQ(doc.Tables(3).Cell(4, 4).Range().Text(), "Turno A\rTurno B");
    EXPECT_EQ(doc.Tables(2).Cell(3, 2).Range().Text(), "Aggiornamento macchine");
    // Three tables of princ.dat plus one for each pasted sheet. The sheets' tables are 4, 5 and 6,
    // so number 5 belongs to the second one, Officina.
    EXPECT_EQ(doc.Tables().Count(), 6);
    EXPECT_EQ(doc.Tables(5).Cell(2, 2).Range().Text(), "Officina");
    QStringList p = Paragrafi(doc);
    EXPECT_TRUE(p.contains("Attività svolta: Lavorazioni meccaniche"));
    // The tab and page number mark this as the line in the contents, not the sheet's own heading:
    // it proves that the update ran after the paste and worked out the page.
    EXPECT_TRUE(p.contains("Scheda ambiente: Uffici\t5"));
    std::string testa = Parte(copia, "word/header1.xml");
    // In the XML, & and the angle brackets of the company name must appear escaped; written raw
    // they would break the part or be taken for a tag.
    EXPECT_NE(testa.find("Officine Rossi &amp; C. &lt;srl&gt; - Documento di valutazione dei rischi - Rev. 03 del 05.03.09"),
              std::string::npos);
}

// A real reader of the output: LibreOffice turns the document into a PDF.
TEST_F(DocumentoCampione, SiApreInUnVeroWordProcessor)
{
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Both are external tools looked up in PATH; a machine without them skips the test instead of
    // failing it.
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "soffice (libreoffice-writer-nogui) o pdftotext (poppler-utils) non installati";
    Costruisci();
    QString docx = dir.filePath("campione.docx");
    // The copy gives the document its usual extension, and its base name decides what the PDF will
    // be called: campione.pdf.
    ASSERT_TRUE(QFile::copy(copia, docx));
    QProcess lo;
    // A profile of its own inside the temporary folder keeps the run apart from the user's
    // settings and from an instance already open.
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath("profilo"), "--headless",
                       "--convert-to", "pdf", "--outdir", dir.path(), docx});
    ASSERT_TRUE(lo.waitForFinished(180000)) << "soffice non ha finito in tempo";
    QString pdf = dir.filePath("campione.pdf");
    // Success is judged by the PDF being there, not by the exit code; the converter's error output
    // goes into the message.
    ASSERT_TRUE(QFile::exists(pdf)) << lo.readAllStandardError().toStdString();
    // The PDF vanishes with the temporary folder, so this variable names a path to keep a copy at.
    // QFile::copy does not overwrite, so that path must be free.
    if (qEnvironmentVariableIsSet("TAVRO_CONSERVA_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("TAVRO_CONSERVA_PDF"));
    QProcess pt;
    pt.start(pdftotext, {pdf, "-"});
    ASSERT_TRUE(pt.waitForFinished(60000));
    QString testo = QString::fromUtf8(pt.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so pagine[i] is page i + 1 and the piece after
    // the last one is empty.
    QStringList pagine = testo.split(QLatin1Char('\f'));

    for (const char* valore : {"Officine Rossi & C. <srl>", "Via Roma 12, Torino (TO)", "05 marzo 2009",
                               "Rev. 03 del 05.03.09", "Aggiornamento macchine", "Neri Paolo", "Carrellista",
                               "Lavorazioni meccaniche", "su commessa", "Attività di officina"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(valore))) << valore;
    EXPECT_FALSE(testo.contains("<vv_")) << "segnaposto non sostituiti";
    EXPECT_FALSE(testo.contains("<Revi"));

    // Contents: entries for the chapters and each sheet, before the chapters.
    qsizetype indice = testo.indexOf(QStringLiteral("Indice"));
    qsizetype capitolo = testo.indexOf(QStringLiteral("Revisioni del documento"), indice);
    ASSERT_GE(indice, 0);
    // A chapter title occurs first in the contents and then in the body, so the text from "Indice"
    // to the second occurrence is the contents. If they did not list it, the first hit would
    // already be the body, no second would follow, and the assertion would fail.
    qsizetype corpo = testo.indexOf(QStringLiteral("Revisioni del documento"), capitolo + 1);
    ASSERT_GT(corpo, capitolo) << "il sommario non elenca i capitoli";
    QString sommario = testo.mid(indice, corpo - indice);
    for (const char* voce : {"Lavoratori", "Scheda ambiente: Magazzino", "Scheda ambiente: Officina", "Scheda ambiente: Uffici"})
        EXPECT_TRUE(sommario.contains(QString::fromUtf8(voce))) << voce;

    // The three sheets in order, each on a page of its own.
    int pm = -1, po = -1, pu = -1;
    for (int i = 0; i < pagine.size(); ++i) {
        if (i == 0)
            continue;
        // The contents name the sheets as well, so pages with the word "Indice" are left out.
        // There is no break: if several pages match, the last one counts.
        if (pagine[i].contains("Scheda ambiente: Magazzino") && !pagine[i].contains("Indice"))
            pm = i;
        if (pagine[i].contains("Scheda ambiente: Officina") && !pagine[i].contains("Indice"))
            po = i;
        if (pagine[i].contains("Scheda ambiente: Uffici") && !pagine[i].contains("Indice"))
            pu = i;
    }
    // A sheet not found stays at -1 and fails one of these checks. Strictly rising indexes prove
    // both the order and that no two sheets share a page.
    EXPECT_GT(pm, 0);
    EXPECT_GT(po, pm);
    EXPECT_GT(pu, po);
    // The template's closing line must still come after the last sheet, which shows that the
    // sheets went in above it and did not replace it.
    qsizetype fine = testo.lastIndexOf(QStringLiteral("Fine delle schede."));
    EXPECT_GT(fine, testo.lastIndexOf(QStringLiteral("Scheda ambiente: Uffici")));
}

} // namespace
