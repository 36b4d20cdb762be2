#pragma once
// A page of the site window: one tab's widget. The window's shared commands
// (the detail and sheet buttons, the tab change, the site record's load and
// save) reach the current tab's page through the page hooks instead of
// switching on the tab number; what is the site window's own is here.
#include "forms/PaginaFinestra.h"

#include <QList>

class QWidget;
class cCantieri;
class cRecord;
class frmCantieri;
class usrText;

class PaginaCantiere : public PaginaFinestra {
    Q_OBJECT
public:
    explicit PaginaCantiere(frmCantieri& finestra);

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

    frmCantieri& f_;
};
