#pragma once
// The company window's noise-source page (tab 4, module 4): the company's
// sources with their ten measurements in a grid and the one chosen.
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <array>
#include <functional>
#include <memory>

class QTableView;
class cSorgRumori;
class usrText;

class PaginaRumore : public PaginaDettaglio {
    Q_OBJECT
public:
    explicit PaginaRumore(QWidget* parent);
    ~PaginaRumore() override;

    // Kinds of the fields (Leq and E(Leq) computed: shown only), the grid's
    // columns and formats.
    void ImpostaCampi();
    cSorgRumori& Sorgente() const { return *sorgente_; }
    // The page into the record (all but the company code and the results).
    void Riporta(cSorgRumori& s) const;
    // Leq, E(Leq) or Lpeak differ from those shown or last stored: the
    // source's workers need a recomputation.
    bool RisultatiVariati() const;
    // The results shown are now the stored ones.
    void RisultatiRegistrati();

    usrText* CampoChiave() const override { return txtSoruId; }
    // A description is required; fewer than three measurements only
    // draw advice.
    bool Controlla() const override;
    cRecord* Record() const override;
    QTableView* Griglia() const override { return GridSoru; }
    QWidget* Area() const override { return FraSoru; }
    void Mostra() override;
    usrText* PrimoCampo() const override { return txtSoruDes; }
    void Carica(qint64 ditta) override;
    // The workers exposed to the source recomputed without it.
    int Elimina(const QString& titolo) override;

    // The company's noise-instrument error, which the workers' exposures
    // are computed with (the window's).
    std::function<double()> ErroreStrumento;
    // The deletion cascade (TipoOperazione 3 removes the source's links, any
    // other kind only brings the linked workers up to date). With kind 3 and
    // eliminaVoce given, the source's own delete runs in the cascade's
    // transaction, which is committed only when both succeed; the answer is
    // then true only when the source is gone. `titolo` heads the question.
    bool AggiornaLavoratoriSorgenteRumore(short TipoOperazione, const QString& titolo, const std::function<bool()>& eliminaVoce = {});

    QTableView* GridSoru;
    QGroupBox* FraSoru;
    usrText* txtSoruId;
    usrText* txtSoruDes;
    std::array<usrText*, 11> txtSoruMis{}; // 1..10
    usrText* txtLPeak;
    usrText* txtLeq;
    usrText* txtEleq;

private:
    std::unique_ptr<cSorgRumori> sorgente_;
};
