#pragma once
// The stress window's groups tab: the company's homogeneous groups and the
// result of their questionnaires. The grid also chooses whose
// questionnaires the questionnaires tab lists.
#include "ergonomics/finestre/frmStress_Pagina.h"

#include <memory>

class QGroupBox;
class QLabel;
class QTableView;
class cGruppi;

class PaginaStressGruppi : public PaginaCapogruppo {
    Q_OBJECT
public:
    PaginaStressGruppi(IOspiteStress& ospite, QWidget* parent = nullptr);
    ~PaginaStressGruppi() override;

    void ImpostaCampi() override;
    bool Entra() override;
    void Carica() override { GrigliaGruppi(); }
    QTableView* Griglia() const override { return GridGruppi; }
    QList<QWidget*> Aree() const override;
    usrText* CampoChiave() const override { return txtGrupId; }
    usrText* PrimoCampo() const override { return txtGrupDes; }
    cRecord* Record() const override;
    void Mostra() override { MostraGruppo(); }
    void Trasferisci() override { RiportaCampiGruppo(); }

    void GridGruppi_DblClick() { Griglia_DblClick(); }

    QTableView* GridGruppi;
    QGroupBox* fraGruppi;
    usrText* txtGrupDes;
    QLabel* lblNumQuest;
    QLabel* lblRispNegA;
    QLabel* lblRispNegB;
    QLabel* lblRispNegC;
    QLabel* lblLivRischioStress;
    // Hidden key of the current row.
    usrText* txtGrupId;

protected:
    // Its questionnaires go with the group.
    int EliminaRiga() override;

private:
    void GrigliaGruppi();
    void MostraGruppo();
    // The counts, index and level stay as read (zero for a new group): only
    // ModTAVRO::AggiornaGruppo changes them.
    void RiportaCampiGruppo();

    std::unique_ptr<cGruppi> gruppo_;
};
