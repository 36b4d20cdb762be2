#pragma once
// "Gestione scheda valutazione sorgenti di vibrazioni": the vibration
// evaluation of one worker. The company window sets LavoId and DittaCod and
// shows it modally. One tab per body system ("M" hand-arm, "C" whole body)
// with the worker's sources of that system, minutes and K editable, and the
// A(8), short-period value and total minutes of both systems; a third tab
// with three other factors that interact with vibration. Every change of the
// sources recomputes and stores the results at once; the factors are stored
// by "&Registra".
#include "exposure/dati/IFinestreValori.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"

#include "forms/DialogoFinestra.h"

#include <QDialog>
#include <array>
#include <memory>

class PulsanteElenco;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class cLavoratori;
class cSorgVibra;
class cVibrazioniLavoratori;
class usrText;

class frmValVibrazioni : public DialogoConModifiche, public IValutazioneLavoratore {
    Q_OBJECT
    Q_PROPERTY(long LavoId MEMBER LavoId)
    Q_PROPERTY(long DittaCod MEMBER DittaCod)
    Q_PROPERTY(QString TipoAw MEMBER TipoAw)

public:
    explicit frmValVibrazioni(QWidget* parent = nullptr);
    ~frmValVibrazioni() override;

    long LavoId = 0;
    long DittaCod = 0;
    QString TipoAw = QStringLiteral("M");
    void ImpostaLavoratore(qint32 ditta, qint32 lavoratore) override
    {
        DittaCod = ditta;
        LavoId = lavoratore;
    }

    // Records, icon, position, tab 0, then SettaValori.
    void Form_Load();
    Q_INVOKABLE void SettaValori();
    Q_INVOKABLE void SettaGrigliaLavi(const QString& ValAw);
    Q_INVOKABLE void CalcolaValori(const QString& ValAw, bool RipristinaBmk);
    Q_INVOKABLE void AggiornaLavoratore();

    // Grid editing: the value of a cell when its editing begins, the check
    // before the change is accepted (false: refused), and the change stored.
    void InizioModificaCella(int riga, int colonna);
    bool PrimaModificaCella(const QString& testo);
    void DopoModificaCella(int riga, int colonna, const QString& testo);

    bool Modificato() const { return ModificheInterazione; }
    const ModTAVRO::EsposizioneVibrazioni& Risultato(int i) const { return risultati_[size_t(i)]; }
    cLavoratori& Lavoratore() { return *lavoratore_; }

    QPushButton* cmdRegistra;
    QPushButton* cmdUscita;
    QFrame* fraLav;
    QLabel* lblLavo;
    QTabWidget* SSTab;
    QFrame* fraSorg;
    QTableView* GridLavi;
    usrText* txtSoviId;
    std::array<PulsanteElenco*, 1> cmdLook{};
    QToolButton* cmdEliminaSovi;
    QToolButton* cmdInsMultiplo;
    QToolButton* cmdCopiaLav;
    std::array<QLabel*, 2> lblTempo{};
    std::array<QLabel*, 2> lblDesSistema{}, lblDesA8{}, lblA8{}, lblMis{}, lblErrA8{};
    std::array<QLabel*, 2> lblDesAbP{}, lblAbP{}, lblErrAbp{};
    // The three factors, index 1..3 (entry 0 unused).
    std::array<QCheckBox*, 4> chkIntFattore{};
    std::array<QLineEdit*, 4> txtDesIntFattore{};

public slots:
    void cmdRegistra_Click();
    void cmdUscita_Click();
    void cmdLook_MouseDown(int Index);
    void cmdEliminaSovi_Click();
    void cmdInsMultiplo_Click();
    void cmdCopiaLav_Click();
    void SSTab_Click(int PreviousTab);

protected:
    // Whether the window may close: asks when the factors were not saved.
    bool PuoChiudere() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* CreaSorgenti();
    QWidget* CreaFattori();
    QString MessaggioA8(double a8, int i);
    QString MessaggioAbP(double abp, int i);
    void AggiungiSorgente();
    void SegnaModifica();
    void AggiornaPulsantiGriglia();

    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cSorgVibra> sorgente_;
    std::unique_ptr<cVibrazioniLavoratori> link_;
    std::array<ModTAVRO::EsposizioneVibrazioni, 2> risultati_{};
    double ValoreCella = 0;
    bool ModificheInterazione = false;
    int schedaPrecedente_ = 0;
    bool caricata_ = false;
};
