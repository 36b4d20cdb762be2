#pragma once
// The stress window: the whole work of module 22 in one child window of the
// main window. The company sheet (the same company rows as the company
// window), its revisions of the stress document, its environments and
// workers, its homogeneous groups with their questionnaires, the blank
// questionnaire and the stress document. The company's state (its record's
// TipoOper: 0 none, 1 new, 2 read) is the window's state. Every tab is a
// page: the company sheet's on tabs 0, 1 and 6, the four lists'. One set of
// detail buttons serves the list tabs, whose detail state is 0 browsing, 1
// new row, 2 row open.
#include "ergonomics/finestre/frmStress_Pagina.h"
#include "forms/ValoriMostrati.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class SchedaAzienda;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class PaginaStressAmbienti;
class PaginaStressGruppi;
class PaginaStressLavoratori;
class PaginaStressQuestionari;
class PulsanteElenco;
class cAziende;
class usrText;

class frmStress : public QWidget, private IOspiteStress {
    Q_OBJECT
public:
    // The tabs, by index.
    enum Scheda : int {
        SchedaDati = 0,
        SchedaAltriDati = 1,
        SchedaAmbienti = 2,
        SchedaLavoratori = 3,
        SchedaGruppi = 4,
        SchedaQuestionari = 5,
        SchedaRevisioni = 6,
        NumeroSchede = 7
    };

    explicit frmStress(QWidget* parent = nullptr);
    ~frmStress() override;

    // Opening: position, caption, fields, shown, code entry. Runs once the
    // window sits where it is shown.
    void Form_Load();

    // Public members, as on the other data-entry windows.
    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm();
    Q_INVOKABLE void VariazioneCampo() override;
    Q_INVOKABLE void GrigliaLavo();

    cAziende& Azienda() { return *azienda_; }

    // The company sheet of a company read has changes not saved yet.
    bool Modificato = false;
    // Detail state of the current list tab (shown by the detail buttons).
    int StatoDettaglio() const { return statoDettaglio_; }
    bool SchedaSelezionabile(int i) const;

    // ---- above the tabs ----
    QGroupBox* fraCodice;
    usrText* txtDittaCod;
    std::array<PulsanteElenco*, 3> cmdLook{};
    QLabel* lblRaso;
    QPushButton* cmdNuovo;
    QPushButton* cmdSalva;
    QPushButton* cmdAnnulla;
    QPushButton* cmdElimina;
    QPushButton* cmdGeneraDoc;
    QPushButton* cmdStampaQuest;
    QTabWidget* SSTab;
    // Each tab a page: the company sheet's three and the four lists.
    std::array<PaginaFinestra*, NumeroSchede> Pagina{};
    QFrame* fraTastiDett;
    QPushButton* cmdNuovoDett;
    QPushButton* cmdAnnullaDett;
    QPushButton* cmdEliminaDett;
    QPushButton* cmdSalvaDett;

    // ---- tabs 0, 1 and 6: the company sheet, on pages of its own ----
    SchedaAzienda* Scheda;
    // ---- tabs 2 to 5: the lists ----
    PaginaStressAmbienti* Ambienti;
    PaginaStressLavoratori* Lavoratori;
    PaginaStressGruppi* Gruppi;
    PaginaStressQuestionari* Questionari;

public slots:
    void cmdNuovo_Click();
    void cmdSalva_Click();
    void cmdAnnulla_Click();
    void cmdElimina_Click();
    void cmdGeneraDoc_Click();
    void cmdStampaQuest_Click();
    void cmdLook_Click(int Index);
    void txtDittaCod_RiValidate(bool& Cancel);
    void cmdNuovoDett_Click();
    void cmdAnnullaDett_Click();
    void cmdSalvaDett_Click();
    void cmdEliminaDett_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class frmStressTest;

    // Controls (frmStress_Controlli.cpp).
    void CreaControlli();
    void CreaSchede();
    void CollegaEventi();

    // Company sheet (frmStress.cpp).
    void AzzeraMaschera();
    void PulisciCampi();
    void PosizionaFuoco();
    void LeggiAzienda();
    void ScegliAzienda();
    void MostraAzienda();
    void RiportaCampiAzienda();
    void AbilitaSchede(bool on) override;
    void SelezionaScheda(int i);
    void SchedaCambiata(int nuova);
    void SSTab_Click(int PreviousTab);
    QList<usrText*> CampiAzienda() const;
    void CampoAzienda_Cambia(const usrText* campo);
    void MemorizzaValori();
    void txtRaso_Cambia();
    void txtDesAttivita_Change();

    // The pages (frmStress_Dettaglio.cpp): the current tab's, and the four
    // lists.
    PaginaFinestra* PaginaCorrente() const;
    std::array<PaginaStress*, 4> Elenchi() const;
    // The shared detail buttons and the detail state.
    void ImpostaTastiDett(int stato);
    void AttivaDettaglio(bool on);
    // The current list page's detail open or closed.
    void AbilitaFrameDett(bool on);
    void FuocoDettaglio();
    bool ControllaDettaglio();

    qint32 CodiceDitta() const;

    // What the pages ask of the window.
    bool RecordCaricato() const override;
    qint64 CodiceRecord() const override { return CodiceDitta(); }
    bool RecordVariato() const override { return Modificato; }
    void StatoDettaglio(int stato) override { ImpostaTastiDett(stato); }
    // The company saved as by Registra: false when it was not.
    bool RegistraRecord() override;
    void AbilitaNuovoDettaglio(bool attivo) override;
    void AbilitaEliminaDettaglio(bool attivo) override;
    QString Titolo() const override;
    bool Corrente(const QWidget* pagina) const override;

    void Form_Unload();

    std::unique_ptr<cAziende> azienda_;
    ValoriMostrati valoriMostrati_;
    int statoDettaglio_ = 0;
    int schedaCorrente_ = 0;
    bool caricata_ = false;
    bool scaricata_ = false;
};

// The factory and the show step of "frmStress" for the main window.
