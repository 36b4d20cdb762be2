/*
 * Tests the program's start-up in two ways: in this process, by calling the start-up code on a
 * main window with scripted box answers, and from outside, by running the program as a child
 * process. The in-process tests queue their answers first, run the start-up, then compare the
 * boxes shown, the saved settings, the connection string and the status panels with what is
 * expected. These share program-wide values such as the open connection and the data folder, so a
 * test that starts up twice clears what the first run left. The child-process tests pass
 * everything through the environment and judge by exit code, standard error and the lock file.
 */
#include "app/frmMain.h"
#include "app/modAvvio_Programma.h"
#include "core/Globali.h"
#include "core/modAvvio.h"
#include "core/modConnessione.h"
#include "platform/db/db.h"
#include "platform/settings/settings.h"
#include "tests/app/supporto_avvio.h"

#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sched.h>

using namespace tavro::test;
using platform::settings::GetSetting;
using platform::settings::SaveSetting;
namespace ui = platform::ui;

namespace {

const QString Radice = QStringLiteral("Davenor\\TAVRO");
const QString Sezione = QStringLiteral("OpzioniDati");

// The marker returned for a missing key lets a test tell a setting that was never written from one
// stored as an empty string.
QString Impostazione(const QString& chiave) { return GetSetting(Radice, Sezione, chiave, QStringLiteral("<assente>")); }

// Builds the whole connection string expected from the start-up. The folder must end with "/" and
// the group name with its dot, because the pieces are joined as they are: "Tavro." followed by
// "MDW" gives "Tavro.MDW", next to the database in the same folder. An empty password still leaves
// "Password=;" in the string.
QString StringaAttesa(const QString& cartella, const QString& nome, const QString& gruppo, const QString& password)
{
    return QStringLiteral("Provider=MSDataShape.1;Persist Security Info=False;Mode=ReadWrite;Data Source=") + cartella + nome + QStringLiteral(";Data Provider=MICROSOFT.JET.OLEDB.4.0;Jet OLEDB:System database=") + cartella + gruppo + QStringLiteral("MDW;User ID=Ruvel;Password=") + password + QStringLiteral(";");
}

// Fixture that adds a main window to the start-up base. The window is built but not loaded, so
// each test decides whether to run the start-up alone through Avvia or the window's own load, and
// what to prepare before it.
class Avvio : public AvvioBase {
protected:
    void SetUp() override
    {
        // The base goes first: it sets the program folder, empties the shared values and installs
        // the shell observer, so the window is built with these already in place.
        AvvioBase::SetUp();
        main = std::make_unique<frmMain>();
    }
    void TearDown() override
    {
        // Reverse order of the set-up: the window goes while the program folder and the observer
        // are still set, then the base takes them down.
        main.reset();
        AvvioBase::TearDown();
    }
    // Runs the start-up; true when it came through, false when the program ended.
    bool Avvia()
    {
        try {
            // An end of the program arrives here as an exception and becomes false. Any other
            // exception is let through, so the test fails instead of taking it for an ordinary
            // end.
            modAvvio::AvvioProgramma();
            return true;
        } catch (const ui::FineProgramma&) {
            return false;
        }
    }
    // A default database in the test's data folder, and the environment of a
    // program started on it whose runtime folder is `run`.
    QProcessEnvironment AmbienteProgramma(const QTemporaryDir& run)
    {
        const QString db = NuovoDatabase(QStringLiteral("Dati/Tavro.Mdb"));
        // The final "/" is needed: the start-up joins folder and file name without adding a
        // separator.
        SaveSetting(Radice, Sezione, QStringLiteral("DirDati"), QFileInfo(db).absolutePath() + '/');
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The instance lock file is created in this folder. Processes given the same environment
        // therefore compete for one lock, while an instance started elsewhere on the machine has
        // no part in it.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Percorso(QStringLiteral("config")));
        // The child draws to memory, so these tests need no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    // Held by pointer so that TearDown can destroy it at a chosen moment, before the base is taken
    // down.
    std::unique_ptr<frmMain> main;
};

} // namespace

TEST_F(Avvio, PrimoAvvioScriveLeImpostazioniEApreIlDatabasePredefinito)
{
    const QString db = DatabasePredefinito();
    // The answer is queued before the start-up because the box is opened, and answered, inside
    // that call.
    RispondiOpzioni();
    ASSERT_TRUE(Avvia());

    EXPECT_EQ(Impostazione(QStringLiteral("DirBase")), prog + '/');
    EXPECT_EQ(Impostazione(QStringLiteral("DirDati")), prog + QStringLiteral("/Dati/"));
    EXPECT_EQ(Impostazione(QStringLiteral("DataBase")), QStringLiteral("Tavro.Mdb"));
    // Opening the default database stores folder and file name but no connection string; the
    // string is stored when the user picks another file at start-up.
    EXPECT_EQ(Impostazione(QStringLiteral("Connessione")), QStringLiteral("<assente>"));
    EXPECT_EQ(StringaConnessione, StringaAttesa(prog + QStringLiteral("/Dati/"), QStringLiteral("Tavro.Mdb"),
                                                QStringLiteral("Tavro."), QString()));
    ASSERT_TRUE(ConnessioneDati && ConnessioneDati->IsOpen());
    // Both paths are made canonical, so a symbolic link in the temporary folder or another
    // spelling of the same path does not fail the comparison.
    EXPECT_EQ(QFileInfo(ConnessioneDati->Percorso()).canonicalFilePath(), QFileInfo(db).canonicalFilePath());

    EXPECT_EQ(main->sbPannelli[0]->text(), NomeComputer + '\\' + NomeUtente + QStringLiteral("  "));
    EXPECT_EQ(main->sbPannelli[0]->toolTip(), QStringLiteral("Nome utente"));
    EXPECT_EQ(main->sbPannelli[1]->text(), prog + QStringLiteral("/Dati/Tavro.Mdb  "));
    EXPECT_EQ(main->sbPannelli[1]->toolTip(), QStringLiteral("Percorso database"));
    EXPECT_FALSE(NomeUtente.isEmpty());
    // Catches a terminator or other control character left at the end of a name, which would not
    // show on the panel.
    for (const QChar c : NomeComputer + NomeUtente) EXPECT_TRUE(c.isPrint());
    // The only box: the options question, once the connection is open.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, DomandaOpzioni());
}

// The opening started before the main window is built is the start-up's
// connection; with no database nothing starts and the start-up asks as ever.
TEST_F(Avvio, AperturaAnticipataDelDatabasePredefinito)
{
    // No database exists yet in the program folder, so there is nothing to open ahead.
    modAvvio::AnticipaAvvio();
    EXPECT_FALSE(platform::db::AperturaAnticipataInAttesa());
    dialoghi.Rispondi(ui::vbOK);
    // An empty choice stands for a file box that was cancelled, and that ends the start-up.
    dialoghi.RispondiFile(std::nullopt);
    EXPECT_FALSE(Avvia());
    ASSERT_FALSE(dialoghi.Mostrati().empty());
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Impossibile trovare il Database ") + prog + QStringLiteral("/Dati/Tavro.Mdb"));

    // Drops the boxes and answers of the first half, so that the count at the end covers the
    // second start alone.
    dialoghi.Azzera();
    const QString db = DatabasePredefinito();
    modAvvio::AnticipaAvvio();
    EXPECT_TRUE(platform::db::AperturaAnticipataInAttesa());
    RispondiOpzioni();
    ASSERT_TRUE(Avvia());
    // The start-up has taken over the opening made ahead; one still pending here would mean the
    // file had been opened a second time.
    EXPECT_FALSE(platform::db::AperturaAnticipataInAttesa());
    ASSERT_TRUE(ConnessioneDati && ConnessioneDati->IsOpen());
    EXPECT_EQ(QFileInfo(ConnessioneDati->Percorso()).canonicalFilePath(), QFileInfo(db).canonicalFilePath());
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, DomandaOpzioni());
}

