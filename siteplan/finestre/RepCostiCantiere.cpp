/*
 * Lays out and paints the safety cost report on a printer. Disegna first has Impaginatore split
 * the items into pages, then paints page by page: heading, rows, the total on the last page, and
 * the page number. Splitting comes first because the foot shows the page count, which is known
 * only once all rows are measured. Measuring and painting share the same fonts, cell widths and
 * height functions, so a change to one of these must keep both in step or rows will overlap.
 */
#include "siteplan/finestre/RepCostiCantiere.h"

#include "forms/modTextEditBox_Formati.h"
#include "platform/regional/regional.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace RepCostiCantiere {

QString Importo(double valore) { return modTextEditBox::FormattaNumero(valore, QStringLiteral("#,##0.00")); }

namespace {

// Whole quantities go through the grouped format without decimals, the others through the regional
// number text, which keeps their fraction: 3.0 takes the first path, 2.5 the second.
QString Quantita(double valore)
{
    if (std::floor(valore) == valore) return modTextEditBox::FormattaNumero(valore, QStringLiteral("#,##0"));
    return platform::regional::NumeroATesto(valore);
}

// Columns as fractions of the printable width: description, quantity, unit
// price, total.
constexpr double Colonne[] = {0.0, 0.56, 0.68, 0.84, 1.0};
// One heading for each gap between two neighbours in Colonne, hence four headings for five edges.
// The texts are UTF-8 because of the accented letter and are decoded as such when drawn.
const char* const Intestazioni[] = {"Descrizione spese", "Quantità", "Imp. unitario", "Totale spesa"};

struct Pagina {
    QList<int> righe;   // indices into Voci
    bool piede = false; // the report footer follows the rows
};

// Works in device pixels from the top left of the printable area. The painter's font is shared
// state, so each drawing method sets its own before writing; the total and the page number reuse
// the black pen left by the heading or the last row.
class Impaginatore {
public:
    Impaginatore(QPrinter& p, QPainter& g) : p_(p), g_(g)
    {
        const QRectF area = p.pageRect(QPrinter::DevicePixel);
        larghezza_ = area.width();
        altezza_ = area.height();
        normale_ = QFont(QStringLiteral("Sans Serif"), 9);
        grassetto_ = normale_;
        grassetto_.setBold(true);
        titolo_ = QFont(QStringLiteral("Sans Serif"), 14, QFont::Bold);
    }

    // Converts millimetres to device pixels: at 300 dots per inch, 25.4 mm gives 300.
    double mm(double v) const { return v * p_.resolution() / 25.4; }
    double X(int colonna) const { return larghezza_ * Colonne[colonna]; }
    QRectF Cella(int colonna, double y, double h) const
    {
        // Leaves 1 mm free on either side of the column. With a printable width of 190 mm, column
        // 0 spans 106.4 mm and its text gets 104.4.
        return QRectF(X(colonna) + mm(1), y, X(colonna + 1) - X(colonna) - mm(2), h);
    }

    double AltezzaTestata() const { return mm(34); }
    double AltezzaPiede() const { return mm(12); }
    double AltezzaTotale() const { return QFontMetricsF(grassetto_, &p_).height() + mm(6); }
    double AltezzaRiga(const ModCosti::VoceCosto& v) const
    {
        const QFontMetricsF fm(normale_, &p_);
        // The huge height lets the description wrap freely, so just the column width limits it.
        // The font's line height is the minimum, which keeps an empty description from collapsing
        // the row.
        const QRectF r = fm.boundingRect(Cella(0, 0, 1e9), Qt::TextWordWrap, v.Descrizione);
        return qMax(r.height(), fm.height()) + mm(3);
    }

    QList<Pagina> Impagina(const Dati& d) const
    {
        // Starts with one page already in the list, so an estimate without items still prints its
        // heading and total. For example, with 282 mm of height the rows must end by 270: three
        // rows of 100 mm starting at 34 reach 134 and 234, and the third, which would reach 334,
        // opens page two.
        QList<Pagina> pagine(1);
        const double fondo = altezza_ - AltezzaPiede();
        double y = AltezzaTestata();
        for (int i = 0; i < d.Voci.size(); ++i) {
            const double h = AltezzaRiga(d.Voci.at(i));
            // A row taller than a whole page still gets a page of its own.
            if (y + h > fondo && !pagine.last().righe.isEmpty()) {
                pagine.append(Pagina());
                y = AltezzaTestata();
            }
            pagine.last().righe << i;
            y += h;
        }
        // If the total doesn't fit under the last row it moves to a page without rows, which still
        // gets a heading and a page number.
        if (y + AltezzaTotale() > fondo && !pagine.last().righe.isEmpty()) pagine.append(Pagina());
        pagine.last().piede = true;
        return pagine;
    }

