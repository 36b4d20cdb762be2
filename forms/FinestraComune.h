#pragma once
// What windows do alike on opening and closing, and the small pieces their
// set-up repeats: a push button, an input field and its usual set-up.
#include <QString>

class QPushButton;
class QWidget;
class usrText;

namespace FinestraComune {

// The position stored for the window, read back and saved.
void LeggiPosizione(QWidget* finestra);
void SalvaPosizione(QWidget* finestra);
// Opening: the main window's icon and the stored position.
void Apri(QWidget* finestra);

// A button that never becomes the default one; `icona` a QStyle standard
// pixmap, none when negative.
QPushButton* Pulsante(QWidget* padre, const char* nome, const QString& testo, int icona = -1);
usrText* Campo(QWidget* padre, const QString& nome);
// modTextEditBox::ImpostaCampo with its defaults but for these.
void Imposta(usrText& campo, int lunghezza, int gesData, int formato = 0, int decimali = 0, int allineamento = 99,
             const QString& suggerimento = QString());

} // namespace FinestraComune