TEST_F(Avvio, ValoriMemorizzatiBlankECartellaSenzaBarra)
{
    DatabasePredefinito();
    // Blanks only count as missing; a stored value is otherwise taken as it is.
    SaveSetting(Radice, Sezione, QStringLiteral("DirBase"), QStringLiteral("   "));
    // With the blank folder counted as missing, the default is put back, as the check on DirDati
    // below shows.
    SaveSetting(Radice, Sezione, QStringLiteral("DirDati"), QStringLiteral("  "));
    SaveSetting(Radice, Sezione, QStringLiteral("DataBase"), QStringLiteral("Tavro.Mdb"));
    RispondiOpzioni();
    ASSERT_TRUE(Avvia());
    EXPECT_EQ(Impostazione(QStringLiteral("DirBase")), prog + '/');
    EXPECT_EQ(DirDati, prog + QStringLiteral("/Dati/"));

    // A folder without its trailing "/" names no file: the user is asked.
    ConnessioneDati.reset();
    // Two boxes are expected from the second start alone, so the options question of the first
    // must not be counted.
    dialoghi.Azzera();
    // Joined as it stands, ".../prog/Dati" and "Tavro.Mdb" become ".../prog/DatiTavro.Mdb", the
    // name the warning must show.
    SaveSetting(Radice, Sezione, QStringLiteral("DirDati"), prog + QStringLiteral("/Dati"));
    dialoghi.Rispondi(ui::vbOK);
    dialoghi.RispondiFile(std::nullopt);
    EXPECT_FALSE(Avvia());
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Impossibile trovare il Database ") + prog + QStringLiteral("/DatiTavro.Mdb"));
}

