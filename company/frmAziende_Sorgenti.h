#pragma once
// What the company window's source, substance and instrument tabs share:
// the windows of other subsystems they open by name.
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>

namespace AziendeFinestre {

// Opens the window registered under `nome` modally, after setting the
// members given (and `prima`, when given, on the window not yet shown), and
// hands it back alive once it has closed (the caller reads its members and
// releases it). Null, after telling the user `nonDisponibile`, when no window
// has that name.
QPointer<QWidget> ApriModale(QWidget* chiamante, const QString& nome,
                             std::initializer_list<std::pair<const char*, QVariant>> membri,
                             const QString& nonDisponibile, const std::function<void(QWidget*)>& prima = {});

} // namespace AziendeFinestre
