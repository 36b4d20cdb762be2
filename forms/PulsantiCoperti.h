#pragma once
// Finds the buttons of a window that a mouse click does not reach: the
// widget at the centre of a button shown is another one (a page, a frame or
// a control lying over it), so only the keyboard reaches the button. A
// button whose centre its parents do not show is not measured.
#include <QList>
#include <QString>

class QWidget;

namespace PulsantiCoperti {

struct Copertura {
    QString pulsante; // objectName of the button (its text when unnamed)
    QString sopra;    // objectName (or class) of the widget found at its centre
};

QList<Copertura> Cerca(const QWidget* finestra);

// One line: button, "text", and what lies over it.
QString Descrizione(const Copertura& c);

} // namespace PulsantiCoperti