TEST_F(Avvio, DatabaseMancanteSiSceglieUnAltroFile)
{
    // Sede.mdb in another folder; the workgroup user and password come from
    // the settings, and the stored copy of the string keeps no password.
    const QString sede = NuovoDatabase(QStringLiteral("Archivi/Sede.mdb"));
    SaveSetting(Radice, Sezione, QStringLiteral("PasswordGruppo"), QStringLiteral("segreta"));
    // The answers follow the order of the boxes: the warning about the missing file, the file
    // choice, then the options question once the chosen database is open. That makes the three
    // boxes counted below.
    dialoghi.Rispondi(ui::vbOK);
    dialoghi.RispondiFile(sede);
    RispondiOpzioni();
    ASSERT_TRUE(Avvia());

    ASSERT_EQ(dialoghi.Mostrati().size(), 3u);
    const BoxMostrato& avviso = dialoghi.Mostrati()[0];
    EXPECT_EQ(avviso.testo, QStringLiteral("Impossibile trovare il Database ") + prog + QStringLiteral("/Dati/Tavro.Mdb"));
    EXPECT_EQ(avviso.flags, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(avviso.titolo, ui::TitoloApplicazione);
    const BoxMostrato& scelta = dialoghi.Mostrati()[1];
    EXPECT_EQ(scelta.tipo, QStringLiteral("ApriFile"));
    EXPECT_EQ(scelta.filtro, QStringLiteral("DataBase Microsoft Access (*.mdb)|*.mdb|"));
    EXPECT_EQ(scelta.flags, 6152);

    const QString cartella = Percorso(QStringLiteral("Archivi")) + '/';
    EXPECT_EQ(DirDati, cartella);
    EXPECT_EQ(DataBase, QStringLiteral("Sede.mdb"));
    EXPECT_EQ(StringaConnessione, StringaAttesa(cartella, QStringLiteral("Sede.mdb"), QStringLiteral("Sede."),
                                                QStringLiteral("segreta")));
    EXPECT_EQ(Impostazione(QStringLiteral("DirDati")), cartella);
    EXPECT_EQ(Impostazione(QStringLiteral("DataBase")), QStringLiteral("Sede.mdb"));
    EXPECT_EQ(Impostazione(QStringLiteral("Connessione")),
              StringaAttesa(cartella, QStringLiteral("Sede.mdb"), QStringLiteral("Sede."), QString()));
    ASSERT_TRUE(ConnessioneDati && ConnessioneDati->IsOpen());
    EXPECT_EQ(main->sbPannelli[1]->text(), cartella + QStringLiteral("Sede.mdb  "));
}

TEST_F(Avvio, SceltaAnnullataTerminaIlProgramma)
{
    dialoghi.Rispondi(ui::vbOK);
    dialoghi.RispondiFile(std::nullopt);
    EXPECT_FALSE(Avvia());
    // The warning and the file choice. The options question is absent because no connection was
    // opened.
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_FALSE(ConnessioneDati && ConnessioneDati->IsOpen());
    // The defaults were written before the database was looked for.
    EXPECT_EQ(Impostazione(QStringLiteral("DataBase")), QStringLiteral("Tavro.Mdb"));
    EXPECT_EQ(Impostazione(QStringLiteral("Connessione")), QStringLiteral("<assente>"));
}

TEST_F(Avvio, DatabaseGuastoOffreLaPulizia)
{
    // One row for each way through the cleaning question: the answer, whether the cleaning program
    // is on disk, whether a launch is expected, and the second box with its flags. An empty text
    // means that no second box may appear.
    struct Caso {
        const char* nome;
        int risposta;
        bool resetPresente;
        bool avviato;
        QString secondoBox;
        int flagsSecondo;
    };
    const Caso casi[] = {
        {"si, con Tavroreset", ui::vbYes, true, true, QString(), 0},
        {"si, senza Tavroreset", ui::vbYes, false, false,
         QStringLiteral("Impossibile trovare il programma per effettuare la pulizia."), ui::vbCritical},
        {"no", ui::vbNo, true, false,
         QStringLiteral("Per effettuare in un secondo momento la pulizia delle impostazioni iniziali lanciare il "
                        "programma Tavroreset dallo stesso percorso del programma Quorvel."),
         ui::vbInformation},
    };
    // The file exists, so the start-up does not take the missing-database path, but 4096 bytes of
    // "x" are not a database and the connection fails.
    ScriviFile(prog + QStringLiteral("/Dati/Tavro.Mdb"), QByteArray(4096, 'x'));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The rows share one fixture, so boxes, recorded launches, connection and cleaning program
        // are all put back before each; otherwise the counts of one row would include those of the
        // row before.
        dialoghi.Azzera();
        avviati.clear();
        ConnessioneDati.reset();
        QFile::remove(prog + QStringLiteral("/Tavroreset"));
        // Its presence is what matters: the launch is caught by the shell observer, which records
        // it and answers true, so the script is not run.
        if (c.resetPresente) ScriviFile(prog + QStringLiteral("/Tavroreset"), "#!/bin/sh\n");
        dialoghi.Rispondi(c.risposta);
        if (!c.secondoBox.isEmpty()) dialoghi.Rispondi(ui::vbOK);
        // The program ends in all three cases, even when the cleaning program was launched.
        EXPECT_FALSE(Avvia());

        ASSERT_GE(dialoghi.Mostrati().size(), 1u);
        const BoxMostrato& domanda = dialoghi.Mostrati()[0];
        EXPECT_TRUE(domanda.testo.startsWith(QStringLiteral("Errore "))) << domanda.testo.toStdString();
        EXPECT_TRUE(domanda.testo.contains(QStringLiteral(" durante la connessione alla base dati.\n")));
        EXPECT_TRUE(domanda.testo.endsWith(QStringLiteral(
            "\n\nSi consiglia di effettuare la pulizia delle impostazioni iniziali. Procedere adesso con la pulizia?")));
        EXPECT_EQ(domanda.flags, ui::vbCritical | ui::vbYesNo | ui::vbDefaultButton1);
        EXPECT_EQ(domanda.titolo, ui::TitoloApplicazione);
        if (c.secondoBox.isEmpty()) {
            EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
        } else {
            ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
            EXPECT_EQ(dialoghi.Mostrati()[1].testo, c.secondoBox);
            EXPECT_EQ(dialoghi.Mostrati()[1].flags, c.flagsSecondo);
        }
        if (c.avviato) {
            // By absolute path, no arguments, no shell.
            ASSERT_EQ(avviati.size(), 1u);
            EXPECT_EQ(avviati[0].first, prog + QStringLiteral("/Tavroreset"));
            EXPECT_TRUE(avviati[0].second.isEmpty());
        } else {
            EXPECT_TRUE(avviati.empty());
        }
    }
}

