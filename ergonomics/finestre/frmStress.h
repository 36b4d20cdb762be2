#pragma once
// The stress window: the whole work of module 22 in one child window of the
// main window. The company sheet (the same company rows as the company
// window), its revisions of the stress document, its environments and
// workers, its homogeneous groups with their questionnaires, the blank
// questionnaire and the stress document. The company's state (its record's
// TipoOper: 0 none, 1 new, 2 read) is the window's state; one set of detail
// buttons serves the four list tabs, whose detail state is 0 browsing, 1 new
// row, 2 row open.
#include "forms/ValoriMostrati.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class SchedaAzienda;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextEdit;
class PulsanteElenco;
class cAmbienti;
class cRecord;
class cAziende;
class cGruppi;
class cLavoratori;
class cQuestionari;
class usrText;

class frmStress : public QWidget {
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
    Q_INVOKABLE void VariazioneCampo();
    Q_INVOKABLE void GrigliaLavo();

    cAziende& Azienda() { return *azienda_; }
    cAmbienti& Ambiente() { return *ambiente_; }
    cLavoratori& Lavoratore() { return *lavoratore_; }
    cGruppi& Gruppo() { return *gruppo_; }
    cQuestionari& Questionario() { return *questionario_; }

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
    std::array<QWidget*, NumeroSchede> Pagina{};
    QFrame* fraTastiDett;
    QPushButton* cmdNuovoDett;
    QPushButton* cmdAnnullaDett;
    QPushButton* cmdEliminaDett;
    QPushButton* cmdSalvaDett;
    // Hidden keys of the current row of each list tab.
    usrText* txtAmbiId;
    usrText* txtLavoId;
    usrText* txtGrupId;
    usrText* txtQuestId;

    // ---- tabs 0, 1 and 6: the company sheet ----
    SchedaAzienda* Scheda;
    // ---- tab 2 (the grid is also the filter of tab 3) ----
    QTableView* GridAmbi;
    QGroupBox* FraAmbi;
    usrText* txtAmbiDes;
    usrText* txtAmbiAtt;
    // ---- tab 3 ----
    QLabel* lblAmbi;
    QTableView* GridLavo;
    QLabel* lblTotaleLav;
    QCheckBox* chkTuttiLavo;
    QGroupBox* fraLavo;
    usrText* txtNomi;
    usrText* txtMans;
    usrText* txtNote;
    QCheckBox* chkPrimoSoccorso;
    QCheckBox* chkPrevIncendi;
    // ---- tab 4 (the grid is also the filter of tab 5) ----
    QTableView* GridGruppi;
    QGroupBox* fraGruppi;
    usrText* txtGrupDes;
    QLabel* lblNumQuest;
    QLabel* lblRispNegA;
    QLabel* lblRispNegB;
    QLabel* lblRispNegC;
    QLabel* lblLivRischioStress;
    // ---- tab 5 ----
    QLabel* lblGruppo;
    QTableView* GridQuest;
    QLabel* lblTotaleQuest;
    QCheckBox* chkTuttiQuest;
    QGroupBox* fraQuestionario;
    QLabel* lblMansione;
    QLabel* lblData;
    QLabel* lblRispNeg;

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
    void chkTuttiLavo_Click();
    void chkTuttiQuest_Click();
    void GridAmbi_DblClick();
    void GridLavo_DblClick();
    void GridGruppi_DblClick();
    void GridQuest_DblClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class frmStressTest;

    // Controls (frmStress_Controlli.cpp).
    void CreaControlli();
    void CreaSchedeElenchi();
    void ImpostaGriglie();
    void CollegaEventi();

    // Company sheet (frmStress.cpp).
    void AzzeraMaschera();
    void PulisciCampi();
    void PosizionaFuoco();
    void LeggiAzienda();
    void ScegliAzienda();
    void MostraAzienda();
    void RiportaCampiAzienda();
    void AbilitaSchede(bool on);
    void SelezionaScheda(int i);
    void SchedaCambiata(int nuova);
    void SSTab_Click(int PreviousTab);
    // Puts a control shared by several tabs on a tab's page, at twips.
    void Posa(QWidget* w, int tab, int left, int top);
    QList<usrText*> CampiAzienda() const;
    void CampoAzienda_Cambia(const usrText* campo);
    void MemorizzaValori();
    void txtRaso_Cambia();
    void txtDesAttivita_Change();
    qint32 CodiceDitta() const;

    // Detail mechanism, environments and workers (frmStress_Dettaglio.cpp).
    void ImpostaTastiDett(int stato);
    void AttivaDettaglio(bool on);
    void AbilitaFrameDett(int tab, bool on);
    void PulisciDettaglio(int tab);
    // A row double-clicked in a list tab, once read: shown in the detail, open
    // for editing; a row no longer there empties the detail and reloads the grid.
    void ApriDettaglio(int tab, bool letta, void (frmStress::*mostra)(), void (frmStress::*griglia)());
    // A grid whose row heads another tab's rows (environments for workers,
    // groups for questionnaires).
    struct Capogruppo {
        QTableView* griglia;
        int scheda;
        int schedaFigli;
        usrText* chiave;
        QLabel* descrizione;
        cRecord* record;
        void (frmStress::*mostra)();
        void (frmStress::*carica)();
        void (frmStress::*caricaFigli)();
    };
    Capogruppo Ambienti();
    Capogruppo Gruppi();
    void Capogruppo_RowColChange(const Capogruppo& c);
    void Capogruppo_DblClick(const Capogruppo& c);
    void FuocoDettaglio();
    bool ControllaDettaglio();
    bool ControllaRevisioni();
    // False when the row could not be stored (the error has been shown).
    bool RegistraDettaglio();
    void GrigliaAmbi();
    void MostraAmbiente();
    void MostraLavoratore();
    void RiportaCampiAmbiente();
    void RiportaCampiLavoratore();
    void GridAmbi_RowColChange();
    void GridLavo_RowColChange();

    // Groups, questionnaires, printout, document (frmStress_Gruppi.cpp).
    void GrigliaGruppi();
    void GrigliaQuest();
    void MostraGruppo();
    void MostraQuestionario();
    void RiportaCampiGruppo();
    void ApriQuestionario();
    void EntraInGruppi();
    bool EntraInQuestionari(int PreviousTab);
    void EliminaQuestionario();
    void GridGruppi_RowColChange();
    void GridQuest_RowColChange();

    void Form_Unload();

    std::unique_ptr<cAziende> azienda_;
    std::unique_ptr<cAmbienti> ambiente_;
    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cGruppi> gruppo_;
    std::unique_ptr<cQuestionari> questionario_;
    ValoriMostrati valoriMostrati_;
    int statoDettaglio_ = 0;
    int schedaCorrente_ = 0;
    bool caricata_ = false;
    bool scaricata_ = false;
};

// The factory and the show step of "frmStress" for the main window.
