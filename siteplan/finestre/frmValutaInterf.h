#pragma once
// "Scheda di valutazione interferenza": the evaluation of one interference of
// a site and principal contractor (the number the interference chart last
// pointed at): its period and activities, the compatibility of the
// activities, the prevention measures (module 10), the shared resources
// concerned and, in module 2, its risk factors with their costs. "&Conferma"
// stores the evaluation and its state and updates the chart's marker.
#include "forms/DialogoFinestra.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class PulsanteElenco;
class frmValutaInterf_Fattori;
class usrText;

class frmValutaInterf : public DialogoFinestra, public IFinestraCantiere, public IValutaInterferenza {
    Q_OBJECT
    Q_PROPERTY(int CantCod MEMBER CantCod)
    Q_PROPERTY(int PrincCod MEMBER PrincCod)
    Q_PROPERTY(int FlagOper MEMBER FlagOper)
    Q_PROPERTY(QString Tabella MEMBER Tabella)
    // Read from the chart at loading; a caller without the chart sets it.
    Q_PROPERTY(int NInterferenza MEMBER NInterferenza)
public:
    explicit frmValutaInterf(QWidget* parent = nullptr);

    qint32 CantCod = 0;
    qint32 PrincCod = 0;
    int FlagOper = 0;
    QString Tabella;
    qint32 NInterferenza = 0;

    void Form_Load() override;
    Q_INVOKABLE void SetCampi();
    void GrigliaFain() override;
    void ImpostaCantiere(qint32 cantiere, qint32 principale) override
    {
        CantCod = cantiere;
        PrincCod = principale;
    }
    Q_INVOKABLE void txtCompId_DisplayDes();
    Q_INVOKABLE void txtMiprId_DisplayDes();

    // The interference shown: its number and stored key (0: no stored row).
    qint32 Numero() const { return numero_; }
    qint32 InteId() const { return inteId_; }
    // The state "&Conferma" stores: 0 evaluated, 2 not evaluated.
    int StatoValutazione() const;

    usrText* txtDataIni;
    usrText* txtDataFine;
    QLabel* lblGiorniDurata;
    QTableView* GridAtti;
    QGroupBox* fraComp;
    QPlainTextEdit* txtCompDes;
    QGroupBox* Frame3;
    QPlainTextEdit* txtMiprDes;
    usrText* txtCompId;
    usrText* txtMiprId;
    std::array<QCheckBox*, 7> chkInterf{};
    std::array<PulsanteElenco*, 2> cmdLook{};
    std::array<QPushButton*, 2> cmdNuovo{}; // 0 compatibility catalogue, 1 measures catalogue
    frmValutaInterf_Fattori* Fattori;       // module 2
    std::array<QPushButton*, 2> cmdOper{};  // 0 "&Conferma", 1 "&Annulla"

public slots:
    void cmdOper_Click(int Index);
    void cmdLook_MouseDown(int Index, Qt::MouseButton tasto);
    void cmdNuovo_Click(int Index);

private:
    void CaricaInterferenza();
    // Stores the evaluation; false, told to the user, when it was not stored.
    bool Conferma();

    qint32 numero_ = 0;
    qint32 inteId_ = 0;
    bool caricata_ = false;
};
