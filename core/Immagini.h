#pragma once
// Pictures the program draws for itself: the window icon, the module button
// faces and the picture of the splash and about windows; and the standard
// icons of the style, decoded once for every window that shows them.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStyle>

namespace Immagini {

QPixmap Icona();
// Faces of a module button: pressed (true) or released; `alternativa`
// selects the second pair of faces.
QPixmap FacciaPulsante(QSize dimensione, bool premuto, bool alternativa);
QPixmap Marchio(QSize dimensione);
// The standard icon of the widget's style: while that is the application's
// style, the same object (with the pictures it has already decoded) at
// every call.
QIcon IconaStandard(const QWidget* widget, QStyle::StandardPixmap icona);

} // namespace Immagini
