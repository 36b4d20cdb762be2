#pragma once
// The database layer: a connection and detached recordsets over SQLite that
// speak the Jet dialect the program's statements are written in.
//
// Errors are thrown as platform::Errore (number, description). A missing
// table is ErrTabellaInesistente, as Jet numbers it.
//
// Where the dialect knowingly differs from Jet:
// - TOP n gives exactly n rows (Jet adds the rows tied with the last one on
//   the ORDER BY); the program reads the first row of such results only.
// - Case is ignored through the collation of text columns: a comparison or
//   an ORDER BY on two expressions that are not columns (a function result,
//   a & concatenation, against a literal) is exact.
// - Like takes Jet's wildcards (* ? # [..]) and ADO's (% _) at once, so a
//   '*', '?' or '#' typed into a %-pattern is a wildcard too.
// - Null & Null gives "" (Jet: Null). A date inside a & keeps its stored
//   form ('x' & d gives "x2024-03-07 00:00:00"); a result that is wholly a
//   date (d & '') still reads back as a date.
// - A statement or a bound text holding a NUL character is refused, as is a
//   bound number that is not finite; a lone UTF-16 surrogate is stored as
//   U+FFFD. The dialect has no comments ("--" is two minus signs).
// - Jet's date range holds: a date literal, DateSerial or DateAdd outside the
//   years 100 to 9999 is an error, as are out-of-range CInt, CLng, Space and
//   first-day-of-week arguments.
// - An autonumber given inside a rolled-back transaction is given again
//   (Jet leaves the gap); a committed key is never reused.
// - SELECT ... INTO makes a temporary table of the connection, gone when it
//   closes; the statements that follow find it by its plain name.
#include "platform/errore.h"

#include <QDateTime>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {

constexpr long ErrTabellaInesistente = -2147217865; // 0x80040E37
constexpr long ErrGenerico = -2147467259;           // 0x80004005
constexpr long ErrNessunRecordCorrente = 3021;      // on EOF/BOF or a deleted row
constexpr long ErrCampoInesistente = 3265;          // no field of that name
constexpr long ErrOggettoChiuso = 3704;             // recordset or connection closed
constexpr long ErrTransazione = 3034;               // commit/rollback without BeginTrans

// Field types, with the ADO type codes the program tests for.
enum TipoCampo : int {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBoolean = 11,
    adVariant = 12,
    adDecimal = 14,
    adTinyInt = 16,
    adBigInt = 20,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBTimeStamp = 135,
    adBSTR = 8,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adLongVarBinary = 205,
};

struct InfoCampo {
    QString Name;
    int Type = adVarWChar; // from the declared type of the column
    int DefinedSize = 0;   // characters for texts, bytes for numbers
};

class Connection;

// A detached result: rows of QVariant (a null QVariant is Null), field names
// looked up without case, navigation, in-memory Filter and Sort, Clone.
// Copies share rows (Clone gives its own position, filter and sort).
class Recordset {
public:
    Recordset();

    bool Eof() const; // EOF is a C macro
    bool Bof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    long RecordCount() const;           // rows visible through the filter
    long AbsolutePosition() const;      // 1-based, 0 when on EOF/BOF
    void SetAbsolutePosition(long pos); // the bookmark of the program

    int FieldCount() const;
    const InfoCampo& FieldInfo(int i) const;
    int IndiceCampo(const QString& nome) const; // -1 when absent
    // The same, trying first the field at `posizione` (a caller that knows
    // where the field usually stands skips the name lookup).
    int IndiceCampo(const QString& nome, int posizione) const;
    // Value of the current row; throws Errore for an unknown field or no row.
    // Yes/No columns give bool, date columns QDateTime, Null a null QVariant.
    QVariant Fields(const QString& nome) const;
    QVariant Fields(int i) const;
    // Direct row access for grid models (index into the visible rows).
    QVariant Valore(long riga, int colonna) const;

    // "col = literal [AND col = literal ...]" (ADO filter syntax); "" clears.
    void SetFilter(const QString& filtro);
    QString Filter() const;
    // "col [ASC|DESC][, col ...]"; "" restores the read order.
    void SetSort(const QString& ordine);
    QString Sort() const;
    Recordset Clone() const;

    // Editing a recordset opened on one table (Connection::ApriTabella or a
    // "SELECT * FROM t ..." statement): each change is applied at once on
    // the connection, inside its current transaction.
    void AddNew(const QStringList& campi, const QVariantList& valori);
    void Update(const QStringList& campi, const QVariantList& valori);
    void Delete();

    bool IsOpen() const;
    void Close();

    struct Dati;  // internal: rows shared by clones
    struct Vista; // internal: position, filter and sort of one recordset

private:
    friend class Connection;
    QSharedPointer<Dati> d_;
    QSharedPointer<Vista> v_;
};

// Opens the file `connessione` names now, on the calling thread, for the
// next Open of that file, which takes the handle over: the start-up opens it
// while the fonts' set-up goes on in a thread of its own when a processor is
// idle (a thread of its own for the opening too took longer on a busy
// machine). An opening that fails is dropped: Open meets the error again and
// reports it. Called from the thread that will call Open.
void AnticipaApertura(const QString& connessione);
// An opening started ahead has not yet been taken over (or dropped) by an Open.
bool AperturaAnticipataInAttesa();

