#pragma once
// "Schede attività di cantiere": one activity of a site and principal
// contractor (description, dates, contractor, done flag, notes) with the risk
// and graphic sheets that describe it. Saving stores the activity, its sheet
// links and the site's dates in one transaction. Opened modally by the site
// window and by the chronoprogram, which set CantCod, AttiCod (0: a new
// activity) and PrincCod first.
#include "forms/DialogoFinestra.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QStringList>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class PulsanteElenco;
class cAttivitaCantiere;
class cSchedeGrafici;
class cSchedeRischio;
class frmSchedeRischio_Grafici;
class frmSchedeRischio_Rischi;
class usrText;

class frmSchedeRischio : public DialogoFinestra, public ISchedaAttivita {
    Q_OBJECT
    Q_PROPERTY(QString Tabella MEMBER Tabella)
    Q_PROPERTY(int CantCod MEMBER CantCod)
    Q_PROPERTY(int AttiCod MEMBER AttiCod)
    Q_PROPERTY(int PrincCod MEMBER PrincCod)
public:
    explicit frmSchedeRischio(QWidget* parent = nullptr);
    ~frmSchedeRischio() override;

    QString Tabella; // empty: the lookup hands the chosen activity to txtAnatId_DisplayDes
    qint32 CantCod = 0;
    qint32 AttiCod = 0; // after an insert, the new activity's key
    qint32 PrincCod = 0;
    void ImpostaCantiere(qint32 cantiere, qint32 principale) override
    {
        CantCod = cantiere;
        PrincCod = principale;
    }
    void ImpostaAttivita(qint32 attivita) override { AttiCod = attivita; }

    void Form_Load() override;
    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void txtAnatId_DisplayDes();

    cAttivitaCantiere& Attivita() { return *attivita_; }

    // Escape and the close box ask before a changed activity goes; "&Annulla"
    // closes without a question.
    void reject() override;

    usrText* txtAttiDes;
    std::array<PulsanteElenco*, 1> cmdLook{};
    usrText* txtAttiDataIni;
    usrText* txtAttiDataFine;
    QComboBox* cmbImpr;
    QCheckBox* chkAttiEffettuata;
    usrText* txtAnatId;
    QTabWidget* SSTab;
    frmSchedeRischio_Rischi* Rischi;       // tab 0 "Attività collegate"
    frmSchedeRischio_Grafici* Grafici;     // tab 1 "Grafici"
    QPlainTextEdit* txtNote;               // tab 2 "Note"
    std::array<QPushButton*, 2> cmdOper{}; // 0 "&Registra", 1 "&Annulla"

public slots:
    void cmdOper_Click(int Index);
    void cmdLook_MouseDown(Qt::MouseButton tasto);
    void SSTab_Click(int scheda);

private:
    void CaricaScheda();
    void CaricaImprese();
    bool ControllaCampi();
    // The activity, its links and the site dates in one transaction; false,
    // with nothing stored and the failure told, when any step failed.
    bool Registra();
    // The activity as shown: its fields and the ticked sheets.
    QStringList Valori() const;

    QStringList mostrati_;

    std::unique_ptr<cAttivitaCantiere> attivita_;
    std::unique_ptr<cSchedeRischio> rischio_;
    std::unique_ptr<cSchedeGrafici> grafico_;
    bool caricata_ = false;
};
