#pragma once
// Fixture of the data-entry framework tests: a fresh database with the
// catalogue table Compatibilita (key first, text second) and a table of every
// kind of column for the binder and the search conditions, opened as the
// program-wide connection.
#include "core/Globali.h"
#include "forms/ModSicurCant.h"
#include "platform/db/db.h"
#include "tests/support/fixture.h"

#include <QFile>

namespace tavro::test {

class FrameworkTest : public TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        const QString schema = Percorso(QStringLiteral("prova.sql"));
        QFile f(schema);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(R"(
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
)");
        f.close();
        percorsoDb = Percorso(QStringLiteral("Tavro.Mdb"));
        platform::db::CostruisciDatabase(percorsoDb, FileSchema() << schema);
        ConnessioneDati = std::make_unique<platform::db::Connection>();
        ConnessioneDati->Open(percorsoDb);
    }

    void TearDown() override
    {
        ModSicurCant::RecordsetForm = platform::db::Recordset();
        ModSicurCant::RecordsetAusiliario = platform::db::Recordset();
        ModSicurCant::RispostaUtente = 0;
        ConnessioneDati.reset();
        TestBase::TearDown();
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

    QString percorsoDb;
};

} // namespace tavro::test
