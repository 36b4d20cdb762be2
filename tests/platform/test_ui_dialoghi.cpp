#include "platform/ui/dialoghi.h"
#include "platform/ui/stile.h"
#include "tests/support/fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <QTest>
#include <QTimer>

namespace ui = platform::ui;

namespace {

class GenitoreDialoghi : public tavro::test::TestBase {};

// A box raised from a window the user works in (a modal evaluation window or
// the active window of its own) belongs to it, not to the main window, so
// that window stays in front.
TEST_F(GenitoreDialoghi, LaFinestraDiLavoroNonLaPrincipale)
{
    QWidget principale;
    principale.show();
    ui::ImpostaFinestraPrincipale(&principale);
    QDialog valutazione;
    valutazione.show();
    QApplication::setActiveWindow(&valutazione);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&valutazione));
    EXPECT_EQ(ui::GenitoreDialoghi(), &valutazione);

    // Through the real service, as the running program shows it.
    ui::ImpostaDialoghi(nullptr);
    QPointer<QWidget> genitore;
    QTimer::singleShot(0, [&genitore] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            genitore = box->parentWidget();
            box->button(QMessageBox::Yes)->click();
        }
    });
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Salvare?"), ui::vbYesNo), ui::vbYes);
    EXPECT_EQ(genitore.data(), &valutazione);

    // A modal window in front takes the box even when another is active.
    valutazione.hide();
    valutazione.setModal(true);
    valutazione.show();
    EXPECT_EQ(ui::GenitoreDialoghi(), &valutazione);
    valutazione.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(ui::GenitoreDialoghi(), &principale);
    ui::ImpostaDialoghi(&dialoghi);
    ui::ImpostaFinestraPrincipale(nullptr);
}

} // namespace

// The program's style draws the bars' extension arrows itself (no image file
// read, so no image plugin loaded) and leaves every other icon to the
// platform's style.
TEST(StileProgramma, FrecceDisegnateAltreIconeDelloStileDiBase)
{
    std::unique_ptr<QStyle> stile(platform::ui::StileProgramma());
    std::unique_ptr<QStyle> base(QStyleFactory::create(QApplication::style()->name()));
    for (const auto freccia : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon i = stile->standardIcon(freccia);
        EXPECT_EQ(i.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
        const QImage im = i.pixmap(16).toImage();
        int tratti = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) tratti += im.pixelColor(x, y).alpha() > 0;
        EXPECT_GT(tratti, 10) << "freccia non disegnata";
    }
    EXPECT_NE(stile->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage(),
              stile->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).pixmap(16).toImage());
    EXPECT_EQ(stile->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
              base->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
    EXPECT_EQ(stile->pixelMetric(QStyle::PM_ButtonMargin), base->pixelMetric(QStyle::PM_ButtonMargin));
}
