#pragma once
// The amounts a site computes from others: the man-days from the works
// amount and the options, the safety charges of a contract from its
// interference factors, and the count of activities its planning needs.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace ModCantieri {

// The man-days field holds at most this many.
inline constexpr qint32 MassimoUominiGiorno = 99999;

// What the man-days computation gives: the whole number of man-days, none
// (the amount or the number of workers is missing: the field is emptied),
// or a refusal that leaves the field as it is (the options lack the cost of
// a man-day or the share of labour; the result does not fit the field).
struct UominiGiorno {
    enum Esito { Calcolati, Nessuno, SenzaOpzioni, Eccessivi };
    Esito esito = Nessuno;
    qint32 giorni = 0;
};

// Works amount x share of labour (a percentage, as the options window asks
// it) / 100 / cost of a man-day, rounded to a whole number (halves to even).
// The number of workers takes no part in the value, it only has to be given.
UominiGiorno EntitaUominiGiorno(double importo, double percentuale, double costoUomo, double lavoratori);

// Sum of the cost of the contract's interference factors (0 when none);
// nothing when the statement fails (the error shown).
std::optional<double> OneriContratto(qint32 cantiere, qint32 principale);

// Activities of the site under the principal; nothing when the count fails
// (the error shown).
std::optional<qint64> ContaAttivita(qint32 cantiere, qint32 principale);

} // namespace ModCantieri
