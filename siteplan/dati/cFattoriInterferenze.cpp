/*
 * Binds a risk factor's fields to their columns and gives cRecord the messages it shows; there is
 * no logic of its own here.
 */
#include "siteplan/dati/cFattoriInterferenze.h"

cFattoriInterferenze::cFattoriInterferenze()
    : cRecord(QStringLiteral("Fattori_Interferenze"),
              {QStringLiteral("Fattore di rischio intereferenze inesistente"),
               QStringLiteral("Confermi la creazione del fattore di rischio intereferenze?"),
               QStringLiteral("Confermi la cancellazione del fattore di rischio interferenze selezionato?")})
{
    // FainId does not identify the new row after an insert, so code needing it must query the
    // table.
    Chiave(FainId, "FainId", AutoNumero::Si);
    Colonna(FainCantCod, "FainCantCod");
    Colonna(FainImprPrinc, "FainImprPrinc");
    Colonna(FainInteId, "FainInteId");
    Colonna(FainFattore, "FainFattore");
    Colonna(FainMisure, "FainMisure");
    Colonna(FainCosto, "FainCosto");
}
