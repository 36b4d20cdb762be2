#include "company/finestre/frmAziende_Pagina.h"

#include "core/cRecord.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QTableView>

void PaginaDettaglio::Pulisci()
{
    if (cRecord* r = Record()) r->Pulisci();
    for (usrText* t : Area()->findChildren<usrText*>()) t->LetText(QString());
    for (QCheckBox* c : Area()->findChildren<QCheckBox*>()) c->setChecked(false);
}

void PaginaDettaglio::Abilita(bool abilita, qint64 ditta)
{
    Area()->setEnabled(abilita);
    if (abilita) {
        Griglia()->setEnabled(false);
        PrimoCampo()->SetFocus();
    } else {
        Carica(ditta);
    }
}
