// The detail buttons of tabs 2 to 6: a new company, worker or piece of
// equipment, its check and storing, cancel, and the deletions (a worker or
// piece of equipment unlinked, a company removed from the site with all its
// data, an activity with its sheets).
#include "site/finestre/frmCantieri.h"

#include "company/dati/IAmbienti.h"
#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "company/dati/cMacchinari.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/EliminaCantiere.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace ui = platform::ui;
using namespace ControlliScheda;

namespace {

QString N(qint64 v) { return QString::number(v); }

// The first letter of a combo's text: the code stored.
QString Lettera(const QComboBox* c) { return c->currentText().left(1); }

} // namespace

void frmCantieri::CollegaDettaglio()
{
    CantieriImprese& im = *Imprese;
    connect(im.cmdCall, &QPushButton::clicked, this, &frmCantieri::cmdCall_Click);
    connect(im.cmdAssocia, &QPushButton::clicked, this, &frmCantieri::cmdAssocia_Click);
    connect(im.cmdNuovoDett, &QPushButton::clicked, this, &frmCantieri::cmdNuovoDett_Click);
    connect(im.cmdSalvaDett, &QPushButton::clicked, this, &frmCantieri::cmdSalvaDett_Click);
    connect(im.cmdAnnullaDett, &QPushButton::clicked, this, &frmCantieri::cmdAnnullaDett_Click);
    connect(im.cmdEliminaDett, &QPushButton::clicked, this, &frmCantieri::cmdEliminaDett_Click);
    connect(Lavoratori->cmdNuovoAmbi, &QPushButton::clicked, this, &frmCantieri::cmdNuovoAmbi_Click);
    connect(Lavoratori->chkTuttiLavo, &QCheckBox::clicked, this, &frmCantieri::chkTuttiLavo_Click);
    connect(Attivita->cmdSalvaRelazione, &QPushButton::clicked, this, &frmCantieri::cmdSalvaRelazione_Click);
    connect(Attivita->cmdAnnullaRelazione, &QPushButton::clicked, this, &frmCantieri::cmdAnnullaRelazione_Click);
    connect(im.GridImpr->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmCantieri::GridImpr_RowColChange);
    connect(im.GridImpr, &QTableView::doubleClicked, this, &frmCantieri::GridImpr_DblClick);
    // A click on the row already current shows it too.
    connect(im.GridImpr, &QTableView::clicked, this, &frmCantieri::GridImpr_RowColChange);
    connect(Lavoratori->GridLavo->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmCantieri::GridLavo_RowColChange);
    connect(Lavoratori->GridLavo, &QTableView::doubleClicked, this, &frmCantieri::GridLavo_DblClick);
    connect(Lavoratori->GridAttr->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmCantieri::GridAttr_RowColChange);
    connect(Lavoratori->GridAttr, &QTableView::doubleClicked, this, &frmCantieri::GridAttr_DblClick);
    connect(Attivita->GridAtti->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmCantieri::GridAtti_RowColChange);
    connect(Attivita->GridAtti, &QTableView::doubleClicked, this, &frmCantieri::GridAtti_DblClick);
}

