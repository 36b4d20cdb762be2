// The word-processor layer: find and replace, tables, bookmarks, selection,
// errors. Documents are written from template text in a temporary folder.
#include "tests/platform/test_wordproc_supporto.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <sys/stat.h>

using namespace platform::wordproc;
using namespace tavro::test::wp;

namespace {

class WordProc : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Application app;

    Document Apri(const QString& nome, const QString& testo, bool solaLettura = true)
    {
        return app.Documents().Open(Scrivi(dir, nome, testo), solaLettura);
    }
    void Sostituisci(const QString& cosa, const QString& con)
    {
        Find f = app.Selection().Find();
        f.SetText(cosa);
        f.ClearFormatting();
        f.Replacement().SetText(con);
        f.SetForward(true);
        f.SetWrap(wdFindContinue);
        f.Execute(wdReplaceAll);
    }
};

TEST_F(WordProc, SostituzioneAttraversoRunConFormatoEParagrafi)
{
    Document doc = Apri("princ.dat",
                        ".header\nDitta <vv_NomeAzienda> rev. <ReviN>\n.body\n"
                        "Ditta: <vv_{|}Nome{|}Azienda>, ancora **<vv_Nome{|}Azienda>**.\n"
                        ".table header=1\n| Nome | Note |\n| <vv_NomeAzienda> | <vv_Note> |\n.end\n"
                        "Fine <vv_Note> e <VV_NOTE>\n.bookmark book_Indice\n");
    Sostituisci("<vv_NomeAzienda>", "ACME & Figli <srl>");
    Sostituisci("<vv_Note>", "prima riga\r\nseconda riga");
    Sostituisci("<vv_Assente>", "niente");

    QStringList p = Paragrafi(doc);
    EXPECT_EQ(p[0], "Ditta: ACME & Figli <srl>, ancora ACME & Figli <srl>.");
    EXPECT_EQ(doc.Tables(1).Cell(2, 1).Range().Text(), "ACME & Figli <srl>");
    EXPECT_EQ(doc.Tables(1).Cell(2, 2).Range().Text(), "prima riga\rseconda riga");
    // Case is ignored as by default; a CR LF starts a paragraph in the body too.
    EXPECT_TRUE(p.contains("Fine prima riga"));
    EXPECT_TRUE(p.contains("seconda riga e prima riga"));

    // The header is another story: untouched until SeekView 9 from the bookmark.
    doc.Bookmarks("book_Indice").Select();
    doc.ActiveWindow().View().SetSeekView(wdSeekCurrentPageHeader);
    Sostituisci("<ReviN>", "03");
    Sostituisci("<vv_NomeAzienda>", "Beta");
    doc.ActiveWindow().View().SetSeekView(wdSeekMainDocument);
    Sostituisci("Ditta", "Impresa"); // main text again, header keeps its word
    QString out = dir.filePath("documento.tmp");
    doc.SaveAs(out);

    std::string corpo = Parte(out, "word/document.xml");
    std::string testa = Parte(out, "word/header1.xml");
    EXPECT_NE(corpo.find("ACME &amp; Figli &lt;srl&gt;"), std::string::npos); // written as text
    EXPECT_NE(testa.find("Ditta Beta rev. 03"), std::string::npos);
    // The second replacement kept the bold of the run it replaced, the first
    // the plain format of its first run.
    auto pkg = interno::LeggiPacchetto(out);
    pugi::xml_node body = pkg.Dom("word/document.xml")->child("w:document").child("w:body");
    pugi::xml_node par = body.child("w:p");
    int grassetti = 0;
    for (pugi::xml_node r : par.children("w:r"))
        if (QString::fromUtf8(r.child_value("w:t")).contains("ACME"))
            grassetti += r.child("w:rPr").child("w:b") ? 1 : 0;
    EXPECT_EQ(grassetti, 1);
}

// Several placeholders in one pass: a value holding another placeholder's
// text (or its own) stays as written, across runs and in cells, and a value
// with a paragraph break splits only its own paragraph.
TEST_F(WordProc, SostituzioneDiPiuSegnapostoInUnaPassata)
{
    Document doc = Apri("princ.dat",
                        "Ditta <vv_{|}Nome>, RSPP <vv_RSPP>, <vv_RSPP>; <vv_Nome>\n"
                        ".table header=1\n| A | B |\n| <vv_RSPP> | <vv_Note> |\n.end\n");
    Find f = app.Selection().Find();
    int fatte = f.ExecuteAll({{"<vv_Nome>", "Officine <vv_RSPP>"},
                              {"<vv_RSPP>", "Bianchi <vv_Nome>"},
                              {"<vv_Note>", "uno\r\ndue"},
                              {"<vv_Assente>", "x"}});
    EXPECT_EQ(fatte, 6);
    QStringList p = Paragrafi(doc);
    EXPECT_EQ(p[0], "Ditta Officine <vv_RSPP>, RSPP Bianchi <vv_Nome>, Bianchi <vv_Nome>; Officine <vv_RSPP>");
    EXPECT_EQ(doc.Tables(1).Cell(2, 1).Range().Text(), "Bianchi <vv_Nome>");
    EXPECT_EQ(doc.Tables(1).Cell(2, 2).Range().Text(), "uno\rdue");
}

