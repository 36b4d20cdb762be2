// Detached recordsets: fields and types, navigation, Filter, Sort, Clone,
// edits of one table, life after the connection closes.
#include "platform/db/db.h"
#include "tests/support/fixture.h"

#include <sqlite3.h>

using namespace platform;
using namespace platform::db;

namespace {

// Checks Recordset behaviour against five fixed rows whose values are known in advance. SetUp runs
// again before each test and writes the rows through the same Execute the tests read with, so keys
// 1 to 5 follow insertion order and the expected key lists rest on that. Colonna flattens a
// filtered or sorted recordset into one comma-joined string, so that one comparison covers both
// contents and order. Tests that edit or close the connection work on their own SetUp and don't
// disturb the others.
class RecordsetDb : public tavro::test::TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        db.Open(NuovoDatabase());
        db.Execute("CREATE TABLE CantieriProva (CantCod COUNTER, CantDes TEXT(40), CantData DATETIME, CantChiuso YESNO, CantImporto DOUBLE)");
        // The rows carry the awkward values the tests lean on: an accented initial beside a plain
        // capital, a Null date, the same date in rows 1 and 5, an apostrophe, and yes/no written
        // as 0, -1 and 255. Changing one shifts the expected key lists.
        const char* righe[][3] = {{"Ponte", "#01/15/2024#", "0"}, {"àrgine", "#02/01/2023#", "-1"}, {"Scuola", "Null", "0"}, {"Argine Nord", "#03/10/2024#", "255"}, {"O'Hara", "#01/15/2024#", "0"}};
        double importo = 100;
        for (const auto& r : righe) {
            // The apostrophe is doubled so that O'Hara stays one literal. Dates and flags go in
            // unquoted as Jet literals, and the amount gets a decimal point whatever the locale.
            db.Execute(QStringLiteral("INSERT INTO CantieriProva (CantDes, CantData, CantChiuso, CantImporto) VALUES ('%1', %2, %3, %4)")
                           .arg(QString::fromUtf8(r[0]).replace('\'', QStringLiteral("''")), QString::fromUtf8(r[1]),
                                QString::fromUtf8(r[2]))
                           .arg(importo));
            // Keys 1 to 5 get 100, 150.5, 201, 251.5 and 302, so sorting by amount downwards gives
            // the keys in reverse.
            importo += 50.5;
        }
    }
    // The by-value parameter is a second handle on the same recordset, filter included, not a
    // Clone: don't count on the caller's current row after the walk. A Null field becomes an empty
    // piece between commas.
    static QString Colonna(Recordset rs, const char* campo)
    {
        QStringList v;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) v << rs.Fields(QString::fromUtf8(campo)).toString();
        return v.join(',');
    }
    Connection db;
};

TEST_F(RecordsetDb, CampiTipiENavigazione)
{
    Recordset rs = db.Execute("SELECT * FROM CantieriProva ORDER BY CantCod");
    ASSERT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.FieldInfo(0).Type, adInteger);
    EXPECT_EQ(rs.FieldInfo(1).Type, adVarWChar);
    // The size comes from the declared TEXT(40), not from the longest value read, which has 11
    // characters.
    EXPECT_EQ(rs.FieldInfo(1).DefinedSize, 40);
    EXPECT_EQ(rs.FieldInfo(2).Type, adDate);
    EXPECT_EQ(rs.FieldInfo(3).Type, adBoolean);
    EXPECT_EQ(rs.FieldInfo(4).Type, adDouble);
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(rs.Fields("cantdes").toString(), "Ponte");
    EXPECT_EQ(rs.Fields("[CANTDES]").toString(), "Ponte");
    // An unknown name gives -1 here, while Fields throws ErrCampoInesistente for it further down.
    EXPECT_EQ(rs.IndiceCampo("Manca"), -1);
    EXPECT_EQ(rs.Fields("CantData").toDateTime(), QDateTime(QDate(2024, 1, 15), QTime(0, 0)));
    rs.MoveLast();
    EXPECT_EQ(rs.AbsolutePosition(), 5);
    // Stepping off row 5 reaches Eof quietly; it is the next step, taken from Eof, that throws.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.MoveNext(), Errore);
    try {
        rs.Fields("CantDes");
        ADD_FAILURE();
    } catch (const Errore& e) {
        EXPECT_EQ(e.Number(), ErrNessunRecordCorrente);
    }
    // Eof sits just after the last row, so one step back lands on row 5 again.
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields(1).toString(), "O'Hara");
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    // Positions count from 1 and can be set even from Bof; the third row is Scuola, the one with
    // the Null date.
    rs.SetAbsolutePosition(3);
    EXPECT_TRUE(rs.Fields("CantData").isNull());
    try {
        rs.Fields("Manca");
        ADD_FAILURE();
    } catch (const Errore& e) {
        EXPECT_EQ(e.Number(), ErrCampoInesistente);
        EXPECT_TRUE(e.Description().contains("Manca"));
    }
    const Recordset vuoto = db.Execute("SELECT * FROM CantieriProva WHERE CantCod = 0");
    EXPECT_TRUE(vuoto.Eof());
    EXPECT_TRUE(vuoto.Bof());
    EXPECT_EQ(vuoto.RecordCount(), 0);
}

