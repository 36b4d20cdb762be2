// Values written into a document are never searched again: a user's text
// that holds a placeholder's text stays as typed through every later
// replacement, and the saved file and Text() give it byte for byte.
#include "tests/platform/test_wordproc_supporto.h"

using namespace platform::wordproc;
using namespace tavro::test::wp;

namespace {

class ValoriScritti : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Application app;

    int Sostituisci(const QList<QPair<QString, QString>>& coppie) { return app.Selection().Find().ExecuteAll(coppie); }
};

// Every way a value enters the document (replacement, cell, row, text after
// a bookmark, typing, a sheet pasted in), then the placeholders it holds are
// replaced: only the template's own placeholders change.
TEST_F(ValoriScritti, UnSegnapostoDentroUnValoreRestaComeScritto)
{
    Document doc = app.Documents().Open(
        Scrivi(dir, "princ.dat",
               ".header\nCantiere <vv_Ind> - <vv_Data>\n.body\n"
               "Indirizzo <vv_Ind>; stampa <vv_Data>; committente <vv_Comm>.\n"
               ".table header=1\n| A | B |\n| | |\n.end\n"
               "Opera: [[v_opera]]\n.empty\n.bookmark v_scheda\nFine\n.bookmark book_Indice\n"),
        true);
    const QString indirizzo = "Via <vv_Data> 3";
    const QString committente = "<vv_Comm> & <VV_IND> Spa";
    EXPECT_EQ(Sostituisci({{"<vv_Ind>", indirizzo}}), 1);
    doc.Tables(1).Cell(2, 1).Range().SetText("<vv_Data>");
    doc.Tables(1).AddRowWithTexts({"<vv_Ind>", "a<b"});
    doc.Bookmarks("v_opera").Range().InsertAfter("Scuola <vv_Comm>");
    Document scheda = app.Documents().Open(Scrivi(dir, "scheda.dat", "Scheda di <vv_Comm>\n"));
    Sostituisci({{"<vv_Comm>", "<vv_Data>"}});
    scheda.Range().Cut();
    scheda.Close();
    doc.Activate();
    doc.Bookmarks("v_scheda").Select();
    app.Selection().Paste();
    app.Selection().TypeText("Digitato <vv_Ind>");
    doc.Bookmarks("book_Indice").Select();
    doc.ActiveWindow().View().SetSeekView(wdSeekCurrentPageHeader);
    EXPECT_EQ(Sostituisci({{"<vv_Ind>", indirizzo}}), 1);
    EXPECT_EQ(Sostituisci({{"<vv_Data>", "18/12/2026"}}), 1);
    doc.ActiveWindow().View().SetSeekView(wdSeekMainDocument);
    // later calls, one by one and with Execute as well
    EXPECT_EQ(Sostituisci({{"<vv_Comm>", committente}}), 1);
    EXPECT_EQ(Sostituisci({{"<vv_Data>", "18/12/2026"}, {"<vv_Ind>", "X"}}), 1);
    Find f = app.Selection().Find();
    f.SetText("<vv_Comm>");
    f.Replacement().SetText("Y");
    f.SetWrap(wdFindContinue);
    EXPECT_FALSE(f.Execute(wdReplaceAll));

    const QString testo = doc.Range().Text();
    EXPECT_TRUE(testo.contains("Indirizzo Via <vv_Data> 3; stampa 18/12/2026; committente <vv_Comm> & <VV_IND> Spa."))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains("Opera: Scuola <vv_Comm>"));
    EXPECT_TRUE(testo.contains("Scheda di <vv_Data>"));
    EXPECT_TRUE(testo.contains("Digitato <vv_Ind>"));
    EXPECT_EQ(doc.Tables(1).Cell(2, 1).Range().Text(), "<vv_Data>");
    EXPECT_EQ(doc.Tables(1).Cell(3, 1).Range().Text(), "<vv_Ind>");

    const QString out = dir.filePath("uscita.docx");
    doc.SaveAs(out);
    const QString corpo = QString::fromStdString(Parte(out, "word/document.xml"));
    const QString testa = QString::fromStdString(Parte(out, "word/header1.xml"));
    EXPECT_TRUE(testa.contains("Cantiere Via &lt;vv_Data&gt; 3 - 18/12/2026")) << testa.toStdString();
    EXPECT_TRUE(corpo.contains("&lt;vv_Comm&gt; &amp; &lt;VV_IND&gt; Spa"));
    EXPECT_TRUE(corpo.contains("a&lt;b"));
    // nothing of the layer's own is left in the file
    EXPECT_FALSE(corpo.contains(QChar(0xE03C)) || corpo.contains(QChar(0xE000)));

    // Read again, the saved document is an ordinary one.
    Application lettore;
    EXPECT_EQ(lettore.Documents().Open(out, true).Tables(1).Cell(3, 2).Range().Text(), "a<b");
}

// Values are written back byte for byte, private characters of their own
// included, and the saved text is what Text() gave.
TEST_F(ValoriScritti, ValoreRestituitoByteDopoByte)
{
    Document doc = app.Documents().Open(Scrivi(dir, "princ.dat", "<vv_A>\n.table header=0\n| x |\n.end\n"), true);
    const QString valori[] = {
        QString("<"),
        QString("<<vv_A>>"),
        QString("privato ") + QChar(0xE000) + QChar(0xE03C) + QChar(0xE000) + "<" + QChar(0xE03C) + QChar(0xE000),
        QString::fromUtf8("città € \xF0\x9F\x98\x80 <fine"),
    };
    for (const QString& v : valori) {
        SCOPED_TRACE(v.toStdString());
        doc.Tables(1).Cell(1, 1).Range().SetText(v);
        EXPECT_EQ(doc.Tables(1).Cell(1, 1).Range().Text(), v);
        const QString out = dir.filePath("v.docx");
        doc.SaveAs(out);
        Application lettore;
        Document letto = lettore.Documents().Open(out, true);
        EXPECT_EQ(letto.Tables(1).Cell(1, 1).Range().Text(), v);
        // read from a file, the same characters are saved again as they were
        const QString ancora = dir.filePath("v2.docx");
        letto.SaveAs(ancora);
        EXPECT_EQ(interno::LeggiPacchetto(ancora).parti.at("word/document.xml").dati,
                  interno::LeggiPacchetto(out).parti.at("word/document.xml").dati);
    }
    Sostituisci({{"<vv_A>", valori[2]}});
    EXPECT_EQ(doc.Range().Text().split('\r').first(), valori[2]);
}

} // namespace
