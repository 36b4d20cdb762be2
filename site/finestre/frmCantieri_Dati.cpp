// The site record in the site window: code entry and lookup, showing and
// collecting the site, New, Save, Cancel, Delete, the changed-record state
// and the municipality.
#include "site/finestre/frmCantieri.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ModSicurCant.h"
#include "forms/TestoMessaggio.h"
#include "forms/cComuni.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/EliminaCantiere.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Descrittivi.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"
#include "site/finestre/frmCantieri_Ponteggio.h"
#include "site/finestre/frmCantieri_Revisioni.h"
#include "forms/FinestraComune.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace ui = platform::ui;

namespace {

qint32 Numero(const QString& testo) { return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(testo)); }

QString Giorni(qint32 n) { return n == 0 ? QStringLiteral("---") : QString::number(n); }

} // namespace

QList<usrText*> frmCantieri::CampiCantiere() const
{
    const CantieriGenerali& g = *Generali;
    return {g.txtCap, g.txtCitta, g.txtCommitt, g.txtComuCod, g.txtCoordEsec, g.txtCoordProg,
            g.txtDirLavori, g.txtEntUomoGiorni, g.txtImpLavori, g.txtImpLavoriSic, g.txtInd, g.txtMaxLavPresunti,
            txtPrincCod, g.txtProv, g.txtRespLav};
}

void frmCantieri::CampoCantiere_Cambia(const usrText* campo)
{
    // Keys that change nothing (Tab, arrows) are no change.
    if (valoriMostrati_.Variato(campo)) VariazioneCampo();
}

void frmCantieri::TestoCantiere_Cambia()
{
    if (!inVisualizzazione_) VariazioneCampo();
}

void frmCantieri::MostraImporto(usrText* campo, double valore)
{
    const double arrotondato = modFunzioni::Arrotonda(valore, 2, modFunzioni::Meta::LontanoDaZero);
    campo->LetText(valore == 0 ? QString() : QString::number(arrotondato, 'f', 2).replace(u'.', u','));
    importi_.insert(campo, {campo->text(), valore});
}

double frmCantieri::Importo(const usrText* campo) const
{
    // The number itself while the field shows what was put there, the typed
    // amount otherwise.
    const auto it = importi_.constFind(campo);
    if (it != importi_.constEnd() && it->first == campo->text()) return it->second;
    QString testo = campo->text();
    try {
        return modFunzioni::Arrotonda(ModSicurCant::ValoreNumerico(testo), 2, modFunzioni::Meta::LontanoDaZero);
    } catch (const platform::Errore&) {
        return 0;
    }
}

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

void frmCantieri::VisualizzaCantiere()
{
    CaricaImprese(7);
    CaricaImprese(8);
    const cCantieri& c = *cantiere_;
    if (c.TipoOper == ModClassi::tipoNessuna) return;
    inVisualizzazione_ = true;
    CantieriGenerali& g = *Generali;
    g.txtRaso->LetText(c.CantRaso);
    lblRaso->setText(c.CantRaso);
    g.txtInd->LetText(c.CantInd);
    g.txtComuCod->LetText(c.CantComuCod);
    g.txtComuCod->setProperty("Tag", c.CantComuCod);
    g.txtCap->LetText(c.CantCap);
    g.txtCitta->LetText(c.CantCitta);
    g.txtProv->LetText(c.CantProv);
    g.txtCommitt->LetText(c.CantCommitt);
    g.txtDirLavori->LetText(c.CantDirLavori);
    g.txtDesAttivita->setPlainText(c.CantDesAttivita);
    g.txtRespLav->LetText(c.CantRespLav);
    g.txtCoordProg->LetText(c.CantCoordProg);
    g.txtCoordEsec->LetText(c.CantCoordEsec);
    g.txtMaxLavPresunti->LetText(c.CantMaxLavPresunti == 0 ? QString() : QString::number(c.CantMaxLavPresunti));
    MostraImporto(g.txtImpLavori, c.CantImpLavori);
    MostraImporto(g.txtImpLavoriSic, c.CantImpLavoriSic);
    g.txtEntUomoGiorni->LetText(c.CantEntUomoGiorni == 0 ? QString() : QString::number(c.CantEntUomoGiorni));
    const bool contratto = ModuloCorrente == 2;
    g.lblDataIniLav->setText(contratto ? c.CantDataIniLavDuvri : c.CantDataIniLav);
    g.lblDataFineLav->setText(contratto ? c.CantDataFineLavDuvri : c.CantDataFineLav);
    g.lblGiorniCantiere->setText(Giorni(contratto ? c.CantGiorniCantiereDuvri : c.CantGiorniCantiere));
    Descrittivi->txtDes[0]->setPlainText(c.CantDesColl);
    Descrittivi->txtDes[1]->setPlainText(c.CantDesArea);
    Descrittivi->txtDes[2]->setPlainText(c.CantDesOpere);
    Descrittivi->txtDes[3]->setPlainText(c.CantDesRischi);
    if (contratto) {
        Attivita->txtDesRelaInte->setPlainText(c.CantDesRelaInte);
        Imprese->txtDesLavAppalto->setPlainText(c.CantDesLavAppalto);
        txtPrincCod->LetText(QString::number(c.CantImprPrinc));
        VisualizzaImpresaPrincipale();
    }
    CaricaRevisioni();
    inVisualizzazione_ = false;
    if (ModuloCorrente == 13) PonteggioDemolizione->CaricaPonteggio();
    if (ModuloCorrente == 14) PonteggioDemolizione->CaricaDemolizione();
    valoriMostrati_.Memorizza(CampiCantiere());
    CampiVariati = false;
}

