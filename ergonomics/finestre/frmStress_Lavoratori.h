#pragma once
// The stress window's workers tab: the environment chosen on the left (the
// environments tab's grid, placed here), its workers on the right, or every
// worker of the company.
#include "ergonomics/finestre/frmStress_Pagina.h"

#include <memory>

class PaginaStressAmbienti;
class QCheckBox;
class QGroupBox;
class QLabel;
class QTableView;
class cLavoratori;

class PaginaStressLavoratori : public PaginaStress {
    Q_OBJECT
public:
    PaginaStressLavoratori(IOspiteStress& ospite, PaginaStressAmbienti& ambienti, QWidget* parent = nullptr);
    ~PaginaStressLavoratori() override;

    void ImpostaCampi() override;
    // Refused while the company has no environment.
    bool Entra() override;
    void Carica() override { GrigliaLavo(); }
    QWidget* Griglia() const override;
    QList<QWidget*> Aree() const override;
    usrText* CampoChiave() const override { return txtLavoId; }
    usrText* PrimoCampo() const override { return txtNomi; }
    cRecord* Record() const override;
    void Mostra() override { MostraLavoratore(); }
    // The environment of the worker being edited stays the one chosen.
    void Abilita(bool modifica) override;
    void Trasferisci() override { RiportaCampiLavoratore(); }
    // The key of a worker just inserted is shown.
    bool Registra() override;
    bool Tutti() const override;

    void chkTuttiLavo_Click();
    void GridLavo_RowColChange();
    void GridLavo_DblClick();

    QLabel* lblAmbi;
    QTableView* GridLavo;
    QLabel* lblTotaleLav;
    QCheckBox* chkTuttiLavo;
    QGroupBox* fraLavo;
    usrText* txtNomi;
    usrText* txtMans;
    usrText* txtNote;
    QCheckBox* chkPrimoSoccorso;
    QCheckBox* chkPrevIncendi;
    // Hidden key of the current row.
    usrText* txtLavoId;

protected:
    // The worker's links to sources, substances and workstations go with him.
    int EliminaRiga() override;

private:
    void GrigliaLavo();
    void MostraLavoratore();
    void RiportaCampiLavoratore();

    PaginaStressAmbienti& ambienti_;
    std::unique_ptr<cLavoratori> lavoratore_;
};
