#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include <QWidget>
#include <array>

class QLabel;
class usrText;

// Tab 9: the six revision rows of the site's document.
class CantieriRevisioni : public QWidget {
public:
    explicit CantieriRevisioni(QWidget* parent);

    std::array<QLabel*, 6> lblRev{};
    std::array<usrText*, 6> txtDesRev{};
    std::array<usrText*, 6> txtDataRev{};
};
