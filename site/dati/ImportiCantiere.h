#pragma once
// The amounts a site computes from others: the man-days from the works
// amount and the options, the safety charges of a contract from its
// interference factors, and the count of activities its planning needs.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace ModCantieri {

// Works amount x share of labour / cost of a man-day, as a plain decimal
// text of fifteen significant digits (a blank before a value that is not
// negative, point as separator);
// empty when any of the amount, the share, the cost or the number of
// workers is 0. The share is used as stored.
QString EntitaUominiGiorno(double importo, double percentuale, double costoUomo, double lavoratori);

// Sum of the cost of the contract's interference factors (0 when none);
// nothing when the statement fails (the error shown).
std::optional<double> OneriContratto(qint32 cantiere, qint32 principale);

// Activities of the site under the principal; nothing when the count fails
// (the error shown).
std::optional<qint64> ContaAttivita(qint32 cantiere, qint32 principale);

} // namespace ModCantieri
