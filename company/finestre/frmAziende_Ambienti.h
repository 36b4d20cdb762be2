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
    explicit PaginaAmbienti(QWidget* parent);
    ~PaginaAmbienti() override;

    // Lengths of the fields, the grid's columns.
    void ImpostaCampi();
    // The frames and buttons of module m.
    void ImpostaModulo(int m);
    // The page into the record (all but the company code).
    void Riporta(cAmbienti& a) const;
    cAmbienti& Ambiente() const { return *ambiente_; }
    // The level shown from the three fire lists.
    void LivelloRischioIncendio();

    usrText* CampoChiave() const override { return txtAmbiId; }
    // A description is required, and in module 8 a fire-risk level.
    bool Controlla() const override;
    cRecord* Record() const override;
    QTableView* Griglia() const override { return GridAmbi; }
    QWidget* Area() const override { return FraAmbi; }
    void Mostra() override;
    usrText* PrimoCampo() const override { return txtAmbiDes; }
    void Carica(qint64 ditta) override;
    // The flags and fire inputs too, in every module: hidden ones would
    // otherwise pass the last environment's values to a new one.
    void Pulisci() override;
    // The module's frames follow the detail.
    void Abilita(bool abilita, qint64 ditta) override;
    // Refused while workers belong to the environment; its risk factors
    // and measure texts go with it.
    int Elimina(const QString& titolo) override;
    // The copy takes the environment's risk factors along.
    void Duplica(qint64 ditta) override;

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

private:
    void CreaRischi();
    void chkRischio_Click(int Index);
    std::unique_ptr<cAmbienti> ambiente_;
};
