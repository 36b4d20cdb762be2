#pragma once
// The copy window as the main window's tools menu opens it: a whole company
// ("D") or site ("C"). The window implements it; the menu never includes the
// window.
#include <QString>

class ICopiaDittaCant {
public:
    virtual ~ICopiaDittaCant() = default;
    virtual void ImpostaTipoCopia(const QString& tipo) = 0;
};
