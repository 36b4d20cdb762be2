// The stress window: opening and closing, the company sheet (code entry,
// lookups, New, Save, Cancel, Delete of the whole company), the municipalities,
// the tracking of changes, the tab change, the blank questionnaire and the
// stress document.
#include "ergonomics/finestre/frmStress.h"

#include "company/dati/EliminaAzienda.h"
#include "company/dati/ModAziende.h"
#include "company/dati/cAziende.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModClassi_TitoloModulo.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/ModTAVRO_Questionario.h"
#include "forms/AzioniAzienda.h"
#include "forms/ControlliScheda.h"
#include "forms/SchedaAzienda.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"
#include "forms/FinestraComune.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace ui = platform::ui;
using modFunzioni::Px;

frmStress::frmStress(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmStress"));
    setAttribute(Qt::WA_DeleteOnClose);
    azienda_ = std::make_unique<cAziende>();
    CreaControlli();
    CollegaEventi();
}

frmStress::~frmStress() = default;

void frmStress::CollegaEventi()
{
    connect(SSTab, &QTabWidget::currentChanged, this, &frmStress::SchedaCambiata);
    connect(cmdNuovo, &QPushButton::clicked, this, &frmStress::cmdNuovo_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &frmStress::cmdSalva_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmStress::cmdAnnulla_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmStress::cmdElimina_Click);
    connect(cmdGeneraDoc, &QPushButton::clicked, this, &frmStress::cmdGeneraDoc_Click);
    connect(cmdStampaQuest, &QPushButton::clicked, this, &frmStress::cmdStampaQuest_Click);
    // The municipality lookups are the sheet's own.
    connect(cmdLook[2], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_Click(2); });
    connect(txtDittaCod, &usrText::RiValidate, this, &frmStress::txtDittaCod_RiValidate, Qt::DirectConnection);
    // Typed keys in the company's fields mark it changed; code filling a
    // field does not.
    for (usrText* t : CampiAzienda())
        connect(t, &usrText::Cambia, this, [this, t] { CampoAzienda_Cambia(t); });
    connect(Scheda->txtRaso, &usrText::Cambia, this, &frmStress::txtRaso_Cambia);
    connect(Scheda->txtDesAttivita, &QTextEdit::textChanged, this, &frmStress::txtDesAttivita_Change);

    connect(cmdNuovoDett, &QPushButton::clicked, this, &frmStress::cmdNuovoDett_Click);
    connect(cmdAnnullaDett, &QPushButton::clicked, this, &frmStress::cmdAnnullaDett_Click);
    connect(cmdSalvaDett, &QPushButton::clicked, this, &frmStress::cmdSalvaDett_Click);
    connect(cmdEliminaDett, &QPushButton::clicked, this, &frmStress::cmdEliminaDett_Click);
}

void frmStress::SetCampi()
{
    using namespace modTextEditBox;
    // Company codes are 32-bit: nine digits reach every company the
    // company window can create.
    ImpostaCampo(*txtDittaCod, 9, PresetCifra);
    Scheda->ImpostaCampi();
    for (PaginaStress* p : Elenchi()) p->ImpostaCampi();
}

void frmStress::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    setWindowTitle(ModClassi::TitoloModulo(ModuloCorrente));
    SetCampi();
    modFunzioni::Cornice(this)->show();
    show();
    AzzeraMaschera();
}

void frmStress::Form_Unload()
{
    if (scaricata_) return;
    scaricata_ = true;
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    FinestraPrincipale::RiapriModuli();
}

void frmStress::closeEvent(QCloseEvent* e)
{
    // Closing is never refused: unsaved changes are dropped.
    Form_Unload();
    QWidget::closeEvent(e);
}

void frmStress::AzzeraMaschera()
{
    SelezionaScheda(SchedaDati);
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFuoco();
}

void frmStress::PulisciCampi()
{
    ControlliScheda::SvuotaCampi(this);
    QCoreApplication::processEvents();
    // The production cycle and the check boxes too: a company begun next
    // must not inherit those of the one let go.
    Scheda->txtDesAttivita->clear();
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(fraTastiDett), static_cast<QWidget*>(cmdNuovoDett)}) w->setEnabled(true);
    azienda_->Pulisci();
}

bool frmStress::SchedaSelezionabile(int i) const { return SSTab->tabBar()->isTabEnabled(i); }

void frmStress::AbilitaSchede(bool on)
{
    // The lists need a stored company; a new one has its own data and
    // revisions only.
    const int s = azienda_->TipoOper;
    QTabBar* barra = SSTab->tabBar();
    const int corrente = SSTab->currentIndex();
    for (int i = 0; i < NumeroSchede; ++i) {
        const PaginaFinestra* p = Pagina[size_t(i)];
        const bool ammessa = s == ModClassi::tipoTrovato || (s == ModClassi::tipoNuovo && p->DatiDelRecord()) ||
                             p->PaginaPrincipale();
        if (i != corrente) barra->setTabEnabled(i, on && ammessa);
    }
    barra->setTabEnabled(corrente, true);
}

