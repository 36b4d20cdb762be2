#pragma once
// The company window's noise-source page (tab 4, module 4): the company's
// sources with their ten measurements in a grid and the one chosen.
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <array>
#include <functional>
#include <memory>

class QTableView;
class cAziende;
class cSorgRumori;
class usrText;

class PaginaRumore : public PaginaDettaglio {
    Q_OBJECT
public:
    PaginaRumore(QWidget* parent, IOspiteAzienda* finestra);
    ~PaginaRumore() override;

    // Kinds of the fields (Leq and E(Leq) computed: shown only), the grid's
    // columns and formats.
    void ImpostaCampi();
    // The fields, then the events of the grid and of the measurements.
    void ImpostaPagina();
    // Its tab chosen: the detail buttons on it.
    bool Entra() override;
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
    void Mostra() override { MostraSorgenteRumore(); }
    void Trasferisci() override { TrasferisciSorgenteRumore(); }
    usrText* PrimoCampo() const override { return txtSoruDes; }
    void Carica() override { GrigliaSoru(); }
    // Inserts or updates the source; an update whose Leq, E(Leq) or Lpeak
    // changed recomputes the source's workers in the same transaction.
    bool Registra() override { return RegistraSorgenteRumore(); }

    // The record into the fields, with the reference values of the results.
    void MostraSorgenteRumore();
    // The fields into the record, with the company's code.
    void TrasferisciSorgenteRumore();
    bool RegistraSorgenteRumore();
    // The company's sources in the grid.
    void GrigliaSoru();
    void GridSoru_DblClick();
    void GridSoru_RowColChange();
    // A measurement typed: Leq and E(Leq) computed again.
    void txtSoruMis_RiValidate(int Index);

    // Every noise source of company `a` and their workers recomputed with
    // `errore`, which is stored as the company's noise-instrument error in
    // the same transaction; false (shown, nothing kept) on failure.
    static bool RicalcolaSorgentiRumore(IOspiteAzienda& finestra, double errore);
    // The workers of company `ditta` linked to the source (0: to any source
    // of the company) recomputed with `errore`, inside the caller's
    // transaction; false when a step failed (shown).
    static bool RicalcolaLavoratoriRumore(qint32 ditta, qint32 soruId, double errore);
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

protected:
    // The workers exposed to the source recomputed without it.
    int EliminaRiga(const QString& titolo) override;

private:
    std::unique_ptr<cSorgRumori> sorgente_;
};
