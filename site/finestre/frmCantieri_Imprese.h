#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QTableView;
class cAziende;
class usrText;
class PaginaCantierePrincipali;

// Tab 3: the contractors of the site, the entry frames of a company (also
// used by the principal companies' tab) and the company grid that tabs 2 to
// 6 share; the company record behind them.
class PaginaCantiereImprese : public PaginaCantiere {
public:
    explicit PaginaCantiereImprese(IOspiteCantiere& finestra);
    ~PaginaCantiereImprese() override;
    // The controls, built once the tabs are in the window (their order is
    // the tab order).
    void Crea();
    void ImpostaModulo(int modulo);
    void ImpostaCampi();
    // The principal companies' page, which shows the company read too.
    void ImpostaPrincipali(PaginaCantierePrincipali* principali) { principali_ = principali; }

    cAziende& Azienda() const { return *azienda_; }
    qint32 CodiceImpresa() const;
    // The grid of the principal companies (`principali`) or of the
    // contractors of the site's principal.
    void CaricaGriglia(bool principali);
    // A contract without a principal, or (`griglia`) a site without
    // contractors, refused (the user told): true.
    bool VerificaImpreseCantiere(bool griglia);
    // The label and the narrow grid of the contractor chosen placed on the
    // workers' or equipment tab, the grid `altezza` twips high.
    void PosaSu(QWidget* scheda, int altezza);
    // The company of the grid's current row in the key field and label.
    void MostraScelta();
    // The entry frames on `scheda` (this page, or the principals' tab while
    // a principal is entered, with its frame's title and weight).
    void RiquadriSu(QWidget* scheda, const QString& titolo = QString(), bool grassetto = false);
    // The company record shown in the fields (and the principal's labels).
    void CaricaDatiImpresa();
    // The company in the fields stored and linked to the site, as principal
    // (`principale`) or as contractor.
    bool RegistraImpresa(bool principale);
    // The company in the key field added to the site; picked from the
    // archive by the lookup button.
    void Chiama(bool principale);
    // The company in the key field removed from the site with its data.
    void EliminaImpresaCantiere(bool principale);
    // The workers and equipment the company brings to the site.
    void ApriAssociaImprese(qint32 principale);

    bool Entra() override;
    void Carica() override { CaricaGriglia(false); }
    bool TastiDettaglio() const override { return true; }
    bool Elenco() const override { return true; }
    usrText* CampoChiave() const override { return txtImprCod; }
    usrText* PrimoCampo() const override { return txtImprRaso; }
    cRecord* Record() const override;
    QList<QWidget*> Dettaglio() const override;
    bool Controlla() const override;
    void Pulisci() override;
    bool Registra() override { return RegistraImpresa(false); }
    bool Elimina() override;
    void Chiama() override { Chiama(false); }
    void ImpresaScelta() override;
    void ImpresaAperta() override;
    bool MostraCommittente() const override { return true; }

    // Entry frames of a company.
    QGroupBox* FraImpr;
    QGroupBox* fraImpr1;
    usrText* txtImprCod;
    usrText* txtImprRaso;
    usrText* txtImprInd;
    usrText* txtImprCap;
    usrText* txtImprCitta;
    usrText* txtImprProv;
    usrText* txtRapprLegale;
    usrText* txtMedico;
    usrText* txtRespServPrev;
    usrText* txtRespLavSic;
    usrText* txtTelFax;
    usrText* txtDirTecnico;
    usrText* txtCapocantiere;
    QLabel* lblDirTecnico;
    QLabel* lblCapocantiere;
    // Shared by tabs 2 to 5: placed on the tab shown.
    QTableView* GridImpr;
    QLabel* lblImpr;
    QLabel* lblDesImpr;

protected:
    QWidget* Griglia() const override;

private:
    void AggiungiImpresa(bool principale);
    bool InserisciImpresaCantiere(bool principale);
    void ScriviImpresa();

    std::unique_ptr<cAziende> azienda_;
    PaginaCantierePrincipali* principali_ = nullptr;
};