// A row written at once, and a row appended with its texts: as the cell by
// cell writes, a missing cell is an error.
TEST_F(WordProc, RigaScrittaInUnaVolta)
{
    Document doc = Apri("princ.dat", ".table header=1\n| A | B |\n| **x** | |\n.end\n");
    Table t = doc.Tables(1);
    t.SetRowTexts(2, {"uno", "due\r\ntre"});
    t.AddRowWithTexts({"quattro"});
    EXPECT_EQ(t.Rows().Count(), 3);
    EXPECT_EQ(t.Cell(2, 1).Range().Text(), "uno");
    EXPECT_EQ(t.Cell(2, 2).Range().Text(), "due\rtre");
    EXPECT_EQ(t.Cell(3, 1).Range().Text(), "quattro");
    EXPECT_EQ(t.Cell(3, 2).Range().Text(), "");
    EXPECT_ERRORE(t.SetRowTexts(2, {"a", "b", "c"}), ErrMembroInesistente);
    EXPECT_ERRORE(t.SetRowTexts(9, {"a"}), ErrMembroInesistente);
    QString out = dir.filePath("righe.docx");
    doc.SaveAs(out);
    std::string corpo = Parte(out, "word/document.xml");
    EXPECT_NE(corpo.find("quattro"), std::string::npos);
}

// A value with a line break (vertical tab) or a tab: written as elements of
// the run, never as characters XML cannot hold, in the body and the header.
TEST_F(WordProc, SostituzioneConInterruzioniETabulazioni)
{
    Document doc = Apri("princ.dat", ".header\nT <vv_X>\n.body\nA <vv_X> B\n.bookmark book_Indice\n");
    const QString valore = QStringLiteral("uno\vdue\ttre\r\nquattro\vcinque");
    Sostituisci("<vv_X>", valore);
    doc.Bookmarks("book_Indice").Select();
    doc.ActiveWindow().View().SetSeekView(wdSeekCurrentPageHeader);
    Sostituisci("<vv_X>", valore);
    doc.ActiveWindow().View().SetSeekView(wdSeekMainDocument);
    EXPECT_EQ(Paragrafi(doc).mid(0, 2), QStringList({"A uno\vdue\ttre", "quattro\vcinque B"}));
    QString out = dir.filePath("documento.tmp");
    doc.SaveAs(out);
    for (const char* parte : {"word/document.xml", "word/header1.xml"}) {
        QString xml = QString::fromStdString(Parte(out, parte));
        EXPECT_FALSE(xml.contains("&#11;") || xml.contains(QChar(0x0B)) || xml.contains(QChar('\t'))) << parte;
        EXPECT_TRUE(xml.contains(" uno</w:t><w:br/><w:t>due</w:t><w:tab/><w:t>tre</w:t>")) << parte;
    }
}

