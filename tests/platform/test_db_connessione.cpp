// The connection over a real database: opening, one statement per call,
// nested transactions, errors, Yes/No and text rules, autonumbers.
#include "platform/db/db.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <limits>
#include <sqlite3.h>

using namespace platform;
using namespace platform::db;

namespace {

class Connessione : public tavro::test::TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        percorso = NuovoDatabase();
        db.Open(percorso);
    }
    long Conta(const QString& sql) { return db.Execute(sql).Fields(0).toLongLong(); }
    QString percorso;
    Connection db;
};

QString Apici(QString s) { return s.replace('\'', QStringLiteral("''")); }

QString Pragma(sqlite3* h, const char* nome)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, (QByteArray("PRAGMA ") + nome).constData(), -1, &st, nullptr);
    QString r;
    if (sqlite3_step(st) == SQLITE_ROW) r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return r;
}

TEST_F(Connessione, ApreDallaStringaDiConnessioneConWalESincroniaPiena)
{
    db.Close();
    db.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False").arg(percorso));
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(Pragma(db.Handle(), "journal_mode"), "wal");
    EXPECT_EQ(Pragma(db.Handle(), "synchronous"), "2");
    EXPECT_EQ(Pragma(db.Handle(), "foreign_keys"), "0");
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni"), 20);
}

