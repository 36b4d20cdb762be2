#pragma once
// Finds the captions a window shows cut: labels, check boxes, option
// buttons, push buttons, frame titles, tab captions and grid column headers
// whose text needs more room than the control gives it (the style's margins
// and the parents' clipping counted), and the grid and list cells of the
// rows shown that cut a number, a date or a time. Only what the window shows now is
// measured: a hidden control, or one on a tab not shown, is measured when it
// is shown.
#include <QList>
#include <QString>

class QWidget;

namespace TestiTagliati {

struct Taglio {
    QString finestra;  // objectName of the window
    QString controllo; // objectName of the control (grid and header: the grid's)
    QString testo;     // the text as the program sets it
    int manca = 0;     // pixels missing
};

QList<Taglio> Cerca(const QWidget* finestra);

// One line: window, control, "text" (pixels missing).
QString Descrizione(const Taglio& t);

} // namespace TestiTagliati
