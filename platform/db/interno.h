#pragma once
// Internals shared by the layer's own sources.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;

namespace platform::db {

// A table or field name without its [brackets].
inline QString SenzaQuadre(QString n)
{
    n = n.trimmed();
    if (n.startsWith('[') && n.endsWith(']')) n = n.mid(1, n.size() - 2);
    return n;
}

// A table, column or trigger name quoted for SQLite text run as it is
// (not through the Jet translation): "name" with its quotes doubled.
inline QString NomeSql(const QString& n)
{
    QString q = n;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Puts the triggers that keep Yes/No columns at -1 or 0 where they are
// missing or out of date, on every table or on `soloTabella` (idempotent).
void InstallaNormalizzazioneSiNo(sqlite3* db, const QString& soloTabella = {});
// Drops those triggers of `tabella` (a column they name cannot be dropped).
void TogliNormalizzazioneSiNo(sqlite3* db, const QString& tabella);

// Registers on `db` the case-insensitive collation (under the name NOCASE,
// so indexes built at build time and at run time agree), the LIKE of Jet
// and the Jet functions that statements call. `identita` (may be null)
// points to the connection's last autonumber, read by @@IDENTITY.
void RegistraFunzioni(sqlite3* db, const qint64* identita);
// Only the function of the last autonumber, on `identita`: a handle is opened
// (perhaps on another thread) before the connection that keeps it exists.
void RegistraIdentita(sqlite3* db, const qint64* identita);

// The collation: Italian order, case ignored (accented capitals included),
// accents break ties only.
int ConfrontaTesti(const QString& a, const QString& b);
// Jet's LIKE (* ? # [..] and % _), case ignored.
bool LikeJet(const QString& valore, const QString& modello);

// Dates as stored: 'yyyy-mm-dd hh:mm:ss'; time-only values on 1899-12-30.
QString DataInTesto(const QDateTime& dt);
// Parses the stored form (or 'yyyy-mm-dd'); invalid QDateTime when not one.
QDateTime TestoInData(const char* s, int n);
// The same without a copy: null when not a date, else the value read,
// valid until the next call on this thread.
const QDateTime* DataLetta(const char* s, int n);
QDateTime SerialeInData(double giorni);
// A date and wall-clock time of the local zone, made cheaply.
QDateTime DataLocale(const QDate& d, const QTime& t);

// Field type from a declared column type ("TEXT(50)", "YESNO", ...).
struct TipoDichiarato {
    int tipo;
    int dimensione;
};
TipoDichiarato TipoDaDichiarazione(const char* decl);

// The translation with what the connection needs beyond the text.
struct Traduzione {
    enum Forma { Normale,
                 SelectInto,
                 InsertSelectTutto,
                 CreaTabella,
                 EliminaColonna };
    QString sql; // SQLite text of the statement
    Forma forma = Normale;
    QString tabella;             // target table (SELECT INTO, INSERT, CREATE, ALTER)
    QString sorgente;            // SELECT INTO: the SELECT; INSERT ... SELECT *: the source table
    QString resto;               // INSERT ... SELECT * FROM w <resto>
    bool tabellaSingola = false; // a plain SELECT on one table (editable)
    QString tabellaSelect;       // that table
    bool dml = false;            // INSERT, UPDATE, DELETE
    bool insert = false;
};
Traduzione TraduciInterno(const QString& jet);

} // namespace platform::db
