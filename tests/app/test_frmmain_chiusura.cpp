// The main window's closing asks each child window about its unsaved
// changes, and one kept open keeps the program open.
#include "app/frmMain.h"
#include "forms/FinestraArchivio.h"
#include "forms/TestoMessaggio.h"
#include "tests/forms/comuni_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Closing with a change not stored asks message 107's question, from the
// window's close box and from the main window's alike; a field typed back
// to what was read is no change.
TEST_F(Comuni, ChiusuraConModificheNonRegistrateChiede)
{
    frmMain principale;
    principale.show();
    Archivio::MostraFiglia<frmComuni>(Archivio::Crea<frmComuni>());
    ASSERT_EQ(principale.mdiArea->subWindowList().size(), 1);
    QMdiSubWindow* s = principale.mdiArea->subWindowList().first();
    f = qobject_cast<frmComuni*>(s->widget());
    ASSERT_TRUE(f);
    ASSERT_TRUE(Codice(QStringLiteral("A345")));
    EXPECT_FALSE(f->Modificato());
    f->txtDes->LetText(QStringLiteral("Altro nome"));
    EXPECT_TRUE(f->Modificato());
    bool chiuso = false;
    QObject::connect(&principale, &frmMain::Chiuso, &principale, [&chiuso] { chiuso = true; });
    dialoghi.Rispondi(ui::vbNo);
    s->close();
    EXPECT_TRUE(f->isVisible());
    dialoghi.Rispondi(ui::vbNo);
    principale.close();
    EXPECT_TRUE(principale.isVisible());
    EXPECT_FALSE(chiuso);
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    for (const auto& b : dialoghi.Mostrati()) {
        EXPECT_EQ(b.testo, ModSicurCant::TestoMessaggio(107));
        EXPECT_EQ(b.titolo, f->windowTitle());
        EXPECT_EQ(b.flags, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbInformation);
    }
    EXPECT_EQ(Riga(QStringLiteral("A345")).value(1), QStringLiteral("L'Aquila"));

    f->txtDes->LetText(QStringLiteral("L'Aquila"));
    EXPECT_FALSE(f->Modificato());
    principale.MostraModuli = false;
    principale.Timer1->stop();
    s->close();
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_FALSE(f && f->isVisible());
    principale.Timer1->stop();
    QTest::qWait(0);
}

} // namespace
