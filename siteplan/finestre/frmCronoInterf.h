#pragma once
// "Interferenze delle attività": the chronoprogram of a site and principal
// with one marker under each period in which activities overlap; the marker
// tells the stored state (green evaluated, yellow forced, red not
// evaluated). The main window's interference menu evaluates, forces or
// clears one; "&Registra" stores the detected periods, "&Elimina" deletes
// the stored ones, "&Interf." opens their list.
#include "siteplan/finestre/FinestraCrono.h"

#include <QVector>
#include <memory>

class QPushButton;
namespace ModInterferenze {
class Interferenze;
}

class frmCronoInterf : public FinestraCrono {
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

    // Members the evaluation sheet and the interference list call by name.
    Q_INVOKABLE void Valuta_Interferenza(int NumInterf);
    Q_INVOKABLE void pibInterf_MouseDown(int Index, int Button, int Shift, double X, double Y);
    Q_INVOKABLE void GestionePicInterf(int Oper_Interferenza);
    // The sheet's confirmation: marker `numero` shows the state (0 or 2).
    Q_INVOKABLE void ImpostaStatoSegnale(int numero, int stato);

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

QWidget* CreaFrmCronoInterf();
// Loads the window; with no interference it says so and closes it, else it
// shows it modally.
void MostraFrmCronoInterf(QWidget* w);
