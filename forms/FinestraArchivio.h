#pragma once
// What the archive windows share (their fields
// are set up with forms/FinestraComune.h): the grid above the detail, the
// button row, the life of the record on screen (new, read from the grid,
// saved, deleted, released), how they are shown ("M" from the main menu, a
// window of its own; "G" a modal picker) and closed.
#include "core/IChiamata.h"
#include "forms/FinestraComune.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

class QCloseEvent;
class QDialog;
class QEvent;
class QHBoxLayout;
class QObject;
class QPushButton;
class QTableView;
class QWidget;
class ModelloRecordset;
class cRecord;
class usrText;

namespace Archivio {

using FinestraComune::Campo;
using FinestraComune::Imposta;

// Shows a loaded archive window: modal for "G", otherwise not modal, above
// the main window.
void Mostra(QDialog* finestra, const QString& tipoChiamata);
// A loaded window shown as a window of its own, not modal, above the main
// window (when it has no parent yet).
void MostraPropria(QWidget* finestra);
// A window opened from the main menu slides the module pane open again.
void RiapriModuli();
// A child window of the main window's area (when it has none yet), and its
// frame and itself shown there.
void NellAreaFigli(QWidget* finestra);
void MostraNellArea(QWidget* finestra);
// A dialog of the main window, when it has no parent yet.
void DialogoDellaPrincipale(QWidget* finestra);

// The registry's steps of a window class opened by name: a new window, and
// (MostraModale) loaded with the members its opener set and shown modally
// as a dialog of the main window.
template <class W>
QWidget* Crea()
{
    return new W;
}
template <class W>
void MostraModale(QWidget* w)
{
    auto* f = qobject_cast<W*>(w);
    if (!f) return;
    DialogoDellaPrincipale(f);
    f->Form_Load();
    f->exec();
}
// CaricaEMostra: loaded the same way and shown modally, its parent as it is.
template <class W>
void CaricaEMostra(QWidget* w)
{
    auto* f = qobject_cast<W*>(w);
    if (!f) return;
    f->Form_Load();
    f->exec();
}
// MostraFiglia: loaded as a child window of the main window's area.
template <class W>
void MostraFiglia(QWidget* w)
{
    auto* f = qobject_cast<W*>(w);
    if (!f) return;
    NellAreaFigli(f);
    f->Form_Load();
}

// The commands of an archive window's button row.
enum class Comando { Nuovo,
                     Registra,
                     Annulla,
                     Elimina };

// One archive window: a table of one record class, a grid of its rows and
// the detail of the row on screen. `Finestra` is QWidget (a child of the
// main window's area) or QDialog (a window of its own, modal as a picker).
// The window builds its own fields and fills in the hooks below.
template <class Finestra>
class FinestraArchivio : public Finestra, public IChiamata {
public:
    QString TipoChiamata;
    void ImpostaChiamata(Chiamata tipo) override { TipoChiamata = Lettera(tipo); }
    QTableView* Grid = nullptr;
    QPushButton* cmdNuovo = nullptr;
    QPushButton* cmdElimina = nullptr;
    QPushButton* cmdAnnulla = nullptr;
    QPushButton* cmdSalva = nullptr;
    QPushButton* cmdImporta = nullptr; // only in a picker's windows

    virtual void OnOffControlliForm() = 0;
    virtual void Aggiorna_Griglia() = 0;

    void cmdNuovo_Click();
    void cmdSalva_Click();
    void cmdElimina_Click();
    void cmdAnnulla_Click();
    // Saves the row on screen and hands its key back to the caller.
    void cmdImporta_Click();
    void Grid_DblClick() { SelezionaRiga(); }
    // A row in hand whose fields the user changed since it came on screen.
    bool Modificato() const;

protected:
    explicit FinestraArchivio(QWidget* parent) : Finestra(parent) {}

    // The hooks.
    virtual cRecord* Record() = 0; // none before Form_Load
    virtual usrText* CampoFocus() { return nullptr; }
    // The focus on a row in hand: the field CampoFocus names, unless the
    // window's field is no usrText.
    virtual void MettiFuoco();
    virtual void PulisciCampi() = 0;
    virtual bool ControllaDati() = 0;
    virtual void CampiInRecord() = 0;
    virtual void RecordInCampi() = 0;
    // After a row was read: the controls' state and the focus.
    virtual void DopoLettura();
    // A refusal is told to the user here.
    virtual bool PuoEliminare() { return true; }
    // A new row stored: its key, for Importa.
    virtual void DopoInserimento() {}
    // The key handed back: the stored row's on Importa, 0 when the window
    // closed any other way.
    virtual void Consegna(long) {}

    // The grid (key in column 0) with Enter and a double click reading the row.
    ModelloRecordset* CreaGriglia();
    // Nuovo, Elimina, Annulla, Registra, then Importa (hidden until "G")
    // when it has a tooltip.
    QHBoxLayout* CreaPulsanti(const QString& suggerimentoImporta = QString());
    // The row of a window that names its Registra "cmdRegistra" and handles
    // the commands itself: the commands in `ordine` (each with its caption
    // as tooltip when `suggerimenti`), then a stretch. Not connected.
    QHBoxLayout* CreaPulsantiPropri(std::initializer_list<Comando> ordine, bool suggerimenti = false);
    // The button row and the grid by the row on screen: Nuovo and the grid
    // while there is none, Registra and Annulla while there is one, Elimina
    // for a stored one. True when there is none.
    bool AbilitaPulsanti();
    // Form_Load's common start: false when already loaded.
    bool IniziaCaricamento();

    void Ripristina();
    void Carica();
    void SelezionaRiga();
    bool Registra();
    void DopoOperazione();
    void PosizionaFocus();
    void RilasciaRecord();
    void Form_Unload();
    // The fields as the row came on screen, to tell a real change.
    void Fotografa();
    // Closing: asks about a changed row; false when the user keeps it.
    bool PuoChiudere();

    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The button of one command (cmdNuovo, cmdSalva, ...), its Registra named
    // `nomeRegistra`.
    QPushButton* CreaComando(Comando c, const char* nomeRegistra, bool suggerimento);
    // Escape in a dialog window unloads it as the close box does (this
    // overrides QDialog::reject; a QWidget window has none to override).
    void reject();

    usrText* txtChiave = nullptr;      // the hidden key field
    bool riattivaDopoErrore_ = false;  // after a failed operation the controls are set again
    bool rilasciaAllaChiusura_ = true; // closing releases the row on screen
    bool caricata_ = false;
    bool scaricata_ = false;
    bool importato_ = false;
    QStringList fotografia_;
};

// The show step of a window the main menu opens one way ("M": DalMenu) and
// other windows another (DaFinestra).
template <class F, void (*DalMenu)(QWidget*), void (*DaFinestra)(QWidget*)>
void MostraPerChiamata(QWidget* w)
{
    auto* f = qobject_cast<F*>(w);
    if (!f) return;
    if (f->TipoChiamata == QLatin1String("M"))
        DalMenu(f);
    else
        DaFinestra(f);
}

// The show step of a dialog archive window: loaded, then shown as its
// TipoChiamata says.
template <class F>
void MostraDialogo(QWidget* w)
{
    auto* f = qobject_cast<F*>(w);
    if (!f) return;
    f->Form_Load();
    Mostra(f, f->TipoChiamata);
}

} // namespace Archivio
