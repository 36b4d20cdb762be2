#pragma once
// Windows that the main window opens by name. Each subsystem registers its
// windows at program start (app/RegistraFinestre.cpp); a name not registered opens a
// placeholder window instead.
#include <QString>
#include <functional>
#include <typeindex>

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
// Shows `w` by its registered show step; false when it has none, and the
// caller shows it its own way.
bool MostraComeRegistrata(const QString& nome, QWidget* w);
// The open window with that object name (a window of its own or one inside
// the main window's area), a visible one first; nullptr when none is open.
QWidget* FinestraAperta(const QString& nome);

// The typed interfaces windows publish to other windows: an abstract class in
// a header its callers may include, implemented by the window registered as
// `nome`. A caller reaches the open window through it, never through the
// window's header, its members' names or its controls.
void PubblicaInterfaccia(std::type_index interfaccia, const QString& nome);
// The name of the window that publishes it; empty when none does.
QString NomeInterfaccia(std::type_index interfaccia);

template <class I>
void Pubblica(const QString& nome)
{
    PubblicaInterfaccia(typeid(I), nome);
}

// The open window that publishes I, as I; nullptr when none is open.
template <class I>
I* Aperta()
{
    const QString nome = NomeInterfaccia(typeid(I));
    return nome.isEmpty() ? nullptr : dynamic_cast<I*>(FinestraAperta(nome));
}

} // namespace RegistroFinestre
