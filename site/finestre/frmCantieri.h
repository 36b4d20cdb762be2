#pragma once
// The site window: one child window of the main window for the site modules
// (2, 10-14). The module decides its title, its tabs and several controls;
// the window holds the site being worked on (its state is the window's
// state), the controls every tab shares and the commands; its pages are one
// class a tab (frmCantieri_<page>.h), reached through their
// interface (PaginaCantiere).
#include "forms/ValoriMostrati.h"
#include "site/dati/ICantiereAperto.h"
#include "site/finestre/frmCantieri_Pagina.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class PulsanteElenco;
class PaginaCantiere;
class cCantieri;
class usrText;
class PaginaCantiereGenerali;
class PaginaCantiereDescrittivi;
class PaginaCantierePrincipali;
class PaginaCantiereImprese;
class PaginaCantiereLavoratori;
class PaginaCantiereAttrezzature;
class PaginaCantiereAttivita;
class PaginaCantierePonteggio;
class PaginaCantiereDemolizione;
class QCheckBox;
class PaginaCantiereRevisioni;

// Its pages reach it as IOspiteCantiere, which only the window itself hands
// them.
class frmCantieri : public QWidget, public ICantiereAperto, private IOspiteCantiere {
    Q_OBJECT
public:
    static constexpr int NumeroSchede = 10;

    explicit frmCantieri(QWidget* parent = nullptr);
    ~frmCantieri() override;

    // Opening: position, record objects, caption, fields, shown, module
    // set-up, key entry. Runs once the window sits where it is shown.
    void Form_Load();

    // Public members, reached by name from other windows too.
    Q_INVOKABLE void GrigliaAtti();
    Q_INVOKABLE void GrigliaImpr();
    Q_INVOKABLE void GrigliaLavo();
    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm();
    Q_INVOKABLE void VariazioneCampo() override;

    cCantieri& Cantiere() override { return *cantiere_; }
    // Changed-record state: true from the first change of a site read until
    // it is saved or discarded.
    bool CampiVariati = false;
    // True while the principal companies' tab is current.
    bool FlagDuvri = false;
    bool SchedaVisibile(int i) const;
    bool SchedaSelezionabile(int i) const;
    // The site and principal codes of the fields, as numbers.
    qint32 CodiceCantiere() const override;
    qint32 CodicePrincipale() const override;

    // What other windows read and show here (frmCantieri_Interfaccia.cpp).
    QString CodiceMostrato() const override;
    QString RagioneSocialeMostrata() const override;
    QString NomeCantiere() const override;
    Periodo PeriodoMostrato() const override;
    void MostraPeriodo(const Periodo& periodo) override;
    Ponteggio PonteggioMostrato() const override;
    void MostraCostiSicurezza(const QString& importo) override;
    void MostraAttivita() override;

    // ---- outside the tabs ----
    QGroupBox* fraCodice;
    usrText* txtCantCod;
    QLabel* lblCodice; // lblFieldLabel(0)
    PulsanteElenco* cmdLook0;
    QGroupBox* fraVisPrinc;
    QLabel* lblPrincDes;
    usrText* txtPrincCod;
    QLabel* lblRaso;
    QTabWidget* SSTab;
    QPushButton* cmdNuovo;
    QPushButton* cmdElimina;
    QPushButton* cmdAnnulla;
    QPushButton* cmdSalva;
    QPushButton* cmdGeneraDoc;
    std::array<QPushButton*, 2> cmdCrono{};
    // The detail buttons of the company, worker, equipment and activity
    // tabs: placed on the tab shown, served by its page.
    QFrame* fraTastiDett;
    QPushButton* cmdCall;
    QPushButton* cmdNuovoDett;
    QPushButton* cmdAnnullaDett;
    QPushButton* cmdSalvaDett;
    QPushButton* cmdEliminaDett;
    QPushButton* cmdAssocia;
    // The buttons of the scaffolding and demolition sheets, and the filter
    // of the demolition's activities, placed on the sheet shown.
    QFrame* fraTastiDemoPont;
    QPushButton* cmdSalvaDemoPont;
    QPushButton* cmdAnnullaDemoPont;
    QPushButton* cmdEliminaDemoPont;
    QCheckBox* chkAttSel;

    // ---- the pages ----
    PaginaCantiereGenerali* Generali;
    PaginaCantiereDescrittivi* Descrittivi;
    PaginaCantierePrincipali* Principali;
    PaginaCantiereImprese* Imprese;
    PaginaCantiereLavoratori* Lavoratori;
    PaginaCantiereAttrezzature* Attrezzature;
    PaginaCantiereAttivita* Attivita;
    PaginaCantierePonteggio* Ponteggio;
    PaginaCantiereDemolizione* Demolizione;
    PaginaCantiereRevisioni* Revisioni;

