/*
 * Drives a real main window through its module buttons, menus and sliding pane, and checks what it
 * opens, launches, asks and remembers. The fixture loads a new window for each of its tests and
 * records two signals, the pane widths and the opened windows; the shared test support supplies
 * the scripted dialogs and the lists of launched programs and opened documents. A typical test
 * makes a choice, waits until the animation timer stops, then compares the recorded lists with the
 * expected ones. Modal windows block the line that opens them, so their checks are queued with a
 * zero timer beforehand. Window factories and PATH changes are not tied to the fixture, so the
 * tests that set them also undo them.
 */
#include "app/TraduzioniQt.h"
#include "app/frmInformazioni.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "core/Globali.h"
#include "core/IChiamata.h"
#include "core/Immagini.h"
#include "core/ModClassi_TitoloModulo.h"
#include "core/ModOffice.h"
#include "core/RegistroFinestre.h"
#include "platform/settings/settings.h"
#include "site/dati/ICopiaDittaCant.h"
#include "siteplan/dati/InterfacceFinestre.h"
#include "tests/app/supporto_avvio.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// The two signals are connected only after the load, so the lists start empty and hold nothing of
// what loading itself slid or opened.
class FinestraPrincipale : public AvvioBase {
protected:
    void SetUp() override
    {
        AvvioBase::SetUp();
        DatabasePredefinito();
        main = std::make_unique<frmMain>();
        // Must precede MDIForm_Load, so that what it prepares is in place when the load runs; the
        // test that builds a second window keeps the same order.
        RispondiOpzioni();
        main->MDIForm_Load();
        // Forgets the dialogs of the load, so that tests can count the shown ones from zero.
        dialoghi.Azzera();
        connect();
    }
    void TearDown() override
    {
        // Destroyed by hand and first: the connected lambdas write to lists declared after main,
        // which ordinary member destruction would take away before the window.
        main.reset();
        AvvioBase::TearDown();
    }
    void connect()
    {
        // The lambdas have no context object, so the connections last as long as this window. A
        // test that replaces main must call connect() again if it wants the lists to follow the
        // new one.
        QObject::connect(main.get(), &frmMain::LarghezzaModuliCambiata, [this](int w) { larghezze << w; });
        QObject::connect(main.get(), &frmMain::FinestraAperta, [this](QWidget* w) { aperte << w; });
    }
    // Waits for the running animation to end.
    bool Attendi()
    {
        // Returns true at once when the timer is idle, so it is only useful after something has
        // started the slide. A full slide is eight ticks of 20 ms, about 160 ms, well within the 5
        // seconds.
        return QTest::qWaitFor([this] { return !main->Timer1->isActive(); }, 5000);
    }
    // Counts only the windows inside the MDI area; archive windows that open as separate top-level
    // windows are found through aperte.
    QList<QMdiSubWindow*> Figlie() const { return main->mdiArea->subWindowList(); }

    std::unique_ptr<frmMain> main;
    QList<int> larghezze;
    // Guarded pointers: an entry stays in the list but turns null when its window is deleted,
    // which is how the tests see that closing also unloads it.
    QList<QPointer<QWidget>> aperte;
};

// Pane widths in the window's own units, before Pixel() turns them into pixels. Closing takes 400
// off 2970 at each tick, and the last step, 170 - 400, stops at 0. Opening adds 400 from 0, and
// the last step, 2800 + 400, stops at 2970.
const QList<int> Chiusura = {2570, 2170, 1770, 1370, 970, 570, 170, 0};
const QList<int> Apertura = {400, 800, 1200, 1600, 2000, 2400, 2800, 2970};

