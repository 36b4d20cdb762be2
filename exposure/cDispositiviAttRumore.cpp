/*
 * Ties the members of a hearing protector to the columns of its table, so the inherited record
 * code can work on them; DpiId is the key and is marked auto-numbered.
 */
#include "exposure/cDispositiviAttRumore.h"

cDispositiviAttRumore::cDispositiviAttRumore()
    : cRecord(QStringLiteral("Dispositivi_Attenuazione_Rumore"),
              {QStringLiteral("Dispositivo di attenuazione rumore inesistente"),
               QStringLiteral("Confermi la creazione del dispositivo di attenuazione rumore?"),
               QStringLiteral("Confermi la cancellazione del dispositivo di attenuazione rumore?")})
{
    Chiave(DpiId, "DpiId", AutoNumero::Si);
    Colonna(DpiDes, "DpiDes");
    Colonna(DpiH, "DpiH");
    Colonna(DpiM, "DpiM");
    Colonna(DpiL, "DpiL");
    Colonna(DpiSNR, "DpiSNR");
}
