#include "platform/printer/stampante.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

using namespace platform::printer;

namespace {

class StampanteTest : public tavro::test::TestBase {
protected:
    void TearDown() override
    {
        Printer().Azzera();
        TestBase::TearDown();
    }
};

// With no printer nothing is begun: the error says so in plain words and the
// printer keeps taking settings, so the one chosen next is used.
TEST_F(StampanteTest, SenzaStampanteNessunLavoroEPoiLaStampanteScelta)
{
    StampaSuPdf(QString());
    if (StampanteNonDisponibile().isEmpty()) GTEST_SKIP() << "a printer is installed on this machine";
    try {
        Printer().Print(QStringLiteral("prova"));
        FAIL() << "printed with no printer";
    } catch (const NessunaStampante& e) {
        EXPECT_EQ(e.Number(), 482);
        EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Nessuna stampante disponibile: "))) << e.what();
    }
    EXPECT_EQ(StampanteSistema().printerState(), QPrinter::Idle);

    const QString pdf = Percorso(QStringLiteral("scelta.pdf"));
    StampaSuPdf(pdf);
    EXPECT_TRUE(StampanteNonDisponibile().isEmpty());
    Printer().Print(QStringLiteral("prova"));
    Printer().EndDoc();
    EXPECT_GT(QFile(pdf).size(), 0);
}

// A start the printer refuses replaces it with a fresh one of the same
// settings, which takes the printer chosen next.
TEST_F(StampanteTest, UnInizioRifiutatoRinnovaLaStampanteConLeSueImpostazioni)
{
    const QString manca = Percorso(QStringLiteral("manca/stampa.pdf"));
    StampaSuPdf(manca);
    QPrinter& prima = StampanteSistema();
    prima.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(5, 6, 7, 8),
                                    QPageLayout::Millimeter));
    prima.setCopyCount(2);
    prima.setColorMode(QPrinter::GrayScale);
    prima.setDocName(QStringLiteral("Cronoprogramma"));
    try {
        Printer().Line(0, 0, 100, 100);
        FAIL() << "began on a file that cannot be written";
    } catch (const NessunaStampante& e) {
        EXPECT_TRUE(e.Description().contains(manca)) << e.what();
    }
    const QPrinter& dopo = StampanteSistema();
    EXPECT_EQ(dopo.printerState(), QPrinter::Idle);
    EXPECT_EQ(dopo.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(dopo.outputFileName(), manca);
    EXPECT_EQ(dopo.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(dopo.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(dopo.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(5, 6, 7, 8));
    EXPECT_EQ(dopo.copyCount(), 2);
    EXPECT_EQ(dopo.colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(dopo.docName(), QStringLiteral("Cronoprogramma"));

    // The printer set-up chooses a file that can be written: the next print goes there.
    const QString pdf = Percorso(QStringLiteral("scelta.pdf"));
    StampanteSistema().setOutputFileName(pdf);
    EXPECT_EQ(StampanteSistema().outputFileName(), pdf);
    Printer().Line(0, 0, 100, 100);
    Printer().EndDoc();
    EXPECT_GT(QFile(pdf).size(), 0);
}

} // namespace
