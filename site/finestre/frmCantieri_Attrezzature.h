#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QGroupBox;
class QTableView;
class cMacchinari;
class usrText;

// Tab 5: the machines and equipment the contractor chosen brings to the
// site, and the one in the detail.
class CantieriAttrezzature : public QWidget, public PaginaCantiere {
public:
    explicit CantieriAttrezzature(frmCantieri& finestra);
    ~CantieriAttrezzature() override;
    // The controls, built once the tabs are in the window (their order is
    // the tab order).
    void Crea();
    void ImpostaCampi();

    bool Entra() override;
    void Carica() override;
    bool TastiDettaglio() const override { return true; }
    bool Elenco() const override { return true; }
    usrText* CampoChiave() const override { return txtAttrId; }
    usrText* PrimoCampo() const override { return txtAttrDes; }
    cRecord* Record() const override;
    QList<QWidget*> Dettaglio() const override;
    bool Controlla() const override;
    void Pulisci() override;
    bool Registra() override;
    bool Elimina() override;
    void Chiama() override;
    void ImpresaScelta() override;
    void ImpresaAperta() override;
    bool MostraCommittente() const override { return true; }

    void GridAttr_RowColChange();
    void GridAttr_DblClick();

    QTableView* GridAttr;
    QGroupBox* FraAttr;
    usrText* txtAttrId;
    usrText* txtAttrDes;
    QComboBox* cboMarchioCE;
    QComboBox* cboVerifichePer;

protected:
    QWidget* Griglia() const override;

private:
    void MostraAttrezzatura();
    void ScriviMacchinario();

    std::unique_ptr<cMacchinari> macchinario_;
};
