// The connection: opening, one statement per Execute, nested transactions,
// prepared statements kept per statement text, detached results.
#include "platform/db/dati.h"
#include "platform/db/db.h"
#include "platform/db/interno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>
#include <stop_token>
#include <thread>
#include <string>
#include <utility>
#include <vector>

namespace platform::db {

namespace {

// How the values of a column become QVariants, settled once per column.
enum class Modo : unsigned char {
    Generale, // integers as int (qlonglong when too large), reals as double, texts as QString
    SiNo,     // bool
    Data,     // QDateTime from a serial number or the stored text
    Reale,    // integers too as double
    Lungo,    // integers as qlonglong
    Dedotto,  // an expression: a text in the stored date form is a date
};

// The columns of a prepared statement as its reads give them (names,
// declared types, how values are read, the name index), settled on its first
// read and again whenever SQLite has prepared it anew after a schema change.
struct Disposizione {
    bool pronta = false;
    int preparazioni = 0; // SQLITE_STMTSTATUS_REPREPARE when settled
    QVector<InfoCampo> campi;
    QHash<QString, int> indice, esatto;
    QVector<char> primo;
    QVector<Modo> modi;
};

struct Preparata {
    sqlite3_stmt* st = nullptr;
    bool conRowid = false; // first column is the hidden rowid
    // A statement that writes the file's rows or schema (not a PRAGMA, not
    // a transaction statement), settled on its first run.
    signed char scrive = -1;
    bool Scrive()
    {
        if (scrive < 0) {
            const char* t = sqlite3_sql(st);
            while (t && (*t == ' ' || *t == '\t' || *t == '\n' || *t == '\r' || *t == '(')) ++t;
            bool si = false;
            if (t && !sqlite3_stmt_readonly(st))
                for (const char* parola : {"INSERT", "UPDATE", "DELETE", "REPLACE", "CREATE", "DROP", "ALTER", "WITH"})
                    if (sqlite3_strnicmp(t, parola, int(std::strlen(parola))) == 0) si = true;
            scrive = si ? 1 : 0;
        }
        return scrive == 1;
    }
    bool dml = false;
    bool insert = false;
    QString tabella;     // INSERT target or the one table read
    long righe = 0;      // rows of the last read, to size the next one
    int autonumero = -1; // INSERT: the target has an autonumber (-1 not yet known)
    Disposizione colonne;
};

// One rule for every value a statement receives, in its text or bound: a
// NUL cannot be stored (the text would end there), a number must be finite,
// a lone UTF-16 surrogate becomes the replacement character.
[[noreturn]] void RifiutaNul()
{
    throw Errore(ErrGenerico, QStringLiteral("Carattere nullo non ammesso: il testo non può essere registrato"));
}

[[noreturn]] void RifiutaNonFinito()
{
    throw Errore(ErrGenerico, QStringLiteral("Il valore numerico non è un numero finito e non può essere registrato"));
}

// The text itself when it holds no lone surrogate (the common case).
QString SurrogatiSostituiti(const QString& s)
{
    const qsizetype n = s.size();
    const QChar* c = s.constData();
    qsizetype i = 0;
    auto isolato = [&](qsizetype k) {
        if (c[k].isHighSurrogate()) return !(k + 1 < n && c[k + 1].isLowSurrogate());
        if (c[k].isLowSurrogate()) return !(k > 0 && c[k - 1].isHighSurrogate());
        return false;
    };
    for (; i < n; ++i)
        if (c[i].isSurrogate() && isolato(i)) break;
    if (i == n) return s;
    QString r = s;
    for (; i < n; ++i)
        if (c[i].isSurrogate() && isolato(i)) r[i] = QChar::ReplacementCharacter;
    return r;
}

// The quick integrity check of an opened file, on a read-only connection of
// its own in a worker thread: on a large file it takes long, and the opening
// does not wait for it (WAL: the reader holds up neither reads nor writes of
// the opening connection). Damaged pages read without a word until something
// touches them; writing into them spreads the damage.
class ControlloIntegrita {
public:
    // `subito`: the check starts now; otherwise at the first call below.
    ControlloIntegrita(const QByteArray& file, bool subito) : file_(file)
    {
        if (subito) Avvia();
    }
    // An unfinished check is given up.
    ~ControlloIntegrita() = default;
    ControlloIntegrita(const ControlloIntegrita&) = delete;
    ControlloIntegrita& operator=(const ControlloIntegrita&) = delete;

    // Waits for the result.
    bool Danneggiato()
    {
        Avvia();
        if (filo_.joinable()) filo_.join();
        return danneggiato_;
    }

    // `fatto` is posted to the opening thread once the result is known.
    void QuandoConcluso(std::function<void()> fatto)
    {
        Avvia();
        const std::lock_guard<std::mutex> l(m_);
        if (concluso_) QMetaObject::invokeMethod(&ricevente_, std::move(fatto), Qt::QueuedConnection);
        else poi_.push_back(std::move(fatto));
    }

private:
    void Avvia()
    {
        if (avviato_) return;
        avviato_ = true;
        filo_ = std::jthread([this](std::stop_token stop) {
            // Below the program's own threads: the window that is opening
            // goes first, the check takes the time that is left.
            ::setpriority(PRIO_PROCESS, pid_t(::gettid()), 19);
            Concludi(Esegui(file_, stop));
        });
    }

    static bool Esegui(const QByteArray& file, const std::stop_token& stop)
    {
        // A check that cannot run cannot call the file sound.
        bool danneggiato = true;
        sqlite3* c = nullptr;
        // given up before it began: the file is closing
        if (stop.stop_requested()) return danneggiato;
        try {
            if (sqlite3_open_v2(file.constData(), &c, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
                // The file's own functions, as on the opening connection.
                RegistraFunzioni(c, nullptr);
                // Given up as soon as the connection closes: the check of the
                // pages is one step of the statement, which only an interrupt
                // stops (the callback is over before the handle is closed).
                const std::stop_callback interrompi(stop, [c] { sqlite3_interrupt(c); });
                // An interrupt that comes before the statement starts is
                // forgotten when it starts: between steps the token is asked.
                const auto fermo = [](void* s) { return static_cast<const std::stop_token*>(s)->stop_requested() ? 1 : 0; };
                sqlite3_progress_handler(c, 1000, fermo, const_cast<std::stop_token*>(&stop));
                // Up to 5 s for a lock, as the opening connection.
                sqlite3_busy_handler(
                    c,
                    [](void* s, int volte) {
                        if (static_cast<const std::stop_token*>(s)->stop_requested() || volte >= 500) return 0;
                        sqlite3_sleep(10);
                        return 1;
                    },
                    const_cast<std::stop_token*>(&stop));
                sqlite3_stmt* st = nullptr;
                if (!stop.stop_requested() && sqlite3_prepare_v2(c, "PRAGMA quick_check(1)", -1, &st, nullptr) == SQLITE_OK) {
                    const int rc = sqlite3_step(st);
                    const auto* esito = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : nullptr;
                    danneggiato = !esito || std::strcmp(esito, "ok") != 0;
                }
                sqlite3_finalize(st);
            }
        } catch (...) {
            danneggiato = true;
        }
        sqlite3_close(c);
        return danneggiato;
    }

    void Concludi(bool danneggiato)
    {
        const std::lock_guard<std::mutex> l(m_);
        danneggiato_ = danneggiato;
        concluso_ = true;
        for (auto& f : poi_) QMetaObject::invokeMethod(&ricevente_, std::move(f), Qt::QueuedConnection);
        poi_.clear();
    }

    const QByteArray file_;
    bool avviato_ = false; // in the opening thread
    std::mutex m_;
    bool concluso_ = false;
    bool danneggiato_ = false; // read by the opening thread after the join
    std::vector<std::function<void()>> poi_;
    QObject ricevente_; // of the opening thread; what is posted there goes with it
    // Last: started once the rest exists; stopped and joined before it goes.
    std::jthread filo_;
};

} // namespace

struct Connection::Impl {
    static sqlite3* ApriFile(const QString& percorso, const QFileInfo& fi);

