#pragma once
// The shared state of recordsets (internal to the layer).
#include "platform/db/db.h"

#include <QHash>

namespace platform::db {

// Link from recordsets to the connection that read them; cut on Close.
struct Collegamento {
    Connection* conn = nullptr;
};

struct Recordset::Dati {
    QVector<InfoCampo> campi;
    QHash<QString, int> indice; // lower-case name -> first field of that name
    QHash<QString, int> esatto; // name as read -> that same field, when it is the first of its name
    QVector<char> primo;        // per field: it is the first of its name
    int ncol = 0;
    long nrighe = 0;
    QVector<QVariant> valori; // row after row
    QVector<qint64> rowid;    // one per row when the rows come from one table
    QVector<char> cancellata; // sized when a row is deleted
    int versione = 0;         // bumped by every change of the rows
    QString tabella;          // editable when set (and rowid filled)
    QSharedPointer<Collegamento> collegamento;

    const QVariant& Cella(long riga, int col) const { return valori[static_cast<qsizetype>(riga) * ncol + col]; }
    void Indicizza()
    {
        indice.clear();
        esatto.clear();
        for (int i = campi.size() - 1; i >= 0; --i) indice.insert(campi[i].Name.toLower(), i);
        // Most lookups spell the name as the statement did: no lower-casing then.
        primo.fill(0, campi.size());
        for (int i = 0; i < campi.size(); ++i)
            if (indice.value(campi[i].Name.toLower()) == i) {
                esatto.insert(campi[i].Name, i);
                primo[i] = 1;
            }
    }
};

struct Condizione {
    int col;
    QString op; // = <> < > <= >= LIKE
    QVariant valore;
};

struct Recordset::Vista {
    bool tutte = true;  // every row in read order (no filter, sort or deletion)
    QVector<int> righe; // visible rows otherwise
    long pos = 0;       // index in the visible rows; -1 BOF, Count() EOF
    bool suCancellata = false;
    QString filtro, ordine;
    QVector<QVector<Condizione>> condizioni; // OR of ANDs
    QVector<QPair<int, bool>> chiavi;        // sort fields, descending
    int versione = 0;
};

} // namespace platform::db
