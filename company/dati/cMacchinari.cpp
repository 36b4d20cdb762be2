#include "company/dati/cMacchinari.h"

cMacchinari::cMacchinari()
    : cRecord(QStringLiteral("Attrezzature_Macchinari"),
              {QStringLiteral("Attrezzatura - Macchinario inesistente"), QStringLiteral("Confermi la creazione del macchinario?"),
               QStringLiteral("Confermi la cancellazione del macchinario?")})
{
    Chiave(AttrId, "AttrId", AutoNumero::Rileggi);
    Colonna(AttrDittaCod, "AttrDittaCod");
    Colonna(AttrDes, "AttrDes");
    Colonna(AttrMarchioCE, "AttrMarchioCE");
    Colonna(AttrVerifichePer, "AttrVerifichePer");
    Descrizione(AttrDes);
}
