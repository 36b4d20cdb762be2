/*
 * Moves a company's data between the record held by the window and the sheet's fields, and reports
 * typed changes to the window. Reading goes from the code field to the record, then to the sheet
 * and the name label; collecting goes the other way. The record is reached through a reference to
 * the window's own pointer, so a company created after this page is seen here without being handed
 * over. Ordinary fields are compared with the texts kept by MemorizzaValori, while the name and
 * the production cycle are compared with the record itself.
 */
#include "company/finestre/frmAziende_DatiAzienda.h"
#include "company/finestre/frmAziende_Strumento.h"

#include "company/dati/EliminaAzienda.h"
#include "company/dati/ModAziende.h"
#include "company/dati/Revisioni.h"
#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/PaginaSchedaAzienda.h"
#include "forms/SchedaAzienda.h"
#include "forms/usrText.h"

#include <QLabel>
#include <QTextEdit>

PaginaDatiAzienda::PaginaDatiAzienda(QWidget* parent, IOspiteAzienda* ospite, const std::unique_ptr<cAziende>& azienda,
                                     SchedaAzienda* scheda, usrText* codice, QLabel* raso, PaginaStrumento* strumento)
    : PaginaAzienda(parent, ospite), azienda_(azienda), scheda_(scheda), codice_(codice), raso_(raso),
      strumento_(strumento)
{
    // Its controls are the sheet's, on the tabs: the page itself shows nothing.
    hide();
    // Typed keys in the company's fields mark it changed; code filling a
    // field does not.
    for (usrText* t : CampiAzienda())
        connect(t, &usrText::Cambia, this, [this, t] { CampoAzienda_Cambia(t); });
    connect(scheda_->txtRaso, &usrText::Cambia, this, &PaginaDatiAzienda::txtRaso_Cambia);
    connect(scheda_->txtDesAttivita, &QTextEdit::textChanged, this, &PaginaDatiAzienda::txtDesAttivita_Change);
    // The revisions' tab shows the company's rows as stored; rows of one
    // half only are refused without a message of their own.
    scheda_->PaginaRevisioni()->ImpostaRevisioni(
        [this]() -> std::optional<DatiScheda> {
            // The pointer is looked at when the page asks, so this can be set up before a company
            // exists.
            if (!azienda_) return std::nullopt;
            return ModAziende::Scheda(*azienda_);
        },
        [](const QStringList& descrizioni, const QStringList& date) {
            return ModAziende::RevisioniAmmesse(descrizioni, date, ModAziende::RigheIncongruenti::Taciute);
        });
}

bool PaginaDatiAzienda::LeggiAzienda()
{
    azienda_->ReviModulo = qint16(ModuloCorrente);
    const bool trovata = azienda_->LeggiNuovo(codice_->text(), NomeUtente, 1, 1);
    // Runs also when nothing was found; MostraAzienda decides from the record's TipoOper whether
    // there is something to show.
    MostraAzienda();
    return trovata;
}

void PaginaDatiAzienda::MostraAzienda()
{
    cAziende& a = *azienda_;
    if (a.TipoOper == ModClassi::tipoNessuna) return;
    scheda_->Mostra(ModAziende::Scheda(a));
    raso_->setText(scheda_->txtRaso->text());
    if (ModuloCorrente == 4 || ModuloCorrente == 5) strumento_->MostraStrumentoAzienda();
    // The window is told last, once the sheet and, for modules 4 and 5, the instrument's fields
    // hold their new texts.
    Finestra().ValoriRegistrati();
}

void PaginaDatiAzienda::TrasferisciAzienda()
{
    cAziende& a = *azienda_;
    a.DittaCod = qint32(Finestra().CodiceRecord());
    a.ReviModulo = qint16(ModuloCorrente);
    // Nothing is stored here: frmAziende::RegistraRecord calls this first, then has the record
    // checked and saved.
    ModAziende::RiportaScheda(scheda_->Dati(), a);
    strumento_->TrasferisciStrumento();
}

bool PaginaDatiAzienda::ControllaRevisioni() { return scheda_->PaginaRevisioni()->ControllaRevisioni(); }

bool PaginaDatiAzienda::EliminaAzienda()
{
    // Its rows in every table (shared with the stress window).
    return ModAziende::EliminaAzienda(*azienda_);
}

QList<usrText*> PaginaDatiAzienda::CampiAzienda() const
{
    QList<usrText*> campi = scheda_->Campi();
    // The constructor already asks for this list, so the instrument page must have created these
    // three fields by then. The list also feeds MemorizzaValori and CampiVariati: a field added
    // here is connected, memorised and compared together.
    campi << strumento_->txtLuogoMisure << strumento_->txtPersQualif << strumento_->txtDataMisure;
    return campi;
}

void PaginaDatiAzienda::MemorizzaValori() { valoriMostrati_.Memorizza(CampiAzienda()); }

bool PaginaDatiAzienda::CampiVariati() const
{
    for (const usrText* c : CampiAzienda())
        if (valoriMostrati_.Variato(c)) return true;
    // The name and the production cycle count as soon as they hold any text, which fits a new
    // company, whose fields start empty.
    return !scheda_->txtRaso->text().isEmpty() || !scheda_->txtDesAttivita->toPlainText().isEmpty();
}

void PaginaDatiAzienda::CampoAzienda_Cambia(const usrText* campo)
{
    // Keys that change nothing (Tab, arrows) are no change.
    if (valoriMostrati_.Variato(campo)) Finestra().VariazioneCampo();
}

void PaginaDatiAzienda::txtRaso_Cambia()
{
    if (scheda_->txtRaso->text() != azienda_->DittaRaso) Finestra().VariazioneCampo();
    raso_->setText(scheda_->txtRaso->text());
}

void PaginaDatiAzienda::txtDesAttivita_Change()
{
    // QTextEdit signals texts set by code too, even before a company is loaded, hence the null
    // test. While the record's own text is being shown the comparison finds no difference.
    if (azienda_ && scheda_->txtDesAttivita->toPlainText() != azienda_->DittaDesAttivita) Finestra().VariazioneCampo();
}
