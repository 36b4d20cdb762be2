/*
 * Lays the activities of a DatiCrono out on pages and sends them to the printer. StampaCrono
 * chooses the paper, measures it and has Impagina work out one layout for the whole job, which the
 * drawing functions read and never change. PaginaCrono builds one page at a time from that layout,
 * the page number and the date: header and border lines, its share of the activities, then the
 * date axis. Boxes, ticks and border lines share the origin X0, Y0 and the steps Wd (a day) and H
 * (a row), so they keep fitting together only while they read the same layout.
 */
#include "forms/grafici/StampaCrono.h"

#include "core/modFunzioni.h"
#include "forms/EasyPrint.h"
#include "platform/errore.h"
#include "platform/printer/stampante.h"
#include "platform/ui/dialoghi.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Grafici {

namespace {

constexpr double kMargineGiorno = 1134; // right margin while the day width is computed
// In twips: descriptions start this far from the left edge and day counts end this far from the
// right one.
constexpr double kMargineRighe = 567;
// Room Impagina keeps free under the rows; the page number is printed in it.
constexpr double kSottoGrafico = 1701;
constexpr double kMargineTestata = 20; // mm

Carattere C(double punti, bool grassetto = false) { return Carattere{punti, grassetto}; }
double Mm(double mm) { return mm * TwipPerMm; }

void StampaIntestazione(Grafico& g, const DatiCrono& d, const ImpaginazioneCrono& imp, int p, const QDate& oggi)
{
    const double centro = imp.larghezzaPagina / 2;
    g.TestoCentrato(centro, Mm(4), QStringLiteral("Cronoprogramma delle attività"), C(18, true));
    g.TestoCentrato(centro, Mm(12), QStringLiteral("Cantiere :  ") + d.titolo, C(14));
    g.TestoCentrato(centro, Mm(18),
                    QStringLiteral("Periodo ") + DataBreve(d.inizio) + QStringLiteral("  -  ") + DataBreve(d.fine), C(14));
    g.TestoCentrato(centro, Mm(24),
                    QStringLiteral("( Giorni durata cantiere : ") + QString::number(d.giorni) + QStringLiteral(" )"),
                    C(10));
    g.TestoADestra(imp.larghezzaPagina - Mm(kMargineTestata), Mm(5),
                   QLocale().toString(oggi, QStringLiteral("dddd, dd MMMM yyyy")), C(8));
    // The bottom of R rows, filled or not, so the border lines are equally long on every page.
    const double fondo = imp.R * imp.H + imp.Y0;
    g.Linea(imp.X0, imp.Y0, imp.X0, fondo);
    g.Linea(imp.X0, fondo, imp.X0 + imp.Wc, fondo);
    const double W = imp.larghezzaPagina - kMargineRighe - kMargineRighe;
    g.TestoADestra(W, Grafico::AltezzaTesto(C(8)) + fondo,
                   QStringLiteral("Pagina ") + QString::number(p) + QLatin1Char('/') + QString::number(imp.P), C(8));
}

void Riga(Grafico& g, const DatiCrono& d, const ImpaginazioneCrono& imp, const AttivitaCrono& a, int r)
{
    const Carattere piccolo = C(6);
    // r counts from 1 again on each page. With H 453.6 and Y0 2000, row 3 begins at 2 * 453.6 +
    // 2000 = 2907.2.
    const double Yb = (r - 1) * imp.H + imp.Y0;
    const double y = (imp.H - Grafico::AltezzaTesto(piccolo)) / 2 + Yb;
    // Cut to the space before the chart, 3033 - 567 = 2466 twips, so that a long description does
    // not run into the boxes.
    g.Testo(kMargineRighe, y, Grafico::Taglia(a.AttiDes, imp.X0 - kMargineRighe, piccolo), piccolo);
    // An activity without both dates has no box, no day count and no dates.
    if (!a.Datata() || !d.inizio.isValid()) return;
    const long n = a.Giorni();
    const double Wb = imp.Wd * double(n);
    // The + 1 and the - Wd cancel out, so the box starts at the left edge of its first day. Three
    // days into the period with Wd 100: (3 + 1) * 100 + 3033 - 100 = 3333.
    const double Xb = (double(d.inizio.daysTo(a.AttiDataIni)) + 1) * imp.Wd + imp.X0 - imp.Wd;
    g.Riquadro(QRectF(Xb, Yb, Wb, imp.H), QColor::fromRgb(a.colore));
    g.TestoADestra(imp.larghezzaPagina - kMargineRighe, y, QString::number(n) + QStringLiteral(" gg "), piccolo);
    const QString date = a.TestoInizio() + QStringLiteral(" - ") + a.TestoFine();
    const double larga = Grafico::LarghezzaTesto(date, piccolo);
    // A short box is narrower than its dates, so the centred text is pushed back between X0 and X0
    // + Wc. A box of 100 at 3033 with a text of 900 gives 2633, which becomes 3033.
    double x = Xb + Wb / 2 - larga / 2;
    if (x < imp.X0)
        x = imp.X0;
    else if (x + larga > imp.X0 + imp.Wc)
        x = imp.X0 + imp.Wc - larga;
    g.Testo(x, y, date, piccolo);
    g.Linea(Xb, imp.Y0, Xb, Yb, Tratto::Punteggiato);
    g.Linea(Xb + Wb, imp.Y0, Xb + Wb, Yb, Tratto::Punteggiato);
    g.Linea(imp.X0, Yb, imp.X0 + imp.Wc, Yb, Tratto::Punteggiato);
    g.Linea(imp.X0, Yb + imp.H, imp.X0 + imp.Wc, Yb + imp.H, Tratto::Punteggiato);
}

void StampaScalaDate(Grafico& g, const DatiCrono& d, const ImpaginazioneCrono& imp)
{
    const ScalaDate sd = CalcolaScalaDate(imp.Wd, LarghezzaData(5), LarghezzaData(6), d.giorni);
    const double alto = imp.R * imp.H;
    const Carattere etichetta = C(sd.piccolo ? 4 : 6);
    for (int k = 1; k <= sd.tacche; ++k) {
        const QDate t = d.inizio.addDays(qint64(k - 1) * sd.passo);
        // With a step above one day the last tick can fall past the end: 31 days at step 7 put the
        // sixth on day 36. It is then drawn on the last day with d.fine as its label. This tick
        // and the first are bold and 250 twips higher, clear of the labels beside them; a last
        // tick that meets d.fine is drawn as an ordinary one.
        const bool estremo = sd.passo > 1 && ((k == sd.tacche && t != d.fine) || k == 1);
        if (estremo) {
            const bool ultima = k == sd.tacche && t != d.fine;
            const double X = ultima ? imp.Wd * double(d.giorni - 1) + imp.X0 : imp.X0;
            g.Linea(X, imp.Y0 - 250, X, imp.Y0 + alto, Tratto::LineaPuntoPunto);
            const Carattere grassetto = C(6, true);
            g.TestoCentrato(X, imp.Y0 - Grafico::AltezzaTesto(grassetto) - 250, DataBreve(ultima ? d.fine : d.inizio),
                            grassetto);
        } else {
            double X = double(k - 1) * sd.passo * imp.Wd + imp.X0;
            g.Linea(X, imp.Y0, X, imp.Y0 + alto, Tratto::LineaPuntoPunto);
            // At one label a day the date belongs to the whole column, so it moves to the middle;
            // with longer steps it stays on its tick.
            if (sd.passo == 1) X += imp.Wd / 2;
            g.TestoCentrato(X, imp.Y0 - Grafico::AltezzaTesto(etichetta), DataBreve(t), etichetta);
        }
    }
}

} // namespace

