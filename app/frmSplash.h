#pragma once
#include <QWidget>

class QLabel;

// Splash window shown during start-up.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    // Load step: version label, shown centred, pending events run once,
    // then the pause of the splash.
    void Carica();

    QLabel* Image1 = nullptr;
    QLabel* lblVersione = nullptr;
};
