// The Jet dialect run on a real database: each case runs its statements
// (one per line) inside a transaction that is rolled back afterwards, then
// reads the check query and compares its rows as text.
#include "platform/db/db.h"
#include "tests/support/fixture.h"

#include <QDate>

using namespace platform;
using namespace platform::db;

namespace {

// Runs Jet statements on a small known database and compares what comes back as one line of text.
// Testo and Righe turn a result into that text, with | between fields and ; between rows, and the
// table of cases states its expectations in the same form. The fixture fills Prova, Tipi and
// Gruppi through Execute, so its own Jet statements pass the same way as those under test. Two
// further tests look at the translated text by itself and at statements that must be refused
// without changing the data.
QString Testo(const QVariant& v)
{
    // Null is tested first because its text would otherwise be empty. The cases rely on the
    // difference: Len(Null) must read Null, while Cod joined with & must vanish, as in "Città-".
    if (v.isNull()) return QStringLiteral("Null");
    switch (v.typeId()) {
    // The time is written even at midnight, so a pure date reads "2024-03-07 00:00:00" and a pure
    // time shows the day 1899-12-30.
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Fifteen significant digits hide binary rounding noise and drop needless zeros: CDbl('2,5') *
    // 2 reads "5". The point used here is unrelated to the comma that CStr and & put into their
    // own text.
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    default: return v.toString();
    }
}

// Walks from the current row without rewinding, so it expects a recordset fresh from Execute. No
// rows give an empty string, which is what the case looking for 'citta' expects. Separators inside
// values are not escaped: in the Trim case the last | belongs to the value.
QString Righe(Recordset rs)
{
    QStringList righe;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList c;
        for (int i = 0; i < rs.FieldCount(); ++i) c << Testo(rs.Fields(i));
        righe << c.join('|');
    }
    return righe.join(';');
}

class TraduzioneJet : public tavro::test::TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        db.Open(NuovoDatabase());
        // Prova gets Id 1 to 4 in this order, and its flags are written as True, 0, 255 and Null
        // so that the yes/no cases meet different spellings. Tipo 3 of gamma has no row in Tipi,
        // so inner joins lose it; type Due has no group, so the nested LEFT JOIN shows Null there.
        for (const char* s : {
                 "CREATE TABLE Prova (Id COUNTER, Nome TEXT(50), Data DATETIME, Flag YESNO, Num DOUBLE, Cod INTEGER, Tipo INTEGER)",
                 "CREATE TABLE Tipi (TipoId INTEGER PRIMARY KEY, TipoDes TEXT(20), GruppoId INTEGER)",
                 "CREATE TABLE Gruppi (GruppoId INTEGER PRIMARY KEY, GruppoDes TEXT(20))",
                 "INSERT INTO Prova (Nome, Data, Flag, Num, Cod, Tipo) VALUES ('Alfa', #12/31/2009#, True, 3.5, 12, 1)",
                 "INSERT INTO Prova (Nome, Data, Flag, Num, Cod, Tipo) VALUES ('Beta', #03/07/2024#, 0, 10, 7, 2)",
                 "INSERT INTO Prova (Nome, Data, Flag, Num, Cod, Tipo) VALUES ('Città', #03/07/2024 14:30:00#, 255, -2.25, Null, 1)",
                 "INSERT INTO Prova (Nome, Data, Flag, Num, Cod, Tipo) VALUES ('gamma', #1/5/1999#, Null, 0, 100, 3)",
                 "INSERT INTO Tipi VALUES (1, 'Uno', 10)", "INSERT INTO Tipi VALUES (2, 'Due', Null)",
                 "INSERT INTO Gruppi VALUES (10, 'Dieci')"})
            db.Execute(QString::fromUtf8(s));
    }
    Connection db;
};

struct Caso {
    const char* nome;
    const char* jet;      // statements, one a line
    // A check query is needed when the last statement writes. Some pack two facts into one number:
    // for the temporary table, 1 * 10 + 0 = 10 means found among the temporary tables and absent
    // from the permanent ones, while 11 would mean both.
    const char* verifica; // query whose rows are compared ("" = the last statement's rows)
    // Rows in the form Righe produces: "Alfa-12;Beta-7;Città-" is three rows of one field,
    // "2024|3|7" one row of three.
    const char* atteso;
};

