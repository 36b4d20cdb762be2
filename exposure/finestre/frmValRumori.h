#pragma once
// "Gestione scheda valutazione sorgenti di rumore": the noise evaluation of
// one worker. The minutes per day at each of his sources are edited in the
// grid and stored at once; every change recomputes and stores his exposure
// through ModTAVRO::CalcolaEsposizioneRumore, which shows it here. Tab 1 keeps
// the interactions with other risk factors (stored by "&Registra"), tab 2 the
// hearing protector with its effect.
#include "exposure/dati/IFinestreValori.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class PulsanteElenco;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class cDispositiviAttRumore;
class cLavoratori;
class cOpzioni;
class cSorgRumori;
class cSorgRumoriLavoratori;
class usrText;
class frmValRumori;

namespace ModTAVRO {
// Writes a computed exposure into the noise evaluation window's labels,
// colours them by band, shows the band message and refreshes the company
// window's worker grid when that window is open.
void MostraEsposizioneRumore(frmValRumori& f, bool giornaliera, const std::array<long, 7>& minuti,
                             const std::array<double, 7>& lex, const std::array<double, 7>& elex, double piccoMax,
                             double lexw, double elexw);
} // namespace ModTAVRO

class frmValRumori : public QDialog, public IValutazioneRumore {
    Q_OBJECT
    Q_PROPERTY(qint32 DittaCod MEMBER DittaCod)
    Q_PROPERTY(qint32 LavoId MEMBER LavoId)
    Q_PROPERTY(double ES MEMBER ES)
    // Handed by the company window that opens this one: its instrument
    // uncertainty, which may not be saved yet.
    Q_PROPERTY(double ErroreStrumentoRumore READ ErroreStrumentoRumore WRITE ImpostaErroreStrumentoRumore)

public:
    explicit frmValRumori(QWidget* parent = nullptr);
    ~frmValRumori() override;

    qint32 DittaCod = 0;
    qint32 LavoId = 0;
    double ES = 0; // instrument uncertainty used by the exposure computation

    double ErroreStrumentoRumore() const { return erroreDitta_.value_or(0); }
    void ImpostaErroreStrumentoRumore(double errore) override { erroreDitta_ = errore; }
    void ImpostaLavoratore(qint32 ditta, qint32 lavoratore) override
    {
        DittaCod = ditta;
        LavoId = lavoratore;
    }

    // Opening: icon, position, tab 0, record objects, SettaValori.
    Q_INVOKABLE void Form_Load();
    Q_INVOKABLE void SettaValori();
    Q_INVOKABLE void SettaGrigliaSola();
    Q_INVOKABLE void Visua_Valori_Dpi();
    Q_INVOKABLE void AggiornaLavoratore();

    // Ratings of the level and of the peak (a whole number) under the protector.
    static QString ValutaProtezione(double livello);
    static QString ValutaProtezionePicco(qint32 picco);

    // Minutes check of the closing: every day computed 0 or the reference.
    bool ControllaTempi() const;

    cLavoratori& Lavoratore() { return *lavoratore_; }
    int MinutiRiferimento() const { return minutiRiferimento_; }
    bool ModificheInterazione() const { return modificheInterazione_; }
    bool Giornaliera() const;

    // Controls outside the tabs.
    QPushButton* cmdRegistra;
    QPushButton* cmdUscita;
    QGroupBox* fraLav;
    QLabel* lblLavo;
    std::array<QRadioButton*, 2> OptValRumore{};
    QTabWidget* SSTab;

    // Tab 0.
    QTableView* GridSola;
    usrText* txtSoruId;
    std::array<PulsanteElenco*, 2> cmdLook{};
    QPushButton* cmdEliminaSoru;
    QPushButton* cmdInsMultiplo;
    QPushButton* cmdCopiaLav;
    std::array<QLabel*, 7> lblTempo{};
    std::array<QLabel*, 7> lblLexgg{};
    std::array<QLabel*, 7> lblELexgg{};
    std::array<QWidget*, 3> frasett{}; // days 2-7, weekly values, daily filler
    std::array<QLabel*, 3> lblUnita{};
    QLabel* lblLpeakMax;
    QLabel* lblSommaLexg;
    QLabel* lblLimitiFasce;
    QLabel* lblLexw;
    QLabel* lblElexw;
    QLabel* lblSommaLexw;

