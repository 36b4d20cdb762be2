#pragma once
// Pictures the program draws for itself: the window icon, the module button
// faces and the picture of the splash and about windows.
#include <QPixmap>
#include <QSize>

namespace Immagini {

QPixmap Icona();
// Faces of a module button: pressed (true) or released; `alternativa`
// selects the second pair of faces.
QPixmap FacciaPulsante(QSize dimensione, bool premuto, bool alternativa);
QPixmap Marchio(QSize dimensione);

} // namespace Immagini
