#pragma once
// The safety-cost estimate of a site: item totals, the site total and its
// place in the site row, and the rows the cost report lists. Amounts are
// currency: kept and stored with two decimals, as numbers.
#include <QList>
#include <QString>

namespace ModCosti {

// Quantity times unit price, rounded to the cent (halves away from zero, as
// the amounts show).
double TotaleVoce(double quantita, double prezzoUnitario);
// An amount rounded to the cent.
double Centesimi(double importo);
// Sum of the stored item totals of the site (0 without items), leaving out
// the item `senzaVoce` when given. Errors are thrown (platform::Errore).
double TotaleCantiere(long cantCod, long senzaVoce = 0);
// Writes the total into CantImpLavoriSic of the site row; nothing for site 0
// or a site without a row (false then). Errors are thrown.
bool AggiornaCostiCantiere(long cantCod, double totale);

// The name of the site (empty for a site without a row).
QString NomeCantiere(long cantCod);

// One row of the cost report.
struct VoceCosto {
    QString Descrizione;
    double Quantita = 0;
    double ImportoUnitario = 0;
    double ImportoTotale = 0;
};
// The items of the site in the order they were entered.
QList<VoceCosto> VociCantiere(long cantCod);

} // namespace ModCosti