TEST_F(Connessione, FileNonUtilizzabiliDannoErroreChiaro)
{
    auto scrivi = [this](const char* nome, const QByteArray& dati) {
        QFile f(Percorso(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return f.fileName();
    };
    const QString testo = scrivi("testo.mdb", "Questo non è un database, solo testo.\n");
    const QString vuoto = scrivi("vuoto.mdb", QByteArray());
    const QString unByte = scrivi("unbyte.mdb", QByteArray("x"));
    const QString finto = scrivi("finto.mdb", QByteArray("SQLite format 3\0", 16) + QByteArray(4096, 'x'));
    // a folder that takes no new files (the journal goes beside the database);
    // its write bits are what is checked, so this holds when run as root too
    QDir().mkpath(Percorso("chiusa"));
    const QString inChiusa = Percorso("chiusa/Tavro.Mdb");
    ASSERT_TRUE(QFile::copy(percorso, inChiusa));
    const auto lettura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::ExeUser |
                         QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(Percorso("chiusa"), lettura));
    struct Ripristina {
        QString d;
        ~Ripristina() { QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }
    } ripristina{Percorso("chiusa")};
    const QString sola = Percorso("sola.mdb");
    QFile::copy(percorso, sola);
    ASSERT_TRUE(QFile::setPermissions(sola, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    ASSERT_FALSE(QFileInfo(sola).permissions() & QFileDevice::WriteOwner) << QFileInfo(sola).permissions();
    struct Caso {
        QString connessione;
        const char* descrizione;
    };
    const Caso casi[] = {
        {Percorso("manca.mdb"), "non esiste"},
        {QStringLiteral("Provider=x;Data Source=") + Percorso("manca.mdb"), "non esiste"},
        {QStringLiteral("Provider=x;User ID=Admin"), "Data Source"},
        {Percorso(""), "non esiste"},
        {testo, "non è un database"},
        {vuoto, "non è un database"},
        {unByte, "non è un database"},
        {finto, "non è un database"},
        {inChiusa, "La cartella"}, // "... del database è di sola lettura"
        {sola, "sola lettura"},
        {QStringLiteral("file:") + percorso + QStringLiteral("?mode=memory"), "non esiste"},
    };
    // the same error when the opening was started ahead
    for (const bool anticipata : {false, true})
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.connessione.toStdString() + (anticipata ? " (anticipata)" : ""));
            if (anticipata) AnticipaApertura(c.connessione);
            Connection altra;
            try {
                altra.Open(c.connessione);
                ADD_FAILURE() << "aperto";
            } catch (const Errore& e) {
                EXPECT_TRUE(e.Description().contains(QString::fromUtf8(c.descrizione))) << e.what();
            }
            EXPECT_FALSE(altra.IsOpen());
            EXPECT_FALSE(AperturaAnticipataInAttesa());
        }
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Questo non è un database, solo testo.\n"));
    EXPECT_EQ(QFileInfo(unByte).size(), 1); // never written over
}

// Names read from the file reach statements quoted, one statement at a time:
// a Yes/No column whose name closes the bracket adds nothing of its own.
TEST_F(Connessione, NomiDalFileNonAggiungonoIstruzioni)
{
    const QString colonna = QStringLiteral(
        "a_i] AFTER INSERT ON [Trappola] BEGIN SELECT 1; END; CREATE TABLE IF NOT EXISTS Iniettata (x); --");
    db.Close();
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(percorso.toUtf8().constData(), &h), SQLITE_OK);
        const QByteArray crea = QStringLiteral("CREATE TABLE Trappola (Id INTEGER, \"%1\" YESNO)").arg(colonna).toUtf8();
        ASSERT_EQ(sqlite3_exec(h, crea.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    db.Open(percorso);
    db.Execute("CREATE TABLE Altra (Id INTEGER, Fatto YESNO)"); // installs the normalisation of every table
    EXPECT_EQ(Conta("SELECT Count(*) FROM sqlite_master WHERE name = 'Iniettata'"), 0);
    const QByteArray ins = QStringLiteral("INSERT INTO Trappola VALUES (1, 5)").toUtf8();
    ASSERT_EQ(sqlite3_exec(db.Handle(), ins.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(db.Execute("SELECT * FROM Trappola").Fields(1), QVariant(true));
    // the column's own normalisation is in place
    sqlite3_stmt* st = nullptr;
    const QByteArray leggi = QStringLiteral("SELECT typeof(\"%1\") || ':' || \"%1\" FROM Trappola").arg(colonna).toUtf8();
    ASSERT_EQ(sqlite3_prepare_v2(db.Handle(), leggi.constData(), -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "integer:-1");
    sqlite3_finalize(st);
}

TEST_F(Connessione, UnaSolaIstruzionePerChiamata)
{
    for (const char* s : {"INSERT INTO Regioni VALUES ('Z', 'Zeta'); DROP TABLE Comuni",
                          "INSERT INTO Regioni VALUES ('Z', 'Zeta');DROP TABLE Comuni;",
                          "INSERT INTO Regioni VALUES ('Z', 'Zeta') /* x */ ; DROP TABLE Comuni"}) {
        SCOPED_TRACE(s);
        try {
            db.Execute(QString::fromUtf8(s));
            ADD_FAILURE() << "eseguito";
        } catch (const Errore& e) {
            EXPECT_TRUE(e.Description().contains(QStringLiteral("più di un'istruzione"))) << e.what();
        }
    }
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni"), 20);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Comuni"), 7904);
}

TEST_F(Connessione, LottoConSecondaIstruzioneErrataNonLasciaNulla)
{
    // as the executor runs a batch: one transaction, rolled back on error
    const QStringList lotto = {"INSERT INTO Regioni VALUES ('Z', 'Zeta')", "INSERT INTO Regioni VALUES ('Z', 'Doppia')"};
    db.BeginTrans();
    EXPECT_THROW(
        {
            for (const QString& s : lotto) db.Execute(s);
        },
        Errore);
    db.RollbackTrans();
    EXPECT_EQ(db.LivelloTransazione(), 0);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni WHERE RegiCod = 'Z'"), 0);
}

TEST_F(Connessione, TransazioniAnnidate)
{
    db.BeginTrans();
    db.Execute("INSERT INTO Regioni VALUES ('X', 'Esterna')");
    db.BeginTrans();
    db.Execute("INSERT INTO Regioni VALUES ('Y', 'Interna')");
    EXPECT_EQ(db.LivelloTransazione(), 2);
    db.RollbackTrans(); // undoes its level only
    db.BeginTrans();
    db.Execute("INSERT INTO Regioni VALUES ('W', 'Interna confermata')");
    db.CommitTrans();
    db.CommitTrans();
    EXPECT_EQ(db.Execute("SELECT RegiCod FROM Regioni WHERE RegiCod IN ('X','Y','W') ORDER BY RegiCod").RecordCount(), 2);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni WHERE RegiCod = 'Y'"), 0);
    // an inner commit is final only with the outer one
    db.BeginTrans();
    db.BeginTrans();
    db.Execute("INSERT INTO Regioni VALUES ('V', 'Annullata')");
    db.CommitTrans();
    db.RollbackTrans();
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni WHERE RegiCod = 'V'"), 0);
    EXPECT_THROW(db.CommitTrans(), Errore);
    EXPECT_THROW(db.RollbackTrans(), Errore);
}

TEST_F(Connessione, TestiOstiliTornanoUgualiENonToccanoAltreRighe)
{
    const QStringList ostili = {"'", "''", "[]", "'; DROP TABLE Comuni; --", "%", "_", "*", "O'Hara [x] #1/1/2000# \"y\" True &"};
    for (int i = 0; i < ostili.size(); ++i) {
        SCOPED_TRACE(ostili[i].toStdString());
        const QString cod = QStringLiteral("Z%1").arg(i);
        db.Execute(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes, ComuProv) VALUES ('%1', '%2', 'ZZ')").arg(cod, Apici(ostili[i])));
        EXPECT_EQ(db.Execute(QStringLiteral("SELECT ComuDes FROM Comuni WHERE ComuCod = '%1'").arg(cod)).Fields("ComuDes").toString(),
                  ostili[i]);
        long n = 0;
        db.Execute(QStringLiteral("UPDATE Comuni SET ComuCap = '00000' WHERE ComuDes = '%1'").arg(Apici(ostili[i])), &n);
        EXPECT_EQ(n, 1);
        // bound, the same text reaches the same row
        EXPECT_EQ(db.Execute("SELECT ComuCod FROM Comuni WHERE ComuDes = ?", {ostili[i]}).Fields(0).toString(), cod);
    }
    EXPECT_EQ(Conta("SELECT Count(*) FROM Comuni"), 7904 + ostili.size());
    EXPECT_EQ(Conta("SELECT Count(*) FROM Comuni WHERE ComuCap = '00000'"), ostili.size());
}

TEST_F(Connessione, TestiLegatiTornanoUguali)
{
    // short texts in many parameters, after a statement with fewer: each
    // reaches its own column (they are bound in place)
    db.Execute("SELECT Count(*) FROM Regioni WHERE RegiCod = ?", {QStringLiteral("A")});
    const QStringList brevi = {"a", "bb", "ccc", "dddd", "eeeee", "ffffff", "g"};
    db.Execute("CREATE TABLE Brevi (A TEXT, B TEXT, C TEXT, D TEXT, E TEXT, F TEXT, G TEXT)");
    QVariantList valori;
    for (const QString& b : brevi) valori << b;
    db.Execute("INSERT INTO Brevi VALUES (?, ?, ?, ?, ?, ?, ?)", valori);
    const Recordset letti = db.Execute("SELECT * FROM Brevi");
    for (int i = 0; i < brevi.size(); ++i) EXPECT_EQ(letti.Fields(i).toString(), brevi[i]);

    // Short ASCII texts take a path of their own: the edges of it and what
    // lies beyond.
    const QStringList testi = {"", "a", QString(128, 'x'), QString(129, 'y'), "Attività", "città" + QString(200, 'z'),
                               QStringLiteral("€ 10"), QString(127, 'k') + QChar(0xE8)};
    db.Execute("CREATE TABLE Legati (Id COUNTER, Testo MEMO)");
    for (const QString& t : testi) {
        SCOPED_TRACE(t.toStdString());
        db.Execute("INSERT INTO Legati (Testo) VALUES (?)", {t});
        EXPECT_EQ(db.Execute("SELECT Testo FROM Legati WHERE Id = ?", {db.UltimoId()}).Fields(0).toString(), t);
        EXPECT_EQ(Conta(QStringLiteral("SELECT length(Testo) FROM Legati WHERE Id = %1").arg(db.UltimoId())), t.size());
    }
}

TEST_F(Connessione, SiNoSempreMenoUnoOZero)
{
    struct Caso {
        const char* valore;
        int atteso;
    };
    const Caso casi[] = {{"255", -1}, {"1", -1}, {"-1", -1}, {"True", -1}, {"Null", 0}, {"0", 0}, {"False", 0}};
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        const QString u = QStringLiteral("u%1").arg(n++);
        db.Execute(QStringLiteral("INSERT INTO Utenti (UtenCod, UtenAttivo) VALUES ('%1', %2)").arg(u, QLatin1String(c.valore)));
        EXPECT_EQ(Conta(QStringLiteral("SELECT UtenAttivo + 0 FROM Utenti WHERE UtenCod = '%1'").arg(u)), c.atteso);
        db.Execute(QStringLiteral("UPDATE Utenti SET UtenAttivo = %2 WHERE UtenCod = '%1'").arg(u, QLatin1String(c.valore)));
        EXPECT_EQ(Conta(QStringLiteral("SELECT UtenAttivo + 0 FROM Utenti WHERE UtenCod = '%1'").arg(u)), c.atteso);
    }
    db.Execute("INSERT INTO Utenti (UtenCod, UtenAttivo) VALUES (?, ?)", {QStringLiteral("bool"), true});
    const Recordset rs = db.Execute("SELECT UtenAttivo FROM Utenti WHERE UtenCod = 'BOOL'");
    EXPECT_EQ(rs.FieldInfo(0).Type, adBoolean);
    EXPECT_EQ(rs.Fields(0), QVariant(true));
    EXPECT_EQ(Conta("SELECT Count(*) FROM Utenti WHERE UtenAttivo = True"), 5);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Utenti WHERE UtenAttivo <> 0"), 5);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Utenti WHERE UtenAttivo = -1"), 5);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Utenti WHERE UtenAttivo = False"), 3);
}

// One trigger pair per table covers all its Yes/No columns: a column out of
// range is brought back without touching the others, on insert and update,
// written by the program or by another client over the bare file.
TEST_F(Connessione, SiNoDiPiuColonneInUnaTabella)
{
    db.Execute("CREATE TABLE Tre (Id INTEGER, A YESNO, B BIT, T TEXT(10))");
    struct Caso {
        const char* valori; // A, B, T
        const char* atteso; // A B T as stored
    };
    const Caso casi[] = {
        {"5, 0, 'x'", "-1 0 x"},
        {"Null, -1, 'x'", "0 -1 x"},
        {"'no', 'Sì', 'x'", "0 -1 x"},
        {"'FALSE', 2.5, 'x'", "0 -1 x"},
        {"0, -1, 'no'", "0 -1 no"},
        {"'0', '', Null", "0 -1 "},
        {"0.0, '-1', 'x'", "0 -1 x"},
        {"-0.0, 'no ', 'x'", "0 -1 x"},
    };
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(percorso.toUtf8().constData(), &h), SQLITE_OK);
    auto letto = [&](int id) {
        const Recordset rs = db.Execute(QStringLiteral("SELECT A + 0, B + 0, T FROM Tre WHERE Id = %1").arg(id));
        return QStringLiteral("%1 %2 %3").arg(rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString());
    };
    int id = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valori);
        db.Execute(QStringLiteral("INSERT INTO Tre VALUES (%1, %2)").arg(++id).arg(QLatin1String(c.valori)));
        EXPECT_EQ(letto(id).toStdString(), c.atteso);
        const QByteArray altro = QStringLiteral("INSERT INTO Tre VALUES (%1, %2)").arg(++id).arg(QLatin1String(c.valori)).toUtf8();
        ASSERT_EQ(sqlite3_exec(h, altro.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(letto(id).toStdString(), c.atteso);
        db.Execute(QStringLiteral("INSERT INTO Tre VALUES (%1, 0, 0, 'y')").arg(++id));
        const QStringList v = QString::fromLatin1(c.valori).split(QStringLiteral(", "));
        db.Execute(QStringLiteral("UPDATE Tre SET A = %1, B = %2, T = %3 WHERE Id = %4").arg(v[0], v[1], v[2]).arg(id));
        EXPECT_EQ(letto(id).toStdString(), c.atteso);
    }
    sqlite3_close(h);
}

