// The detail mechanism of the stress window's list tabs (one set of detail
// buttons, the detail state, the mandatory fields and the revision check),
// and the environments and workers tabs.
#include "ergonomics/finestre/frmStress.h"

#include "company/dati/EliminaAzienda.h"
#include "company/dati/Revisioni.h"
#include "company/dati/cAmbienti.h"
#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/ModTAVRO_Stress.h"
#include "ergonomics/dati/cGruppi.h"
#include "ergonomics/dati/cQuestionari.h"
#include "forms/ControlliScheda.h"
#include "forms/SchedaAzienda.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace ui = platform::ui;

using ControlliScheda::CodiceRiga;
using ControlliScheda::TestoRiga;

namespace {

} // namespace

void frmStress::ApriDettaglio(int tab, bool letta, void (frmStress::*mostra)(), void (frmStress::*griglia)())
{
    if (!letta) {
        // Gone meanwhile: nothing to open.
        PulisciDettaglio(tab);
        (this->*griglia)();
        return;
    }
    (this->*mostra)();
    AbilitaFrameDett(tab, true);
    AbilitaSchede(false);
    ImpostaTastiDett(ModClassi::tipoTrovato);
}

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

void frmStress::AttivaDettaglio(bool on)
{
    const int t = SSTab->currentIndex();
    AbilitaFrameDett(t, on);
    AbilitaSchede(!on);
    PulisciDettaglio(t);
}

void frmStress::AbilitaFrameDett(int tab, bool on)
{
    switch (tab) {
    case SchedaAmbienti:
        FraAmbi->setEnabled(on);
        if (on) {
            GridAmbi->setEnabled(false);
            txtAmbiDes->SetFocus();
        } else {
            GrigliaAmbi();
        }
        break;
    case SchedaLavoratori:
        fraLavo->setEnabled(on);
        // The environment of the worker being edited stays the one chosen.
        chkTuttiLavo->setEnabled(!on);
        if (on) {
            GridLavo->setEnabled(false);
            GridAmbi->setEnabled(false);
            txtNomi->SetFocus();
        } else {
            GridAmbi->setEnabled(GridAmbi->model()->rowCount() > 0 && !chkTuttiLavo->isChecked());
            GrigliaLavo();
        }
        break;
    case SchedaGruppi:
        fraGruppi->setEnabled(on);
        if (on) {
            GridGruppi->setEnabled(false);
            txtGrupDes->SetFocus();
        } else {
            GrigliaGruppi();
        }
        break;
    case SchedaQuestionari:
        fraQuestionario->setEnabled(on);
        if (!on) GrigliaQuest();
        cmdEliminaDett->setEnabled(false);
        break;
    default: break;
    }
}

void frmStress::PulisciDettaglio(int tab)
{
    switch (tab) {
    case SchedaAmbienti:
        ambiente_->Pulisci();
        for (usrText* t : {txtAmbiId, txtAmbiDes, txtAmbiAtt}) t->LetText(QString());
        break;
    case SchedaLavoratori:
        lavoratore_->Pulisci();
        for (usrText* t : {txtLavoId, txtNomi, txtMans, txtNote}) t->LetText(QString());
        chkPrimoSoccorso->setChecked(false);
        chkPrevIncendi->setChecked(false);
        break;
    case SchedaGruppi:
        gruppo_->Pulisci();
        txtGrupId->LetText(QString());
        txtGrupDes->LetText(QString());
        break;
    case SchedaQuestionari:
        questionario_->Pulisci();
        txtQuestId->LetText(QString());
        for (QLabel* l : {lblMansione, lblData, lblRispNeg}) l->clear();
        break;
    default: break;
    }
}

void frmStress::FuocoDettaglio()
{
    switch (SSTab->currentIndex()) {
    case SchedaDati: Scheda->txtRaso->SetFocus(); break;
    case SchedaAmbienti: txtAmbiDes->SetFocus(); break;
    case SchedaLavoratori: txtNomi->SetFocus(); break;
    case SchedaGruppi: txtGrupDes->SetFocus(); break;
    case SchedaRevisioni: Scheda->txtDesRev[0]->SetFocus(); break;
    default: break;
    }
}

bool frmStress::ControllaDettaglio()
{
    auto pieno = [](const usrText* t) { return !t->text().trimmed().isEmpty(); };
    switch (SSTab->currentIndex()) {
    case SchedaDati: return pieno(Scheda->txtRaso);
    case SchedaAmbienti: return pieno(txtAmbiDes);
    case SchedaLavoratori: return pieno(txtNomi);
    case SchedaGruppi: return pieno(txtGrupDes);
    case SchedaRevisioni: return ControllaRevisioni();
    default: return true;
    }
}