    sqlite3* db = nullptr;
    QString percorso;
    int livello = 0;
    qint64 ultimoId = 0;
    std::unique_ptr<ControlloIntegrita> controllo; // of the file opened

    // The check found damage (no writes): waited for the first time it is needed.
    bool Danneggiato() { return controllo && controllo->Danneggiato(); }

    // Every statement that would write comes here first.
    void RifiutaSeDanneggiato()
    {
        if (Danneggiato())
            throw Errore(ErrGenerico, QStringLiteral("Il database %1 è danneggiato: i dati non possono essere modificati. "
                                                     "Ripristinare una copia di sicurezza")
                                          .arg(QDir::toNativeSeparators(percorso)));
    }
    QHash<QString, Preparata> cache;
    QHash<QString, bool> autonumeratore; // lower-case table -> has an autonumber
    std::vector<std::string> deposito;   // texts bound in place (Lega)
    bool scorrendo = false;              // a Scorri is handing out rows
    std::function<void(const QString&)> osservatore; // PrimaDiOgniIstruzione
    int interne = 0;                                 // statements the layer runs for one of the caller's

    // The caller's statement, told to the observer before it runs; the
    // statements the layer runs for it are not the caller's.
    struct Istruzione {
        Impl& d;
        Istruzione(Impl& impl, const QString& testo) : d(impl)
        {
            if (d.osservatore && d.interne == 0) d.osservatore(testo);
            ++d.interne;
        }
        ~Istruzione() { --d.interne; }
    };

    // A statement or transaction asked for while Scorri runs would reset or
    // free the statement it steps.
    void ControllaLibera() const
    {
        if (scorrendo)
            throw Errore(ErrGenerico, QStringLiteral("Operazione non consentita durante la lettura delle righe di un'altra istruzione"));
    }

    // The kept statement of a text, when there is one: a text found as it
    // is needs no scan for surrogates (the keys were stored with theirs
    // replaced); otherwise `jet` is the text with them replaced.
    Preparata* Conservata(const QString& testo, QString& jet)
    {
        // The last texts found are compared before the text is hashed: a
        // caller runs a few statements in turn, one row or record after
        // another.
        for (const Recente& r : recenti)
            if (r.p && r.testo.size() == testo.size() && r.testo == testo) {
                jet = testo;
                return r.p;
            }
        auto it = cache.find(testo);
        if (it != cache.end()) {
            jet = testo;
            Ricorda(testo, &it.value());
            return &it.value();
        }
        jet = SurrogatiSostituiti(testo);
        if (jet.constData() != testo.constData()) it = cache.find(jet);
        return it != cache.end() ? &it.value() : nullptr;
    }

    // Texts found lately with their kept statements; emptied whenever the
    // cache changes (its values may move).
    struct Recente {
        QString testo;
        Preparata* p = nullptr;
        QByteArray utf8; // the text as a caller gave it in UTF-8, once it has
    };
    std::array<Recente, 8> recenti;
    size_t prossimo = 0;
    // The same for a text given in UTF-8 (a literal of the caller): found
    // among the last ones without making it a QString.
    Preparata* ConservataUtf8(const char* t, qsizetype n, QString& jet)
    {
        for (const Recente& r : recenti)
            if (r.p && r.utf8.size() == n && std::memcmp(r.utf8.constData(), t, size_t(n)) == 0) {
                jet = r.testo;
                return r.p;
            }
        const QString testo = QString::fromUtf8(t, n);
        Preparata* p = Conservata(testo, jet);
        if (p)
            for (Recente& r : recenti)
                if (r.p == p && r.testo == testo) {
                    r.utf8 = QByteArray(t, n);
                    break;
                }
        return p;
    }

    void Ricorda(const QString& testo, Preparata* p)
    {
        recenti[prossimo] = {testo, p, {}};
        prossimo = (prossimo + 1) % recenti.size();
    }
    void Dimentica()
    {
        for (Recente& r : recenti) r = {};
    }

    // A statement of the plain form prepared: a SELECT on one table with a
    // hidden rowid first, which makes its rows editable.
    Preparata Nuova(const Traduzione& t)
    {
        Preparata p;
        p.dml = t.dml;
        p.insert = t.insert;
        p.tabella = t.insert ? t.tabella : t.tabellaSelect;
        if (t.tabellaSingola && t.sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
            QString conRowid = t.sql;
            const int k = conRowid.indexOf(QLatin1String("SELECT"), 0, Qt::CaseInsensitive) + 6;
            conRowid.insert(k, QStringLiteral(" _rowid_,"));
            p.st = Prepara(conRowid, true);
            p.conRowid = p.st != nullptr;
        }
        if (!p.st) p.st = Prepara(t.sql);
        return p;
    }

    // Keeps a prepared statement for the next call of its text.
    Preparata* Conserva(const QString& jet, const Preparata& p)
    {
        if (cache.size() >= 512) Svuota();
        Dimentica();
        return &cache.insert(jet, p).value();
    }
    QSharedPointer<Collegamento> collegamento;