// A file whose Yes/No triggers are one pair per column (as files written
// before were) gets the pair of each table at the next table made, and keeps
// its values; a column dropped leaves the others their rule.
TEST_F(Connessione, TriggerSiNoDiUnaColonnaDiventanoDellaTabella)
{
    db.Close();
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(percorso.toUtf8().constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "DROP TRIGGER sinotab_Utenti_i; DROP TRIGGER sinotab_Utenti_u; "
                                  "CREATE TABLE Vecchia (Id INTEGER, A YESNO, B YESNO)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // the form of those files, for each column
        const QString corpo = QStringLiteral(
            "FOR EACH ROW WHEN NEW.%2 IS NULL OR NEW.%2 NOT IN (0, -1) BEGIN UPDATE %1 SET %2 = CASE WHEN NEW.%2 "
            "IS NULL OR NEW.%2 = 0 OR upper(NEW.%2) IN ('FALSE','NO','0') THEN 0 ELSE -1 END WHERE rowid = NEW.rowid; END");
        const QList<QPair<QString, QString>> colonne = {{"Utenti", "UtenAttivo"}, {"Vecchia", "A"}, {"Vecchia", "B"}};
        for (const auto& [tab, col] : colonne)
            for (const QString& testa : {QStringLiteral("CREATE TRIGGER sino_%1_%2_i AFTER INSERT ON %1 "),
                                         QStringLiteral("CREATE TRIGGER sino_%1_%2_u AFTER UPDATE OF %2 ON %1 ")}) {
                const QByteArray sql = (testa + corpo).arg(tab, col).toUtf8();
                ASSERT_EQ(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
            }
        sqlite3_close(h);
    }
    db.Open(percorso);
    EXPECT_EQ(Conta("SELECT Count(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'sino\\_%' ESCAPE '\\'"), 6);
    db.Execute("INSERT INTO Vecchia VALUES (1, 7, 'no')");
    db.Execute("CREATE TABLE Nuova (Id INTEGER, S YESNO)");
    EXPECT_EQ(Conta("SELECT Count(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'sino\\_%' ESCAPE '\\'"), 0);
    EXPECT_EQ(Conta("SELECT Count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name IN ('Utenti', 'Vecchia', 'Nuova')"), 6);
    db.Execute("INSERT INTO Vecchia VALUES (2, 'FALSE', 3)");
    db.Execute("UPDATE Utenti SET UtenAttivo = 9");
    EXPECT_EQ(Conta("SELECT Count(*) FROM Utenti WHERE UtenAttivo <> -1"), 0);
    db.Execute("ALTER TABLE Vecchia DROP COLUMN A");
    db.Execute("INSERT INTO Vecchia VALUES (3, 'yes')");
    EXPECT_EQ(Conta("SELECT Sum(B) FROM Vecchia"), -2);
    EXPECT_EQ(Conta("SELECT Count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'Vecchia' AND sql LIKE '%\"A\"%'"), 0);
    EXPECT_EQ(Conta("SELECT Count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'Vecchia'"), 2);
}

TEST_F(Connessione, TestoSenzaMaiuscoleAncheAccentate)
{
    EXPECT_EQ(db.Execute("SELECT ComuCod FROM Comuni WHERE ComuDes = 'ALÌ TERME'").Fields(0).toString(), "A201");
    EXPECT_EQ(Conta("SELECT Count(*) FROM Comuni WHERE ComuDes Like 'alì*'"), 2);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Comuni WHERE ComuDes Like 'ALÌ%'"), 2);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Comuni WHERE ComuDes = 'ali terme'"), 0);
    // key lookups through the index built with the database
    EXPECT_EQ(db.Execute("SELECT ComuDes FROM Comuni WHERE ComuCod = 'a201'").Fields(0).toString(), "Alì Terme");
    db.Execute("CREATE TABLE Parole (P TEXT(20))");
    for (const char* p : {"erba", "Èrba", "Erbe", "ERBA", "esca", "ebano"})
        db.Execute(QStringLiteral("INSERT INTO Parole VALUES ('%1')").arg(QString::fromUtf8(p)));
    QStringList ordine;
    for (Recordset rs = db.Execute("SELECT P FROM Parole ORDER BY P, rowid"); !rs.Eof(); rs.MoveNext()) ordine << rs.Fields(0).toString();
    EXPECT_EQ(ordine.join(' ').toStdString(), "ebano erba ERBA Èrba Erbe esca");
    EXPECT_EQ(Conta("SELECT Count(*) FROM Parole WHERE P = 'èRBA'"), 1);
    EXPECT_EQ(Conta("SELECT Count(*) FROM Parole WHERE P = 'Erba'"), 2);
}

TEST_F(Connessione, TabellaMancanteHaIlNumeroDiJet)
{
    for (const char* s : {"SELECT * FROM Manca", "Drop table WkDateInter ", "DELETE * FROM Manca WHERE x = 1",
                          "Insert into Regioni select * from Manca"}) {
        SCOPED_TRACE(s);
        try {
            db.Execute(QString::fromUtf8(s));
            ADD_FAILURE() << "nessun errore";
        } catch (const Errore& e) {
            EXPECT_EQ(e.Number(), ErrTabellaInesistente) << e.what();
            EXPECT_TRUE(e.Description().contains(QStringLiteral("Manca")) || e.Description().contains(QStringLiteral("WkDateInter")));
        }
    }
}

TEST_F(Connessione, AutonumeroMaiRiusato)
{
    db.Execute("CREATE TABLE Numerata (Id COUNTER, Des TEXT(10))");
    for (int i = 0; i < 3; ++i) db.Execute("INSERT INTO Numerata (Des) VALUES ('x')");
    EXPECT_EQ(db.UltimoId(), 3);
    db.Execute("DELETE * FROM Numerata WHERE Id = 3");
    db.Execute("INSERT INTO Numerata (Des) VALUES ('y')");
    EXPECT_EQ(db.Execute("SELECT @@IDENTITY FROM Numerata").Fields(0).toLongLong(), 4);
    db.Execute("DELETE * FROM Numerata");
    db.Close();
    db.Open(percorso);
    db.Execute("INSERT INTO Numerata (Des) VALUES ('z')");
    EXPECT_EQ(db.UltimoId(), 5);
}

