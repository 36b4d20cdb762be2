// The groups and questionnaires tabs of the stress window, the blank
// questionnaire and the stress document.
#include "ergonomics/finestre/frmStress.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/IQuestionario.h"
#include "ergonomics/dati/ModTAVRO_Questionario.h"
#include "ergonomics/dati/ModTAVRO_Stress.h"
#include "ergonomics/dati/cGruppi.h"
#include "ergonomics/dati/cQuestionari.h"
#include "forms/AzioniAzienda.h"
#include "forms/ControlliScheda.h"
#include "forms/SchedaAzienda.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace ui = platform::ui;
using modFunzioni::Px;

using ControlliScheda::CodiceRiga;
using ControlliScheda::TestoRiga;

namespace {

qint32 Numero(const usrText* campo) { return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(campo->text())); }

} // namespace

void frmStress::GrigliaGruppi()
{
    const QString sql = QStringLiteral("Select GrupId, GrupDes, GrupTotQuest, GrupLivelloStress FROM ") +
                        gruppo_->NomeTabella() + QStringLiteral(" Where GrupDittaCod = ") + QString::number(CodiceDitta()) +
                        QStringLiteral(" Order by GrupId ");
    ModClassi::CaricaGriglia(GridGruppi, sql, 0);
}

void frmStress::GrigliaQuest()
{
    const QString ditta = QString::number(CodiceDitta());
    QString filtro;
    if (!chkTuttiQuest->isChecked())
        filtro = QStringLiteral(" And QuestGrupId = ") + QString::number(CodiceRiga(GridGruppi));
    const QString sql = QStringLiteral("Select QuestId, QuestMansione, QuestData, QuestTotRispNeg, QuestTotRispPos, GrupDes ") +
                        QStringLiteral("FROM Questionari LEFT JOIN Gruppi_Stress ON Questionari.QuestGrupId = Gruppi_Stress.GrupId ") +
                        QStringLiteral(" Where QuestDittaCod = ") + ditta + filtro + QStringLiteral(" Order by QuestId ");
    ModClassi::CaricaGriglia(GridQuest, sql, 0);
    lblTotaleQuest->clear();
    try {
        const QString conteggio = QStringLiteral("Select Count(QuestId) as TotQuestionari ") + QStringLiteral(" FROM ") +
                                  questionario_->NomeTabella() + QStringLiteral(" Where QuestDittaCod = ") + ditta + filtro;
        platform::db::Recordset rs = ModClassi::Connessione().Execute(conteggio);
        if (!rs.Eof())
            lblTotaleQuest->setText(
                QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("TotQuestionari"))))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

void frmStress::EntraInGruppi()
{
    Posa(GridGruppi, SchedaGruppi, 90, 480);
    GridGruppi->resize(Px(11115), Px(3645));
    GridGruppi->setColumnHidden(2, false);
    GridGruppi->setColumnHidden(3, false);
    GridGruppi->setColumnWidth(1, Px(5745));
    GridGruppi->setEnabled(true);
    GrigliaGruppi();
}

bool frmStress::EntraInQuestionari(int PreviousTab)
{
    PulisciDettaglio(SchedaQuestionari);
    // The narrow grid shows the description column whole.
    GridGruppi->setColumnWidth(1, Px(2800));
    GridGruppi->setColumnHidden(2, true);
    GridGruppi->setColumnHidden(3, true);
    GrigliaGruppi();
    QAbstractItemModel* modello = GridGruppi->model();
    if (modello->rowCount() == 0) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(119), ui::vbOKOnly | ui::vbInformation,
                   QStringLiteral("Gestione azienda"));
        SelezionaScheda(PreviousTab);
        return false;
    }
    GridGruppi->setCurrentIndex(modello->index(0, 0));
    txtGrupId->LetText(QString::number(CodiceRiga(GridGruppi)));
    lblGruppo->setText(TestoRiga(GridGruppi, 1));
    Posa(GridGruppi, SchedaQuestionari, 90, 960);
    GridGruppi->resize(Px(3810), GridQuest->height());
    GridGruppi->setEnabled(!chkTuttiQuest->isChecked());
    GrigliaQuest();
    return true;
}

void frmStress::MostraGruppo()
{
    const cGruppi& g = *gruppo_;
    txtGrupId->LetText(QString::number(g.GrupId));
    txtGrupDes->LetText(g.GrupDes);
    lblNumQuest->setText(QString::number(g.GrupTotQuest));
    lblRispNegA->setText(QString::number(g.GrupRispNegA));
    lblRispNegB->setText(QString::number(g.GrupRispNegB));
    lblRispNegC->setText(QString::number(g.GrupRispNegC));
    lblLivRischioStress->setText(g.GrupLivelloStress);
}