    [[noreturn]] void Fallisci(const QString& sql, int rc = -1) const
    {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        if (msg.startsWith(QLatin1String("no such table")) || msg.startsWith(QLatin1String("no such view")))
            throw Errore(ErrTabellaInesistente,
                         QStringLiteral("Tabella o query inesistente: '%1' (in: %2)").arg(msg.section(':', 1).trimmed(), sql.left(300)));
        if (rc == SQLITE_NOTADB || sqlite3_errcode(db) == SQLITE_NOTADB)
            throw Errore(ErrGenerico, QStringLiteral("Il file %1 non è un database valido (%2)").arg(percorso, msg));
        if (sqlite3_errcode(db) == SQLITE_READONLY)
            throw Errore(ErrGenerico, QStringLiteral("Il database %1 è di sola lettura (%2)").arg(percorso, msg));
        const int codice = sqlite3_errcode(db);
        if (codice == SQLITE_BUSY || codice == SQLITE_LOCKED)
            throw Errore(ErrGenerico, QStringLiteral("Il database è bloccato da un altro programma (%1)").arg(msg));
        if (codice == SQLITE_CORRUPT || rc == SQLITE_CORRUPT)
            throw Errore(ErrGenerico, QStringLiteral("Il database %1 è danneggiato: ripristinare una copia di sicurezza (%2)")
                                          .arg(percorso, msg));
        if (codice == SQLITE_CONSTRAINT)
            throw Errore(ErrGenerico, QStringLiteral("I dati violano un vincolo del database e non sono stati registrati (%1)")
                                          .arg(msg));
        throw Errore(ErrGenerico, msg + QStringLiteral(" (in: ") + sql.left(300) + ')');
    }

    // The opening's first statements refused: why the file cannot be
    // written, in the words of the other database errors.
    [[noreturn]] void FallisciApertura(const QString& sql, int rc, const QFileInfo& fi) const
    {
        const int sistema = sqlite3_system_errno(db);
        if (rc == SQLITE_CANTOPEN || rc == SQLITE_READONLY || (rc == SQLITE_IOERR && (sistema == EACCES || sistema == EPERM)))
            throw Errore(ErrGenerico, QStringLiteral("La cartella %1 del database è di sola lettura: il database non può essere aperto")
                                          .arg(QDir::toNativeSeparators(fi.absolutePath())));
        QString perche;
        if (rc == SQLITE_FULL || sistema == ENOSPC || sistema == EDQUOT)
            perche = QStringLiteral("il disco è pieno");
        else if (sistema == EROFS)
            perche = QStringLiteral("il disco è di sola lettura");
        else if (rc == SQLITE_IOERR)
            perche = QStringLiteral("errore di lettura o scrittura sul disco");
        else
            Fallisci(sql, rc); // damaged, not a database, locked: their own words
        throw Errore(ErrGenerico, QStringLiteral("Il database %1 non può essere aperto in scrittura: %2 (%3)")
                                      .arg(percorso, perche, QString::fromUtf8(sqlite3_errmsg(db))));
    }

    void ControllaAperta() const
    {
        if (!db) throw Errore(ErrOggettoChiuso, QStringLiteral("Operazione non consentita: la connessione è chiusa"));
    }

    void Svuota()
    {
        for (auto& p : cache) sqlite3_finalize(p.st);
        cache.clear();
        Dimentica();
    }

    // Transaction statements, prepared once: a record's write opens and
    // closes a savepoint of its own.
    QHash<QString, sqlite3_stmt*> transazioni;

    void ChiudiTransazioni()
    {
        for (sqlite3_stmt* st : transazioni) sqlite3_finalize(st);
        transazioni.clear();
    }

    // "SAVEPOINT livelloN" / "RELEASE livelloN", made once per level.
    QHash<int, QString> livelli[2];
    const QString& Livello(const char* testa, int n)
    {
        QHash<int, QString>& l = livelli[testa[0] == 'S' ? 0 : 1];
        auto it = l.find(n);
        if (it == l.end()) it = l.insert(n, QLatin1String(testa) + QString::number(n));
        return it.value();
    }

    void Transazione(const QString& sql)
    {
        sqlite3_stmt*& st = transazioni[sql];
        if (!st) {
            const QByteArray b = sql.toUtf8();
            if (sqlite3_prepare_v2(db, b.constData(), b.size(), &st, nullptr) != SQLITE_OK) {
                sqlite3_finalize(st);
                transazioni.remove(sql);
                Fallisci(sql);
            }
        }
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            try {
                Fallisci(sql, rc);
            } catch (...) {
                sqlite3_reset(st);
                throw;
            }
        }
        sqlite3_reset(st);
    }

    // After some errors (a full disk, a failed write) SQLite takes the whole
    // transaction back on its own: the levels still open are then refused
    // anything but their rollback.
    void ControllaTransazioneViva() const
    {
        if (livello > 0 && sqlite3_get_autocommit(db))
            throw Errore(ErrGenerico, QStringLiteral("La transazione è stata annullata dal database dopo un errore: "
                                                     "le modifiche non sono state registrate"));
    }

    // Plain SQLite text run with no result (internal statements).
    void Diretto(const QString& sql)
    {
        char* msg = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
            sqlite3_free(msg);
            Fallisci(sql);
        }
    }

    bool Autonumeratore(const QString& tabella)
    {
        const QString k = SenzaQuadre(tabella).toLower();
        auto it = autonumeratore.constFind(k);
        if (it != autonumeratore.constEnd()) return it.value();
        bool si = false;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type='table' AND lower(name)=?", -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray b = k.toUtf8();
            sqlite3_bind_text(st, 1, b.constData(), b.size(), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                si = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
        }
        sqlite3_finalize(st);
        autonumeratore.insert(k, si);
        return si;
    }

    sqlite3_stmt* Prepara(const QString& sql, bool tollera = false)
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray b = sql.toUtf8();
        const char* coda = nullptr;
        const int rc = sqlite3_prepare_v2(db, b.constData(), b.size() + 1, &st, &coda);
        if (rc != SQLITE_OK) {
            if (tollera) return nullptr;
            Fallisci(sql, rc);
        }
        // exactly one statement: what follows it may only be blanks
        for (const char* p = coda; p && *p; ++p)
            if (!(*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';')) {
                sqlite3_finalize(st);
                throw Errore(ErrGenerico, QStringLiteral("Il testo contiene più di un'istruzione: ") + sql.left(300));
            }
        if (!st) throw Errore(ErrGenerico, QStringLiteral("Istruzione SQL vuota"));
        return st;
    }

    // One statement that gives no rows, not kept.
    void EseguiUna(const QString& sql)
    {
        sqlite3_stmt* st = Prepara(sql);
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) Fallisci(sql, rc);
    }
};

