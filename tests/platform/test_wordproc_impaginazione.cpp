// Page layout by LibreOffice, without LibreOffice: the pages of a PDF's named
// destinations, and the page numbers written into a document's contents.
#include "tests/platform/test_wordproc_supporto.h"

#include <QRegularExpression>

using namespace platform::wordproc;
using namespace tavro::test::wp;

namespace {

// A PDF of two pages (the second under a nested page node) whose
// destinations are an array, a dictionary with /D, a name with an escape and
// one pointing to no page; `tabella`: with a cross-reference table, or
// without (a damaged offset), read by scanning for the objects.
QByteArray Pdf(bool tabella)
{
    const QList<QByteArray> oggetti = {
        "<< /Type /Catalog /Pages 2 0 R /Dests 5 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>",
        "<< /Type /Page /Parent 6 0 R >>",
        "<< /book5FIndice [3 0 R /XYZ 56.7 599.3 0]\n/5FToc123[4 0 R/XYZ 56.7 785.1 0]\n"
        "/altro#20nome << /D [4 0 R /Fit] >> /perso [9 0 R /XYZ 0 0 0] >>",
        "<< /Type /Pages /Kids [4 0 R] /Parent 2 0 R /Count 1 >>",
        "<< /Length 24 >>\nstream\nBT (1 0 obj >> endobj) Tj ET\nendstream",
    };
    QByteArray pdf = "%PDF-1.6\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> posizioni;
    for (int i = 0; i < oggetti.size(); ++i) {
        posizioni << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + oggetti[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(oggetti.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype p : posizioni)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 8 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(tabella ? xref : 3) + "\n%%EOF\n";
    return pdf;
}

TEST(Impaginazione, PagineDelleDestinazioni)
{
    for (bool tabella : {true, false}) {
        const QHash<QByteArray, int> pagine = PagineDestinazioni(Pdf(tabella));
        EXPECT_EQ(pagine.value("book5FIndice"), 1) << tabella;
        EXPECT_EQ(pagine.value("5FToc123"), 2) << tabella;
        EXPECT_EQ(pagine.value("altro nome"), 2) << tabella;
        EXPECT_FALSE(pagine.contains("perso")) << tabella;
    }
    EXPECT_TRUE(PagineDestinazioni("non un pdf").isEmpty());
    EXPECT_TRUE(PagineDestinazioni(Pdf(true).left(200)).isEmpty());
}

class NumeriPagina : public ::testing::Test {
protected:
    // A document whose contents were rebuilt by the layer (estimated pages,
    // marked for refresh), saved; its page references by bookmark.
    void SetUp() override
    {
        Application app;
        Document d = app.Documents().Open(
            Scrivi(dir, "princ.dat", ".toc \"Indice\"\n# Premessa\nTesto\n# Valutazione\n## Schede\n"), true);
        d.TablesOfContents(1).Update();
        file = dir.filePath("documento.docx");
        d.SaveAs(file);
        static const QRegularExpression pageref(QStringLiteral("PAGEREF (_Toc\\d+)"));
        auto it = pageref.globalMatch(QString::fromStdString(Parte(file, "word/document.xml")));
        while (it.hasNext())
            segnalibri << it.next().captured(1);
    }
    QStringList Indice()
    {
        Application app;
        QStringList p = Paragrafi(app.Documents().Open(file, true));
        return p.mid(p.indexOf("Indice") + 1, 3);
    }
    // The destinations as LibreOffice names them: "_" as "5F".
    static QByteArray Destinazione(const QString& segnalibro) { return segnalibro.toUtf8().replace("_", "5F"); }

    QTemporaryDir dir;
    QString file;
    QStringList segnalibri;
};

TEST_F(NumeriPagina, OgniVoceLaSuaPaginaESenzaRichiestaDiAggiornamento)
{
    ASSERT_EQ(segnalibri.size(), 3);
    EXPECT_EQ(ContaRiferimentiPagina(file).totale, 3);
    EXPECT_EQ(Indice(), QStringList({"Premessa\t1", "Valutazione\t1", "Schede\t1"}));
    const QHash<QByteArray, int> pagine{{Destinazione(segnalibri[0]), 2},
                                        {Destinazione(segnalibri[1]), 3},
                                        {Destinazione(segnalibri[2]), 12},
                                        {"book5FIndice", 1}};
    const RiferimentiPagina r = ScriviNumeriPagina(file, pagine);
    EXPECT_EQ(r.totale, 3);
    EXPECT_EQ(r.senzaPagina, 0);
    EXPECT_EQ(Indice(), QStringList({"Premessa\t2", "Valutazione\t3", "Schede\t12"}));
    EXPECT_EQ(Parte(file, "word/settings.xml").find("updateFields"), std::string::npos);
    EXPECT_EQ(Parte(file, "word/document.xml").find("w:dirty"), std::string::npos);
}

// An entry whose heading has no page keeps its estimate, and the document
// still asks the word processor to refresh the contents.
TEST_F(NumeriPagina, VoceSenzaPaginaLasciaLaRichiesta)
{
    ASSERT_EQ(segnalibri.size(), 3);
    const RiferimentiPagina r =
        ScriviNumeriPagina(file, {{Destinazione(segnalibri[0]), 2}, {segnalibri[2].toUtf8(), 4}});
    EXPECT_EQ(r.totale, 3);
    EXPECT_EQ(r.senzaPagina, 1);
    EXPECT_EQ(Indice(), QStringList({"Premessa\t2", "Valutazione\t1", "Schede\t4"}));
    EXPECT_NE(Parte(file, "word/settings.xml").find("updateFields"), std::string::npos);
    EXPECT_NE(Parte(file, "word/document.xml").find("w:dirty"), std::string::npos);
}

} // namespace
