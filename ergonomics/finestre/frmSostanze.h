#pragma once
// "Sostanze / preparati": the chemical-risk evaluation of one substance or
// preparation of a company. The company window sets DittaCod and SostId (0
// for a new substance) and shows it modally; every recomputation hands the
// figures of the company window's substance panel out through
// RischioCalcolato. The save stores the substance and its ticked severity
// parameters (Sostanze_IndGrav) together or not at all.
#include "ergonomics/dati/CalcoliSostanze.h"
#include "ergonomics/dati/IValutazioneSostanza.h"

#include "forms/DialogoFinestra.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cSostanze;
class usrText;

class frmSostanze : public DialogoFinestra, public IValutazioneSostanza {
    Q_OBJECT
    Q_PROPERTY(qint32 DittaCod MEMBER DittaCod)
    Q_PROPERTY(qint32 SostId MEMBER SostId)

public:
    explicit frmSostanze(QWidget* parent = nullptr);
    ~frmSostanze() override;

    qint32 DittaCod = 0;
    // 0 for a new substance; after its first save, the new substance's id.
    qint32 SostId = 0;
    void ImpostaSostanza(qint32 ditta, qint32 sostanza) override
    {
        DittaCod = ditta;
        SostId = sostanza;
    }
    // The figures go out through RischioCalcolato.
    void AlRischioCalcolato(Rischio rischio) override;

    // Icon, position, record object, tab 0, fields, the severity list, then
    // the stored substance. Runs once, at the latest when first shown.
    Q_INVOKABLE void Form_Load() override;
    Q_INVOKABLE void SetCampi();
    void CaricaParametriGravita();
    void CaricaSostanza();
    bool ControllaDati();
    void TrasferisciDati();
    void CalcolaIndiceGravita();
    void CalcolaRischio();

    // Event handlers of the choices.
    void optIfu_Click(int indice);
    void OptRischio_Click(int indice);
    void Lista_Click(CalcoliSostanze::Lista lista);
    void LView_ItemCheck(QTreeWidgetItem* riga);
    void chkVal_Click(int indice);

    cSostanze& Sostanza() { return *sostanza_; }
    bool GravitaPresente = false;
    bool FrequenzaScelta = false;
    bool SostanzaCancerogena = false;
    double IndiceGravita = 0;

    // Roles of a severity row (column 0): the ticked mark the computations
    // and the save use, and the parameter's value as read from the catalogue.
    static constexpr int RuoloSpuntato = Qt::UserRole;
    static constexpr int RuoloValore = Qt::UserRole + 1;

    usrText* txtSostDes;
    usrText* txtProduttore;
    usrText* txtAttivitaAss;
    QTabWidget* SSTab1;
    // Tab 0.
    std::array<QCheckBox*, 6> chkVal{};
    QLabel* lblMessSostanze;
    // Tab 1.
    QTreeWidget* LView;
    QTreeWidget* livApp;
    QCheckBox* chkEff;
    // Tab 2.
    std::array<QRadioButton*, 5> optIfu{};
    // Tab 3.
    std::array<QRadioButton*, 2> OptRischio{};
    QGroupBox* fraStimato;
    QGroupBox* fraMisurato;
    QComboBox* cmbIle;
    QComboBox* cmbSf;
    QComboBox* cmbTi;
    QComboBox* cmbTp;
    QComboBox* cmbDpt;
    QComboBox* cmbPcc;
    QComboBox* cmbLivMisurato;
    QPushButton* cmdRegistra;
    QPushButton* cmdAnnulla;

public slots:
    void cmdRegistra_Click();
    void cmdAnnulla_Click();

signals:
    // The figures of the company window's panel (captions lblIfu, lblLivEsp,
    // lblIG, lblIndicaRischio, lblClasseRischio), numbers in regional form.
    void RischioCalcolato(const QString& frequenza, const QString& livelloEsposizione, const QString& gravita,
                          const QString& indiceRischio, const QString& classe);

protected:
private:
    QWidget* CreaValutazione();
    QWidget* CreaGravita();
    QWidget* CreaFrequenza();
    QWidget* CreaLivelli();
    QComboBox* ListaDi(CalcoliSostanze::Lista lista) const;
    // Stores the substance and its severity rows in one transaction; false
    // (the failure shown) when anything failed, and then nothing is kept.
    bool SalvaInTransazione();

    std::unique_ptr<cSostanze> sostanza_;
    bool caricata_ = false;
    // True while the load ticks stored parameters: those ticks set the mark
    // themselves.
    bool spuntaDaCaricamento_ = false;
};
