/*
 * Converts dates and row numbers into twip positions for the charts. A scale function fixes the
 * width of a day, and the bar and marker functions build on it through XGiorno, so the two line up
 * when given the same period start and day width. Nothing is kept between calls.
 */
#include "forms/grafici/GeometriaCrono.h"

#include "core/modFunzioni.h"
#include "platform/regional/regional.h"

#include <cmath>

namespace Grafici {

QString DataBreve(const QDate& d) { return d.isValid() ? platform::regional::DataATesto(d) : QString(); }

QString AttivitaCrono::TestoInizio() const { return DataBreve(AttiDataIni); }
QString AttivitaCrono::TestoFine() const { return DataBreve(AttiDataFine); }
long AttivitaCrono::Giorni() const { return Datata() ? GiorniPeriodo(AttiDataIni, AttiDataFine) : 0; }

long GiorniPeriodo(const QDate& inizio, const QDate& fine) { return long(inizio.daysTo(fine)) + 1; }

// A period without days gives a zero scale, which avoids the division. With 7965 twips and 31 days
// the day is 256.935 and the width 7964, cut from 7964.985.
Scala ScalaCronoprogramma(double largMax, long giorni)
{
    Scala s;
    if (giorni <= 0) return s;
    s.NTwip = modFunzioni::Arrotonda(largMax / double(giorni), 3);
    s.LargMax = std::floor(s.NTwip * double(giorni));
    return s;
}

// Rounding up can pass largMax: 7965 twips over 28 days give 284.5 a day and 7966 in all.
Scala ScalaInterferenze(double largMax, long giorni)
{
    Scala s;
    if (giorni <= 0) return s;
    s.NTwip = modFunzioni::Arrotonda(largMax / double(giorni), 1);
    s.LargMax = s.NTwip * double(giorni);
    return s;
}

double XGiorno(const QDate& inizioPeriodo, const QDate& giorno, double nTwip, double lineSx)
{
    const double d = double(inizioPeriodo.daysTo(giorno));
    return (d + 1) * nTwip + lineSx - nTwip;
}

double TopRiga(int riga) { return (riga - 1) * PassoRiga + PrimaRiga; }

Barra PosizioneBarra(const QDate& inizioPeriodo, const AttivitaCrono& a, int riga, double nTwip, double lineSx)
{
    Barra b;
    // Set before the dates are tested, so that a row without a bar still has a place for its
    // description.
    b.Top = TopRiga(riga);
    if (!a.Datata() || !inizioPeriodo.isValid()) return b;
    b.disegnata = true;
    b.Giorni = a.Giorni();
    b.Width = nTwip * double(b.Giorni);
    b.Left = XGiorno(inizioPeriodo, a.AttiDataIni, nTwip, lineSx);
    return b;
}

QString SuggerimentoBarra(const AttivitaCrono& a)
{
    return QStringLiteral("[ ") + a.TestoInizio() + QStringLiteral(" - ") + a.TestoFine() + QStringLiteral(" ] - ") +
           a.AttiDes;
}

Scorrimento ScorrimentoPer(int attivita)
{
    Scorrimento s;
    if (attivita > RigheVisibili) {
        s.attivo = true;
        s.Max = attivita - (RigheVisibili - 1);
    }
    return s;
}

// Without activities the pair is {1, 0}, an empty range for a loop from first to last.
std::pair<int, int> AttivitaMostrate(int attivita, bool scorrimentoAttivo, int valore)
{
    if (!scorrimentoAttivo) return {1, attivita};
    return {valore, std::min(attivita, valore + RigheVisibili - 1)};
}

// With 75 twips a day, 5 days from the period's start and leftBox 60, x1 is 2565, x2 2940 and left
// 2565 + 75 + 120 = 2760.
Segnale PosizioneSegnale(const QDate& inizioPeriodo, const QDate& inizio, const QDate& fine, double nTwip,
                         double leftBox, double lineSx)
{
    Segnale s;
    s.x1 = modFunzioni::Arrotonda(XGiorno(inizioPeriodo, inizio, nTwip, lineSx));
    const double d2 = double(GiorniPeriodo(inizio, fine));
    s.x2 = modFunzioni::Arrotonda(nTwip * d2 + s.x1);
    s.left = modFunzioni::Arrotonda((s.x2 - s.x1 - LatoSegnale) / 2 + 2 * leftBox + s.x1);
    return s;
}

} // namespace Grafici