// An opening started ahead is taken over by the Open of its file: the
// connection is whole (its own last autonumber, Yes/No rule, check); the
// Open of another file closes it.
TEST_F(Connessione, AperturaAnticipataPresaDallOpen)
{
    db.Execute("CREATE TABLE Numerata (Id COUNTER, Des TEXT(10), Si YESNO)");
    db.Close();
    AnticipaApertura(QStringLiteral("Provider=x;Data Source=%1;Password=p").arg(percorso));
    EXPECT_TRUE(AperturaAnticipataInAttesa());
    db.Open(percorso);
    EXPECT_FALSE(AperturaAnticipataInAttesa());
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(Pragma(db.Handle(), "journal_mode"), "wal");
    EXPECT_EQ(Pragma(db.Handle(), "synchronous"), "2");
    EXPECT_FALSE(db.Danneggiato());
    db.Execute("INSERT INTO Numerata (Des, Si) VALUES ('x', 1)");
    EXPECT_EQ(db.UltimoId(), 1);
    EXPECT_EQ(db.Execute("SELECT @@IDENTITY FROM Numerata").Fields(0).toLongLong(), 1);
    EXPECT_EQ(Conta("SELECT Si + 0 FROM Numerata"), -1);

    const QString altro = NuovoDatabase(QStringLiteral("altro.mdb"));
    db.Close();
    AnticipaApertura(percorso);
    db.Open(altro);
    EXPECT_FALSE(AperturaAnticipataInAttesa());
    EXPECT_EQ(db.Percorso(), QFileInfo(altro).absoluteFilePath());
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni"), 20);
    EXPECT_FALSE(QFile::exists(percorso + QStringLiteral("-wal"))) << "apertura anticipata rimasta aperta";
}

TEST_F(Connessione, DateComeTestoTornanoDate)
{
    db.Execute("CREATE TABLE Date (Id INTEGER PRIMARY KEY, D DATETIME, G DATE, O TIME)");
    db.Execute("INSERT INTO Date VALUES (1, ?, ?, ?)",
               {QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)), QDate(2024, 2, 29), QTime(23, 59, 0)});
    db.Execute("INSERT INTO Date VALUES (2, #02/29/2024#, Null, #12:00:00#)");
    EXPECT_EQ(Conta("SELECT Count(*) FROM Date WHERE D = '2024-03-07 09:05:01' AND G = #2/29/2024# AND O = '1899-12-30 23:59:00'"), 1);
    EXPECT_EQ(db.Execute("SELECT Id FROM Date ORDER BY D DESC").Fields(0).toInt(), 1);
    const Recordset rs = db.Execute("SELECT D, G, O, Max(D) AS Ultima FROM Date WHERE Id = 1");
    EXPECT_EQ(rs.Fields("D").toDateTime(), QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)));
    EXPECT_EQ(rs.Fields("G").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(rs.Fields("O").toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(23, 59)));
    EXPECT_EQ(rs.Fields("Ultima").toDateTime(), QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rs.FieldInfo(i).Type, adDate);
}

TEST_F(Connessione, ValoriLettiColTipoDellaColonna)
{
    db.Execute("CREATE TABLE Tipi (Id INTEGER PRIMARY KEY, T TEXT(50), N INTEGER, R DOUBLE, B BIGINT, S YESNO, D DATETIME)");
    // texts around the 8-byte steps of the ASCII check, non-ASCII in a full step and in the tail
    const QStringList testi = {"", "abcdefg", "abcdefgh", "abcdefghi", QString::fromUtf8("àbcdefghijklmnop"),
                               QString::fromUtf8("abcdefghijklmnoè"), QString::fromUtf8("abcdefgh€")};
    for (int i = 0; i < testi.size(); ++i)
        db.Execute("INSERT INTO Tipi (Id, T) VALUES (?, ?)", {i, testi[i]});
    db.Execute("INSERT INTO Tipi VALUES (100, '2024-03-07 09:05:01', 3000000000, 7, 5, 1, 'domani')");
    db.Execute("INSERT INTO Tipi VALUES (101, Null, 12, 2.5, Null, 0, 45000.5)");
    const Recordset rs = db.Execute("SELECT T, N, R, B, S, D, T & '' AS Espr FROM Tipi ORDER BY Id");
    ASSERT_EQ(rs.RecordCount(), testi.size() + 2);
    for (int i = 0; i < testi.size(); ++i) {
        SCOPED_TRACE(i);
        const QVariant v = rs.Valore(i, 0);
        EXPECT_EQ(v.typeId(), QMetaType::QString);
        EXPECT_EQ(v.toString(), testi[i]);
        EXPECT_TRUE(rs.Valore(i, 1).isNull());
    }
    const long a = testi.size(), b = a + 1;
    EXPECT_EQ(rs.Valore(a, 0), QVariant(QStringLiteral("2024-03-07 09:05:01"))); // a text column keeps texts
    EXPECT_EQ(rs.Valore(a, 1), QVariant(qlonglong(3000000000)));
    EXPECT_EQ(rs.Valore(b, 1), QVariant(12));
    EXPECT_EQ(rs.Valore(a, 2), QVariant(7.0));
    EXPECT_EQ(rs.Valore(b, 2), QVariant(2.5));
    EXPECT_EQ(rs.Valore(a, 3), QVariant(qlonglong(5)));
    EXPECT_EQ(rs.Valore(a, 4), QVariant(true));
    EXPECT_EQ(rs.Valore(b, 4), QVariant(false));
    EXPECT_EQ(rs.Valore(a, 5), QVariant(QStringLiteral("domani"))); // not a date: left as it is
    EXPECT_EQ(rs.Valore(b, 5).toDateTime(), QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
    // an expression: a text in the stored date form reads as a date
    EXPECT_EQ(rs.Valore(a, 6).toDateTime(), QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)));
    EXPECT_EQ(rs.FieldInfo(6).Type, adVarWChar);
    EXPECT_EQ(rs.Valore(1, 6), QVariant(QStringLiteral("abcdefg")));
}

// Rows walked one at a time give what a recordset of the same statement
// holds, cell by cell; a number is handed out as one only where the
// recordset holds a number.
TEST_F(Connessione, RigheScorseComeQuelleDelRecordset)
{
    db.Execute("CREATE TABLE Tipi (Id INTEGER PRIMARY KEY, T TEXT(50), N INTEGER, R DOUBLE, B BIGINT, S YESNO, "
               "D DATETIME, X BINARY)");
    db.Execute("INSERT INTO Tipi VALUES (1, '2024-03-07 09:05:01', 3000000000, 7, 5, 1, 'domani', Null)");
    db.Execute("INSERT INTO Tipi VALUES (2, Null, 12, 2.5, Null, 0, 45000.5, Null)");
    db.Execute("INSERT INTO Tipi VALUES (3, 'àè', -4, Null, 9, -1, 12, ?)", {QByteArray("\x01\x02", 2)});
    db.Execute("INSERT INTO Tipi VALUES (4, '12,5', 1.5, '3', 2.0, 0, Null, Null)");
    // a single table (read with a hidden rowid) and expressions
    for (const char* sql : {"SELECT T, N, R, B, S, D, X FROM Tipi WHERE Id > ? ORDER BY Id",
                            "SELECT Tipi.T & '' AS E, Tipi.N * 2 AS M, IIf(Tipi.N > 0, Tipi.R, Null) AS I, Tipi.Id FROM Tipi, Tipi AS A "
                            "WHERE A.Id = Tipi.Id AND Tipi.Id > ? ORDER BY Tipi.Id"}) {
        SCOPED_TRACE(sql);
        const QVariantList zero{0};
        const Recordset rs = db.Execute(sql, zero);
        long riga = 0;
        db.Scorri(sql, zero, [&](const RigaLetta& r) {
            ASSERT_EQ(r.FieldCount(), rs.FieldCount());
            for (int c = 0; c < r.FieldCount(); ++c) {
                SCOPED_TRACE(QStringLiteral("riga %1 colonna %2").arg(riga).arg(c).toStdString());
                const QVariant atteso = rs.Valore(riga, c), letto = r.Fields(c);
                EXPECT_EQ(letto.typeId(), atteso.typeId());
                EXPECT_EQ(letto, atteso);
                const int tipo = atteso.typeId();
                const bool numero = !atteso.isNull() &&
                                    (tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Double);
                double x = -123;
                EXPECT_EQ(r.Numero(c, x), numero);
                EXPECT_EQ(x, numero ? atteso.toDouble() : -123);
            }
            ++riga;
        });
        EXPECT_EQ(riga, 4);
        EXPECT_THROW(db.Scorri(sql, zero, [](const RigaLetta& r) { r.Fields(r.FieldCount()); }), Errore);
    }
    // The statement kept by the walk still gives editable rows to Execute.
    const QString sql = QStringLiteral("SELECT Id, N FROM Tipi ORDER BY Id");
    db.Scorri(sql, {}, [](const RigaLetta& r) { EXPECT_EQ(r.FieldCount(), 2); });
    Recordset rs = db.Execute(sql);
    rs.MoveLast();
    rs.Update({QStringLiteral("N")}, {77});
    EXPECT_EQ(Conta("SELECT N FROM Tipi WHERE Id = 4"), 77);
}