TEST_F(WordProc, CelleRigheEUnione)
{
    Document doc = Apri("tab.dat",
                        ".table header=1\n| Nome | Mansione |\n| | |\n.end\n"
                        ".table\n| a | b | c |\n| d | e | f |\n.end\n");
    Table t = doc.Tables(1);
    t.Cell(2, 1).Range().SetText("Rossi");
    t.Rows().Add();
    t.Rows().Add();
    t.Cell(4, 2).Range().SetText("Operaio\r\nturno B");
    EXPECT_EQ(t.Rows().Count(), 4);
    EXPECT_EQ(t.Cell(3, 1).Range().Text(), ""); // an appended row is empty
    EXPECT_EQ(t.Cell(4, 2).Range().Text(), "Operaio\rturno B");
    // A header cell written keeps its bold run.
    t.Cell(1, 1).Range().SetText("Lavoratore");
    Table t2 = doc.Tables(2);
    t2.Cell(1, 1).Merge(t2.Cell(1, 2));
    t2.Cell(1, 1).Range().SetText("unita");
    EXPECT_EQ(t2.Cell(1, 2).Range().Text(), "c"); // the row has two cells now
    EXPECT_ERRORE(t2.Cell(1, 3), ErrMembroInesistente);
    t2.Cell(1, 2).Merge(t2.Cell(2, 3)); // vertical
    t2.Rows(1).Select();
    app.Selection().InsertRowsBelow(1);
    app.Selection().TypeText("nuova");
    EXPECT_EQ(t2.Rows().Count(), 3);
    EXPECT_EQ(t2.Cell(2, 1).Range().Text(), "nuova");
    EXPECT_EQ(t2.Cell(3, 1).Range().Text(), "d");

    EXPECT_ERRORE(doc.Tables(3), ErrMembroInesistente);
    EXPECT_ERRORE(doc.Tables(0), ErrMembroInesistente);
    EXPECT_ERRORE(t.Cell(9, 1), ErrMembroInesistente);
    EXPECT_ERRORE(t.Cell(1, 9), ErrMembroInesistente);
    EXPECT_ERRORE(t.Rows(7), ErrMembroInesistente);

    QString out = dir.filePath("t.docx");
    doc.SaveAs(out);
    std::string xml = Parte(out, "word/document.xml");
    EXPECT_NE(xml.find("<w:b/></w:rPr><w:t>Lavoratore</w:t>"), std::string::npos);
    EXPECT_NE(xml.find("<w:gridSpan w:val=\"2\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<w:vMerge w:val=\"restart\"/>"), std::string::npos);
    // The appended rows are not header rows.
    EXPECT_EQ(QString::fromStdString(xml).count("<w:tblHeader/>"), 1);
}

// The sheet convention: a sub-template filled, cut whole, pasted on the line
// above the bookmark, then a page break; the sheets follow in order.
TEST_F(WordProc, SchedeIncollateSopraIlSegnalibroInOrdine)
{
    QString scheda = Scrivi(dir, "scheda.dat",
                            ".style \"a\" based=Normal bold\n# Scheda <vv_N>\n.para \"a\" testo in stile\n- voce di elenco\n"
                            "Segno [[book_Indice]] [[v_nota|nota]]\n.table header=1\n| Voce | Valore |\n| x | |\n.end\n");
    Document main = Apri("princ.dat",
                         ".title Documento\n.toc\n.table\n| fissa |\n.end\n# Capitolo\n.empty\n.bookmark book_Schede\n"
                         "Dopo le schede\n.bookmark book_Indice\n");
    for (int i = 1; i <= 3; ++i) {
        Document s = app.Documents().Open(scheda, true);
        EXPECT_EQ(app.ActiveDocument().Name(), "scheda.dat");
        Sostituisci("<vv_N>", QString::number(i));
        app.ActiveDocument().Tables(1).Cell(2, 2).Range().SetText(QStringLiteral("valore %1").arg(i));
        app.Documents("scheda.dat").Range().Cut();
        app.Documents("scheda.dat").Close(wdDoNotSaveChanges);
        app.Documents("princ.dat").Activate();
        app.ActiveDocument().Bookmarks("book_Schede").Select();
        app.Selection().MoveUp(wdLine, 1, wdMove);
        app.Selection().Paste();
        app.Selection().InsertBreak();
    }
    app.Selection().Delete(); // the empty anchor line goes
    EXPECT_EQ(app.Documents().Count(), 1);

    QStringList p = Paragrafi(main);
    int s1 = p.indexOf("Scheda 1"), s2 = p.indexOf("Scheda 2"), s3 = p.indexOf("Scheda 3");
    int capitolo = p.indexOf("Capitolo"), dopo = p.indexOf("Dopo le schede");
    ASSERT_GT(s1, capitolo);
    EXPECT_LT(s1, s2);
    EXPECT_LT(s2, s3);
    EXPECT_LT(s3, dopo);
    EXPECT_EQ(p[dopo - 1], "");   // the bookmark's own line
    EXPECT_EQ(p[dopo - 2], "\v"); // the last page break, just above it
    // Tables count in document order: the pasted sheets' tables come after
    // the fixed one.
    EXPECT_EQ(main.Tables().Count(), 4);
    EXPECT_EQ(main.Tables(3).Cell(2, 2).Range().Text(), "valore 2");
    // Pasted bookmarks that clash are renamed; the main document's own stay.
    EXPECT_TRUE(main.Bookmarks().Exists("book_Indice"));
    EXPECT_TRUE(main.Bookmarks().Exists("book_Indice_1"));
    EXPECT_TRUE(main.Bookmarks().Exists("book_Indice_3"));
    EXPECT_TRUE(main.Bookmarks().Exists("v_nota_2"));
    EXPECT_EQ(main.Bookmarks("v_nota_2").Range().Text(), "nota");
    EXPECT_TRUE(main.Bookmarks().Exists("book_Schede"));

    // The style and the numbering travelled with the sheets.
    app.ActiveDocument().Bookmarks("book_Indice").Select();
    app.Selection().SetStyle("a");
    EXPECT_EQ(app.Selection().Style(), "a");
    QString out = dir.filePath("documento.tmp");
    main.SaveAs(out);
    std::string num = Parte(out, "word/numbering.xml");
    EXPECT_EQ(QString::fromStdString(num).count("<w:num "), 4); // the template's own and one per sheet
    std::string xml = Parte(out, "word/document.xml");
    EXPECT_EQ(QString::fromStdString(xml).count("w:type=\"page\""), 3);
}

