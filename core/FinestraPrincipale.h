#pragma once
// What the windows below the app ask of the main window, reached through the
// main window the dialog service knows and the interface it implements; each
// call does nothing while no main window exists.
#include <QString>

#include <functional>

class QMdiArea;
class QWidget;

// What the main window offers the windows below it. The main window (and a
// test's stand-in) implements it; the functions below find it.
class IFinestraPrincipale {
public:
    // Hands a newly created window its values before it shows; false when
    // the window is not the one asked for (it lacks the interface handed
    // the values): then it is not shown.
    using Prepara = std::function<bool(QWidget*)>;

    virtual ~IFinestraPrincipale() = default;
    virtual QMdiArea* AreaFigli() const = 0;
    virtual void RiapriModuli() = 0;
    virtual void MostraMenuHelp(bool gestione, bool nuovo) = 0;
    // false when it has no interference menu.
    virtual bool MostraMenuInterf(bool valuta, bool forza, bool cancella) = 0;
    // false when it opens no window by name.
    virtual bool ApriModale(const QString& nome, const QString& titolo, const Prepara& prepara) = 0;
};

namespace FinestraPrincipale {

QWidget* Finestra();
// Its area of child windows.
QMdiArea* AreaFigli();
// Makes `area` the main window's area of child windows: the name AreaFigli
// finds it by, and child frames that take no focus of their own (a click
// on a frame would take the focus from an input field, which would then
// validate as if a control had been pressed).
void ImpostaAreaFigli(QMdiArea* area);
// A window opened from the module pane closes: the pane slides open again.
void RiapriModuli();
// Pops up the input fields' "Help" menu with its two entries enabled as asked.
void MostraMenuHelp(bool gestione, bool nuovo);
// Pops up the interference menu with its three commands enabled as asked;
// false without a main window.
bool MostraMenuInterf(bool valuta, bool forza, bool cancella);
// Opens a window by name, modal, handed its values by `prepara` (through the
// interface the window publishes) before it shows; the placeholder when no
// window has that name. A window `prepara` refuses is not shown: the user is
// told it is not available. Without a main window a registered window is
// still opened, modal; false when nothing opened.
bool ApriModale(const QString& nome, const QString& titolo, const IFinestraPrincipale::Prepara& prepara);
// What the user is told of a window that is not there or not the one asked for.
extern const QString NonDisponibile;
// A window just created by name (nullptr: none has that name) handed its
// values by `prepara`. A window that is not there, or one `prepara` refuses
// (it lacks the interface its caller asks for: it is deleted unshown), is
// reported to the user, `testo` under `titolo`: false. Every opener by name
// goes through it.
bool Preparata(QWidget* w, const IFinestraPrincipale::Prepara& prepara, const QString& titolo,
               const QString& testo = NonDisponibile);
// `imposta` run on the window as the interface I it publishes; a window
// without it is refused.
template <class I, class F>
IFinestraPrincipale::Prepara Come(F imposta)
{
    return [imposta](QWidget* w) {
        auto* i = dynamic_cast<I*>(w);
        if (i) imposta(*i);
        return i != nullptr;
    };
}

} // namespace FinestraPrincipale