// One row of a read walked by Connection::Scorri: valid inside that call only.
class RigaLetta {
public:
    int FieldCount() const { return ncol_; }
    // The value as Recordset::Fields(i) gives it; throws Errore for an
    // unknown field.
    QVariant Fields(int i) const;
    // The value as a double when Fields(i) gives a number (stored as one and
    // read as one: not through a yes/no or date column), without making it;
    // false otherwise (Null, text, ...), x untouched.
    bool Numero(int i, double& x) const;

private:
    friend class Connection;
    RigaLetta(sqlite3_stmt* st, int primo, const unsigned char* modi, int ncol)
        : st_(st), primo_(primo), modi_(modi), ncol_(ncol)
    {
    }
    sqlite3_stmt* st_;
    int primo_;
    const unsigned char* modi_;
    int ncol_;
};

// One thread uses a connection at a time (it is opened without SQLite's
// own locking, which the program's single thread does not need).
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Accepts a path or a connection string whose "Data Source=" names the
    // file (the other pieces are ignored). The file must exist, be a
    // database, and lie in a folder that takes new files (the journal).
    // With `controlloDifferito` the integrity check starts only when first
    // needed (Danneggiato, QuandoControllato, the first write), so that
    // work that comes first does not share the machine with it.
    void Open(const QString& connessione, bool controlloDifferito = false);
    void Close();
    bool IsOpen() const;
    QString Percorso() const;
    // The quick integrity check of the file found damaged pages: the
    // database is read, and every statement that would write is refused.
    // The check runs in the background from Open on (or from its first
    // need): this call, and the first statement that would write, wait for
    // its result.
    bool Danneggiato() const;
    // Posts `fatto` to this thread's event loop once the check has ended
    // (at the loop's next turn when it already has); dropped if the
    // connection closes first.
    void QuandoControllato(std::function<void()> fatto);

    // Runs exactly one Jet statement (a second one in the text is refused).
    // A SELECT returns its rows detached; anything else an empty recordset.
    Recordset Execute(const QString& jet, long* righeModificate = nullptr);
    // The same with '?' parameters bound in order.
    Recordset Execute(const QString& jet, const QVariantList& parametri, long* righeModificate = nullptr);
    // The same for a statement written as a literal (UTF-8): a statement run
    // lately is found again without making its text a QString.
    Recordset Execute(const char* jet, const QVariantList& parametri, long* righeModificate = nullptr);
    // Runs a read with '?' parameters bound in order and hands its rows one
    // at a time to `riga`, keeping none (for a caller that sums or copies
    // values as they come). The values are those Execute would give. While
    // it runs, the connection refuses other statements and transactions.
    void Scorri(const QString& jet, const QVariantList& parametri, const std::function<void(const RigaLetta&)>& riga);
    // "SELECT * FROM tabella", editable.
    Recordset ApriTabella(const QString& tabella);

    // Transactions nest: an inner BeginTrans is a savepoint.
    void BeginTrans();
    // Confirms the innermost level. When that fails (a full disk, an I/O
    // error, another process holding the lock past the wait, a deferred
    // constraint) the level is taken back and lowered all the same before
    // the error is thrown: nothing of it is kept, and after a failed COMMIT
    // of the outermost level no transaction is left open (the write lock is
    // given back). The caller has nothing more to roll back for that level.
    void CommitTrans();
    void RollbackTrans();
    int LivelloTransazione() const;

    qint64 UltimoId() const; // last autonumber given on this connection

    // Handed the text of each statement of Execute and Scorri before it runs
    // (not those the layer runs on its own for one); tests count statements
    // or throw from it to make one fail. Unset in the program.
    void PrimaDiOgniIstruzione(std::function<void(const QString& jet)> osservatore);

    sqlite3* Handle() const;

private:
    friend void AnticipaApertura(const QString& connessione);
    Recordset Esegui(void* preparata, const QString& jet, const QVariantList& parametri, long* righeModificate);
    // `passi` in a transaction level of their own (a writer's from the start
    // when none is open), taken back whole when they fail.
    void InTransazioneDiScrittura(const std::function<void()>& passi);
    struct Impl;
    Impl* d_;
};

// One transaction level for a block of writes: begun when made, taken back
// when it goes out of scope unconfirmed (an exception, an early return).
//     Transazione t(cn);
//     ... writes ...
//     t.Conferma();
// A Conferma that fails has taken the level back already (CommitTrans).
class Transazione {
public:
    explicit Transazione(Connection& cn);
    ~Transazione();
    Transazione(const Transazione&) = delete;
    Transazione& operator=(const Transazione&) = delete;
    void Conferma();
    // Takes the level back now (a refused step that is no error).
    void Annulla();

private:
    Connection& cn_;
    int livello_; // the level this block opened
    bool aperta_ = true;
};

// The Jet dialect to SQLite (exposed for tests).
QString TraduciJet(const QString& jet);

// Builds a fresh database file from schema scripts (overwrites `file`).
// Script lines "-- @csv Tabella relative/path.csv" load a CSV (header row
// names the columns) relative to the script's folder.
void CostruisciDatabase(const QString& file, const QStringList& schemi);

} // namespace platform::db