double AltezzaRigaStampa(long persAltCrono)
{
    // Below 1 the option was never set (a first start stores 0): 1 mm rows
    // under 6-point text are unreadable, so the print takes 5 mm.
    const long mm = persAltCrono < 1 ? AltezzaRigaPredefinita : std::min(persAltCrono, 100L);
    // 56.7 twips a millimetre: 8 gives 453.6, and 250 is held at 100 and gives 5670.
    return double(mm) * 56.7;
}

std::optional<ImpaginazioneCrono> Impagina(double larghezzaPagina, double altezzaPagina, long persAltCrono,
                                           long giorni, int attivita)
{
    ImpaginazioneCrono imp;
    imp.larghezzaPagina = larghezzaPagina;
    imp.altezzaPagina = altezzaPagina;
    imp.H = AltezzaRigaStampa(persAltCrono);
    // Without days Wd and Wc stay 0 and nothing is divided by zero.
    if (giorni > 0) imp.Wd = modFunzioni::Arrotonda((larghezzaPagina - imp.X0 - kMargineGiorno) / double(giorni), 1);
    imp.Wc = imp.Wd * double(giorni);
    // Whole rows only: a page 11907 high with rows of 453.6 gives 8206 / 453.6 = 18.09, so 18. The
    // test after it also keeps a zero R out of the next division.
    imp.R = int(std::floor((altezzaPagina - imp.Y0 - kSottoGrafico) / imp.H));
    if (imp.R < 1) return std::nullopt;
    // Rounds up: at 18 rows a page 40 activities need 3 pages, 36 need 2, and none need 0.
    imp.P = int(std::floor(double(attivita) / double(imp.R) + 0.999999999));
    return imp;
}

