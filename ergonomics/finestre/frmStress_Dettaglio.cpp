// The detail mechanism of the stress window's list tabs: one set of detail
// buttons for the current tab's page, the detail state, the check of the
// current page, and what the pages ask of the window.
#include "ergonomics/finestre/frmStress.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/finestre/frmStress_Ambienti.h"
#include "ergonomics/finestre/frmStress_Gruppi.h"
#include "ergonomics/finestre/frmStress_Lavoratori.h"
#include "ergonomics/finestre/frmStress_Questionari.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

namespace ui = platform::ui;

PaginaFinestra* frmStress::PaginaCorrente() const { return qobject_cast<PaginaFinestra*>(SSTab->currentWidget()); }

std::array<PaginaStress*, 4> frmStress::Elenchi() const { return {Ambienti, Lavoratori, Gruppi, Questionari}; }

void frmStress::GrigliaLavo() { Lavoratori->Carica(); }

qint32 frmStress::CodiceDitta() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtDittaCod->text()));
}

bool frmStress::RecordCaricato() const { return azienda_->TipoOper == ModClassi::tipoTrovato; }

void frmStress::AbilitaNuovoDettaglio(bool attivo)
{
    fraTastiDett->setEnabled(attivo);
    cmdNuovoDett->setEnabled(attivo);
}

void frmStress::AbilitaEliminaDettaglio(bool attivo) { cmdEliminaDett->setEnabled(attivo); }

QString frmStress::Titolo() const { return windowTitle(); }

bool frmStress::Corrente(const QWidget* pagina) const { return pagina && SSTab->currentWidget() == pagina; }

void frmStress::ImpostaTastiDett(int stato)
{
    statoDettaglio_ = stato;
    const bool sfoglia = stato == ModClassi::tipoNessuna;
    cmdNuovoDett->setVisible(sfoglia);
    cmdAnnullaDett->setVisible(!sfoglia);
    cmdSalvaDett->setEnabled(!sfoglia);
    cmdEliminaDett->setEnabled(stato == ModClassi::tipoTrovato);
    // No document while a row is being edited.
    cmdGeneraDoc->setEnabled(sfoglia && azienda_->TipoOper != ModClassi::tipoNessuna);
}

void frmStress::AbilitaFrameDett(bool on)
{
    if (PaginaFinestra* pagina = PaginaCorrente()) pagina->Abilita(on);
}

void frmStress::AttivaDettaglio(bool on)
{
    AbilitaFrameDett(on);
    AbilitaSchede(!on);
    if (PaginaFinestra* pagina = PaginaCorrente()) pagina->Pulisci();
}

void frmStress::FuocoDettaglio()
{
    if (PaginaFinestra* pagina = PaginaCorrente()) pagina->Rifiutato();
}

bool frmStress::ControllaDettaglio()
{
    const PaginaFinestra* pagina = PaginaCorrente();
    return !pagina || pagina->Controlla();
}

void frmStress::cmdNuovoDett_Click()
{
    if (PaginaFinestra* pagina = PaginaCorrente(); pagina && pagina->Nuovo()) return;
    ImpostaTastiDett(ModClassi::tipoNuovo);
    AttivaDettaglio(true);
}

void frmStress::cmdAnnullaDett_Click()
{
    ImpostaTastiDett(ModClassi::tipoNessuna);
    AttivaDettaglio(false);
}

void frmStress::cmdSalvaDett_Click()
{
    if (!ControllaDettaglio()) {
        // A check that tells its own refusal (the revisions') has said it.
        if (const PaginaFinestra* p = PaginaCorrente(); !p || !p->SpiegaRifiuto())
            ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation,
                       ModSicurCant::TestoMessaggio(101));
        FuocoDettaglio();
        return;
    }
    // The detail buttons serve the lists.
    PaginaStress* pagina = qobject_cast<PaginaStress*>(PaginaCorrente());
    // A row that could not be stored stays on screen, to be saved again or
    // cancelled.
    if (pagina && !pagina->Registra()) return;
    ImpostaTastiDett(ModClassi::tipoNessuna);
    AbilitaFrameDett(false);
    AbilitaSchede(true);
    if (pagina) pagina->Pulisci();
}

void frmStress::cmdEliminaDett_Click()
{
    PaginaStress* pagina = qobject_cast<PaginaStress*>(PaginaCorrente());
    if (!pagina) return;
    if (!pagina->Elimina()) {
        FuocoDettaglio();
        return;
    }
    ImpostaTastiDett(ModClassi::tipoNessuna);
    AttivaDettaglio(false);
}
