#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include <QWidget>
#include <array>

class QLabel;
class QTextEdit;

// Tab 1 "Dati descrittivi": four descriptions of the site and its area.
class CantieriDescrittivi : public QWidget {
public:
    explicit CantieriDescrittivi(QWidget* parent);
    void ImpostaModulo(int modulo);

    std::array<QTextEdit*, 4> txtDes{};
    QLabel* Didascalia(int n) const;
};
