#pragma once
// "Gestione scheda valutazione del Rischio MMC": the manual-handling
// evaluation of one worker, for the module in hand: lifting (6), pushing,
// pulling and carrying (19) or the repetitive-movement check list (20). The
// company window sets LavoId and DittaCod and shows it modally.
#include "ergonomics/dati/CalcoliMMC.h"

#include "exposure/dati/IFinestreValori.h"
#include "forms/DialogoFinestra.h"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;
class cLavoratori;
class cMMCLavoratori;
class usrText;

class frmValMMC : public DialogoConModifiche, public IValutazioneLavoratore {
    Q_OBJECT
    Q_PROPERTY(long LavoId MEMBER LavoId)
    Q_PROPERTY(long DittaCod MEMBER DittaCod)

public:
    explicit frmValMMC(QWidget* parent = nullptr);
    ~frmValMMC() override;

    long LavoId = 0;
    long DittaCod = 0; // set by the caller; the company comes from the worker
    void ImpostaLavoratore(qint32 ditta, qint32 lavoratore) override
    {
        DittaCod = ditta;
        LavoId = lavoratore;
    }

    // Icon, position, records, fields, the tab of the module, the values.
    void Form_Load();
    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void SettaValori();
    void AggiornaMMC();
    bool ControllaDati();

    // Lifting.
    void CalcolaIndiceNiosh();
    void FattoreFrequenza();
    QString AreaIndice(double indice, long& colore);
    // Pushing, pulling, carrying; k = 1 push, 2 pull, 3 carry.
    void CalcolaSnook(int k);
    void CaricaFrequenze(int k);
    // Check list.
    void CalcolaOcra();
    QString AreaOcra(double indice, long& colore);
    void AbilitaForza(int blocco, bool abilita);

    bool Caricato() const { return caricato_; }
    bool Modificato() const { return modificato_; }
    const CalcoliMMC::ScelteOcra& Scelte() const { return scelte_; }
    cMMCLavoratori& MMC() { return *mmc_; }

    // Header.
    QLabel* lblLavoratore;
    QLabel* lblLavoRaso;
    QToolButton* cmdCopiaLav;
    QLabel* lblTitoloIndice;
    QLabel* lblIndiceOcra;
    QLabel* lblIndiceMaxSnook;
    QLabel* lblArea;
    QTabWidget* SSTab1;
    QPushButton* cmdRegistra;
    QPushButton* cmdUscita;

    // "Metodo NIOSH".
    QComboBox* cboCostantePeso;
    QLabel* lblPeso;
    usrText* txtAltezza;
    QLabel* lblAltezza;
    usrText* txtDislocaVert;
    QLabel* lblDislocaVert;
    usrText* txtDistOrizz;
    QLabel* lblDistOrizz;
    usrText* txtAngolo;
    QLabel* lblAngolo;
    QComboBox* cboGiudizio;
    QLabel* lblGiudizio;
    usrText* txtNumGesti;
    usrText* txtFreqDurata;
    QLabel* lblFrequenza;
    QLabel* lblPesoRaccNiosh;
    usrText* txtPesoSollevato;
    QLabel* lblIndiceNiosh;

    // "Metodo Snook e Ciriello": arrays by page 1..3 (forces 1..2; entry 0 unused).
    std::array<QGroupBox*, 4> fraAzione{};
    std::array<QComboBox*, 4> cboSessoMani{};
    std::array<QComboBox*, 4> cboDistanza{};
    std::array<QComboBox*, 4> cboFrequenza{};
    std::array<usrText*, 3> txtFiApplicata{};
    std::array<usrText*, 3> txtFmApplicata{};
    std::array<QLabel*, 3> lblFiRaccomandata{};
    std::array<QLabel*, 3> lblFmRaccomandata{};
    std::array<QLabel*, 3> lblFiIndRischio{};
    std::array<QLabel*, 3> lblFmIndRischio{};
    usrText* txtPesoTrasportato;
    QLabel* lblPesoRaccomandato;
    QLabel* lblPesoIndRischio;

    // "Metodo OCRA": option arrays by option number (entry 0 unused).
    std::array<QRadioButton*, 5> optScheda{};
    std::array<QFrame*, 5> fraScheda{};
    std::array<QFrame*, 2> fraPostura{};
    QToolButton* PicSucc;
    QToolButton* PicPrec;
    std::array<QRadioButton*, 7> optRecupero{};
    std::array<QRadioButton*, 8> optFrequenza{};
    std::array<QRadioButton*, 13> optForza{};
    std::array<QComboBox*, 3> cboForza{};
    std::array<QRadioButton*, 16> optPostura{};
    QComboBox* cboPostura;
    std::array<QRadioButton*, 9> optComplementari{};
    QComboBox* cboDurataLavori;
    usrText* txtOcraAttivita;
    QLabel* lblValoreOcra;
    QLabel* lblFattore;

public slots:
    void cmdRegistra_Click();
    void cmdUscita_Click();
    void cmdCopiaLav_Click();

    void cboCostantePeso_Click();
    void cboGiudizio_Click();
    void txtAltezza_RiValidate(bool& Cancel);
    void txtDislocaVert_RiValidate(bool& Cancel);
    void txtDistOrizz_RiValidate(bool& Cancel);
    void txtAngolo_RiValidate(bool& Cancel);
    void txtNumGesti_RiValidate(bool& Cancel);
    void txtFreqDurata_RiValidate(bool& Cancel);
    void txtPesoSollevato_RiValidate(bool& Cancel);

    void cboSessoMani_Click(int k);
    void cboDistanza_Click(int k);
    void cboFrequenza_Click(int k);
    // Backspace in a list of a page: the list loses its choice.
    void ListaSnook_Svuota(QComboBox* lista, int k);

    void optScheda_Click(int Index);
    void PicSucc_Click();
    void PicPrec_Click();
    void optOcra_Click(CalcoliMMC::Famiglia famiglia, int Index);
    void cboForza_Click(int Index);
    void cboForza_Svuota(int Index);
    void cboDurataLavori_Click();

protected:
    // Whether the window may close: asks when an entry was not saved.
    bool PuoChiudere() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* CreaNiosh();
    QWidget* CreaSnook();
    QWidget* CreaOcra();
    void PreparaOcra();
    void CaricaNiosh();
    void CaricaSnook();
    void CaricaOcra();
    void SalvaNiosh();
    void SalvaSnook();
    void SalvaOcra();
    bool ControllaNiosh() const;
    bool ControllaSnook() const;
    bool ControllaOcra() const;
    QRadioButton* Opzione(CalcoliMMC::Famiglia famiglia, int Index) const;
    // Ticks an option without the user's click (0 ticks nothing).
    void Spunta(CalcoliMMC::Famiglia famiglia, int Index);
    void Sgancia(QRadioButton* o);

    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cMMCLavoratori> mmc_;
    CalcoliMMC::ScelteOcra scelte_{};
    bool caricato_ = false;
    bool modificato_ = false;
    bool avviata_ = false;
};
