#include "lockcomp/cSemafori.h"
#include "tests/support/database_programma.h"

#include <QProcess>
#include <unistd.h>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class Semafori : public DatabaseProgramma {
protected:
    void TearDown() override
    {
        cSemafori::ImpostaProcesso(0);
        DatabaseProgramma::TearDown();
    }
};

TEST_F(Semafori, DueConnessioniPerUnRecord)
{
    platform::db::Connection altra;
    altra.Open(file_);
    cSemafori mario, luigi;
    const QString tab = QStringLiteral("Comuni"), chiave = QStringLiteral("L'Aquila");

    EXPECT_TRUE(mario.BloccaRecord(*ConnessioneDati, tab, chiave, QStringLiteral("mario")));
    EXPECT_TRUE(mario.BloccaRecord(*ConnessioneDati, tab, chiave, QStringLiteral("mario"))); // taken again
    EXPECT_EQ(Conta(QStringLiteral("Semafori")), 1);

    // Held by mario: luigi is asked at once, No gives up without a row of his own.
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(luigi.BloccaRecord(altra, tab, chiave, QStringLiteral("luigi"), cSemafori::SiMessaggioblocco));
    EXPECT_FALSE(luigi.Errore());
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Record bloccato da mario. Riprovo?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Tavrosema"));

    // Without messages: silent retries, then the timeout question; Yes gives
    // another round of retries before the next question.
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(luigi.BloccaRecord(altra, tab, chiave, QStringLiteral("luigi")));
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, QStringLiteral("TimeOut scaduto.\nRecord bloccato da mario. Riprovo?"));
    EXPECT_EQ(Conta(QStringLiteral("Semafori WHERE SemaUtente = 'luigi'")), 0);

    // Only the holder frees it: luigi's release leaves mario's lock.
    EXPECT_FALSE(luigi.SBloccaRecord(altra, tab, chiave, QStringLiteral("luigi")));
    EXPECT_FALSE(luigi.Errore());
    EXPECT_EQ(Conta(QStringLiteral("Semafori WHERE SemaUtente = 'mario'")), 1);

    // Freed by mario, luigi takes it at once.
    EXPECT_FALSE(mario.SBloccaRecord(*ConnessioneDati, tab, chiave, QStringLiteral("mario")));
    EXPECT_FALSE(mario.Errore());
    dialoghi.Azzera();
    EXPECT_TRUE(luigi.BloccaRecord(altra, tab, chiave, QStringLiteral("luigi"), cSemafori::SiMessaggioblocco));
    EXPECT_EQ(Conta(QStringLiteral("Semafori WHERE SemaUtente = 'luigi' AND SemaCodice = 'L''Aquila'")), 1);
    EXPECT_TRUE(mario.BloccaRecord(*ConnessioneDati, tab, QStringLiteral("Roma"), QStringLiteral("mario")));
}

