#pragma once
// The company window's machinery page (tab 6): the company's machines in a
// grid and the one chosen, with its CE marking and periodic checks.
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <memory>

class QComboBox;
class QTableView;
class cMacchinari;
class usrText;

class PaginaMacchinari : public PaginaDettaglio {
    Q_OBJECT
public:
    PaginaMacchinari(QWidget* parent, IOspiteAzienda* finestra);
    ~PaginaMacchinari() override;

    // Lengths and kinds of the fields, the grid's columns.
    void ImpostaCampi();
    // The fields and the grid's events.
    void ImpostaPagina();
    // Its tab chosen: the detail buttons on it.
    bool Entra() override;
    void Mostra(const cMacchinari& m);
    // The page into the record (all but the company code).
    void Riporta(cMacchinari& m) const;
    // The machine read into the page's record, shown.
    void Mostra() override { MostraMacchinario(); }
    void Trasferisci() override { TrasferisciMacchinario(); }
    void MostraMacchinario();
    // The fields into the record, with the company's code.
    void TrasferisciMacchinario();
    void GrigliaAttr();
    void GridAttr_RowColChange() { LeggiDettaglioGriglia(); }
    void GridAttr_DblClick() { ApriDettaglioGriglia(); }

    usrText* CampoChiave() const override { return txtAttrId; }
    bool Controlla() const override;
    cRecord* Record() const override;
    QTableView* Griglia() const override { return GridAttr; }
    QWidget* Area() const override { return fraAttr; }
    usrText* PrimoCampo() const override { return txtAttrDes; }
    void Carica() override { GrigliaAttr(); }
    void Pulisci() override;
    cMacchinari& Macchinario() const { return *macchinario_; }

    QTableView* GridAttr;
    QGroupBox* fraAttr;
    usrText* txtAttrId;
    usrText* txtAttrDes;
    QComboBox* cboMarchioCE;
    QComboBox* cboVerifichePer;

private:
    std::unique_ptr<cMacchinari> macchinario_;
};
