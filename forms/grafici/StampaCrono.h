#pragma once
// The printout of the activity chart: a header, the activities as grey boxes
// on a day scale with their texts, and a date axis, over as many landscape
// pages as the activities need. Every page is a Grafico in twips of the
// whole sheet; the print paints the pages on the system printer.
#include "core/cOpzioni.h"
#include "forms/grafici/GeometriaCrono.h"
#include "forms/grafici/Grafico.h"

#include <optional>

namespace Grafici {

// What the chart window hands to its print.
struct DatiCrono {
    QString titolo; // the site's name
    QDate inizio;   // the period
    QDate fine;
    long giorni = 0; // the period length shown by the window
    std::vector<AttivitaCrono> attivita;
};

// The page layout, in twips.
struct ImpaginazioneCrono {
    double larghezzaPagina = 0;
    double altezzaPagina = 0;
    double H = 0; // row height
    double X0 = 3033;
    double Y0 = 2000;
    double Wd = 0; // day width
    double Wc = 0; // chart width
    int R = 0;     // rows a page
    int P = 0;     // pages
};
// Row height from the option in millimetres: 1..100 as stored, above 100
// 100, below 1 (never set) the default; the stored option is not changed.
constexpr long AltezzaRigaPredefinita = AltezzaCronoIniziale;
double AltezzaRigaStampa(long persAltCrono);
// No value when not one row fits on the page.
std::optional<ImpaginazioneCrono> Impagina(double larghezzaPagina, double altezzaPagina, long persAltCrono,
                                           long giorni, int attivita);

// The day step of the date axis and its ticks: a label every `passo` days,
// at 4 points when `piccolo`; `tacche` ticks, the last one marking the end.
struct ScalaDate {
    int passo = 1;
    bool piccolo = false;
    int tacche = 0;
};
ScalaDate CalcolaScalaDate(double wd, double w5, double w6, long giorni);
// The width of " 99/99/9999 " at a point size, in twips.
double LarghezzaData(double punti);

// Page p (1-based) of the printout; `oggi` for the header's date.
Grafico PaginaCrono(const DatiCrono& d, const ImpaginazioneCrono& imp, int p, const QDate& oggi);

// Prints the chart on the system printer at once, with no dialog. Paper:
// option 0 A3, 1 A4, any other the printer's own; landscape. A paper on
// which no row fits is refused with a message and nothing is printed; with
// no activities only the end of the document is sent. A printer that
// cannot start the document is said plainly, and a printer chosen
// afterwards takes the next print.
void StampaCrono(const DatiCrono& d, long persFormatoCrono, long persAltCrono);

} // namespace Grafici