void frmCantieri::VisualizzaImpresaPrincipale()
{
    QString nome;
    if (CodicePrincipale() != 0 && azienda_->Leggi(QString::number(CodicePrincipale()), 0))
        nome = azienda_->DittaRaso;
    else
        azienda_->Pulisci();
    // The principal's data in the labels of its tab.
    VisualizzaDatiImpresa();
    Imprese->lblDesImprPrinc->setText(nome);
    lblPrincDes->setText(nome);
}

void frmCantieri::ScriviCantiere()
{
    cCantieri& c = *cantiere_;
    const CantieriGenerali& g = *Generali;
    c.CantCod = CodiceCantiere();
    c.ReviModulo = qint16(ModuloCorrente);
    c.CantRaso = g.txtRaso->text();
    c.CantInd = g.txtInd->text();
    c.CantComuCod = g.txtComuCod->text();
    c.CantCap = g.txtCap->text();
    c.CantCitta = g.txtCitta->text();
    c.CantProv = g.txtProv->text();
    c.CantCommitt = g.txtCommitt->text();
    c.CantDirLavori = g.txtDirLavori->text();
    c.CantDesAttivita = g.txtDesAttivita->toPlainText();
    c.CantRespLav = g.txtRespLav->text();
    c.CantCoordProg = g.txtCoordProg->text();
    c.CantCoordEsec = g.txtCoordEsec->text();
    c.CantMaxLavPresunti = Numero(g.txtMaxLavPresunti->text());
    c.CantImpLavori = Importo(g.txtImpLavori);
    c.CantImpLavoriSic = Importo(g.txtImpLavoriSic);
    c.CantEntUomoGiorni = Numero(g.txtEntUomoGiorni->text());
    const bool contratto = ModuloCorrente == 2;
    (contratto ? c.CantDataIniLavDuvri : c.CantDataIniLav) = g.lblDataIniLav->text();
    (contratto ? c.CantDataFineLavDuvri : c.CantDataFineLav) = g.lblDataFineLav->text();
    (contratto ? c.CantGiorniCantiereDuvri : c.CantGiorniCantiere) = Numero(g.lblGiorniCantiere->text());
    c.CantDesColl = Descrittivi->txtDes[0]->toPlainText();
    c.CantDesArea = Descrittivi->txtDes[1]->toPlainText();
    c.CantDesOpere = Descrittivi->txtDes[2]->toPlainText();
    c.CantDesRischi = Descrittivi->txtDes[3]->toPlainText();
    if (contratto) {
        c.CantDesRelaInte = Attivita->txtDesRelaInte->toPlainText();
        c.CantDesLavAppalto = Imprese->txtDesLavAppalto->toPlainText();
        c.CantImprPrinc = CodicePrincipale();
        c.ReviImprPrinc = c.CantImprPrinc;
    }
    for (int i = 0; i <= 5; ++i) {
        c.ReviDes(i) = Revisioni->txtDesRev[size_t(i)]->text();
        c.ReviData(i) = Revisioni->txtDataRev[size_t(i)]->text();
    }
}

