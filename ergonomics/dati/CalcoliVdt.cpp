/*
 * Sums a worker's weekly hours in the database and turns a total into a class and a colour, both
 * judged against the same limit.
 */
#include "ergonomics/dati/CalcoliVdt.h"

#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"

namespace CalcoliVdt {

std::optional<int> OreSettimanali(qint32 lavoId)
{
    if (!ModClassi::ConnessioneAperta()) return std::nullopt;
    try {
        auto rs = ModClassi::Connessione().Execute(QStringLiteral("SELECT Sum(LapvTempo) AS TotaleTempo From ") +
                                                   QStringLiteral("Lavoratori_Postazioni_VDT") +
                                                   QStringLiteral(" Where LapvLavoId = ") + QString::number(lavoId));
        if (rs.Eof()) return 0;
        return modFunzioni::Intero<int>(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("TotaleTempo"))));
    } catch (const platform::Errore&) {
        // A database error becomes an empty result, which the caller can tell apart from a worker
        // with 0 hours.
        return std::nullopt;
    }
}

QString Classe(int ore)
{
    // 21 hours give "Esposto", while exactly 20 still give "Non Esposto".
    if (ore > OreLimite) return Esposto;
    return ore != 0 ? NonEsposto : QString();
}

long Colore(int ore) { return ore > OreLimite ? ColoreEsposto : ColoreNonEsposto; }

} // namespace CalcoliVdt
