#pragma once
// The company window's substance page (tab 7): the company's substances in
// a grid; module 1 edits the one chosen here, module 3 shows the figures of
// its chemical-risk evaluation.
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <functional>
#include <memory>

class QLabel;
class QTableView;
class cSostanze;
class usrText;

class PaginaSostanze : public PaginaDettaglio {
    Q_OBJECT
public:
    PaginaSostanze(QWidget* parent, IOspiteAzienda* finestra);
    ~PaginaSostanze() override;

    // Lengths of the fields, the grid's columns.
    void ImpostaCampi();
    // The fields, the module's look, the grid's events.
    void ImpostaPagina();
    // Its tab chosen: the detail buttons on it.
    bool Entra() override;
    // Delete waits for a row read from the grid.
    void Scelta(bool corrente) override;
    // The frame and the columns of module m.
    void ImpostaModulo(int m);
    // The page into the record (all but the company code).
    void Riporta(cSostanze& s) const;
    cSostanze& Sostanza() const { return *sostanza_; }
    // The figures of the chemical-risk window, shown on the panel.
    void MostraRischio(const QString& frequenza, const QString& livelloEsposizione, const QString& gravita,
                       const QString& indiceRischio, const QString& classe);

    usrText* CampoChiave() const override { return txtSostId; }
    bool Controlla() const override;
    cRecord* Record() const override;
    QTableView* Griglia() const override { return GridSost; }
    QWidget* Area() const override { return fraSostanze; }
    void Mostra() override { MostraSostanza(); }
    void Trasferisci() override { TrasferisciSostanza(); }
    usrText* PrimoCampo() const override { return txtSostDes; }
    void Carica() override { GrigliaSost(); }
    // Only the modules that have the page edit in it.
    void Abilita(bool abilita) override;
    // A substance is deleted from the grid, not while it is edited.
    bool EliminaInModifica() const override { return false; }
    // Module 3 evaluates a new substance in the chemical-risk window.
    bool Nuovo() override;

    // The record into the fields (module 1) or the labels (module 3).
    void MostraSostanza();
    // The fields into the record, with the company's code.
    void TrasferisciSostanza();
    void GrigliaSost();
    // The substance of the key field evaluated in the chemical-risk window,
    // whose figures are shown on the panel at every computation.
    void ValutaSostanza();
    void GridSost_DblClick();
    void GridSost_RowColChange();
    // The deletion cascade, as the noise page's: kind 3 removes the
    // substance's links (and, given eliminaVoce, the substance in the same
    // transaction), any other kind brings the workers' class up to date.
    bool AggiornaLavoratoriSostanza(short TipoOperazione, const QString& titolo, const std::function<bool()>& eliminaVoce = {});

    QTableView* GridSost;
    QGroupBox* fraSostanze;
    usrText* txtSostId;
    usrText* txtSostDes;
    usrText* txtProduttore;
    usrText* txtAttivitaAss;
    QGroupBox* fraSostanze1;
    QLabel* lblIG;
    QLabel* lblIfu;
    QLabel* lblIndicaRischio;
    QLabel* lblClasseRischio;
    QLabel* lblSostDes;
    QLabel* lblLivEsp;

protected:
    // The workers linked to the substance keep the worst class of the
    // others.
    int EliminaRiga(const QString& titolo) override;

private:
    std::unique_ptr<cSostanze> sostanza_;
};