    // ---- the pages as the window drives them ----
    // The page of the current tab; every page once, in tab order.
    PaginaCantiere* Pagina() const;
    QList<PaginaCantiere*> Pagine() const;
    // The detail closed and emptied, the tabs free again.
    void ChiudiDettaglio();

public slots:
    void cmdNuovo_Click();
    void cmdSalva_Click();
    void cmdAnnulla_Click();
    void cmdElimina_Click();
    void cmdLook_Click(int Index);
    void cmdCrono_Click(int Index);
    // The computing buttons of the general data (reached from outside too).
    void cmdCalcEnt_Click(int Index);
    void cmdGeneraDoc_Click();
    void txtCantCod_RiValidate(bool& Cancel);
    // The detail buttons, served by the current tab's page.
    void cmdCall_Click();
    void cmdAssocia_Click();
    void cmdNuovoDett_Click();
    void cmdSalvaDett_Click();
    void cmdAnnullaDett_Click();
    void cmdEliminaDett_Click();
    // The sheet buttons, served by the current tab's sheet.
    void cmdSalvaDemoPont_Click();
    void cmdAnnullaDemoPont_Click();
    void cmdEliminaDemoPont_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class frmCantieriTest;

    // ---- what only the pages reach (IOspiteCantiere) ----
    bool RecordCaricato() const override;
    qint64 CodiceRecord() const override { return CodiceCantiere(); }
    bool RecordVariato() const override { return CampiVariati; }
    bool InVisualizzazione() const override { return inVisualizzazione_; }
    void AbilitaSchede(bool flag) override;
    void StatoDettaglio(int modo) override;
    // The site stored as its Save does.
    bool RegistraRecord() override;
    QWidget* Vista() override { return this; }
    QString Titolo() const override { return windowTitle(); }
    bool Caricata() const override { return cantiere_ != nullptr; }
    ICantiereAperto* CantiereAperto() override { return this; }
    QString PrincipaleMostrato() const override;
    void MostraPrincipale(const QString& codice) override;
    void SegnaVariato(bool variato) override { CampiVariati = variato; }
    void Visualizzazione(bool in) override { inVisualizzazione_ = in; }
    void CampoCantiere_Cambia(const usrText* campo) override;
    void ImpostaImpresaPrincipale() override;
    bool AggiornaImpresaPrincipale() override;
    void VisualizzaImpresaPrincipale() override;
    void CaricaRevisioni() override;
    void ModoTuttiLavoratori() override;
    TastiCantiere Tasti() const override;

    void CreaControlli();
    void CreaTastiDettaglio(QWidget* scheda);
    void CreaTastiScheda(QWidget* scheda);
    void CollegaEventi();
    void ImpostaSchede();
    void ReimpostaFinestra();
    void PulisciCampi();
    void PosizionaFocus();
    void SSTab_Click(int PreviousTab);
    void SchedaCambiata(int nuova);
    void Form_Unload();
    // A change not stored: of the site (a stored one changed, a new one
    // with fields typed), of an open detail entry, or of a pane whose save
    // is on (scaffolding, demolition, the interference report).
    bool ModificheNonRegistrate() const;
    void AttivaDettaglio(bool attiva);
    // The current tab's detail switched to editing (the grid locked, the
    // focus on its first field) or to browsing (the grid loaded again).
    void AbilitaDettaglio(bool modifica);
    // The focus on the first required field of the current tab's detail.
    void SpostaFuocoDettaglio();
    // The company grid's row chosen / opened, for the current page.
    void GridImpr_RowColChange();
    void GridImpr_DblClick();
    // What the detail entries show, read to tell a typed change.
    QStringList ValoriDettaglio() const;

    // Site record (frmCantieri_Dati.cpp).
    void LeggiCantiere();
    void ApriCantiere();
    void VisualizzaCantiere();
    void ScriviCantiere();
    bool Elimina_Cantiere();
    QList<usrText*> CampiCantiere() const;
    void TestoCantiere_Cambia();

    std::unique_ptr<cCantieri> cantiere_;
    std::array<PaginaCantiere*, NumeroSchede> pagine_{};
    int statoDettaglio_ = 0;
    QStringList dettaglioMostrato_;
    ValoriMostrati valoriMostrati_;
    int schedaPrecedente_ = 0;
    bool caricata_ = false;
    bool scaricata_ = false;
    bool inVisualizzazione_ = false;
};