void frmStress::OnOffControlliForm()
{
    const int s = azienda_->TipoOper;
    const bool nessuna = s == ModClassi::tipoNessuna;
    // The data frames first, so that a code field that is disabled while it
    // holds the focus passes it on.
    Scheda->AbilitaDati(!nessuna);
    cmdNuovo->setEnabled(nessuna);
    cmdSalva->setEnabled(!nessuna);
    cmdAnnulla->setEnabled(!nessuna);
    cmdGeneraDoc->setEnabled(!nessuna);
    cmdElimina->setEnabled(s == ModClassi::tipoTrovato);
    fraCodice->setEnabled(nessuna);
    cmdLook[2]->setEnabled(nessuna);
    if (!nessuna) txtDittaCod->LetBackColor(modTextEditBox::ColoreSfondoFinestra);
    AbilitaSchede(!Modificato);
}

void frmStress::PosizionaFuoco()
{
    PaginaFinestra::FuocoRecord(PaginaCorrente(), azienda_->TipoOper != ModClassi::tipoNessuna, txtDittaCod);
    Modificato = false;
    MemorizzaValori();
}

void frmStress::LeggiAzienda()
{
    azienda_->ReviModulo = qint16(ModuloCorrente);
    azienda_->LeggiNuovo(txtDittaCod->text(), NomeUtente, 1, 1);
    MostraAzienda();
}

void frmStress::ScegliAzienda()
{
    LeggiAzienda();
    OnOffControlliForm();
    PosizionaFuoco();
}

void frmStress::MostraAzienda()
{
    const cAziende& a = *azienda_;
    if (a.TipoOper == ModClassi::tipoNessuna) return;
    Scheda->Mostra(ModAziende::Scheda(a));
    lblRaso->setText(Scheda->txtRaso->text());
    Modificato = false;
    MemorizzaValori();
}

void frmStress::RiportaCampiAzienda()
{
    cAziende& a = *azienda_;
    a.DittaCod = CodiceDitta();
    a.ReviModulo = qint16(ModuloCorrente);
    ModAziende::RiportaScheda(Scheda->Dati(), a);
}

void frmStress::txtDittaCod_RiValidate(bool& Cancel)
{
    if (CodiceDitta() != 0) LeggiAzienda();
    if (azienda_->TipoOper != ModClassi::tipoNessuna) {
        OnOffControlliForm();
        PosizionaFuoco();
    } else {
        // An empty or zero code, or a creation declined, cannot be left.
        Cancel = true;
        txtDittaCod->SetFocus();
    }
}

void frmStress::cmdLook_Click(int Index)
{
    if (Index == 0 || Index == 1) {
        Scheda->CercaComune(Index);
    } else if (Index == 2) {
        if (ModClassi::CercaConLookUp(azienda_->NomeTabella(), txtDittaCod, QString(), 0, 0, nullptr))
            ScegliAzienda();
    }
}

QList<usrText*> frmStress::CampiAzienda() const
{
    return Scheda->Campi();
}

void frmStress::MemorizzaValori() { valoriMostrati_.Memorizza(CampiAzienda()); }

void frmStress::CampoAzienda_Cambia(const usrText* campo)
{
    // Keys that change nothing (Tab, arrows) are no change.
    if (valoriMostrati_.Variato(campo)) VariazioneCampo();
}

void frmStress::txtRaso_Cambia()
{
    if (Scheda->txtRaso->text() != azienda_->DittaRaso) VariazioneCampo();
    lblRaso->setText(Scheda->txtRaso->text());
}

void frmStress::txtDesAttivita_Change()
{
    if (azienda_ && Scheda->txtDesAttivita->toPlainText() != azienda_->DittaDesAttivita) VariazioneCampo();
}

void frmStress::VariazioneCampo()
{
    if (azienda_->TipoOper != ModClassi::tipoTrovato || Modificato) return;
    Modificato = true;
    // Until saved or cancelled, the company's data pin the user to this tab.
    AbilitaSchede(false);
}

void frmStress::cmdNuovo_Click()
{
    azienda_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    PosizionaFuoco();
}

void frmStress::cmdSalva_Click() { RegistraRecord(); }

