#pragma once
// Qt's own Italian texts (standard dialogs, buttons, context menus).
#include <QString>

class QTranslator;

namespace TraduzioniQt {

// Installs qtbase_it from `cartella` (empty: Qt's translations folder). The
// translator installed, or nullptr when the file is missing: the program
// then runs with Qt's English texts.
QTranslator* Carica(const QString& cartella = QString());

} // namespace TraduzioniQt