// Some results worth working out: CInt(2.5) is 2 and CLng(3.5) is 4, as halves go to the even
// number, while Int goes down, so -2.25 gives -3. DateAdd of a month to 31 January 2024 stops at
// 29 February. DateDiff 'yyyy' subtracts the years, 2030 - 2024 = 6. @@IDENTITY stays 5 after the
// insert into Tipi, whose key is given by hand, and comes back as one row although Prova then
// holds five. The copy through Wk2 lacks Id, so columns are matched by name and the new row gets
// 5.
const Caso casi[] = {
    // date literals, stored as text that sorts and compares like dates
    {"data", "SELECT Nome FROM Prova WHERE Data = #03/07/2024#", "", "Beta"},
    {"data e ora", "SELECT Nome FROM Prova WHERE Data = #03/07/2024 14:30:00#", "", "Città"},
    {"data e ora AM/PM", "SELECT Nome FROM Prova WHERE Data = #3/7/2024 2:30:00 PM#", "", "Città"},
    {"confronto e ordine di date", "SELECT Nome, Data FROM Prova WHERE Data >= #12/31/2009# ORDER BY Data DESC", "",
     "Città|2024-03-07 14:30:00;Beta|2024-03-07 00:00:00;Alfa|2009-12-31 00:00:00"},
    {"ora sola sul 30/12/1899", "UPDATE Prova SET Data = #14:05:00# WHERE Id = 1", "SELECT Data FROM Prova WHERE Id = 1",
     "1899-12-30 14:05:00"},
    // TOP n, also in a sub-query
    {"top", "Select TOP 1 Nome From Prova Order by Id Desc ", "", "gamma"},
    {"top nella sottoquery", "SELECT Nome FROM Prova WHERE Id IN (SELECT TOP 2 Id FROM Prova ORDER BY Num DESC) ORDER BY Id",
     "", "Alfa;Beta"},
    // @@IDENTITY: the last autonumber of this connection, whatever the table
    {"@@identity", "INSERT INTO Prova (Nome) VALUES ('Nuovo')\nINSERT INTO Tipi VALUES (3, 'Tre', Null)",
     "SELECT @@IDENTITY FROM Prova", "5"},
    // SELECT ... INTO keeps the declared types
    {"select into", "Select * into Wk1 From Prova Where Flag = True", "SELECT Nome, Data, Flag FROM Wk1 WHERE Nome = 'CITTÀ'",
     "Città|2024-03-07 14:30:00|True"},
    {"select into: tabella temporanea", "Select * into Wk4 From Prova",
     "SELECT (SELECT Count(*) FROM sqlite_temp_master WHERE name = 'Wk4') * 10 + "
     "(SELECT Count(*) FROM sqlite_master WHERE name = 'Wk4')",
     "10"},
    {"delete *", "DELETE * FROM Prova WHERE Nome = 'alfa'", "SELECT Count(*) FROM Prova", "3"},
    {"delete t.*", "delete Prova.* FROM Prova WHERE Cod > 10", "SELECT Nome FROM Prova ORDER BY Id", "Beta;Città"},
    // the work-table copy: key dropped, rows back in by column name
    {"insert select * per nome",
     "Select * into Wk2 From Prova Where Id = 2\nAlter Table [Wk2] Drop Column [Id]\nUpdate Wk2 Set Nome = 'Copia', Flag = True\n"
     "Insert into Prova select * from Wk2\nDrop table Wk2",
     "SELECT Id, Nome, Data, Flag, Cod FROM Prova WHERE Nome = 'copia'", "5|Copia|2024-03-07 00:00:00|True|7"},
    {"drop column di un sì/no", "Select * into Wk3 From Prova\nAlter Table [Wk3] Drop Column [Flag]\nINSERT INTO Wk3 (Nome) VALUES ('x')",
     "SELECT Count(*) FROM Wk3", "5"},
    {"tabella con nome di funzione", "CREATE TABLE Date (Left INTEGER)\nINSERT INTO Date (Left) VALUES (Len('abc'))",
     "SELECT Left FROM Date", "3"},
    {"create table jet",
     "Create TABLE WkDateInter (DataId COUNTER, DataVal DATETIME, FlagIniFinePer TEXT, Si YESNO)\n"
     "INSERT INTO WkDateInter (DataVal, FlagIniFinePer, Si) VALUES (#01/02/2024#, 'i', 255)\n"
     "INSERT INTO WkDateInter (DataVal, FlagIniFinePer, Si) VALUES (#01/01/2024#, 'F', 1)",
     "SELECT DataId, DataVal, FlagIniFinePer, Si FROM WkDateInter WHERE FlagIniFinePer = 'f' OR Si = True ORDER BY DataVal",
     "2|2024-01-01 00:00:00|F|True;1|2024-01-02 00:00:00|i|True"},
    {"alter table add column", "ALTER TABLE Tipi ADD COLUMN Nota TEXT(10)\nUPDATE Tipi SET Nota = 'Àbc' WHERE TipoId = 1",
     "SELECT TipoId FROM Tipi WHERE Nota = 'àBC'", "1"},
    // Like: Jet's and ADO's wildcards, case and accented capitals ignored
    {"like *", "SELECT Nome FROM Prova WHERE Nome Like 'a*' OR Nome Like '*MMA'", "", "Alfa;gamma"},
    {"like ? e #", "SELECT Nome FROM Prova WHERE Nome Like 'B?TA' OR Cod Like '1##'", "", "Beta;gamma"},
    {"like % e _", "SELECT Nome FROM Prova WHERE Nome Like '%TT_'", "", "Città"},
    {"like classi", "SELECT Nome FROM Prova WHERE Nome Like '[a-b]*' AND Nome Like '[!a]*'", "", "Beta"},
    {"like accentato", "SELECT Nome FROM Prova WHERE Nome Like 'CITTÀ'", "", "Città"},
    {"like non confonde a e à", "SELECT Nome FROM Prova WHERE Nome Like 'citta'", "", ""},
    // & concatenation: Null as "", looser than arithmetic
    {"concatenazione", "SELECT Nome & '-' & Cod FROM Prova WHERE Id <= 3 ORDER BY Id", "", "Alfa-12;Beta-7;Città-"},
    {"concatenazione e aritmetica", "SELECT Cod + 1 & 'x' FROM Prova WHERE Id = 1", "", "13x"},
    {"concatenazione dopo una parola chiave", "SELECT Nome FROM Prova WHERE Nome & '-' & Cod = 'Alfa-12'", "", "Alfa"},
    {"concatenazione di numeri in forma regionale", "SELECT Num & '', 'n. ' & Cod & '/' & Num FROM Prova WHERE Id = 1", "",
     "3,5|n. 12/3,5"},
    // yes/no as -1/0 whatever was written; True/False as Jet compares them
    {"vero", "SELECT Nome FROM Prova WHERE Flag = True ORDER BY Id", "", "Alfa;Città"},
    {"falso", "SELECT Nome FROM Prova WHERE Flag = False ORDER BY Id", "", "Beta;gamma"},
    {"diverso da zero", "SELECT Nome FROM Prova WHERE Flag <> 0 ORDER BY Id", "", "Alfa;Città"},
    {"meno uno", "SELECT Count(*) FROM Prova WHERE Flag = -1", "", "2"},
    {"scritture normalizzate", "UPDATE Prova SET Flag = 1 WHERE Id = 2\nUPDATE Prova SET Flag = Null WHERE Id = 1",
     "SELECT Flag + 0 FROM Prova ORDER BY Id", "0;-1;-1;0"},
    {"nomi tra quadre", "SELECT [Nome] FROM [Prova] WHERE [Prova].[Id] = 2", "", "Beta"},
    {"join annidati",
     "SELECT Nome, TipoDes, GruppoDes FROM Prova INNER JOIN (Tipi LEFT JOIN Gruppi ON Tipi.GruppoId = Gruppi.GruppoId) ON "
     "Prova.Tipo = Tipi.TipoId ORDER BY Prova.Id",
     "", "Alfa|Uno|Dieci;Beta|Due|Null;Città|Uno|Dieci"},
    {"right join", " Select Count(*) From Regioni RIGHT JOIN COMUNI ON Regioni.RegiCod = COMUNI.ComuReg ", "", "7904"},
    {"join su due condizioni",
     "SELECT Nome FROM Prova INNER JOIN Tipi ON (Prova.Tipo = Tipi.TipoId) AND (Prova.Cod = 12)", "", "Alfa"},
    // Jet functions
    {"iif annidato",
     "SELECT IIf([Nome]='alfa','A',IIf([Nome]='BETA','B','Altro')) AS X FROM Prova WHERE Id <= 3 ORDER BY Id", "", "A;B;Altro"},
    {"val e format", "SELECT Format(Val(' 1 2abc'), '00'), Format(Cod, '00000'), Format(Num, '0.00') FROM Prova WHERE Id = 1",
     "", "12|00012|3,50"},
    {"format con nome e sezioni",
     "SELECT Format(1234.5, 'Standard'), Format(3.456, 'Fixed'), Format(0.25, 'Percent'), Format(Num, 'General Number'), "
     "Format(-2, '0;(0)'), Format(0, '0;(0);\"zero\"') FROM Prova WHERE Id = 1",
     "", "1.234,50|3,46|25,00%|3,5|(2)|zero"},
    {"format date", "SELECT Format(Data, 'dd/mm/yyyy'), Format(Data, 'DD.MM.YY'), Format(Data, 'hh:nn') FROM Prova WHERE Id = 3",
     "", "07/03/2024|07.03.24|14:30"},
    {"nz int cint clng", "SELECT Nz(Cod, 0), Int(Num), CInt(2.5), CLng(3.5), Int(-2.5) FROM Prova WHERE Id = 3", "",
     "0|-3|2|4|-3"},
    {"cdbl cstr len", "SELECT CDbl('2,5') * 2, CStr(Num), Len(Nome), Len(Null) FROM Prova WHERE Id = 1", "", "5|3,5|4|Null"},
    {"left right mid", "SELECT Left(Nome, 2), Right(Nome, 3), Mid(Nome, 2, 2), Mid(Nome, 3) FROM Prova WHERE Id = 3", "",
     "Ci|ttà|it|ttà"},
    {"ucase lcase trim", "SELECT UCase(Nome), LCase('ÀB'), Trim('  x  ') & '|' FROM Prova WHERE Id = 3", "", "CITTÀ|àb|x|"},
    {"year month day", "SELECT Year(Data), Month(Data), Day(Data) FROM Prova WHERE Id = 3", "", "2024|3|7"},
    {"datevalue timevalue", "SELECT DateValue(Data), TimeValue(Data) FROM Prova WHERE Id = 3", "",
     "2024-03-07 00:00:00|1899-12-30 14:30:00"},
    {"dateadd datediff",
     "SELECT DateAdd('d', 30, Data), DateAdd('m', 1, #01/31/2024#), DateDiff('d', #12/31/2009#, Data), DateDiff('yyyy', Data, "
     "#01/01/2030#) FROM Prova WHERE Id = 2",
     "", "2024-04-06 00:00:00|2024-02-29 00:00:00|5180|6"},
    {"now e date", "SELECT Count(*) FROM Prova WHERE Year(Date()) >= 2024 AND Now() >= Date() AND Data < Now()", "", "4"},
    {"mod", "SELECT Cod Mod 5 FROM Prova WHERE Id = 1", "", "2"},
    // quoted literals are never rewritten
    {"letterali intatti", "SELECT 'a # b * [c] True & @@IDENTITY TOP 1 -- x', \"d'i \"\"e\"\"\" FROM Prova WHERE Id = 1", "",
     "a # b * [c] True & @@IDENTITY TOP 1 -- x|d'i \"e\""},
    {"punto e virgola finale", "SELECT Nome FROM Prova WHERE Id = 1;", "", "Alfa"},
    // text comparisons and order ignore case, accented capitals included
    {"uguaglianza senza maiuscole", "SELECT Nome FROM Prova WHERE Nome = 'CITTÀ' OR Nome = 'ALFA' ORDER BY Id", "", "Alfa;Città"},
    {"ordine italiano", "SELECT Nome FROM Prova ORDER BY Nome", "", "Alfa;Beta;Città;gamma"},
    {"comuni", "SELECT Count(*) FROM Comuni WHERE ComuDes = 'ROMA' AND ComuCod = 'h501'", "", "1"},
};

