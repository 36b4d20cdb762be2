// The company's own commands in the company window: code entry, the company
// and municipality lookups, New, Cancel, Save and Delete.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_DatiAzienda.h"
#include "company/finestre/frmAziende_Strumento.h"

#include "company/dati/EliminaAzienda.h"
#include "company/dati/ModAziende.h"
#include "company/dati/Revisioni.h"
#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/SchedaAzienda.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "forms/FinestraComune.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace ui = platform::ui;

namespace {

qint32 Codice(const usrText* campo) { return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(campo->text())); }

} // namespace

qint64 frmAziende::CodiceRecord() const { return Codice(txtDittaCod); }

bool frmAziende::RecordCaricato() const
{
    return azienda_ && azienda_->TipoOper == ModClassi::tipoTrovato && CodiceRecord() > 0;
}

double frmAziende::ErroreStrumento() const { return Strumento->Errore(); }

void frmAziende::txtDittaCod_RiValidate(bool& Cancel)
{
    if (Codice(txtDittaCod) != 0) Dati->LeggiAzienda();
    if (azienda_->TipoOper != ModClassi::tipoNessuna) {
        OnOffControlliForm();
        ImpostaFocus();
    } else {
        Cancel = true;
        txtDittaCod->SetFocus();
    }
}

void frmAziende::cmdLook_Click(int Index)
{
    if (Index == 0 || Index == 1) {
        Scheda->CercaComune(Index);
    } else if (Index == 2) {
        if (ModClassi::CercaConLookUp(QStringLiteral("Aziende"), txtDittaCod, QString(), 0, 0, nullptr))
            RicaricaAzienda();
    }
}

void frmAziende::cmdNuovo_Click()
{
    // A code typed and never confirmed is dropped: the new company receives
    // the next free code at its first save.
    txtDittaCod->LetText(QString());
    azienda_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    ImpostaFocus();
}

void frmAziende::cmdAnnulla_Click()
{
    if (AziendaVariata && !FinestraComune::ChiudereSenzaRegistrare(this)) return;
    SbloccaAzienda();
    RipristinaForm();
}

void frmAziende::cmdSalva_Click()
{
    cAziende& a = *azienda_;
    Dati->TrasferisciAzienda();
    if (!a.ControllaDati()) return;
    const QString codicePrima = txtDittaCod->text();
    if (a.TipoOper == ModClassi::tipoNuovo) {
        // A company begun with New gets the next free code.
        if (Codice(txtDittaCod) == 0) txtDittaCod->LetText(QString::number(a.NuovoCodice()));
        if (Codice(txtDittaCod) == 0) {
            txtDittaCod->LetText(codicePrima);
            ui::MsgBox(QStringLiteral("Non è stato possibile attribuire il codice azienda."),
                       ui::vbOKOnly | ui::vbExclamation, windowTitle());
            return;
        }
        a.DittaCod = Codice(txtDittaCod);
    }
    a.Salva(txtDittaCod->text(), NomeUtente);
    const PaginaFinestra* p = PaginaCorrente();
    if (a.StatoOper() != ModClassi::statoOk) {
        // The executor has shown the error and kept nothing: so does the
        // window, which stays as it was before the save.
        txtDittaCod->LetText(codicePrima);
        const bool variata = AziendaVariata;
        const auto valori = Dati->Valori();
        ImpostaFocus();
        AziendaVariata = variata;
        Dati->Valori() = valori;
        return;
    }
    // Saved from the company's data, it is read back (a new one is stored
    // now); saved with its revisions, they stay as typed.
    if (p && p->RileggiRecord()) {
        a.LeggiNuovo(txtDittaCod->text(), NomeUtente, 1, 1);
        AbilitaSchede(true);
        OnOffControlliForm();
    }
    ImpostaFocus();
}

void frmAziende::cmdElimina_Click()
{
    const QString domanda = QStringLiteral("La procedura cancellerà tutti i dati relativi all'azienda in gestione. ") +
                            QStringLiteral("\n") + QStringLiteral(" Confermi l'eliminazione della Ditta selezionata? ");
    if (ui::MsgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, windowTitle()) == ui::vbNo) return;
    if (Dati->EliminaAzienda()) RipristinaForm();
}
