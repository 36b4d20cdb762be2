#pragma once
// What the archive windows of the exposure subsystem share: their buttons,
// the field set-up in its usual form, and how they are shown ("M" from the
// main menu, a window of its own; "G" a modal picker) and closed.
#include <QString>

class QDialog;
class QPushButton;
class QWidget;
class usrText;

namespace ArchivioEsposizione {

QPushButton* Bottone(QWidget* padre, const char* nome, const QString& testo, int icona);
usrText* Campo(QWidget* padre, const QString& nome);
// modTextEditBox::ImpostaCampo with the defaults of these windows.
void Imposta(usrText& campo, int lunghezza, int gesData, int formato = 0, int decimali = 0, int allineamento = 99,
             const QString& suggerimento = QString());
// Shows a loaded archive window: modal for "G", otherwise not modal, above
// the main window.
void Mostra(QDialog* finestra, const QString& tipoChiamata);
// A window opened from the main menu slides the module pane open again.
void RiapriModuli();

} // namespace ArchivioEsposizione