// Separators come out as "-" and keep their place, so a position in the list is also the index the
// click handlers take: in the archive menu the entry after the first separator is 4, not 3.
QStringList Voci(const QVector<QAction*>& azioni)
{
    QStringList out;
    for (QAction* a : azioni) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

TEST_F(FinestraPrincipale, PulsanteDelModuloPremutoERilasciato)
{
    // Slots count from 0 and modules from 1: slot 3 is module 4, the value ModuloCorrente has
    // after the release.
    PulsanteModulo* p = main->picSel[3];
    QLabel* l = main->lblSel[3];
    ASSERT_TRUE(p && l);
    EXPECT_EQ(l->text(), QStringLiteral("Rischio rumore"));
    EXPECT_EQ(p->width(), main->Pixel(2880));
    // Any mouse button; the release reaches the pressed button.
    QTest::mousePress(p, Qt::RightButton);
    // Pressed, the button shows face 2 and its label sits 20 units lower, at 65 instead of 45, in
    // blue. The release undoes all three.
    EXPECT_EQ(p->Faccia, 2);
    EXPECT_EQ(l->y(), main->Pixel(65));
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QTest::mouseRelease(p, Qt::RightButton);
    EXPECT_EQ(p->Faccia, 4);
    EXPECT_EQ(l->y(), main->Pixel(45));
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The release, not the press, makes the choice: the module is set at once, while the pane has
    // only begun to close.
    EXPECT_EQ(ModuloCorrente, 4);
    EXPECT_FALSE(main->MostraModuli);
    EXPECT_TRUE(main->Timer1->isActive());
    EXPECT_EQ(main->Timer1->interval(), 20);
    // The second pair of faces alternates with itself.
    p->Faccia = 5;
    // From face 5 the press gives 3 and the release gives 5 back, as 4 gave 2 and then 4. The
    // handlers are called directly here, without mouse events.
    main->picSel_MouseDown(3);
    EXPECT_EQ(p->Faccia, 3);
    main->picSel_MouseUp(3);
    EXPECT_EQ(p->Faccia, 5);
    // The releases have set the pane moving; the slide ends before the window is destroyed.
    ASSERT_TRUE(Attendi());
}

// One type size for every name: the largest of the quarter points from 8
// down with which each name fits its button.
TEST_F(FinestraPrincipale, LeDidascalieHannoLaMaggioreDimensioneCheEntra)
{
    // Room for a name: the button width less 60 units, converted separately, and 2 more pixels.
    const int spazio = main->Pixel(2880) - main->Pixel(60) - 2;
    // True only if every name fits at the given size. It copies the labels' own font and changes
    // just the size, so that family and style match what is drawn. The null check is for the slot
    // without a button.
    auto entrano = [&](qreal punti) {
        QFont f = main->lblSel[0]->font();
        f.setPointSizeF(punti);
        const QFontMetrics fm(f);
        for (const QLabel* l : main->lblSel)
            if (l && fm.horizontalAdvance(l->text()) > spazio) return false;
        return true;
    };
    const qreal scelta = main->lblSel[0]->font().pointSizeF();
    for (const QLabel* l : main->lblSel) {
        if (l) {
            EXPECT_EQ(l->font().pointSizeF(), scelta) << l->text().toStdString();
        }
    }
    EXPECT_GE(scelta, 6.0);
    EXPECT_LE(scelta, 8.0);
    // 6 is the floor and is used even if some name is still too wide at it, so the fit can be
    // demanded only above 6.
    if (scelta > 6.0) {
        EXPECT_TRUE(entrano(scelta));
    }
    // Every larger quarter point must fail. With 7.25 chosen, 7.5, 7.75 and 8 are tried; with 8
    // chosen the loop does not run. Quarters are exact in binary, so the comparison with 8.0 does
    // not drift.
    for (qreal punti = scelta + 0.25; punti <= 8.0; punti += 0.25) EXPECT_FALSE(entrano(punti)) << punti;
}

// The size found at a start is kept for the next ones, and taken only while
// the names have at it the widths they had then: a kept size the names no
// longer match is found again from 8 down, once the window is drawn.
TEST_F(FinestraPrincipale, LaDimensioneMemorizzataValeSoloConLeStesseLarghezze)
{
    const qreal scelta = main->lblSel[0]->font().pointSizeF();
    QFile memoria(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/didascalie"));
    ASSERT_TRUE(memoria.open(QIODevice::ReadOnly));
    // The second line of the file is the size. The other lines are written back unchanged, so the
    // file pairs a wrong size with the widths of the right one.
    QStringList righe = QString::fromUtf8(memoria.readAll()).split(u'\n');
    memoria.close();
    ASSERT_GE(righe.size(), 3);
    EXPECT_EQ(righe[1].toDouble(), scelta);
    // Picks a size sure to differ from the real one: 8 becomes 6, and anything else becomes 8.
    const qreal altra = scelta == 8.0 ? 6.0 : 8.0;
    righe[1] = QString::number(altra);
    ASSERT_TRUE(memoria.open(QIODevice::WriteOnly | QIODevice::Truncate));
    memoria.write(righe.join(u'\n').toUtf8());
    memoria.close();
    frmMain seconda;
    // Before it is shown the new window already has the altered size, which proves that it read
    // the file; the correction is expected only after the window is exposed.
    EXPECT_EQ(seconda.lblSel[0]->font().pointSizeF(), altra);
    seconda.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seconda));
    // Waited for; the labels are checked below.
    (void)QTest::qWaitFor([&] { return seconda.lblSel[0]->font().pointSizeF() == scelta; }, 2000);
    for (const QLabel* l : seconda.lblSel) {
        if (l) {
            EXPECT_EQ(l->font().pointSizeF(), scelta) << l->text().toStdString();
        }
    }
    // The size found again must also replace the wrong one in the file, or the next start would
    // begin from the wrong size once more.
    ASSERT_TRUE(memoria.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(memoria.readAll()).split(u'\n').value(1).toDouble(), scelta);
}

TEST_F(FinestraPrincipale, IlPannelloHaIVentunoPulsantiConLeLoroDidascalie)
{
    int presenti = 0;
    for (int i = 0; i < 22; ++i) {
        // Slot 20, module 21, has no button. The slot stays in the array as a null pointer so that
        // slot = module - 1 holds for module 22 too.
        if (i == 20) {
            EXPECT_EQ(main->picSel[20], nullptr);
            continue;
        }
        ASSERT_TRUE(main->picSel[size_t(i)]) << i;
        EXPECT_EQ(main->lblSel[size_t(i)]->text(), frmMain::DidascaliaModulo(i + 1));
        ++presenti;
    }
    EXPECT_EQ(presenti, 21);
    // The trailing space belongs to the text, and the comparison is exact.
    EXPECT_EQ(frmMain::DidascaliaModulo(20), QStringLiteral("Rischio MMC da movimenti ripetitivi "));
    // Top to bottom: module 1 first, 18 last, a larger gap between the groups.
    EXPECT_LT(main->picSel[0]->y(), main->picSel[7]->y());
    // The order on screen is not the order of the slots: module 15 stands above module 2, and
    // module 8 comes right after module 1.
    EXPECT_LT(main->picSel[14]->y(), main->picSel[1]->y());
    EXPECT_LT(main->picSel[16]->y(), main->picSel[17]->y());
    const int passo = main->picSel[7]->y() - main->picSel[0]->y();
    // Measured across a group boundary, from module 22 to module 10, so it must exceed the step
    // inside a group.
    const int gruppo = main->picSel[9]->y() - main->picSel[21]->y();
    // The two lengths are converted one by one because each is rounded to whole pixels; Pixel(360)
    // could differ by one.
    EXPECT_EQ(passo, main->Pixel(480) - main->Pixel(120));
    EXPECT_GT(gruppo, passo);
}

