// The questionnaires tab of the stress window.
#include "ergonomics/finestre/frmStress_Questionari.h"

#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/IQuestionario.h"
#include "ergonomics/dati/ModTAVRO_Stress.h"
#include "ergonomics/dati/cQuestionari.h"
#include "ergonomics/finestre/frmStress_Gruppi.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTableView>

namespace ui = platform::ui;
using modFunzioni::Px;
using namespace ControlliScheda;

namespace {

constexpr int Riga = 400; // distance of two rows of fields

qint32 Numero(const usrText* campo) { return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(campo->text())); }

} // namespace

// The groups page must outlive this one, which borrows its grid and key field. The detail here
// consists of labels: a questionnaire is entered and changed in the frmQuestionario window opened
// by ApriQuestionario, while this page lists, shows and deletes.
PaginaStressQuestionari::PaginaStressQuestionari(IOspiteStress& ospite, PaginaStressGruppi& gruppi, QWidget* parent)
    : PaginaStress(ospite, parent), gruppi_(gruppi), questionario_(std::make_unique<cQuestionari>())
{
    Etichetta(QStringLiteral("Gruppo"), this, 90, 150, 1000);
    lblGruppo = Valore("lblGruppo", this, 90, 480, 3810);
    GridQuest = ControlliScheda::Griglia("GridQuest", this, 4000, 480, 7650, 2835);
    Etichetta(QStringLiteral("Totale questionari"), this, 4000, 3400, 1700);
    lblTotaleQuest = Valore("lblTotaleQuest", this, 5750, 3400, 900);
    chkTuttiQuest = Casella("chkTuttiQuest", QStringLiteral("Visualizza tutti i questionari"), this, 7500, 3400, 3700);
    fraQuestionario = Riquadro("fraQuestionario", QString(), this, 90, 3900, 10400, 1700);
    Etichetta(QStringLiteral("Rif. questionario"), fraQuestionario, 120, 250, 2300);
    lblMansione = Valore("lblMansione", fraQuestionario, 2450, 250, 7800);
    Etichetta(QStringLiteral("Data di compilazione"), fraQuestionario, 120, 250 + Riga, 2300);
    lblData = Valore("lblData", fraQuestionario, 2450, 250 + Riga, 1400);
    Etichetta(QStringLiteral("Totale risposte negative "), fraQuestionario, 120, 250 + 2 * Riga, 2300);
    lblRispNeg = Valore("lblRispNeg", fraQuestionario, 2450, 250 + 2 * Riga, 700);
    fraQuestionario->setEnabled(false);
    txtQuestId = CampoNascosto(QStringLiteral("txtQuestId"), this);

    // The widths add up to 750 + 1000 + 1750 + 1950 + 1800 = 7250, within the grid's 7650.
    ImpostaColonne(GridQuest, {{"QuestId", "Codice", 750},
                               {"GrupDes", "Gruppo", 1000},
                               {"QuestMansione", "Rif. questionario", 1750},
                               {"QuestData", "Data compilazione", 1950},
                               {"QuestTotRispNeg", "Totale Risp. Neg.", 1800}});
    connect(chkTuttiQuest, &QCheckBox::clicked, this, &PaginaStressQuestionari::chkTuttiQuest_Click);
    connect(GridQuest, &QTableView::doubleClicked, this, &PaginaStressQuestionari::GridQuest_DblClick);
    SeguiRiga(GridQuest, [this] { GridQuest_RowColChange(); });
}

PaginaStressQuestionari::~PaginaStressQuestionari() = default;

// Delete stays off until a row is chosen. The groups are loaded and their first row made current
// before Carica, because GrigliaQuest filters on that row. PaginaStressGruppi::Entra restores the
// layout changed here when its own tab is entered.
bool PaginaStressQuestionari::Entra()
{
    ospite_.AbilitaEliminaDettaglio(false);
    Pulisci();
    QTableView* GridGruppi = gruppi_.GridGruppi;
    // The narrow grid shows the description column whole.
    GridGruppi->setColumnWidth(1, Px(2800));
    GridGruppi->setColumnHidden(2, true);
    GridGruppi->setColumnHidden(3, true);
    gruppi_.Carica();
    QAbstractItemModel* modello = GridGruppi->model();
    // Without groups there is nothing to attach a questionnaire to, so the user is told and entry
    // is refused. This comes before Posa, so the grid is not moved.
    if (modello->rowCount() == 0) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(119), ui::vbOKOnly | ui::vbInformation,
                   QStringLiteral("Gestione azienda"));
        return false;
    }
    GridGruppi->setCurrentIndex(modello->index(0, 0));
    // Key and label are set directly: the row-change signal does not fire when row 0 is already
    // the current one.
    gruppi_.txtGrupId->LetText(QString::number(CodiceRiga(GridGruppi)));
    lblGruppo->setText(TestoRiga(GridGruppi, 1));
    Posa(GridGruppi, 90, 960);
    GridGruppi->resize(Px(3810), GridQuest->height());
    GridGruppi->setEnabled(!chkTuttiQuest->isChecked());
    Carica();
    return true;
}

