#include "platform/db/db.h"
#include "platform/ui/dialoghi.h"
#include "platform/ui/stile.h"
#include "tests/support/fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

class DialoghiFile : public tavro::test::TestBase {
protected:
    // The POSIX locks this process holds on `file`, as the system lists them
    // ("1: POSIX  ADVISORY  READ  <pid> <maj>:<min>:<inode> <start> <end>").
    static int Blocchi(const QString& file)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(file).constData(), &st) != 0) return -1;
        QFile f(QStringLiteral("/proc/locks"));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QString pid = QString::number(::getpid()), inode = QString::number(st.st_ino);
        int n = 0;
        for (const QString& riga : QString::fromLatin1(f.readAll()).split('\n')) {
            const QStringList c = riga.simplified().split(' ');
            if (c.size() >= 8 && c[1] == QLatin1String("POSIX") && c[4] == pid && c[5].section(':', 2) == inode) ++n;
        }
        return n;
    }
};

// The open and save dialogs shown on the folder of the open database list
// its log and shared-memory files without opening them (a descriptor of the
// file closed anywhere in the process drops the process's locks on it): the
// program keeps its locks, and another process that writes and closes does
// not take itself for the last user and take the log away from it.
TEST_F(DialoghiFile, LaCartellaDelDatabaseApertoNonToglieIBlocchi)
{
    const QString percorso = NuovoDatabase();
    const QString cartella = QFileInfo(percorso).absolutePath();
    // opened as the program's start-up opens it
    platform::db::AnticipaApertura(percorso);
    platform::db::Connection cn;
    cn.Open(percorso, true);
    cn.Execute(QStringLiteral("INSERT INTO Regioni (RegiCod, RegiDes) VALUES ('QA', 'Prima')"));
    ASSERT_TRUE(QFile::exists(percorso + QStringLiteral("-shm")));
    ASSERT_GT(Blocchi(percorso), 0);
    ASSERT_GT(Blocchi(percorso + QStringLiteral("-shm")), 0);

    ui::ImpostaDialoghi(nullptr);
    struct Caso {
        const char* nome;
        bool salva;
        QString filtro, nomeFile;
    };
    const Caso casi[] = {
        {"scelta del database", false, QStringLiteral("DataBase Microsoft Access (*.mdb)|*.mdb|"), QString()},
        {"copia di sicurezza", true, QStringLiteral("DataBase Microsoft Access (*.mdb)|*.mdb|"), QStringLiteral("Tavro_191226.mdb")},
        {"ogni file", false, QStringLiteral("Tutti i file (*.*)|*.*|"), QString()},
        {"documento", true, QStringLiteral("Documento (*.docx)|*.docx|"), QStringLiteral("Doc.docx")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // closed once the folder has been listed and shown a while
        bool mostrato = false;
        int giri = 0;
        QTimer chiudi;
        chiudi.setInterval(20);
        QObject::connect(&chiudi, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || ++giri < 40) return;
            auto* modello = d->findChild<QFileSystemModel*>();
            mostrato = modello && modello->rootPath() == cartella;
            d->reject();
        });
        chiudi.start();
        ui::RichiestaFile r;
        r.titolo = QString::fromLatin1(c.nome);
        r.filtro = c.filtro;
        r.cartella = cartella;
        r.nomeFile = c.nomeFile;
        const std::optional<QString> scelto = c.salva ? ui::Dialoghi().SalvaFile(r) : ui::Dialoghi().ApriFile(r);
        chiudi.stop();
        EXPECT_TRUE(mostrato);
        EXPECT_FALSE(scelto.has_value());
        EXPECT_GT(Blocchi(percorso), 0) << "blocco sul database perso";
        EXPECT_GT(Blocchi(percorso + QStringLiteral("-shm")), 0) << "blocco sul file -shm perso";
    }
    ui::ImpostaDialoghi(&dialoghi);

    // Another process writes meanwhile and closes; the program's next
    // writes reach the file that others read.
    QProcess altro;
    altro.start(QStringLiteral(TAVRO_DB_PROCESSO), {QStringLiteral("scrittore"), percorso, QStringLiteral("5"), QStringLiteral("tabelle")});
    ASSERT_TRUE(altro.waitForFinished(120000));
    EXPECT_EQ(QString::fromUtf8(altro.readAllStandardOutput()).trimmed(), QStringLiteral("fatto"));
    EXPECT_TRUE(QFile::exists(percorso + QStringLiteral("-wal"))) << "registro tolto al programma aperto";
    for (int i = 0; i < 5; ++i)
        cn.Execute(QStringLiteral("INSERT INTO Regioni (RegiCod, RegiDes) VALUES (?, 'Dopo')"), {QStringLiteral("Q%1").arg(i)});
    platform::db::Connection lettore;
    lettore.Open(percorso);
    EXPECT_EQ(lettore.Execute(QStringLiteral("SELECT Count(*) FROM Regioni WHERE RegiDes IN ('Prima', 'Dopo')")).Fields(0).toInt(), 6);
}

} // namespace