TEST_F(Avvio, SceltaDaMenuAnnullataNonCambiaNulla)
{
    DatabasePredefinito();
    RispondiOpzioni();
    ASSERT_TRUE(Avvia());
    const QString stringa = StringaConnessione;
    const QString pannello = main->sbPannelli[1]->text();
    // The address is kept to show that a cancelled choice leaves the very same connection object
    // in place, not a new one opened on the same file.
    platform::db::Connection* prima = ConnessioneDati.get();

    dialoghi.RispondiFile(std::nullopt);
    // Entry 6 of the menu opens the database choice directly: one file answer is enough, with no
    // warning before it.
    main->mnuStrumenti_Click(6);
    EXPECT_EQ(StringaConnessione, stringa);
    EXPECT_EQ(ConnessioneDati.get(), prima);
    EXPECT_EQ(main->sbPannelli[1]->text(), pannello);
    EXPECT_EQ(Impostazione(QStringLiteral("Connessione")), QStringLiteral("<assente>"));

    const QString altro = NuovoDatabase(QStringLiteral("Altro.mdb"));
    dialoghi.RispondiFile(altro);
    main->mnuStrumenti_Click(6);
    ASSERT_TRUE(ConnessioneDati && ConnessioneDati->IsOpen());
    EXPECT_EQ(QFileInfo(ConnessioneDati->Percorso()).canonicalFilePath(), QFileInfo(altro).canonicalFilePath());
    EXPECT_EQ(main->sbPannelli[1]->text(), altro + QStringLiteral("  "));
}

