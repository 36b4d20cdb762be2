// The company's own data in the company window: code entry, the company and
// municipality lookups, showing and collecting the company, New, Cancel,
// Save, Delete and the check of the revision rows.
#include "company/finestre/frmAziende.h"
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
#include <QTabWidget>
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

bool frmAziende::LeggiAzienda()
{
    azienda_->ReviModulo = qint16(ModuloCorrente);
    const bool trovata = azienda_->LeggiNuovo(txtDittaCod->text(), NomeUtente, 1, 1);
    MostraAzienda();
    return trovata;
}

void frmAziende::MostraAzienda()
{
    cAziende& a = *azienda_;
    if (a.TipoOper == ModClassi::tipoNessuna) return;
    Scheda->Mostra(ModAziende::Scheda(a));
    lblRaso->setText(Scheda->txtRaso->text());
    if (ModuloCorrente == 4 || ModuloCorrente == 5) Strumento->MostraStrumentoAzienda();
    AziendaVariata = false;
    MemorizzaValori();
}

void frmAziende::TrasferisciAzienda()
{
    cAziende& a = *azienda_;
    a.DittaCod = Codice(txtDittaCod);
    a.ReviModulo = qint16(ModuloCorrente);
    ModAziende::RiportaScheda(Scheda->Dati(), a);
    Strumento->TrasferisciStrumento();
}

void frmAziende::txtDittaCod_RiValidate(bool& Cancel)
{
    if (Codice(txtDittaCod) != 0) LeggiAzienda();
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

QList<usrText*> frmAziende::CampiAzienda() const
{
    QList<usrText*> campi = Scheda->Campi();
    campi << Strumento->txtLuogoMisure << Strumento->txtPersQualif << Strumento->txtDataMisure;
    return campi;
}

void frmAziende::MemorizzaValori() { valoriMostrati_.Memorizza(CampiAzienda()); }

void frmAziende::CampoAzienda_Cambia(const usrText* campo)
{
    // Keys that change nothing (Tab, arrows) are no change.
    if (valoriMostrati_.Variato(campo)) VariazioneCampo();
}

void frmAziende::txtRaso_Cambia()
{
    if (Scheda->txtRaso->text() != azienda_->DittaRaso) VariazioneCampo();
    lblRaso->setText(Scheda->txtRaso->text());
}

void frmAziende::txtDesAttivita_Change()
{
    if (azienda_ && Scheda->txtDesAttivita->toPlainText() != azienda_->DittaDesAttivita) VariazioneCampo();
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
    TrasferisciAzienda();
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
    const int t = SSTab->currentIndex();
    if (a.StatoOper() != ModClassi::statoOk) {
        // The executor has shown the error and kept nothing: so does the
        // window, which stays as it was before the save.
        txtDittaCod->LetText(codicePrima);
        const bool variata = AziendaVariata;
        const auto valori = valoriMostrati_;
        ImpostaFocus();
        AziendaVariata = variata;
        valoriMostrati_ = valori;
        return;
    }
    if (t == 0 || t == 1) {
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
    if (EliminaAzienda()) RipristinaForm();
}

bool frmAziende::EliminaAzienda()
{
    // Its rows in every table (shared with the stress window).
    return ModAziende::EliminaAzienda(*azienda_);
}

bool frmAziende::ControllaRevisioni()
{
    QStringList descrizioni, date;
    for (size_t i = 0; i < 6; ++i) {
        descrizioni << Scheda->txtDesRev[i]->text();
        date << Scheda->txtDataRev[i]->text();
    }
    return ModAziende::ControllaRevisioni(descrizioni, date) == ModAziende::EsitoRevisioni::Valide;
}
