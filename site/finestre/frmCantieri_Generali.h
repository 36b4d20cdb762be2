#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <memory>
#include <utility>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class PulsanteElenco;
class cComuni;
class usrText;

// Tab 0 "Dati generali": the site's name and place, the people in charge,
// the amounts with their computing buttons and the period of the works.
class PaginaCantiereGenerali : public PaginaCantiere {
public:
    explicit PaginaCantiereGenerali(IOspiteCantiere& finestra);
    ~PaginaCantiereGenerali() override;
    void ImpostaModulo(int modulo);
    // Lengths and formats of the fields.
    void ImpostaCampi();

    void MostraCantiere(const cCantieri& c) override;
    void RiportaCantiere(cCantieri& c) const override;
    void Fuoco() override;
    bool DatiDelCantiere() const override { return true; }
    // The site's front tab: with no site, its code is typed here.
    bool PaginaPrincipale() const override { return true; }

    // The site's fields that count a typed change.
    QList<usrText*> CampiCantiere() const;
    // An amount shown with two decimals; what is stored is the number.
    void MostraImporto(usrText* campo, double valore);
    double Importo(const usrText* campo) const;
    // An amount computed elsewhere (the safety-cost estimate) shown, and a
    // change of the site when it differs from the one shown.
    void MostraCalcolato(usrText* campo, double valore);
    // The man-days (0) and the safety charges (1) computed; either is a
    // change of the site.
    void cmdCalcEnt_Click(int Index);
    // The contract's safety charges from its interference factors, into
    // txtImpLavoriSic, without marking a change (the principal's change
    // stores them at once).
    void CalcolaOneriContratto();
    // The municipality picked from its list, or typed.
    void CercaComune();
    void txtComuCod_RiValidate(bool& Cancel);

    QGroupBox* fraDett1;
    usrText* txtRaso;
    usrText* txtInd;
    usrText* txtComuCod;
    usrText* txtCap;
    usrText* txtCitta;
    usrText* txtProv;
    PulsanteElenco* cmdLook1;
    QGroupBox* fraDett2;
    QTextEdit* txtDesAttivita;
    usrText* txtCommitt;
    usrText* txtRespLav;
    usrText* txtCoordProg;
    usrText* txtCoordEsec;
    usrText* txtDirLavori;
    QGroupBox* fraDatiGen1;
    usrText* txtMaxLavPresunti;
    usrText* txtImpLavori;
    usrText* txtImpLavoriSic;
    usrText* txtEntUomoGiorni;
    std::array<QPushButton*, 2> cmdCalcEnt{};
    QLabel* lblDataIniLav;
    QLabel* lblDataFineLav;
    QLabel* lblGiorniCantiere;
    // Captions by their design number (lblFieldLabel(n)).
    QLabel* Didascalia(int n) const;

private:
    void LeggiComune();

    std::unique_ptr<cComuni> comune_;
    QHash<const usrText*, std::pair<QString, double>> importi_;
};