namespace {

// A column name read from the file, bracketed for a Jet statement: a name
// holding a bracket cannot be written so and is refused.
QString NomeInQuadre(const char* nome, const QString& jet)
{
    const QString n = QString::fromUtf8(nome ? nome : "");
    if (n.contains(QLatin1Char(']')) || n.contains(QLatin1Char('[')))
        throw Errore(ErrGenerico, QStringLiteral("Nome di colonna non valido: %1 (in: %2)").arg(n.left(100), jet.left(300)));
    return QLatin1Char('[') + n + QLatin1Char(']');
}

[[noreturn]] void NonUnaLettura(const QString& jet)
{
    throw Errore(ErrGenerico, QStringLiteral("L'istruzione non è una lettura: ") + jet.left(300));
}

void LegaData(sqlite3_stmt* st, int i, const QDateTime& d)
{
    const QByteArray b = DataInTesto(d).toLatin1();
    sqlite3_bind_text(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
}

// Texts bound in place (SQLITE_STATIC) live here, one per parameter, until
// the next binding of that parameter: every run of a statement binds all of
// its parameters just before it steps, so SQLite reads them only then, and
// no copy of its own is made. Sized for all the parameters before the first
// is bound (a short text lives inside its string: the vector must not move).
using DepositoTesti = std::vector<std::string>;

void Lega(sqlite3_stmt* st, int i, const QVariant& v, DepositoTesti& deposito);

void LegaTutti(sqlite3_stmt* st, const QVariantList& parametri, DepositoTesti& deposito)
{
    const int n = int(parametri.size());
    if (deposito.size() < size_t(n)) deposito.resize(size_t(n));
    for (int i = 0; i < n; ++i) Lega(st, i + 1, parametri[i], deposito);
}

void Lega(sqlite3_stmt* st, int i, const QVariant& v, DepositoTesti& deposito)
{
    if (v.isNull() || !v.isValid()) {
        sqlite3_bind_null(st, i);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: sqlite3_bind_int(st, i, v.toBool() ? -1 : 0); break;
    // the commonest kinds read in place
    case QMetaType::Int: sqlite3_bind_int(st, i, *static_cast<const int*>(v.constData())); break;
    case QMetaType::LongLong: sqlite3_bind_int64(st, i, *static_cast<const qlonglong*>(v.constData())); break;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: sqlite3_bind_int(st, i, v.toInt()); break;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::ULongLong: sqlite3_bind_int64(st, i, v.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.typeId() == QMetaType::Double ? *static_cast<const double*>(v.constData()) : v.toDouble();
        if (!std::isfinite(d)) RifiutaNonFinito();
        sqlite3_bind_double(st, i, d);
        break;
    }
    case QMetaType::QString: {
        const QString& t = *static_cast<const QString*>(v.constData());
        // An ASCII text (most values) is bound as UTF-8, the file's
        // encoding: SQLite then has no translation of its own to make.
        std::string& testo = deposito[size_t(i - 1)];
        const qsizetype n = t.size();
        const QChar* u = t.constData();
        testo.resize(size_t(n));
        char* scritto = testo.data();
        bool ascii = n <= INT_MAX;
        for (qsizetype k = 0; ascii && k < n; ++k) {
            const char16_t c = u[k].unicode();
            ascii = c < 0x80 && c != 0;
            scritto[k] = char(c);
        }
        if (ascii) {
            sqlite3_bind_text(st, i, scritto, int(n), SQLITE_STATIC);
            break;
        }
        if (t.contains(QChar(0))) RifiutaNul();
        const QString s = SurrogatiSostituiti(t);
        sqlite3_bind_text16(st, i, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDate: LegaData(st, i, QDateTime(v.toDate(), QTime(0, 0))); break;
    case QMetaType::QDateTime: LegaData(st, i, v.toDateTime()); break;
    case QMetaType::QTime: LegaData(st, i, QDateTime(QDate(1899, 12, 30), v.toTime())); break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QString t = v.toString();
        if (t.contains(QChar(0))) RifiutaNul();
        const QString s = SurrogatiSostituiti(t);
        sqlite3_bind_text16(st, i, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
    }
    }
}

// Stored texts are mostly ASCII, which is Latin-1 too: that widening is
// cheaper than the UTF-8 decoder, which gets every other text.
QString Testo(const char* s, int n)
{
    quint64 alti = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, s + i, 8);
        alti |= w;
    }
    for (; i < n; ++i) alti |= static_cast<unsigned char>(s[i]);
    if (n == 0 || (alti & 0x8080808080808080ULL)) return QString::fromUtf8(s, n);
    return QString::fromLatin1(s, n);
}

inline bool SembraData(const char* s, int n)
{
    return n == 19 && s[4] == '-' && s[7] == '-' && s[10] == ' ' && s[13] == ':' && s[16] == ':';
}

Modo ModoDi(int tipo)
{
    switch (tipo) {
    case adBoolean: return Modo::SiNo;
    case adDate: return Modo::Data;
    case adDouble:
    case adSingle:
    case adCurrency:
    case adNumeric: return Modo::Reale;
    case adBigInt: return Modo::Lungo;
    case adEmpty: return Modo::Dedotto;
    default: return Modo::Generale;
    }
}

// A stored value as the QVariant a read gives, made by `metti` from the
// arguments of its constructor (none for Null): in place in a row storage,
// or alone.
template <class Metti>
inline void Converti(sqlite3_value* cella, Modo modo, Metti&& metti)
{
    switch (sqlite3_value_type(cella)) {
    case SQLITE_NULL: metti(); break;
    case SQLITE_INTEGER: {
        const qint64 x = sqlite3_value_int64(cella);
        switch (modo) {
        case Modo::SiNo: metti(x != 0); break;
        case Modo::Data: {
            // a number outside the dates' range stays a number
            const QDateTime dt = SerialeInData(static_cast<double>(x));
            if (dt.isValid()) metti(dt);
            else metti(static_cast<qlonglong>(x));
            break;
        }
        case Modo::Reale: metti(static_cast<double>(x)); break;
        case Modo::Lungo: metti(static_cast<qlonglong>(x)); break;
        default:
            if (x >= INT_MIN && x <= INT_MAX) metti(static_cast<int>(x));
            else metti(static_cast<qlonglong>(x));
        }
        break;
    }
    case SQLITE_FLOAT: {
        const double x = sqlite3_value_double(cella);
        if (modo == Modo::Data) {
            const QDateTime dt = SerialeInData(x);
            if (dt.isValid()) {
                metti(dt);
                break;
            }
        }
        if (modo == Modo::SiNo) metti(x != 0);
        else metti(x);
        break;
    }
    case SQLITE_TEXT: {
        const char* s = reinterpret_cast<const char*>(sqlite3_value_text(cella));
        const int len = sqlite3_value_bytes(cella);
        if (modo == Modo::Data || (modo == Modo::Dedotto && SembraData(s, len))) {
            const QDateTime* dt = DataLetta(s, len);
            if (dt && dt->isValid()) {
                metti(*dt);
                break;
            }
        }
        metti(Testo(s, len));
        break;
    }
    default: {
        const void* p = sqlite3_value_blob(cella);
        metti(QByteArray(static_cast<const char*>(p), sqlite3_value_bytes(cella)));
    }
    }
}

// Settles the statement's column layout, after a step (which is when SQLite
// prepares it anew if the schema changed).
void Disponi(sqlite3_stmt* st, bool conRowid, Disposizione& disp)
{
    const int preparazioni = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (disp.pronta && disp.preparazioni == preparazioni) return;
    Recordset::Dati d;
    const int n = sqlite3_column_count(st);
    const int primo = conRowid ? 1 : 0;
    d.campi.resize(n - primo);
    disp.modi.resize(n - primo);
    for (int i = primo; i < n; ++i) {
        InfoCampo& c = d.campi[i - primo];
        c.Name = QString::fromUtf8(sqlite3_column_name(st, i));
        const TipoDichiarato t = TipoDaDichiarazione(sqlite3_column_decltype(st, i));
        c.Type = t.tipo;
        c.DefinedSize = t.dimensione;
        disp.modi[i - primo] = ModoDi(t.tipo);
    }
    d.Indicizza();
    disp.campi = d.campi;
    disp.indice = d.indice;
    disp.esatto = d.esatto;
    disp.primo = d.primo;
    disp.preparazioni = preparazioni;
    disp.pronta = true;
}

// Reads every row of a stepped-once statement (rc is the first step's code).
// Each value is made in its place in the row storage: no temporary QVariant.
Recordset::Dati* Leggi(sqlite3_stmt* st, bool conRowid, int rc, long attese, Disposizione& disp)
{
    Disponi(st, conRowid, disp);
    auto* d = new Recordset::Dati;
    // shared with the statement's layout until a result changes its own
    d->campi = disp.campi;
    d->indice = disp.indice;
    d->esatto = disp.esatto;
    d->primo = disp.primo;
    d->ncol = int(d->campi.size());
    const Modo* modi = disp.modi.constData();
    const int ncol = d->ncol;
    const int primo = conRowid ? 1 : 0;
    QVector<QVariant>& valori = d->valori;
    valori.reserve(static_cast<qsizetype>(attese + 1) * ncol);
    if (conRowid) d->rowid.reserve(attese + 1);
    while (rc == SQLITE_ROW) {
        if (conRowid) d->rowid.push_back(sqlite3_column_int64(st, 0));
        for (int i = 0; i < ncol; ++i)
            // the value itself: one call per cell (the connection is used by one thread)
            Converti(sqlite3_column_value(st, i + primo), modi[i], [&](auto&&... a) { valori.emplaceBack(std::forward<decltype(a)>(a)...); });
        ++d->nrighe;
        rc = sqlite3_step(st);
    }
    // expressions: the type of their first value
    for (int i = 0; i < ncol; ++i) {
        if (modi[i] != Modo::Dedotto) continue;
        InfoCampo& c = d->campi[i];
        c.Type = adVariant;
        for (long r = 0; r < d->nrighe; ++r) {
            const QVariant& v = d->Cella(r, i);
            if (v.isNull()) continue;
            switch (v.typeId()) {
            case QMetaType::Int:
                c.Type = adInteger;
                c.DefinedSize = 4;
                break;
            case QMetaType::LongLong:
                c.Type = adBigInt;
                c.DefinedSize = 8;
                break;
            case QMetaType::Double:
                c.Type = adDouble;
                c.DefinedSize = 8;
                break;
            case QMetaType::QDateTime:
                c.Type = adDate;
                c.DefinedSize = 8;
                break;
            case QMetaType::QByteArray: c.Type = adLongVarBinary; break;
            default: c.Type = adVarWChar; c.DefinedSize = 255;
            }
            break;
        }
    }
    if (rc != SQLITE_DONE) {
        delete d;
        return nullptr;
    }
    if (d->valori.capacity() > d->valori.size() * 3 / 2 + 64) d->valori.squeeze();
    if (d->rowid.capacity() > d->rowid.size() * 3 / 2 + 64) d->rowid.squeeze();
    return d;
}

} // namespace

Connection::Connection() : d_(new Impl) {}
Connection::~Connection()
{
    Close();
    delete d_;
}

namespace {

// Waits for a lock another process holds, up to about 10 seconds. SQLite's
// own timeout sleeps up to 100 ms between tries: a process that writes
// transaction after transaction holds the lock at nearly every one of
// them, and the other gives up. Tried every millisecond, the gap between
// two of its transactions is found.
int AttendiBlocco(void*, int volte)
{
    if (volte >= 10000) return 0;
    sqlite3_sleep(1);
    return 1;
}

// The file a connection string names ("Data Source=", or the text itself).
QString PercorsoDa(const QString& connessione)
{
    QString percorso = connessione.trimmed();
    if (percorso.contains(QLatin1String("data source"), Qt::CaseInsensitive) ||
        percorso.startsWith(QLatin1String("provider="), Qt::CaseInsensitive)) {
        percorso.clear();
        for (const QString& pezzo : connessione.split(';')) {
            const int uguale = pezzo.indexOf('=');
            if (uguale < 0) continue;
            if (pezzo.left(uguale).simplified().compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0) {
                percorso = pezzo.mid(uguale + 1).trimmed();
                if (percorso.size() >= 2 && (percorso.startsWith('"') || percorso.startsWith('\'')) && percorso.endsWith(percorso[0]))
                    percorso = percorso.mid(1, percorso.size() - 2);
            }
        }
        if (percorso.isEmpty())
            throw Errore(ErrGenerico, QStringLiteral("La stringa di connessione non indica il database (Data Source=)"));
    }
    return percorso;
}

// The file can be opened for writing, or the reason why not. Only what the
// file system tells of the file: its header is read through SQLite's own
// handle (ApriFile). Opening the file here, while a handle of this process
// holds it, and closing it again would drop every POSIX lock the process
// holds on it: another process would then take itself for the last user
// and remove the log under the open connection.
void VerificaFile(const QString& percorso, const QFileInfo& fi)
{
    if (!fi.exists() || !fi.isFile())
        throw Errore(ErrGenerico, QStringLiteral("Il file di database %1 non esiste").arg(percorso));
    if (fi.size() == 0) throw Errore(ErrGenerico, QStringLiteral("Il file %1 non è un database valido (è vuoto)").arg(percorso));
    if (!fi.isReadable()) throw Errore(ErrGenerico, QStringLiteral("Il file di database %1 non è leggibile").arg(percorso));
    // the write bits too: the file's read-only mark holds even for root
    const auto scrittura = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!fi.isWritable() || !(fi.permissions() & scrittura)) throw Errore(ErrGenerico, QStringLiteral("Il file di database %1 è di sola lettura").arg(percorso));
    // The journal is written beside the file: the folder must take new files.
    const QFileInfo cartella(fi.absolutePath());
    const auto scritturaCartella = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!cartella.isWritable() || !(cartella.permissions() & scritturaCartella))
        throw Errore(ErrGenerico, QStringLiteral("La cartella %1 del database è di sola lettura: il database non può essere aperto")
                                      .arg(QDir::toNativeSeparators(cartella.absoluteFilePath())));
}

} // namespace