    void Testata(const Dati& d) const
    {
        g_.setPen(QPen(Qt::black, mm(0.3)));
        g_.drawRect(QRectF(0, 0, larghezza_, mm(22)));
        g_.setFont(titolo_);
        g_.drawText(QRectF(mm(3), mm(2), larghezza_ * 0.7, mm(9)), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Elenco oneri per la sicurezza"));
        g_.setFont(normale_);
        g_.drawText(QRectF(larghezza_ * 0.7, mm(2), larghezza_ * 0.3 - mm(3), mm(9)), Qt::AlignRight | Qt::AlignVCenter,
                    platform::regional::DataATesto(d.Data));
        g_.setFont(grassetto_);
        // The name is cut to the same width as its box, so a long one ends in an ellipsis instead
        // of running past the frame.
        g_.drawText(QRectF(mm(3), mm(12), larghezza_ - mm(6), mm(9)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    QFontMetricsF(grassetto_, &p_).elidedText(d.Cantiere, Qt::ElideRight, larghezza_ - mm(6)));
        const double y = mm(25);
        for (int c = 0; c < 4; ++c)
            g_.drawText(Cella(c, y, mm(7)), (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                        QString::fromUtf8(Intestazioni[c]));
        g_.drawLine(QPointF(0, y), QPointF(larghezza_, y));
        g_.drawLine(QPointF(0, y + mm(7)), QPointF(larghezza_, y + mm(7)));
    }

    double Riga(const ModCosti::VoceCosto& v, double y) const
    {
        const double h = AltezzaRiga(v);
        g_.setFont(normale_);
        g_.setPen(QPen(Qt::black, mm(0.2)));
        // AltezzaRiga added 3 mm to the text height; half goes above the text and half below, so
        // the box left for the description is as tall as was measured.
        const QRectF r = Cella(0, y + mm(1.5), h - mm(3));
        g_.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, v.Descrizione);
        const int destra = Qt::AlignRight | Qt::AlignTop;
        g_.drawText(Cella(1, y + mm(1.5), h), destra, Quantita(v.Quantita));
        g_.drawText(Cella(2, y + mm(1.5), h), destra, Importo(v.ImportoUnitario));
        g_.drawText(Cella(3, y + mm(1.5), h), destra, Importo(v.ImportoTotale));
        g_.drawLine(QPointF(0, y + h), QPointF(larghezza_, y + h));
        return y + h;
    }

    // Prints the total as the text received in Dati and doesn't add up the rows, so the report
    // shows the figure the estimate shows.
    void Totale(const Dati& d, double y) const
    {
        g_.setFont(grassetto_);
        const double h = AltezzaTotale();
        g_.drawText(QRectF(mm(1), y + mm(2), X(3) - mm(2), h - mm(4)), Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Importo totale costi"));
        g_.drawText(Cella(3, y + mm(2), h - mm(4)), Qt::AlignRight | Qt::AlignVCenter, d.Totale);
    }

    void Piede(int pagina, int pagine) const
    {
        g_.setFont(normale_);
        g_.drawText(QRectF(0, altezza_ - AltezzaPiede() + mm(4), larghezza_, mm(6)), Qt::AlignCenter,
                    QString::number(pagina) + QStringLiteral(" / ") + QString::number(pagine));
    }

private:
    QPrinter& p_;
    QPainter& g_;
    double larghezza_ = 0, altezza_ = 0;
    QFont normale_, grassetto_, titolo_;
};

} // namespace

// Returns 0, with nothing painted, when the painter can't start on the printer; otherwise the
// result is at least 1.
int Disegna(QPrinter& stampante, const Dati& dati)
{
    QPainter g;
    if (!g.begin(&stampante)) return 0;
    const Impaginatore imp(stampante, g);
    const QList<Pagina> pagine = imp.Impagina(dati);
    for (int n = 0; n < pagine.size(); ++n) {
        // The printer already stands on its first page after begin, so a new one is asked for only
        // from the second onwards; otherwise the report would open with a blank sheet.
        if (n > 0) stampante.newPage();
        imp.Testata(dati);
        double y = imp.AltezzaTestata();
        for (int i : pagine.at(n).righe) y = imp.Riga(dati.Voci.at(i), y);
        if (pagine.at(n).piede) imp.Totale(dati, y);
        imp.Piede(n + 1, int(pagine.size()));
    }
    g.end();
    return int(pagine.size());
}

} // namespace RepCostiCantiere
