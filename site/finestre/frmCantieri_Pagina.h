#pragma once
// A page of the site window: one tab. The window's shared commands (the
// detail and sheet buttons, the tab change, the site record's load and
// save) reach the current tab's page through this interface instead of
// switching on the tab number.
#include <QList>

class QWidget;
class cCantieri;
class cRecord;
class frmCantieri;
class usrText;

class PaginaCantiere {
public:
    explicit PaginaCantiere(frmCantieri& finestra) : f_(finestra) {}
    virtual ~PaginaCantiere() = default;
    PaginaCantiere(const PaginaCantiere&) = delete;
    PaginaCantiere& operator=(const PaginaCantiere&) = delete;

    // Its tab chosen: the shared controls placed on it, its rows loaded.
    // False when it has nothing to show (the user told): the window goes
    // back to the tab before.
    virtual bool Entra() { return true; }
    // Its grid (a sheet: the sheet itself) loaded again.
    virtual void Carica() {}
    // The tab changed: the page's controls that show only while it is
    // current (`corrente`) shown or hidden.
    virtual void Scelta(bool) {}
    // The detail buttons serve here; the lookup button among them.
    virtual bool TastiDettaglio() const { return false; }
    virtual bool Elenco() const { return false; }
    // The window's sheet buttons (save, cancel, delete) serve here.
    virtual bool TastiScheda() const { return false; }

    // ---- the detail of a row (the detail buttons) ----
    // The field that holds the key of the row in the detail (none: nullptr).
    virtual usrText* CampoChiave() const { return nullptr; }
    // The field the user is sent to when the detail opens.
    virtual usrText* PrimoCampo() const { return nullptr; }
    // The page's record object (none: nullptr).
    virtual cRecord* Record() const { return nullptr; }
    // The frames of the detail, read to tell a typed change.
    virtual QList<QWidget*> Dettaglio() const { return {}; }
    // The detail may be saved (its required fields are filled).
    virtual bool Controlla() const { return true; }
    // The detail refused: the user sent back to it.
    virtual void Rifiutato();
    // The detail open for editing (the grid locked, the focus on the first
    // field) or closed (the grid loaded again).
    virtual void Abilita(bool modifica);
    // The record and every field of the detail emptied.
    virtual void Pulisci();
    // The detail (a sheet: the sheet) stored; false when nothing was (the
    // failure shown): the entry stays open.
    virtual bool Registra() { return true; }
    // The detail's state shown (0 closed, 1 new, 2 a row open).
    virtual void StatoDettaglio(int) {}
    // A New of its own in place of the new-row state: true when done.
    virtual bool Nuovo() { return false; }
    // The row (a sheet: the sheet) deleted, asked and shown; true when the
    // detail closes after.
    virtual bool Elimina() { return false; }
    // The lookup button: a row picked from the archive added.
    virtual void Chiama() {}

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
    // The site opened: the focus on the page's first field.
    virtual void Fuoco() {}
    // The page edits the site's own data: the window's Save, Cancel and
    // Delete serve here on a stored site.
    virtual bool DatiDelCantiere() const { return false; }
    // A pane of the page holds a change not stored (its own save is on).
    virtual bool ModificheInSospeso() const { return false; }
    // The principal company is shown above the tabs (contracts).
    virtual bool MostraCommittente() const { return false; }

protected:
    // Every field of the detail emptied.
    void PulisciCampi();
    // What the detail's fields live in (Abilita, Pulisci).
    virtual QList<QWidget*> Aree() const { return Dettaglio(); }
    // The grid of the detail's rows (none: nullptr).
    virtual QWidget* Griglia() const { return nullptr; }

    frmCantieri& f_;
};
