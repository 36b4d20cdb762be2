#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QWidget>
#include <array>

class QLabel;
class usrText;

// Tab 9: the six revision rows of the site's document.
class PaginaCantiereRevisioni : public PaginaCantiere {
public:
    explicit PaginaCantiereRevisioni(IOspiteCantiere& finestra);
    void ImpostaCampi();

    bool Entra() override;
    void MostraCantiere(const cCantieri& c) override;
    void RiportaCantiere(cCantieri& c) const override;
    bool DatiDelCantiere() const override { return true; }
    bool MostraCommittente() const override { return true; }

    std::array<QLabel*, 6> lblRev{};
    std::array<usrText*, 6> txtDesRev{};
    std::array<usrText*, 6> txtDataRev{};
};
