#pragma once
// How a window that serves both the main menu and other windows was called.
// The archive windows implement it; the opener sets it before the window
// shows. Each mode keeps the letter the windows hold in their TipoChiamata.
#include <QString>

enum class Chiamata : char {
    Menu = 'M',         // from the main menu: a window of its own or a child window
    Gestione = 'G',     // by another window: modal, a picker or a sheet of the caller's record
    Interferenza = 'I', // the interference factors' catalogue, from an interference evaluation
};

// The mode's letter: "M", "G" or "I".
inline QString Lettera(Chiamata tipo) { return QString(QChar::fromLatin1(char(tipo))); }

class IChiamata {
public:
    virtual ~IChiamata() = default;
    virtual void ImpostaChiamata(Chiamata tipo) = 0;
};
