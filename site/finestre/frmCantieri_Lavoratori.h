#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Associati.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class cLavoratori;
class usrText;
class PaginaCantiereImprese;

// Tab 4: the workers the contractor chosen brings to the site, or every
// contractor's, and the worker in the detail.
class PaginaCantiereLavoratori : public PaginaCantiereAssociati {
public:
    PaginaCantiereLavoratori(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese);
    ~PaginaCantiereLavoratori() override;
    // The controls, built once the tabs are in the window (their order is
    // the tab order).
    void Crea();
    void ImpostaModulo(int modulo);
    void ImpostaCampi();

    // The workers of the contractor chosen (all, with the switch on) and
    // their count.
    void Carica() override;
    usrText* CampoChiave() const override { return txtLavoId; }
    usrText* PrimoCampo() const override { return txtNomi; }
    cRecord* Record() const override;
    bool Controlla() const override;
    void StatoDettaglio(int modo) override;
    bool UnaImpresa() const override;

    void chkTuttiLavo_Click();
    void cmdNuovoAmbi_Click();

    QCheckBox* chkTuttiLavo;
    QTableView* GridLavo;
    QLabel* lblTotaleLav;
    QGroupBox* fraLavo;
    usrText* txtLavoId;
    usrText* txtNomi;
    usrText* txtMans;
    QCheckBox* chkPrimoSoccorso;
    QCheckBox* chkPrevIncendi;
    QCheckBox* chkPonteggio;
    QCheckBox* chkDemolizione;
    QLabel* lblAmbiente;
    QComboBox* cboAmbienti;
    QPushButton* cmdNuovoAmbi;

protected:
    qint32 Id() const override;
    void Mostra() override { CaricaCampiLavoratore(); }
    void Scrivi(bool nuovo) override { ScriviLavoratore(nuovo); }
    // The record into the detail's fields / the fields into the record
    // (`nuovo`: with the environment chosen).
    void CaricaCampiLavoratore();
    void ScriviLavoratore(bool nuovo);

private:
    // The company's environments, offered for a new worker.
    void CaricaAmbienti();

    std::unique_ptr<cLavoratori> lavoratore_;
};
