#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include <QObject>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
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
    usrText* txtNomi;
    usrText* txtMans;
    QCheckBox* chkPonteggio;
    QCheckBox* chkDemolizione;
    QTableView* GridAttr;
    QGroupBox* FraAttr;
    usrText* txtAttrDes;
};
