#pragma once
// The company window's machinery page (tab 6): the company's machines in a
// grid and the one chosen, with its CE marking and periodic checks.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QTableView;
class cMacchinari;
class usrText;

class PaginaMacchinari : public QWidget {
    Q_OBJECT
public:
    explicit PaginaMacchinari(QWidget* parent);

    // Lengths and kinds of the fields, the grid's columns.
    void ImpostaCampi();
    void Mostra(const cMacchinari& m);
    // The page into the record (all but the company code).
    void Riporta(cMacchinari& m) const;

    QTableView* GridAttr;
    QGroupBox* fraAttr;
    usrText* txtAttrId;
    usrText* txtAttrDes;
    QComboBox* cboMarchioCE;
    QComboBox* cboVerifichePer;
};
