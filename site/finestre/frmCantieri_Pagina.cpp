/*
 * Moves a shared control onto the page that shows it and sets its geometry from twips.
 */
#include "site/finestre/frmCantieri_Pagina.h"

#include "core/modFunzioni.h"

#include <QWidget>

void PaginaCantiere::Colloca(QWidget* w, QWidget* scheda, int left, int top, int width, int height)
{
    using modFunzioni::Px;
    if (w->parentWidget() != scheda) {
        // setParent() hides a widget, so its shown state is read first and restored after.
        const bool visibile = !w->isHidden();
        w->setParent(scheda);
        w->setVisible(visibile);
    }
    w->setGeometry(Px(left), Px(top), width < 0 ? w->width() : Px(width), height < 0 ? w->height() : Px(height));
}
