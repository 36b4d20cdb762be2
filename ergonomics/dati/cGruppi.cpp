/*
 * Ties the group's members to the columns of Gruppi_Stress and supplies the messages for a missing
 * row, a creation and a deletion; reading and writing are left to cRecord, and a new group's key
 * is read back.
 */
#include "ergonomics/dati/cGruppi.h"

cGruppi::cGruppi()
    : cRecord(QStringLiteral("Gruppi_Stress"), {QStringLiteral("Gruppo inesistente"),
                                                QStringLiteral("Confermi la creazione del gruppo?"),
                                                QStringLiteral("Confermi la cancellazione del gruppo selezionato?")})
{
    Chiave(GrupId, "GrupId", AutoNumero::Rileggi);
    Colonna(GrupDittaCod, "GrupDittaCod");
    Colonna(GrupDes, "GrupDes");
    Colonna(GrupTotQuest, "GrupTotQuest");
    Colonna(GrupRispNegA, "GrupRispNegA");
    Colonna(GrupRispNegB, "GrupRispNegB");
    Colonna(GrupRispNegC, "GrupRispNegC");
    Colonna(GrupIndStress, "GrupIndStress");
    Colonna(GrupLivelloStress, "GrupLivelloStress");
}
