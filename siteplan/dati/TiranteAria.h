#pragma once
// The fall clearance of a worker secured to a horizontal lifeline on the
// scaffolding (tie-rod check): the sag of the line from its length and the
// number of operators, the fall height K and the verdict against the working
// height. Every length is in metres.

namespace TiranteAria {

// The inputs, as the window reads them from its fields.
struct Dati {
    double DistCalc = 0;   // vertical distance, operator's anchor point to the deck
    double AltPunto = 0;   // height of the fixed anchor point above the deck
    double LunghCord = 0;  // lanyard length
    double Estens = 0;     // extension of the energy absorber
    double LarghImp = 0;   // width of the deck
    double QuotaLav = 0;   // working height
    double Cedim = 0;      // harness stretch
    double DistOper = 0;   // operator to ground after the fall
    double LunghLinea = 0; // lifeline length
    int NumOper = 1;       // operators on the line
};

// The longest lifeline the check covers (once rounded to one decimal); a
// longer one is refused by the window.
constexpr double LineaMassima = 20.0;
// An input of this or more is refused.
constexpr double ValoreLimite = 100.0;
// K above this gets the free-fall warning on saving.
constexpr double CadutaConsigliata = 1.5;

// The lifeline length as the check takes it: one decimal, halves to even.
double LineaArrotondata(double lunghezza);
// The sag coefficient of a lifeline of that length (rounded to one decimal
// first): one operator when `operatori` is 1, two otherwise; 0 outside the
// bands (a negative length).
double Coefficiente(double lunghezza, int operatori);
// The sag: the length times its coefficient, at full precision.
double CalcolaFreccia(double lunghezza, int operatori);

struct Esito {
    double Somma = 0;      // the six vertical lengths, rounded to two decimals
    double Distanza = 0;   // slanted anchor distance, rounded to two decimals
    double Tirante = 0;    // K = Somma - Distanza
    bool Positiva = false; // the working height exceeds K
};
// K and the verdict from the inputs and the sag.
Esito CalcolaTirante(const Dati& d, double freccia);

} // namespace TiranteAria