bool frmStress::ControllaRevisioni()
{
    QStringList descrizioni, date;
    for (size_t i = 0; i < 6; ++i) {
        descrizioni << Scheda->txtDesRev[i]->text();
        date << Scheda->txtDataRev[i]->text();
    }
    const ModAziende::EsitoRevisioni esito = ModAziende::ControllaRevisioni(descrizioni, date);
    if (esito == ModAziende::EsitoRevisioni::Incongruenti) {
        // A refusal says why (the company's own check uses this text).
        ui::MsgBox(QStringLiteral("Dati revisioni errati o incongruenti"), ui::vbOKOnly | ui::vbExclamation,
                   ModSicurCant::TestoMessaggio(101));
    }
    return esito == ModAziende::EsitoRevisioni::Valide;
}

bool frmStress::RegistraDettaglio()
{
    switch (SSTab->currentIndex()) {
    case SchedaAmbienti:
        RiportaCampiAmbiente();
        ambiente_->Salva(txtAmbiId->text(), NomeUtente);
        return ambiente_->StatoOper() == ModClassi::statoOk;
    case SchedaLavoratori:
        RiportaCampiLavoratore();
        lavoratore_->Salva(txtLavoId->text(), NomeUtente);
        if (lavoratore_->StatoOper() == ModClassi::statoOk) txtLavoId->LetText(QString::number(lavoratore_->LavoId));
        return lavoratore_->StatoOper() == ModClassi::statoOk;
    case SchedaGruppi:
        RiportaCampiGruppo();
        gruppo_->Salva(txtGrupId->text(), NomeUtente);
        return gruppo_->StatoOper() == ModClassi::statoOk;
    default: return true;
    }
}

void frmStress::cmdNuovoDett_Click()
{
    if (SSTab->currentIndex() == SchedaQuestionari) {
        PulisciDettaglio(SchedaQuestionari);
        ApriQuestionario();
        PulisciDettaglio(SchedaQuestionari);
        return;
    }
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
    const int t = SSTab->currentIndex();
    if (!ControllaDettaglio()) {
        if (t != SchedaRevisioni)
            ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation,
                       ModSicurCant::TestoMessaggio(101));
        FuocoDettaglio();
        return;
    }
    // A row that could not be stored stays on screen, to be saved again or
    // cancelled.
    if (!RegistraDettaglio()) return;
    ImpostaTastiDett(ModClassi::tipoNessuna);
    AbilitaFrameDett(t, false);
    AbilitaSchede(true);
    PulisciDettaglio(t);
}

void frmStress::cmdEliminaDett_Click()
{
    int esito = ModClassi::statoOk;
    switch (SSTab->currentIndex()) {
    case SchedaAmbienti:
        esito = ModAziende::EliminaAmbiente(*ambiente_, txtAmbiId->text(), NomeUtente, 1);
        break;
    case SchedaLavoratori:
        esito = ModAziende::EliminaLavoratore(*lavoratore_, txtLavoId->text(), NomeUtente, 1);
        break;
    case SchedaGruppi: esito = ModTAVRO::EliminaGruppo(*gruppo_, txtGrupId->text(), NomeUtente, 1); break;
    case SchedaQuestionari: EliminaQuestionario(); return;
    default: return;
    }
    if (esito != ModClassi::statoOk) {
        FuocoDettaglio();
        return;
    }
    ImpostaTastiDett(ModClassi::tipoNessuna);
    AttivaDettaglio(false);
}

void frmStress::GrigliaAmbi()
{
    const QString sql = QStringLiteral("Select AmbiId, AmbiDes, AmbiAtt FROM ") + ambiente_->NomeTabella() +
                        QStringLiteral(" Where AmbiDittaCod = ") + QString::number(CodiceDitta()) +
                        QStringLiteral(" Order by AmbiId ");
    ModClassi::CaricaGriglia(GridAmbi, sql, 0);
}

void frmStress::GrigliaLavo()
{
    const QString ditta = QString::number(CodiceDitta());
    QString filtro;
    if (!chkTuttiLavo->isChecked()) filtro = QStringLiteral(" And LavoAmbiId = ") + QString::number(CodiceRiga(GridAmbi));
    const QString sql = QStringLiteral("Select LavoId, LavoRaso, LavoMans, LavoPrimoSoccorso, LavoPrevIncendi, LavoRischioChimico, ") +
                        QStringLiteral(" LavoLpeakMax, LavoA8MB, LavoA8CI, LavoAbpMB, LavoAbpCI, LavoTempoVdt, LavoRischioVdt, "
                                       "LammIndiceOcra, LammAreaOcra, ") +
                        QStringLiteral("IIf([LavoValRumore]='G',[LavoLexd1]+[LavoElexd1],[LavoLexw]+[LavoElexw]) AS ValoreLex, ") +
                        QStringLiteral(" LammIndiceNiosh, LammAreaNiosh, LammIndiceMaxSnook, LammAreaSnook, LammPesoIndRischio, "
                                       "LammAreaOcra ") +
                        QStringLiteral(" FROM ") + lavoratore_->NomeTabella() +
                        QStringLiteral(" LEFT JOIN Lavoratori_MMC ON Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId ") +
                        QStringLiteral(" Where LavoDittaCod = ") + ditta + filtro + QStringLiteral(" Order by LavoId ");
    ModClassi::CaricaGriglia(GridLavo, sql, 0);
    lblTotaleLav->clear();
    try {
        const QString conteggio = QStringLiteral("Select Count(LavoId) as TotLavoratori ") + QStringLiteral(" FROM ") +
                                  lavoratore_->NomeTabella() + QStringLiteral(" Where LavoDittaCod = ") + ditta + filtro;
        platform::db::Recordset rs = ModClassi::Connessione().Execute(conteggio);
        if (!rs.Eof())
            lblTotaleLav->setText(
                QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("TotLavoratori"))))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

