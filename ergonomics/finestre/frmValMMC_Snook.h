#pragma once
// The manual-handling window's tab "Metodo Snook e Ciriello" (module 19):
// pushing (page 1), pulling (2) and carrying (3), their indices and the
// highest of them with its area.
#include "ergonomics/finestre/frmValMMC_Pagina.h"

#include <array>

class QComboBox;
class QGroupBox;
class usrText;

class PaginaMMCSnook : public PaginaMMC {
    Q_OBJECT
public:
    PaginaMMCSnook(IOspiteMMC& ospite, const TestataMMC& testata, QWidget* parent = nullptr);

    void ImpostaCampi() override;
    // The worker's actions shown.
    void Carica() override;
    // The three actions, each on its own: a failing one is skipped.
    void Calcola() override;
    // The actions and results into the evaluation row.
    void Trasferisci() override;
    bool Controlla() const override;

    // k = 1 push, 2 pull, 3 carry.
    void CalcolaSnook(int k);
    void CaricaFrequenze(int k);

    void cboSessoMani_Click(int k);
    void cboDistanza_Click(int k);
    void cboFrequenza_Click(int k);
    // Backspace in a list of a page: the list loses its choice.
    void ListaSnook_Svuota(QComboBox* lista, int k);

    // Arrays by page 1..3 (forces 1..2; entry 0 unused).
    std::array<QGroupBox*, 4> fraAzione{};
    std::array<QComboBox*, 4> cboSessoMani{};
    std::array<QComboBox*, 4> cboDistanza{};
    std::array<QComboBox*, 4> cboFrequenza{};
    std::array<usrText*, 3> txtFiApplicata{};
    std::array<usrText*, 3> txtFmApplicata{};
    std::array<QLabel*, 3> lblFiRaccomandata{};
    std::array<QLabel*, 3> lblFmRaccomandata{};
    std::array<QLabel*, 3> lblFiIndRischio{};
    std::array<QLabel*, 3> lblFmIndRischio{};
    usrText* txtPesoTrasportato;
    QLabel* lblPesoRaccomandato;
    QLabel* lblPesoIndRischio;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
