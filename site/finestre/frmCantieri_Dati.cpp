// The site record in the site window: code entry and lookup, showing and
// collecting the site (each page its part), New, Save, Cancel, Delete, the
// changed-record state and the site's principal.
#include "site/finestre/frmCantieri.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/EliminaCantiere.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Attrezzature.h"
#include "site/finestre/frmCantieri_Demolizione.h"
#include "site/finestre/frmCantieri_Descrittivi.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Pagina.h"
#include "site/finestre/frmCantieri_Ponteggio.h"
#include "site/finestre/frmCantieri_Principali.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace ui = platform::ui;

// The fields of the general page plus the principal's code, which the window itself holds.
// Memorizza and ModificheNonRegistrate both work on this list, so a field added here is both
// remembered and compared.
QList<usrText*> frmCantieri::CampiCantiere() const { return Generali->CampiCantiere() << txtPrincCod; }

void frmCantieri::CampoCantiere_Cambia(const usrText* campo)
{
    // Keys that change nothing (Tab, arrows) are no change.
    if (valoriMostrati_.Variato(campo)) VariazioneCampo();
}

// These texts are not compared with a remembered value: a change counts unless it comes from
// VisualizzaCantiere filling the pages.
void frmCantieri::TestoCantiere_Cambia()
{
    if (!inVisualizzazione_) VariazioneCampo();
}

// A code of 0 reads nothing, so the operation type already set decides. A new site therefore
// passes with its code still blank, while with no site open the focus is kept on the code.
void frmCantieri::txtCantCod_RiValidate(bool& Cancel)
{
    if (CodiceCantiere() != 0) LeggiCantiere();
    if (cantiere_->TipoOper != ModClassi::tipoNessuna) {
        OnOffControlliForm();
        PosizionaFocus();
    } else {
        Cancel = true;
        txtCantCod->SetFocus();
    }
}

// ReviModulo is set on the record before the read, as it is ahead of each other read in these
// methods.
void frmCantieri::LeggiCantiere()
{
    cantiere_->ReviModulo = qint16(ModuloCorrente);
    cantiere_->LeggiNuovo(QString::number(CodiceCantiere()), NomeUtente, 1, 1);
    VisualizzaCantiere();
}

void frmCantieri::ApriCantiere()
{
    LeggiCantiere();
    OnOffControlliForm();
    PosizionaFocus();
}

// The two contractors' lists are refilled before the test on the operation type, so they are
// renewed even when no site was found. In that case the method stops there and leaves the fields
// and the changed state as they were.
void frmCantieri::VisualizzaCantiere()
{
    Ponteggio->CaricaImpresePonteggio();
    Demolizione->CaricaImpreseDemolizione();
    const cCantieri& c = *cantiere_;
    if (c.TipoOper == ModClassi::tipoNessuna) return;
    // Filling the fields raises the same change signals as typing. While this flag is up
    // VariazioneCampo ignores them; without it, showing a site would mark it as changed and lock
    // the other tabs.
    inVisualizzazione_ = true;
    lblRaso->setText(c.CantRaso);
    for (PaginaCantiere* p : Pagine()) p->MostraCantiere(c);
    if (ModuloCorrente == 2) {
        txtPrincCod->LetText(QString::number(c.CantImprPrinc));
        VisualizzaImpresaPrincipale();
    }
    inVisualizzazione_ = false;
    // The module's sheet, if it has one.
    if (ModuloCorrente == 13) Ponteggio->CaricaPonteggio();
    if (ModuloCorrente == 14) Demolizione->CaricaDemolizione();
    // The remembered values are taken after the last field is filled, and the changed state is
    // cleared after the sheets are loaded, so that nothing done while loading counts as the user's
    // change.
    valoriMostrati_.Memorizza(CampiCantiere());
    CampiVariati = false;
}

// With code 0, or a company that cannot be read, the record is emptied and the name stays blank,
// so the labels do not keep the previous principal. The record used is the one the Imprese page
// hands out, and its former content is replaced.
void frmCantieri::VisualizzaImpresaPrincipale()
{
    cAziende& a = Imprese->Azienda();
    QString nome;
    if (CodicePrincipale() != 0 && a.Leggi(QString::number(CodicePrincipale()), 0))
        nome = a.DittaRaso;
    else
        a.Pulisci();
    // The principal's data in the labels of its tab.
    Principali->VisualizzaDatiImpresa(a);
    Principali->MostraPrincipale(nome);
    lblPrincDes->setText(nome);
}

