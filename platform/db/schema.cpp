// Building a database from schema scripts, and the Yes/No normalisation that
// every table with Yes/No columns carries.
#include "platform/db/db.h"
#include "platform/db/interno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <sqlite3.h>

namespace platform::db {

namespace {

[[noreturn]] void Fallisci(sqlite3* db, const QString& contesto)
{
    throw Errore(ErrGenerico, contesto + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)));
}

void Esegui(sqlite3* db, const QString& sql)
{
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
        const QString m = QString::fromUtf8(msg ? msg : "");
        sqlite3_free(msg);
        throw Errore(ErrGenerico, m + QStringLiteral(" in: ") + sql.left(200));
    }
}

// One statement, prepared and stepped; anything after it is refused.
void EseguiUna(sqlite3* db, const QString& sql)
{
    const QByteArray b = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* coda = nullptr;
    if (sqlite3_prepare_v2(db, b.constData(), b.size(), &st, &coda) != SQLITE_OK || !st) {
        sqlite3_finalize(st);
        Fallisci(db, sql.left(200));
    }
    for (const char* p = coda; p && p < b.constData() + b.size(); ++p)
        if (!(*p == ' ' || *p == ';' || *p == '\n')) {
            sqlite3_finalize(st);
            throw Errore(ErrGenerico, QStringLiteral("Il testo contiene più di un'istruzione: ") + sql.left(200));
        }
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) Fallisci(db, sql.left(200));
}

QStringList RigaCsv(const QString& riga)
{
    QStringList out;
    QString cur;
    bool virgolette = false;
    for (int i = 0; i < riga.size(); ++i) {
        const QChar c = riga.at(i);
        if (virgolette) {
            if (c == '"') {
                if (i + 1 < riga.size() && riga.at(i + 1) == '"') {
                    cur += '"';
                    ++i;
                } else virgolette = false;
            } else cur += c;
        } else if (c == '"') virgolette = true;
        else if (c == ',') {
            out << cur;
            cur.clear();
        } else cur += c;
    }
    out << cur;
    return out;
}

void CaricaCsv(sqlite3* db, const QString& tabella, const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Errore(ErrGenerico, QStringLiteral("Impossibile leggere ") + file);
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    // CSV columns that the table lacks are reference-only and skipped.
    QStringList colonne;
    {
        sqlite3_stmt* ti = nullptr;
        sqlite3_prepare_v2(db, QStringLiteral("PRAGMA table_info([%1])").arg(tabella).toUtf8().constData(), -1, &ti,
                           nullptr);
        while (ti && sqlite3_step(ti) == SQLITE_ROW)
            colonne << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ti, 1))).toLower();
        sqlite3_finalize(ti);
    }
    const QStringList tutte = RigaCsv(in.readLine());
    QStringList intestazione;
    QVector<int> indici;
    for (int i = 0; i < tutte.size(); ++i)
        if (colonne.contains(tutte[i].trimmed().toLower())) {
            intestazione << tutte[i].trimmed();
            indici << i;
        }
    if (intestazione.isEmpty()) throw Errore(ErrGenerico, QStringLiteral("Nessuna colonna di ") + tabella + " in " + file);
    QStringList segnaposto;
    for (int i = 0; i < intestazione.size(); ++i) segnaposto << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                            .arg(tabella, intestazione.join(QStringLiteral("], [")), segnaposto.join(','));
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) Fallisci(db, file);
    while (!in.atEnd()) {
        const QString riga = in.readLine();
        if (riga.trimmed().isEmpty()) continue;
        const QStringList v = RigaCsv(riga);
        sqlite3_reset(st);
        for (int i = 0; i < intestazione.size(); ++i) {
            const int k = indici[i];
            const QByteArray b = (k < v.size() ? v[k] : QString()).toUtf8();
            if (b.isEmpty()) sqlite3_bind_null(st, i + 1);
            else sqlite3_bind_text(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            sqlite3_finalize(st);
            Fallisci(db, file);
        }
    }
    sqlite3_finalize(st);
}

} // namespace

namespace {

// The two triggers of a table with Yes/No columns, as SQLite keeps their
// text. The rule is written once, in the update trigger: an insert with a
// value out of range sets one of the columns to itself, which hands the row
// to it. One pair per table instead of one per column, in few words: the
// schema read at every opening parses them all. A value is out of range
// unless it is 0 or -1 (a Null too: min of several values is Null when one
// is); the columns' numeric affinity has made '0' and 0.0 the integer 0.
QStringList TriggerSiNo(const QString& tabella, const QStringList& colonne)
{
    const QString tab = NomeSql(tabella);
    QStringList dentro, norme, nomi;
    for (const QString& col : colonne) {
        const QString c = NomeSql(col), n = QStringLiteral("NEW.") + c;
        dentro << n + QStringLiteral(" IN (0, -1)");
        norme << QStringLiteral("%1 = -(upper(ifnull(%2, 0)) NOT IN ('0', 'FALSE', 'NO'))").arg(c, n);
        nomi << c;
    }
    const QString fuori = QStringLiteral("ifnull(min(1, %1), 0) = 0").arg(dentro.join(QStringLiteral(", ")));
    const QString radice = QStringLiteral("sinotab_") + tabella;
    return {QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW WHEN %3 BEGIN UPDATE %2 SET %4 = %4 "
                           "WHERE rowid = NEW.rowid; END")
                .arg(NomeSql(radice + QStringLiteral("_i")), tab, fuori, nomi.first()),
            QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4 BEGIN UPDATE %3 SET %5 "
                           "WHERE rowid = NEW.rowid; END")
                .arg(NomeSql(radice + QStringLiteral("_u")), nomi.join(QStringLiteral(", ")), tab, fuori,
                     norme.join(QStringLiteral(", ")))};
}

