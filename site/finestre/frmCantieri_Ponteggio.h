#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include <QObject>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;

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