// SQLite's memory statistics are read nowhere; kept, they take a global
// mutex on every allocation (the schema read makes tens of thousands). Set
// while the program loads, before any thread can touch SQLite.
[[maybe_unused]] const bool g_senzaStatistiche = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// What an opening costs: the handle, its settings, the log and the schema
// read. Runs on any thread (the handle then goes to the opening one).
sqlite3* Connection::Impl::ApriFile(const QString& percorso, const QFileInfo& fi)
{
    // An absolute path never reads as a "file:" URI.
    const QString assoluto = fi.absoluteFilePath();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(assoluto.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString m = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("memoria esaurita");
        sqlite3_close(db);
        throw Errore(ErrGenerico, QStringLiteral("Impossibile aprire il database %1 (%2)").arg(percorso, m));
    }
    // the statement helpers over the handle alone
    Impl d;
    d.db = db;
    d.percorso = assoluto;
    try {
        // SQLite would take a short file for an empty database and write one
        // over it: the header is read before any statement, through the file
        // handle SQLite itself keeps open.
        sqlite3_file* f = nullptr;
        static const char testata[] = "SQLite format 3"; // and its NUL: 16 bytes
        char letta[16] = {};
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods ||
            f->pMethods->xRead(f, letta, sizeof letta, 0) != SQLITE_OK || std::memcmp(letta, testata, sizeof letta) != 0)
            throw Errore(ErrGenerico, QStringLiteral("Il file %1 non è un database valido").arg(percorso));
        sqlite3_extended_result_codes(db, 0);
        sqlite3_busy_handler(db, AttendiBlocco, nullptr);
        RegistraFunzioni(db, nullptr);
        // the log and its index are made beside the file: the first writes
        const QString wal = QStringLiteral("PRAGMA journal_mode=WAL");
        sqlite3_stmt* st = d.Prepara(wal, true);
        const int r = st ? sqlite3_step(st) : sqlite3_errcode(db);
        const QString modo = r == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) : QString();
        sqlite3_finalize(st);
        if (r != SQLITE_ROW) d.FallisciApertura(wal, r, fi);
        if (modo.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw Errore(ErrGenerico, QStringLiteral("Impossibile usare il registro WAL sul database %1").arg(percorso));
        // Statement journals (each write inside a transaction keeps one) in
        // memory: in a file they come in 64 KiB pieces, allocated and given
        // back to the system at every record update.
        for (const char* sql : {"PRAGMA synchronous=FULL", "PRAGMA temp_store=MEMORY", "SELECT count(*) FROM sqlite_master"})
            if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                d.FallisciApertura(QString::fromLatin1(sql), sqlite3_errcode(db), fi);
    } catch (...) {
        sqlite3_close(db);
        d.db = nullptr;
        throw;
    }
    d.db = nullptr;
    return db;
}

