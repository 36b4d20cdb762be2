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
    // Entry frames of a company (tab 3; on tab 2 while a new principal is
    // entered).
    QGroupBox* FraImpr;
    QGroupBox* fraImpr1;
    usrText* txtImprCod;
    usrText* txtImprRaso;
    usrText* txtImprInd;
    usrText* txtImprCap;
    usrText* txtImprCitta;
    usrText* txtImprProv;
    usrText* txtRapprLegale;
    usrText* txtMedico;
    usrText* txtRespServPrev;
    usrText* txtRespLavSic;
    usrText* txtTelFax;
    usrText* txtDirTecnico;
    usrText* txtCapocantiere;
    QLabel* lblDirTecnico;
    QLabel* lblCapocantiere;
    // The principal company shown on tab 2.
    QGroupBox* fralblImprPrinc;
    QGroupBox* fralblImprPrinc1;
    QLabel* lblImprRaso;
    QLabel* lblImprInd;
    QLabel* lblImprCap;
    QLabel* lblImprCitta;
    QLabel* lblImprProv;
    QLabel* lblRapprLegale;
    QLabel* lblMedico;
    QLabel* lblRespServPrev;
    QLabel* lblRespLavSic;
    QLabel* lblTelFax;
    QLabel* lblDirTecnico1;
    QLabel* lblCapocantiere1;
    // Shared by tabs 2 to 6: placed on the tab shown.
    QTableView* GridImpr;
    QFrame* fraTastiDett;
    QPushButton* cmdCall;
    QPushButton* cmdNuovoDett;
    QPushButton* cmdAnnullaDett;
    QPushButton* cmdSalvaDett;
    QPushButton* cmdEliminaDett;
    QPushButton* cmdAssocia;
    QLabel* lblImpr;
    QLabel* lblDesImpr;
};