TEST_F(FinestraPrincipale, AnimazioneDelPannelloEFinestraDelModulo)
{
    main->picSel_MouseDown(3);
    main->picSel_MouseUp(3);
    ASSERT_TRUE(Attendi());
    // Exactly eight widths, ending at 0: the closing runs once and in full before the checks on
    // the module's window.
    EXPECT_EQ(larghezze, Chiusura);
    EXPECT_EQ(main->picModuli->width(), 0);
    EXPECT_EQ(main->PassiAnimazione, 0);
    // No override cursor may be left on the application once the window is open.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    ASSERT_EQ(Figlie().size(), 1);
    QWidget* w = Figlie().first()->widget();
    EXPECT_EQ(w->objectName(), QStringLiteral("frmAziende"));
    EXPECT_EQ(w->windowTitle(), ModClassi::TitoloModulo(4));
    // While a module window is open the archive menu is disabled and the tools menu is not.
    EXPECT_FALSE(main->Archivi->isEnabled());
    EXPECT_TRUE(main->Strumenti->isEnabled());

    larghezze.clear();
    Figlie().first()->close();
    // Attendi() alone could return before the reopening has started, with the timer still idle.
    // Waiting for the eight widths first makes sure that the slide took place.
    ASSERT_TRUE(QTest::qWaitFor([this] { return larghezze.size() == 8; }, 5000));
    ASSERT_TRUE(Attendi());
    EXPECT_EQ(larghezze, Apertura);
    EXPECT_EQ(main->picModuli->width(), main->Pixel(2970));
    EXPECT_TRUE(main->Archivi->isEnabled());
}

TEST_F(FinestraPrincipale, UnaSceltaDuranteLAperturaLaInverte)
{
    main->picSel_MouseUp(21); // module 22: the stress window
    ASSERT_TRUE(Attendi());
    ASSERT_EQ(Figlie().size(), 1);
    EXPECT_EQ(Figlie().first()->widget()->objectName(), QStringLiteral("frmStress"));

    // After three opening ticks (width 1200) an archive entry is chosen.
    larghezze.clear();
    // Runs inside the tick itself. The fixture's connection was made earlier, and Qt calls slots
    // in connection order, so larghezze already holds the current width: a size of 3 means 1200.
    // MostraModuli limits the choice to the opening direction.
    QObject::connect(main.get(), &frmMain::LarghezzaModuliCambiata, main.get(), [this](int) {
        if (larghezze.size() == 3 && main->MostraModuli) main->mnuArchivi_Click(4);
    });
    Figlie().first()->close();
    // aperte was not cleared, so the two entries are the stress window, closed by now, and the
    // window of the archive entry.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !aperte.isEmpty() && aperte.size() == 2; }, 5000));
    ASSERT_TRUE(Attendi());
    // The tick count carries over the reversal. The fourth tick gives 2970 - 4 * 400 = 1370, not
    // 1200 - 400 = 800, so the pane widens once more before it shrinks, and the whole movement
    // still takes eight ticks.
    EXPECT_EQ(larghezze, (QList<int>{400, 800, 1200, 1370, 970, 570, 170, 0}));
    QWidget* w = aperte.last();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmStrumentiMisura"));
    EXPECT_EQ(w->property("TipoStrumento").toString(), QStringLiteral("R"));
    // Only a completed opening enables the archive menu again.
    EXPECT_FALSE(main->Archivi->isEnabled());
}

TEST_F(FinestraPrincipale, TabellaDelMenuArchivi)
{
    EXPECT_EQ(main->Archivi->title(), QStringLiteral("Archivi di base"));
    EXPECT_EQ(Voci(main->mnuArchivi),
              (QStringList{"Strumenti di misura vibrazioni", "Sorgenti di vibrazioni", "Tipologie sorgenti vibrazioni",
                           "-", "Strumenti di misura rumori", "Dispositivi di protezione per l'udito", "-",
                           QString::fromUtf8("Attività di cantiere"), QString::fromUtf8("Schede rischio attività"),
                           "Schede grafici", "Costi della sicurezza", QString::fromUtf8("Compatibilità interferenze"),
                           "Misure di prevenzione interferenze", "-", "Fattori di rischio",
                           "Fattori di rischio da interferenze", "-", "Comuni italiani"}));

    // One row for each menu position. A null finestra marks a separator, a null chiamata or
    // strumento means that the property must be empty, and figlia tells an MDI child from a
    // separate window.
    struct Caso {
        int indice;
        const char* finestra;
        const char* chiamata;
        const char* strumento;
        bool figlia;
    };
    const Caso casi[] = {
        {0, "frmStrumentiMisura", "M", "V", false},
        {1, "frmSorgVibra", "M", nullptr, false},
        {2, "frmTipoVibra", nullptr, nullptr, true},
        {3, nullptr, nullptr, nullptr, false},
        {4, "frmStrumentiMisura", "M", "R", false},
        {5, "frmGestDpi", "M", nullptr, false},
        {6, nullptr, nullptr, nullptr, false},
        {7, "frmAttivita", "M", nullptr, false},
        {8, "frmAnagSchedeAttivita", "M", nullptr, false},
        {9, "frmAnagSchedeGrafici", "M", nullptr, false},
        {10, "frmAnagCostiSicurezza", "M", nullptr, false},
        {11, "frmAnagCompatibilita", "M", nullptr, false},
        {12, "frmAnagMisurePrev", "M", nullptr, false},
        {13, nullptr, nullptr, nullptr, false},
        {14, "frmFattoriRischio", "M", nullptr, false},
        {15, "frmFattoriInterferenze", "M", nullptr, false},
        {16, nullptr, nullptr, nullptr, false},
        {17, "frmComuni", nullptr, nullptr, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.indice);
        aperte.clear();
        larghezze.clear();
        main->mnuArchivi_Click(c.indice);
        // Set by the click at once, before the pane has finished closing, and for separators as
        // well.
        EXPECT_EQ(main->AzioneFinestra, 2);
        ASSERT_TRUE(Attendi());
        // A separator entry still slides the pane shut (the index opens nothing).
        if (!c.finestra) {
            EXPECT_TRUE(aperte.isEmpty());
            // No window was opened whose closing could bring the pane back, so it is reopened by
            // hand; the next row expects to start from the full width.
            main->RiapriModuli();
            ASSERT_TRUE(Attendi());
            continue;
        }
        EXPECT_EQ(larghezze.mid(0, 8), Chiusura);
        ASSERT_EQ(aperte.size(), 1);
        QWidget* w = aperte.first();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.finestra));
        // A property that was not set reads as an invalid QVariant, whose text is empty, so the
        // null cells of the table compare as "".
        EXPECT_EQ(w->property("TipoChiamata").toString(), QString::fromLatin1(c.chiamata ? c.chiamata : ""));
        EXPECT_EQ(w->property("TipoStrumento").toString(), QString::fromLatin1(c.strumento ? c.strumento : ""));
        // Qt wraps an MDI child in a QMdiSubWindow, so the parent's type tells the two kinds
        // apart; the next check confirms it from the window's side.
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(w->parentWidget()) != nullptr, c.figlia);
        EXPECT_EQ(w->isWindow(), !c.figlia);
        // Unlike a module choice, an archive choice leaves this menu enabled.
        EXPECT_TRUE(main->Archivi->isEnabled());

        // Closing it reopens the pane: always, or because it was opened from the menu.
        larghezze.clear();
        // For a child it is the MDI frame around it that is closed; a separate window is closed
        // itself.
        if (c.figlia)
            qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
        else
            w->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return larghezze.size() == 8; }, 5000));
        ASSERT_TRUE(Attendi());
        EXPECT_EQ(larghezze, Apertura);
    }
}