// The cases share one database, so their independence rests on the rollback. Without it the row
// added by the @@IDENTITY case would still be there for "delete *", which expects 3 rows left of
// 4.
TEST_F(TraduzioneJet, TabellaDeiCasi)
{
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // SQLite undoes schema changes too, so the tables a case creates, alters or drops go back
        // with its rows.
        db.BeginTrans();
        try {
            Recordset ultimo;
            // Statements go one at a time because Execute refuses more than one in a call; a
            // newline therefore can't be used inside a statement here. The recordset of the last
            // one is kept for cases without a check query.
            for (const QString& s : QString::fromUtf8(c.jet).split('\n')) ultimo = db.Execute(s);
            // The first character tells whether there is a check query. It has to run before the
            // rollback, while the changes of the case can still be seen.
            const QString r = *c.verifica ? Righe(db.Execute(QString::fromUtf8(c.verifica))) : Righe(ultimo);
            EXPECT_EQ(r.toStdString(), c.atteso);
        } catch (const Errore& e) {
            // An error is recorded against the case named in the trace and the loop goes on, so
            // one refused statement doesn't hide the results of the rest.
            ADD_FAILURE() << e.what();
        }
        // Standing after the catch, the rollback also runs when a statement threw; otherwise the
        // next BeginTrans would find the transaction still open.
        db.RollbackTrans();
    }
}

