// The detail commands of the company window's list tabs (New, Cancel, Save,
// Delete, Duplicate), which reach the current tab's page; the check and the
// save of the detail record, and the opening of the windows of other
// subsystems.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_DatiAzienda.h"
#include "company/finestre/frmAziende_Pagina.h"

#include "company/dati/cAziende.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/cRecord.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace ui = platform::ui;

// ------------------------------------------------------------ other windows

bool frmAziende::ApriFinestra(const QString& nome, const Prepara& prima, const Prepara& dopo)
{
    QWidget* w = RegistroFinestre::Crea(nome);
    if (!FinestraPrincipale::Preparata(w, prima, windowTitle())) return false;
    QPointer<QWidget> finestra(w);
    if (const auto mostra = RegistroFinestre::ModoMostra(nome)) {
        mostra(w);
    } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->exec();
    } else {
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
    }
    if (finestra && dopo) dopo(finestra);
    // A modal window that is not deleted on close goes now.
    if (finestra && !finestra->testAttribute(Qt::WA_DeleteOnClose) && !finestra->isVisible()) delete finestra.data();
    return true;
}

// ------------------------------------------------------------ check and save

bool frmAziende::ControllaDettaglio()
{
    const PaginaFinestra* p = PaginaCorrente();
    return !p || p->Controlla();
}

bool frmAziende::RegistraDettaglio()
{
    // The revisions' page stores them through the company's own save.
    PaginaFinestra* p = PaginaCorrente();
    return !p || p->Registra();
}

bool frmAziende::RegistraRecord()
{
    Dati->TrasferisciAzienda();
    if (!azienda_->ControllaDati()) return false;
    cmdSalva_Click();
    return azienda_->StatoOper() == ModClassi::statoOk;
}

// ------------------------------------------------------------------ commands

void frmAziende::cmdNuovoDett_Click()
{
    // The tab's own window takes the place of the new-record state.
    cmdDuplicaDett->setEnabled(false);
    if (PaginaFinestra* p = PaginaCorrente(); p && p->Nuovo()) {
        cmdDuplicaDett->setEnabled(false);
        return;
    }
    AbilitaTastiDettaglio(ModClassi::tipoNuovo);
    ModalitaDettaglio(true);
}

void frmAziende::cmdAnnullaDett_Click()
{
    AbilitaTastiDettaglio(ModClassi::tipoNessuna);
    ModalitaDettaglio(false);
}

void frmAziende::cmdSalvaDett_Click()
{
    if (!ControllaDettaglio()) {
        // A check that tells its own refusal (the revisions') has said it.
        if (const PaginaFinestra* p = PaginaCorrente(); !p || !p->SpiegaRifiuto())
            ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation,
                       ModSicurCant::TestoMessaggio(101));
        FocusDettaglio();
        return;
    }
    // A save the database refused (its warning shown) keeps what was typed.
    if (!RegistraDettaglio()) {
        FocusDettaglio();
        return;
    }
    AbilitaTastiDettaglio(ModClassi::tipoNessuna);
    ModalitaDettaglio(false);
}

void frmAziende::cmdEliminaDett_Click()
{
    // The page asks, deletes and shows; a row kept leaves its detail open.
    if (PaginaFinestra* p = PaginaCorrente(); p && !p->Elimina()) {
        FocusDettaglio();
        return;
    }
    AbilitaTastiDettaglio(ModClassi::tipoNessuna);
    ModalitaDettaglio(false);
}

void frmAziende::cmdDuplicaDett_Click()
{
    if (PaginaFinestra* p = PaginaCorrente()) p->Duplica();
}