QStringList Colonna(sqlite3* db, const char* sql, const QString& parametro = {})
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) Fallisci(db, QString::fromLatin1(sql));
    const QByteArray p = parametro.toUtf8();
    if (sqlite3_bind_parameter_count(st) > 0) sqlite3_bind_text(st, 1, p.constData(), p.size(), SQLITE_TRANSIENT);
    QStringList righe;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList campi;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            campi << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        righe << campi.join(QChar(0));
    }
    sqlite3_finalize(st);
    return righe;
}

// The triggers of the rule on `tabella`, name and text: the pairs of this
// form and the pairs of one column each that older files hold.
QStringList TriggerDellaRegola(sqlite3* db, const QString& tabella)
{
    return Colonna(db,
                   "SELECT name, sql FROM sqlite_master WHERE type='trigger' AND tbl_name = ? COLLATE NOCASE AND "
                   "(name LIKE 'sino\\_%' ESCAPE '\\' OR name LIKE 'sinotab\\_%' ESCAPE '\\')",
                   tabella);
}

void Elimina(sqlite3* db, const QString& trigger)
{
    EseguiUna(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(NomeSql(trigger)));
}

} // namespace

void TogliNormalizzazioneSiNo(sqlite3* db, const QString& tabella)
{
    for (const QString& riga : TriggerDellaRegola(db, tabella)) Elimina(db, riga.section(QChar(0), 0, 0));
}

void InstallaNormalizzazioneSiNo(sqlite3* db, const QString& soloTabella)
{
    // Every column declared YESNO (or BIT, BOOLEAN, LOGICAL) holds -1 or 0.
    // Names come from the file: each is quoted, and each statement runs
    // alone, so no name can add a statement of its own.
    const QStringList tabelle =
        soloTabella.isEmpty()
            ? Colonna(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'")
            : Colonna(db, "SELECT name FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE", soloTabella);
    for (const QString& t : tabelle) {
        QStringList colonne;
        for (const QString& riga : Colonna(db, "SELECT name, upper(type) FROM pragma_table_info(?)", t)) {
            const QStringList c = riga.split(QChar(0));
            if (c.size() == 2 && QStringList{"YESNO", "BIT", "BOOLEAN", "LOGICAL"}.contains(c[1])) colonne << c[0];
        }
        QStringList voluti = colonne.isEmpty() ? QStringList{} : TriggerSiNo(t, colonne);
        // The table's own triggers of this rule that differ from the wanted
        // ones go: those of a column now gone or added, the pairs of one
        // column each that older files hold, those left by a renamed table.
        for (const QString& riga : TriggerDellaRegola(db, t)) {
            const QStringList c = riga.split(QChar(0));
            if (c.size() == 2 && voluti.removeOne(c[1])) continue;
            Elimina(db, c[0]);
        }
        for (const QString& v : voluti) EseguiUna(db, v);
    }
}

void CostruisciDatabase(const QString& file, const QStringList& schemi)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    const QString tmp = file + QStringLiteral(".tmp");
    QFile::remove(tmp);
    QDir().mkpath(QFileInfo(file).absolutePath());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString m = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("sqlite3_open");
        sqlite3_close(db);
        throw Errore(ErrGenerico, m);
    }
    // The same collation as every connection, so that indexes agree.
    RegistraFunzioni(db, nullptr);
    try {
        Esegui(db, QStringLiteral("PRAGMA journal_mode=DELETE"));
        Esegui(db, QStringLiteral("BEGIN"));
        static const QRegularExpression csvRe(QStringLiteral("^--\\s*@csv\\s+(\\S+)\\s+(.+)$"));
        for (const QString& schema : schemi) {
            QFile f(schema);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                throw Errore(ErrGenerico, QStringLiteral("Impossibile leggere ") + schema);
            QString testo = QString::fromUtf8(f.readAll());
            // A Yes/No column never holds Null: a Null written becomes its default.
            static const QRegularExpression siNoNonNullo(
                QStringLiteral("\\b(YESNO|BIT|BOOLEAN|LOGICAL)(\\s+NOT\\s+NULL)\\b(?!\\s+ON\\s+CONFLICT)"),
                QRegularExpression::CaseInsensitiveOption);
            testo.replace(siNoNonNullo, QStringLiteral("\\1\\2 ON CONFLICT REPLACE"));
            Esegui(db, testo);
            for (const QString& riga : testo.split('\n')) {
                const auto m = csvRe.match(riga.trimmed());
                if (m.hasMatch())
                    CaricaCsv(db, m.captured(1), QFileInfo(schema).absoluteDir().filePath(m.captured(2).trimmed()));
            }
        }
        InstallaNormalizzazioneSiNo(db);
        Esegui(db, QStringLiteral("COMMIT"));
        Esegui(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    } catch (...) {
        sqlite3_close(db);
        QFile::remove(tmp);
        throw;
    }
    sqlite3_close(db);
    QFile::remove(tmp + QStringLiteral("-wal"));
    QFile::remove(tmp + QStringLiteral("-shm"));
    if (!QFile::rename(tmp, file)) throw Errore(ErrGenerico, QStringLiteral("Impossibile scrivere ") + file);
}

} // namespace platform::db