TEST_F(TraduzioneJet, TestoTradotto)
{
    // Only the text is translated and nothing is executed, so the tables named need not exist.
    // Runs of spaces are collapsed so that the gap left by a removed TOP 1 or * doesn't matter;
    // for the same reason a literal with double spaces would not be compared faithfully here.
    auto t = [](const char* s) { return TraduciJet(QString::fromUtf8(s)).simplified().toStdString(); };
    // TOP 1 leaves its place after Select and comes back as LIMIT 1 at the very end, after the
    // ordering it depends on.
    EXPECT_EQ(t("Select TOP 1 DittaCod From Aziende Order by DittaCod Desc "),
              "Select DittaCod From Aziende Order by DittaCod Desc LIMIT 1");
    EXPECT_EQ(t("DELETE * FROM Semafori WHERE SemaData < #12/31/2009#"),
              "DELETE FROM Semafori WHERE SemaData < '2009-12-31 00:00:00'");
    // The same signs are treated differently by position: #1#, * and True inside the quotes stay
    // as they are, with '' not ending the literal, while the True outside becomes -1.
    EXPECT_EQ(t("UPDATE T SET A = 'It''s #1# * True' WHERE B = True"), "UPDATE T SET A = 'It''s #1# * True' WHERE B = -1");
}

