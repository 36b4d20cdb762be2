/*
 * Stores a dialog's position once, however it ends, and lets DialogoConModifiche refuse to close
 * while PuoChiudere says no.
 */
#include "forms/DialogoFinestra.h"

#include "forms/FinestraComune.h"

#include <QCloseEvent>

void DialogoFinestra::showEvent(QShowEvent* e)
{
    Form_Load();
    QDialog::showEvent(e);
}

void DialogoFinestra::done(int r)
{
    if (!posizioneSalvata_ && PosizioneDaSalvare()) {
        posizioneSalvata_ = true;
        FinestraComune::SalvaPosizione(this);
    }
    QDialog::done(r);
}

void DialogoConModifiche::Form_Unload()
{
    if (scaricata_) return;
    // Set before closing goes on: QDialog::closeEvent calls reject() on a visible dialog, which
    // must then neither ask nor store again.
    scaricata_ = true;
    FinestraComune::SalvaPosizione(this);
}

void DialogoConModifiche::closeEvent(QCloseEvent* e)
{
    if (!scaricata_ && !PuoChiudere()) {
        e->ignore();
        return;
    }
    Form_Unload();
    QDialog::closeEvent(e);
}

void DialogoConModifiche::reject()
{
    // Escape closes as the close box does, asking first.
    if (!scaricata_ && !PuoChiudere()) return;
    Form_Unload();
    QDialog::reject();
}
