#pragma once
// Fixtures of the forms tests on a database of their own, and that of the
// data-entry framework tests: the catalogue table Compatibilita (key first,
// text second) and a table of every kind of column for the binder and the
// search conditions.
#include "core/Globali.h"
#include "forms/ModSicurCant.h"
#include "platform/db/db.h"
#include "tests/support/database_programma.h"

namespace tavro::test {

// The shared database fixture; the framework's shared recordsets released after.
class DatabaseProvaTest : public DatabaseProgramma {
protected:
    void TearDown() override
    {
        ModSicurCant::RecordsetForm = platform::db::Recordset();
        ModSicurCant::RecordsetAusiliario = platform::db::Recordset();
        DatabaseProgramma::TearDown();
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
};

} // namespace tavro::test
