#pragma once
// "Gestione scheda valutazione sorgenti di rumore": the noise evaluation of
// one worker. The minutes per day at each of his sources are edited in the
// grid and stored at once; every change recomputes and stores his exposure
// through ModTAVRO::CalcolaEsposizioneRumore, which shows it here. Each tab
// is a page: the exposure, the interactions with other risk factors (stored
// by "&Registra"), the hearing protector with its effect.
#include "exposure/dati/IFinestreValori.h"
#include "exposure/finestre/frmValRumori_Pagina.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class PaginaRumoriDpi;
class PaginaRumoriEsposizione;
class PaginaRumoriInterazione;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class cLavoratori;
class cOpzioni;

class frmValRumori : public QDialog, public IValutazioneRumore, private IOspiteRumori {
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

    // Minutes check of the closing: every day computed 0 or the reference.
    bool ControllaTempi() const;

    cLavoratori& Lavoratore() override { return *lavoratore_; }
    int MinutiRiferimento() const { return minutiRiferimento_; }
    bool ModificheInterazione() const { return modificheInterazione_; }
    bool Giornaliera() const override;

    // Controls outside the tabs.
    QPushButton* cmdRegistra;
    QPushButton* cmdUscita;
    QGroupBox* fraLav;
    QLabel* lblLavo;
    std::array<QRadioButton*, 2> OptValRumore{};
    QTabWidget* SSTab;

    // The tabs.
    PaginaRumoriEsposizione* Esposizione;
    PaginaRumoriInterazione* Interazione;
    PaginaRumoriDpi* Dpi;

public slots:
    void cmdRegistra_Click();
    void cmdUscita_Click() { close(); }
    void OptValRumore_Click(int Index);
    void SSTab_Click();

    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::optional<double> erroreDitta_;

    void ImpostaCampi();
    void Form_QueryUnload(bool& Cancel);
    void Form_Unload();

    // What the pages ask of the window.
    bool RecordCaricato() const override { return caricata_; }
    qint64 CodiceRecord() const override { return LavoId; }
    bool RecordVariato() const override { return modificheInterazione_; }
    bool InVisualizzazione() const override { return inCaricamento_; }
    // The tabs are never locked.
    void AbilitaSchede(bool) override {}
    // A change of the interactions, stored by "&Registra".
    void VariazioneCampo() override { modificheInterazione_ = true; }
    bool RegistraRecord() override;
    qint32 Ditta() const override { return DittaCod; }
    double ErroreStrumento() const override { return ES; }
    void Ricalcola() override;
    void Ricarica() override { SettaValori(); }
    bool ApriDialogo(const QString& nome, const std::function<bool(QWidget*)>& prepara) override;
    QString Titolo() const override { return windowTitle(); }

    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cOpzioni> opzioni_;
    qint32 minutiRiferimento_ = 0;
    bool modificheInterazione_ = false;
    bool inCaricamento_ = false;
    bool caricata_ = false;
    bool scaricata_ = false;
};

// Registers the noise evaluation window and the hearing-protector archive
// with the window registry.
void RegistraFinestreRumore();