void frmStress::RiportaCampiGruppo()
{
    // The counts, index and level stay as read (zero for a new group): only
    // ModTAVRO::AggiornaGruppo changes them.
    gruppo_->GrupDittaCod = CodiceDitta();
    gruppo_->GrupDes = txtGrupDes->text();
}

void frmStress::MostraQuestionario()
{
    const cQuestionari& q = *questionario_;
    txtQuestId->LetText(QString::number(q.QuestId));
    lblMansione->setText(q.QuestMansione);
    lblData->setText(q.QuestData);
    lblRispNeg->setText(QString::number(q.QuestTotRispNeg));
}

frmStress::Capogruppo frmStress::Gruppi()
{
    return {GridGruppi, SchedaGruppi, SchedaQuestionari, txtGrupId, lblGruppo, gruppo_.get(), &frmStress::MostraGruppo,
            &frmStress::GrigliaGruppi, &frmStress::GrigliaQuest};
}

void frmStress::GridGruppi_RowColChange() { Capogruppo_RowColChange(Gruppi()); }

void frmStress::GridGruppi_DblClick() { Capogruppo_DblClick(Gruppi()); }

void frmStress::GridQuest_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    cmdEliminaDett->setEnabled(true);
    questionario_->Leggi(QString::number(CodiceRiga(GridQuest)), 0);
    MostraQuestionario();
}

void frmStress::GridQuest_DblClick()
{
    if (chkTuttiQuest->isChecked()) return;
    txtQuestId->LetText(QString::number(CodiceRiga(GridQuest)));
    ApriQuestionario();
}

void frmStress::chkTuttiQuest_Click()
{
    GrigliaQuest();
    const bool filtrato = !chkTuttiQuest->isChecked();
    GridGruppi->setEnabled(filtrato && GridGruppi->model()->rowCount() > 0);
    fraTastiDett->setEnabled(filtrato);
    cmdNuovoDett->setEnabled(filtrato);
}

void frmStress::ApriQuestionario()
{
    const QString nome = QStringLiteral("frmQuestionario");
    QPointer<QWidget> w = RegistroFinestre::Crea(nome);
    if (!w) {
        ui::MsgBox(QStringLiteral("La gestione dei questionari non è disponibile."), ui::vbOKOnly | ui::vbInformation,
                   windowTitle());
        return;
    }
    if (auto* q = dynamic_cast<IQuestionario*>(w.data()))
        q->ImpostaQuestionario(CodiceDitta(), Numero(txtGrupId), Numero(txtQuestId));
    if (!RegistroFinestre::MostraComeRegistrata(nome, w)) {
        if (auto* d = qobject_cast<QDialog*>(w.data()))
            d->exec();
    }
    if (w) w->deleteLater();
    GrigliaQuest();
    PulisciDettaglio(SchedaQuestionari);
}

void frmStress::EliminaQuestionario()
{
    if (ModTAVRO::EliminaQuestionario(*questionario_, txtQuestId->text(), NomeUtente, 1, CodiceDitta()) !=
        ModClassi::statoOk)
        return;
    ImpostaTastiDett(ModClassi::tipoNessuna);
    AbilitaFrameDett(SchedaQuestionari, false);
    AbilitaSchede(true);
    PulisciDettaglio(SchedaQuestionari);
}

void frmStress::cmdStampaQuest_Click()
{
    QString copia;
    try {
        copia = ModTAVRO::CopiaQuestionario(ModTAVRO::ModelloQuestionario(ModuloCorrente),
                                            ModTAVRO::CartellaQuestionari(), Scheda->txtRaso->text());
    } catch (const platform::Errore& e) {
        ui::MsgBox(QStringLiteral("Il documento non potrà essere aperto, errore in fase di inizializzazione.") +
                       QStringLiteral("\r\r") + QString::number(e.Number()) + u' ' + e.Description(),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return;
    }
    if (!platform::shell::ApriDocumento(copia))
        ui::MsgBox(QStringLiteral("Impossibile aprire \"") + QDir::toNativeSeparators(copia) +
                       QStringLiteral("\": nessun programma disponibile per visualizzarlo."),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
}

void frmStress::cmdGeneraDoc_Click() { AzioniAzienda::GeneraDocumento(*azienda_, windowTitle()); }
