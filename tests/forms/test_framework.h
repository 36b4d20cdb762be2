#pragma once
// Fixtures of the forms tests on a database of their own, and that of the
// data-entry framework tests: the catalogue table Compatibilita (key first,
// text second) and a table of every kind of column for the binder and the
// search conditions.
#include "core/Globali.h"
#include "forms/ModSicurCant.h"
#include "platform/db/db.h"
#include "tests/support/fixture.h"

#include <QFile>

namespace tavro::test {

// A fresh database from the schema files and the test's own statements,
// opened as the program-wide connection; the shared recordsets released after.
class DatabaseProvaTest : public TestBase {
protected:
    void ApriDatabase(const QString& nomeSchema, const QByteArray& istruzioni)
    {
        const QString schema = Percorso(nomeSchema);
        QFile f(schema);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(istruzioni);
        f.close();
        const QString db = Percorso(QStringLiteral("Tavro.Mdb"));
        platform::db::CostruisciDatabase(db, FileSchema() << schema);
        ConnessioneDati = std::make_unique<platform::db::Connection>();
        ConnessioneDati->Open(db);
    }

    void TearDown() override
    {
        ModSicurCant::RecordsetForm = platform::db::Recordset();
        ModSicurCant::RecordsetAusiliario = platform::db::Recordset();
        ConnessioneDati.reset();
        TestBase::TearDown();
    }
};

class FrameworkTest : public DatabaseProvaTest {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        ASSERT_NO_FATAL_FAILURE(ApriDatabase(QStringLiteral("prova.sql"), R"(
DROP TABLE IF EXISTS Compatibilita;
CREATE TABLE Compatibilita (
    CompId  INTEGER PRIMARY KEY AUTOINCREMENT,
    CompDes TEXT COLLATE NOCASE
);
CREATE TABLE ProvaCampi (
    Id       INTEGER PRIMARY KEY AUTOINCREMENT,
    Testo    TEXT(50) COLLATE NOCASE,
    Numero   DOUBLE,
    Data     DATETIME,
    Ora      DATETIME,
    Flag     YESNO,
    Scelta   INTEGER,
    Voce     TEXT(20) COLLATE NOCASE,
    Esterno  TEXT(20) COLLATE NOCASE
);
CREATE TABLE Registro (
    RegId    INTEGER PRIMARY KEY AUTOINCREMENT,
    RegTesto TEXT(50) COLLATE NOCASE
);
)"));
    }

    void TearDown() override
    {
        ModSicurCant::RispostaUtente = 0;
        DatabaseProvaTest::TearDown();
    }

    // The values of one column, in key order, read on the shared connection.
    QStringList Colonna(const QString& sql)
    {
        QStringList out;
        platform::db::Recordset rs = ConnessioneDati->Execute(sql);
        for (; !rs.Eof(); rs.MoveNext()) out << rs.Fields(0).toString();
        return out;
    }

    long Conta(const QString& tabella)
    {
        return ConnessioneDati->Execute(QStringLiteral("SELECT Count(*) FROM ") + tabella).Fields(0).toLongLong();
    }
};

} // namespace tavro::test
