#pragma once
// The stress window's environments tab: the company's work environments in a
// grid and the one chosen. The grid also chooses whose workers the workers
// tab lists.
#include "ergonomics/finestre/frmStress_Pagina.h"

#include <memory>

class QGroupBox;
class QTableView;
class cAmbienti;

class PaginaStressAmbienti : public PaginaCapogruppo {
    Q_OBJECT
public:
    PaginaStressAmbienti(IOspiteStress& ospite, QWidget* parent = nullptr);
    ~PaginaStressAmbienti() override;

    void ImpostaCampi() override;
    bool Entra() override;
    void Carica() override { GrigliaAmbi(); }
    QTableView* Griglia() const override { return GridAmbi; }
    QList<QWidget*> Aree() const override;
    usrText* CampoChiave() const override { return txtAmbiId; }
    usrText* PrimoCampo() const override { return txtAmbiDes; }
    cRecord* Record() const override;
    void Mostra() override { MostraAmbiente(); }
    void Trasferisci() override { RiportaCampiAmbiente(); }

    void GridAmbi_DblClick() { Griglia_DblClick(); }

    QTableView* GridAmbi;
    QGroupBox* FraAmbi;
    usrText* txtAmbiDes;
    usrText* txtAmbiAtt;
    // Hidden key of the current row.
    usrText* txtAmbiId;

protected:
    // Refused while workers belong to the environment; its risk factors
    // and measure texts go with it.
    int EliminaRiga() override;

private:
    void GrigliaAmbi();
    void MostraAmbiente();
    void RiportaCampiAmbiente();

    std::unique_ptr<cAmbienti> ambiente_;
};
