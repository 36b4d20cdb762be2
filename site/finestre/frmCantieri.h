#pragma once
// The site window: one child window of the main window for the site modules
// (2, 10-14). The module decides its title, its tabs and several controls;
// the window holds the site being worked on (its state is the window's
// state); its pages are one class a tab or topic (frmCantieri_<page>.h).
#include "forms/ValoriMostrati.h"
#include "site/dati/ICantiereAperto.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <utility>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class PulsanteElenco;
class cAziende;
class cCantieri;
class cLavoratori;
class cMacchinari;
class cComuni;
class usrText;
class CantieriGenerali;
class CantieriDescrittivi;
class CantieriImprese;
class CantieriLavoratori;
class CantieriAttivita;
class CantieriPonteggioDemolizione;
class CantieriRevisioni;

class frmCantieri : public QWidget, public ICantiereAperto {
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
    Q_INVOKABLE void VariazioneCampo();

    cCantieri& Cantiere() { return *cantiere_; }
    // Changed-record state: true from the first change of a site read until
    // it is saved or discarded.
    bool CampiVariati = false;
    // True while tab 2 (principal companies) is current.
    bool FlagDuvri = false;
    bool SchedaVisibile(int i) const;
    bool SchedaSelezionabile(int i) const;
    // The site and principal codes of the fields, as numbers.
    qint32 CodiceCantiere() const;
    qint32 CodicePrincipale() const;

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
    usrText* txtAttiCod;

    // ---- the pages ----
    CantieriGenerali* Generali;
    CantieriDescrittivi* Descrittivi;
    CantieriImprese* Imprese;
    CantieriLavoratori* Lavoratori;
    CantieriAttivita* Attivita;
    CantieriPonteggioDemolizione* PonteggioDemolizione;
    CantieriRevisioni* Revisioni;

public slots:
    void cmdNuovo_Click();
    void cmdSalva_Click();
    void cmdAnnulla_Click();
    void cmdElimina_Click();
    void cmdLook_Click(int Index);
    void cmdCalcEnt_Click(int Index);
    void cmdCrono_Click(int Index);
    void cmdDesPont_Click(int Index);
    void cmdTirante_Click();
    void cmdGeneraDoc_Click();
    void txtCantCod_RiValidate(bool& Cancel);
    // Companies, workers, equipment and activities of the site.
    void cmdCall_Click();
    void cmdAssocia_Click();
    void cmdNuovoDett_Click();
    void cmdSalvaDett_Click();
    void cmdAnnullaDett_Click();
    void cmdEliminaDett_Click();
    void cmdNuovoAmbi_Click();
    void chkTuttiLavo_Click();
    void cmdSalvaRelazione_Click();
    void cmdAnnullaRelazione_Click();
    void txtComuCod_RiValidate(bool& Cancel);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class frmCantieriTest;
    // The scaffolding and demolition page loads its tabs as the window does.
    friend class CantieriPonteggioDemolizione;

    void CreaControlli();
    void CollegaEventi();
    void ImpostaSchede();
    void ReimpostaFinestra();
    void PulisciCampi();
    void PosizionaFocus();
    void SSTab_Click(int PreviousTab);
    void SchedaCambiata(int nuova);
    bool VerificaImpreseCantiere();
    void CaricaRevisioni();
    void AbilitaDettaglio(int tab, bool modifica);
    void Form_Unload();
    // A change not stored: of the site (a stored one changed, a new one
    // with fields typed), of an open detail entry, or of a pane whose save
    // is on (scaffolding, demolition, the interference report).
    bool ModificheNonRegistrate() const;
    // Shared controls placed on tab `tab` at twips.
    void Colloca(QWidget* w, int tab, int left, int top, int width = -1, int height = -1);
    bool CaricaImprese(int tab);

    // Companies of the site (frmCantieri_Aziende.cpp).
    void AggiungiImpresa();
    bool InserisciImpresaCantiere();
    void ApriAssociaImprese();
    void ImpostaImpresaPrincipale();
    // Stores the principal in the site row and refreshes; false when the
    // site row could not be read or written (shown).
    bool AggiornaImpresaPrincipale();
    void CaricaDatiImpresa();
    void VisualizzaDatiImpresa();
    void GridImpr_DblClick();
    void GridImpr_RowColChange();
    qint32 CodiceImpresa() const;

    // Workers and equipment on the site (frmCantieri_Associazioni.cpp).
    void GrigliaAttr();
    void CaricaCampiLavoratore();
    void CaricaCampiAttrezzatura();
    void GridLavo_RowColChange();
    void GridLavo_DblClick();
    void GridAttr_RowColChange();
    void GridAttr_DblClick();
    // The all-workers view of tab 4 disables the company grid and the detail
    // buttons; every other view enables them.
    void ModoTuttiLavoratori();

    // Activities (frmCantieri_ElencoAttivita.cpp).
    void ApriSchedaAttivita();
    void CaricaSchedeAttivita();
    void GridAtti_RowColChange();
    void GridAtti_DblClick();

    // Detail panes and deletions (frmCantieri_Dettaglio.cpp).
    void StatoDettaglio(int modo);
    void AttivaDettaglio(bool attiva);
    void PulisciDettaglio(int scheda);
    bool ControllaDettaglio();
    void SpostaFuocoDettaglio();
    // False when nothing was stored (the failure has been shown): the entry
    // stays open.
    bool RegistraDettaglio();
    void ScriviImpresa();
    void ScriviLavoratore();
    void ScriviMacchinario();
    void CaricaAmbienti();
    void EliminaAttivita();
    void EliminaImpresaCantiere();
    void CollegaDettaglio();
    // What the detail entries show, read to tell a typed change.
    QStringList ValoriDettaglio() const;

    // Site record (frmCantieri_Dati.cpp).
    void LeggiCantiere();
    void ApriCantiere();
    void VisualizzaCantiere();
    void VisualizzaImpresaPrincipale();
    void ScriviCantiere();
    bool Elimina_Cantiere();
    void AbilitaSchede(bool flag);
    void LeggiComune();
    QList<usrText*> CampiCantiere() const;
    // An amount shown with two decimals; what is stored is the number.
    void MostraImporto(usrText* campo, double valore);
    double Importo(const usrText* campo) const;
    void CampoCantiere_Cambia(const usrText* campo);
    void TestoCantiere_Cambia();

    std::unique_ptr<cCantieri> cantiere_;
    std::unique_ptr<cAziende> azienda_;
    std::unique_ptr<cComuni> comune_;
    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cMacchinari> macchinario_;
    int statoDettaglio_ = 0;
    QStringList dettaglioMostrato_;
    ValoriMostrati valoriMostrati_;
    QHash<const usrText*, std::pair<QString, double>> importi_;
    int schedaPrecedente_ = 0;
    bool caricata_ = false;
    bool scaricata_ = false;
    bool inVisualizzazione_ = false;
};