TEST_F(Avvio, CaricamentoDellaFinestraPrincipale)
{
    DatabasePredefinito();
    RispondiOpzioni();
    // Runs the start-up from the window's own load, which also sets the title and shows the
    // window.
    main->MDIForm_Load();
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Quorvel   ver. 2.4c"));
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->windowIcon().isNull());
    EXPECT_EQ(main->LarghezzaModuli(), 2970);
    EXPECT_FALSE(main->Timer1->isActive());
    // The splash is gone once the start-up returns.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmSplash"));
}

// The integrity check runs beside the start-up: a damaged database is told
// over the main window once the check has ended, and once only. One chosen
// from the menu is told at once.
TEST_F(Avvio, DatabaseDanneggiatoAvvisatoSopraLaFinestraPrincipale)
{
    const auto avviso = [](const QString& file) {
        return QStringLiteral("Il database ") + file +
               QStringLiteral(" è danneggiato: i dati possono essere consultati ma non modificati.\n"
                              "Ripristinare una copia di sicurezza oppure scegliere un altro database.");
    };
    const QString predefinito = DatabasePredefinito();
    DanneggiaDatabase(predefinito);
    // Two answers in order: the options question during the load, then the warning, which comes
    // only after the load has returned.
    RispondiOpzioni();
    dialoghi.Rispondi(ui::vbOK);
    main->MDIForm_Load();
    EXPECT_TRUE(main->isVisible());
    // No events have been processed since the load returned, so a second box here would mean that
    // the warning came up during the start-up.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u) << "avviso prima della finestra principale";
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, DomandaOpzioni());
    // Keeps the event loop running until the end of the check brings up the warning, instead of
    // relying on a fixed delay.
    QTRY_COMPARE(dialoghi.Mostrati().size(), size_t(2));
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, avviso(QFileInfo(predefinito).absoluteFilePath()));
    EXPECT_EQ(dialoghi.Mostrati()[1].flags, ui::vbExclamation);
    // Leaves time for a repeated warning to turn up before the count is checked again.
    QTest::qWait(50);
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);

    const QString altro = NuovoDatabase(QStringLiteral("Altro.mdb"));
    DanneggiaDatabase(altro);
    dialoghi.RispondiFile(altro);
    dialoghi.Rispondi(ui::vbOK);
    main->mnuStrumenti_Click(6);
    // Two boxes more than before, the file choice and the warning, already there when the menu
    // call returns.
    ASSERT_EQ(dialoghi.Mostrati().size(), 4u);
    EXPECT_EQ(dialoghi.Mostrati()[3].testo, avviso(QFileInfo(altro).absoluteFilePath()));
    QTest::qWait(50);
    EXPECT_EQ(dialoghi.Mostrati().size(), 4u);
}

