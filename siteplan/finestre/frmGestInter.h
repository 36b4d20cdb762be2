#pragma once
// "Gestione interferenze": the interferences of a site and principal
// contractor with their state. A double click evaluates one, the right
// button runs the chart's marker menu on it; the interference chart, which
// opens this list, carries out both, and the list reloads after each.
#include "forms/DialogoFinestra.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <array>

class QPushButton;
class QTableView;

class frmGestInter : public DialogoFinestra, public IFinestraCantiere {
    Q_OBJECT
    Q_PROPERTY(int CantCod MEMBER CantCod)
    Q_PROPERTY(int PrincCod MEMBER PrincCod)
public:
    explicit frmGestInter(QWidget* parent = nullptr);

    qint32 CantCod = 0;
    qint32 PrincCod = 0;
    void ImpostaCantiere(qint32 cantiere, qint32 principale) override
    {
        CantCod = cantiere;
        PrincCod = principale;
    }

    void Form_Load() override;
    void AggiornaElenco();

    QTableView* Grid;
    std::array<QPushButton*, 2> cmdOper{}; // only 1 "&Uscita"

public slots:
    void Grid_DblClick();
    // The right button on a row: the chart's menu for that interference.
    void Grid_MouseDown(Qt::MouseButton tasto);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The interference number of the current row (0 when none).
    int NumeroCorrente() const;
    bool caricata_ = false;
};
