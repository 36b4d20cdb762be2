/*
 * Prepares the surroundings of each test and builds, fills, counts and damages SQLite files for
 * it. SetUp makes a temporary folder and redirects settings, locale, pauses, dialogs and program
 * end; TearDown clears the dialog and termination hooks and removes the folder. New databases are
 * built from the list FileSchema reads, and DanneggiaDatabase first calls AggiungiTabellaGrande so
 * that it has pages of filler rows to overwrite.
 */
#include "tests/support/fixture.h"

#include "platform/db/db.h"
#include "platform/shell/shell.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <sqlite3.h>

namespace tavro::test {

QStringList FileSchema()
{
    QFile f(QStringLiteral(TAVRO_SCHEMAS_FILE));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList out;
    // Trimming also drops a carriage return left at the end of a line. A list that cannot be
    // opened gives an empty result, not an error.
    for (const QString& r : QString::fromUtf8(f.readAll()).split('\n'))
        if (!r.trimmed().isEmpty()) out << r.trimmed();
    return out;
}

// The environment wins, so that one test build can be pointed at another build's files.
QString CartellaSorgenti()
{
    const QString d = qEnvironmentVariable("TAVRO_SOURCE_DIR");
    return d.isEmpty() ? QStringLiteral(TAVRO_SOURCE_DIR_COSTRUZIONE) : d;
}

QString CartellaDist()
{
    const QString d = qEnvironmentVariable("TAVRO_DIST");
    return d.isEmpty() ? QStringLiteral(TAVRO_DIST_COSTRUZIONE) : d;
}

void CreaDatabase(const QString& percorso) { platform::db::CostruisciDatabase(percorso, FileSchema()); }

long ContaNelFile(const QString& percorso, const char* sql)
{
    sqlite3* h = nullptr;
    long n = -1;
    if (sqlite3_open(QFile::encodeName(percorso).constData(), &h) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        // Finalizing a null statement does nothing, so a failed prepare needs no branch. The close
        // below runs after a failed open too, since SQLite usually hands out a handle even then.
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return n;
}

void AggiungiTabellaGrande(const QString& percorso, int righe)
{
    platform::db::Connection c;
    c.Open(percorso);
    c.Execute(QStringLiteral("CREATE TABLE Grande (Id INTEGER PRIMARY KEY, Testo TEXT)"));
    c.BeginTrans();
    // The letter cycles through the alphabet: row 0 is all 'a', row 27 all 'b'. One transaction
    // around the loop spares a commit for each row.
    for (int i = 0; i < righe; ++i)
        c.Execute(QStringLiteral("INSERT INTO Grande (Id, Testo) VALUES (?, ?)"), {i, QString(200, QChar('a' + i % 26))});
    c.CommitTrans();
}

void DanneggiaDatabase(const QString& percorso)
{
    AggiungiTabellaGrande(percorso, 2000);
    // Closed: the log is in the file. Its last pages hold the rows of Grande.
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // the page size, as the file's header gives it (1 stands for 65536)
    const QByteArray testata = f.read(18);
    ASSERT_EQ(testata.size(), 18);
    // The two bytes are big-endian: 0x10 0x00 gives 16 * 256 = 4096.
    const int dichiarata = (quint8(testata[16]) << 8) | quint8(testata[17]);
    const qint64 pagina = dichiarata == 1 ? 65536 : dichiarata;
    ASSERT_EQ(f.size() % pagina, 0);
    // With more than 40 pages, the one 20 pages from the end lies in the second half of the file,
    // away from the schema tables built first.
    ASSERT_GT(f.size(), 40 * pagina);
    ASSERT_TRUE(f.seek(f.size() - 20 * pagina));
    f.write(QByteArray(int(pagina), '\xA5'));
}

void TestBase::SetUp()
{
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    qputenv("XDG_CONFIG_HOME", dir_->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", dir_->filePath(QStringLiteral("cache")).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    platform::shell::ImpostaPauseIstantanee(true);
    platform::ui::ImpostaDialoghi(&dialoghi);
    platform::ui::ImpostaTerminazione([](int codice) { throw platform::ui::FineProgramma{codice}; });
}

void TestBase::TearDown()
{
    EXPECT_EQ(dialoghi.RisposteInattese(), 0u) << "risposte preparate e mai chieste";
    // The hook points to a member of this fixture, so it must be cleared before the fixture is
    // destroyed.
    platform::ui::ImpostaDialoghi(nullptr);
    platform::ui::ImpostaTerminazione(nullptr);
    dir_.reset();
}

QString TestBase::NuovoDatabase(const QString& nome)
{
    const QString p = Percorso(nome);
    CreaDatabase(p);
    return p;
}

} // namespace tavro::test
