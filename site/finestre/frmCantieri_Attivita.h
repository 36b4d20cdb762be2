#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QTreeWidget;
class QPushButton;
class QTableView;
class QTextEdit;

// Tab 6: the site's activities, their risk sheets, and in module 2 the
// report on the interferences.
class CantieriAttivita : public QWidget {
public:
    explicit CantieriAttivita(QWidget* parent);
    void ImpostaModulo(int modulo);

    QLabel* Label2;
    QLabel* lblDesAtti;
    QTreeWidget* LView;
    QTableView* GridAtti;
    QGroupBox* fraNote;
    QTextEdit* txtDesRelaInte;
    QFrame* fraTastiRelazione;
    QPushButton* cmdSalvaRelazione;
    QPushButton* cmdAnnullaRelazione;
};
