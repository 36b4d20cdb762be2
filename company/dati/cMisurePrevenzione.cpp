/*
 * Binds a row of preventive measure texts to its table, with the sixteen texts held in one indexed
 * member.
 */
#include "company/dati/cMisurePrevenzione.h"

cMisurePrevenzione::cMisurePrevenzione()
    : cRecord(QStringLiteral("MisurePrevenzione"),
              {QStringLiteral("Misura di prevenzione inesistente"),
               QStringLiteral("Confermi la creazione della Misura di prevenzione?"),
               QStringLiteral("Confermi l'eliminazione della misura di prevenzione?")})
{
    Chiave(MiprId, "MiprId", AutoNumero::Rileggi);
    Colonna(MiprModulo, "MiprModulo");
    Colonna(MiprDittaCod, "MiprDittaCod");
    Colonna(MiprAmbiId, "MiprAmbiId");
    Colonna(MiprTipo, "MiprTipo");
    // A single name serves the whole array, where other records list a column name for each
    // element.
    Colonne(MiprDes, "MiprDes");
}