TEST_F(RecordsetDb, FiltroAdo)
{
    Recordset rs = db.Execute("SELECT * FROM CantieriProva ORDER BY CantCod");
    struct Caso {
        const char* filtro;
        const char* atteso;
    };
    // Literals in # are month first: #3/1/2024# is 1 March, which leaves out row 4, dated 10
    // March. Unlike SQL, "= Null" matches the Null row. LIKE 'a*' finds Argine Nord but not
    // àrgine, because case is ignored and accents are not.
    const Caso casi[] = {
        {"CantDes = 'O''Hara'", "5"},
        {"CantCod = '2'", "2"}, // quoted number coerced
        {"CantCod = 3", "3"},
        {"CantDes = 'ARGINE NORD'", "4"}, // no case
        {"CantDes = 'ÀRGINE'", "2"},      // accented capitals
        {"CantChiuso = True", "2,4"},
        {"CantChiuso = 0 AND CantImporto > 150", "3,5"},
        {"CantData = #01/15/2024#", "1,5"},
        {"CantData >= '2024-01-01 00:00:00' AND CantData < #3/1/2024#", "1,5"},
        {"CantData = Null", "3"},
        {"CantDes LIKE 'a*' OR CantCod = 1", "1,4"},
        {"[CantDes] <> 'Ponte' AND CantCod <= 3", "2,3"},
        {"", "1,2,3,4,5"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.filtro);
        // Each filter replaces the one before instead of narrowing it, and the empty one at the
        // end brings back the five rows.
        rs.SetFilter(QString::fromUtf8(c.filtro));
        EXPECT_EQ(Colonna(rs, "CantCod").toStdString(), c.atteso);
        // SkipEmptyParts makes an empty expected list count as 0 rows; a plain split would give
        // one empty piece.
        EXPECT_EQ(rs.RecordCount(), QString::fromUtf8(c.atteso).split(',', Qt::SkipEmptyParts).size());
    }
    // An unknown field, a non-number against a number, an open quote, a lacking operator and an
    // impossible date are refused when the filter is set, before a row is walked.
    for (const char* errato : {"Manca = 1", "CantCod = 'x'", "CantDes = 'aperto", "CantDes 'x'", "CantData = #99/99/2024#"}) {
        SCOPED_TRACE(errato);
        EXPECT_THROW(rs.SetFilter(QString::fromUtf8(errato)), Errore);
    }
}

TEST_F(RecordsetDb, OrdinamentoItalianoSenzaMaiuscole)
{
    Recordset rs = db.Execute("SELECT * FROM CantieriProva");
    rs.SetSort("CantDes ASC");
    EXPECT_EQ(Colonna(rs, "CantDes").toStdString(), "àrgine,Argine Nord,O'Hara,Ponte,Scuola");
    // Row 4 has the latest date, rows 1 and 5 tie and fall back on CantCod, row 2 is from 2023,
    // and the Null date of row 3 comes last when descending.
    rs.SetSort("CantData DESC, CantCod");
    EXPECT_EQ(Colonna(rs, "CantCod").toStdString(), "4,1,5,2,3");
    // Setting a filter keeps the sort in force: 4,1,5,2,3 without the closed rows 2 and 4 is
    // 1,5,3. Clearing the sort then restores reading order but keeps the filter.
    rs.SetFilter("CantChiuso = False");
    EXPECT_EQ(Colonna(rs, "CantCod").toStdString(), "1,5,3");
    rs.SetSort("");
    EXPECT_EQ(Colonna(rs, "CantCod").toStdString(), "1,3,5");
    EXPECT_THROW(rs.SetSort("Manca DESC"), Errore);
}