TEST_F(WordProc, SommarioRicostruitoDaiTitoli)
{
    QString scheda = Scrivi(dir, "scheda.dat", "## Scheda <vv_N>\nTesto della scheda\n");
    Document main = Apri("princ.dat", ".toc \"Indice\"\n# Premessa\n.pagebreak\n# Schede\n.empty\n.bookmark book_Schede\n");
    EXPECT_EQ(main.TablesOfContents().Count(), 1);
    for (int i = 1; i <= 2; ++i) {
        app.Documents().Open(scheda, true);
        Sostituisci("<vv_N>", QString::number(i));
        app.Documents("scheda.dat").Range().Cut();
        app.Documents("scheda.dat").Close();
        main.Activate();
        main.Bookmarks("book_Schede").Select();
        app.Selection().MoveUp();
        app.Selection().Paste();
        app.Selection().InsertBreak();
    }
    main.TablesOfContents(1).Update();
    main.TablesOfContents(1).Update(); // twice: the same entries, not doubled
    QStringList p = Paragrafi(main);
    int indice = p.indexOf("Indice");
    ASSERT_GE(indice, 0);
    EXPECT_EQ(p[indice + 1], "Premessa\t1");
    EXPECT_EQ(p[indice + 2], "Schede\t2");
    EXPECT_EQ(p[indice + 3], "Scheda 1\t2");
    EXPECT_EQ(p[indice + 4], "Scheda 2\t3");
    EXPECT_EQ(p[indice + 5], "Premessa");
    QString out = dir.filePath("documento.tmp");
    main.SaveAs(out);
    EXPECT_NE(Parte(out, "word/settings.xml").find("<w:updateFields w:val=\"true\"/>"), std::string::npos);
    EXPECT_NE(Parte(out, "word/document.xml").find("TOC \\o"), std::string::npos);

    Document senza = Apri("nessuno.dat", "testo\n");
    EXPECT_EQ(senza.TablesOfContents().Count(), 0);
    EXPECT_ERRORE(senza.TablesOfContents(1), ErrMembroInesistente);
}

TEST_F(WordProc, SelezioneCancellaScriveEStile)
{
    Document doc = Apri("d.dat",
                        ".style \"a titolo 3\" based=Normal bold outline=3\n.style \"a\"\nPrima\n.empty\n"
                        ".bookmark book_fasce\n.pagebreak\nUltima [[book_testo|da togliere]] fine\n");
    // Typing at a collapsed bookmark goes before it; the bookmark stays after.
    doc.Bookmarks("book_fasce").Select();
    app.Selection().TypeText("Fascia A\r\n");
    app.Selection().SetStyle("a titolo 3");
    app.Selection().TypeText("testo");
    app.Selection().SetStyle("a");
    doc.Bookmarks("book_fasce").Select();
    app.Selection().TypeText("Area Verde\r\n");
    QStringList p = Paragrafi(doc);
    EXPECT_EQ(p.mid(0, 5), QStringList({"Prima", "", "Fascia A", "testoArea Verde", ""}));

    // A bookmark that covers text: typing replaces it.
    doc.Bookmarks("book_testo").Select();
    EXPECT_EQ(app.Selection().Text(), "da togliere");
    app.Selection().TypeText("nuovo");
    EXPECT_TRUE(Paragrafi(doc).contains("Ultima nuovo fine"));

    // Collapsed Delete: a character; an empty paragraph whole; a page-break
    // paragraph whole.
    doc.Bookmarks("book_fasce").Select();
    app.Selection().MoveUp(wdLine, 2);
    app.Selection().Delete();
    EXPECT_EQ(Paragrafi(doc)[2], "ascia A");
    doc.Bookmarks("book_fasce").Select();
    app.Selection().Delete(); // the bookmark's line is empty: it goes, the mark moves down
    p = Paragrafi(doc);
    EXPECT_EQ(p[4], "\v");
    app.Selection().Delete();
    EXPECT_EQ(Paragrafi(doc)[4], "Ultima nuovo fine");
    EXPECT_TRUE(doc.Bookmarks().Exists("book_fasce"));

    EXPECT_ERRORE(app.Selection().SetStyle("inesistente"), ErrStileInesistente);
    EXPECT_ERRORE(doc.Bookmarks("manca"), ErrMembroInesistente);
    doc.Bookmarks("BOOK_TESTO").Delete(); // names compare without case
    EXPECT_FALSE(doc.Bookmarks().Exists("book_testo"));
    EXPECT_TRUE(Paragrafi(doc).contains("Ultima nuovo fine"));
}