void PaginaStressQuestionari::GrigliaQuest()
{
    const QString ditta = QString::number(Ditta());
    QString filtro;
    // The filter serves both the list and the count. With group 3 current it is " And QuestGrupId
    // = 3"; with the box ticked it is empty and the whole company is listed.
    if (!chkTuttiQuest->isChecked())
        filtro = QStringLiteral(" And QuestGrupId = ") + QString::number(CodiceRiga(gruppi_.GridGruppi));
    // The LEFT JOIN only adds the group's description, so a questionnaire whose group is not found
    // is still listed, without one.
    const QString sql = QStringLiteral("Select QuestId, QuestMansione, QuestData, QuestTotRispNeg, QuestTotRispPos, GrupDes ") +
                        QStringLiteral("FROM Questionari LEFT JOIN Gruppi_Stress ON Questionari.QuestGrupId = Gruppi_Stress.GrupId ") +
                        QStringLiteral(" Where QuestDittaCod = ") + ditta + filtro + QStringLiteral(" Order by QuestId ");
    ModClassi::CaricaGriglia(GridQuest, sql, 0);
    // Emptied first, so that a failed count does not leave the total of the previous group on
    // screen.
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

cRecord* PaginaStressQuestionari::Record() const { return questionario_.get(); }

// Leaving the editing state reloads the list. Delete is switched off last, because after a reload
// a row may be current without having been shown; GridQuest_RowColChange turns it on again.
void PaginaStressQuestionari::Abilita(bool modifica)
{
    fraQuestionario->setEnabled(modifica);
    if (!modifica) Carica();
    ospite_.AbilitaEliminaDettaglio(false);
}

void PaginaStressQuestionari::Pulisci()
{
    PaginaStress::Pulisci();
    // These are labels rather than input fields, so they are emptied here one by one.
    for (QLabel* l : {lblMansione, lblData, lblRispNeg}) l->clear();
}

// Returning true makes frmStress::cmdNuovoDett_Click stop there, so the window never enters its
// own new-row state for this page. The first Pulisci empties the key, so the row on display is not
// the one opened. The second also covers the case where ApriQuestionario returns early without
// clearing.
bool PaginaStressQuestionari::Nuovo()
{
    Pulisci();
    ApriQuestionario();
    Pulisci();
    return true;
}

// Besides the key this delete needs the company's code, which the other pages' deletes do not
// pass.
int PaginaStressQuestionari::EliminaRiga()
{
    return ModTAVRO::EliminaQuestionario(*questionario_, txtQuestId->text(), NomeUtente, 1, Ditta());
}

bool PaginaStressQuestionari::Tutti() const { return chkTuttiQuest->isChecked(); }

void PaginaStressQuestionari::MostraQuestionario()
{
    const cQuestionari& q = *questionario_;
    txtQuestId->LetText(QString::number(q.QuestId));
    lblMansione->setText(q.QuestMansione);
    lblData->setText(q.QuestData);
    lblRispNeg->setText(QString::number(q.QuestTotRispNeg));
}

void PaginaStressQuestionari::GridQuest_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    // Delete is available as soon as a row is shown, without opening it first, since this page has
    // no editing state of its own. Changes of row during a load are skipped above and leave the
    // button as it is.
    ospite_.AbilitaEliminaDettaglio(true);
    questionario_->Leggi(QString::number(CodiceRiga(GridQuest)), 0);
    Mostra();
}

void PaginaStressQuestionari::GridQuest_DblClick()
{
    // With all groups listed, txtGrupId need not hold the group of the row clicked, and
    // ApriQuestionario passes that group on. Opening is therefore limited to the filtered list.
    if (chkTuttiQuest->isChecked()) return;
    txtQuestId->LetText(QString::number(CodiceRiga(GridQuest)));
    ApriQuestionario();
}

// The list is reloaded under the new filter. While everything is shown the groups grid is locked
// and the detail buttons are disabled together with their frame; an empty groups grid stays locked
// even when the filter returns.
void PaginaStressQuestionari::chkTuttiQuest_Click()
{
    Carica();
    const bool filtrato = !chkTuttiQuest->isChecked();
    QTableView* GridGruppi = gruppi_.GridGruppi;
    GridGruppi->setEnabled(filtrato && GridGruppi->model()->rowCount() > 0);
    ospite_.AbilitaNuovoDettaglio(filtrato);
}

void PaginaStressQuestionari::ApriQuestionario()
{
    // The three codes are read before the window opens. For company 12, group 3 and questionnaire
    // 45 the window receives exactly those numbers through ImpostaQuestionario.
    const qint32 ditta = Ditta(), gruppo = Numero(gruppi_.txtGrupId), questionario = Numero(txtQuestId);
    // The lambda captures the local codes by reference, so it is valid only while this call runs.
    // If the window cannot be opened, the function leaves with the list and the detail untouched.
    if (!FinestraComune::ApriPreparata(ospite_.Titolo(), QStringLiteral("frmQuestionario"),
                                       FinestraPrincipale::Come<IQuestionario>([&](IQuestionario& q) {
                                           q.ImpostaQuestionario(ditta, gruppo, questionario);
                                       }),
                                       QStringLiteral("La gestione dei questionari non è disponibile.")))
        return;
    // List and total are read again, and the detail is emptied because the reloaded rows may
    // differ from it. The groups grid is not refreshed here; each entry into either tab loads it
    // again.
    Carica();
    Pulisci();
}