TEST_F(RecordsetDb, CloneHaPosizioneFiltroEOrdinePropri)
{
    Recordset rs = db.Execute("SELECT * FROM CantieriProva ORDER BY CantCod");
    rs.SetFilter("CantChiuso = True");
    Recordset copia = rs.Clone();
    EXPECT_EQ(copia.RecordCount(), 5);
    copia.SetSort("CantImporto DESC");
    // SetSort leaves the clone on its first row, key 5 with 302, so one step reaches key 4 with
    // 251.5. The original stays on key 2.
    copia.MoveNext();
    EXPECT_EQ(copia.Fields("CantCod").toInt(), 4);
    EXPECT_EQ(rs.Fields("CantCod").toInt(), 2);
    EXPECT_EQ(rs.RecordCount(), 2);
    // rows are shared: an edit through one is seen by the other
    rs.Update({"CantDes"}, {QStringLiteral("Argine Sud")});
    copia.SetFilter("CantCod = 2");
    EXPECT_EQ(copia.Fields("CantDes").toString(), "Argine Sud");
}

TEST_F(RecordsetDb, ModificheApplicateSubito)
{
    Recordset rs = db.ApriTabella("cantieriprova");
    rs.AddNew({"CantDes", "CantData", "CantChiuso"}, {QStringLiteral("Nuovo"), QDate(2025, 5, 6), 255});
    // The new row becomes the current one and already carries the autonumber the database gave it,
    // although CantCod was not passed.
    EXPECT_EQ(rs.Fields("CantCod").toInt(), 6);
    EXPECT_EQ(rs.Fields("CantChiuso"), QVariant(true));
    EXPECT_EQ(db.UltimoId(), 6);
    EXPECT_EQ(rs.RecordCount(), 6);
    // Null written to a yes/no field is stored as false, which is why row 6 is among the rows
    // deleted below.
    rs.Update({"CantImporto", "CantChiuso"}, {12.5, QVariant()});
    EXPECT_EQ(rs.Fields("CantChiuso"), QVariant(false));
    Recordset letto = db.Execute("SELECT CantImporto, CantData FROM CantieriProva WHERE CantCod = 6");
    EXPECT_EQ(letto.Fields(0).toDouble(), 12.5);
    EXPECT_EQ(letto.Fields(1).toDateTime(), QDateTime(QDate(2025, 5, 6), QTime(0, 0)));
    // a keyed SELECT of one table is editable too; Delete + MoveNext walks on
    Recordset aperti = db.Execute("SELECT CantCod, CantDes FROM CantieriProva WHERE CantChiuso = 0 ORDER BY CantCod");
    int cancellati = 0;
    // Open rows are 1, 3, 5 and 6. Delete leaves the cursor on the removed row, where reading
    // throws, so MoveNext is still needed and skips nothing.
    while (!aperti.Eof()) {
        aperti.Delete();
        EXPECT_THROW(aperti.Fields("CantDes"), Errore);
        ++cancellati;
        aperti.MoveNext();
    }
    EXPECT_EQ(cancellati, 4);
    EXPECT_EQ(aperti.RecordCount(), 0);
    EXPECT_EQ(db.Execute("SELECT Count(*) FROM CantieriProva").Fields(0).toInt(), 2);
    // a failed edit changes nothing
    Recordset tutti = db.ApriTabella("CantieriProva");
    EXPECT_THROW(tutti.Update({"Manca"}, {1}), Errore);
    EXPECT_THROW(tutti.AddNew({"CantCod"}, {2}), Errore); // duplicate key
    EXPECT_EQ(tutti.RecordCount(), 2);
    // joins are not editable
    Recordset join = db.Execute("SELECT a.CantCod FROM CantieriProva a INNER JOIN CantieriProva b ON a.CantCod = b.CantCod");
    EXPECT_THROW(join.Delete(), Errore);
}