TEST_F(WordProc, InserisciDopoSegnalibroEFile)
{
    QString allegato = Scrivi(dir, "Schspec.dat", "# Allegato\n.table\n| a |\n.end\n");
    Document doc = Apri("d.dat", "Attività: [[v_descr_attiv]]\n.empty\n.bookmark v_file\nFine\n");
    doc.Bookmarks("v_descr_attiv").Range().InsertAfter("Produzione\r\nseconda riga");
    doc.Bookmarks("v_file").Select();
    app.Selection().InsertFile(allegato);
    app.Selection().InsertFile(allegato);
    QStringList p = Paragrafi(doc);
    EXPECT_EQ(p.mid(0, 2), QStringList({"Attività: Produzione", "seconda riga"}));
    EXPECT_EQ(p.count("Allegato"), 2);
    EXPECT_EQ(doc.Tables().Count(), 2);
    EXPECT_EQ(app.Documents().Count(), 1); // the inserted file is not left open
    EXPECT_ERRORE(app.Selection().InsertFile(dir.filePath("manca.dat")), ErrFileInesistente);
}

TEST_F(WordProc, ErroriENessunCrolloSuFileDanneggiati)
{
    QString buono = Scrivi(dir, "princ.dat", "# Titolo\ntesto\n");
    EXPECT_ERRORE(app.Documents().Open(dir.filePath("manca.dat")), ErrFileInesistente);
    EXPECT_ERRORE(app.Documents("princ.dat"), ErrNomeFileNonValido);
    EXPECT_ERRORE(app.Selection(), 4248);
    EXPECT_ERRORE(app.Selection().Paste(), 4248);

    QFile orig(buono);
    ASSERT_TRUE(orig.open(QIODevice::ReadOnly));
    QByteArray byte = orig.readAll();
    auto scrivi = [&](const QString& nome, const QByteArray& dati) {
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return f.fileName();
    };
    // Truncated, bit-flipped, plain text, empty: an error, never a crash.
    std::vector<QString> cattivi = {scrivi("tronco.dat", byte.left(byte.size() / 2)), scrivi("testo.dat", "ciao"),
                                    scrivi("vuoto.dat", "")};
    for (int i = 0; i < 40; ++i) {
        QByteArray guasto = byte;
        int pos = int((i * 7919L) % guasto.size());
        guasto[pos] = char(guasto[pos] ^ 0x5A);
        cattivi.push_back(scrivi(QStringLiteral("guasto%1.dat").arg(i), guasto));
    }
    for (const QString& f : cattivi) {
        try {
            Document d = app.Documents().Open(f, true);
            d.Range().Text(); // opened despite the damage: it still works
            d.Close();
        } catch (const platform::Errore& e) {
            EXPECT_EQ(e.Number(), ErrFileDanneggiato) << f.toStdString() << ": " << e.Description().toStdString();
        }
    }
    // A package that is not a text document.
    auto pkg = interno::LeggiPacchetto(buono);
    auto* ct = pkg.Dom("[Content_Types].xml");
    for (pugi::xml_node o : ct->child("Types").children("Override"))
        if (std::string(o.attribute("PartName").value()) == "/word/document.xml")
            o.attribute("ContentType").set_value("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    interno::ScriviPacchetto(pkg, dir.filePath("foglio.dat"));
    EXPECT_ERRORE(app.Documents().Open(dir.filePath("foglio.dat")), ErrFileDanneggiato);
    // Nesting deep enough to exhaust a recursive walk; a table without rows.
    auto profondo = interno::LeggiPacchetto(buono);
    std::string xml = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    for (int i = 0; i < 100000; ++i)
        xml += "<w:sdt><w:sdtContent>";
    for (int i = 0; i < 100000; ++i)
        xml += "</w:sdtContent></w:sdt>";
    xml += "</w:body></w:document>";
    profondo.Aggiungi("word/document.xml", xml);
    interno::ScriviPacchetto(profondo, dir.filePath("profondo.dat"));
    EXPECT_ERRORE(app.Documents().Open(dir.filePath("profondo.dat")), ErrFileDanneggiato);
    profondo.Aggiungi("word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                           "<w:body><w:tbl/><w:tbl><w:tr/></w:tbl></w:body></w:document>");
    interno::ScriviPacchetto(profondo, dir.filePath("strano.dat"));
    Document strano = app.Documents().Open(dir.filePath("strano.dat"));
    EXPECT_ERRORE(strano.Tables(1).Rows().Add(), ErrMembroInesistente);
    EXPECT_ERRORE(strano.Tables(2).Cell(1, 1), ErrMembroInesistente);
    app.Selection().TypeText("ok");
    EXPECT_EQ(Paragrafi(strano).last(), "ok");
    strano.Close();

    // Templates are never written: not on close, not by SaveAs over them.
    QByteArray hash = QCryptographicHash::hash(byte, QCryptographicHash::Sha1);
    Document d = app.Documents().Open(buono, true);
    app.Selection().TypeText("modifica");
    EXPECT_ERRORE(d.SaveAs(buono), ErrComandoNonRiuscito);
    EXPECT_ERRORE(d.Close(wdSaveChanges), ErrComandoNonRiuscito);

    d.Close();
    EXPECT_ERRORE(d.Range().Text(), ErrComandoNonRiuscito); // a closed document's handle
    app.Quit();
    ASSERT_TRUE(orig.seek(0));
    EXPECT_EQ(QCryptographicHash::hash(orig.readAll(), QCryptographicHash::Sha1), hash);
}

} // namespace

namespace {

// A picture, a link and a field in a sheet travel with the cut content.
TEST_F(WordProc, AppuntiPortanoImmaginiECampi)
{
    QString scheda = Scrivi(dir, "Scheda_Logo.Doc", "# Logo\nimmagine qui\n");
    {
        auto pkg = interno::LeggiPacchetto(scheda);
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        pkg.Aggiungi("word/media/logo.png", png.toStdString());
        auto* rels = pkg.Dom("word/_rels/document.xml.rels");
        pugi::xml_node r = rels->child("Relationships").append_child("Relationship");
        r.append_attribute("Id") = "rIdImg";
        r.append_attribute("Type") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
        r.append_attribute("Target") = "media/logo.png";
        auto* dom = pkg.Dom("word/document.xml");
        pugi::xml_node radice = dom->child("w:document");
        radice.append_attribute("xmlns:wp") = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
        radice.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
        radice.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
        pugi::xml_document frammento;
        frammento.load_string(
            "<w:r><w:drawing><wp:inline><wp:extent cx=\"95250\" cy=\"95250\"/><wp:docPr id=\"1\" name=\"Logo\"/>"
            "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
            "<pic:nvPicPr><pic:cNvPr id=\"0\" name=\"logo.png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
            "<a:blip r:embed=\"rIdImg\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
            "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"95250\" cy=\"95250\"/></a:xfrm><a:prstGeom prst=\"rect\"/>"
            "</pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>"
            "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> DATE \\* MERGEFORMAT </w:instrText></w:r>"
            "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>oggi</w:t></w:r>"
            "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
        pugi::xml_node p = radice.child("w:body").child("w:p").next_sibling("w:p");
        for (pugi::xml_node n : frammento.children())
            p.append_copy(n);
        interno::ScriviPacchetto(pkg, scheda);
    }
    Document main = Apri("princ.dat", "# Principale\n.empty\n.bookmark v_schede\n");
    for (int i = 0; i < 2; ++i) {
        app.Documents().Open(dir.filePath("scheda_logo.doc"), true); // names compare without case
        app.Documents("SCHEDA_LOGO.DOC").Range().Cut();
        app.Documents("Scheda_Logo.Doc").Close();
        main.Activate();
        main.Bookmarks("v_schede").Select();
        app.Selection().MoveUp();
        app.Selection().Paste();
    }
    ASSERT_EQ(main.Fields().Count(), 2);
    EXPECT_EQ(main.Fields().UpdateWhereCodeContains("mergeformat"), 0); // exact case
    EXPECT_EQ(main.Fields().UpdateWhereCodeContains("MERGEFORMAT"), 2);
    QString out = dir.filePath("con_logo.docx");
    main.SaveAs(out);

    auto pkg = interno::LeggiPacchetto(out);
    QString xml = QString::fromStdString(Parte(out, "word/document.xml"));
    QString rels = QString::fromStdString(Parte(out, "word/_rels/document.xml.rels"));
    EXPECT_EQ(xml.count("w:dirty=\"true\""), 2);
    EXPECT_TRUE(xml.contains("xmlns:pic="));                                               // namespaces of the sheet came along
    EXPECT_TRUE(xml.contains("<wp:docPr id=\"1\"") && xml.contains("<wp:docPr id=\"2\"")); // ids kept unique
    QRegularExpression embed("r:embed=\"([^\"]+)\"");
    QStringList ids;
    for (auto it = embed.globalMatch(xml); it.hasNext();)
        ids << it.next().captured(1);
    ASSERT_EQ(ids.size(), 2);
    EXPECT_NE(ids[0], ids[1]);
    for (const QString& id : ids) {
        QRegularExpression rel(QStringLiteral("Id=\"%1\"[^>]*Target=\"([^\"]+)\"").arg(id));
        auto m = rel.match(rels);
        ASSERT_TRUE(m.hasMatch()) << id.toStdString();
        std::string parte = "word/" + m.captured(1).toStdString();
        ASSERT_TRUE(pkg.Esiste(parte)) << parte;
        EXPECT_EQ(pkg.parti.at(parte).dati.substr(1, 3), "PNG");
        EXPECT_NE(interno::ContentType(pkg, parte).find("image/png"), std::string::npos);
    }
    // The saved package opens again.
    Application altro;
    EXPECT_EQ(altro.Documents().Open(out).Tables().Count(), 0);
}

} // namespace

namespace {

// Parts that cannot be reached through a relationship: a new part is never
// made over an existing one (the main tree and the style index point into
// parts). Run under the sanitizers these found a use after free.
TEST_F(WordProc, PartiIrraggiungibiliNonSovrascrivonoAltreParti)
{
    namespace in = interno;
    const QString buono = Scrivi(dir, "buono.dat", ".toc \"Indice\"\n# Premessa\ntesto principale\n");
    auto sposta = [](in::Pacchetto& p, const std::string& da, const std::string& a) {
        const std::string xml = in::Serializza(*p.Dom(da));
        p.Rimuovi(da);
        p.Aggiungi(a, xml);
        for (pugi::xml_node o : p.Dom("[Content_Types].xml")->child("Types").children("Override"))
            if (std::string(o.attribute("PartName").value()) == "/" + da)
                o.attribute("PartName").set_value(("/" + a).c_str());
        for (pugi::xml_node r : p.Dom("_rels/.rels")->child("Relationships").children("Relationship"))
            if (std::string(r.attribute("Target").value()) == da)
                r.attribute("Target").set_value(a.c_str());
    };
    std::vector<QString> ostili;
    {
        // the main part at the root, with no relationships and so no styles
        auto p = in::LeggiPacchetto(buono);
        sposta(p, "word/document.xml", "document.xml");
        p.Rimuovi("word/_rels/document.xml.rels");
        in::ScriviPacchetto(p, dir.filePath("radice.dat"));
        ostili.push_back(dir.filePath("radice.dat"));
    }
    {
        // the styles relationship points at a missing part
        auto p = in::LeggiPacchetto(buono);
        p.Rimuovi("word/styles.xml");
        in::ScriviPacchetto(p, dir.filePath("senzastili.dat"));
        ostili.push_back(dir.filePath("senzastili.dat"));
    }
    {
        // the main part named like the settings part (which is missing)
        auto p = in::LeggiPacchetto(buono);
        p.Rimuovi("word/settings.xml");
        for (pugi::xml_node r : p.Dom("word/_rels/document.xml.rels")->child("Relationships").children("Relationship"))
            if (std::string(r.attribute("Target").value()) == "settings.xml")
                r.parent().remove_child(r);
        sposta(p, "word/document.xml", "word/settings.xml");
        p.Aggiungi("word/_rels/settings.xml.rels", in::Serializza(*p.Dom("word/_rels/document.xml.rels")));
        p.Rimuovi("word/_rels/document.xml.rels");
        in::ScriviPacchetto(p, dir.filePath("impostazioni.dat"));
        ostili.push_back(dir.filePath("impostazioni.dat"));
    }
    const QString scheda = Scrivi(dir, "scheda.dat", "## Scheda\ntesto della scheda\n");
    for (const QString& file : ostili) {
        SCOPED_TRACE(file.toStdString());
        Document doc = app.Documents().Open(file, true);
        // pasted headings bring their styles; the contents then need toc styles
        for (int i = 0; i < 2; ++i) {
            app.Documents().Open(scheda, true);
            app.Documents("scheda.dat").Range().Cut();
            app.Documents("scheda.dat").Close();
            doc.Activate();
            app.Selection().Paste();
        }
        ASSERT_EQ(doc.TablesOfContents().Count(), 1);
        doc.TablesOfContents(1).Update();
        doc.Fields(1).Update();
        app.Selection().SetStyle(QStringLiteral("heading 2"));
        doc.TablesOfContents(1).Update();
        const QString out = dir.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".out"));
        doc.SaveAs(out);
        doc.Close();

        Document riletto = app.Documents().Open(out, true);
        const QStringList p = Paragrafi(riletto);
        EXPECT_TRUE(p.contains(QStringLiteral("testo principale"))) << p.join('|').toStdString();
        EXPECT_EQ(p.count(QStringLiteral("Scheda")), 2) << p.join('|').toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("Scheda\t1"))) << p.join('|').toStdString();
        // every relationship of the main part reaches a part, the new ones included
        auto& d = *interno::Accesso(riletto);
        for (const char* tipo : {"styles", "settings"}) {
            const std::string parte = in::ParteDiTipo(d, (std::string("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") + tipo).c_str());
            EXPECT_FALSE(parte.empty()) << tipo;
            EXPECT_TRUE(d.pkg.Esiste(parte)) << parte;
        }
        riletto.Close();
    }
}

} // namespace