void frmCantieri::cmdNuovo_Click()
{
    cantiere_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    PosizionaFocus();
}

void frmCantieri::cmdSalva_Click()
{
    cCantieri& c = *cantiere_;
    ScriviCantiere();
    if (!c.ControllaDati()) return;
    const QString codicePrima = txtCantCod->text();
    if (c.TipoOper == ModClassi::tipoNuovo) {
        if (CodiceCantiere() == 0) txtCantCod->LetText(QString::number(c.NuovoCodice()));
        if (CodiceCantiere() == 0) {
            txtCantCod->LetText(codicePrima);
            ui::MsgBox(QStringLiteral("Non è stato possibile attribuire il codice cantiere."),
                       ui::vbOKOnly | ui::vbExclamation, windowTitle());
            return;
        }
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
    const int tab = SSTab->currentIndex();
    if (tab == 0 || tab == 1) {
        c.ReviModulo = qint16(ModuloCorrente);
        c.LeggiNuovo(QString::number(CodiceCantiere()), NomeUtente, 1, 1);
        AbilitaSchede(true);
        OnOffControlliForm();
    }
    valoriMostrati_.Memorizza(CampiCantiere());
    PosizionaFocus();
}

void frmCantieri::cmdAnnulla_Click()
{
    if (CampiVariati && !FinestraComune::ChiudereSenzaRegistrare(this)) return;
    ReimpostaFinestra();
}

void frmCantieri::cmdElimina_Click()
{
    Elimina_Cantiere();
    ReimpostaFinestra();
}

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

void frmCantieri::VariazioneCampo()
{
    if (!cantiere_ || inVisualizzazione_) return;
    if (cantiere_->TipoOper != ModClassi::tipoTrovato || CampiVariati) return;
    CampiVariati = true;
    AbilitaSchede(false);
    const int tab = SSTab->currentIndex();
    if (tab == 7 || tab == 8) {
        PonteggioDemolizione->cmdSalvaDemoPont->setEnabled(true);
        PonteggioDemolizione->cmdAnnullaDemoPont->setEnabled(true);
    }
}

bool frmCantieri::ModificheNonRegistrate() const
{
    if (!cantiere_ || scaricata_) return false;
    if (CampiVariati || PonteggioDemolizione->cmdSalvaDemoPont->isEnabled() ||
        Attivita->cmdSalvaRelazione->isEnabled())
        return true;
    if (statoDettaglio_ != 0 && ValoriDettaglio() != dettaglioMostrato_) return true;
    // A new site is not tracked key by key: its fields against those shown.
    if (cantiere_->TipoOper != ModClassi::tipoNuovo) return false;
    for (const usrText* c : CampiCantiere())
        if (valoriMostrati_.Variato(c)) return true;
    if (!Generali->txtRaso->text().isEmpty()) return true;
    for (const QTextEdit* t : findChildren<QTextEdit*>())
        if (!t->toPlainText().isEmpty()) return true;
    return false;
}

void frmCantieri::AbilitaSchede(bool flag)
{
    for (int i = 0; i < SSTab->count(); ++i) {
        if (!SSTab->isTabVisible(i)) continue;
        SSTab->setTabEnabled(i, flag || i == SSTab->currentIndex());
    }
}

void frmCantieri::txtComuCod_RiValidate(bool&)
{
    // A code missing from the municipalities is accepted as typed.
    if (Generali->txtComuCod->text() != Generali->txtComuCod->property("Tag").toString()) LeggiComune();
}

void frmCantieri::LeggiComune()
{
    CantieriGenerali& g = *Generali;
    comune_->Leggi(g.txtComuCod->text(), 0);
    g.txtComuCod->LetText(comune_->ComuCod);
    g.txtComuCod->setProperty("Tag", g.txtComuCod->text());
    g.txtCap->LetText(comune_->ComuCap);
    g.txtCitta->LetText(comune_->ComuDes);
    g.txtProv->LetText(comune_->ComuProv);
}
