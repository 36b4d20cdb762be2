#pragma once
// The company window's vibration-source page (tab 5, module 5): the
// company's sources in a grid and the one chosen, shown only (a source is
// edited in its own window).
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class cSorgVibra;
class cTipoSorgVibra;
class usrText;

class PaginaVibrazioni : public PaginaDettaglio {
    Q_OBJECT
public:
    PaginaVibrazioni(QWidget* parent, IOspiteAzienda* finestra);
    ~PaginaVibrazioni() override;

    // Kinds of the fields (grey: shown only), the grid's columns and formats.
    void ImpostaCampi();
    // The fields, then the events of the grid and of the tab's buttons
    // (import, the sources' table, delete), which the window holds in the
    // frame `tasti`.
    void ImpostaPagina(QWidget* tasti, QPushButton* importa, QPushButton* tabella, QPushButton* elimina);
    // Its tab chosen: the detail buttons on it.
    bool Entra() override;
    // The tab's buttons shown while it is current.
    void Scelta(bool corrente) override;
    cSorgVibra& Sorgente() const { return *sorgente_; }

    usrText* CampoChiave() const override { return txtSoviId; }
    // Nothing is typed here: nothing to check.
    bool Controlla() const override { return true; }
    cRecord* Record() const override;
    QTableView* Griglia() const override { return GridSovi; }
    QWidget* Area() const override { return fraVibra; }
    void Mostra() override { MostraSorgenteVibrazioni(); }
    usrText* PrimoCampo() const override { return nullptr; }
    void Carica() override { GrigliaSovi(); }
    void Pulisci() override;
    // The frame stays as it is: the source's own window edits it.
    void Abilita(bool) override {}
    // Module 5 edits a new source in its own window.
    bool Nuovo() override;

    // The source of the key field read and shown, with its type.
    void MostraSorgenteVibrazioni();
    // The type of the type field read and its description shown.
    void MostraTipoSorgVibra();
    // The grid reloaded with no row chosen for deletion.
    void GrigliaSovi();
    // The source of the key field (a library's one) copied to the company,
    // unless it has it already.
    void ImportaSorgenteVibrazioni();
    // The source of the key field in its own window.
    void ApriSorgenteVibrazioni();
    // The deletion cascade of source SoviId, as the noise page's
    // (PaginaRumore::AggiornaLavoratoriSorgenteRumore); the caller has asked already.
    bool AggiornaLavoratoriSorgenteVibrazioni(short TipoOperazione, qint32 SoviId,
                                              const std::function<bool()>& eliminaVoce = {});
    void GridSovi_DblClick();
    void GridSovi_RowColChange();
    void GridSovi_SelChange();
    void cmdCallSorgVibra_Click();
    void cmdTabellaSorgVibra_Click();
    void cmdEliminaSorgVibra_Click();

    QTableView* GridSovi;
    QGroupBox* fraVibra;
    usrText* txtSoviId;
    usrText* txtTiviId;
    usrText* txtSoviDes;
    std::array<usrText*, 2> txtDesVal{}, txtAwx{}, txtAwy{}, txtAwz{}, txtAw{}, txtAbP{};
    QLabel* lblTiviDes;
    std::array<QComboBox*, 2> cboAw{};

private:
    QWidget* fraTastiSorgVibra = nullptr;
    QPushButton* cmdEliminaSorgVibra = nullptr;
    std::unique_ptr<cSorgVibra> sorgente_;
    std::unique_ptr<cTipoSorgVibra> tipo_;
};