namespace {

// Replace-all in one long run costs its length, not matches times length;
// a result beyond the size of a part is refused before any change.
TEST_F(WordProc, SostituzioneInUnLungoRunLineareEConLimite)
{
    Document doc = Apri("lungo.dat", QStringLiteral("ab").repeated(150000) + QStringLiteral("\nx\tx y\n"));
    QElapsedTimer t;
    t.start();
    Sostituisci("a", "c\td");
    EXPECT_LT(t.elapsed(), 10000);
    QStringList p = Paragrafi(doc);
    EXPECT_EQ(p[0], QStringLiteral("c\tdb").repeated(150000));
    // matches across a tab and beside it, in the same paragraph
    Sostituisci("x\tx", "1");
    Sostituisci("y", "2");
    p = Paragrafi(doc);
    EXPECT_EQ(p[1], QStringLiteral("1 2"));
    const QString out = dir.filePath("lungo.tmp");
    doc.SaveAs(out);
    EXPECT_EQ(QString::fromStdString(Parte(out, "word/document.xml")).count(QStringLiteral("<w:tab/>")), 150000);

    // a replacement of two lines: a paragraph for each match, still linear
    Document righe = Apri("righe.dat", QStringLiteral("ab").repeated(120000) + QStringLiteral("\n"));
    t.restart();
    Sostituisci("a", "x\r\ny");
    EXPECT_LT(t.elapsed(), 10000);
    p = Paragrafi(righe);
    ASSERT_GE(p.size(), 120001);
    EXPECT_EQ(p[0], QStringLiteral("x"));
    EXPECT_EQ(p[1], QStringLiteral("ybx"));
    EXPECT_EQ(p[120000], QStringLiteral("yb"));

    Document grande = Apri("grande.dat", QStringLiteral("x").repeated(1000000) + QStringLiteral("\n"));
    EXPECT_ERRORE(Sostituisci("x", QString(300, QLatin1Char('y'))), ErrComandoNonRiuscito);
    EXPECT_EQ(Paragrafi(grande)[0].size(), 1000000); // unchanged
}

// A save replaces the file whole and keeps what it allowed: a private work
// copy (made as the document builds make theirs) stays readable by its owner
// alone through every save, a user's file keeps its own permissions, a new
// file gets the usual ones; nothing is left beside them.
TEST_F(WordProc, IlSalvataggioTieneIPermessiDelFileSostituito)
{
    auto permessi = [](const QString& f) {
        struct stat st {};
        return ::stat(QFile::encodeName(f).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    const mode_t maschera = ::umask(022);
    ::umask(maschera);
    QTemporaryFile copia(dir.filePath(QStringLiteral("tavro_documento_XXXXXX.docx")));
    ASSERT_TRUE(copia.open());
    copia.close();
    const QString utente = dir.filePath(QStringLiteral("utente.docx")), nuovo = dir.filePath(QStringLiteral("nuovo.docx"));
    Document doc = Apri("princ.dat", ".body\nTesto <vv_X>\n");
    doc.SaveAs(utente);
    ASSERT_EQ(::chmod(QFile::encodeName(utente).constData(), 0640), 0);
    struct Caso {
        QString file;
        int attesi;
    };
    const Caso casi[] = {{copia.fileName(), 0600}, {utente, 0640}, {nuovo, int(0666 & ~maschera)}};
    for (const Caso& c : casi)
        for (int giro = 0; giro < 3; ++giro) {
            SCOPED_TRACE(c.file.toStdString() + " salvataggio " + std::to_string(giro + 1));
            Sostituisci(giro == 0 ? "<vv_X>" : "Testo", "Testo");
            doc.SaveAs(c.file);
            EXPECT_EQ(permessi(c.file), c.attesi);
            EXPECT_NE(Parte(c.file, "word/document.xml").find("Testo"), std::string::npos);
        }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4)
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString();
}

} // namespace