void frmCantieri::StatoDettaglio(int modo)
{
    statoDettaglio_ = modo;
    CantieriImprese& im = *Imprese;
    const int tab = SSTab->currentIndex();
    im.cmdNuovoDett->setVisible(modo == 0);
    im.cmdAnnullaDett->setVisible(modo != 0);
    im.cmdSalvaDett->setEnabled(modo != 0);
    im.cmdEliminaDett->setEnabled(modo == 2);
    im.cmdAssocia->setEnabled(modo != 0);
    im.cmdCall->setEnabled(modo == 0);
    cmdGeneraDoc->setEnabled(modo == 0);
    if (tab == 4) {
        if (modo == 1) CaricaAmbienti();
        for (QWidget* w : std::initializer_list<QWidget*>{Lavoratori->lblAmbiente, Lavoratori->cboAmbienti,
                                                           Lavoratori->cmdNuovoAmbi})
            w->setVisible(modo == 1);
    }
    // The entry frames live on tab 3; a new principal is entered on tab 2 in
    // their place over the principal's labels.
    const int schedaEntrata = tab == 2 && modo == 1 ? 2 : 3;
    Colloca(im.FraImpr, schedaEntrata, 90, 3795);
    Colloca(im.fraImpr1, schedaEntrata, 7170, 360);
    im.FraImpr->setTitle(schedaEntrata == 2 ? im.fralblImprPrinc->title() : QString());
    QFont carattere = im.FraImpr->font();
    carattere.setBold(schedaEntrata == 2 && im.fralblImprPrinc->font().bold());
    im.FraImpr->setFont(carattere);
    if (tab == 2) {
        for (QGroupBox* g : {im.fralblImprPrinc, im.fralblImprPrinc1}) {
            g->setVisible(modo != 1);
            if (modo != 1) g->raise();
        }
        if (modo == 1) {
            im.FraImpr->raise();
            im.fraImpr1->raise();
            im.fraTastiDett->raise();
        }
    }
    // An entry opened shows what it holds now: a change is what is typed after.
    dettaglioMostrato_ = ValoriDettaglio();
}

void frmCantieri::AttivaDettaglio(bool attiva)
{
    const int tab = SSTab->currentIndex();
    AbilitaDettaglio(tab, attiva);
    AbilitaSchede(!attiva);
    PulisciDettaglio(tab);
    dettaglioMostrato_ = ValoriDettaglio();
}

QStringList frmCantieri::ValoriDettaglio() const
{
    QStringList valori;
    for (const QGroupBox* w : {Imprese->FraImpr, Imprese->fraImpr1, Lavoratori->fraLavo, Lavoratori->FraAttr})
        valori << FinestraComune::ValoriCampi(w);
    return valori;
}

void frmCantieri::PulisciDettaglio(int scheda)
{
    CantieriLavoratori& l = *Lavoratori;
    CantieriImprese& im = *Imprese;
    switch (scheda) {
    case 4:
        lavoratore_->Pulisci();
        for (usrText* t : {l.txtLavoId, l.txtNomi, l.txtMans}) t->LetText(QString());
        for (QCheckBox* c : {l.chkPrimoSoccorso, l.chkPrevIncendi, l.chkPonteggio, l.chkDemolizione}) c->setChecked(false);
        break;
    case 5:
        macchinario_->Pulisci();
        for (usrText* t : {l.txtAttrId, l.txtAttrDes}) t->LetText(QString());
        l.cboMarchioCE->setCurrentIndex(-1);
        l.cboVerifichePer->setCurrentIndex(-1);
        break;
    case 2:
    case 3:
        azienda_->Pulisci();
        for (usrText* t : {im.txtImprCod, im.txtImprRaso, im.txtImprInd, im.txtImprCap, im.txtImprCitta, im.txtImprProv,
                           im.txtRapprLegale, im.txtMedico, im.txtRespServPrev, im.txtRespLavSic, im.txtTelFax,
                           im.txtDirTecnico, im.txtCapocantiere})
            t->LetText(QString());
        break;
    default: break;
    }
}

bool frmCantieri::ControllaDettaglio()
{
    switch (SSTab->currentIndex()) {
    case 2:
    case 3: return !Imprese->txtImprRaso->text().trimmed().isEmpty();
    case 4:
        // The list offers only the company's environments: one of them must be
        // chosen for a new worker.
        return !Lavoratori->txtNomi->text().trimmed().isEmpty() &&
               (Lavoratori->cboAmbienti->isHidden() || Lavoratori->cboAmbienti->currentIndex() >= 0);
    case 5: return !Lavoratori->txtAttrDes->text().trimmed().isEmpty();
    default: return true;
    }
}

void frmCantieri::SpostaFuocoDettaglio()
{
    switch (SSTab->currentIndex()) {
    case 3: Imprese->txtImprRaso->SetFocus(); break;
    case 4: Lavoratori->txtNomi->SetFocus(); break;
    case 5: Lavoratori->txtAttrDes->SetFocus(); break;
    default: break;
    }
}

