/*
 * Ties the members of the options record to their table columns, which lets cRecord read and write
 * the row; the starting values are set in memory and saved by nobody here.
 */
#include "core/cOpzioni.h"

cOpzioni::cOpzioni()
    : cRecord(QStringLiteral("Opzioni"), {QStringLiteral("Dati di personalizzazione inesistenti"),
                                          QStringLiteral("Confermi la creazione dei dati di personalizzazione?"),
                                          QStringLiteral("Confermi la cancellazione dei dati di personalizzazione?")})
{
    ChiaveNumericaTesto(PersCod, "PersCod");
    Colonna(PersInputBackColor, "PersInputBackColor");
    Colonna(PersFormatoCrono, "PersFormatoCrono");
    Colonna(PersAltCrono, "PersAltCrono");
    Colonna(PersCostoUomo, "PersCostoUomo");
    Colonna(PersPercMaestranza, "PersPercMaestranza");
    Colonna(PersMinRiferimento, "PersMinRiferimento");
}

// Touches three fields; the colour, cost and share keep what the object already holds.
void ValoriIniziali(cOpzioni& opzioni)
{
    opzioni.PersFormatoCrono = 0;
    opzioni.PersAltCrono = AltezzaCronoIniziale;
    opzioni.PersMinRiferimento = MinutiRiferimentoIniziali;
}
