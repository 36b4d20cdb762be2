#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QWidget>
#include <array>

class QLabel;
class QTextEdit;

// Tab 1 "Dati descrittivi": four descriptions of the site and its area.
class PaginaCantiereDescrittivi : public PaginaCantiere {
public:
    explicit PaginaCantiereDescrittivi(IOspiteCantiere& finestra);
    void ImpostaModulo(int modulo);

    void MostraCantiere(const cCantieri& c) override;
    void RiportaCantiere(cCantieri& c) const override;
    void Fuoco() override;
    bool DatiDelCantiere() const override { return true; }

    std::array<QTextEdit*, 4> txtDes{};
    QLabel* Didascalia(int n) const;
};
