#pragma once
// Check under a real display: opens every window of the program once, one
// after the other, and reports on stderr whether each lies inside the
// screen's available area (a child window: inside the main window's client
// area, at a usable size) and which of its captions are cut, on each tab that
// can be chosen. Ends the program when done.
#include <QString>

class frmMain;

namespace GiroFinestre {

// `cartellaFoto`: when not empty, a picture of the screen for each window.
void Avvia(frmMain* principale, const QString& cartellaFoto);

} // namespace GiroFinestre
