#pragma once
// The manual-handling window's tab "Metodo OCRA" (module 20): the
// repetitive-movement check list in five pages of blocks of exclusive
// options, its total, the duration multiplier, the index and its area.
#include "ergonomics/dati/CalcoliMMC.h"
#include "ergonomics/finestre/frmValMMC_Pagina.h"

#include <array>

class QComboBox;
class QFrame;
class QRadioButton;
class QToolButton;
class usrText;

class PaginaMMCOcra : public PaginaMMC {
    Q_OBJECT
public:
    PaginaMMCOcra(IOspiteMMC& ospite, const TestataMMC& testata, QWidget* parent = nullptr);

    void ImpostaCampi() override;
    // The first page of the list shown.
    void PreparaOcra();
    // The worker's choices shown.
    void Carica() override;
    void Calcola() override { CalcolaOcra(); }
    // The choices and results into the evaluation row.
    void Trasferisci() override;
    bool Controlla() const override;

    void CalcolaOcra();
    QString AreaOcra(double indice, long& colore);
    void AbilitaForza(int blocco, bool abilita);
    const CalcoliMMC::ScelteOcra& Scelte() const { return scelte_; }

    void optScheda_Click(int Index);
    void PicSucc_Click();
    void PicPrec_Click();
    void optOcra_Click(CalcoliMMC::Famiglia famiglia, int Index);
    void cboForza_Click(int Index);
    void cboForza_Svuota(int Index);
    void cboDurataLavori_Click();

    // Option arrays by option number (entry 0 unused).
    std::array<QRadioButton*, 5> optScheda{};
    std::array<QFrame*, 5> fraScheda{};
    std::array<QFrame*, 2> fraPostura{};
    QToolButton* PicSucc;
    QToolButton* PicPrec;
    std::array<QRadioButton*, 7> optRecupero{};
    std::array<QRadioButton*, 8> optFrequenza{};
    std::array<QRadioButton*, 13> optForza{};
    std::array<QComboBox*, 3> cboForza{};
    std::array<QRadioButton*, 16> optPostura{};
    QComboBox* cboPostura;
    std::array<QRadioButton*, 9> optComplementari{};
    QComboBox* cboDurataLavori;
    usrText* txtOcraAttivita;
    QLabel* lblValoreOcra;
    QLabel* lblFattore;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QRadioButton* Opzione(CalcoliMMC::Famiglia famiglia, int Index) const;
    // Ticks an option without the user's click (0 ticks nothing).
    void Spunta(CalcoliMMC::Famiglia famiglia, int Index);
    void Sgancia(QRadioButton* o);

    CalcoliMMC::ScelteOcra scelte_{};
};
