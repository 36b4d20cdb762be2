#pragma once
// The company window's environment page (tab 3): the company's work
// environments in a grid and the one chosen, with its risk flags (module 1)
// and its fire-risk level (module 8). The grid is shared: the workers' tab
// and the fire measures of module 8 show it too.
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class cAmbienti;
class usrText;

class PaginaAmbienti : public PaginaDettaglio {
    Q_OBJECT
public:
    PaginaAmbienti(QWidget* parent, IOspiteAzienda* finestra);
    ~PaginaAmbienti() override;

    // Lengths of the fields, the grid's columns.
    void ImpostaCampi();
    // The events of the grid and of the buttons; `misure` is the tab where
    // the fire measures of module 8 show the grid.
    void ImpostaPagina(const QWidget* misure);
    // The frames and buttons of module m.
    void ImpostaModulo(int m);
    // The page into the record (all but the company code).
    void Riporta(cAmbienti& a) const;
    cAmbienti& Ambiente() const { return *ambiente_; }
    // The level shown from the three fire lists.
    void LivelloRischioIncendio();
    // The grid put on the tab `scheda` (its own, the workers' or the
    // measures'), at twips, with its size and the widths of the description
    // and of the activity (0: the activity hidden).
    void PosaGriglia(QWidget* scheda, int left, int top, int width, int height, int descrizione, int attivita);

    // Its tab chosen: the grid back here, with the module's size and
    // columns, and the detail buttons beside the detail.
    bool Entra() override;
    usrText* CampoChiave() const override { return txtAmbiId; }
    // A description is required, and in module 8 a fire-risk level.
    bool Controlla() const override;
    cRecord* Record() const override;
    QTableView* Griglia() const override { return GridAmbi; }
    QWidget* Area() const override { return FraAmbi; }
    void Mostra() override;
    void Trasferisci() override { TrasferisciAmbiente(); }
    usrText* PrimoCampo() const override { return txtAmbiDes; }
    void Carica() override { GrigliaAmbi(); }
    // The flags and fire inputs too, in every module: hidden ones would
    // otherwise pass the last environment's values to a new one.
    void Pulisci() override;
    // The module's frames follow the detail.
    void Abilita(bool abilita) override;
    // The copy takes the environment's risk factors along.
    void Duplica() override;

    // The fields into the record, with the company's code; the key stays
    // the record's own.
    void TrasferisciAmbiente();
    void GrigliaAmbi();
    // The fire and emergency window for the environment in the fields, on
    // tab nTab, the tab `nascosta` hidden (-1: none). The window itself
    // refuses an environment not saved yet.
    void ApriMisurePrevenzione(int nTab, int nascosta);
    void cmdRischio_Click(int Index);
    void cmdCaratteristiche_Click();
    void cmdMisurePreven_Click();
    void GridAmbi_RowColChange();
    void GridAmbi_DblClick();

    QTableView* GridAmbi;
    QGroupBox* FraAmbi;
    usrText* txtAmbiId;
    usrText* txtAmbiDes;
    usrText* txtAmbiAtt;
    QGroupBox* fraRischiSicurezza;
    QGroupBox* fraRischiSalute;
    QGroupBox* fraRischiTrasv;
    QGroupBox* fraLivRisInc;
    QFrame* fraTastiMisure;
    QPushButton* cmdMisurePreven;
    QPushButton* cmdCaratteristiche;
    std::array<QCheckBox*, 11> chkRischio{};
    std::array<QPushButton*, 11> cmdRischio{};
    QComboBox* cboInfiamma = nullptr;
    QComboBox* cboSvilInc = nullptr;
    QComboBox* cboPropInc = nullptr;
    QLabel* lblLivelloRischioInc = nullptr;

protected:
    // Refused while workers belong to the environment; its risk factors
    // and measure texts go with it.
    int EliminaRiga(const QString& titolo) override;

private:
    void CreaRischi();
    // Saves the environment in the detail (insert or update) so that a
    // window keyed by it can open: false when it has no key afterwards.
    bool SalvaAmbientePrimaDi();
    // The environment in the detail has a key: a new one is checked (a fault
    // is shown) and saved first.
    bool AmbienteRegistrato();
    // The grid sits on this page's tab, which is the one shown.
    bool GrigliaQui() const { return GridAmbi->parentWidget() == parentWidget() && !parentWidget()->isHidden(); }
    const QWidget* misure_ = nullptr;
    void chkRischio_Click(int Index);
    std::unique_ptr<cAmbienti> ambiente_;
};
