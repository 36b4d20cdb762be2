#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include <QObject>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QTextEdit;
class usrText;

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
