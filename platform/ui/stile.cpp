/*
 * Supplies the program's style object: a proxy over the platform's style that answers the two tool
 * bar extension icons itself and passes other icon requests on. The arrows are painted in memory
 * at each request, so they need no image file.
 */
#include "platform/ui/stile.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>

namespace platform::ui {

namespace {

class Stile : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione, const QWidget* widget) const override
    {
        if (icona == SP_ToolBarHorizontalExtensionButton) return Freccia(true);
        if (icona == SP_ToolBarVerticalExtensionButton) return Freccia(false);
        return QProxyStyle::standardIcon(icona, opzione, widget);
    }

private:
    // Two chevrons pointing right (horizontal bar) or down.
    static QIcon Freccia(bool orizzontale)
    {
        QIcon icona;
        // Two sizes, so that Qt can take the sharper one on dense screens.
        for (const int lato : {16, 32}) {
            QPixmap p(lato, lato);
            p.fill(Qt::transparent);
            QPainter g(&p);
            g.setRenderHint(QPainter::Antialiasing);
            if (!orizzontale) {
                // Turns the horizontal drawing clockwise; the shift brings it back inside the
                // pixmap: (x, y) lands at (lato - y, x).
                g.translate(lato, 0);
                g.rotate(90);
            }
            g.scale(lato / 16.0, lato / 16.0);
            QPen penna(QColor(64, 64, 64), 1.5);
            penna.setCapStyle(Qt::RoundCap);
            penna.setJoinStyle(Qt::RoundJoin);
            g.setPen(penna);
            for (const qreal x : {4.0, 9.0}) {
                QPainterPath v;
                v.moveTo(x, 4);
                v.lineTo(x + 3.5, 8);
                v.lineTo(x, 12);
                g.drawPath(v);
            }
            // Painting ends before the pixmap is handed to the icon.
            g.end();
            icona.addPixmap(p);
        }
        return icona;
    }
};

} // namespace

QStyle* StileProgramma() { return new Stile; }

} // namespace platform::ui