void frmCantieri::ScriviImpresa()
{
    cAziende& a = *azienda_;
    const CantieriImprese& im = *Imprese;
    a.DittaCod = CodiceImpresa();
    a.DittaRaso = im.txtImprRaso->text();
    a.DittaInd = im.txtImprInd->text();
    a.DittaCap = im.txtImprCap->text();
    a.DittaCitta = im.txtImprCitta->text();
    a.DittaProv = im.txtImprProv->text();
    a.DittaRapprLegale = im.txtRapprLegale->text();
    a.DittaMedico = im.txtMedico->text();
    a.DittaRespServPrev = im.txtRespServPrev->text();
    a.DittaRespLavSic = im.txtRespLavSic->text();
    a.DittaTelFax = im.txtTelFax->text();
    a.DittaDirTecnico = im.txtDirTecnico->text();
    a.DittaCapocantiere = im.txtCapocantiere->text();
}

void frmCantieri::ScriviLavoratore()
{
    cLavoratori& l = *lavoratore_;
    const CantieriLavoratori& p = *Lavoratori;
    l.LavoDittaCod = CodiceImpresa();
    l.LavoRaso = p.txtNomi->text();
    l.LavoMans = p.txtMans->text();
    l.LavoPrimoSoccorso = p.chkPrimoSoccorso->isChecked();
    l.LavoPrevIncendi = p.chkPrevIncendi->isChecked();
    l.LavoPonteggio = p.chkPonteggio->isChecked();
    l.LavoDemolizione = p.chkDemolizione->isChecked();
}

void frmCantieri::ScriviMacchinario()
{
    cMacchinari& m = *macchinario_;
    m.AttrDittaCod = CodiceImpresa();
    m.AttrDes = Lavoratori->txtAttrDes->text();
    m.AttrMarchioCE = Lettera(Lavoratori->cboMarchioCE);
    m.AttrVerifichePer = Lettera(Lavoratori->cboVerifichePer);
}

bool frmCantieri::RegistraDettaglio()
{
    const int tab = SSTab->currentIndex();
    const auto errore = [this](const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle());
    };
    // A new item and its link on the site are stored together or not at all.
    if (tab == 5) {
        cMacchinari& m = *macchinario_;
        ScriviMacchinario();
        if (m.TipoOper == ModClassi::tipoTrovato) {
            m.Aggiorna(Lavoratori->txtAttrId->text(), NomeUtente);
            return m.StatoOper() == ModClassi::statoOk;
        }
        return ModClassi::InTransazione(
            [&] {
                m.Inserisci();
                if (m.StatoOper() != ModClassi::statoOk) return false;
                ModTAVRO::AssociaAttrezzatureImpresa(CodiceCantiere(), CodicePrincipale(), CodiceImpresa(), m.AttrId,
                                                     ModTAVRO::AssociaAggiungi);
                Lavoratori->txtAttrId->LetText(N(m.AttrId));
                return true;
            },
            errore);
    }
    if (tab == 4) {
        cLavoratori& l = *lavoratore_;
        ScriviLavoratore();
        if (l.TipoOper == ModClassi::tipoTrovato) {
            l.Aggiorna(Lavoratori->txtLavoId->text(), NomeUtente);
            return l.StatoOper() == ModClassi::statoOk;
        }
        l.LavoAmbiId = Lavoratori->cboAmbienti->currentData().toInt();
        return ModClassi::InTransazione(
            [&] {
                l.Inserisci();
                if (l.StatoOper() != ModClassi::statoOk) return false;
                ModTAVRO::AssociaLavoratoriImpresa(CodiceCantiere(), CodicePrincipale(), CodiceImpresa(), l.LavoId,
                                                   ModTAVRO::AssociaAggiungi);
                Lavoratori->txtLavoId->LetText(N(l.LavoId));
                return true;
            },
            errore);
    }
    if (tab != 2 && tab != 3) return true;
    cAziende& a = *azienda_;
    ScriviImpresa();
    if (a.TipoOper == ModClassi::tipoTrovato) {
        a.Aggiorna(Imprese->txtImprCod->text(), NomeUtente);
        return a.StatoOper() == ModClassi::statoOk;
    }
    const qint32 codice = a.NuovoCodice();
    if (codice == 0) {
        ui::MsgBox(QStringLiteral("Non è stato possibile attribuire il codice azienda."), ui::vbOKOnly | ui::vbExclamation,
                   windowTitle());
        return false;
    }
    Imprese->txtImprCod->LetText(N(codice));
    a.DittaCod = codice;
    const bool fatto = ModClassi::InTransazione(
        [&] {
            a.Inserisci();
            return a.StatoOper() == ModClassi::statoOk && InserisciImpresaCantiere();
        },
        errore);
    if (!fatto) {
        // The next try takes a new code again.
        Imprese->txtImprCod->LetText(QString());
        return false;
    }
    if (tab == 2) ImpostaImpresaPrincipale();
    return true;
}

