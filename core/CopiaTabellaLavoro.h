#pragma once
// The copy of the rows of a table that a filter selects, given a new owner
// and new autonumber keys, in one set statement of the caller's transaction:
//   INSERT INTO T (<every column but the key>)
//   SELECT <the same, the owner columns as their new values> FROM T WHERE <filtro>
// SQLite reads the rows in the order the filter finds them, as a work table
// filled by the same query would hold them, so the new keys follow that
// order. A table keyed by its owner column (one row per owner) names no key
// column: every column is copied, the owner changed. Nothing is created or
// dropped on the way, so a copy never changes the schema.
#include "platform/db/db.h"
#include "platform/errore.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <utility>

namespace ModClassi {

// A copy whose new values and filter values are bound: the column list is
// read when it is made, and its statement is the same text for every owner
// (the connection keeps it prepared), so it may run for many.
class CopiaRighe {
public:
    // `filtro` may hold "?"s; `nuove` are the columns set in the copies.
    // Throws the database's error when the table cannot be read, and
    // ErrCampoInesistente when it lacks the key or a column of `nuove`.
    CopiaRighe(platform::db::Connection& cn, const QString& tabella, const QString& filtro, const QStringList& nuove,
               const QString& colonnaChiave);
    // Copies the rows the filter selects with `parametri`, the columns
    // `nuove` set to `valori` (in that order): the rows copied.
    long Esegui(const QVariantList& valori, const QVariantList& parametri = {});

private:
    platform::db::Connection& cn_;
    // positions of the new values in the select list's order
    QList<qsizetype> ordine_;
    QString sql_;
};

// The rows of `tabella` whose `colonna` holds an old key of `mappa` (old,
// new, in the order of the owners' copies), copied in one statement with
// `colonna` set to the new key and the columns `nuove` to `valori`: key by
// key in the map's order, each key's rows in the table's order, as one set
// copy per key would insert them (the new keys alike). `filtro`, when
// given, narrows the rows further (its "?"s bound to `parametriFiltro`).
// The rows copied; an empty map runs no statement.
long CopiaPerMappa(platform::db::Connection& cn, const QString& tabella, const QString& colonna,
                   const QList<std::pair<qint32, qint32>>& mappa, const QStringList& nuove, const QVariantList& valori,
                   const QString& colonnaChiave, const QString& filtro = {}, const QVariantList& parametriFiltro = {});

// The copy of one table in its text form: `filtro` a condition and
// `assegnazioni` "C = v, D = w" (a comma with or without a blank), both
// made by the program from numbers and quoted text. The first failing step
// (the reading of the columns or the copy) throws its platform::Errore,
// unless `ignora` accepts the error: then the table is not copied.
void CopiaTabellaLavoro(platform::db::Connection& cn, const QString& tabella, const QString& filtro,
                        const QString& assegnazioni, const QString& colonnaChiave,
                        const std::function<bool(const platform::Errore&)>& ignora = {});

// A statement of a copy besides its set copies (the references carried over
// to the copied rows).
void EseguiPassoCopia(platform::db::Connection& cn, const QString& sql, const QVariantList& parametri = {});

} // namespace ModClassi