TEST_F(FinestraPrincipale, FinestraApertaComeSceltaNonRiapreIlPannello)
{
    main->mnuArchivi_Click(14);
    ASSERT_TRUE(Attendi());
    ASSERT_EQ(aperte.size(), 1);
    QWidget* w = aperte.first();
    // The same window used as a picker by another window.
    w->setProperty("TipoChiamata", QStringLiteral("P"));
    // The menu had opened the window with "M". With "P" in its place the close must not bring the
    // pane back, so the property counts as it is at closing time, not as it was at opening.
    larghezze.clear();
    w->close();
    // There is no event to wait for when nothing should happen; 100 ms is five timer intervals,
    // time enough for an unwanted slide to show.
    QTest::qWait(100);
    EXPECT_FALSE(main->Timer1->isActive());
    EXPECT_TRUE(larghezze.isEmpty());
    EXPECT_EQ(main->LarghezzaModuli(), 0);
}

TEST_F(FinestraPrincipale, FinestraRegistrataSostituisceQuellaProvvisoria)
{
    // The Vera property is set only by this factory, so finding it on the opened window proves
    // that the registered window was used and not the placeholder.
    RegistroFinestre::Registra(QStringLiteral("frmCantieri"), [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmCantieri"));
        w->setProperty("Vera", true);
        return w;
    });
    main->picSel_MouseUp(9); // module 10
    ASSERT_TRUE(Attendi());
    // Removed before the assertions: ASSERT_EQ leaves the test on failure, and the factory would
    // stay registered for the following tests.
    RegistroFinestre::Rimuovi(QStringLiteral("frmCantieri"));
    ASSERT_EQ(Figlie().size(), 1);
    EXPECT_TRUE(Figlie().first()->widget()->property("Vera").toBool());
    EXPECT_EQ(ModuloCorrente, 10);
}

TEST_F(FinestraPrincipale, MenuStrumentiProgrammiInformazioni)
{
    EXPECT_EQ(Voci(main->mnuStrumenti),
              (QStringList{"Opzioni", "-", "Copia azienda", "-", "Copia Cantieri", "-", "Percorso database",
                           "Backup database", "-", "Imposta stampante predefinita"}));
    EXPECT_EQ(main->mnuProgrammi.size(), 5);
    EXPECT_EQ(main->mnuProgrammi[0]->text(), QStringLiteral("Microsoft Office"));
    // The first entry, checked just above, is left out; the separator keeps its place, so the
    // editor is entry 2, the calculator 3 and the calendar 4.
    EXPECT_EQ(Voci(main->mnuProgrammi).mid(1), (QStringList{"-", "Blocco note", "Calcolatrice", "Calendario"}));
    EXPECT_EQ(Voci(main->mnuWord), (QStringList{"Nuovo documento", "Apri documento esistente"}));
    EXPECT_EQ(Voci(main->mnuExcel), (QStringList{"Nuovo foglio elettronico", "Apri foglio elettronico esistente"}));
    EXPECT_EQ(Voci(main->mnuAccess), (QStringList{"Nuovo database", "Apri database esistente"}));
    EXPECT_EQ(Voci(main->mnuInformazioni), (QStringList{"Informazioni su...", "-", "Davenor sul web"}));
    // Invisible menus: not in the menu bar.
    EXPECT_EQ(main->mnuPopup->title(), QStringLiteral("Help"));
    EXPECT_EQ(main->MenuInterf->title(), QStringLiteral("MInterf"));
    EXPECT_EQ(Voci(main->MenuInterf->actions().toVector()),
              (QStringList{"Valuta interferenza", "Forza interferenza", "-", "Cancella valutazione"}));
    EXPECT_EQ(Voci(main->mnuPopup->actions().toVector()), (QStringList{"Nuovo", "-", "Elenco", "Gestione"}));
    // Both menus exist from the start but are reached only as popups, through MostraMenuInterf and
    // MostraMenuHelp, so no menu of the bar may lead to them.
    for (QAction* a : main->menuBar()->actions()) {
        EXPECT_NE(a->menu(), main->mnuPopup);
        EXPECT_NE(a->menu(), main->MenuInterf);
    }
    // The "Help" entries do nothing.
    main->mnuNuovo->trigger();
    main->mnuGestione->trigger();
    EXPECT_FALSE(main->Timer1->isActive());
    EXPECT_TRUE(avviati.empty() && aperti.isEmpty());
}