void frmCantieri::CaricaAmbienti()
{
    QComboBox* c = Lavoratori->cboAmbienti;
    c->clear();
    TestoSQL = QStringLiteral("Select AmbiId, AmbiDes FROM Ambienti Where AmbiDittaCod = ") + N(CodiceImpresa()) +
               QStringLiteral(" Order by AmbiId ");
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(TestoSQL);
        for (; !rs.Eof(); rs.MoveNext())
            c->addItem(modFunzioni::NullAStringa(rs.Fields(1)), qint32(modFunzioni::ValoreVal(rs.Fields(0))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    c->setCurrentIndex(-1);
}

void frmCantieri::cmdNuovoAmbi_Click()
{
    int nuovo = 0;
    FinestraComune::ApriPerNome<IAmbienti>(
        this, QStringLiteral("frmAmbienti"), [this](IAmbienti& a) { a.ImpostaDitta(CodiceImpresa()); },
        QStringLiteral("L'anagrafica degli ambienti non è disponibile."), [&nuovo](QWidget* w) {
            if (auto* a = dynamic_cast<IAmbienti*>(w)) nuovo = a->AmbienteRegistrato();
        });
    if (nuovo != 0) {
        CaricaAmbienti();
        Lavoratori->cboAmbienti->setCurrentIndex(Lavoratori->cboAmbienti->count() - 1);
    } else {
        Lavoratori->txtNomi->SetFocus();
    }
}

void frmCantieri::cmdNuovoDett_Click()
{
    if (SSTab->currentIndex() == 6) {
        txtAttiCod->LetText(QString());
        ApriSchedaAttivita();
        return;
    }
    StatoDettaglio(1);
    AttivaDettaglio(true);
}

void frmCantieri::cmdAnnullaDett_Click()
{
    StatoDettaglio(0);
    AttivaDettaglio(false);
}

void frmCantieri::cmdSalvaDett_Click()
{
    if (!ControllaDettaglio()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        SpostaFuocoDettaglio();
        return;
    }
    // Nothing stored: the entry stays as typed, to be mended or cancelled.
    if (!RegistraDettaglio()) return;
    const int tab = SSTab->currentIndex();
    StatoDettaglio(0);
    AbilitaDettaglio(tab, false);
    AbilitaSchede(true);
    PulisciDettaglio(tab);
}

void frmCantieri::cmdEliminaDett_Click()
{
    const int tab = SSTab->currentIndex();
    try {
        if (tab == 4)
            ModTAVRO::AssociaLavoratoriImpresa(CodiceCantiere(), CodicePrincipale(), CodiceImpresa(),
                                               lavoratore_->LavoId, ModTAVRO::AssociaElimina);
        else if (tab == 5)
            ModTAVRO::AssociaAttrezzatureImpresa(CodiceCantiere(), CodicePrincipale(), CodiceImpresa(),
                                                 macchinario_->AttrId, ModTAVRO::AssociaElimina);
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle());
    }
    if (tab == 6) {
        EliminaAttivita();
        return;
    }
    if (tab == 2 || tab == 3) EliminaImpresaCantiere();
    if (tab >= 2 && tab <= 5) {
        StatoDettaglio(0);
        AttivaDettaglio(false);
    }
}

void frmCantieri::EliminaAttivita()
{
    const QString domanda =
        QStringLiteral("L'eliminazione dell'attività selezionata cancellerà tutte le schede ad essa associate.") +
        QStringLiteral("\n") + QStringLiteral("Si intende procedere con l'eliminazione dell'attività?");
    if (ui::MsgBox(domanda, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Anagrafica impresa")) !=
        ui::vbYes)
        return;
    const qint32 atti = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtAttiCod->text()));
    ModClassi::InTransazione(
        [&] {
            ModCantieri::EliminaAttivita(CodiceCantiere(), atti);
            ModTAVRO::AggiornaDateCantiere(this, CodiceCantiere(), CodicePrincipale());
            return true;
        },
        [this](const platform::Errore& e) { ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle()); });
    GrigliaAtti();
}

