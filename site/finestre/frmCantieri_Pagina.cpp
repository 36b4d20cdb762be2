#include "site/finestre/frmCantieri_Pagina.h"

#include "core/cRecord.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QWidget>

void PaginaCantiere::Rifiutato()
{
    if (usrText* t = PrimoCampo()) t->SetFocus();
}

void PaginaCantiere::Abilita(bool modifica)
{
    for (QWidget* w : Aree()) w->setEnabled(modifica);
    if (!modifica) {
        Carica();
        return;
    }
    if (QWidget* g = Griglia()) g->setEnabled(false);
    if (usrText* t = PrimoCampo()) t->SetFocus();
}

void PaginaCantiere::Pulisci()
{
    if (cRecord* r = Record()) r->Pulisci();
    PulisciCampi();
}

void PaginaCantiere::PulisciCampi()
{
    for (QWidget* w : Aree()) {
        for (usrText* t : w->findChildren<usrText*>()) t->LetText(QString());
        for (QCheckBox* c : w->findChildren<QCheckBox*>()) c->setChecked(false);
    }
}
