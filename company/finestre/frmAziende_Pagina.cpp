#include "company/finestre/frmAziende_Pagina.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QTableView>
#include <cmath>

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

int PaginaDettaglio::Elimina(const QString&)
{
    Record()->EliminaRecord(CampoChiave()->text(), NomeUtente, 1);
    return Record()->StatoOper();
}

int PaginaDettaglio::EliminaInCascata(cRecord& r, const std::function<void(const std::function<bool()>&)>& cascata)
{
    int stato = ModClassi::statoOk;
    cascata([&] {
        r.EliminaRecord(CampoChiave()->text(), NomeUtente, 0);
        stato = r.StatoOper();
        return stato == ModClassi::statoOk;
    });
    return stato;
}

void PaginaDettaglio::Duplica(qint64 ditta)
{
    long nuovo = 0;
    Record()->Copia(QString::number(std::lround(modFunzioni::ValoreVal(CampoChiave()->text()))), nuovo);
    Carica(ditta);
}