TEST_F(FinestraPrincipale, CopieEOpzioniSonoModali)
{
    for (const int indice : {2, 4}) {
        aperte.clear();
        // Queued before the click because mnuStrumenti_Click returns only when the window is
        // closed. The timer fires inside the modal loop, and the close() at its end is what lets
        // the click return.
        QTimer::singleShot(0, [this] {
            ASSERT_EQ(aperte.size(), 1);
            EXPECT_TRUE(aperte.first()->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), aperte.first());
            aperte.first()->close();
        });
        main->mnuStrumenti_Click(indice);
        ASSERT_EQ(aperte.size(), 1);
        EXPECT_TRUE(aperte.first().isNull()); // unloaded on close
    }
    // The copy window learns its kind before it is shown.
    QString tipo;
    // Stands in for the copy dialog and keeps the kind it is given as a dynamic property, which
    // the queued check can read back.
    struct CopiaFinta : QDialog, ICopiaDittaCant {
        void ImpostaTipoCopia(const QString& t) override { setProperty("TipoCopia", t); }
    };
    RegistroFinestre::Registra(QStringLiteral("frmCopiaDittaCant"), [&tipo] {
        auto* d = new CopiaFinta;
        // Fires once the dialog's modal loop runs, so a value found here was set before that. The
        // dialog is the timer's context, so the call is dropped if it is destroyed first.
        // Capturing tipo by reference works because the click returns only after reject().
        QTimer::singleShot(0, d, [d, &tipo] {
            tipo = d->property("TipoCopia").toString();
            d->reject();
        });
        return d;
    });
    // Entry 4, the sites, must hand over "C" and entry 2, the company, "D".
    main->mnuStrumenti_Click(4);
    EXPECT_EQ(tipo, QStringLiteral("C"));
    main->mnuStrumenti_Click(2);
    EXPECT_EQ(tipo, QStringLiteral("D"));
    RegistroFinestre::Rimuovi(QStringLiteral("frmCopiaDittaCant"));
    // Tools entries leave the module pane alone: it is still at full width, and no slide was
    // started.
    EXPECT_EQ(main->LarghezzaModuli(), 2970);
    EXPECT_FALSE(main->Timer1->isActive());
}

TEST_F(FinestraPrincipale, PagineDiRiferimento)
{
    struct Caso {
        int modulo;
        QString relativo;
    };
    const Caso casi[] = {
        {15, QStringLiteral("Schede grafiche cantieri/schede_grafiche_per_la_gestione_.htm")},
        {16, QStringLiteral("Modulistica SSL/modulistica SSL.htm")},
        {17, QStringLiteral("Modulistica SSC/modulistica_per_la_gestione_dell.htm")},
        {18, QStringLiteral("Leggi/leggi.htm")},
    };
    // The program joins the path without tidying it, so the expected text keeps "/Dati/..".
    // ScriviFile below writes to the same folder by its plain name.
    const QString base = prog + QStringLiteral("/Dati/../Bin/Modulistica Normativa/");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modulo);
        EXPECT_EQ(frmMain::PercorsoDocumentoModulo(c.modulo), base + c.relativo);

        // Missing: a warning, nothing opened, the pane does not move.
        aperti.clear();
        dialoghi.Azzera();
        // The reply is queued before the click, which shows its warning before it returns.
        dialoghi.Rispondi(ui::vbOK);
        main->picSel_MouseUp(c.modulo - 1);
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Impossibile trovare il documento."));
        EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbExclamation);
        EXPECT_TRUE(aperti.isEmpty());

        ScriviFile(prog + QStringLiteral("/Bin/Modulistica Normativa/") + c.relativo, "<html></html>");
        // The same click with the page now in place: the document is handed over and the pane
        // still does not move, since these modules have no window of their own.
        main->picSel_MouseUp(c.modulo - 1);
        EXPECT_EQ(aperti, QStringList{base + c.relativo});
        EXPECT_FALSE(main->Timer1->isActive());
        EXPECT_EQ(main->LarghezzaModuli(), 2970);
        EXPECT_TRUE(main->Archivi->isEnabled());
    }

    // The program folder ships the four pages, each titled as its module.
    for (const Caso& c : casi) {
        // This part reads the shipped pages, not the ones written above. The module title is
        // trimmed because some titles carry spaces at either end.
        QFile f(tavro::test::CartellaDist() + QStringLiteral("/Bin/Modulistica Normativa/") + c.relativo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>") + ModClassi::TitoloModulo(c.modulo).trimmed() + QStringLiteral("</title>")));
    }
}

TEST_F(FinestraPrincipale, ProgrammiDUfficio)
{
    // A desktop suite with only the word processor installed.
    const QString bin = Percorso(QStringLiteral("bin"));
    ScriviFile(bin + QStringLiteral("/lowriter"), "#!/bin/sh\n");
    // Marked executable, as a program on the PATH has to be.
    QFile(bin + QStringLiteral("/lowriter")).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    const QByteArray path = qgetenv("PATH");
    // PATH is reduced to the test's own folder, so that programs installed on the machine cannot
    // change the result. The old value is put back further down.
    qputenv("PATH", bin.toLocal8Bit());

    main->mnuWord_Click(0);
    ASSERT_EQ(avviati.size(), 1u);
    EXPECT_EQ(avviati[0].first, bin + QStringLiteral("/lowriter"));
    EXPECT_TRUE(avviati[0].second.isEmpty());

    // Editor found, calculator and date settings not: those two are disabled.
    ScriviFile(bin + QStringLiteral("/gedit"), "#!/bin/sh\n");
    QFile(bin + QStringLiteral("/gedit")).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    // Emitted by hand in place of opening the menu: the enabled states are brought up to date at
    // this signal, and the editor was added after the load.
    emit main->Programmi->aboutToShow();
    EXPECT_TRUE(main->mnuProgrammi[2]->isEnabled());
    EXPECT_FALSE(main->mnuProgrammi[3]->isEnabled());
    EXPECT_FALSE(main->mnuProgrammi[4]->isEnabled());
    avviati.clear();
    main->mnuProgrammi[2]->trigger();
    ASSERT_EQ(avviati.size(), 1u);
    EXPECT_EQ(avviati[0].first, bin + QStringLiteral("/gedit"));

    avviati.clear();
    // No database program is on this PATH, so the entry must end in a warning; its reply has to be
    // ready before the click.
    dialoghi.Rispondi(ui::vbOK);
    main->mnuAccess_Click(0);
    EXPECT_TRUE(avviati.empty());
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("L'applicazione Microsoft Access non risulta installata sul PC."));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbExclamation);
    qputenv("PATH", path);

    // Existing files: the kind's filter; the chosen file opens with its program; cancel is silent.
    dialoghi.Azzera();
    dialoghi.RispondiFile(QStringLiteral("/tmp/Relazione.DOC"));
    main->mnuWord_Click(1);
    // nullopt stands for a cancelled file dialog. The count of two below covers the two file
    // dialogs alone, so the cancel produced no message.
    dialoghi.RispondiFile(std::nullopt);
    main->mnuExcel_Click(1);
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    // Label and pattern are divided by "|", with one more at the end.
    EXPECT_EQ(dialoghi.Mostrati()[0].filtro, QStringLiteral("Documento Microsoft Word (*.doc)|*.doc|"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, 6152);
    EXPECT_EQ(dialoghi.Mostrati()[1].filtro, QStringLiteral("Foglio elettronico Microsoft Excel (*.xls)|*.xls|"));
    // The chosen path is passed on as it is, with its upper-case extension, though the filter is
    // written in lower case.
    EXPECT_EQ(aperti, QStringList{QStringLiteral("/tmp/Relazione.DOC")});
}

