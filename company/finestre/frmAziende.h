#pragma once
// The company window: one child window of the main window for the company
// modules (1, 3-9, 19, 20). The module decides its title, its tabs, their
// frames and buttons, the worker columns and the evaluation button; the
// window holds the company being worked on (its state is the window's state)
// and the detail commands, which reach the tabs through their pages
// (PaginaFinestra); each page holds its tab's code and reaches the window as
// IOspiteAzienda. The company sheet's tabs are pages of the shared sheet
// (PaginaSchedaAzienda, reaching the window as IOspitePagina); the company's
// own data are a page too.
#include "company/dati/IAziendaAperta.h"
#include "company/finestre/frmAziende_Pagina.h"
#include "core/FinestraPrincipale.h"
#include "core/IChiamata.h"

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
class PaginaDatiAzienda;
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

class frmAziende : public QWidget, public IAziendaAperta, public IOspiteAzienda {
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
    Q_INVOKABLE void VariazioneCampo() override;

    // Window state, read by the tabs and by tests.
    bool AziendaVariata = false;
    QString TipoMisura;
    // Tab i exists for this module / can be chosen now.
    bool SchedaVisibile(int i) const;
    bool SchedaSelezionabile(int i) const;

    // ---- what the pages reach of the window (IOspiteAzienda) ----
    cAziende& Azienda() override { return *azienda_; }
    QString Titolo() const override { return windowTitle(); }
    double ErroreStrumento() const override;
    // A company is loaded and stored: only then are its texts written.
    bool RecordCaricato() const override;
    qint64 CodiceRecord() const override;
    bool RecordVariato() const override { return AziendaVariata; }
    void AbilitaSchede(bool abilita) override;
    void StatoDettaglio(int stato) override { AbilitaTastiDettaglio(stato); }
    // The company stored as its Save does.
    bool RegistraRecord() override;
    void RigaLetta(bool elimina = false) override;
    void AbilitaAreaDettaglio(bool abilita) override;
    void TastiDettaglioAzienda() override;
    void PosaTastiDettaglio(int left, int top) override;
    void AbilitaTastoDettaglio(TastoDettaglio tasto, bool abilita) override;
    void ValoriRegistrati() override;
    bool ApriFinestra(const QString& nome, const Prepara& prima, const Prepara& dopo = {}) override;
    // `imposta` run on the window as the interface I it publishes; false for
    // a window without it. `chiamata`, when given, handed first through
    // IChiamata.
    template <class I, class F>
    static Prepara Come(F imposta, std::optional<Chiamata> chiamata = std::nullopt)
    {
        return FinestraPrincipale::Come<I>([imposta, chiamata](I& i) {
            if (chiamata)
                if (auto* c = dynamic_cast<IChiamata*>(&i)) c->ImpostaChiamata(*chiamata);
            imposta(i);
        });
    }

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
    // The instrument's buttons (tab 2) and the vibration sources' (tab 5),
    // served by their pages.
    QFrame* fraTastiStrumento;
    QPushButton* cmdSalvaStrumento;
    QPushButton* cmdEliminaStrumento;
    QPushButton* cmdAnnullaStrumento;
    QPushButton* cmdTabellaStrumento = nullptr;
    QFrame* fraTastiSorgVibra;
    QPushButton* cmdCallSorgVibra = nullptr;
    QPushButton* cmdTabellaSorgVibra = nullptr;
    QPushButton* cmdEliminaSorgVibra = nullptr;

    // ---- tabs 0, 1 and 11: the company sheet on its pages, and the company's own data ----
    SchedaAzienda* Scheda;
    PaginaDatiAzienda* Dati;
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
    // The detail commands, served by the current tab's page.
    void cmdNuovoDett_Click();
    void cmdAnnullaDett_Click();
    void cmdSalvaDett_Click();
    void cmdEliminaDett_Click();
    void cmdDuplicaDett_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    // The company's data hold a change not yet saved.
    bool ModificheNonRegistrate() const;

private:
    friend class frmAziendeTest;

    // Construction of the controls and the pages (frmAziende_Controlli.cpp).
    void CreaControlli();
    void CreaPagine();
    void CollegaEventi();

    // Module set-up and tab change (frmAziende_Schede.cpp).
    void ImpostaSchede();
    void SSTab_Click(int PreviousTab);
    // Puts a control shared by several tabs on a tab's page, at twips.
    void Posa(QWidget* w, int tab, int left, int top);
    // The page of the current tab (a tab without one: nullptr).
    PaginaFinestra* PaginaCorrente() const;

    // States (frmAziende_Stati.cpp).
    void AbilitaTastiDettaglio(int stato);
    void ModalitaDettaglio(bool abilita);
    void FocusDettaglio();
    void ImpostaFocus();
    void RipristinaForm();
    void PulisciCampi();
    void PulisciDettaglio(int tab);
    void RicaricaAzienda();
    void SbloccaAzienda();

    // The detail of the current tab may be saved / is saved by its page
    // (the revisions by the company's save); false when the database
    // refused the save (the warning shown).
    bool ControllaDettaglio();
    bool RegistraDettaglio();

    void Form_Unload();

    // The tabs' pages, built when reached (the other tabs: nullptr).
    PagineDettaglio pagine_;
    std::unique_ptr<cAziende> azienda_;
    int schedaCorrente_ = 0;
    bool caricata_ = false;
    bool scaricata_ = false;
};

// The factory and the show step of "frmAziende" for the main window.
// Registers the company windows by name (called once at program start).
void RegistraFinestreAziende();
