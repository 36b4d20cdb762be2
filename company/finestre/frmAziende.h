#pragma once
// The company window: one child window of the main window for the company
// modules (1, 3-9, 19, 20). The module decides its title, its tabs, their
// frames and buttons, the worker columns and the evaluation button; the
// window holds the company being worked on (its state is the window's state)
// and the detail commands, which reach the list tabs through their pages
// (PaginaDettaglio); the company's own tabs (sheet, instrument, revisions)
// and the measures page are served here.
#include "company/dati/IAziendaAperta.h"
#include "company/finestre/frmAziende_Pagina.h"
#include "core/IChiamata.h"
#include "forms/ValoriMostrati.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class PaginaAmbienti;
class PaginaLavoratori;
class PaginaMacchinari;
class PaginaMisure;
class PaginaPostazioni;
class PaginaRumore;
class PaginaSostanze;
class PaginaVibrazioni;
class PaginaStrumento;
class SchedaAzienda;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class PulsanteElenco;
class cAziende;
class cRecord;
class usrText;

class frmAziende : public QWidget, public IAziendaAperta {
    Q_OBJECT
public:
    explicit frmAziende(QWidget* parent = nullptr);
    ~frmAziende() override;

    // Opening: position, record objects, caption, fields, shown, module
    // set-up, empty company. Runs once the window sits where it is shown.
    void Form_Load();

    // Public members, reached by name from other windows too.
    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm();
    Q_INVOKABLE void GrigliaLavo() override;
    Q_INVOKABLE void VariazioneCampo();

    cAziende& Azienda() { return *azienda_; }
    // Window state, read by the tabs and by tests.
    bool AziendaVariata = false;
    bool ValutazioneAperta = false;
    QString TipoMisura;
    // Whether module m is one of `moduli`.
    static bool In(int m, std::initializer_list<int> moduli)
    {
        return std::find(moduli.begin(), moduli.end(), m) != moduli.end();
    }
    // Tab i exists for this module / can be chosen now.
    bool SchedaVisibile(int i) const;
    bool SchedaSelezionabile(int i) const;
    // The error of the noise instrument as a number (the label shows it).
    double ErroreStrumento() const { return erroreStrumento_; }

    // ---- controls outside the tabs ----
    QTabWidget* SSTab;
    std::array<QWidget*, 12> Pagina{};
    QGroupBox* fraCodice;
    usrText* txtDittaCod;
    std::array<PulsanteElenco*, 3> cmdLook{};
    QLabel* lblRaso;
    QPushButton* cmdNuovo;
    QPushButton* cmdElimina;
    QPushButton* cmdSalva;
    QPushButton* cmdAnnulla;
    QPushButton* cmdGeneraDoc;
    QPushButton* cmdSalvaMisure;
    QFrame* fraTastiDett;
    QPushButton* cmdDuplicaDett;
    QPushButton* cmdNuovoDett;
    QPushButton* cmdSalvaDett;
    QPushButton* cmdEliminaDett;
    QPushButton* cmdAnnullaDett;
    QFrame* fraTastiStrumento;
    QPushButton* cmdSalvaStrumento;
    QPushButton* cmdEliminaStrumento;
    QPushButton* cmdAnnullaStrumento;
    QFrame* fraTastiSorgVibra;

    // ---- tabs 0, 1 and 11: the company sheet ----
    SchedaAzienda* Scheda;
    // ---- tab 2: measuring instrument ----
    PaginaStrumento* Strumento;
    // ---- tab 3: environments (the grid is shared with tabs 9 and 10) ----
    PaginaAmbienti* Ambienti;
    // ---- tab 4: noise sources ----
    PaginaPigra<PaginaRumore> Rumore;
    // ---- tab 5: vibration sources ----
    PaginaPigra<PaginaVibrazioni> Vibrazioni;
    // ---- tab 6: machinery ----
    PaginaPigra<PaginaMacchinari> Macchinari;
    // ---- tab 7: substances ----
    PaginaPigra<PaginaSostanze> Sostanze;
    // ---- tab 8: display-screen workstations ----
    PaginaPigra<PaginaPostazioni> Postazioni;
    // ---- tab 9: workers ----
    PaginaLavoratori* Lavoratori;
    // ---- tab 10: preventive measures ----
    PaginaMisure* Misure;

public slots:
    void cmdNuovo_Click();
    void cmdAnnulla_Click();
    void cmdSalva_Click();
    void cmdElimina_Click();
    void cmdGeneraDoc_Click();
    void cmdLook_Click(int Index);
    void txtDittaCod_RiValidate(bool& Cancel);
    // environments, machinery, workers (slots)
    void cmdNuovoDett_Click();
    void cmdAnnullaDett_Click();
    void cmdSalvaDett_Click();
    void cmdEliminaDett_Click();
    void cmdDuplicaDett_Click();
    void chkTuttiLavo_Click();
    void cmdRischio_Click(int Index);
    void cmdCaratteristiche_Click();
    void cmdMisurePreven_Click();
    void cmdValutaLav_Click();
    void GridAmbi_RowColChange();
    void GridAmbi_DblClick();
    void GridAttr_RowColChange();
    void GridAttr_DblClick();
    void GridLavo_RowColChange();
    void GridLavo_DblClick();

