#pragma once
// What the windows below the app ask of the main window, reached through the
// main window the dialog service knows and its by-name members; each call
// does nothing while no main window exists.
class QMdiArea;
class QWidget;

namespace FinestraPrincipale {

QWidget* Finestra();
// Its area of child windows.
QMdiArea* AreaFigli();
// A window opened from the module pane closes: the pane slides open again.
void RiapriModuli();
// Pops up the input fields' "Help" menu with its two entries enabled as asked.
void MostraMenuHelp(bool gestione, bool nuovo);

} // namespace FinestraPrincipale
