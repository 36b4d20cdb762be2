/*
 * Ties the members that link a worker to a workstation to the columns of
 * Lavoratori_Postazioni_VDT; cRecord does the reading and writing, so after an insert LapvId must
 * not be taken for the new row's key.
 */
#include "ergonomics/dati/cPostazioniVdt_Lavoratori.h"

cPostazioniVdt_Lavoratori::cPostazioniVdt_Lavoratori()
    : cRecord(QStringLiteral("Lavoratori_Postazioni_VDT"),
              {QStringLiteral("Postazione VDT associata al lavoratore inesistente"),
               QStringLiteral("Confermi la creazione della postazione VDT associata al lavoratore?"),
               QStringLiteral("Confermi la cancellazione della Postazione VDT associata al lavoratore selezionata?")})
{
    Chiave(LapvId, "LapvId", AutoNumero::Si);
    Colonna(LapvDittaCod, "LapvDittaCod");
    Colonna(LapvLavoId, "LapvLavoId");
    Colonna(LapvVdtId, "LapvVdtId");
    Colonna(LapvTempo, "LapvTempo");
}