    // substances, sources, workstations, instrument (slots)
    void GridSoru_DblClick();
    void GridSoru_RowColChange();
    void txtSoruMis_RiValidate(int Index);
    void GridSovi_DblClick();
    void GridSovi_RowColChange();
    void GridSovi_SelChange();
    void cmdCallSorgVibra_Click();
    void cmdTabellaSorgVibra_Click();
    void cmdEliminaSorgVibra_Click();
    void GridSost_DblClick();
    void GridSost_RowColChange();
    void gridVdt_DblClick();
    void gridVdt_RowColChange();
    void cmdCallStrumento_Click();
    void cmdTabellaStrumento_Click();
    void cmdSalvaStrumento_Click();
    void cmdAnnullaStrumento_Click();
    void cmdEliminaStrumento_Click();
    // Clears the company's instrument and stores the removal.
    void RimuoviStrumento();
    // The chemical-risk window's figures, shown on the substance panel.
    void RischioSostanzaCalcolato(const QString& frequenza, const QString& livelloEsposizione, const QString& gravita,
                                  const QString& indiceRischio, const QString& classe);

protected:
    void closeEvent(QCloseEvent* e) override;
    // The company's data hold a change not yet saved.
    bool ModificheNonRegistrate() const;

private:
    friend class frmAziendeTest;

    // Construction of the controls (frmAziende_Controlli.cpp).
    void CreaControlli();
    void CreaSchedeDati();
    void CreaSchedeDettaglio();
    // A list page built when first reached: made on Pagina[scheda], set up
    // as every source page is, found by the shared paths through pagine_.
    template <class P>
    void PaginaAlBisogno(PaginaPigra<P>& pagina, int scheda);
    void CreaSchedaMisure();
    void CollegaEventi();

    // Module set-up and tab change (frmAziende_Schede.cpp).
    void ImpostaSchede();
    void SSTab_Click(int PreviousTab);
    void SchedaCambiata(int nuova);
    void SelezionaScheda(int i);
    void MostraTastiMisure(int tab);
    // Puts a control shared by several tabs on a tab's page, at twips.
    void Posa(QWidget* w, int tab, int left, int top);

    // States (frmAziende_Stati.cpp).
    void AbilitaTastiDettaglio(int stato);
    void TastiDettaglioAzienda();
    void ModalitaDettaglio(bool abilita);
    void AbilitaAreaDettaglio(int tab, bool abilita);
    void AbilitaSchede(bool abilita);
    void FocusDettaglio();
    void ImpostaFocus();
    void RipristinaForm();
    void PulisciCampi();
    void PulisciDettaglio(int tab);
    void RicaricaAzienda();
    void SbloccaAzienda();

    // Company data (frmAziende_Dati.cpp).
    bool LeggiAzienda();
    void MostraAzienda();
    void TrasferisciAzienda();
    bool ControllaRevisioni();
    void txtRaso_Cambia();
    // A typed key in a company field: a change only when its text differs
    // from the one shown when the company was last read, saved or cleared.
    void CampoAzienda_Cambia(const usrText* campo);
    void MemorizzaValori();
    QList<usrText*> CampiAzienda() const;
    void txtDesAttivita_Change();
    // Removes the company loaded and every row of its data; false, with one
    // message, when anything failed (then nothing was removed).
    bool EliminaAzienda();

    // Grids (frmAziende_Griglie.cpp).
    void ImpostaGriglie();
    void GrigliaAmbi();
    void GrigliaAttr();
    void GrigliaSoru();
    void GrigliaSovi();
    void GrigliaSost();
    void GrigliaVdt();
    // Environments, machinery, workers and the detail commands.
public:
    // The detail of the current tab may be saved / is saved (insert or
    // update by its record's TipoOper).
    bool ControllaDettaglio();
    // False when the database refused the save (the warning shown).
    bool RegistraDettaglio();
    // The deletion cascade of vibration source SoviId, as the noise page's
    // (PaginaRumore::AggiornaLavoratoriSorgenteRumore); the caller has asked already.
    bool AggiornaLavoratoriSorgenteVibrazioni(short TipoOperazione, qint32 SoviId,
                                              const std::function<bool()>& eliminaVoce = {});

