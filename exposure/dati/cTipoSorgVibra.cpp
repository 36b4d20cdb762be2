/*
 * Ties a type of vibration source, just a key and a description, to its table by registering both
 * fields with the base record.
 */
#include "exposure/dati/cTipoSorgVibra.h"

cTipoSorgVibra::cTipoSorgVibra()
    : cRecord(QStringLiteral("Tipologie_Sorg_Vibra"),
              {QStringLiteral("Tipologia sorgenti vibrazioni inesistente"),
               QStringLiteral("Confermi la creazione della tipologia sorgenti vibrazioni?"),
               QStringLiteral("Confermi la cancellazione della tipologia sorgenti vibrazioni selezionata?")})
{
    Chiave(TiviId, "TiviId", AutoNumero::Si);
    Colonna(TiviDes, "TiviDes");
}
