/*
 * Paints the program's own pictures with QPainter at call time, so none of them needs an image
 * file, and hands out the style's standard icons from a cache. Marchio draws Icona's pixmap inside
 * its banner; FacciaPulsante stands alone. The pictures are painted anew at each call, while
 * IconaStandard keeps static state without a lock. All of it needs a running QApplication and
 * belongs on the GUI thread.
 */
#include "core/Immagini.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace Immagini {

QPixmap Icona()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0, 90, 160));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    g.setBrush(QColor(255, 200, 0));
    QPolygonF elmetto;
    elmetto << QPointF(6, 22) << QPointF(8, 13) << QPointF(16, 8) << QPointF(24, 13) << QPointF(26, 22);
    g.drawPolygon(elmetto);
    g.fillRect(QRectF(4, 22, 24, 4), QColor(255, 200, 0));
    return p;
}

QPixmap FacciaPulsante(QSize dimensione, bool premuto, bool alternativa)
{
    // A size with a zero or negative side, such as the default QSize(), falls back to 192 x 20,
    // since a painter cannot work on a pixmap without area.
    const QSize d = dimensione.isValid() && !dimensione.isEmpty() ? dimensione : QSize(192, 20);
    QPixmap p(d);
    const QColor chiaro = alternativa ? QColor(235, 242, 250) : QColor(246, 246, 240);
    const QColor scuro = alternativa ? QColor(176, 196, 222) : QColor(200, 200, 190);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, d.height());
    // Pressing swaps both the gradient ends here and the edge pens below, so light seems to fall
    // on a sunken face; the two swaps must stay in step.
    grad.setColorAt(0, premuto ? scuro : chiaro);
    grad.setColorAt(1, premuto ? chiaro : scuro);
    g.fillRect(p.rect(), grad);
    const QRect r = p.rect().adjusted(0, 0, -1, -1);
    g.setPen(premuto ? QColor(110, 110, 110) : Qt::white);
    g.drawLine(r.topLeft(), r.topRight());
    g.drawLine(r.topLeft(), r.bottomLeft());
    g.setPen(premuto ? Qt::white : QColor(110, 110, 110));
    g.drawLine(r.bottomLeft(), r.bottomRight());
    g.drawLine(r.topRight(), r.bottomRight());
    return p;
}

QPixmap Marchio(QSize dimensione)
{
    QPixmap p(dimensione);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, 0, dimensione.height());
    grad.setColorAt(0, QColor(0, 90, 160));
    grad.setColorAt(1, QColor(0, 40, 90));
    g.fillRect(p.rect(), grad);
    g.drawPixmap(QRect(16, 16, 48, 48), Icona());
    QFont f = g.font();
    f.setPointSize(26);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(80, 10, dimensione.width() - 90, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quorvel"));
    f.setPointSize(10);
    f.setBold(false);
    g.setFont(f);
    g.drawText(QRect(16, 76, dimensione.width() - 32, dimensione.height() - 86), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Sicurezza sul lavoro in azienda e nei cantieri"));
    return p;
}

QIcon IconaStandard(const QWidget* widget, QStyle::StandardPixmap icona)
{
    // The cache key is the icon number alone, so a widget with a style of its own must bypass it
    // or it would get the application style's picture.
    if (widget->style() != QApplication::style()) return widget->style()->standardIcon(icona);
    // Each standard icon read anew decodes its image files again when first
    // painted; a window with twenty buttons did that twenty times per opening.
    static QPointer<QStyle> stile;
    static QHash<int, QIcon> icone;
    QStyle* attuale = QApplication::style();
    // QPointer turns null when the style is destroyed, so a new style at the same address is not
    // taken for the old one and the stale icons are dropped.
    if (stile != attuale) {
        icone.clear();
        stile = attuale;
    }
    auto it = icone.constFind(int(icona));
    if (it == icone.constEnd()) it = icone.insert(int(icona), attuale->standardIcon(icona));
    return it.value();
}

} // namespace Immagini