// Only reads are walked; while rows are handed out the connection refuses
// other work, and after the walk (ended or thrown out of) it is free again.
TEST_F(Connessione, ScorriSoloLettureEConnessioneFerma)
{
    db.Execute("CREATE TABLE Numeri (Id INTEGER PRIMARY KEY, N INTEGER)");
    for (int i = 1; i <= 3; ++i) db.Execute("INSERT INTO Numeri (N) VALUES (?)", {i * 10});
    const auto nulla = [](const RigaLetta&) {};
    for (const char* sql : {"UPDATE Numeri SET N = N + 1", "DELETE FROM Numeri WHERE Id = ?",
                            "SELECT * INTO Copia FROM Numeri", "CREATE TABLE Altra (Id INTEGER)"}) {
        SCOPED_TRACE(sql);
        const QVariantList par = QString::fromLatin1(sql).contains('?') ? QVariantList{1} : QVariantList{};
        EXPECT_THROW(db.Scorri(sql, par, nulla), Errore);
    }
    EXPECT_EQ(Conta("SELECT Sum(N) FROM Numeri"), 60);
    EXPECT_EQ(Conta("SELECT Count(*) FROM sqlite_master WHERE name IN ('Copia', 'Altra')"), 0);
    EXPECT_THROW(db.Scorri("SELECT N FROM Numeri WHERE Id = ?", {}, nulla), Errore);
    EXPECT_THROW(db.Scorri("SELECT N FROM Manca", {}, nulla), Errore);

    const std::vector<std::function<void()>> altro = {
        [&] { db.Execute("SELECT N FROM Numeri"); },
        [&] { db.Execute("UPDATE Numeri SET N = 0"); },
        [&] { db.Scorri("SELECT N FROM Numeri", {}, nulla); },
        [&] { db.BeginTrans(); },
        [&] { db.CommitTrans(); },
        [&] { db.RollbackTrans(); },
    };
    db.BeginTrans();
    for (size_t k = 0; k < altro.size(); ++k) {
        SCOPED_TRACE(k);
        int righe = 0;
        db.Scorri("SELECT N FROM Numeri ORDER BY Id", {}, [&](const RigaLetta&) {
            ++righe;
            EXPECT_THROW(altro[k](), Errore);
        });
        EXPECT_EQ(righe, 3);
        EXPECT_EQ(db.LivelloTransazione(), 1);
    }
    db.CommitTrans();
    EXPECT_EQ(Conta("SELECT Sum(N) FROM Numeri"), 60);

    // An error thrown by the caller ends the walk; the statement starts over.
    int righe = 0;
    EXPECT_THROW(db.Scorri("SELECT N FROM Numeri ORDER BY Id", {}, [&](const RigaLetta&) {
        if (++righe == 2) throw Errore(ErrGenerico, QStringLiteral("basta"));
    }),
                 Errore);
    EXPECT_EQ(righe, 2);
    QList<double> letti;
    db.Scorri("SELECT N FROM Numeri ORDER BY Id", {}, [&](const RigaLetta& r) {
        double x = 0;
        r.Numero(0, x);
        letti << x;
    });
    EXPECT_EQ(letti, (QList<double>{10, 20, 30}));
    db.Execute("UPDATE Numeri SET N = 0 WHERE Id = 1");
    EXPECT_EQ(Conta("SELECT Sum(N) FROM Numeri"), 50);
}

// Kept statements: a text run again finds its own statement while many
// others are added to the cache, and again after the cache is emptied (at
// its size limit, by a table made, by a rollback).
TEST_F(Connessione, IstruzioniConservateRitrovateMentreLaCacheCambia)
{
    db.Execute("CREATE TABLE Numeri (Id INTEGER PRIMARY KEY, N INTEGER)");
    db.Execute("INSERT INTO Numeri (N) VALUES (7)");
    const QString fissa = QStringLiteral("SELECT N + ? FROM Numeri");
    for (int i = 0; i < 1100; ++i) {
        // a text of the same length as others, each one new
        EXPECT_EQ(db.Execute(QStringLiteral("SELECT N * %1 FROM Numeri").arg(1000 + i)).Fields(0).toInt(), 7 * (1000 + i));
        EXPECT_EQ(db.Execute(fissa, {i}).Fields(0).toInt(), 7 + i);
        if (i == 300) db.Execute("CREATE TABLE Altra (Id INTEGER)");
        if (i == 400) {
            db.BeginTrans();
            db.RollbackTrans();
        }
    }
    db.Execute("ALTER TABLE Numeri ADD COLUMN M INTEGER");
    EXPECT_EQ(db.Execute(fissa, {1}).Fields(0).toInt(), 8);
    EXPECT_EQ(db.Execute("SELECT * FROM Numeri").FieldCount(), 3);
}

TEST_F(Connessione, ParametriInNumeroSbagliato)
{
    EXPECT_THROW(db.Execute("SELECT * FROM Regioni WHERE RegiCod = ?"), Errore);
    EXPECT_THROW(db.Execute("SELECT * FROM Regioni WHERE RegiCod = ?", {1, 2}), Errore);
    EXPECT_EQ(db.Execute("SELECT RegiCod FROM Regioni WHERE RegiCod = ?", {QStringLiteral("1")}).RecordCount(), 1);
}

} // namespace