TEST_F(FinestraPrincipale, IndirizzoWebDalleImpostazioni)
{
    // With no address saved yet, the web entry is disabled from the start.
    EXPECT_FALSE(main->mnuInformazioni[2]->isEnabled());
    platform::settings::SaveSetting(RadiceImpostazioni, QStringLiteral("Informazioni"), QStringLiteral("IndirizzoWeb"),
                                    QStringLiteral("https://www.example.org/"));
    // The setting is read again whenever the menu is about to show, so an address saved while the
    // program runs takes effect without a restart.
    emit main->Informazioni->aboutToShow();
    EXPECT_TRUE(main->mnuInformazioni[2]->isEnabled());
    main->mnuInformazioni_Click(2);
    EXPECT_EQ(aperti, QStringList{QStringLiteral("https://www.example.org/")});

    // Only a web address reaches the browser; anything else leaves the entry disabled.
    const struct {
        const char* valore;
        const char* aperto; // nullptr: entry disabled, nothing opened
    } casi[] = {
        {"www.example.org", "http://www.example.org"},
        {"file:///etc/passwd", nullptr},
        {"smb://server/cartella", nullptr},
        {"http://", nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        aperti.clear();
        platform::settings::SaveSetting(RadiceImpostazioni, QStringLiteral("Informazioni"),
                                        QStringLiteral("IndirizzoWeb"), QString::fromUtf8(c.valore));
        emit main->Informazioni->aboutToShow();
        EXPECT_EQ(main->mnuInformazioni[2]->isEnabled(), c.aperto != nullptr);
        // Called directly, which a disabled entry does not prevent, so the handler must check the
        // address itself and not rely on the state of the menu.
        main->mnuInformazioni_Click(2);
        EXPECT_EQ(aperti, c.aperto ? QStringList{QString::fromUtf8(c.aperto)} : QStringList{});
    }
}

TEST_F(FinestraPrincipale, ProgrammiDiSistemaDalPath)
{
    // Only a calculator on the PATH: the entry works even before its menu
    // was ever shown; the entries without a program end disabled.
    const QString bin = Percorso(QStringLiteral("bin"));
    ScriviFile(bin + QStringLiteral("/xcalc"), "#!/bin/sh\n");
    QFile::setPermissions(bin + QStringLiteral("/xcalc"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit());
    main->mnuProgrammi_Click(3);
    main->mnuProgrammi_Click(2);
    // Restored before the first assertion, so that a failure cannot leave the shortened PATH to
    // later tests.
    qputenv("PATH", path);
    // Two clicks but one launch: the calculator was found, while the editor's click launched
    // nothing.
    ASSERT_EQ(avviati.size(), 1u);
    EXPECT_EQ(avviati[0].first, bin + QStringLiteral("/xcalc"));
    EXPECT_TRUE(avviati[0].second.isEmpty());
    EXPECT_FALSE(main->mnuProgrammi[2]->isEnabled());
    EXPECT_TRUE(main->mnuProgrammi[3]->isEnabled());
    EXPECT_FALSE(main->mnuProgrammi[4]->isEnabled());
}

TEST_F(FinestraPrincipale, FinestreInformazioniESplash)
{
    frmInformazioni about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Informazioni su Quorvel"));
    EXPECT_EQ(about.lblVersione->text(), QStringLiteral("Versione 2.4 (c)"));
    frmSplash splash;
    // The version label and the picture are checked only after this call.
    splash.Carica();
    EXPECT_EQ(splash.lblVersione->text(), QStringLiteral("Versione 2.4"));
    // the picture the build drew is the program's own drawing
    EXPECT_EQ(splash.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              Immagini::Marchio(QSize(400, 140)).toImage().convertToFormat(QImage::Format_RGB32));

    QTimer::singleShot(0, [this] {
        ASSERT_EQ(aperte.size(), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), aperte.first());
        // Ends the modal loop; without it mnuInformazioni_Click would not return.
        qobject_cast<QDialog*>(aperte.first().data())->reject();
    });
    main->mnuInformazioni_Click(0);
    EXPECT_EQ(aperte.size(), 1);
}

namespace {
// A minimal chart that keeps the command numbers it receives, in order. The other interface
// methods do nothing, because the menu test looks only at GestionePicInterf.
class CronoFinto : public QWidget, public IGraficoInterferenze {
    Q_OBJECT
public:
    QList<int> comandi;
    void GestionePicInterf(int operazione) override { comandi << operazione; }
    qint32 InterferenzaCorrente() const override { return 0; }
    void Valuta_Interferenza(int) override {}
    void pibInterf_MouseDown(int, int, int, double, double) override {}
    void ImpostaStatoSegnale(int, int) override {}
};
} // namespace

TEST_F(FinestraPrincipale, MenuInterferenzeChiamaIlCronoprogramma)
{
    CronoFinto crono;
    // The name is set before publishing, since it is what Pubblica receives to identify the chart.
    crono.setObjectName(QStringLiteral("frmCronoInterf"));
    RegistroFinestre::Pubblica<IGraficoInterferenze>(crono.objectName());
    main->Minterf[0]->trigger();
    main->Minterf[1]->trigger();
    main->Minterf[3]->trigger();
    // Each command number is the entry's position in the menu. 2 is missing because that position
    // is the separator.
    EXPECT_EQ(crono.comandi, (QList<int>{0, 1, 3}));
}

// The interference chart's popup comes up with its commands enabled as asked,
// the evaluation item the default one.
TEST_F(FinestraPrincipale, MenuInterferenzeConLeVociAbilitate)
{
    // MostraMenuInterf returns only after the popup closes, so the checks run from a queued call.
    // The flag proves that they ran while the menu was up; without it, a menu that did not appear
    // could go unnoticed.
    bool mostrato = false;
    QTimer::singleShot(0, [this, &mostrato] {
        mostrato = main->MenuInterf->isVisible();
        EXPECT_FALSE(main->Minterf[0]->isEnabled());
        EXPECT_TRUE(main->Minterf[1]->isEnabled());
        EXPECT_FALSE(main->Minterf[3]->isEnabled());
        // The evaluation entry stays the default one even when it is disabled, as in this call.
        EXPECT_EQ(main->MenuInterf->defaultAction(), main->Minterf[0]);
        main->MenuInterf->close();
    });
    main->MostraMenuInterf(false, true, false);
    EXPECT_TRUE(mostrato);
}

// The lookup buttons' "Help" popup comes up with New and Management enabled
// as asked.
TEST_F(FinestraPrincipale, MenuHelpConLeVociAbilitate)
{
    for (const bool gestione : {false, true}) {
        // Unlike the interference popup, this call returns with the menu still open, so the checks
        // can follow directly. The first argument governs Management and the second New; opposite
        // values in each pass would reveal a swap.
        main->MostraMenuHelp(gestione, !gestione);
        EXPECT_TRUE(main->mnuPopup->isVisible());
        EXPECT_EQ(main->mnuGestione->isEnabled(), gestione);
        EXPECT_EQ(main->mnuNuovo->isEnabled(), !gestione);
        main->mnuPopup->close();
    }
}

// A window opened by name from a chart gets its values before it shows,
// modally; one not built yet is the placeholder.
TEST_F(FinestraPrincipale, FinestraPerNomeModaleConLeSueProprieta)
{
    aperte.clear();
    QTimer::singleShot(0, [this] {
        ASSERT_EQ(aperte.size(), 1);
        QWidget* w = aperte.first();
        EXPECT_EQ(w->objectName(), QStringLiteral("frmValutaInterf"));
        EXPECT_TRUE(w->property("Provvisoria").toBool());
        // CantCod was set by the function passed to ApriModale, so finding it here shows that the
        // function ran before the window came up.
        EXPECT_EQ(w->property("CantCod").toInt(), 7);
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        w->close();
    });
    // The function given to Prepara receives the window before it is shown, and its result
    // decides: true lets it open, false makes ApriModale refuse it, as the next test checks.
    main->ApriModale(QStringLiteral("frmValutaInterf"), QStringLiteral("Valutazione interferenza"),
                     frmMain::Prepara([](QWidget* w) {
                         w->setProperty("CantCod", 7);
                         w->setProperty("PrincCod", 3);
                         return true;
                     }));
    ASSERT_EQ(aperte.size(), 1);
    EXPECT_TRUE(aperte.first().isNull()); // unloaded on close
}

// A registered window that lacks what its opener hands it is not shown in
// its place: the user is told it is not available.
TEST_F(FinestraPrincipale, FinestraPerNomeSenzaLInterfacciaNonSiApre)
{
    int mostrate = 0;
    // The second callback only counts its calls; for a refused window the count must stay at 0.
    RegistroFinestre::Registra(
        QStringLiteral("frmValutaInterf"), [] { return new QDialog; }, [&mostrate](QWidget*) { ++mostrate; });
    dialoghi.Rispondi(ui::vbOK);
    // The function returns false, as it would for a window without the needed interface, and
    // ApriModale passes the refusal on to its caller.
    EXPECT_FALSE(main->ApriModale(QStringLiteral("frmValutaInterf"), QStringLiteral("Valutazione interferenza"),
                                  frmMain::Prepara([](QWidget*) { return false; })));
    RegistroFinestre::Rimuovi(QStringLiteral("frmValutaInterf"));
    EXPECT_EQ(mostrate, 0);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QString::fromUtf8("La finestra richiesta non è disponibile in questa installazione."));
    // The title given to ApriModale also heads the message.
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Valutazione interferenza"));
}