    // What the detail commands use of a tab: its record object, the transfer
    // of its fields into it, a step after a save and the New of its own
    // window, filled when the window loads.
    struct SchedaDettaglio {
        cRecord* record = nullptr;
        std::function<void()> Trasferisci;
        // After the save: the record's TipoOper before it.
        std::function<void(int tipoPrima)> DopoRegistra;
        // New in place of the new-record state (empty: the state).
        std::function<void()> Nuovo;
        // The save in place of the record's insert or update (empty: those);
        // false when it failed.
        std::function<bool()> Registra;
    };
    std::array<SchedaDettaglio, 12> Schede;

private:
    void CollegaEventiDettaglio();
    void ImpostaSchedeDettaglio();
    void TrasferisciAmbiente();
    void TrasferisciMacchinario();
    void TrasferisciLavoratore();
    // Opens a window of another subsystem by name, modal, handed its values
    // by `prima` first; false (and why, to the user) when it is missing or
    // `prima` refuses it (it is not the window asked for). `dopo` reads the
    // window once it has closed.
    using Prepara = std::function<bool(QWidget*)>;
    bool ApriFinestra(const QString& nome, const Prepara& prima, const Prepara& dopo = {});
    // `imposta` run on the window as the interface I it publishes; false for
    // a window without it. `chiamata`, when given, handed first through
    // IChiamata.
    template <class I, class F>
    static Prepara Come(F imposta, std::optional<Chiamata> chiamata = std::nullopt)
    {
        return [imposta, chiamata](QWidget* w) {
            auto* i = dynamic_cast<I*>(w);
            if (!i) return false;
            if (chiamata)
                if (auto* c = dynamic_cast<IChiamata*>(w)) c->ImpostaChiamata(*chiamata);
            imposta(*i);
            return true;
        };
    }
    // Saves the environment in the detail (insert or update) so that a
    // window keyed by it can open: false when it has no key afterwards.
    bool SalvaAmbientePrimaDi();
    // The environment in the detail has a key: a new one is checked (a fault
    // is shown) and saved first.
    bool AmbienteRegistrato();
    void LeggiDettaglioGriglia(QTableView* griglia, int tab);
    void ApriDettaglioGriglia(QTableView* griglia, int tab);
    // The list tabs' pages, built when reached (the other tabs: nullptr),
    // and the key field of the tab's detail.
    PagineDettaglio pagine_;
    usrText* CampoChiave(int tab) const;

    // end of environments, machinery, workers

    // Substances, noise and vibration sources, workstations, instrument.
    // Controls and events of these tabs (frmAziende_SorgentiControlli.cpp).
    void CreaControlliSorgenti();
    void CollegaEventiSorgenti();
    // A noise, vibration, machinery, substance or workstation page once built: its
    // fields, its record in Schede, the module's look and its events.
    void PaginaSorgentiCostruita(int tab);

    // The tabs' entries of Schede (record objects, transfers, New).
    void ImpostaSchedeSorgenti();
    // Noise sources, tab 4 (frmAziende_Sorgenti.cpp).
    // Inserts or updates the source; an update whose Leq, E(Leq) or Lpeak
    // changed recomputes the source's workers in the same transaction.
    bool RegistraSorgenteRumore();
    // Every noise source of the company and their workers recomputed with
    // `errore`, which is stored as the company's noise-instrument error in
    // the same transaction; false (shown, nothing kept) on failure.
    bool RicalcolaSorgentiRumore(double errore);
    // The workers linked to the source (0: to any source of the company)
    // recomputed with `errore`, inside the caller's transaction; false when
    // a step failed (shown).
    bool RicalcolaLavoratoriRumore(qint32 soruId, double errore);

    // Vibration sources, tab 5.
    void ImportaSorgenteVibrazioni();
    void ApriSorgenteVibrazioni();

    // Substances, tab 7 (frmAziende_Sostanze.cpp).
    void ValutaSostanza();

    // The measuring instrument, tab 2 (frmAziende_Strumento.cpp).
    enum class ModoStrumento { Caricamento,
                               Scelta,
                               Rimozione };
    void MostraStrumento(ModoStrumento modo);
    void StrumentoScelto();
    void CampiStrumentoDaAzienda();

    // Tab 2: components 0 sound level meter, 1 microphone, 2 calibrator,
    // 3 vibration meter, 4 hand-arm and 5 whole-body accelerometer.
    QPushButton* cmdTabellaStrumento = nullptr;
    // Tab 5.
    QPushButton* cmdCallSorgVibra = nullptr;
    QPushButton* cmdTabellaSorgVibra = nullptr;
    QPushButton* cmdEliminaSorgVibra = nullptr;

    // end of substances, sources, workstations, instrument

    // The fire and emergency window.
public:
    // The fire and emergency window for the environment in the environment
    // fields, on tab nTab, the tab `nascosta` hidden (-1: none). The window
    // itself refuses an environment not saved yet.
    void ApriMisurePrevenzione(int nTab, int nascosta);

private:
    // A company is loaded and stored: only then are its texts written.
    bool AziendaCaricata() const;
    qint32 CodiceDitta() const;

    // The instrument as a company load shows it.
    void MostraStrumento() { MostraStrumento(ModoStrumento::Caricamento); }
    void TrasferisciStrumento();

    void Form_Unload();

    std::unique_ptr<cAziende> azienda_;
    ValoriMostrati valoriMostrati_;
    int schedaCorrente_ = 0;
    double erroreStrumento_ = 0;
    bool caricata_ = false;
    bool scaricata_ = false;
};

// The factory and the show step of "frmAziende" for the main window.
// Registers the company windows by name (called once at program start).
void RegistraFinestreAziende();