TEST_F(Semafori, ChiaviNumericheComeNumeri)
{
    const struct {
        const char* chiave;
        const char* registrata;
    } casi[] = {
        {"1", "1"},
        {" 1", "1"},
        {"+1 ", "1"},
        {"007", "7"},
        {"-0", "0"},
        {"000", "0"},
        {"-12", "-12"},
        {"1.50", "1.5"},
        {"2.", "2"},
        {"12345678901234567890", "12345678901234567890"},
        {"A1", "A1"},
        {" Roma ", " Roma "},
        {"", ""},
        {"1,5", "1,5"},
        {"1e3", "1e3"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cSemafori::ChiaveRecord(QString::fromUtf8(c.chiave)), QString::fromUtf8(c.registrata)) << c.chiave;

    // " 1" and "1" are one record.
    platform::db::Connection altra;
    altra.Open(file_);
    cSemafori mario, luigi;
    EXPECT_TRUE(mario.BloccaRecord(*ConnessioneDati, QStringLiteral("Aziende"), QStringLiteral(" 1"), QStringLiteral("mario")));
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(luigi.BloccaRecord(altra, QStringLiteral("Aziende"), QStringLiteral("1"), QStringLiteral("luigi"),
                                    cSemafori::SiMessaggioblocco));
    // Freed under its other spelling.
    mario.SBloccaRecord(*ConnessioneDati, QStringLiteral("Aziende"), QStringLiteral("01"), QStringLiteral("mario"));
    EXPECT_EQ(Conta(QStringLiteral("Semafori")), 0);
}

// The same user name in another process is another holder; a lock of a
// process that has ended is taken over.
TEST_F(Semafori, StessoUtenteAltroProcesso)
{
    cSemafori sema;
    const QString tab = QStringLiteral("Lavoratori"), chiave = QStringLiteral("5");
    // A live process of this computer: our parent.
    cSemafori::ImpostaProcesso(qint64(::getppid()));
    ASSERT_TRUE(sema.BloccaRecord(*ConnessioneDati, tab, chiave, QStringLiteral("mario")));
    cSemafori::ImpostaProcesso(0);
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(sema.BloccaRecord(*ConnessioneDati, tab, chiave, QStringLiteral("mario"), cSemafori::SiMessaggioblocco));
    sema.SBloccaRecord(*ConnessioneDati, tab, chiave, QStringLiteral("mario")); // not ours: stays
    EXPECT_EQ(Conta(QStringLiteral("Semafori")), 1);

    // A process that has ended (an id above any the kernel gives).
    ConnessioneDati->Execute(QStringLiteral("UPDATE Semafori SET SemaUtente = 'luigi', SemaProcesso = 2147483646"));
    EXPECT_TRUE(sema.BloccaRecord(*ConnessioneDati, tab, chiave, QStringLiteral("mario")));
    EXPECT_EQ(Conta(QStringLiteral("Semafori WHERE SemaUtente = 'mario'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Semafori")), 1);

    // Another computer's lock is never taken over: its process cannot be seen.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Semafori SET SemaComputer = 'altro-pc'"));
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(sema.BloccaRecord(*ConnessioneDati, tab, chiave, QStringLiteral("mario"), cSemafori::SiMessaggioblocco));
}

TEST_F(Semafori, StatementoFallitoDaErrore)
{
    cSemafori sema;
    EXPECT_FALSE(sema.SBloccaRecord(*ConnessioneDati, QStringLiteral("Comuni"), QStringLiteral("1"), QStringLiteral("mario")));
    EXPECT_FALSE(sema.Errore()); // nothing to free is no error
    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Semafori"));
    ConnessioneDati->Execute(QStringLiteral("CREATE TABLE Semafori (SemaUtente TEXT, SemaTabella TEXT, SemaCodice TEXT)"));
    EXPECT_FALSE(sema.BloccaRecord(*ConnessioneDati, QStringLiteral("Comuni"), QStringLiteral("1"), QStringLiteral("mario")));
    EXPECT_TRUE(sema.Errore());
}

// A second process that loads the library by name and has no application
// to ask in.
class SemaforiProcessi : public Semafori {
protected:
    void Avvia(QProcess& p, const QString& utente, const QString& chiave)
    {
        p.start(QStringLiteral(TAVRO_SEMA_PROCESSO),
                {QStringLiteral(TAVRO_SEMA_LIBRERIA), file_, utente, QStringLiteral("Aziende"), chiave});
        ASSERT_TRUE(p.waitForStarted());
    }
    QString Riga(QProcess& p)
    {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(10000)) return QStringLiteral("(nessuna risposta) ") + p.readAllStandardError();
        return QString::fromUtf8(p.readLine()).trimmed();
    }
};

TEST_F(SemaforiProcessi, DueProcessiPerUnRecord)
{
    cSemafori sema;
    ASSERT_TRUE(sema.BloccaRecord(*ConnessioneDati, QStringLiteral("Aziende"), QStringLiteral("3"), QStringLiteral("mario")));
    {
        // The same user name in another process does not share the lock;
        // with nobody to ask it gives up.
        QProcess p;
        ASSERT_NO_FATAL_FAILURE(Avvia(p, QStringLiteral("mario"), QStringLiteral(" 3")));
        EXPECT_EQ(Riga(p), QStringLiteral("bloccato"));
        EXPECT_TRUE(p.waitForFinished());
    }
    sema.SBloccaRecord(*ConnessioneDati, QStringLiteral("Aziende"), QStringLiteral("3"), QStringLiteral("mario"));
    ASSERT_FALSE(sema.Errore());

    QProcess p;
    ASSERT_NO_FATAL_FAILURE(Avvia(p, QStringLiteral("luigi"), QStringLiteral("3")));
    ASSERT_EQ(Riga(p), QStringLiteral("preso"));
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(sema.BloccaRecord(*ConnessioneDati, QStringLiteral("Aziende"), QStringLiteral("3"), QStringLiteral("mario"),
                                   cSemafori::SiMessaggioblocco));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Record bloccato da luigi. Riprovo?"));
    // Freed by its holder, the retry succeeds.
    p.write("\n");
    EXPECT_EQ(Riga(p), QStringLiteral("rilasciato"));
    EXPECT_TRUE(p.waitForFinished());
    EXPECT_TRUE(sema.BloccaRecord(*ConnessioneDati, QStringLiteral("Aziende"), QStringLiteral("3"), QStringLiteral("mario")));
    sema.SBloccaRecord(*ConnessioneDati, QStringLiteral("Aziende"), QStringLiteral("3"), QStringLiteral("mario"));

    // A holder that dies without freeing the record leaves it to the next one.
    QProcess morto;
    ASSERT_NO_FATAL_FAILURE(Avvia(morto, QStringLiteral("luigi"), QStringLiteral("3")));
    ASSERT_EQ(Riga(morto), QStringLiteral("preso"));
    morto.kill();
    ASSERT_TRUE(morto.waitForFinished());
    EXPECT_TRUE(sema.BloccaRecord(*ConnessioneDati, QStringLiteral("Aziende"), QStringLiteral("3"), QStringLiteral("mario")));
    EXPECT_EQ(Conta(QStringLiteral("Semafori WHERE SemaUtente = 'mario'")), 1);
}

} // namespace
