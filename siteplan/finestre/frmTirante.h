#pragma once
// "Tirante d'aria": the fall clearance of a worker on the scaffolding of the
// site shown in the site window, from which it reads the site's code, name
// and scaffolding by name. One row per site in Tiranti_Aria; a printed
// attachment in a print preview.
#include "forms/DialogoFinestra.h"
#include "siteplan/dati/TiranteAria.h"

#include <QPointer>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class usrText;
struct RepTirante;

class frmTirante : public DialogoFinestra {
    Q_OBJECT
public:
    explicit frmTirante(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void SetCampi();

    // The sag from the lifeline and the operators, then K.
    void CalcolaFreccia();
    // K and the verdict from the inputs and the current sag.
    void CalcolaTirante();
    // The report's values as the print would take them now.
    RepTirante Allegato() const;
    qint32 Cantiere() const { return cantCod_; }
    double TiranteCalcolato() const { return tirante_; }

    QLabel* lblRaso;
    usrText* txtLunghCord;
    usrText* txtEstens;
    usrText* txtLarghImp;
    usrText* txtQuotaLav;
    usrText* txtTirante;
    usrText* txtCedim;
    usrText* txtAltPunto;
    usrText* txtDistOper;
    usrText* txtLunghLinea;
    QComboBox* cboOper;
    usrText* txtFreccia;
    usrText* txtDistCalc;
    QLabel* lblVerifica;
    std::array<QLabel*, 13> lblFieldLabel{};
    std::array<QPushButton*, 2> cmdOper{};
    QPushButton* cmdStampa;

public slots:
    void cmdOper_Click(int Index);
    void cmdStampa_Click();

private:
    void CaricaTirante();
    bool Registra();
    void ControllaValore(usrText* campo, bool& Valido);
    void LunghLinea_Valida(bool& Valido);
    double Numero(const usrText* campo) const;
    int Operatori() const;
    TiranteAria::Dati Dati() const;
    void Mostra(usrText* campo, double valore);

    qint32 cantCod_ = 0;
    double freccia_ = 0;
    double tirante_ = 0;
    bool caricata_ = false;
};