namespace {

// One rule for a value, whether written into the statement or bound: a NUL
// is refused, a number must be finite, a lone surrogate becomes U+FFFD and
// leaves the next character alone.
TEST_F(Connessione, ValoriNonRegistrabiliUnaRegolaPerOgniVia)
{
    db.Execute(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes, ComuProv) VALUES ('Z1', 'prima', 'ZZ')"));
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    struct {
        const char* via;
        QString sql;
        QVariantList parametri;
    } rifiutati[] = {
        {"testo, insert", QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes, ComuProv) VALUES ('Z2', '%1', 'ZZ')").arg(nul), {}},
        {"legato, update", QStringLiteral("UPDATE Comuni SET ComuDes = ? WHERE ComuCod = 'Z1'"), {nul}},
        {"legato, insert", QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes, ComuProv) VALUES ('Z3', ?, 'ZZ')"), {nul}},
        {"infinito", QStringLiteral("UPDATE Comuni SET ComuDes = ? WHERE ComuCod = 'Z1'"), {std::numeric_limits<double>::infinity()}},
        {"NaN", QStringLiteral("UPDATE Comuni SET ComuDes = ? WHERE ComuCod = 'Z1'"), {std::nan("")}},
        {"-infinito", QStringLiteral("UPDATE Comuni SET ComuDes = ? WHERE ComuCod = 'Z1'"), {-std::numeric_limits<double>::infinity()}},
    };
    for (const auto& r : rifiutati) {
        SCOPED_TRACE(r.via);
        try {
            db.Execute(r.sql, r.parametri);
            ADD_FAILURE() << "registrato";
        } catch (const Errore& e) {
            EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Carattere nullo non ammesso")) ||
                        e.Description().startsWith(QStringLiteral("Il valore numerico non è un numero finito")))
                << e.Description().toStdString();
        }
    }
    EXPECT_EQ(db.Execute(QStringLiteral("SELECT ComuDes FROM Comuni WHERE ComuCod = 'Z1'")).Fields(0).toString(), "prima");
    EXPECT_EQ(Conta("SELECT Count(*) FROM Comuni WHERE ComuCod IN ('Z2', 'Z3')"), 0);

    const QString alto = QStringLiteral("x") + QChar(0xD800) + QStringLiteral("yz");
    const QString basso = QStringLiteral("x") + QChar(0xDC00) + QStringLiteral("yz");
    const QString atteso = QStringLiteral("x") + QChar(QChar::ReplacementCharacter) + QStringLiteral("yz");
    const QString coppia = QStringLiteral("x") + QChar(0xD83D) + QChar(0xDE00) + QStringLiteral("y");
    for (const QString& t : {alto, basso}) {
        db.Execute(QStringLiteral("UPDATE Comuni SET ComuDes = '%1' WHERE ComuCod = 'Z1'").arg(t));
        EXPECT_EQ(db.Execute(QStringLiteral("SELECT ComuDes FROM Comuni WHERE ComuCod = 'Z1'")).Fields(0).toString(), atteso);
        db.Execute(QStringLiteral("UPDATE Comuni SET ComuDes = ? WHERE ComuCod = 'Z1'"), {t});
        EXPECT_EQ(db.Execute(QStringLiteral("SELECT ComuDes FROM Comuni WHERE ComuCod = 'Z1'")).Fields(0).toString(), atteso);
    }
    db.Execute(QStringLiteral("UPDATE Comuni SET ComuDes = ? WHERE ComuCod = 'Z1'"), {coppia});
    EXPECT_EQ(db.Execute(QStringLiteral("SELECT ComuDes FROM Comuni WHERE ComuCod = 'Z1'")).Fields(0).toString(), coppia);

    // A read kept for the next call: the same text with a lone surrogate
    // finds it again, and still reads the replaced character.
    db.Execute(QStringLiteral("UPDATE Comuni SET ComuDes = ? WHERE ComuCod = 'Z1'"), {atteso});
    const QString cerca = QStringLiteral("SELECT Count(*) FROM Comuni WHERE ComuDes = '%1'").arg(alto);
    for (int volta = 0; volta < 2; ++volta) EXPECT_EQ(db.Execute(cerca).Fields(0).toInt(), 1) << volta;
}

// Errors a user can meet say in Italian what happened, SQLite's text after it.
TEST_F(Connessione, ErroriDelDatabaseInItaliano)
{
    db.Execute(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes, ComuProv) VALUES ('Z1', 'uno', 'ZZ')"));
    try {
        db.Execute(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes, ComuProv) VALUES ('Z1', 'due', 'ZZ')"));
        ADD_FAILURE() << "chiave doppia registrata";
    } catch (const Errore& e) {
        EXPECT_TRUE(e.Description().startsWith(QStringLiteral("I dati violano un vincolo del database"))) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains(QStringLiteral("UNIQUE constraint failed"))) << e.Description().toStdString();
    }
}

// A file with damaged pages opens for reading, says so, and refuses every
// write, which would spread the damage.
TEST_F(Connessione, DatabaseDanneggiatoNonVieneScritto)
{
    EXPECT_FALSE(db.Danneggiato());
    db.Close();
    tavro::test::DanneggiaDatabase(percorso);
    db.Open(percorso);
    EXPECT_TRUE(db.Danneggiato());
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni"), 20);
    const char* scritture[] = {"INSERT INTO Regioni (RegiCod, RegiDes) VALUES (99, 'Nuova')",
                               "UPDATE Comuni SET ComuCap = '1' WHERE ComuCod = 'Z1'", "DELETE FROM Grande"};
    for (const char* s : scritture) {
        try {
            db.Execute(QString::fromLatin1(s));
            ADD_FAILURE() << s;
        } catch (const Errore& e) {
            EXPECT_TRUE(e.Description().contains(QStringLiteral("è danneggiato"))) << e.Description().toStdString();
        }
    }
    db.Close();
    db.Open(NuovoDatabase(QStringLiteral("sano.mdb")));
    EXPECT_FALSE(db.Danneggiato());
}

// The check runs beside the opening: every kind of write issued at once,
// before anything has asked for the check's result, waits for it (a check
// put off until needed starts then). On a damaged file it is refused and
// leaves nothing; on a sound one it is done.
TEST_F(Connessione, ScritturaSubitoDopoLAperturaAttendeIlControllo)
{
    db.Close();
    const QString danneggiato = NuovoDatabase(QStringLiteral("danneggiato.mdb"));
    tavro::test::DanneggiaDatabase(danneggiato);
    struct Caso {
        const char* nome;
        std::function<void(Connection&)> scrivi;
        const char* verifica; // counts what the write leaves
    };
    const Caso casi[] = {
        {"testo", [](Connection& c) { c.Execute(QStringLiteral("INSERT INTO Regioni (RegiCod, RegiDes) VALUES (99, 'Nuova')")); },
         "SELECT Count(*) FROM Regioni WHERE RegiCod = 99"},
        {"parametri",
         [](Connection& c) { c.Execute(QStringLiteral("UPDATE Regioni SET RegiDes = ? WHERE RegiCod = ?"), {QStringLiteral("Cambiata"), 1}); },
         "SELECT Count(*) FROM Regioni WHERE RegiDes = 'Cambiata'"},
        {"recordset", [](Connection& c) { c.ApriTabella(QStringLiteral("Regioni")).AddNew({QStringLiteral("RegiCod"), QStringLiteral("RegiDes")}, {98, QStringLiteral("Aggiunta")}); },
         "SELECT Count(*) FROM Regioni WHERE RegiCod = 98"},
        {"transazione",
         [](Connection& c) {
             c.BeginTrans();
             c.Execute(QStringLiteral("DELETE FROM Regioni WHERE RegiCod = 2"));
             c.CommitTrans();
         },
         "SELECT 1 - Count(*) FROM Regioni WHERE RegiCod = 2"},
        {"nuova tabella", [](Connection& c) { c.Execute(QStringLiteral("CREATE TABLE Nuova (Id LONG)")); }, nullptr},
    };
    for (const bool differito : {false, true})
    for (const QString& file : {danneggiato, NuovoDatabase(differito ? QStringLiteral("sano2.mdb") : QStringLiteral("sano.mdb"))}) {
        const bool guasto = file == danneggiato;
        for (const Caso& caso : casi) {
            SCOPED_TRACE(std::string(caso.nome) + (guasto ? " danneggiato" : " sano") + (differito ? " differito" : ""));
            Connection c;
            c.Open(file, differito);
            try {
                caso.scrivi(c);
                EXPECT_FALSE(guasto) << "scritto in un file danneggiato";
            } catch (const Errore& e) {
                EXPECT_TRUE(guasto) << e.Description().toStdString();
                EXPECT_TRUE(e.Description().contains(QStringLiteral("è danneggiato"))) << e.Description().toStdString();
                if (c.LivelloTransazione() > 0) c.RollbackTrans();
            }
            EXPECT_EQ(c.Danneggiato(), guasto);
            if (!caso.verifica) {
                // the table is there exactly when the write went through
                bool esiste = true;
                try {
                    c.Execute(QStringLiteral("SELECT Count(*) FROM Nuova"));
                } catch (const Errore& e) {
                    EXPECT_EQ(e.Number(), ErrTabellaInesistente);
                    esiste = false;
                }
                EXPECT_EQ(esiste, !guasto);
            } else {
                EXPECT_EQ(c.Execute(QString::fromLatin1(caso.verifica)).Fields(0).toLongLong(), guasto ? 0 : 1);
            }
        }
    }
}

