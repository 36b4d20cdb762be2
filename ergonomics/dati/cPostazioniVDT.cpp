/*
 * Ties a workstation's members to the columns of Postazioni_VDT, with its messages and its
 * description column; cRecord does the reading and writing, and a new key is read back.
 */
#include "ergonomics/dati/cPostazioniVDT.h"

cPostazioniVDT::cPostazioniVDT()
    : cRecord(QStringLiteral("Postazioni_VDT"),
              {QStringLiteral("Postazione VDT inesistente"), QStringLiteral("Confermi la creazione della postazione VDT?"),
               QStringLiteral("Confermi la cancellazione della postazione VDT selezionata?")})
{
    Chiave(VdtId, "VdtId", AutoNumero::Rileggi);
    Colonna(VdtDittaCod, "VdtDittaCod");
    Colonna(VdtDes, "VdtDes");
    Colonna(VdtAttivita, "VdtAttivita");
    Descrizione(VdtDes);
}
