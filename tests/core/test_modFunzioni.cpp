/*
 * Covers the free functions of modFunzioni: conversions in Italian format, decimal rounding, saved
 * window positions, filling a list from a recordset, and the database backup. The conversion and
 * rounding tests run tables of cases, with one column for each function or mode. The backup
 * depends on the globals DirDati and DataBase and on dialog replies queued in the order the
 * dialogs appear.
 */
#include "core/Globali.h"
#include "core/modFunzioni.h"
#include "platform/settings/settings.h"
#include "tests/core/dbcore.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <sqlite3.h>

using namespace tavro::test;
namespace ui = platform::ui;
using namespace modFunzioni;

namespace {

class FunzioniTest : public DbCore {};

TEST_F(FunzioniTest, ConversioniInItaliano)
{
    // ValoreDouble reads Italian format, with a decimal comma and a point for thousands. ValoreVal
    // stops at the first character it cannot use and takes only the point as decimal, so "12,5"
    // gives 12. The number 12.5 gives 12 as well, just like its Italian text "12,5".
    const struct {
        QVariant v;
        double doppio, val;
        const char* testo;
    } numeri[] = {
        {QStringLiteral("12,5"), 12.5, 12, "12,5"},
        {QStringLiteral("1.5"), 15, 1.5, "1.5"}, // the point is the thousands mark here
        {QStringLiteral("  7"), 7, 7, "  7"},
        {QStringLiteral("abc"), 0, 0, "abc"},
        {QString(), 0, 0, ""},
        {QVariant(), 0, 0, ""},
        {0, 0, 0, "0"},
        {12.5, 12.5, 12, "12,5"},
        {QStringLiteral("-3,25"), -3.25, -3, "-3,25"},
    };
    for (const auto& c : numeri) {
        SCOPED_TRACE(c.v.toString().toStdString());
        EXPECT_DOUBLE_EQ(ValoreDouble(c.v), c.doppio);
        EXPECT_DOUBLE_EQ(ValoreVal(c.v), c.val);
        EXPECT_EQ(NullAStringa(c.v), QString::fromLatin1(c.testo));
    }
    EXPECT_EQ(NullAStringa(QDate(2025, 12, 31)), QStringLiteral("31/12/2025"));

    // Input is day first. 05/03/2024 is 5 March, so the SQL literal and format 1 put the month
    // first, 03/05/2024, while format 0 keeps the day first. Empty, blank and unreadable text give
    // Null in SQL and 00.00.0000 as text.
    const struct {
        const char* in;
        const char* sql;
        const char* testo1;
        const char* testo0;
    } date[] = {
        {"31/12/2025", "#12/31/2025#", "12/31/2025", "31/12/2025"},
        {"05/03/2024", "#03/05/2024#", "03/05/2024", "05/03/2024"},
        {"", "Null", "00.00.0000", "00.00.0000"},
        {"  ", "Null", "00.00.0000", "00.00.0000"},
        {"ciao", "Null", "00.00.0000", "00.00.0000"},
    };
    for (const auto& d : date) {
        SCOPED_TRACE(d.in);
        EXPECT_EQ(DataSQL(QString::fromLatin1(d.in)), QString::fromLatin1(d.sql));
        EXPECT_EQ(DataATesto(QString::fromLatin1(d.in), 1), QString::fromLatin1(d.testo1));
        EXPECT_EQ(DataATesto(QString::fromLatin1(d.in), 0), QString::fromLatin1(d.testo0));
    }
    // 30 December 1899 is day zero of OLE Automation dates: a time without a date falls on it, and
    // an empty text gives its midnight.
    const QDate zero(1899, 12, 30);
    EXPECT_EQ(StringaAData(QString(), 0), QDateTime(zero, QTime(0, 0)));
    EXPECT_EQ(StringaAData(QStringLiteral("05/03/2024"), 0).date(), QDate(2024, 3, 5));
    EXPECT_EQ(StringaAOra(QStringLiteral("00:30")), QDateTime(zero, QTime(0, 30)));
    // Seconds are dropped, not rounded: 14:45:59 stays 14:45.
    EXPECT_EQ(StringaAOra(QStringLiteral("14:45:59")), QDateTime(zero, QTime(14, 45)));
    EXPECT_EQ(StringaAOra(QString()), QDateTime(zero, QTime(0, 0)));

    EXPECT_EQ(ApiciSQL(QStringLiteral("l'a'b")), QStringLiteral("l''a''b"));
    EXPECT_EQ(ApiciSQL(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(ContaCarattere(QString(), QStringLiteral("a")), 0);
    EXPECT_EQ(ContaCarattere(QStringLiteral("aAaa"), QStringLiteral("a")), 3);
    // The search text must be a single character; two characters give 0 even where they occur.
    EXPECT_EQ(ContaCarattere(QStringLiteral("aa"), QStringLiteral("aa")), 0);
    EXPECT_EQ(ContaSeparatoriDecimali(QStringLiteral("1,2,3")), 2);
    EXPECT_TRUE(EsisteFile(file_));
    // A directory does not count as a file, even though the path exists.
    EXPECT_FALSE(EsisteFile(QFileInfo(file_).absolutePath()));
}

// Halves to even where a value is rounded, away from zero where a display
// format rounds; both on the decimal value, not on its binary neighbour.
TEST(Arrotondamento, SulValoreDecimale)
{
    // The modes differ only on exact halves after an even digit: 0.125 gives 0.12 or 0.13. After
    // an odd digit they agree, as 0.135 gives 0.14 both ways. 1.2625 to one decimal is above the
    // half, so both give 1.3.
    const struct {
        double v;
        int decimali;
        double pari, lontano;
    } casi[] = {
        {0.125, 2, 0.12, 0.13},
        {0.135, 2, 0.14, 0.14},
        {2.675, 2, 2.68, 2.68}, // 2.675 is 2.67499.. in binary
        {136.5, 0, 136, 137},
        {137.5, 0, 138, 138},
        {-2.5, 0, -2, -3},
        {87.0397, 1, 87.0, 87.0},
        {84.95, 1, 85.0, 85.0},
        {1.2625, 1, 1.3, 1.3},
        {1.05, 1, 1.0, 1.1},
        {0.05, 1, 0.0, 0.1},
        {9.995, 2, 10.0, 10.0},
        {1.05070, 4, 1.0507, 1.0507},
        {0, 1, 0, 0},
        {-0.04, 1, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.v);
        EXPECT_DOUBLE_EQ(Arrotonda(c.v, c.decimali), c.pari);
        EXPECT_DOUBLE_EQ(Arrotonda(c.v, c.decimali, Meta::LontanoDaZero), c.lontano);
    }
    EXPECT_EQ(Intero<qint16>(136.5), 136);
    // To 15 digits the value is 2.5, a half, which goes to the even 2; taken at full precision it
    // would lie above the half and give 3.
    EXPECT_EQ(Intero<qint16>(2.5000000000000004), 2); // a half on its 15 digits
    // 40000 is beyond the 32767 limit of qint16 and gives 0 instead of wrapping to a negative
    // number.
    EXPECT_EQ(Intero<qint16>(40000), 0);
    QString intere, frazione;
    // Rounding 0.996 carries into the integer part, giving "1" and "00".
    CifreArrotondate(0.996, 2, Meta::LontanoDaZero, intere, frazione);
    EXPECT_EQ(intere + u'|' + frazione, QStringLiteral("1|00"));
    // When the integer part is zero its text is empty, not "0"; a caller that wants a leading zero
    // has to add it.
    CifreArrotondate(0.004, 2, Meta::Pari, intere, frazione);
    EXPECT_EQ(intere + u'|' + frazione, QStringLiteral("|00"));
}

TEST_F(FunzioniTest, PosizioniDelleFinestre)
{
    QWidget w;
    w.setObjectName(QStringLiteral("frmProva"));
    const QString app = RadiceImpostazioni + QStringLiteral("\\frmProva");
    platform::settings::SaveSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Top"), QStringLiteral("1500"));
    platform::settings::SaveSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Left"), QStringLiteral("-300"));
    QString chiave;
    // Also fills chiave with the window's name, which SalvaPosizioneForm needs later to find the
    // same settings.
    LeggiPosizioneForm(&w, chiave);
    EXPECT_EQ(chiave, QStringLiteral("frmProva"));
    // Positions are stored at 15 units per pixel: Top 1500 becomes y = 100. Left -300 would be x =
    // -20 and is raised to 0, so the window does not open off the left edge.
    EXPECT_EQ(w.pos(), QPoint(0, 100));
    w.move(20, 30);
    SalvaPosizioneForm(&w, chiave);
    // The same factor on the way back: 20 * 15 = 300 and 30 * 15 = 450.
    EXPECT_EQ(platform::settings::GetSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Left")), QStringLiteral("300"));
    EXPECT_EQ(platform::settings::GetSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Top")), QStringLiteral("450"));
}

TEST_F(FunzioniTest, RiempiListView)
{
    ConnessioneDati->Execute(QStringLiteral("CREATE TABLE Lv (Num INTEGER, Des TEXT(20), Imp DOUBLE, Nota MEMO)"));
    for (int i = 1; i <= 3; ++i)
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Lv VALUES (%1, 'r%1', %1.5, 'x')").arg(i));
    QTreeWidget lv;
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT * FROM Lv ORDER BY Num"));
    // The last argument limits the rows: two of the three are loaded.
    RiempiListView(&lv, rs, 2);
    ASSERT_EQ(lv.columnCount(), 3); // the memo gets no column
    EXPECT_EQ(lv.headerItem()->text(2), QStringLiteral("Imp"));
    // Num is a number but, as the first column, stays left-aligned; Imp is aligned right.
    EXPECT_TRUE(lv.headerItem()->textAlignment(0) & Qt::AlignLeft);
    EXPECT_TRUE(lv.headerItem()->textAlignment(2) & Qt::AlignRight);
    ASSERT_EQ(lv.topLevelItemCount(), 2);
    EXPECT_EQ(lv.topLevelItem(1)->text(2), QStringLiteral("2,5"));
}

TEST_F(FunzioniTest, CopiaDelDatabase)
{
    // absolutePath returns no trailing slash, so it is added here for the folder and the file name
    // to join into a path.
    DirDati = QFileInfo(file_).absolutePath() + u'/';
    DataBase = QFileInfo(file_).fileName();
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes) VALUES ('ZZ05', 'In copia')"));
    const QString copia = Percorso(QStringLiteral("copia.mdb"));
    // A file of the user's with the name of the old temporary copy stays.
    {
        QFile mio(copia + QStringLiteral(".tmp"));
        ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
        mio.write("del cliente");
    }
    // The replies answer, in order, the file chooser, a Yes/No question and the closing message;
    // these are the three dialogs counted below.
    dialoghi.RispondiFile(copia);
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    BackupDatabase();
    ASSERT_EQ(dialoghi.Mostrati().size(), 3u);
    // The proposed name carries the day as ddMMyy: on 5 March 2024 it would be Tavro_050324.mdb.
    EXPECT_EQ(dialoghi.Mostrati()[0].nomeFile,
              QStringLiteral("Tavro_") + QDate::currentDate().toString(QStringLiteral("ddMMyy")) + QStringLiteral(".mdb"));
    EXPECT_EQ(dialoghi.Mostrati()[2].testo, QStringLiteral("Copia effettuata correttamente"));
    {
        platform::db::Connection c;
        c.Open(copia);
        EXPECT_EQ(c.Execute(QStringLiteral("SELECT ComuDes FROM Comuni WHERE ComuCod = 'ZZ05'")).Fields(0).toString(),
                  QStringLiteral("In copia"));
    }
    {
        QFile mio(copia + QStringLiteral(".tmp"));
        ASSERT_TRUE(mio.open(QIODevice::ReadOnly));
        EXPECT_EQ(mio.readAll(), QByteArray("del cliente"));
        // and nothing of the copy is left beside it
        const QStringList restano = QDir(QFileInfo(copia).absolutePath())
                                        .entryList({QStringLiteral("*copia.mdb*")}, QDir::Files | QDir::Hidden);
        // Hidden files are listed too, so a hidden temporary file left behind would make this
        // fail.
        EXPECT_EQ(restano, (QStringList{QStringLiteral("copia.mdb"), QStringLiteral("copia.mdb.tmp")}));
    }

    // The open database itself, its -wal or -shm, directly or through a link,
    // is refused with the reason; the database stays whole and in use.
    const QString legame = Percorso(QStringLiteral("legame.mdb"));
    ASSERT_TRUE(QFile::link(file_, legame));
    // The same file with "/./" in its path: comparing the path texts would not recognise it as the
    // open database.
    const QString diNuovo = QFileInfo(file_).absolutePath() + QStringLiteral("/./") + QFileInfo(file_).fileName();
    for (const QString& scelto : {file_, file_ + QStringLiteral("-wal"), file_ + QStringLiteral("-shm"), legame, diNuovo}) {
        SCOPED_TRACE(scelto.toStdString());
        // Clears the messages of the previous round, so that the count of 3 and index 2 refer to
        // this choice alone.
        dialoghi.Azzera();
        dialoghi.RispondiFile(scelto);
        dialoghi.Rispondi(ui::vbYes);
        dialoghi.Rispondi(ui::vbOK);
        BackupDatabase();
        ASSERT_EQ(dialoghi.Mostrati().size(), 3u);
        EXPECT_TRUE(dialoghi.Mostrati()[2].testo.contains(QStringLiteral("il file scelto è il database in uso")))
            << dialoghi.Mostrati()[2].testo.toStdString();
        // Writing after each refusal shows that the connection still works, and the integrity
        // check that the file was not damaged.
        ConnessioneDati->Execute(QStringLiteral("UPDATE Comuni SET ComuDes = 'Ancora' WHERE ComuCod = 'ZZ05'"));
        EXPECT_EQ(ConnessioneDati->Execute(QStringLiteral("PRAGMA integrity_check")).Fields(0).toString(),
                  QStringLiteral("ok"));
    }
    // The link must still be a link: a copy put in its place would have replaced it with a plain
    // file.
    EXPECT_TRUE(QFileInfo(legame).isSymLink());
    {
        // read from the file by path, as another process would
        sqlite3* db = nullptr;
        // An open connection can go on using a file that has been replaced under its name and
        // still see its own data. Reading by path shows what is really there.
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file_).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ComuDes FROM Comuni WHERE ComuCod = 'ZZ05'", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "Ancora");
        // The statement has to be finalized first, as sqlite3_close refuses to close a connection
        // that still has one.
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    // A copy that cannot be written is reported.
    dialoghi.Azzera();
    // The folders in this path are not created by the test, so the copy has nowhere to be written.
    dialoghi.RispondiFile(Percorso(QStringLiteral("manca/dentro/copia.mdb")));
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    BackupDatabase();
    ASSERT_EQ(dialoghi.Mostrati().size(), 3u);
    EXPECT_TRUE(dialoghi.Mostrati()[2].testo.startsWith(QStringLiteral("Copia del database non riuscita")));

    // No, a cancel, or a name too short to cut: nothing copied, nothing said.
    dialoghi.Azzera();
    dialoghi.RispondiFile(std::nullopt);
    BackupDatabase();
    DataBase = QStringLiteral("abc");
    BackupDatabase();
    // The one dialog is the cancelled file chooser; with the name "abc" the second call ends
    // before showing any.
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    // DataBase is global and outlives the test, so a name of usable length is put back.
    DataBase = QStringLiteral("Tavro.Mdb");
}

} // namespace
