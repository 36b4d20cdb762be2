#include "platform/ui/dialoghi.h"
#include "tests/support/fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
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
