#include "forms/grafici/Grafico.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace Grafici {

void Grafico::Linea(double x1, double y1, double x2, double y2, Tratto t, QColor colore)
{
    Elemento e{Tipo::Linea, QRectF(QPointF(x1, y1), QPointF(x2, y2))};
    e.tratto = t;
    e.colore = colore;
    elementi_.push_back(e);
}

void Grafico::Riquadro(const QRectF& r, QColor riempimento, QColor bordo)
{
    Elemento e{Tipo::Riquadro, r};
    e.riempimento = riempimento;
    e.colore = bordo;
    elementi_.push_back(e);
}

void Grafico::Disco(const QRectF& r, QColor riempimento, QColor bordo)
{
    Elemento e{Tipo::Disco, r};
    e.riempimento = riempimento;
    e.colore = bordo;
    elementi_.push_back(e);
}

void Grafico::Testo(double x, double y, const QString& testo, Carattere c, QColor colore)
{
    Elemento e{Tipo::Testo, QRectF(x, y, LarghezzaTesto(testo, c), AltezzaTesto(c))};
    e.testo = testo;
    e.carattere = c;
    e.colore = colore;
    elementi_.push_back(e);
}

void Grafico::TestoCentrato(double x, double y, const QString& testo, Carattere c)
{
    Testo(x - LarghezzaTesto(testo, c) / 2, y, testo, c);
}

void Grafico::TestoADestra(double x, double y, const QString& testo, Carattere c)
{
    Testo(x - LarghezzaTesto(testo, c), y, testo, c);
}

QFont Grafico::Font(Carattere c)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    // One pixel of the font is one twip: the drawing is scaled as a whole.
    f.setPixelSize(std::max(1, int(c.punti * TwipPerPunto + 0.5)));
    f.setBold(c.grassetto);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double Grafico::LarghezzaTesto(const QString& testo, Carattere c) { return QFontMetricsF(Font(c)).horizontalAdvance(testo); }

double Grafico::AltezzaTesto(Carattere c) { return QFontMetricsF(Font(c)).height(); }

QString Grafico::Taglia(QString testo, double larghezza, Carattere c)
{
    if (larghezza <= 0) return testo;
    while (!testo.isEmpty() && LarghezzaTesto(testo, c) > larghezza) testo.chop(1);
    return testo;
}

void Grafico::paint(QPainter& p, const QRectF& rect, const QRectF& esposto) const
{
    if (estensione_.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const double sx = rect.width() / estensione_.width(), sy = rect.height() / estensione_.height();
    p.translate(rect.topLeft());
    p.scale(sx, sy);
    // One screen pixel (15 twips) whatever the device. Where that is one
    // device pixel (the screen) the pen is the device's own one-pixel pen:
    // 15 twips scaled may come out a hair over a pixel, and such a line
    // takes the slow path of a wide pen.
    constexpr double spessore = 15.0;
    const bool unPixel = spessore * std::max(sx, sy) <= 1.01;
    // The exposed part in twips, widened by a line's width so that a line on
    // its edge is still drawn.
    const bool ritaglia = !esposto.isEmpty();
    const QRectF visibile = ritaglia ? QRectF((esposto.left() - rect.left()) / sx, (esposto.top() - rect.top()) / sy,
                                              esposto.width() / sx, esposto.height() / sy)
                                           .adjusted(-spessore, -spessore, spessore, spessore)
                                     : QRectF();
    static constexpr Qt::PenStyle stili[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                             Qt::DashDotDotLine};
    // A pen set only when it changes: a chart has runs of like lines.
    QPen attuale = p.pen();
    const auto usa = [&p, &attuale](const QPen& penna) {
        if (penna == attuale) return;
        p.setPen(penna);
        attuale = penna;
    };
    for (const Elemento& e : elementi_) {
        if (ritaglia) {
            // A line's rectangle may be flat: compare its extent by hand.
            const QRectF r = e.r.normalized();
            if (r.right() < visibile.left() || r.left() > visibile.right() || r.bottom() < visibile.top() ||
                r.top() > visibile.bottom())
                continue;
        }
        QPen penna(e.colore.isValid() ? QPen(e.colore, unPixel ? 1.0 : spessore) : QPen(Qt::NoPen));
        if (e.colore.isValid()) {
            penna.setStyle(stili[int(e.tratto)]);
            penna.setCapStyle(Qt::FlatCap);
            penna.setCosmetic(unPixel);
        }
        switch (e.tipo) {
        case Tipo::Linea:
            usa(penna);
            p.drawLine(e.r.topLeft(), e.r.bottomRight());
            break;
        case Tipo::Riquadro:
        case Tipo::Disco:
            usa(penna);
            p.setBrush(e.riempimento.isValid() ? QBrush(e.riempimento) : QBrush(Qt::NoBrush));
            if (e.tipo == Tipo::Riquadro)
                p.drawRect(e.r);
            else
                p.drawEllipse(e.r);
            p.setBrush(Qt::NoBrush);
            break;
        case Tipo::Testo: {
            const QFont f = Font(e.carattere);
            p.setFont(f);
            usa(QPen(e.colore.isValid() ? e.colore : QColor(Qt::black)));
            p.drawText(QPointF(e.r.left(), e.r.top() + QFontMetricsF(f).ascent()), e.testo);
            break;
        }
        }
    }
    p.restore();
}

} // namespace Grafici
