/*
 * Forwards requests from lower windows to the main window, found anew at each call and cast to its
 * interface, so that callers need not depend on its class. When there is no main window,
 * ApriModale creates the registered window itself, has Preparata fill it and shows it modally.
 */
#include "core/FinestraPrincipale.h"

#include "core/RegistroFinestre.h"
#include "platform/ui/dialoghi.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace FinestraPrincipale {

QWidget* Finestra() { return platform::ui::FinestraPrincipale(); }

namespace {
IFinestraPrincipale* Principale() { return dynamic_cast<IFinestraPrincipale*>(Finestra()); }
} // namespace

const QString NonDisponibile = QStringLiteral("La finestra richiesta non è disponibile in questa installazione.");

QMdiArea* AreaFigli()
{
    IFinestraPrincipale* p = Principale();
    return p ? p->AreaFigli() : nullptr;
}

void ImpostaAreaFigli(QMdiArea* area)
{
    area->setObjectName(QStringLiteral("mdiArea"));
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* s) {
        // Qt also emits this signal with a null pointer, when the last active child is
        // deactivated.
        if (s) s->setFocusPolicy(Qt::NoFocus);
    });
}

void RiapriModuli()
{
    if (IFinestraPrincipale* p = Principale()) p->RiapriModuli();
}

void MostraMenuHelp(bool gestione, bool nuovo)
{
    if (IFinestraPrincipale* p = Principale()) p->MostraMenuHelp(gestione, nuovo);
}

bool MostraMenuInterf(bool valuta, bool forza, bool cancella)
{
    IFinestraPrincipale* p = Principale();
    return p && p->MostraMenuInterf(valuta, forza, cancella);
}

bool Preparata(QWidget* w, const IFinestraPrincipale::Prepara& prepara, const QString& titolo, const QString& testo)
{
    // The refused window is deleted and cleared, so it falls into the same message as one that was
    // never created. After false the caller must not touch its pointer.
    if (w && prepara && !prepara(w)) {
        delete w;
        w = nullptr;
    }
    if (w) return true;
    platform::ui::MsgBox(testo, platform::ui::vbOKOnly | platform::ui::vbInformation, titolo);
    return false;
}

bool ApriModale(const QString& nome, const QString& titolo, const IFinestraPrincipale::Prepara& prepara)
{
    if (Finestra()) {
        IFinestraPrincipale* principale = Principale();
        return principale && principale->ApriModale(nome, titolo, prepara);
    }
    QWidget* w = RegistroFinestre::Crea(nome);
    if (!w || !Preparata(w, prepara, titolo)) return false;
    // The window may be destroyed while it is open, for instance by deleting itself on close. The
    // guarded pointer then turns null, which prevents a second delete below; a window still
    // visible is left alive.
    QPointer<QWidget> p(w);
    // When the registered show function does not take the window, a dialog is run modally here.
    if (!RegistroFinestre::MostraComeRegistrata(nome, w)) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->exec();
    }
    if (p && !p->isVisible()) delete p.data();
    return true;
}

} // namespace FinestraPrincipale