namespace {

// An opening made ahead (AnticipaApertura): its handle goes to the Open of
// the same file, or is closed.
struct Anticipo {
    QString assoluto;
    sqlite3* db = nullptr;
    ~Anticipo()
    {
        if (db) sqlite3_close(db);
    }
};

std::mutex g_anticipoMutex;
std::unique_ptr<Anticipo> g_anticipo;

std::unique_ptr<Anticipo> TogliAnticipo()
{
    const std::lock_guard<std::mutex> l(g_anticipoMutex);
    return std::move(g_anticipo);
}

// The handle opened ahead for `assoluto`, if that opening went well.
sqlite3* PrendiAnticipo(const QString& assoluto)
{
    std::unique_ptr<Anticipo> a = TogliAnticipo();
    if (!a) return nullptr;
    return a->assoluto == assoluto ? std::exchange(a->db, nullptr) : nullptr;
}

} // namespace

void AnticipaApertura(const QString& connessione)
{
    QString percorso;
    QFileInfo fi;
    try {
        percorso = PercorsoDa(connessione);
        fi = QFileInfo(percorso);
        VerificaFile(percorso, fi);
    } catch (const Errore&) {
        return; // the opening itself tells why
    }
    auto a = std::make_unique<Anticipo>();
    a->assoluto = fi.absoluteFilePath();
    try {
        a->db = Connection::Impl::ApriFile(percorso, fi);
    } catch (...) {
        // Open meets the same error again and reports it
    }
    const std::lock_guard<std::mutex> l(g_anticipoMutex);
    g_anticipo = std::move(a);
}

bool AperturaAnticipataInAttesa()
{
    const std::lock_guard<std::mutex> l(g_anticipoMutex);
    return g_anticipo != nullptr;
}

void Connection::Open(const QString& connessione, bool controlloDifferito)
{
    if (d_->db) Close();
    const QString percorso = PercorsoDa(connessione);
    const QFileInfo fi(percorso);
    VerificaFile(percorso, fi);
    const QString assoluto = fi.absoluteFilePath();
    sqlite3* db = PrendiAnticipo(assoluto);
    if (!db) db = Impl::ApriFile(percorso, fi);
    d_->db = db;
    d_->percorso = assoluto;
    try {
        // this connection's own last autonumber
        RegistraIdentita(db, &d_->ultimoId);
        d_->controllo = std::make_unique<ControlloIntegrita>(assoluto.toUtf8(), !controlloDifferito);
    } catch (...) {
        sqlite3_close(db);
        d_->db = nullptr;
        d_->percorso.clear();
        throw;
    }
    d_->livello = 0;
    d_->ultimoId = 0;
    d_->collegamento = QSharedPointer<Collegamento>::create();
    d_->collegamento->conn = this;
}

void Connection::Close()
{
    if (!d_->db) return;
    // the check's own connection goes first: the last one to close removes the log
    d_->controllo.reset();
    d_->Svuota();
    d_->ChiudiTransazioni();
    d_->autonumeratore.clear();
    sqlite3_close_v2(d_->db); // an open transaction is rolled back
    d_->db = nullptr;
    d_->livello = 0;
    if (d_->collegamento) d_->collegamento->conn = nullptr;
    d_->collegamento.reset();
}

bool Connection::IsOpen() const { return d_->db != nullptr; }
bool Connection::Danneggiato() const { return d_->db && d_->Danneggiato(); }

void Connection::QuandoControllato(std::function<void()> fatto)
{
    d_->ControllaAperta();
    d_->controllo->QuandoConcluso(std::move(fatto));
}
QString Connection::Percorso() const { return d_->percorso; }
sqlite3* Connection::Handle() const { return d_->db; }
qint64 Connection::UltimoId() const { return d_->ultimoId; }
void Connection::PrimaDiOgniIstruzione(std::function<void(const QString& jet)> osservatore)
{
    d_->osservatore = std::move(osservatore);
}
int Connection::LivelloTransazione() const { return d_->livello; }

Recordset Connection::Execute(const QString& jet, long* righeModificate)
{
    return Execute(jet, QVariantList(), righeModificate);
}

