#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QTreeWidget;
class QPushButton;
class QTableView;
class QTextEdit;
class usrText;
class PaginaCantiereImprese;

// Tab 6: the site's activities, their risk sheets, and in module 2 the
// report on the interferences.
class PaginaCantiereAttivita : public PaginaCantiere {
public:
    PaginaCantiereAttivita(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese);
    void ImpostaModulo(int modulo);

    bool Entra() override;
    // The activities of the site's principal, the first one's sheets.
    void Carica() override;
    void Scelta(bool corrente) override;
    bool TastiDettaglio() const override { return true; }
    usrText* CampoChiave() const override { return txtAttiCod; }
    // New opens the activity window on an empty activity.
    bool Nuovo() override;
    // The activity with its risk sheets; the grid stays.
    bool Elimina() override;
    bool MostraCommittente() const override { return true; }
    void MostraCantiere(const cCantieri& c) override;
    void RiportaCantiere(cCantieri& c) const override;
    // The interference report typed and not stored.
    bool ModificheInSospeso() const override;

    void GridAtti_RowColChange();
    void GridAtti_DblClick();
    void cmdSalvaRelazione_Click();
    void cmdAnnullaRelazione_Click();

    QLabel* Label2;
    QLabel* lblDesAtti;
    QTreeWidget* LView;
    QTableView* GridAtti;
    QGroupBox* fraNote;
    QTextEdit* txtDesRelaInte;
    QFrame* fraTastiRelazione;
    QPushButton* cmdSalvaRelazione;
    QPushButton* cmdAnnullaRelazione;
    // The activity's code (not shown).
    usrText* txtAttiCod;

private:
    // The activity window on the activity of the key field.
    void ApriSchedaAttivita();
    void CaricaSchedeAttivita();
    void txtDesRelaInte_Change();

    // The contractors' page: the site's companies checked there.
    PaginaCantiereImprese& imprese_;
};
