#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include <QObject>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class usrText;

// Tabs 4 and 5: the workers and the equipment the contractors bring.
class CantieriLavoratori : public QObject {
public:
    CantieriLavoratori(QWidget* tab4, QWidget* tab5);
    void ImpostaModulo(int modulo);

    QCheckBox* chkTuttiLavo;
    QTableView* GridLavo;
    QLabel* lblTotaleLav;
    QGroupBox* fraLavo;
    usrText* txtLavoId;
    usrText* txtNomi;
    usrText* txtMans;
    QCheckBox* chkPrimoSoccorso;
    QCheckBox* chkPrevIncendi;
    QCheckBox* chkPonteggio;
    QCheckBox* chkDemolizione;
    QLabel* lblAmbiente;
    QComboBox* cboAmbienti;
    QPushButton* cmdNuovoAmbi;
    QTableView* GridAttr;
    QGroupBox* FraAttr;
    usrText* txtAttrId;
    usrText* txtAttrDes;
    QComboBox* cboMarchioCE;
    QComboBox* cboVerifichePer;
};