Recordset Connection::Execute(const QString& testo, const QVariantList& parametri, long* righeModificate)
{
    d_->ControllaAperta();
    d_->ControllaLibera();
    const Impl::Istruzione istruzione(*d_, testo);
    if (righeModificate) *righeModificate = 0;
    // (A NUL in the text is refused by the translation, as in a bound value.)
    QString jet;
    Preparata* conservata = d_->Conservata(testo, jet);
    if (!conservata) {
        const Traduzione t = TraduciInterno(jet);
        switch (t.forma) {
        case Traduzione::SelectInto: {
            // The new table gets the declared types of what it copies, and
            // no key or constraint (Jet's make-table does the same). It is a
            // temporary table of the connection: the program's make-tables
            // are work tables dropped at once, and changes to the file's own
            // schema make SQLite read all of it again (DROP COLUMN twice).
            sqlite3_stmt* st = d_->Prepara(t.sorgente);
            QStringList colonne;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                QString c;
                try {
                    c = NomeInQuadre(sqlite3_column_name(st, i), jet);
                } catch (...) {
                    sqlite3_finalize(st);
                    throw;
                }
                const char* decl = sqlite3_column_decltype(st, i);
                if (decl) {
                    QString tipo = QString::fromUtf8(decl);
                    c += ' ' + tipo;
                    const int k = TipoDaDichiarazione(decl).tipo;
                    if (k == adVarWChar || k == adLongVarWChar) c += QStringLiteral(" COLLATE NOCASE");
                }
                colonne << c;
            }
            sqlite3_finalize(st);
            Transazione tr(*this);
            Execute(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(t.tabella, colonne.join(QStringLiteral(", "))));
            Execute(QStringLiteral("INSERT INTO %1 %2").arg(t.tabella, t.sorgente), parametri, righeModificate);
            tr.Conferma();
            return {};
        }
        case Traduzione::InsertSelectTutto: {
            // Jet matches the columns by name: list those of the source.
            sqlite3_stmt* st = d_->Prepara(QStringLiteral("PRAGMA table_info(%1)").arg(t.sorgente));
            QStringList colonne;
            try {
                while (sqlite3_step(st) == SQLITE_ROW)
                    colonne << NomeInQuadre(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), jet);
            } catch (...) {
                sqlite3_finalize(st);
                throw;
            }
            sqlite3_finalize(st);
            if (colonne.isEmpty())
                throw Errore(ErrTabellaInesistente, QStringLiteral("Tabella o query inesistente: '%1' (in: %2)").arg(SenzaQuadre(t.sorgente), jet.left(300)));
            const QString lista = colonne.join(QStringLiteral(", "));
            return Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 %4").arg(t.tabella, lista, t.sorgente, t.resto),
                           parametri, righeModificate);
        }
        case Traduzione::CreaTabella: {
            // run apart from Esegui: the same guard as every other write
            d_->RifiutaSeDanneggiato();
            // The table and its Yes/No triggers at once; outside a
            // transaction in one of their own that starts as a writer (a
            // deferred one that has read would be refused the write lock
            // at once, without waiting, while another process writes).
            InTransazioneDiScrittura([&] {
                d_->EseguiUna(t.sql);
                InstallaNormalizzazioneSiNo(d_->db);
            });
            d_->autonumeratore.clear();
            d_->Svuota();
            return {};
        }
        case Traduzione::EliminaColonna: {
            d_->RifiutaSeDanneggiato();
            const QString tab = SenzaQuadre(t.tabella);
            // The table's Yes/No triggers go, and come back without the
            // column, in the column's own transaction: another process's new
            // table puts back the triggers of every Yes/No column it finds,
            // and the column cannot go while one names it.
            InTransazioneDiScrittura([&] {
                TogliNormalizzazioneSiNo(d_->db, tab);
                d_->EseguiUna(t.sql);
                InstallaNormalizzazioneSiNo(d_->db, tab);
            });
            d_->Svuota();
            return {};
        }
        case Traduzione::Normale:
            break;
        }
        Preparata p = d_->Nuova(t);
        // Kept for the next call: reads, and writes with parameters. A write
        // with its values in the text rarely comes again; DDL never.
        const bool conserva = sqlite3_stmt_readonly(p.st) || (p.dml && sqlite3_bind_parameter_count(p.st) > 0);
        if (!conserva) {
            if (!p.dml) {
                // the schema may change: what was learnt about it goes
                d_->autonumeratore.clear();
                d_->Svuota();
            }
            struct Fine {
                sqlite3_stmt* s;
                ~Fine() { sqlite3_finalize(s); }
            } fine{p.st};
            return Esegui(&p, jet, parametri, righeModificate);
        }
        conservata = d_->Conserva(jet, p);
    }
    return Esegui(conservata, jet, parametri, righeModificate);
}

Recordset Connection::Execute(const char* testo, const QVariantList& parametri, long* righeModificate)
{
    d_->ControllaAperta();
    d_->ControllaLibera();
    const qsizetype n = qsizetype(std::strlen(testo));
    const Impl::Istruzione istruzione(*d_, d_->osservatore ? QString::fromUtf8(testo, n) : QString());
    QString jet;
    Preparata* conservata = d_->ConservataUtf8(testo, n, jet);
    if (!conservata) return Execute(QString::fromUtf8(testo, n), parametri, righeModificate);
    if (righeModificate) *righeModificate = 0;
    return Esegui(conservata, jet, parametri, righeModificate);
}

void Connection::Scorri(const QString& testo, const QVariantList& parametri,
                        const std::function<void(const RigaLetta&)>& riga)
{
    d_->ControllaAperta();
    d_->ControllaLibera();
    const Impl::Istruzione istruzione(*d_, testo);
    QString jet;
    const auto lettura = [](sqlite3_stmt* st) { return sqlite3_stmt_readonly(st) && sqlite3_column_count(st) > 0; };
    Preparata* p = d_->Conservata(testo, jet);
    if (!p) {
        const Traduzione t = TraduciInterno(jet);
        if (t.forma != Traduzione::Normale) NonUnaLettura(jet);
        Preparata nuova = d_->Nuova(t);
        if (!lettura(nuova.st)) {
            sqlite3_finalize(nuova.st);
            NonUnaLettura(jet);
        }
        p = d_->Conserva(jet, nuova);
    } else if (!lettura(p->st)) {
        NonUnaLettura(jet);
    }
    sqlite3_stmt* st = p->st;
    struct Azzera {
        sqlite3_stmt* s;
        bool& scorrendo;
        ~Azzera()
        {
            sqlite3_reset(s);
            scorrendo = false;
        }
    } azzera{st, d_->scorrendo};
    const int nPar = sqlite3_bind_parameter_count(st);
    if (nPar != parametri.size())
        throw Errore(ErrGenerico, QStringLiteral("L'istruzione vuole %1 parametri, ne ha %2: %3").arg(nPar).arg(parametri.size()).arg(jet.left(300)));
    LegaTutti(st, parametri, d_->deposito);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) Disponi(st, p->conRowid, p->colonne);
    d_->scorrendo = true;
    const int primo = p->conRowid ? 1 : 0;
    const RigaLetta r(st, primo, reinterpret_cast<const unsigned char*>(p->colonne.modi.constData()),
                      int(p->colonne.modi.size()));
    while (rc == SQLITE_ROW) {
        riga(r);
        rc = sqlite3_step(st);
    }
    if (rc != SQLITE_DONE) d_->Fallisci(jet, rc);
}