    // Tab 1.
    QCheckBox* chkRumoVibra;
    QComboBox* cboRumoVibra;
    QCheckBox* chkRumoOto;
    QLineEdit* txtDesRumoOto;
    QCheckBox* chkSegnali;
    QLineEdit* txtDesSegnali;

    // Tab 2.
    usrText* txtDpiId;
    QLabel* lblDpiDes;
    QPushButton* cmdCancDpi;
    QPushButton* cmdGestioneDpi;
    QLabel* lblDpiH;
    QLabel* lblDpiM;
    QLabel* lblDpiL;
    QLabel* lblDpiSNR;
    QPushButton* cmdCalcDpi;
    QLabel* lblLex;
    QLabel* lblELex;
    QLabel* lblSommaLex;
    QLabel* lblLPeak;
    QLabel* lblDpiLex;
    QLabel* lblValuDpiLex;
    QLabel* lblDpiLPeak;
    QLabel* lblValuDpiLPeak;

    // Colours as the program keeps them (red in the low byte).
    static void ImpostaSfondo(QLabel* l, long colore);
    static void ImpostaColoreTesto(QLabel* l, long colore);

    // The day totals last shown (day 1..7 as 0..6).
    const std::array<long, 7>& MinutiMostrati() const { return minuti_; }
    // A box of the minutes check is open (the cell editor keeps its text).
    bool InMessaggio() const { return inMessaggio_; }

public slots:
    void cmdRegistra_Click();
    void cmdUscita_Click() { close(); }
    void OptValRumore_Click(int Index);
    void SSTab_Click();
    void cmdLook_MouseDown(int Index);
    void cmdEliminaSoru_Click();
    void cmdInsMultiplo_Click();
    void cmdCopiaLav_Click();
    void cmdCalcDpi_Click();
    void cmdCancDpi_Click();
    void cmdGestioneDpi_Click();
    void chk_Click(QCheckBox* casella);
    void SegnaModifica();

    // The grid's events (its delegate raises them).
    void GridSola_ColEdit(int ColIndex);
    void GridSola_BeforeColUpdate(int ColIndex, const QString& testo, bool& Cancel);
    void GridSola_AfterColUpdate(int ColIndex);
    void GridSola_SelChange();
    // The cell editor has closed: the update of an accepted cell, then with
    // `avanti` (Tab or Enter) the next day cell becomes current.
    void FineModificaCella(bool avanti);

    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend void ModTAVRO::MostraEsposizioneRumore(frmValRumori&, bool, const std::array<long, 7>&,
                                                  const std::array<double, 7>&, const std::array<double, 7>&,
                                                  double, double, double);

    std::optional<double> erroreDitta_;

    void CostruisciTab0(QWidget* pagina);
    void CostruisciTab1(QWidget* pagina);
    void CostruisciTab2(QWidget* pagina);
    QWidget* CostruisciRisultati(QWidget* pagina);
    void ImpostaCampi();
    void MostraSezioni();
    void Ricalcola();
    void CaricaDpi();
    void AggiungiSorgente();
    // Opens a dialog by name, modally, `prepara` handing it its values
    // first; false (and why, to the user) when it is not there or `prepara`
    // refuses it (it does not publish what is asked of it).
    bool ApriDialogo(const QString& nome, const std::function<bool(QWidget*)>& prepara);
    void Form_QueryUnload(bool& Cancel);
    void Form_Unload();

    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cOpzioni> opzioni_;
    std::unique_ptr<cDispositiviAttRumore> dpi_;
    std::unique_ptr<cSorgRumori> sorgente_;
    std::unique_ptr<cSorgRumoriLavoratori> collegamento_;
    qint32 minutiRiferimento_ = 0;
    bool modificheInterazione_ = false;
    bool inCaricamento_ = false;
    qint32 valoreCella_ = 0;
    // Cell accepted by the check before the update, waiting for the update.
    int rigaModificata_ = -1;
    int colonnaModificata_ = -1;
    QString testoCella_;
    bool inMessaggio_ = false;
    std::array<long, 7> minuti_{};
    bool caricata_ = false;
    bool scaricata_ = false;
};

// Registers the noise evaluation window and the hearing-protector archive
// with the window registry.
void RegistraFinestreRumore();
