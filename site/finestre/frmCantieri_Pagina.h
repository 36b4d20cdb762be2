#pragma once
// A page of the site window: one tab's widget. The window's shared commands
// (the detail and sheet buttons, the tab change, the site record's load and
// save) reach the current tab's page through the page hooks instead of
// switching on the tab number; what is the site window's own is here. A
// page reaches the window through IOspiteCantiere only, and another page
// through that page, handed to it.
#include "forms/PaginaFinestra.h"

#include <QList>
#include <QString>

class QCheckBox;
class QFrame;
class QPushButton;
class QWidget;
class ICantiereAperto;
class cCantieri;
class cRecord;
class usrText;

// The window's shared controls a page places on its tab and drives.
struct TastiCantiere {
    // The detail buttons of the company, worker, equipment and activity tabs.
    QFrame* dettaglio = nullptr;
    QPushButton* chiama = nullptr;
    QPushButton* salvaDettaglio = nullptr;
    QPushButton* eliminaDettaglio = nullptr;
    // The buttons of the scaffolding and demolition sheets, and the filter
    // of the demolition's activities.
    QFrame* scheda = nullptr;
    QPushButton* salvaScheda = nullptr;
    QPushButton* annullaScheda = nullptr;
    QPushButton* eliminaScheda = nullptr;
    QCheckBox* attivitaScelte = nullptr;
};

// The site window as its pages reach it.
class IOspiteCantiere : public IOspitePagina {
public:
    // The window as a widget: the parent of what a page opens.
    virtual QWidget* Vista() = 0;
    // The window's caption, which heads the questions its pages ask.
    virtual QString Titolo() const = 0;
    // The site being worked on; the window is loaded when it exists.
    virtual cCantieri& Cantiere() = 0;
    virtual bool Caricata() const = 0;
    // The site as other windows and the site's dates read it.
    virtual ICantiereAperto* CantiereAperto() = 0;
    // The site and principal codes of the fields, as numbers.
    virtual qint32 CodiceCantiere() const = 0;
    virtual qint32 CodicePrincipale() const = 0;
    // The principal's code as the hidden field holds it, and put there.
    virtual QString PrincipaleMostrato() const = 0;
    virtual void MostraPrincipale(const QString& codice) = 0;
    // The site's changed-record state set (a pane's change, its save).
    virtual void SegnaVariato(bool variato) = 0;
    // Code is filling the fields (see InVisualizzazione).
    virtual void Visualizzazione(bool in) = 0;
    // A typed key in a site field: a change when its text differs from the
    // one shown.
    virtual void CampoCantiere_Cambia(const usrText* campo) = 0;
    // The company of the contractors' detail made the principal, if the
    // user agrees.
    virtual void ImpostaImpresaPrincipale() = 0;
    // Stores the principal in the site row and refreshes; false when the
    // site row could not be read or written (shown).
    virtual bool AggiornaImpresaPrincipale() = 0;
    virtual void VisualizzaImpresaPrincipale() = 0;
    // The site record's revisions shown again.
    virtual void CaricaRevisioni() = 0;
    // The company grid and the detail buttons as the current page wants
    // them (the all-workers view disables them).
    virtual void ModoTuttiLavoratori() = 0;
    virtual TastiCantiere Tasti() const = 0;
};

class PaginaCantiere : public PaginaFinestra {
    Q_OBJECT
public:
    explicit PaginaCantiere(IOspiteCantiere& ospite) : PaginaFinestra(nullptr, &ospite) {}

    // The window as the page reaches it.
    IOspiteCantiere& Finestra() const { return *static_cast<IOspiteCantiere*>(Ospite()); }

    // A shared control placed on page `scheda` at twips.
    static void Colloca(QWidget* w, QWidget* scheda, int left, int top, int width = -1, int height = -1);

    // The lookup button is among the detail buttons.
    virtual bool Elenco() const { return false; }
    // The window's sheet buttons (save, cancel, delete) serve here.
    virtual bool TastiScheda() const { return false; }
    // The frames of the detail, read to tell a typed change.
    virtual QList<QWidget*> Dettaglio() const { return {}; }

    // ---- the company grid of the contractors' page, where it is shown ----
    // A row of it made current / double-clicked (then its code is in the
    // contractors' key field already).
    virtual void ImpresaScelta() {}
    virtual void ImpresaAperta() {}
    // The grid and the detail buttons serve one company at a time.
    virtual bool UnaImpresa() const { return true; }

    // ---- the site record ----
    // The page's part of the site shown / put into the record.
    virtual void MostraCantiere(const cCantieri&) {}
    virtual void RiportaCantiere(cCantieri&) const {}
    // The page edits the site's own data: the window's Save, Cancel and
    // Delete serve here on a stored site.
    virtual bool DatiDelCantiere() const { return false; }
    // The principal company is shown above the tabs (contracts).
    virtual bool MostraCommittente() const { return false; }

protected:
    // What the detail's fields live in (Abilita, Pulisci).
    QList<QWidget*> Aree() const override { return Dettaglio(); }
};
