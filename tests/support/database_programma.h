#pragma once
// The one fixture that opens a fresh program database as the program-wide
// connection (ConnessioneDati), and the one row count.
#include "core/Globali.h"
#include "platform/db/db.h"
#include "tests/support/fixture.h"

#include <QFile>

namespace tavro::test {

// Rows of "SELECT COUNT(*) FROM " + daTabella (a table, possibly followed by
// a WHERE clause) on the program-wide connection.
inline long Conta(const QString& daTabella)
{
    return ConnessioneDati->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM ") + daTabella).Fields(0).toLongLong();
}

class DatabaseProgramma : public TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        ASSERT_NO_FATAL_FAILURE(ApriDatabase());
        NomeUtente = QStringLiteral("mario");
    }
    void TearDown() override
    {
        ConnessioneDati.reset();
        TestBase::TearDown();
    }

    // A fresh database built from the schema files, followed by the test's
    // own statements when it has some (written to `nomeSchema`), opened as
    // ConnessioneDati in place of any other.
    void ApriDatabase(const QString& nomeSchema = QString(), const QByteArray& istruzioni = QByteArray())
    {
        file_ = Percorso(QStringLiteral("Tavro.Mdb"));
        QStringList schemi = FileSchema();
        if (!nomeSchema.isEmpty()) {
            const QString schema = Percorso(nomeSchema);
            QFile f(schema);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
            f.write(istruzioni);
            f.close();
            schemi << schema;
        }
        QFile::remove(file_);
        platform::db::CostruisciDatabase(file_, schemi);
        ConnessioneDati = std::make_unique<platform::db::Connection>();
        ConnessioneDati->Open(file_);
    }

    long Conta(const QString& daTabella) { return tavro::test::Conta(daTabella); }
    // Empties a table that the database ships with reference rows, its
    // autonumber starting again from 1, for a test that makes its own rows.
    static void Svuota(const QString& tabella)
    {
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM ") + tabella);
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {tabella});
    }
    // Texts of the message boxes shown so far.
    QStringList Testi() const
    {
        QStringList t;
        for (const auto& b : dialoghi.Mostrati()) t << b.testo;
        return t;
    }

    QString file_;
};

// The name the core tests know it by.
using DbCore = DatabaseProgramma;

} // namespace tavro::test
