// The connection against other processes on the same file: what one process
// does to the file never costs another its locks or its writes.
#include "platform/db/db.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QProcess>

using namespace platform::db;

namespace {

class Processi : public tavro::test::TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        percorso = NuovoDatabase();
    }
    void Avvia(QProcess& p, const QStringList& argomenti)
    {
        p.start(QStringLiteral(TAVRO_DB_PROCESSO), argomenti);
        ASSERT_TRUE(p.waitForStarted());
    }
    // a loaded machine makes the writers' rounds slow
    static QString Riga(QProcess& p)
    {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(180000)) return QStringLiteral("(nessuna risposta) ") + p.readAllStandardError();
        return QString::fromUtf8(p.readLine()).trimmed();
    }
    // A plain SQLite user of the file, as the sqlite3 shell is: opens, reads, closes.
    long Conta(const char* sql) { return tavro::test::ContaNelFile(percorso, sql); }
    QString percorso;
};

// The program opened as at start-up (the opening started ahead, then Open)
// keeps its lock on the file: another process that opens and closes it does
// not take itself for the last user and leaves the log alone, so that what
// the program then writes is in the file even if it ends without closing.
TEST_F(Processi, AltroUtenteNonTogliIlRegistroAlProgramma)
{
    QProcess programma;
    ASSERT_NO_FATAL_FAILURE(Avvia(programma, {QStringLiteral("programma"), percorso}));
    ASSERT_EQ(Riga(programma), QStringLiteral("aperto"));
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni"), 20);
    EXPECT_TRUE(QFile::exists(percorso + QStringLiteral("-wal"))) << "registro tolto al programma aperto";
    programma.write("\n");
    EXPECT_EQ(Riga(programma), QStringLiteral("scritto"));
    ASSERT_TRUE(programma.waitForFinished());
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni WHERE RegiCod = 'QQ'"), 1);
}

// Two processes writing at once wait for each other on the busy timeout,
// while one changes the schema round after round (a new table puts back the
// Yes/No triggers of every table, a dropped column takes its own away):
// none is refused with a locked database, a changed schema or a trigger
// left behind.
TEST_F(Processi, DueScrittoriSiAttendono)
{
    QProcess tabelle, colonne;
    ASSERT_NO_FATAL_FAILURE(Avvia(tabelle, {QStringLiteral("scrittore"), percorso, QStringLiteral("300"), QStringLiteral("tabelle")}));
    ASSERT_NO_FATAL_FAILURE(Avvia(colonne, {QStringLiteral("scrittore"), percorso, QStringLiteral("300"), QStringLiteral("colonne")}));
    EXPECT_EQ(Riga(tabelle).toStdString(), "fatto");
    EXPECT_EQ(Riga(colonne).toStdString(), "fatto");
    tabelle.waitForFinished();
    colonne.waitForFinished();
    EXPECT_EQ(Conta("SELECT Count(*) FROM Lavoro_colonne"), 300);
}

} // namespace