TEST_F(TraduzioneJet, IstruzioniErrateNonToccanoIlDatabase)
{
    struct Errata {
        const char* jet;
        const char* descrizione; // a piece of the description
    };
    // The first seven are malformed as text; the last two are well formed and fail on a column
    // that SQLite doesn't know. A second statement is refused even when the first is valid, and a
    // comment before the semicolon doesn't hide it, since -- ends at the newline. A semicolon
    // after a lone statement is accepted, as a case above shows, but by itself it counts as empty.
    const Errata errate[] = {
        {"UPDATE Prova SET Data = #13/45/2024#", "Data non valida"},
        {"UPDATE Prova SET Data = #03/07/2024", "Data non chiusa"},
        {"UPDATE Prova SET Nome = 'x", "non chiuso"},
        {"UPDATE Prova SET Nome = 'x'; DELETE FROM Prova", "più di un'istruzione"},
        {"UPDATE Prova SET Nome = 'x' -- c\n; DELETE FROM Prova", "più di un'istruzione"},
        {"   ", "vuota"},
        {";", "vuota"},
        {"UPDATE Prova SET Colonna = 1", "no such column"},
        {"UPDATE Prova SET Nome = 'x' WHERE Manca = 1", "no such column"},
    };
    // The rows are taken in full and in key order before the loop, which opens no transaction: a
    // statement that got through, even in part, would show in the comparison at the end.
    const QString prima = Righe(db.Execute("SELECT * FROM Prova ORDER BY Id"));
    for (const Errata& e : errate) {
        SCOPED_TRACE(e.jet);
        try {
            db.Execute(QString::fromUtf8(e.jet));
            ADD_FAILURE() << "nessun errore";
        } catch (const Errore& x) {
            // Just a piece of the description is looked for, so the wording around it may change,
            // but the error must also carry a number other than 0.
            EXPECT_TRUE(x.Description().contains(QString::fromUtf8(e.descrizione))) << x.what();
            EXPECT_NE(x.Number(), 0);
        }
    }
    EXPECT_EQ(Righe(db.Execute("SELECT * FROM Prova ORDER BY Id")), prima);
}

} // namespace
