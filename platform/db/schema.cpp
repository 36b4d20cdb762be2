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

void InstallaNormalizzazioneSiNo(sqlite3* db)
{
    // Every column declared YESNO (or BIT, BOOLEAN, LOGICAL) holds -1 or 0.
    // Names come from the file: each is quoted, and each statement runs
    // alone, so no name can add a statement of its own.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'", -1, &st,
                       nullptr);
    QStringList tabelle;
    while (sqlite3_step(st) == SQLITE_ROW) tabelle << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& t : tabelle) {
        sqlite3_stmt* ti = nullptr;
        QStringList colonne;
        if (sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?)", -1, &ti, nullptr) != SQLITE_OK)
            Fallisci(db, t);
        const QByteArray nt = t.toUtf8();
        sqlite3_bind_text(ti, 1, nt.constData(), nt.size(), SQLITE_TRANSIENT);
        while (sqlite3_step(ti) == SQLITE_ROW) {
            const QString tipo = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ti, 1))).toUpper();
            if (tipo == "YESNO" || tipo == "BIT" || tipo == "BOOLEAN" || tipo == "LOGICAL")
                colonne << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ti, 0)));
        }
        sqlite3_finalize(ti);
        for (const QString& col : colonne) {
            const QString nome = QStringLiteral("sino_%1_%2").arg(t, col);
            const QString tab = NomeSql(t), c = QStringLiteral("NEW.") + NomeSql(col);
            const QString corpo = QStringLiteral(
                                      "WHEN %2 IS NULL OR %2 NOT IN (0, -1) BEGIN UPDATE %1 SET %3 = "
                                      "CASE WHEN %2 IS NULL OR %2 = 0 OR upper(%2) IN ('FALSE','NO','0') THEN 0 ELSE -1 END "
                                      "WHERE rowid = NEW.rowid; END")
                                      .arg(tab, c, NomeSql(col));
            EseguiUna(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 FOR EACH ROW ")
                                  .arg(NomeSql(nome + QStringLiteral("_i")), tab) +
                              corpo);
            EseguiUna(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %3 ON %2 FOR EACH ROW ")
                                  .arg(NomeSql(nome + QStringLiteral("_u")), tab, NomeSql(col)) +
                              corpo);
        }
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
