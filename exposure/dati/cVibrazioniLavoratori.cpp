/*
 * Binds a worker's link to a vibration source, with its system, minutes and multiplier, to its
 * table, and supplies the check on the system letter.
 */
#include "exposure/dati/cVibrazioniLavoratori.h"

cVibrazioniLavoratori::cVibrazioniLavoratori()
    : cRecord(QStringLiteral("Lavoratori_Vibrazioni"),
              {QStringLiteral("Sorgente di vibrazioni associata al lavoratore inesistente"),
               QStringLiteral("Confermi la creazione della sorgente di vibrazioni associata al lavoratore?"),
               QStringLiteral("Confermi la cancellazione della sorgente di vibrazioni associata al lavoratore "
                              "selezionata?")})
{
    Chiave(LaviId, "LaviId", AutoNumero::Si);
    Colonna(LaviDittaCod, "LaviDittaCod");
    Colonna(LaviLavoId, "LaviLavoId");
    Colonna(LaviSoviId, "LaviSoviId");
    Colonna(LaviRifAw, "LaviRifAw");
    Colonna(LaviTempo, "LaviTempo");
    Colonna(LaviCostante, "LaviCostante");
}

QString cVibrazioniLavoratori::ValoriNonAmmessi() const
{
    // An empty result means no objection. The comparison is case sensitive, so "m" or an empty
    // system gets the message, which quotes the refused value.
    if (LaviRifAw == QLatin1String("M") || LaviRifAw == QLatin1String("C")) return QString();
    return QStringLiteral("Sistema della sorgente di vibrazioni non valido (\"%1\"): ammessi solo \"M\" "
                          "(mano-braccio) e \"C\" (corpo intero).")
        .arg(LaviRifAw);
}
