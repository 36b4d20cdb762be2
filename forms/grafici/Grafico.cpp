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

void Grafico::paint(QPainter& p, const QRectF& rect) const
{
    if (estensione_.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(rect.topLeft());
    p.scale(rect.width() / estensione_.width(), rect.height() / estensione_.height());
    // One screen pixel (15 twips) whatever the device.
    constexpr double spessore = 15.0;
    static constexpr Qt::PenStyle stili[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                             Qt::DashDotDotLine};
    for (const Elemento& e : elementi_) {
        QPen penna(e.colore.isValid() ? QPen(e.colore, spessore) : QPen(Qt::NoPen));
        if (e.colore.isValid()) {
            penna.setStyle(stili[int(e.tratto)]);
            penna.setCapStyle(Qt::FlatCap);
        }
        switch (e.tipo) {
        case Tipo::Linea:
            p.setPen(penna);
            p.drawLine(e.r.topLeft(), e.r.bottomRight());
            break;
        case Tipo::Riquadro:
        case Tipo::Disco:
            p.setPen(penna);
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
            p.setPen(e.colore.isValid() ? e.colore : QColor(Qt::black));
            p.drawText(QPointF(e.r.left(), e.r.top() + QFontMetricsF(f).ascent()), e.testo);
            break;
        }
        }
    }
    p.restore();
}

} // namespace Grafici