ScalaDate CalcolaScalaDate(double wd, double w5, double w6, long giorni)
{
    ScalaDate s;
    if (wd >= w6) {
        s.passo = 1;
    } else if (wd >= w5) {
        s.passo = 1;
        s.piccolo = true;
    } else {
        // Here wd is below w5, so a positive wd gives a step of at least 2 days, about two label
        // widths: w5 700 and wd 200 give 1400 / 200 = 7. Without a day width one step spans the
        // period.
        s.passo = wd > 0 ? std::max(1, int(std::floor(2 * w5 / wd))) : int(std::max(1L, giorni));
    }
    const long intervallo = std::max(0L, giorni - 1);
    // One tick for the first day, one for each full step and one more if the last day is not on a
    // step. 31 days at step 7: 30 / 7 = 4, remainder 2, so 6 ticks; 29 days leave no remainder, so
    // 5.
    s.tacche = int(intervallo / s.passo) + (intervallo % s.passo == 0 ? 1 : 2);
    return s;
}

// The blanks at both ends count too and keep neighbouring labels apart.
double LarghezzaData(double punti) { return Grafico::LarghezzaTesto(QStringLiteral(" 99/99/9999 "), C(punti)); }

Grafico PaginaCrono(const DatiCrono& d, const ImpaginazioneCrono& imp, int p, const QDate& oggi)
{
    Grafico g(QSizeF(imp.larghezzaPagina, imp.altezzaPagina));
    StampaIntestazione(g, d, imp, p, oggi);
    // With 18 rows a page and 40 activities, page 2 takes 19 to 36 and page 3 takes 37 to 40.
    const int primo = (p - 1) * imp.R + 1;
    const int ultimo = std::min(p * imp.R, int(d.attivita.size()));
    for (int i = primo; i <= ultimo; ++i) Riga(g, d, imp, d.attivita[size_t(i - 1)], i - (p - 1) * imp.R);
    StampaScalaDate(g, d, imp);
    return g;
}

void StampaCrono(const DatiCrono& d, long persFormatoCrono, long persAltCrono)
{
    using platform::printer::Printer;
    try {
        EasyPrint ep;
        // Paper and orientation are set before the sheet is measured, because the layout depends
        // on the size read from it.
        if (persFormatoCrono == 0)
            ep.PaperSize(8);
        else if (persFormatoCrono == 1)
            ep.PaperSize(9);
        ep.Orientation(2);
        // The printing class measures the sheet in millimetres.
        const auto imp = Impagina(double(ep.PageWidth()) * TwipPerMm, double(ep.PageHeight()) * TwipPerMm,
                                  persAltCrono, d.giorni, int(d.attivita.size()));
        if (!imp) {
            platform::ui::MsgBox(QStringLiteral("Il formato della carta non contiene nemmeno una riga del "
                                                "cronoprogramma: scegliere un formato più grande o un'altezza delle "
                                                "righe minore nelle opzioni."),
                                 platform::ui::vbExclamation, QStringLiteral("Cronoprogramma delle attività"));
            return;
        }
        // Read once, so that all pages carry the same date even if the print runs past midnight.
        const QDate oggi = QDate::currentDate();
        for (int p = 1; p <= imp->P; ++p) {
            const Grafico pagina = PaginaCrono(d, *imp, p, oggi);
            pagina.paint(Printer().Pittore(), Printer().Foglio());
            ep.NewPage();
        }
        ep.EndDoc();
    } catch (const platform::printer::NessunaStampante& e) {
        // Nothing was begun: the reason in plain words, no error number.
        Printer().KillDoc();
        platform::ui::MsgBox(e.Description(), platform::ui::vbExclamation, QStringLiteral("Cronoprogramma delle attività"));
    } catch (const platform::Errore& e) {
        // A printer that fails leaves no half document behind.
        Printer().KillDoc();
        platform::ui::MsgBox(QStringLiteral("Errore nella routine di stampa\nErrore numero: %1\n%2")
                                 .arg(e.Number())
                                 .arg(e.Description()),
                             platform::ui::vbCritical, QStringLiteral("Cronoprogramma delle attività"));
    }
}

} // namespace Grafici