void frmCantieri::EliminaImpresaCantiere()
{
    const qint32 impresa = CodiceImpresa();
    const qint32 cantiere = CodiceCantiere();
    const auto rifiuta = [this](const QString& testo) {
        ui::MsgBox(testo, ui::vbOKOnly | ui::vbInformation, windowTitle());
    };
    // The company of the site's scaffolding or demolition sheet stays.
    const auto impresaScheda = [cantiere](const char* sql) {
        TestoSQL = QString::fromLatin1(sql) + N(cantiere);
        try {
            platform::db::Recordset rs = ModClassi::Connessione().Execute(TestoSQL);
            return rs.Eof() ? qint32(0) : qint32(modFunzioni::ValoreVal(rs.Fields(0)));
        } catch (const platform::Errore&) {
            return qint32(0);
        }
    };
    if (ModuloCorrente == 14 && impresa == impresaScheda("Select DemoImprCod From Demolizioni Where DemoCantCod = "))
        return rifiuta(QStringLiteral("Impresa interessata per la Demolizione. Operazione non possibile!"));
    if (ModuloCorrente == 13 && impresa == impresaScheda("Select PontImprCod From Ponteggi Where PontCantCod = "))
        return rifiuta(QStringLiteral("Impresa interessata per il Ponteggio. Operazione non possibile!"));

    const bool principale = SSTab->currentIndex() == 2;
    const QString domanda =
        principale ? QStringLiteral("Confermi l'eliminazione dell'impresa committente dal cantiere in gestione e tutte "
                                    "le informazioni ") +
                         QStringLiteral("\n") +
                         QStringLiteral(" ad essa collegate, utili per la generazione del documento D.U.V.R.I.?")
                   : QStringLiteral("Confermi l'eliminazione dell'impresa dal cantiere in gestione e tutte le informazioni ") +
                         QStringLiteral("\n") + QStringLiteral(" ad essa collegate?");
    if (ui::MsgBox(domanda, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, windowTitle()) != ui::vbYes) return;

    const QString principaleDigitato = txtPrincCod->text();
    const bool fatto = ModClassi::InTransazione(
        [&] {
            if (!principale) {
                ModCantieri::EliminaDatiImpresa(cantiere, CodicePrincipale(), impresa, false, ModuloCorrente);
                ModTAVRO::AggiornaDateCantiere(this, cantiere, CodicePrincipale());
                return true;
            }
            // The site is left without a principal, and its row must say so
            // or nothing goes. First: reading the site stores a first
            // revision for the principal read when it has none, and the
            // principal's revisions go with its data.
            txtPrincCod->LetText(QString());
            if (!AggiornaImpresaPrincipale()) return false;
            for (qint32 sub : ModCantieri::ImpreseDelPrincipale(cantiere, impresa))
                ModCantieri::EliminaDatiImpresa(cantiere, impresa, sub, true, ModuloCorrente);
            ModCantieri::EliminaDatiImpresa(cantiere, impresa, impresa, true, ModuloCorrente);
            ModTAVRO::AggiornaDateCantiere(this, cantiere, 0);
            return true;
        },
        [this](const platform::Errore& e) { ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle()); });
    if (!fatto && principale) {
        // Back to the site as stored.
        txtPrincCod->LetText(principaleDigitato);
        cCantieri& c = *cantiere_;
        c.ReviModulo = qint16(ModuloCorrente);
        if (c.Leggi(QString::number(cantiere), 0)) CaricaRevisioni();
        VisualizzaImpresaPrincipale();
    }
    GrigliaImpr();
}