// A window of the archive or tools menu registered without the interface
// the menu hands its call mode, instrument or kind of copy through is not
// shown in its place: the user is told, under the entry's name, and the
// module pane the archive entry slid shut opens again.
TEST_F(FinestraPrincipale, UnaFinestraDeiMenuSenzaLInterfacciaNonSiApre)
{
    // Accepts the call mode but not the instrument. Entry 4 has to hand over both, so having one
    // of the two interfaces must not be enough.
    struct SoloChiamata : QDialog, IChiamata {
        void ImpostaChiamata(Chiamata) override {}
    };
    // scegli is a pointer to the click handler, so that archive and tools entries go through the
    // same loop; titolo is the entry's text, expected as the message title.
    struct Caso {
        const char* finestra;
        std::function<QWidget*()> crea;
        void (frmMain::*scegli)(int);
        int voce;
        const char* titolo;
    };
    const Caso casi[] = {
        {"frmSorgVibra", [] { return new QDialog; }, &frmMain::mnuArchivi_Click, 1, "Sorgenti di vibrazioni"},
        {"frmStrumentiMisura", [] { return new SoloChiamata; }, &frmMain::mnuArchivi_Click, 4,
         "Strumenti di misura rumori"},
        {"frmCopiaDittaCant", [] { return new QDialog; }, &frmMain::mnuStrumenti_Click, 2, "Copia azienda"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        const QString nome = QString::fromLatin1(c.finestra);
        int mostrate = 0;
        RegistroFinestre::Registra(nome, c.crea, [&mostrate](QWidget*) { ++mostrate; });
        aperte.clear();
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        (main.get()->*c.scegli)(c.voce);
        // The result is kept and checked only after the factory is removed, so that a timeout does
        // not leave it registered. For the tools row the timer does not start, and this returns at
        // once.
        const bool attesa = Attendi();
        RegistroFinestre::Rimuovi(nome);
        ASSERT_TRUE(attesa);
        EXPECT_EQ(mostrate, 0);
        EXPECT_TRUE(aperte.isEmpty());
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo,
                  QString::fromUtf8("La finestra richiesta non è disponibile in questa installazione."));
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QString::fromUtf8(c.titolo));
        // For the archive rows the width is back at 2970 after the closing; for the tools row it
        // did not change.
        EXPECT_EQ(main->LarghezzaModuli(), 2970);
        EXPECT_TRUE(main->Archivi->isEnabled());
    }
}

