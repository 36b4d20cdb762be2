#pragma once
// What windows do alike on opening and closing, and the small pieces their
// set-up repeats: a push button, an input field and its usual set-up.
#include "core/FinestraPrincipale.h"
#include "core/IChiamata.h"
#include "core/RegistroFinestre.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>

class QEvent;
class QHBoxLayout;
class QPushButton;
class QTableView;
class usrText;

namespace FinestraComune {

// The position stored for the window, read back and saved.
void LeggiPosizione(QWidget* finestra);
void SalvaPosizione(QWidget* finestra);
// Opening: the main window's icon and the stored position.
void Apri(QWidget* finestra);

// Shows a window that is no dialog modally and returns once it has been
// destroyed (a window deleted on closing).
void MostraEAttendi(QWidget* finestra);

// A key press of Enter, on the main keyboard or the keypad.
bool Invio(const QEvent* evento);

// A button that never becomes the default one; `icona` a QStyle standard
// pixmap, none when negative.
QPushButton* Pulsante(QWidget* padre, const char* nome, const QString& testo, int icona = -1);
// The row of the window's closing buttons, at its right end.
QHBoxLayout* RigaPulsanti(std::initializer_list<QPushButton*> pulsanti);
usrText* Campo(QWidget* padre, const QString& nome);
// A grid to pick a row from: whole rows, one at a time, nothing edited.
QTableView* GrigliaScelta(QWidget* padre, const QString& nome);
// A grid of links edited in place: whole rows, several at a time, a cell
// edited by a double click or by typing.
void GrigliaModificabile(QTableView* griglia);

// Opens the window registered as `nome` (another subsystem's), runs
// `prepara` on it before it shows, shows it as its registration shows it (a
// dialog without a show step modally), and lets it go afterwards. When no
// window is registered by that name, or `prepara` refuses the window (it is
// not the one asked for: it goes unshown), tells `nonDisponibile` and gives
// false. `dopo`, when given, reads the window once it has been shown, before it goes.
bool ApriPreparata(QWidget* sopra, const QString& nome, const std::function<bool(QWidget*)>& prepara,
                   const QString& nonDisponibile, const std::function<void(QWidget*)>& dopo = {});
// The same, told under `titolo`.
bool ApriPreparata(const QString& titolo, const QString& nome, const std::function<bool(QWidget*)>& prepara,
                   const QString& nonDisponibile, const std::function<void(QWidget*)>& dopo = {});
// The same, the window handed its values through the interface I it
// publishes; a window without it is refused.
template <class I>
bool ApriPerNome(QWidget* sopra, const QString& nome, const std::function<void(I&)>& prepara,
                 const QString& nonDisponibile, const std::function<void(QWidget*)>& dopo = {})
{
    return ApriPreparata(
        sopra, nome, FinestraPrincipale::Come<I>([&prepara](I& f) { if (prepara) prepara(f); }), nonDisponibile,
        dopo);
}
// The same, the window handed only its call mode (IChiamata).
bool ApriChiamata(QWidget* sopra, const QString& nome, Chiamata tipo, const QString& nonDisponibile);
// The same for the window that publishes I (RegistroFinestre::Pubblica):
// the caller names the interface, not the window.
template <class I>
bool ApriInterfaccia(QWidget* sopra, const std::function<void(I&)>& prepara, const QString& nonDisponibile,
                     const std::function<void(QWidget*)>& dopo = {})
{
    return ApriPerNome<I>(sopra, RegistroFinestre::NomeInterfaccia(typeid(I)), prepara, nonDisponibile, dopo);
}
// What the window's fields hold (texts, list choices, ticks), in their
// order: two readings differ when the user changed a field in between.
QStringList ValoriCampi(const QWidget* finestra);
// Closing with changes not stored: message 107's question, the window's
// caption as title; true when the window may close (Yes).
bool ChiudereSenzaRegistrare(QWidget* finestra);
// The same question under caption `titolo`.
bool ChiudereSenzaRegistrare(const QString& titolo);
// Closing an evaluation with changes not stored: message 118's question;
// true when the changes may go (Yes).
bool AnnullareModifiche(QWidget* finestra);
// modTextEditBox::ImpostaCampo with its defaults but for these.
void Imposta(usrText& campo, int lunghezza, int gesData, int formato = 0, int decimali = 0, int allineamento = 99,
             const QString& suggerimento = QString());
// The largest amount an amount field takes, either sign.
inline constexpr double ImportoMassimo = 999999999.99;
// An amount field (display format `formato`, two decimals): it takes any
// amount up to ImportoMassimo, refuses a larger one saying why, and is long
// enough for the longest of them as shown (sign and thousands separators),
// so that no digit of what it shows is ever cut.
void ImpostaImporto(usrText& campo, int formato);

} // namespace FinestraComune
