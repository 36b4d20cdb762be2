// The states of the company window: which commands, frames and tabs each
// state of the company and of a detail row enables, the focus rules and the
// tracking of changes to the company data.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_DatiAzienda.h"
#include "company/finestre/frmAziende_Macchinari.h"
#include "company/finestre/frmAziende_Strumento.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "forms/ControlliScheda.h"
#include "forms/SchedaAzienda.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

void frmAziende::OnOffControlliForm()
{
    const int s = azienda_->TipoOper;
    // The data frames first, so that a code field that is disabled while it
    // holds the focus passes it on.
    Scheda->AbilitaDati(s != ModClassi::tipoNessuna);
    cmdNuovo->setEnabled(s == ModClassi::tipoNessuna);
    cmdSalva->setEnabled(s != ModClassi::tipoNessuna);
    cmdAnnulla->setEnabled(cmdSalva->isEnabled());
    cmdGeneraDoc->setEnabled(cmdSalva->isEnabled());
    cmdElimina->setEnabled(s == ModClassi::tipoTrovato);
    fraCodice->setEnabled(s == ModClassi::tipoNessuna);
    cmdLook[2]->setEnabled(s == ModClassi::tipoNessuna);
    // A field disabled while it validates misses its own leaving step.
    if (s != ModClassi::tipoNessuna) txtDittaCod->LetBackColor(modTextEditBox::ColoreSfondoFinestra);
    // The current tab last: Qt moves off a disabled current tab while
    // another one can still be chosen.
    const bool selezionabili = cmdElimina->isEnabled();
    QTabBar* barra = SSTab->tabBar();
    for (int i = 0; i < SSTab->count(); ++i)
        if (i != SSTab->currentIndex() && SSTab->isTabVisible(i)) barra->setTabEnabled(i, selezionabili);
    barra->setTabEnabled(SSTab->currentIndex(), selezionabili);
}

void frmAziende::AbilitaSchede(bool abilita)
{
    QTabBar* barra = SSTab->tabBar();
    for (int i = 0; i < SSTab->count(); ++i) {
        if (!SSTab->isTabVisible(i)) continue;
        barra->setTabEnabled(i, abilita || i == SSTab->currentIndex());
    }
}

void frmAziende::AbilitaTastiDettaglio(int stato)
{
    const bool sfoglia = stato == ModClassi::tipoNessuna;
    cmdNuovoDett->setVisible(sfoglia);
    cmdAnnullaDett->setVisible(!sfoglia);
    cmdSalvaDett->setEnabled(!sfoglia);
    cmdEliminaDett->setEnabled(stato == ModClassi::tipoTrovato);
    // No document while a detail row is being edited.
    cmdGeneraDoc->setEnabled(sfoglia);
    TastiDettaglioAzienda();
}

void frmAziende::TastiDettaglioAzienda()
{
    // A page whose row is the company's own (the instrument) sets them its way.
    if (PaginaFinestra* p = PaginaCorrente()) {
        p->RegolaTasti();
        // A tab of one row of the company (its revisions): nothing is added
        // or copied, Save and Delete as the page gives.
        if (const auto tasti = p->TastiRigaRecord()) {
            cmdSalvaDett->setEnabled(tasti->salva);
            cmdEliminaDett->setEnabled(tasti->elimina);
        }
    }
}

void frmAziende::AbilitaTastoDettaglio(TastoDettaglio tasto, bool abilita)
{
    QWidget* const tasti[] = {fraTastiDett, cmdNuovoDett, cmdSalvaDett, cmdEliminaDett};
    tasti[size_t(tasto)]->setEnabled(abilita);
}

void frmAziende::AbilitaAreaDettaglio(bool abilita)
{
    if (PaginaFinestra* p = PaginaCorrente()) {
        p->Abilita(abilita);
        if (const auto* d = qobject_cast<const PaginaDettaglio*>(p); d && !d->EliminaInModifica())
            cmdEliminaDett->setEnabled(false);
    }
    cmdDuplicaDett->setEnabled(false);
}

void frmAziende::RigaLetta(bool elimina)
{
    cmdDuplicaDett->setEnabled(true);
    if (elimina) cmdEliminaDett->setEnabled(true);
}

void frmAziende::ModalitaDettaglio(bool abilita)
{
    const int t = SSTab->currentIndex();
    AbilitaAreaDettaglio(abilita);
    AbilitaSchede(!abilita);
    PulisciDettaglio(t);
}

void frmAziende::PulisciDettaglio(int tab)
{
    cmdDuplicaDett->setEnabled(false);
    if (tab < 0 || tab >= int(pagine_.size())) return;
    if (PaginaFinestra* p = pagine_[size_t(tab)]) p->Pulisci();
}

void frmAziende::FocusDettaglio()
{
    if (const PaginaFinestra* p = PaginaCorrente())
        if (usrText* t = p->PrimoCampo()) t->SetFocus();
}

void frmAziende::ImpostaFocus()
{
    PaginaFinestra::FuocoRecord(PaginaCorrente(), azienda_->TipoOper != ModClassi::tipoNessuna, txtDittaCod);
    AziendaVariata = false;
    Dati->MemorizzaValori();
}

void frmAziende::VariazioneCampo()
{
    if (azienda_->TipoOper != ModClassi::tipoTrovato || AziendaVariata) return;
    AziendaVariata = true;
    // Until saved or cancelled, the company's data pin the user to this tab.
    AbilitaSchede(false);
    if (PaginaFinestra* p = PaginaCorrente()) p->Variazione();
}

void frmAziende::RipristinaForm()
{
    SSTab->setCurrentIndex(0);
    PulisciCampi();
    OnOffControlliForm();
    ImpostaFocus();
}

void frmAziende::PulisciCampi()
{
    ControlliScheda::SvuotaCampi(this);
    // The production cycle and the instrument error too: a company begun
    // next must not inherit those of the one let go.
    Scheda->txtDesAttivita->clear();
    Strumento->AzzeraErrore();
    QCoreApplication::processEvents();
    azienda_->Pulisci();
}

void frmAziende::ValoriRegistrati()
{
    AziendaVariata = false;
    Dati->MemorizzaValori();
}

void frmAziende::RicaricaAzienda()
{
    Dati->LeggiAzienda();
    OnOffControlliForm();
    ImpostaFocus();
}

// The point where the window lets go of its company; no lock is held.
void frmAziende::SbloccaAzienda() {}
