#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QTextEdit;
class cAziende;
class PaginaCantiereImprese;

// Tab 2 (contracts): the principal companies of the site, the principal
// shown, and the description of the works let out. A principal is entered
// in the contractors' entry frames, brought over its labels.
class PaginaCantierePrincipali : public PaginaCantiere {
public:
    PaginaCantierePrincipali(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese);
    void Crea();
    // The principal company's data in the labels; its name in the frame.
    void VisualizzaDatiImpresa(const cAziende& a);
    void MostraPrincipale(const QString& nome);

    bool Entra() override;
    void Carica() override;
    void Scelta(bool corrente) override;
    bool TastiDettaglio() const override { return true; }
    bool Elenco() const override { return true; }
    usrText* CampoChiave() const override;
    usrText* PrimoCampo() const override;
    cRecord* Record() const override;
    bool Controlla() const override;
    // The entry lies over the principal's labels: the focus stays put.
    void Rifiutato() override {}
    void Pulisci() override;
    bool Registra() override;
    void StatoDettaglio(int modo) override;
    bool Elimina() override;
    void Chiama() override;
    void ImpresaScelta() override;
    void ImpresaAperta() override;
    void MostraCantiere(const cCantieri& c) override;
    void RiportaCantiere(cCantieri& c) const override;
    // The contract's works text differs from the one of site `c`: it waits
    // for the site's save.
    bool TestoVariato(const cCantieri& c) const;

    QTextEdit* txtDesLavAppalto;
    QGroupBox* fraDesImprPrinc;
    QLabel* lblDesImprPrinc;
    // The principal company shown.
    QGroupBox* fralblImprPrinc;
    QGroupBox* fralblImprPrinc1;
    QLabel* lblImprRaso;
    QLabel* lblImprInd;
    QLabel* lblImprCap;
    QLabel* lblImprCitta;
    QLabel* lblImprProv;
    QLabel* lblRapprLegale;
    QLabel* lblMedico;
    QLabel* lblRespServPrev;
    QLabel* lblRespLavSic;
    QLabel* lblTelFax;
    QLabel* lblDirTecnico1;
    QLabel* lblCapocantiere1;

protected:
    QList<QWidget*> Aree() const override;
    QWidget* Griglia() const override;

private:
    // The contractors' page: its company grid and entry frames serve here.
    PaginaCantiereImprese& imprese_;
};