// Closing while the check still runs (the destructor, Close, a second Open)
// neither hangs nor crashes, never gives the closed connection's notice, and
// leaves the file whole with no log behind.
TEST_F(Connessione, ChiusuraMentreIlControlloProcede)
{
    db.Close();
    // big enough that the check lasts well beyond the opening
    const QString grande = NuovoDatabase(QStringLiteral("grande.mdb"));
    tavro::test::AggiungiTabellaGrande(grande, 100000);
    int avvisi = 0;
    for (int volta = 0; volta < 3; ++volta) {
        Connection c;
        c.Open(grande);
        c.QuandoControllato([&] { ++avvisi; });
        if (volta == 1) c.Close();                   // closed at once
        if (volta == 2) c.Open(NuovoDatabase(QStringLiteral("altro.mdb"))); // opened again: the first closes
        // volta 0: the destructor
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(avvisi, 0) << "avviso di una connessione chiusa";
    EXPECT_FALSE(QFile::exists(grande + QStringLiteral("-wal")));
    // The closing does not wait for the check to end: it is stopped in the
    // middle of the pages (a quarter of a whole check: room for a loaded machine).
    QElapsedTimer t;
    qint64 intero = 0, interrotto = 0;
    for (int volta = 0; volta < 3; ++volta) {
        Connection pieno;
        pieno.Open(grande);
        t.start();
        EXPECT_FALSE(pieno.Danneggiato());
        intero = std::max(intero, t.nsecsElapsed());
        Connection breve;
        breve.Open(grande);
        QThread::msleep(2); // the check is under way
        t.start();
        breve.Close();
        interrotto = volta == 0 ? t.nsecsElapsed() : std::min(interrotto, t.nsecsElapsed());
    }
    EXPECT_LT(interrotto, intero / 4) << "chiusura " << interrotto / 1000 << " us, controllo " << intero / 1000 << " us";
    // a check put off until needed starts with its first need
    const auto fili = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    {
        const auto prima = fili();
        Connection differita;
        differita.Open(grande, true);
        EXPECT_EQ(fili(), prima);
        differita.QuandoControllato([] {});
        EXPECT_EQ(fili(), prima + 1);
        EXPECT_FALSE(differita.Danneggiato());
    }
    Connection c;
    c.Open(grande);
    EXPECT_FALSE(c.Danneggiato());
    EXPECT_EQ(c.Execute(QStringLiteral("SELECT Count(*) FROM Grande")).Fields(0).toLongLong(), 100000);
}

// The end of the check is posted to the opening thread's loop, never run
// inside the call; once per request, after the result is known too.
TEST_F(Connessione, AvvisoAFineControllo)
{
    int avvisi = 0;
    db.QuandoControllato([&] { ++avvisi; });
    EXPECT_EQ(avvisi, 0);
    QTRY_COMPARE(avvisi, 1);
    EXPECT_FALSE(db.Danneggiato());
    db.QuandoControllato([&] { ++avvisi; });
    EXPECT_EQ(avvisi, 1);
    QTRY_COMPARE(avvisi, 2);

    db.Close();
    tavro::test::DanneggiaDatabase(percorso);
    db.Open(percorso);
    bool visto = false;
    db.QuandoControllato([&] { visto = db.Danneggiato(); });
    QTRY_VERIFY(visto);
    EXPECT_EQ(avvisi, 2);
    db.Close();
    try {
        db.QuandoControllato([] {});
        ADD_FAILURE() << "richiesta accettata su una connessione chiusa";
    } catch (const Errore& e) {
        EXPECT_EQ(e.Number(), ErrOggettoChiuso);
    }
}

} // namespace

