#pragma once
// The noise evaluation window's tab "Interazione altri fattori": the
// worker's exposure to vibrations, ototoxic substances and warning signals,
// stored by the window's "&Registra".
#include "exposure/finestre/frmValRumori_Pagina.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class PaginaRumoriInterazione : public PaginaFinestra {
    Q_OBJECT
public:
    PaginaRumoriInterazione(IOspiteRumori& ospite, QWidget* parent = nullptr);

    // The worker's interactions shown.
    void Mostra() override;
    // The interactions into the worker's row and stored; false when they
    // were not (the failure shown), and then the record keeps what it had.
    bool Registra() override;

    void chk_Click(QCheckBox* casella);

    QCheckBox* chkRumoVibra;
    QComboBox* cboRumoVibra;
    QCheckBox* chkRumoOto;
    QLineEdit* txtDesRumoOto;
    QCheckBox* chkSegnali;
    QLineEdit* txtDesSegnali;

private:
    // A change typed, not one of the loading.
    void SegnaModifica();

    IOspiteRumori& ospite_;
};
