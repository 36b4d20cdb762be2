#include "forms/DialogoFinestra.h"

#include "forms/FinestraComune.h"

void DialogoFinestra::done(int r)
{
    if (!posizioneSalvata_ && PosizioneDaSalvare()) {
        posizioneSalvata_ = true;
        FinestraComune::SalvaPosizione(this);
    }
    QDialog::done(r);
}