QVariant RigaLetta::Fields(int i) const
{
    if (i < 0 || i >= ncol_) throw Errore(ErrCampoInesistente, QStringLiteral("Campo %1 inesistente").arg(i));
    QVariant v;
    Converti(sqlite3_column_value(st_, i + primo_), Modo(modi_[i]), [&](auto&&... a) { v = QVariant(std::forward<decltype(a)>(a)...); });
    return v;
}

bool RigaLetta::Numero(int i, double& x) const
{
    if (i < 0 || i >= ncol_) throw Errore(ErrCampoInesistente, QStringLiteral("Campo %1 inesistente").arg(i));
    const Modo modo = Modo(modi_[i]);
    // a yes/no or date column makes something else of a number
    if (modo == Modo::SiNo || modo == Modo::Data) return false;
    sqlite3_value* cella = sqlite3_column_value(st_, i + primo_);
    switch (sqlite3_value_type(cella)) {
    case SQLITE_INTEGER: x = static_cast<double>(sqlite3_value_int64(cella)); return true;
    case SQLITE_FLOAT: x = sqlite3_value_double(cella); return true;
    default: return false;
    }
}

Recordset Connection::Esegui(void* preparata, const QString& jet, const QVariantList& parametri, long* righeModificate)
{
    Preparata& p = *static_cast<Preparata*>(preparata);
    sqlite3_stmt* st = p.st;
    struct Azzera {
        sqlite3_stmt* s;
        ~Azzera() { sqlite3_reset(s); }
    } azzera{st};
    const int nPar = sqlite3_bind_parameter_count(st);
    if (nPar != parametri.size())
        throw Errore(ErrGenerico, QStringLiteral("L'istruzione vuole %1 parametri, ne ha %2: %3").arg(nPar).arg(parametri.size()).arg(jet.left(300)));
    if (!sqlite3_stmt_readonly(st)) d_->RifiutaSeDanneggiato();
    LegaTutti(st, parametri, d_->deposito);
    // A write outside a transaction takes the write lock before it runs:
    // a statement compiled on a schema another process has changed since
    // is compiled again while the lock keeps the schema still (without the
    // lock a writer that changes the schema round after round can make it
    // fail), and the wait for the lock is the busy handler's.
    struct Propria {
        Impl* d = nullptr;
        ~Propria()
        {
            if (d) sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        void Conferma()
        {
            if (!d) return;
            Impl* i = std::exchange(d, nullptr);
            try {
                i->Transazione(QStringLiteral("COMMIT"));
            } catch (...) {
                sqlite3_exec(i->db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
    } propria;
    if (d_->livello == 0 && p.Scrive()) {
        d_->Transazione(QStringLiteral("BEGIN IMMEDIATE"));
        propria.d = d_;
    }
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        sqlite3_reset(st);
        d_->Fallisci(jet, rc);
    }
    if (sqlite3_column_count(st) == 0) {
        if (p.dml) {
            if (righeModificate) *righeModificate = sqlite3_changes(d_->db);
            if (p.insert) {
                if (p.autonumero < 0) p.autonumero = d_->Autonumeratore(p.tabella) ? 1 : 0;
                if (p.autonumero) d_->ultimoId = sqlite3_last_insert_rowid(d_->db);
            }
        }
        if (propria.d) {
            sqlite3_reset(st);
            propria.Conferma();
        }
        return {};
    }
    Recordset::Dati* d = Leggi(st, p.conRowid, rc, p.righe, p.colonne);
    if (!d) {
        sqlite3_reset(st);
        d_->Fallisci(jet);
    }
    p.righe = d->nrighe;
    if (propria.d) {
        sqlite3_reset(st);
        propria.Conferma();
    }
    Recordset r;
    r.d_ = QSharedPointer<Recordset::Dati>(d);
    r.v_ = QSharedPointer<Recordset::Vista>::create();
    if (p.conRowid) {
        d->tabella = SenzaQuadre(p.tabella);
        d->collegamento = d_->collegamento;
    }
    return r;
}

Recordset Connection::ApriTabella(const QString& tabella)
{
    return Execute(QStringLiteral("SELECT * FROM [%1]").arg(SenzaQuadre(tabella)));
}

void Connection::InTransazioneDiScrittura(const std::function<void()>& passi)
{
    Transazione t(*this);
    passi();
    t.Conferma();
}

void Connection::BeginTrans()
{
    d_->ControllaAperta();
    d_->ControllaLibera();
    if (d_->livello == 0) {
        d_->Transazione(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        // A savepoint outside a transaction would start a deferred one.
        d_->ControllaTransazioneViva();
        d_->Transazione(d_->Livello("SAVEPOINT livello", d_->livello + 1));
    }
    ++d_->livello;
}

void Connection::CommitTrans()
{
    d_->ControllaLibera();
    if (!d_->db || d_->livello == 0)
        throw Errore(ErrTransazione, QStringLiteral("Commit senza una transazione aperta"));
    try {
        // what SQLite took back on its own is not reported as saved
        d_->ControllaTransazioneViva();
        if (d_->livello == 1) d_->Transazione(QStringLiteral("COMMIT"));
        else d_->Transazione(d_->Livello("RELEASE livello", d_->livello));
    } catch (...) {
        // A COMMIT refused (busy, full disk, a deferred constraint) leaves
        // SQLite inside the transaction, holding the write lock: the level
        // goes back, so that the next save starts afresh.
        try {
            RollbackTrans();
        } catch (const Errore&) {
            // the commit's error is the one to tell
            d_->livello = std::max(d_->livello - 1, 0);
        }
        throw;
    }
    --d_->livello;
}

void Connection::RollbackTrans()
{
    d_->ControllaLibera();
    if (!d_->db || d_->livello == 0)
        throw Errore(ErrTransazione, QStringLiteral("Rollback senza una transazione aperta"));
    // Taken back by SQLite already: each level's rollback has nothing left to do.
    if (!sqlite3_get_autocommit(d_->db)) {
        if (d_->livello == 1) d_->Diretto(QStringLiteral("ROLLBACK"));
        else d_->Diretto(QStringLiteral("ROLLBACK TO livello%1; RELEASE livello%1").arg(d_->livello));
    }
    --d_->livello;
    // a rollback may take back a table made in the transaction
    d_->autonumeratore.clear();
    d_->Svuota();
}

Transazione::Transazione(Connection& cn) : cn_(cn)
{
    cn_.BeginTrans();
    livello_ = cn_.LivelloTransazione();
}

Transazione::~Transazione()
{
    if (!aperta_) return;
    try {
        Annulla();
    } catch (const Errore&) {
        // the error that ended the block is the one to tell
    }
}

void Transazione::Conferma()
{
    // a failed commit has taken the level back itself
    aperta_ = false;
    cn_.CommitTrans();
}

void Transazione::Annulla()
{
    aperta_ = false;
    while (cn_.IsOpen() && cn_.LivelloTransazione() >= livello_) cn_.RollbackTrans();
}

} // namespace platform::db
