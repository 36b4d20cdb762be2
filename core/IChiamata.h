#pragma once
// How a window that serves both the main menu and other windows was called:
// "M" from the main menu (a window of its own or a child window), "G" by
// another window (modal, a picker or a sheet of the caller's record). The
// archive windows implement it; the opener sets it before the window shows.
#include <QString>

class IChiamata {
public:
    virtual ~IChiamata() = default;
    virtual void ImpostaChiamata(const QString& TipoChiamata) = 0;
};