namespace {

// A write that finds the disk full makes SQLite take the whole transaction
// back on its own. The levels still open then refuse a new level (a
// savepoint would start a new transaction of its own, deferred) and their
// commit (it would report saved what is gone); the refused commit takes its
// level back, which brings the connection back to no transaction.
TEST_F(Connessione, TransazioneAnnullataDalDatabase)
{
    db.Execute("CREATE TABLE Pieno (Id INTEGER, T TEXT)");
    db.BeginTrans();
    db.Execute("INSERT INTO Regioni VALUES ('X', 'Prima del disco pieno')");
    const QByteArray limite = "PRAGMA max_page_count = " + QByteArray::number(Conta("SELECT page_count FROM pragma_page_count"));
    ASSERT_EQ(sqlite3_exec(db.Handle(), limite.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(db.Execute("INSERT INTO Pieno VALUES (1, ?)", {QString(200000, 'x')}), Errore);
    ASSERT_TRUE(sqlite3_get_autocommit(db.Handle())) << "la transazione non è stata annullata: il caso non si presenta";
    for (const std::function<void()>& passo : {std::function<void()>([this] { db.BeginTrans(); }),
                                               std::function<void()>([this] { db.CommitTrans(); })}) {
        try {
            passo();
            ADD_FAILURE() << "accettato";
        } catch (const Errore& e) {
            EXPECT_TRUE(e.Description().contains(QStringLiteral("annullata"))) << e.what();
        }
        EXPECT_TRUE(sqlite3_get_autocommit(db.Handle()));
    }
    EXPECT_EQ(db.LivelloTransazione(), 0);
    ASSERT_EQ(sqlite3_exec(db.Handle(), "PRAGMA max_page_count = 1073741823", nullptr, nullptr, nullptr), SQLITE_OK);
    db.BeginTrans();
    EXPECT_FALSE(sqlite3_get_autocommit(db.Handle()));
    db.Execute("INSERT INTO Regioni VALUES ('Y', 'Dopo')");
    db.CommitTrans();
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni WHERE RegiCod IN ('X', 'Y')"), 1);
}

// The statement hook sees each statement the caller runs, once and before
// it runs, not those the layer runs for it; a throw from it leaves the
// statement unrun.
TEST_F(Connessione, LOsservatoreVedeLeIstruzioniDelChiamantePrimaCheCorrano)
{
    QStringList viste;
    db.PrimaDiOgniIstruzione([&](const QString& sql) {
        viste << sql;
        if (sql.contains(QStringLiteral("'Rifiutata'"))) throw Errore(3000, QStringLiteral("Disco pieno"));
    });
    db.Execute(QStringLiteral("SELECT * INTO Copia FROM Regioni"));
    db.Execute("SELECT Count(*) FROM Copia", QVariantList());
    long righe = 0;
    db.Scorri(QStringLiteral("SELECT RegiCod FROM Regioni WHERE RegiCod = ?"), {QStringLiteral("X")},
              [&](const auto&) { ++righe; });
    EXPECT_EQ(viste, QStringList({QStringLiteral("SELECT * INTO Copia FROM Regioni"),
                                  QStringLiteral("SELECT Count(*) FROM Copia"),
                                  QStringLiteral("SELECT RegiCod FROM Regioni WHERE RegiCod = ?")}));
    EXPECT_THROW(db.Execute(QStringLiteral("INSERT INTO Regioni VALUES ('Z', 'Rifiutata')")), Errore);
    db.PrimaDiOgniIstruzione(nullptr);
    EXPECT_EQ(Conta(QStringLiteral("SELECT Count(*) FROM Regioni WHERE RegiCod = 'Z'")), 0);
    EXPECT_EQ(viste.size(), 4);
}

} // namespace

namespace {

int RifiutaCommit(void*) { return 1; }

// A COMMIT that SQLite refuses, whether it then takes the transaction back
// itself (a commit hook) or stays inside it holding the write lock (a
// deferred constraint): the failed confirmation leaves no level open and
// nothing of the block written, another process can write at once, and the
// next block is saved.
TEST_F(Connessione, CommitRifiutatoNonLasciaLaTransazioneAperta)
{
    ASSERT_EQ(sqlite3_exec(db.Handle(),
                           "CREATE TABLE Padre (Id INTEGER PRIMARY KEY);"
                           "CREATE TABLE Figlio (Id INTEGER, P INTEGER REFERENCES Padre (Id) DEFERRABLE INITIALLY DEFERRED)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    struct Caso {
        const char* nome;
        std::function<void()> prepara, ripristina;
        const char* scrittura;
    };
    const Caso casi[] = {
        {"commit hook", [this] { sqlite3_commit_hook(db.Handle(), RifiutaCommit, nullptr); },
         [this] { sqlite3_commit_hook(db.Handle(), nullptr, nullptr); }, "INSERT INTO Figlio VALUES (1, NULL)"},
        {"vincolo differito", [this] { sqlite3_exec(db.Handle(), "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr); },
         [this] { sqlite3_exec(db.Handle(), "PRAGMA foreign_keys = OFF", nullptr, nullptr, nullptr); },
         "INSERT INTO Figlio VALUES (1, 99)"},
    };
    for (const bool annidata : {false, true})
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + (annidata ? ", livello interno confermato" : ", livello interno annullato"));
            c.prepara();
            try {
                Transazione t(db);
                db.Execute("INSERT INTO Regioni VALUES ('X', 'Non registrata')");
                {
                    // an inner block confirmed: final only with the outer one
                    Transazione interna(db);
                    db.Execute(QString::fromLatin1(c.scrittura));
                    if (annidata) interna.Conferma();
                    else interna.Annulla();
                    db.Execute(QString::fromLatin1(c.scrittura));
                }
                t.Conferma();
                ADD_FAILURE() << "confermata";
            } catch (const Errore& e) {
                EXPECT_FALSE(e.Description().isEmpty());
            }
            c.ripristina();
            EXPECT_EQ(db.LivelloTransazione(), 0);
            EXPECT_TRUE(sqlite3_get_autocommit(db.Handle())) << "transazione rimasta aperta";
            // another user of the file writes at once: no lock is left held
            {
                sqlite3* altro = nullptr;
                ASSERT_EQ(sqlite3_open(QFile::encodeName(percorso).constData(), &altro), SQLITE_OK);
                EXPECT_EQ(sqlite3_exec(altro, "INSERT INTO Padre VALUES (NULL)", nullptr, nullptr, nullptr), SQLITE_OK)
                    << sqlite3_errmsg(altro);
                sqlite3_close(altro);
            }
            EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni WHERE RegiCod = 'X'"), 0);
            EXPECT_EQ(Conta("SELECT Count(*) FROM Figlio"), 0);
            {
                Transazione t(db);
                db.Execute("INSERT INTO Regioni VALUES ('Y', 'Registrata')");
                t.Conferma();
            }
            EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni WHERE RegiCod = 'Y'"), 1);
            db.Execute("DELETE FROM Regioni WHERE RegiCod = 'Y'");
        }

    // A block left by an exception takes back its own level, not the outer one.
    db.BeginTrans();
    db.Execute("INSERT INTO Regioni VALUES ('QE', 'Esterna')");
    try {
        Transazione t(db);
        db.Execute("INSERT INTO Regioni VALUES ('QI', 'Interna')");
        throw Errore(ErrGenerico, QStringLiteral("passo fallito"));
    } catch (const Errore&) {
    }
    EXPECT_EQ(db.LivelloTransazione(), 1);
    db.CommitTrans();
    EXPECT_EQ(Conta("SELECT Count(*) FROM Regioni WHERE RegiCod IN ('QE', 'QI')"), 1);
}

} // namespace

namespace {

// A disk that refuses the log's index as a full, read-only or failing disk
// does: the index of a file opened through this VFS cannot grow, with the
// system's error `g_errore`.
int g_errore = 0;
sqlite3_io_methods g_metodi{};
sqlite3_vfs g_discoGuasto{};

int IndiceRifiutato(sqlite3_file*, int, int, int, void volatile**)
{
    errno = g_errore;
    return SQLITE_IOERR_SHMSIZE;
}

int ApriSulDiscoGuasto(sqlite3_vfs* vfs, const char* nome, sqlite3_file* f, int flags, int* uscita)
{
    auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int rc = base->xOpen(base, nome, f, flags, uscita);
    if (rc == SQLITE_OK && f->pMethods && (flags & SQLITE_OPEN_MAIN_DB)) {
        if (!g_metodi.xShmMap) {
            g_metodi = *f->pMethods;
            g_metodi.xShmMap = IndiceRifiutato;
        }
        f->pMethods = &g_metodi;
    }
    return rc;
}

// At the opening, a database that cannot be written says so in Italian and
// says why, as the other database errors do.
TEST_F(Connessione, DatabaseNonScrivibileAllAperturaLoDiceInItaliano)
{
    db.Close();
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    g_discoGuasto = *base;
    g_discoGuasto.zName = "disco_guasto";
    g_discoGuasto.pAppData = base;
    g_discoGuasto.xOpen = ApriSulDiscoGuasto;
    ASSERT_EQ(sqlite3_vfs_register(&g_discoGuasto, 1), SQLITE_OK);
    struct Ripristina {
        sqlite3_vfs* base;
        ~Ripristina()
        {
            sqlite3_vfs_unregister(&g_discoGuasto);
            sqlite3_vfs_register(base, 1);
        }
    } ripristina{base};
    struct Caso {
        int errore;
        const char* perche;
    };
    const Caso casi[] = {
        {ENOSPC, "il disco è pieno"},
        {EROFS, "il disco è di sola lettura"},
        {EIO, "errore di lettura o scrittura sul disco"},
    };
    for (const bool anticipata : {false, true})
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.perche) + (anticipata ? " (anticipata)" : ""));
            g_errore = c.errore;
            if (anticipata) AnticipaApertura(percorso);
            Connection altra;
            try {
                altra.Open(percorso);
                ADD_FAILURE() << "aperto";
            } catch (const Errore& e) {
                EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Il database %1 non può essere aperto in scrittura: %2 (")
                                                           .arg(QFileInfo(percorso).absoluteFilePath(), QString::fromUtf8(c.perche))))
                    << e.Description().toStdString();
            }
            EXPECT_FALSE(altra.IsOpen());
        }
}

} // namespace
