/*
 * Keeps two process-wide tables: window names with their create and show functions, and interface
 * types with the name of the window that publishes them. A caller goes from an interface type to a
 * name and from the name to the open widget.
 */
#include "core/RegistroFinestre.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

#include <unordered_map>

namespace RegistroFinestre {

namespace {
struct Voce {
    Fabbrica crea;
    Mostra mostra;
};
// Names compare without case, as the program's form names do.
QHash<QString, Voce>& Voci()
{
    // A local static is built on first use, so registrations may run during program start in
    // whatever order.
    static QHash<QString, Voce> voci;
    return voci;
}
std::unordered_map<std::type_index, QString>& Interfacce()
{
    static std::unordered_map<std::type_index, QString> interfacce;
    return interfacce;
}
} // namespace

void PubblicaInterfaccia(std::type_index interfaccia, const QString& nome) { Interfacce()[interfaccia] = nome; }

QString NomeInterfaccia(std::type_index interfaccia)
{
    const auto it = Interfacce().find(interfaccia);
    return it == Interfacce().end() ? QString() : it->second;
}

void Registra(const QString& nome, Fabbrica crea, Mostra mostra)
{
    Voci().insert(nome.toLower(), Voce{std::move(crea), std::move(mostra)});
}

void Rimuovi(const QString& nome) { Voci().remove(nome.toLower()); }

bool Registrata(const QString& nome) { return Voci().contains(nome.toLower()); }

QWidget* Crea(const QString& nome)
{
    const auto it = Voci().constFind(nome.toLower());
    // A window registered with an empty create function counts as registered, yet gives nullptr
    // here.
    if (it == Voci().constEnd() || !it->crea) return nullptr;
    return it->crea();
}

Mostra ModoMostra(const QString& nome)
{
    const auto it = Voci().constFind(nome.toLower());
    return it == Voci().constEnd() ? Mostra() : it->mostra;
}

bool MostraComeRegistrata(const QString& nome, QWidget* w)
{
    const Mostra mostra = ModoMostra(nome);
    if (!mostra) return false;
    mostra(w);
    return true;
}

QWidget* FinestraAperta(const QString& nome)
{
    // A visible one first: a window being closed may linger hidden.
    QWidget* nascosta = nullptr;
    // Object names are compared with their case, unlike the registered names, which are lowered.
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() != nome) continue;
        if (w->isVisible()) return w;
        if (!nascosta) nascosta = w;
    }
    return nascosta;
}

} // namespace RegistroFinestre
