// A file an Application opens again (a sheet template, once per record) is
// read once, yet every opening starts from what the file holds.
#include "tests/platform/test_wordproc_supporto.h"

using namespace platform::wordproc;
using namespace tavro::test::wp;

namespace {

TEST(FileRiaperti, OgniAperturaParteDalFile)
{
    QTemporaryDir dir;
    const QString file = Scrivi(dir, "scheda.dat", "Scheda <vv_N>\n");
    Application app;
    for (int i = 1; i <= 2; ++i) {
        Document d = app.Documents().Open(file);
        EXPECT_EQ(Paragrafi(d).first(), "Scheda <vv_N>") << i;
        d.Range().SetText(QStringLiteral("Scheda %1").arg(i)); // changed, closed without saving
        d.Close(wdDoNotSaveChanges);
    }
    // the file rewritten: the next opening reads it again
    Scrivi(dir, "scheda.dat", "Scheda riscritta con un testo più lungo\n");
    Document d = app.Documents().Open(file);
    EXPECT_EQ(Paragrafi(d).first(), "Scheda riscritta con un testo più lungo");
}

} // namespace
