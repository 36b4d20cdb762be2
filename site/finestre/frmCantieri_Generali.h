#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class PulsanteElenco;
class usrText;

// Tab 0 "Dati generali": the site's name and place, the people in charge,
// the amounts with their computing buttons and the period of the works.
class CantieriGenerali : public QWidget {
public:
    explicit CantieriGenerali(QWidget* parent);
    void ImpostaModulo(int modulo);

    QGroupBox* fraDett1;
    usrText* txtRaso;
    usrText* txtInd;
    usrText* txtComuCod;
    usrText* txtCap;
    usrText* txtCitta;
    usrText* txtProv;
    PulsanteElenco* cmdLook1;
    QGroupBox* fraDett2;
    QTextEdit* txtDesAttivita;
    usrText* txtCommitt;
    usrText* txtRespLav;
    usrText* txtCoordProg;
    usrText* txtCoordEsec;
    usrText* txtDirLavori;
    QGroupBox* fraDatiGen1;
    usrText* txtMaxLavPresunti;
    usrText* txtImpLavori;
    usrText* txtImpLavoriSic;
    usrText* txtEntUomoGiorni;
    std::array<QPushButton*, 2> cmdCalcEnt{};
    QLabel* lblDataIniLav;
    QLabel* lblDataFineLav;
    QLabel* lblGiorniCantiere;
    // Captions by their design number (lblFieldLabel(n)).
    QLabel* Didascalia(int n) const;
};