// A second Tavro ends at once and silently while the first one runs.
TEST_F(Avvio, SecondaIstanzaTerminaSubito)
{
    const QString exe = tavro::test::CartellaDist() + QStringLiteral("/Tavro");
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "Tavro non costruito";

    QTemporaryDir run;
    // Both processes receive this environment, and so the same lock folder; with separate folders
    // the second would start as if it were alone.
    QProcessEnvironment env = AmbienteProgramma(run);

    // The first (Tavro's start-up in the test program that drives it) closes itself long after the second should have ended, so that a loaded
    // machine cannot end it first; the second has no timer: shown, it would stay.
    QProcessEnvironment envPrima = env;
    envPrima.insert(QStringLiteral("TAVRO_SMOKE_EXIT_MS"), QStringLiteral("8000"));
    QProcess prima;
    prima.setProcessEnvironment(envPrima);
    prima.start(QStringLiteral(TAVRO_PROVA), {});
    ASSERT_TRUE(prima.waitForStarted(5000));
    // The second is started only once the lock file exists. Started earlier, it could take the
    // lock itself and the roles would be swapped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(run.filePath(QStringLiteral("Tavro.lock"))); }, 10000));

    QProcess seconda;
    seconda.setProcessEnvironment(env);
    seconda.start(exe, {});
    ASSERT_TRUE(seconda.waitForFinished(6000)) << "la seconda istanza non termina";
    EXPECT_EQ(seconda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(seconda.exitCode(), 0);
    EXPECT_FALSE(seconda.readAllStandardError().contains("finestra principale"));
    // Shows that the second ended while the first was still alive, and not because the first had
    // already closed.
    EXPECT_EQ(prima.state(), QProcess::Running);

    ASSERT_TRUE(prima.waitForFinished(60000));
    EXPECT_EQ(prima.exitCode(), 0);
    EXPECT_TRUE(prima.readAllStandardError().contains("finestra principale mostrata"));
}

// With one processor the fonts' set-up is not read ahead on a thread of its
// own: the first text reads it, and the program starts as usual.
TEST_F(Avvio, AvvioConUnSoloProcessore)
{
    QTemporaryDir run;
    QProcessEnvironment env = AmbienteProgramma(run);
    // Zero is a valid delay, distinct from an unset variable, which means no timer: the window
    // closes as soon as events are processed after the load.
    env.insert(QStringLiteral("TAVRO_SMOKE_EXIT_MS"), QStringLiteral("0"));
    env.insert(QStringLiteral("TAVRO_PAUSE_ISTANTANEE"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    // Runs in the child just before the program is executed. The affinity set there is kept by the
    // program, while the test process keeps all its processors.
    p.setChildProcessModifier([] {
        cpu_set_t uno;
        CPU_ZERO(&uno);
        // Takes the processor the child is running on, which is surely one it may use; a fixed
        // number could lie outside the set allowed on the machine.
        CPU_SET(sched_getcpu(), &uno);
        sched_setaffinity(0, sizeof uno, &uno);
    });
    p.start(QStringLiteral(TAVRO_PROVA), {});
    ASSERT_TRUE(p.waitForFinished(60000)) << "il programma non termina";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("finestra principale mostrata"));
}
