#pragma once
// The company window's vibration-source page (tab 5, module 5): the
// company's sources in a grid and the one chosen, shown only (a source is
// edited in its own window).
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QTableView;
class cSorgVibra;
class cTipoSorgVibra;
class usrText;

class PaginaVibrazioni : public PaginaDettaglio {
    Q_OBJECT
public:
    explicit PaginaVibrazioni(QWidget* parent);
    ~PaginaVibrazioni() override;

    // Kinds of the fields (grey: shown only), the grid's columns and formats.
    void ImpostaCampi();
    cSorgVibra& Sorgente() const { return *sorgente_; }

    usrText* CampoChiave() const override { return txtSoviId; }
    // Nothing is typed here: nothing to check.
    bool Controlla() const override { return true; }
    cRecord* Record() const override;
    QTableView* Griglia() const override { return GridSovi; }
    QWidget* Area() const override { return fraVibra; }
    // The source of the key field read and shown, with its type.
    void Mostra() override;
    usrText* PrimoCampo() const override { return nullptr; }
    // The grid reloaded with no row chosen for deletion.
    void Carica(qint64 ditta) override;
    void Pulisci() override;
    // The frame stays as it is: the source's own window edits it.
    void Abilita(bool, qint64) override {}

    QTableView* GridSovi;
    QGroupBox* fraVibra;
    usrText* txtSoviId;
    usrText* txtTiviId;
    usrText* txtSoviDes;
    std::array<usrText*, 2> txtDesVal{}, txtAwx{}, txtAwy{}, txtAwz{}, txtAw{}, txtAbP{};
    QLabel* lblTiviDes;
    std::array<QComboBox*, 2> cboAw{};

signals:
    // After every reload of the grid.
    void GrigliaCaricata();

private:
    std::unique_ptr<cSorgVibra> sorgente_;
    std::unique_ptr<cTipoSorgVibra> tipo_;
};
