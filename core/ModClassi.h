#pragma once
// Generic data access shared by every record class and many windows: reading
// a row by key with its dialogue, existence tests, confirmed deletes, write
// batches in one transaction, the database-error warning, decimal numbers for
// statement text, and the grid and lookup routines.
#include "platform/db/db.h"
#include "platform/errore.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QTableView;
class QWidget;

namespace ModClassi {

// Kind of the last data operation (TipoOperazione).
enum TipoOperazione : int { tipoNessuna = 0,
                            tipoNuovo = 1,
                            tipoTrovato = 2,
                            tipoCancellato = 3 };
// Outcome of the last data operation (StatoOperazione).
enum StatoOperazione : int { statoOk = 0,
                             statoErrore = 1,
                             statoNo = 2,
                             statoNonTrovato = 3 };
// The message flag of a read (Leggi, LeggiNuovo, LeggiChiave): 1 shows the
// "not found" notice or asks to create the row; 0 stays silent (a new row is
// then taken as confirmed).
inline constexpr int SenzaMessaggio = 0;
inline constexpr int ConMessaggio = 1;
// The lock flag of LeggiNuovo: 1 takes the row for this user (Sblocca
// releases it); 0 reads it without taking it.
inline constexpr int SenzaBlocco = 0;
inline constexpr int ConBlocco = 1;
// Operation kinds of MessaggioOperazione.
enum : int { OpLettura = 1,
             OpLetturaNuovo = 2,
             OpCancellazione = 3 };

// The program's connection, open; error 3704 (platform/errori.h) when it is
// not. The one check of every caller that needs the connection.
platform::db::Connection& Connessione();
bool ConnessioneAperta();

inline int TipoOperCorrente = 0;
inline int StatoOperCorrente = 0;
// True while CaricaGriglia rebinds a grid: row-change handlers return at once.
inline bool CaricamentoGriglia = false;

// Text of the warning shown when an update or delete finds its row gone.
inline const QString TestoRecordInesistente =
    QStringLiteral("Il record non esiste più: è stato cancellato da un altro utente.");

// Reads "SELECT * FROM tabella" + where ('?' in it bound to `parametri`).
// No value when the statement failed.
std::optional<platform::db::Recordset> LeggiChiave(int modo, platform::db::Connection& cn, const QString& tabella,
                                                   const QString& chiave, const QString& where,
                                                   const QString& utente, int messaggio, const QString& testo,
                                                   int blocco, const QVariantList& parametri = {});
int MessaggioOperazione(int tipo, int messaggio, const QString& testo);
bool EsisteChiave(platform::db::Connection& cn, const QString& tabella, const QString& where, int messaggio = 0,
                  const QString& testo = QString());
bool HaRighe(const QString& sql);
void CancellaRecord(platform::db::Connection& cn, const QString& tabella, const QString& chiave,
                    const QString& where, const QString& utente, const QString& domanda, int conferma);
void RilasciaBlocco(platform::db::Connection& cn, const QString& tabella, const QString& chiave,
                    const QString& utente);
// Runs the statements of a batch ("[]" separates them, outside quoted
// literals) in one transaction. With flagNuovaChiave non-zero, nuovaChiave
// receives the autonumber of the row just inserted into `tabella`.
int EseguiSQL(platform::db::Connection& cn, const QString& batch, int flagNuovaChiave = 0,
              const QString& tabella = QString(), long* nuovaChiave = nullptr);
// One update or delete of a single record: a statement that touches no row
// means the record is gone; that is shown and answered 1.
int EseguiSQLRecord(platform::db::Connection& cn, const QString& sql);
// The same with '?' parameters bound in order.
int EseguiSQLRecord(platform::db::Connection& cn, const QString& sql, const QVariantList& parametri);
// Runs `passi` in one transaction of the program's connection: committed
// when they answer true, rolled back when they answer false (the failing step
// has shown its warning) or raise an error, which `errore` shows (AvvisoErrore
// when none is given). True when committed.
bool InTransazione(const std::function<bool()>& passi,
                   const std::function<void(const platform::Errore&)>& errore = {});
// The same for steps that answer an outcome (statoOk commits, any other rolls
// back) with a raised error shown under `titolo` and answered statoErrore.
int InTransazione(const QString& titolo, const std::function<int(platform::db::Connection&)>& passi);
// Shows the error that has just occurred; returns 1.
int AvvisoErrore();
int AvvisoErrore(const platform::Errore& e);
QString VirgolaInPunto(const QVariant& valore);

// Splits a batch at "[]" outside quoted literals (exposed for tests).
QStringList DividiBatch(const QString& batch);

// Lookup on the table's lookup list; writes the chosen key into `campo`
// (its "text" property). `altro` may be null.
bool CercaConLookUp(const QString& tabella, QWidget* campo, const QString& multiKey, int inviaTab,
                    int focusAltro, QWidget* altro);
// Rebinds a grid to a statement, keeping the user's place (operazione: the
// TipoOperazione just done, 0 for a plain reload).
void CaricaGriglia(QTableView* griglia, const QString& sql, int operazione);
// Binds a grid to an editable copy of a statement's result.
void CaricaGrigliaStatica(QTableView* griglia, const QString& sql);

} // namespace ModClassi
