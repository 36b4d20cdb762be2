/*
 * Computes a site's man-days from its amounts and reads two totals from the database, the
 * interference costs and the number of activities of a principal. The calculation reports special
 * cases through a state in its result. The queries catch database errors, pass them to
 * AvvisoErrore and return an empty optional, so callers can tell a failure from a true zero.
 */
#include "site/dati/ImportiCantiere.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"

#include <cmath>

namespace ModCantieri {

UominiGiorno EntitaUominiGiorno(double importo, double percentuale, double costoUomo, double lavoratori)
{
    // Tested first, so missing options win over a zero amount; it also keeps the division below
    // from a zero divisor.
    if (percentuale == 0 || costoUomo == 0) return {UominiGiorno::SenzaOpzioni};
    if (importo == 0 || lavoratori == 0) return {UominiGiorno::Nessuno};
    // An amount of 100000 at 30 percent with a cost of 200 gives 150. The workers' number is only
    // tested for zero and doesn't enter the result.
    const double giorni = modFunzioni::Arrotonda(importo * percentuale / 100 / costoUomo);
    // Must precede the conversion to 32 bits. NaN compares false with the maximum, hence the
    // separate finite test.
    if (!std::isfinite(giorni) || giorni > MassimoUominiGiorno) return {UominiGiorno::Eccessivi};
    return {UominiGiorno::Calcolati, modFunzioni::Intero<qint32>(giorni)};
}

std::optional<double> OneriContratto(qint32 cantiere, qint32 principale)
{
    const QString sql = QStringLiteral(" Select Sum(FainCosto) as TotCosto ") +
                        QStringLiteral(" From Fattori_Interferenze ") +
                        QStringLiteral(" WHERE Fattori_Interferenze.FainCantCod = ") + QString::number(cantiere) +
                        QStringLiteral(" AND Fattori_Interferenze.FainImprPrinc = ") + QString::number(principale);
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        if (rs.Eof()) return 0.0;
        return modFunzioni::ValoreDouble(rs.Fields(0));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
}

std::optional<qint64> ContaAttivita(qint32 cantiere, qint32 principale)
{
    const QString sql = QStringLiteral("Select Count(AttiCod) as TotaleAttivita FROM ") +
                        QStringLiteral("Attivita_di_cantiere") +
                        QStringLiteral(" Where AttiCantCod = ") + QString::number(cantiere) +
                        QStringLiteral(" And AttiImprPrinc = ") + QString::number(principale);
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        // Gives an optional holding 0, not an empty one.
        if (rs.Eof()) return 0;
        return qint64(modFunzioni::ValoreVal(rs.Fields(0)));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
}

} // namespace ModCantieri
