#pragma once
// The arithmetic of the activity charts and of their printout, in twips.
//
// The chart box is 10815 x 5550 twips with its border lines at 2565 and
// 10530; 17 rows of 315 twips from 180. A day is NTwip wide; the day d of
// the period (1 = first) begins at d * NTwip + lineSx - NTwip.
#include <QColor>
#include <QDate>
#include <QString>

#include <vector>

namespace Grafici {

// The chart box and its rows.
constexpr double LarghezzaBox = 10815;
constexpr double AltezzaBox = 5550;
constexpr double LineaSx = 2565;
constexpr double LineaDx = 10530;
constexpr double LeftDescrizione = 45;
constexpr double LarghezzaDescrizione = 2445;
constexpr double AltezzaRiga = 225;
constexpr double PassoRiga = 315;
constexpr double PrimaRiga = 180;
constexpr int RigheVisibili = 17; // MaxAttCrono

// A date as the system's short date; "" when it is not a date.
QString DataBreve(const QDate& d);

// One activity row of a chart (the table AttivitaCrono): dates that are not
// dates are null.
struct AttivitaCrono {
    QString AttiCod;
    QString AttiDes;
    QDate AttiDataIni;
    QDate AttiDataFine;
    QRgb colore = 0; // the bar's grey, given by whoever reads the activities

    QString TestoInizio() const;
    QString TestoFine() const;
    bool Datata() const { return AttiDataIni.isValid() && AttiDataFine.isValid(); }
    // Days from start to end, both included; 0 without both dates.
    long Giorni() const;
};

// Inclusive days between two dates (end - start + 1).
long GiorniPeriodo(const QDate& inizio, const QDate& fine);

// Day width and chart width for a period of `giorni` days on a chart
// `largMax` twips wide. The activity chart rounds the day to 3 decimals and
// keeps the whole part of the width; the interference chart rounds to 1
// decimal and keeps the exact product.
struct Scala {
    double NTwip = 0;
    double LargMax = 0;
};
Scala ScalaCronoprogramma(double largMax, long giorni);
Scala ScalaInterferenze(double largMax, long giorni);

// Left edge of day `giorno` of the period counted from `inizioPeriodo`.
double XGiorno(const QDate& inizioPeriodo, const QDate& giorno, double nTwip, double lineSx = LineaSx);

// A bar on row r (1-based) of the chart box. Without both dates there is
// no bar: the row shows the description only.
struct Barra {
    bool disegnata = false;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    long Giorni = 0;
};
Barra PosizioneBarra(const QDate& inizioPeriodo, const AttivitaCrono& a, int riga, double nTwip,
                     double lineSx = LineaSx);
double TopRiga(int riga);
// "[ 01/03/2007 - 05/03/2007 ] - description"
QString SuggerimentoBarra(const AttivitaCrono& a);

// The scroll bar: shown beyond 17 activities with Max = n - 16. The rows
// shown start at activity `valore` (1-based) when the bar is in use.
struct Scorrimento {
    bool attivo = false;
    int Min = 1;
    int Max = 1;
};
Scorrimento ScorrimentoPer(int attivita);
// The 1-based activities shown, first and last, for a scroll value.
std::pair<int, int> AttivitaMostrate(int attivita, bool scorrimentoAttivo, int valore);

// A marker of an interference period under the chart: x1 and x2 are the
// edges of its first and last day, `left` the marker's left edge (centred
// under the period, moved right by twice the chart box's left).
struct Segnale {
    double x1 = 0;
    double x2 = 0;
    double left = 0;
};
constexpr double LatoSegnale = 225;
constexpr double TopSegnale = 6250;
Segnale PosizioneSegnale(const QDate& inizioPeriodo, const QDate& inizio, const QDate& fine, double nTwip,
                         double leftBox, double lineSx = LineaSx);

} // namespace Grafici
