#pragma once
#include <QDialog>

class QLabel;

// About box: picture and version, closed with the window's close box.
class frmInformazioni : public QDialog {
    Q_OBJECT
public:
    explicit frmInformazioni(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* lblVersione = nullptr;
};
