/*
 * Binds each field of a hearing protector to its table column, so the base record can read and
 * write it. A separate query on the shared connection lists who holds a given protector and leaves
 * those fields alone.
 */
#include "exposure/dati/cDispositiviAttRumore.h"

#include "core/Globali.h"
#include "core/ModClassi.h"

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

QStringList cDispositiviAttRumore::LavoratoriAssegnati(qint32 dpiId) const
{
    QStringList nomi;
    // The LEFT JOIN keeps a worker whose company row is missing: the name then stands alone, while
    // one with a company reads like "Rossi (Alfa)". A failing statement is not caught here and
    // reaches the caller.
    platform::db::Recordset rs = ModClassi::Connessione().Execute(
        QStringLiteral("SELECT LavoRaso, DittaRaso FROM Lavoratori_Tavro LEFT JOIN Aziende ON "
                       "Lavoratori_Tavro.LavoDittaCod = Aziende.DittaCod Where LavoDpiId = ? "
                       "Order by DittaRaso, LavoRaso, LavoId"),
        {qint64(dpiId)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString ditta = rs.Fields(1).toString();
        nomi << rs.Fields(0).toString() + (ditta.isEmpty() ? QString() : QStringLiteral(" (") + ditta + u')');
    }
    return nomi;
}