bool frmStress::RegistraRecord()
{
    cAziende& a = *azienda_;
    RiportaCampiAzienda();
    // A tab whose check tells its own refusal (the revisions') is checked
    // before the company is saved from it.
    PaginaFinestra* pagina = PaginaCorrente();
    if (pagina && pagina->SpiegaRifiuto() && !pagina->Controlla()) {
        FuocoDettaglio();
        return false;
    }
    if (!a.ControllaDati()) return false;
    const QString codicePrima = txtDittaCod->text();
    const int prima = a.TipoOper;
    const bool nuova = prima == ModClassi::tipoNuovo;
    if (!nuova) {
        a.Aggiorna(txtDittaCod->text(), NomeUtente);
    } else {
        // A company begun with New gets the next free code.
        if (CodiceDitta() == 0) txtDittaCod->LetText(QString::number(a.NuovoCodice()));
        if (CodiceDitta() == 0) {
            txtDittaCod->LetText(codicePrima);
            ui::MsgBox(QStringLiteral("Non è stato possibile attribuire il codice azienda."),
                       ui::vbOKOnly | ui::vbExclamation, windowTitle());
            return false;
        }
        a.DittaCod = CodiceDitta();
        a.Inserisci();
    }
    if (a.StatoOper() != ModClassi::statoOk) {
        // The error has been shown and nothing was kept: nor is anything
        // on screen changed.
        txtDittaCod->LetText(codicePrima);
        return false;
    }
    // Read back, a company just inserted is a stored one whatever the tab:
    // a second save updates it.
    if (nuova || (pagina && pagina->RileggiRecord())) {
        a.LeggiNuovo(txtDittaCod->text(), NomeUtente, 1, 1);
        Modificato = false;
        OnOffControlliForm();
        // The revisions as stored (a first one is given when none was typed).
        if (pagina) pagina->DopoRegistra(prima);
    }
    PosizionaFuoco();
    return true;
}

void frmStress::cmdAnnulla_Click()
{
    if (Modificato && !FinestraComune::ChiudereSenzaRegistrare(this)) return;
    AzzeraMaschera();
}

void frmStress::cmdElimina_Click()
{
    const QString domanda = QStringLiteral("La procedura cancellerà tutti i dati relativi all'azienda in gestione. ") +
                            QStringLiteral("\n") + QStringLiteral(" Confermi l'eliminazione della Ditta selezionata? ");
    if (ui::MsgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, windowTitle()) == ui::vbNo) return;
    // Every row of the company in every table, as the company window does.
    if (ModAziende::EliminaAzienda(*azienda_)) AzzeraMaschera();
}

void frmStress::SelezionaScheda(int i) { SSTab->setCurrentIndex(i); }

void frmStress::SchedaCambiata(int nuova)
{
    const int precedente = schedaCorrente_;
    schedaCorrente_ = nuova;
    SSTab_Click(precedente);
}

void frmStress::SSTab_Click(int PreviousTab)
{
    PaginaFinestra* pagina = PaginaCorrente();
    // The company's name shows above the tabs where it is not typed.
    lblRaso->setVisible(!pagina || !pagina->PaginaPrincipale());
    if (azienda_->TipoOper == ModClassi::tipoTrovato) {
        // The company is saved, cancelled or deleted only from its own data.
        const bool propri = pagina && pagina->DatiDelRecord();
        cmdSalva->setEnabled(propri);
        cmdAnnulla->setEnabled(propri);
        cmdElimina->setEnabled(propri);
    }
    if (auto* elenco = qobject_cast<PaginaStress*>(pagina)) {
        if (fraTastiDett->parentWidget() != elenco) fraTastiDett->setParent(elenco);
        fraTastiDett->move(Px(10650), Px(4545));
        fraTastiDett->show();
        // The show-all boxes of tabs 3 and 5 rule the buttons of their tab only.
        const bool tutti = elenco->Tutti();
        fraTastiDett->setEnabled(!tutti);
        cmdNuovoDett->setEnabled(!tutti);
    } else {
        fraTastiDett->hide();
    }
    // The company sheet's revisions are shown as stored.
    if (pagina && !pagina->Entra()) {
        SelezionaScheda(PreviousTab);
        return;
    }
    AbilitaFrameDett(false);
}

void frmStress::cmdStampaQuest_Click()
{
    QString copia;
    try {
        copia = ModTAVRO::CopiaQuestionario(ModTAVRO::ModelloQuestionario(ModuloCorrente),
                                            ModTAVRO::CartellaQuestionari(), Scheda->txtRaso->text());
    } catch (const platform::Errore& e) {
        ui::MsgBox(QStringLiteral("Il documento non potrà essere aperto, errore in fase di inizializzazione.") +
                       QStringLiteral("\r\r") + QString::number(e.Number()) + u' ' + e.Description(),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return;
    }
    if (!platform::shell::ApriDocumento(copia))
        ui::MsgBox(QStringLiteral("Impossibile aprire \"") + QDir::toNativeSeparators(copia) +
                       QStringLiteral("\": nessun programma disponibile per visualizzarlo."),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
}

void frmStress::cmdGeneraDoc_Click() { AzioniAzienda::GeneraDocumento(*azienda_, windowTitle()); }
