#pragma once
// Fixture of the ergonomics tests: a fresh database open as ConnessioneDati,
// a statement run on it, and a way to make the database refuse a write.
#include "tests/core/dbcore.h"

#include <ostream>
#include <sqlite3.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tavro::test {

class ErgoTest : public DbCore {
protected:
    void Sql(const QString& s) { ConnessioneDati->Execute(s); }
    void Sql(const char* s) { Sql(QString::fromUtf8(s)); }
    // From now on every `evento` (INSERT, UPDATE, DELETE) on `tabella` fails.
    void Rifiuta(const QString& tabella, const QString& evento)
    {
        const QString sql = QStringLiteral("CREATE TRIGGER Rifiuta_%1_%2 BEFORE %2 ON %1 BEGIN "
                                           "SELECT RAISE(ABORT, 'scrittura rifiutata'); END")
                                .arg(tabella, evento);
        char* errore = nullptr;
        ASSERT_EQ(sqlite3_exec(ConnessioneDati->Handle(), sql.toUtf8().constData(), nullptr, nullptr, &errore),
                  SQLITE_OK)
            << (errore ? errore : "");
    }
};

} // namespace tavro::test
