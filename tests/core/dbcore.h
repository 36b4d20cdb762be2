#pragma once
// Fixture of the core tests: a fresh database open as ConnessioneDati.
#include "core/Globali.h"
#include "tests/support/fixture.h"

namespace tavro::test {

class DbCore : public TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        file_ = NuovoDatabase();
        ConnessioneDati = std::make_unique<platform::db::Connection>();
        ConnessioneDati->Open(file_);
        NomeUtente = QStringLiteral("mario");
    }
    void TearDown() override
    {
        ConnessioneDati.reset();
        TestBase::TearDown();
    }
    long Conta(const QString& sql)
    {
        return ConnessioneDati->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql).Fields(0).toLongLong();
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

} // namespace tavro::test
