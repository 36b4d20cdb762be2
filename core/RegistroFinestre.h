#pragma once
// Windows that the main window opens by name. Each subsystem registers its
// windows at program start (app/RegistraFinestre.cpp); a name not registered opens a
// placeholder window instead.
#include <QString>
#include <functional>

class QWidget;

namespace RegistroFinestre {

using Fabbrica = std::function<QWidget*()>;
// How a window is shown once created and set up; empty: the main window's
// own way (child window, window of its own or modal, as the caller asks).
using Mostra = std::function<void(QWidget*)>;

void Registra(const QString& nome, Fabbrica crea, Mostra mostra = {});
void Rimuovi(const QString& nome);
bool Registrata(const QString& nome);
// A new window, or nullptr when the name is not registered.
QWidget* Crea(const QString& nome);
// The registered show step, or an empty function.
Mostra ModoMostra(const QString& nome);
// The open window with that object name (a window of its own or one inside
// the main window's area), a visible one first; nullptr when none is open.
QWidget* FinestraAperta(const QString& nome);

} // namespace RegistroFinestre
