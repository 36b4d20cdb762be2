#pragma once
// A window with one input field per preset (0-19), opened only by the tests
// of the input field: it shows each preset behaving as configured.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class usrText;

class frmDemoCampi : public QDialog {
    Q_OBJECT
public:
    explicit frmDemoCampi(QWidget* parent = nullptr);

    // txtCampo[n] is set up with preset n.
    std::array<usrText*, 20> txtCampo{};
    usrText* txtIsbnDaEan = nullptr;  // linked field of preset 16
    usrText* txtIsbnDaEan7 = nullptr; // linked field of preset 7
    QLabel* lblEvento = nullptr;      // last event raised by a field
    QPushButton* cmdConferma = nullptr;
    int Premuto = 0; // presses of cmdConferma

    static QString Descrizione(int preset);

public slots:
    void SetCampi();
};
