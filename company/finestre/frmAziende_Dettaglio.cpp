// The detail commands of the company window's list tabs (New, Cancel, Save,
// Delete, Duplicate), which reach the current tab's page; the check and the
// save of the detail record, and the opening of the windows of other
// subsystems.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Pagina.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/cRecord.h"
#include "forms/SchedaAzienda.h"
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

namespace {

bool Vuoto(const usrText* t) { return t->text().trimmed().isEmpty(); }

} // namespace

// ------------------------------------------------------------ other windows

bool frmAziende::ApriFinestra(const QString& nome, const Prepara& prima, const Prepara& dopo)
{
    QWidget* w = RegistroFinestre::Registrata(nome) ? RegistroFinestre::Crea(nome) : nullptr;
    if (w && prima && !prima(w)) {
        delete w;
        w = nullptr;
    }
    if (!w) {
        ui::MsgBox(QStringLiteral("La finestra richiesta non è disponibile in questa installazione."),
                   ui::vbOKOnly | ui::vbInformation, windowTitle());
        return false;
    }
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
    if (const PaginaDettaglio* p = pagine_[size_t(SSTab->currentIndex())]) return p->Controlla();
    switch (SSTab->currentIndex()) {
    case 0: return !Vuoto(Scheda->txtRaso);
    case 11: return ControllaRevisioni();
    default: return true;
    }
}

usrText* frmAziende::CampoChiave(int tab) const
{
    if (tab < 0 || tab >= int(pagine_.size())) return nullptr;
    const PaginaDettaglio* p = pagine_[size_t(tab)];
    return p ? p->CampoChiave() : nullptr;
}

bool frmAziende::RegistraDettaglio()
{
    const int t = SSTab->currentIndex();
    if (const auto& registra = Schede[size_t(t)].Registra) return registra();
    // The revisions are the company's: its own save stores them.
    if (t == 11) {
        TrasferisciAzienda();
        if (!azienda_->ControllaDati()) return false;
        cmdSalva_Click();
        return azienda_->StatoOper() == ModClassi::statoOk;
    }
    SchedaDettaglio& s = Schede[size_t(t)];
    usrText* chiave = CampoChiave(t);
    if (!s.record || !s.Trasferisci || !chiave) return true;
    s.Trasferisci();
    const int prima = s.record->TipoOper;
    if (prima == ModClassi::tipoTrovato)
        s.record->Aggiorna(chiave->text(), NomeUtente);
    else
        s.record->Inserisci();
    if (s.DopoRegistra) s.DopoRegistra(prima);
    return s.record->StatoOper() == ModClassi::statoOk;
}

// ------------------------------------------------------------------ commands

void frmAziende::cmdNuovoDett_Click()
{
    const int t = SSTab->currentIndex();
    if (const auto& nuovo = Schede[size_t(t)].Nuovo) {
        // The tab's own window takes the place of the new-record state.
        PulisciDettaglio(t);
        nuovo();
        PulisciDettaglio(t);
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
    const int t = SSTab->currentIndex();
    if (!ControllaDettaglio()) {
        // The revision check has said what is wrong.
        if (t != 11)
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
    const int t = SSTab->currentIndex();
    int stato = ModClassi::statoOk;
    if (PaginaDettaglio* p = pagine_[size_t(t)]) {
        stato = p->Elimina(windowTitle());
    } else if (t == 2) {
        // The instrument is the company's own row: its association goes.
        if (ui::MsgBox(QStringLiteral("Elimino lo strumento di misura dall'azienda?"),
                       ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, windowTitle()) == ui::vbNo)
            return;
        RimuoviStrumento();
        stato = azienda_->StatoOper();
    }
    if (stato != ModClassi::statoOk) {
        FocusDettaglio();
        return;
    }
    AbilitaTastiDettaglio(ModClassi::tipoNessuna);
    ModalitaDettaglio(false);
}

void frmAziende::cmdDuplicaDett_Click()
{
    if (PaginaDettaglio* p = pagine_[size_t(SSTab->currentIndex())]) p->Duplica(CodiceDitta());
}
