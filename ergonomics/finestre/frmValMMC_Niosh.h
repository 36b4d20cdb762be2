#pragma once
// The manual-handling window's tab "Metodo NIOSH" (module 6): the lifting
// factors, the recommended weight limit, the lifting index and its area.
#include "ergonomics/finestre/frmValMMC_Pagina.h"

class QComboBox;
class usrText;

class PaginaMMCNiosh : public PaginaMMC {
    Q_OBJECT
public:
    PaginaMMCNiosh(IOspiteMMC& ospite, const TestataMMC& testata, QWidget* parent = nullptr);

    void ImpostaCampi() override;
    // The worker's lifting values shown.
    void Carica() override;
    void Calcola() override { CalcolaIndiceNiosh(); }
    // The lifting values and results into the evaluation row.
    void Trasferisci() override;
    bool Controlla() const override;

    void CalcolaIndiceNiosh();
    void FattoreFrequenza();

    void cboCostantePeso_Click();
    void cboGiudizio_Click();
    void txtAltezza_RiValidate(bool& Cancel);
    void txtDislocaVert_RiValidate(bool& Cancel);
    void txtDistOrizz_RiValidate(bool& Cancel);
    void txtAngolo_RiValidate(bool& Cancel);
    void txtNumGesti_RiValidate(bool& Cancel);
    void txtFreqDurata_RiValidate(bool& Cancel);
    void txtPesoSollevato_RiValidate(bool& Cancel);

    QComboBox* cboCostantePeso;
    QLabel* lblPeso;
    usrText* txtAltezza;
    QLabel* lblAltezza;
    usrText* txtDislocaVert;
    QLabel* lblDislocaVert;
    usrText* txtDistOrizz;
    QLabel* lblDistOrizz;
    usrText* txtAngolo;
    QLabel* lblAngolo;
    QComboBox* cboGiudizio;
    QLabel* lblGiudizio;
    usrText* txtNumGesti;
    usrText* txtFreqDurata;
    QLabel* lblFrequenza;
    QLabel* lblPesoRaccNiosh;
    usrText* txtPesoSollevato;
    QLabel* lblIndiceNiosh;
};
