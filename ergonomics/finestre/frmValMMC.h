#pragma once
// "Gestione scheda valutazione del Rischio MMC": the manual-handling
// evaluation of one worker, for the module in hand: lifting (6), pushing,
// pulling and carrying (19) or the repetitive-movement check list (20). The
// company window sets LavoId and DittaCod and shows it modally.
#include "ergonomics/finestre/frmValMMC_Pagina.h"
#include "exposure/dati/IFinestreValori.h"
#include "forms/DialogoFinestra.h"

#include <QDialog>
#include <array>
#include <memory>

class PaginaMMCNiosh;
class PaginaMMCOcra;
class PaginaMMCSnook;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class cLavoratori;
class cMMCLavoratori;

class frmValMMC : public DialogoConModifiche, public IValutazioneLavoratore, private IOspiteMMC {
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

    bool Caricato() const { return caricato_; }
    bool Modificato() const { return modificato_; }
    cMMCLavoratori& MMC() override { return *mmc_; }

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

    // The tabs, one a method; the module in hand shows its own.
    PaginaMMCNiosh* Niosh;
    PaginaMMCSnook* Snook;
    PaginaMMCOcra* Ocra;

public slots:
    void cmdRegistra_Click();
    void cmdUscita_Click();
    void cmdCopiaLav_Click();

protected:
    // Whether the window may close: asks when an entry was not saved.
    bool PuoChiudere() override;

private:
    // The page of the module in hand (none: nullptr).
    PaginaMMC* PaginaModulo() const;

    // What the pages ask of the window.
    bool RecordCaricato() const override { return caricato_; }
    qint64 CodiceRecord() const override { return LavoId; }
    bool RecordVariato() const override { return modificato_; }
    // The tabs are never locked.
    void AbilitaSchede(bool) override {}
    void VariazioneCampo() override { modificato_ = true; }
    bool RegistraRecord() override;
    QString Titolo() const override { return windowTitle(); }

    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cMMCLavoratori> mmc_;
    bool caricato_ = false;
    bool modificato_ = false;
    bool avviata_ = false;
};