TEST(TitoloModulo, TestiEsatti)
{
    EXPECT_EQ(ModClassi::TitoloModulo(9), QStringLiteral("Piano di gestione delle emergenze"));
    // The spaces at both ends are part of the title, so code that needs the bare text must trim
    // it.
    EXPECT_EQ(ModClassi::TitoloModulo(17), QStringLiteral(" Modulistica per la gestione sicurezza lavoro in Cantieri "));
    EXPECT_EQ(ModClassi::TitoloModulo(4), QStringLiteral(" Valutazione del rischio rumore"));
    // 21 is a gap inside the range 1 to 22, matching the slot without a button; the others lie
    // outside it. All of them give an empty text.
    for (const int m : {0, 21, 23, -1}) {
        EXPECT_TRUE(ModClassi::TitoloModulo(m).isEmpty()) << m;
    }
    for (int m = 1; m <= 22; ++m) {
        if (m == 21) continue;
        EXPECT_FALSE(ModClassi::TitoloModulo(m).isEmpty()) << m;
    }
}

#include "test_frmmain.moc"

// A window not built yet says so, at a usable size, inside the screen.
TEST_F(FinestraPrincipale, LaFinestraProvvisoriaDiceCheLaFunzioneNonEDisponibile)
{
    main->picSel_MouseUp(0); // module 1
    ASSERT_TRUE(Attendi());
    ASSERT_EQ(Figlie().size(), 1);
    QMdiSubWindow* s = Figlie().first();
    // Looked up by object name, since the placeholder is seen here only as a plain QWidget.
    auto* avviso = s->widget()->findChild<QLabel*>(QStringLiteral("lblNonDisponibile"));
    ASSERT_TRUE(avviso);
    EXPECT_EQ(avviso->text(), QString::fromUtf8("Questa funzione non è ancora disponibile."));
    EXPECT_GE(s->width(), 360);
    EXPECT_GE(s->height(), 180);
    s->close();
    // The timer is also idle before the reopening starts, when the width is still 0, so both
    // conditions are needed. The next choice must start from a fully open pane.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->Timer1->isActive() && main->LarghezzaModuli() == 2970; }, 5000));

    aperte.clear();
    main->mnuArchivi_Click(1);
    ASSERT_TRUE(Attendi());
    ASSERT_EQ(aperte.size(), 1);
    QWidget* w = aperte.first();
    EXPECT_TRUE(w->isWindow());
    // frameGeometry includes the title bar and borders, so the whole window must be on the screen
    // and not just its contents.
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
    w->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->Timer1->isActive() && main->LarghezzaModuli() == 2970; }, 5000));
}

// A reference page that no program can show is reported, not dropped.
TEST_F(FinestraPrincipale, UnDocumentoCheNonSiApreVieneSegnalato)
{
    // The page must exist, or the click would stop at the "not found" warning without trying to
    // open it.
    ScriviFile(frmMain::PercorsoDocumentoModulo(18), "<html></html>");
    // Replaces the opener with one that still records the path but reports failure, as a system
    // without a suitable program would.
    osservatore.apriDocumento = [this](const QString& p) {
        aperti << p;
        return false;
    };
    dialoghi.Rispondi(ui::vbOK);
    main->picSel_MouseUp(17);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    // Only the start is compared; the rest of the message is left open.
    EXPECT_TRUE(dialoghi.Mostrati()[0].testo.startsWith(QStringLiteral("Impossibile aprire")));
}

// Qt's standard dialogs speak Italian when the translations are installed;
// without the file the program carries on.
TEST(TraduzioniQtTest, ItalianoCaricatoOAssente)
{
    // A folder that does not exist gives a null pointer, so callers must allow for a missing
    // translator.
    EXPECT_EQ(TraduzioniQt::Carica(QStringLiteral("/cartella/che/non/esiste")), nullptr);
    QTranslator* t = TraduzioniQt::Carica();
    // Whether the Italian file is installed depends on the machine, so its absence skips the test
    // and does not fail it.
    if (!t) GTEST_SKIP() << "qtbase_it not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    // The translator is in use by the whole application, so it is taken out before it is deleted
    // and later tests get the untranslated texts back.
    QCoreApplication::removeTranslator(t);
    delete t;
}

// The main window opens where and as large as it was left.
TEST_F(FinestraPrincipale, RicordaPosizioneEDimensione)
{
    main->setGeometry(QRect(40, 50, 900, 650));
    // Closed first, as a user would leave it, then destroyed, so that the new window can know the
    // position only from what was stored.
    main->close();
    main.reset();
    main = std::make_unique<frmMain>();
    // The new window needs the same preparation as in SetUp. Its signals are not connected again,
    // since this test does not use the lists.
    RispondiOpzioni();
    main->MDIForm_Load();
    EXPECT_EQ(main->geometry(), QRect(40, 50, 900, 650));
    // The remembered place must also lie inside the screen, frame included, so this test needs a
    // screen with room for 900 by 650 at (40, 50).
    EXPECT_TRUE(main->screen()->availableGeometry().contains(main->frameGeometry()));
}
