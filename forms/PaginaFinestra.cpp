/*
 * Default handling of a tab page's detail: opening it unlocks the fields and locks the grid,
 * closing it loads the rows again, and clearing empties the record before the fields.
 */
#include "forms/PaginaFinestra.h"

#include "core/cRecord.h"
#include "forms/usrText.h"

#include <QCheckBox>

void PaginaFinestra::FuocoRecord(PaginaFinestra* corrente, bool aperto, usrText* codice)
{
    if (aperto) {
        if (corrente) corrente->Fuoco();
    } else if (corrente && corrente->PaginaPrincipale() && codice->isEnabled()) {
        // codice is used without a null test, so the caller must pass a valid field.
        codice->SetFocus();
    }
}

void PaginaFinestra::Rifiutato()
{
    if (usrText* t = PrimoCampo()) t->SetFocus();
}

void PaginaFinestra::Abilita(bool modifica)
{
    for (QWidget* w : Aree()) w->setEnabled(modifica);
    if (!modifica) {
        Carica();
        return;
    }
    // Comes after the areas are enabled, so a grid inside one still ends up locked.
    if (QWidget* g = Griglia()) g->setEnabled(false);
    if (usrText* t = PrimoCampo()) t->SetFocus();
}

void PaginaFinestra::Pulisci()
{
    if (cRecord* r = Record()) r->Pulisci();
    PulisciCampi();
}

void PaginaFinestra::PulisciCampi()
{
    for (QWidget* w : Aree()) {
        for (usrText* t : w->findChildren<usrText*>()) t->LetText(QString());
        for (QCheckBox* c : w->findChildren<QCheckBox*>()) c->setChecked(false);
    }
}
