#pragma once
// What the windows below the app ask of the main window, reached through the
// main window the dialog service knows and its by-name members; each call
// does nothing while no main window exists.
#include <QString>
#include <QVariantMap>

class QMdiArea;
class QWidget;

namespace FinestraPrincipale {

QWidget* Finestra();
// Its area of child windows.
QMdiArea* AreaFigli();
// Makes `area` the main window's area of child windows: the name AreaFigli
// finds it by, and child frames that take no focus of their own (a click
// on a frame would take the focus from an input field, which would then
// validate as if a control had been pressed).
void ImpostaAreaFigli(QMdiArea* area);
// A window opened from the module pane closes: the pane slides open again.
void RiapriModuli();
// Pops up the input fields' "Help" menu with its two entries enabled as asked.
void MostraMenuHelp(bool gestione, bool nuovo);
// Pops up the interference menu with its three commands enabled as asked;
// false without a main window.
bool MostraMenuInterf(bool valuta, bool forza, bool cancella);
// Opens a window by name, modal, with the properties it reads on load (the
// placeholder when no window has that name). Without a main window a
// registered window is still opened, modal; false when nothing opened.
bool ApriModale(const QString& nome, const QString& titolo, const QVariantMap& proprieta);

} // namespace FinestraPrincipale
