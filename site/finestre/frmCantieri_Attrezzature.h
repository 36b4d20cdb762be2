#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Associati.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QTableView;
class cMacchinari;
class usrText;
class PaginaCantiereImprese;

// Tab 5: the machines and equipment the contractor chosen brings to the
// site, and the one in the detail.
class PaginaCantiereAttrezzature : public PaginaCantiereAssociati {
public:
    PaginaCantiereAttrezzature(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese);
    ~PaginaCantiereAttrezzature() override;
    // The controls, built once the tabs are in the window (their order is
    // the tab order).
    void Crea();
    void ImpostaCampi();

    void Carica() override;
    usrText* CampoChiave() const override { return txtAttrId; }
    usrText* PrimoCampo() const override { return txtAttrDes; }
    cRecord* Record() const override;
    bool Controlla() const override;
    void Pulisci() override;

    QTableView* GridAttr;
    QGroupBox* FraAttr;
    usrText* txtAttrId;
    usrText* txtAttrDes;
    QComboBox* cboMarchioCE;
    QComboBox* cboVerifichePer;

protected:
    qint32 Id() const override;
    void Mostra() override { CaricaCampiAttrezzatura(); }
    void Scrivi(bool) override { ScriviMacchinario(); }
    // The record into the detail's fields / the fields into the record.
    void CaricaCampiAttrezzatura();
    void ScriviMacchinario();

private:
    std::unique_ptr<cMacchinari> macchinario_;
};