void frmStress::chkTuttiLavo_Click()
{
    GrigliaLavo();
    const bool filtrato = !chkTuttiLavo->isChecked();
    GridAmbi->setEnabled(filtrato && GridAmbi->model()->rowCount() > 0);
    fraTastiDett->setEnabled(filtrato);
    cmdNuovoDett->setEnabled(filtrato);
}

void frmStress::MostraAmbiente()
{
    txtAmbiId->LetText(QString::number(ambiente_->AmbiId));
    txtAmbiDes->LetText(ambiente_->AmbiDes);
    txtAmbiAtt->LetText(ambiente_->AmbiAtt);
}

void frmStress::RiportaCampiAmbiente()
{
    ambiente_->AmbiDittaCod = CodiceDitta();
    ambiente_->AmbiDes = txtAmbiDes->text();
    ambiente_->AmbiAtt = txtAmbiAtt->text();
}

void frmStress::MostraLavoratore()
{
    txtLavoId->LetText(QString::number(lavoratore_->LavoId));
    txtNomi->LetText(lavoratore_->LavoRaso);
    txtMans->LetText(lavoratore_->LavoMans);
    txtNote->LetText(lavoratore_->LavoNote);
    chkPrimoSoccorso->setChecked(lavoratore_->LavoPrimoSoccorso);
    chkPrevIncendi->setChecked(lavoratore_->LavoPrevIncendi);
}

void frmStress::RiportaCampiLavoratore()
{
    cLavoratori& l = *lavoratore_;
    l.LavoDittaCod = CodiceDitta();
    l.LavoAmbiId = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtAmbiId->text()));
    l.LavoRaso = txtNomi->text();
    l.LavoMans = txtMans->text();
    l.LavoNote = txtNote->text();
    l.LavoPrimoSoccorso = chkPrimoSoccorso->isChecked();
    l.LavoPrevIncendi = chkPrevIncendi->isChecked();
}

frmStress::Capogruppo frmStress::Ambienti()
{
    return {GridAmbi, SchedaAmbienti, SchedaLavoratori, txtAmbiId, lblAmbi, ambiente_.get(), &frmStress::MostraAmbiente,
            &frmStress::GrigliaAmbi, &frmStress::GrigliaLavo};
}

// A row of a grid that heads another tab (environments for workers, groups
// for questionnaires): on its own tab it is shown, on the other tab it
// chooses whose rows are listed.
void frmStress::Capogruppo_RowColChange(const Capogruppo& c)
{
    if (ModClassi::CaricamentoGriglia) return;
    const QString codice = QString::number(CodiceRiga(c.griglia));
    if (SSTab->currentIndex() == c.scheda) {
        c.record->Leggi(codice, 0);
        (this->*c.mostra)();
    } else if (SSTab->currentIndex() == c.schedaFigli) {
        c.chiave->LetText(codice);
        c.descrizione->setText(TestoRiga(c.griglia, 1));
        (this->*c.caricaFigli)();
        PulisciDettaglio(c.schedaFigli);
    }
}

void frmStress::Capogruppo_DblClick(const Capogruppo& c)
{
    const QString codice = QString::number(CodiceRiga(c.griglia));
    if (SSTab->currentIndex() == c.schedaFigli) {
        c.chiave->LetText(codice);
        c.descrizione->setText(TestoRiga(c.griglia, 1));
        return;
    }
    if (SSTab->currentIndex() != c.scheda) return;
    c.chiave->LetText(codice);
    ApriDettaglio(c.scheda, c.record->LeggiNuovo(c.chiave->text(), NomeUtente, 0, 1), c.mostra, c.carica);
}

void frmStress::GridAmbi_RowColChange() { Capogruppo_RowColChange(Ambienti()); }

void frmStress::GridAmbi_DblClick() { Capogruppo_DblClick(Ambienti()); }

void frmStress::GridLavo_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    lavoratore_->Leggi(QString::number(CodiceRiga(GridLavo)), 0);
    MostraLavoratore();
}

void frmStress::GridLavo_DblClick()
{
    if (chkTuttiLavo->isChecked()) return;
    txtLavoId->LetText(QString::number(CodiceRiga(GridLavo)));
    ApriDettaglio(SchedaLavoratori, lavoratore_->LeggiNuovo(txtLavoId->text(), NomeUtente, 0, 1), &frmStress::MostraLavoratore,
                  &frmStress::GrigliaLavo);
}
