#pragma once
// The catalogue of lookup lists: for each table the lookup window can show,
// its title, the rows it reads and its columns.
#include <QString>
#include <QVector>

namespace ModTAVRO {

struct ColonnaLookUp {
    QString Campo;         // column of the rows read; the grid column is bound to it
    QString Intestazione;  // header and entry of the search-column list
    short TipoFormato = 0; // 0 general, 1 custom
    QString Formato;
    short Allineamento = 0; // 0 left, 1 right, 2 centre
    bool Visibile = true;
};

struct ElencoLookUp {
    QString Titolo;
    QVector<ColonnaLookUp> Colonne; // column 0 holds the key
    QString Statement;              // empty: the whole table
    QString Filtro;                 // appended to "SELECT * FROM table" when Statement is empty
};

// Definition of the list of `tabella` (exact name) with the ";"-separated
// extra keys; reads ModuloCorrente. A table without a list gives an empty
// definition. Every key reaches the statement quoted or as a number.
ElencoLookUp DefinisciElencoLookup(const QString& tabella, const QString& multiKey);

// The extra keys, split on ";" (missing ones are empty).
QString ChiaveExtra(const QString& multiKey, int indice);

} // namespace ModTAVRO
