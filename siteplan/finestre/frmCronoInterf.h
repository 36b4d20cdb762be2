#pragma once
// "Interferenze delle attività": the chronoprogram of a site and principal
// with one marker under each period in which activities overlap; the marker
// tells the stored state (green evaluated, yellow forced, red not
// evaluated). The main window's interference menu evaluates, forces or
// clears one; "&Registra" stores the detected periods, "&Elimina" deletes
// the stored ones, "&Interf." opens their list.
#include "siteplan/finestre/FinestraCrono.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QVector>
#include <memory>

class QPushButton;
namespace ModInterferenze {
class Interferenze;
}

class frmCronoInterf : public FinestraCrono, public IGraficoInterferenze {
    Q_OBJECT
    Q_PROPERTY(int Nperiodi READ Nperiodi)
    Q_PROPERTY(int NInterferenza MEMBER NInterferenza)
public:
    explicit frmCronoInterf(QWidget* parent = nullptr);
    ~frmCronoInterf() override;

    qint32 NInterferenza = 0;
    int Nperiodi() const;

    // Loading: detection; with periods, the chart, the markers, the buttons
    // and last the reconciliation with the stored rows.
    Q_INVOKABLE void Form_Load();
    void DisegnaInterferenze();
    void AbilitaComandi();
    void RegistraStato(int numero, int stato);

    // The interference menu's commands for a marker: evaluate, force, clear.
    struct VociMenu {
        bool valuta = false;
        bool forza = false;
        bool cancella = false;
    };
    VociMenu Voci(int numero) const;

    // What the evaluation sheet, the interference list and the main window call.
    qint32 InterferenzaCorrente() const override { return NInterferenza; }
    void Valuta_Interferenza(int NumInterf) override;
    void pibInterf_MouseDown(int Index, int Button, int Shift, double X, double Y) override;
    void GestionePicInterf(int Oper_Interferenza) override;
    // The sheet's confirmation: marker `numero` shows the state (0 or 2).
    void ImpostaStatoSegnale(int numero, int stato) override;

    QVector<QPushButton*> cmdOper; // 0 "&Registra", 2 "&Elimina" (1 unused)
    QPushButton* cmdInter;

public slots:
    void pibInterf_DblClick(int Index);
    void cmdOper_Click(int Index);
    void cmdInter_Click();

protected:
    QString TestoGiorni() const override;
    void done(int r) override;

private:
    void StatiDaValutazioni();
    std::unique_ptr<ModInterferenze::Interferenze> motore_;
    bool registrate_ = false;
};

// Loads the window; with no interference it says so and closes it, else it
// shows it modally.
void MostraFrmCronoInterf(QWidget* w);
