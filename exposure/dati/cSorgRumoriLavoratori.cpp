/*
 * Ties one link between a worker and a noise source to its table row by registering the keys and
 * the daily minutes with the base record, which inserts the row from these fields.
 */
#include "exposure/dati/cSorgRumoriLavoratori.h"

cSorgRumoriLavoratori::cSorgRumoriLavoratori()
    : cRecord(QStringLiteral("Lavoratori_Rumori"),
              {QStringLiteral("Sorgente di rumore associata al lavoratore inesistente"),
               QStringLiteral("Confermi la creazione della sorgente di rumore associata al lavoratore?"),
               QStringLiteral("Confermi la cancellazione della sorgente di rumore associata al lavoratore selezionata?")})
{
    Chiave(SolaId, "SolaId", AutoNumero::Si);
    Colonna(SolaDittaCod, "SolaDittaCod");
    Colonna(SolaLavoId, "SolaLavoId");
    Colonna(SolaSoruId, "SolaSoruId");
    Colonne(SolaTempo, "SolaTempo");
}
