#include "siteplan/dati/TiranteAria.h"

#include "core/modFunzioni.h"

#include <cmath>

namespace TiranteAria {

using modFunzioni::Arrotonda;

double LineaArrotondata(double lunghezza) { return Arrotonda(lunghezza, 1); }

double Coefficiente(double lunghezza, int operatori)
{
    // Bands in tenths of a metre, both bounds included.
    const double decimi = std::round(LineaArrotondata(lunghezza) * 10);
    const bool uno = operatori == 1;
    if (decimi >= 0 && decimi <= 50) return uno ? 0.26 : 0.46;
    if (decimi >= 51 && decimi <= 100) return uno ? 0.23 : 0.33;
    if (decimi >= 101 && decimi <= 150) return uno ? 0.22 : 0.286;
    if (decimi >= 151 && decimi <= 200) return uno ? 0.215 : 0.265;
    return 0;
}

double CalcolaFreccia(double lunghezza, int operatori)
{
    // Inputs carry at most four decimals and the coefficients three: seven
    // decimals keep the product exact without the binary noise.
    const double f = Arrotonda(lunghezza * Coefficiente(lunghezza, operatori), 7);
    return f == 0 ? 0.0 : f;
}

Esito CalcolaTirante(const Dati& d, double freccia)
{
    Esito e;
    e.Somma = Arrotonda(d.LunghCord + d.DistCalc + d.Estens + freccia + d.Cedim + d.DistOper, 2);
    e.Distanza = Arrotonda(std::sqrt(d.LarghImp * d.LarghImp + d.AltPunto * d.AltPunto), 2);
    e.Tirante = Arrotonda(e.Somma - e.Distanza, 2);
    if (e.Tirante == 0) e.Tirante = 0.0;
    e.Positiva = d.QuotaLav > e.Tirante;
    return e;
}

} // namespace TiranteAria
