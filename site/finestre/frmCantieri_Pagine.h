#pragma once
// The pages of the site window, one class a tab or topic. Each builds its
// controls at their design places (twips) and knows how its module changes
// it; the window keeps the record, the states and the moves between tabs.
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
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

// Tab 1 "Dati descrittivi": four descriptions of the site and its area.
class CantieriDescrittivi : public QWidget {
public:
    explicit CantieriDescrittivi(QWidget* parent);
    void ImpostaModulo(int modulo);

    std::array<QTextEdit*, 4> txtDes{};
    QLabel* Didascalia(int n) const;
};

// Tabs 2 and 3: the principal companies (module 2) and the contractors, and
// the company grid with its detail buttons that tabs 2 to 6 share.
class CantieriImprese : public QObject {
public:
    CantieriImprese(QWidget* tab2, QWidget* tab3);
    void ImpostaModulo(int modulo);

    QWidget* Principali;
    QWidget* Appaltatrici;
    QTextEdit* txtDesLavAppalto;
    QGroupBox* fraDesImprPrinc;
    QLabel* lblDesImprPrinc;
    QGroupBox* FraImpr;
    QGroupBox* fraImpr1;
    usrText* txtImprCod;
    usrText* txtImprRaso;
    usrText* txtDirTecnico;
    usrText* txtCapocantiere;
    QLabel* lblDirTecnico;
    QLabel* lblCapocantiere;
    QPushButton* cmdCall;
    QPushButton* cmdAssocia;
    // Shared by tabs 2 to 6: placed on the tab shown.
    QTableView* GridImpr;
    QFrame* fraTastiDett;
    QPushButton* cmdNuovoDett;
    QPushButton* cmdSalvaDett;
    QPushButton* cmdEliminaDett;
    QLabel* lblImpr;
    QLabel* lblDesImpr;
};

// Tabs 4 and 5: the workers and the equipment the contractors bring.
class CantieriLavoratori : public QObject {
public:
    CantieriLavoratori(QWidget* tab4, QWidget* tab5);
    void ImpostaModulo(int modulo);

    QCheckBox* chkTuttiLavo;
    QTableView* GridLavo;
    QLabel* lblTotaleLav;
    QGroupBox* fraLavo;
    usrText* txtNomi;
    usrText* txtMans;
    QCheckBox* chkPonteggio;
    QCheckBox* chkDemolizione;
    QTableView* GridAttr;
    QGroupBox* FraAttr;
    usrText* txtAttrDes;
};

// Tab 6: the site's activities, their risk sheets, and in module 2 the
// report on the interferences.
class CantieriAttivita : public QWidget {
public:
    explicit CantieriAttivita(QWidget* parent);
    void ImpostaModulo(int modulo);

    QLabel* Label2;
    QLabel* lblDesAtti;
    QListWidget* LView;
    QTableView* GridAtti;
    QGroupBox* fraNote;
    QTextEdit* txtDesRelaInte;
    QFrame* fraTastiRelazione;
    QPushButton* cmdSalvaRelazione;
    QPushButton* cmdAnnullaRelazione;
};

// Tabs 7 and 8: scaffolding (module 13) and demolition (module 14), with the
// buttons of the scaffolding description and of the tie-rod check.
class CantieriPonteggioDemolizione : public QObject {
public:
    CantieriPonteggioDemolizione(QWidget* tab7, QWidget* tab8);

    QComboBox* cboPontImpr;
    std::array<QPushButton*, 4> cmdDesPont{};
    QPushButton* cmdTirante;
    QComboBox* cboDemoImpr;
    // Shared by both tabs.
    QFrame* fraTastiDemoPont;
    QPushButton* cmdSalvaDemoPont;
    QPushButton* cmdAnnullaDemoPont;
    QPushButton* cmdEliminaDemoPont;
    QCheckBox* chkAttSel;
};

// Tab 9: the six revision rows of the site's document.
class CantieriRevisioni : public QWidget {
public:
    explicit CantieriRevisioni(QWidget* parent);

    std::array<QLabel*, 6> lblRev{};
    std::array<usrText*, 6> txtDesRev{};
    std::array<usrText*, 6> txtDataRev{};
};
