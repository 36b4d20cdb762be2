#include "platform/ui/dialoghi.h"
#include "platform/ui/stile.h"
#include "tests/support/fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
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

namespace {

// Without a GUI application (under a bare QCoreApplication, or none at all)
// a box writes its text to the error stream and answers with its declared
// default button, or when it declares none with the refusing answer; an
// input box gives nothing. Nothing crashes.
TEST(DialoghiSenzaInterfaccia, TestoSulloStreamDiErroreERispostaCheNessunoHaScelto)
{
    struct Caso {
        int flags;
        int risposta;
    };
    const Caso casi[] = {
        {ui::vbOKOnly | ui::vbInformation, ui::vbOK},
        {ui::vbOKCancel, ui::vbCancel},
        {ui::vbYesNo | ui::vbQuestion, ui::vbNo},
        {ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton1, ui::vbNo},
        {ui::vbYesNoCancel, ui::vbCancel},
        {ui::vbYesNoCancel | ui::vbDefaultButton2, ui::vbNo},
        {ui::vbRetryCancel, ui::vbCancel},
        {ui::vbAbortRetryIgnore, ui::vbAbort},
        {ui::vbAbortRetryIgnore | ui::vbDefaultButton3, ui::vbIgnore},
        {ui::vbOKOnly | ui::vbDefaultButton2, ui::vbOK}, // no second button
    };
    for (const char* applicazione : {"core", "nessuna"}) {
        SCOPED_TRACE(applicazione);
        QStringList argomenti{QString::fromLatin1(applicazione)};
        for (const Caso& c : casi) argomenti << QString::number(c.flags);
        QProcess p;
        p.start(QStringLiteral(TAVRO_DIALOGHI_PROCESSO), argomenti);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        const QStringList righe = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(righe.size(), std::size(casi) + 1) << righe.join('|').toStdString();
        for (size_t i = 0; i < std::size(casi); ++i)
            EXPECT_EQ(righe[int(i)].toInt(), casi[i].risposta) << "flags " << casi[i].flags;
        EXPECT_EQ(righe.last(), QStringLiteral("input:-"));
        const QString errori = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(errori.contains(QStringLiteral("Prova: Domanda numero 1: proseguire?"))) << errori.toStdString();
        EXPECT_TRUE(errori.contains(QStringLiteral("Domanda numero %1").arg(std::size(casi))));
        EXPECT_TRUE(errori.contains(QStringLiteral("Tavro: Nome del file")));
    }
}

} // namespace
