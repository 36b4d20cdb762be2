/*
 * Finds a table's position by linear search, with folder and table names matched exactly, case
 * included; the first matching entry wins.
 */
#include "documents/dati/TabelleModelli.h"

namespace documents {

int IndiceTabella(const TabelleModelli& tabelle, const QString& cartella, const QString& file, const QString& nome)
{
    for (const TabellaModello& t : tabelle)
        if (nome == QLatin1String(t.tabella.nome) && cartella == QLatin1String(t.cartella) &&
            file.compare(QLatin1String(t.file), Qt::CaseInsensitive) == 0)
            return t.indice;
    return 0;
}

} // namespace documents