// The new code and the recalculated charges must be in the window before the last call, because
// AggiornaImpresaPrincipale takes both from there. Any answer but Yes changes nothing.
void frmCantieri::ImpostaImpresaPrincipale()
{
    if (ui::MsgBox(QStringLiteral("Considero l'azienda come azienda principale?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1, windowTitle()) != ui::vbYes)
        return;
    txtPrincCod->LetText(Imprese->txtImprCod->text());
    Generali->CalcolaOneriContratto();
    AggiornaImpresaPrincipale();
}

// Reads the stored site again, changes only the principal and the safety amount, and writes it
// back. Texts typed on the pages and not yet saved are not collected, so they are not stored by
// this route. False means that the read or the update failed; only the failed read gives a message
// here.
bool frmCantieri::AggiornaImpresaPrincipale()
{
    cCantieri& c = *cantiere_;
    c.ReviModulo = qint16(ModuloCorrente);
    if (!c.Leggi(QString::number(CodiceCantiere()), 0)) {
        ui::MsgBox(QStringLiteral("Errore in fase di lettura / Aggiornamento Cantiere"), ui::vbOKOnly | ui::vbInformation,
                   windowTitle());
        return false;
    }
    // The revisions read are written back as they were; the new principal's
    // set is read afterwards.
    c.CantImprPrinc = CodicePrincipale();
    c.CantImpLavoriSic = Generali->Importo(Generali->txtImpLavoriSic);
    c.Aggiorna(QString::number(CodiceCantiere()), NomeUtente);
    if (c.StatoOper() != ModClassi::statoOk) return false;
    // The principal and its charges are stored as shown.
    valoriMostrati_.Memorizza(CampiCantiere());
    c.ReviImprPrinc = c.CantImprPrinc;
    c.LeggiRevisioni();
    CaricaRevisioni();
    GrigliaLavo();
    Attrezzature->Carica();
    GrigliaAtti();
    VisualizzaImpresaPrincipale();
    return true;
}

// Copies the window into the record and stores nothing; cmdSalva_Click does that afterwards.
// Outside module 2 the principal is not taken from the window, so the record keeps the one it has.
void frmCantieri::ScriviCantiere()
{
    cCantieri& c = *cantiere_;
    c.CantCod = CodiceCantiere();
    c.ReviModulo = qint16(ModuloCorrente);
    for (PaginaCantiere* p : Pagine()) p->RiportaCantiere(c);
    if (ModuloCorrente == 2) {
        c.CantImprPrinc = CodicePrincipale();
        c.ReviImprPrinc = c.CantImprPrinc;
    }
}

void frmCantieri::cmdNuovo_Click()
{
    // A code typed and never confirmed is dropped, as the company window
    // does: the new site receives the next free code at its first save.
    txtCantCod->LetText(QString());
    cantiere_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    PosizionaFocus();
}

void frmCantieri::cmdSalva_Click()
{
    cCantieri& c = *cantiere_;
    ScriviCantiere();
    // The data are checked before a code is requested, so a refused save does not ask for one.
    if (!c.ControllaDati()) return;
    // Kept so that a failed insert can put it back. If the field is blank, NuovoCodice gives 41
    // and the insert fails, the field becomes blank again and the next save asks for a code anew.
    const QString codicePrima = txtCantCod->text();
    if (c.TipoOper == ModClassi::tipoNuovo) {
        if (CodiceCantiere() == 0) txtCantCod->LetText(QString::number(c.NuovoCodice()));
        // Still 0 after the request means that no code was obtained, and a site must not be
        // inserted without one.
        if (CodiceCantiere() == 0) {
            txtCantCod->LetText(codicePrima);
            ui::MsgBox(QStringLiteral("Non è stato possibile attribuire il codice cantiere."),
                       ui::vbOKOnly | ui::vbExclamation, windowTitle());
            return;
        }
        // ScriviCantiere ran before the code was assigned, so the record must be given it again.
        c.CantCod = CodiceCantiere();
        c.Inserisci();
    } else {
        c.Aggiorna(QString::number(CodiceCantiere()), NomeUtente);
    }
    if (c.StatoOper() != ModClassi::statoOk) {
        // Nothing was stored: the window keeps what was typed, changed state
        // included.
        if (c.TipoOper == ModClassi::tipoNuovo) txtCantCod->LetText(codicePrima);
        const bool variati = CampiVariati;
        PosizionaFocus();
        CampiVariati = variati;
        return;
    }
    // Saved from its own data: read again as stored.
    if (Pagina() == Generali || Pagina() == Descrittivi) {
        c.ReviModulo = qint16(ModuloCorrente);
        c.LeggiNuovo(QString::number(CodiceCantiere()), NomeUtente, 1, 1);
        AbilitaSchede(true);
        OnOffControlliForm();
    }
    valoriMostrati_.Memorizza(CampiCantiere());
    PosizionaFocus();
}

// The principals' text is compared with the record separately from CampiVariati. The question
// comes only if one of the two shows a change, and a refusal leaves the window as it is.
void frmCantieri::cmdAnnulla_Click()
{
    if ((CampiVariati || Principali->TestoVariato(*cantiere_)) && !FinestraComune::ChiudereSenzaRegistrare(this))
        return;
    ReimpostaFinestra();
}

void frmCantieri::cmdElimina_Click()
{
    Elimina_Cantiere();
    ReimpostaFinestra();
}

// The second button is the default, so pressing Enter alone means No. The code is taken from the
// window just before the deletion, which works on the record.
bool frmCantieri::Elimina_Cantiere()
{
    const QString domanda =
        QStringLiteral("La procedura cancellerà tutti i dati relativi al cantiere / appalto in gestione : ") +
        QStringLiteral("\n") +
        QStringLiteral(" PSC, POS, PIMUS, PIDEM, DUVRI. Confermi l'eliminazione del cantiere / appalto selezionato? ");
    if (ui::MsgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, windowTitle()) != ui::vbYes)
        return false;
    cantiere_->CantCod = CodiceCantiere();
    return ModCantieri::EliminaCantiere(*cantiere_, windowTitle());
}

// Acts once, at the first change of a site that was found: later ones stop at CampiVariati. That
// first change disables the other tabs, so the edit must be saved or cancelled before moving on. A
// new site is not marked here; ModificheNonRegistrate compares its fields instead.
void frmCantieri::VariazioneCampo()
{
    if (!cantiere_ || inVisualizzazione_) return;
    if (cantiere_->TipoOper != ModClassi::tipoTrovato || CampiVariati) return;
    CampiVariati = true;
    AbilitaSchede(false);
    if (const PaginaCantiere* p = Pagina(); p && p->TastiScheda()) {
        cmdSalvaDemoPont->setEnabled(true);
        cmdAnnullaDemoPont->setEnabled(true);
    }
}

// Goes from the flags to the page checks, then to the open detail, and stops at the first change
// found. An enabled cmdSalvaDemoPont counts as a pending change, since VariazioneCampo enables it
// at the first edit of a sheet.
bool frmCantieri::ModificheNonRegistrate() const
{
    if (!cantiere_ || scaricata_) return false;
    if (CampiVariati || cmdSalvaDemoPont->isEnabled()) return true;
    if (cantiere_->TipoOper == ModClassi::tipoTrovato && Principali->TestoVariato(*cantiere_)) return true;
    for (const PaginaCantiere* p : pagine_)
        if (p->ModificheInSospeso()) return true;
    if (statoDettaglio_ != 0 && ValoriDettaglio() != dettaglioMostrato_) return true;
    // A new site is not tracked key by key: its fields against those shown.
    if (cantiere_->TipoOper != ModClassi::tipoNuovo) return false;
    for (const usrText* c : CampiCantiere())
        if (valoriMostrati_.Variato(c)) return true;
    if (!Generali->txtRaso->text().isEmpty()) return true;
    // The search goes down through all the window's descendants, so a text typed on a page not in
    // front counts too.
    for (const QTextEdit* t : findChildren<QTextEdit*>())
        if (!t->toPlainText().isEmpty()) return true;
    return false;
}

// The current tab stays enabled even with false, because Qt would move to another tab if it were
// disabled. With the tab at index 2 in front, false leaves only that one usable; hidden tabs are
// skipped.
void frmCantieri::AbilitaSchede(bool flag)
{
    for (int i = 0; i < SSTab->count(); ++i) {
        if (!SSTab->isTabVisible(i)) continue;
        SSTab->setTabEnabled(i, flag || i == SSTab->currentIndex());
    }
}