TEST_F(RecordsetDb, LeggibileDopoLaChiusura)
{
    Recordset rs = db.Execute("SELECT CantCod, CantDes FROM CantieriProva ORDER BY CantDes");
    Recordset copia = rs;
    db.Close();
    EXPECT_EQ(rs.RecordCount(), 5);
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("CantDes").toString(), "Scuola");
    rs.SetFilter("CantCod > 3");
    EXPECT_EQ(Colonna(rs, "CantDes").toStdString(), "Argine Nord,O'Hara");
    EXPECT_THROW(rs.Delete(), Errore);
    // Closing this handle leaves the copy open. A closed recordset reports Eof, so a loop on it
    // ends at once, but reading a field throws.
    rs.Close();
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Fields(0), Errore);
    EXPECT_EQ(copia.RecordCount(), 2); // a copy is the same recordset (its filter too)
    EXPECT_THROW(db.Execute("SELECT 1"), Errore);
}

TEST_F(RecordsetDb, ColonneDellIstruzioneRiletteDopoUnCambioDiSchema)
{
    // The statement stays prepared; another program adds a column meanwhile.
    const QString sql = QStringLiteral("SELECT * FROM CantieriProva WHERE CantCod = ?");
    Recordset prima = db.Execute(sql, {1});
    ASSERT_EQ(prima.FieldCount(), 5);
    // A bare SQLite handle stands in for the other program, so the Connection gets no notice of
    // the change through its own calls.
    sqlite3* altro = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.Percorso().toUtf8().constData(), &altro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(altro, "ALTER TABLE CantieriProva ADD COLUMN CantNote TEXT(20); UPDATE CantieriProva SET CantNote = 'nota'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(altro);
    // The same SQL text is run again: the field list must come from the statement as it is now,
    // with 6 columns, while the earlier recordset keeps its 5.
    Recordset dopo = db.Execute(sql, {1});
    ASSERT_EQ(dopo.FieldCount(), 6);
    EXPECT_EQ(dopo.FieldInfo(5).Type, adVarWChar);
    EXPECT_EQ(dopo.FieldInfo(5).DefinedSize, 20);
    EXPECT_EQ(dopo.Fields("cantnote").toString(), "nota");
    EXPECT_EQ(dopo.IndiceCampo("CantNote", 5), 5);
    EXPECT_EQ(prima.FieldCount(), 5);
    EXPECT_EQ(prima.IndiceCampo("CantNote"), -1);
}

TEST_F(RecordsetDb, OgniLetturaHaTipiEPosizioniDeiCampiPropri)
{
    // Two of the names differ only in case, and the first column has no declared type because it
    // is a parameter.
    const QString sql = QStringLiteral("SELECT ? AS v, CantDes AS V, CantImporto FROM CantieriProva WHERE CantCod = 1");
    Recordset numero = db.Execute(sql, {42});
    Recordset testo = db.Execute(sql, {QStringLiteral("x")});
    // an expression takes the type of its first value, in each read alike
    EXPECT_EQ(numero.FieldInfo(0).Type, adInteger);
    EXPECT_EQ(testo.FieldInfo(0).Type, adVarWChar);
    EXPECT_EQ(numero.FieldInfo(2).Type, adDouble);
    // a name is its first field whatever the case, even when a place is suggested
    EXPECT_EQ(testo.IndiceCampo("V"), 0);
    // The suggested place 1 does hold a field called V, yet place 0 wins. A wrong or out-of-range
    // suggestion costs nothing: the name is still searched for, and -1 means it is not there.
    EXPECT_EQ(testo.IndiceCampo("V", 1), 0);
    EXPECT_EQ(testo.IndiceCampo("CantImporto", 2), 2);
    EXPECT_EQ(testo.IndiceCampo("CantImporto", 0), 2);
    EXPECT_EQ(testo.IndiceCampo("Manca", 9), -1);
    EXPECT_EQ(testo.Fields("v").toString(), "x");
    EXPECT_EQ(numero.Fields(0).toInt(), 42);
}

} // namespace
