// The workers tab of the stress window.
#include "ergonomics/finestre/frmStress_Lavoratori.h"

#include "company/dati/EliminaAzienda.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/finestre/frmStress_Ambienti.h"
#include "forms/AzioniAzienda.h"
#include "forms/ControlliScheda.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>

using modFunzioni::Px;
using namespace ControlliScheda;

namespace {
constexpr int Riga = 400; // distance of two rows of fields
} // namespace

// The environments page is held by reference and must outlive this one: its grid supplies the
// filter and its key field supplies the environment stored with a worker. The page owns the
// cLavoratori that reading fills, MostraLavoratore shows and RiportaCampiLavoratore writes back.
PaginaStressLavoratori::PaginaStressLavoratori(IOspiteStress& ospite, PaginaStressAmbienti& ambienti, QWidget* parent)
    : PaginaStress(ospite, parent), ambienti_(ambienti), lavoratore_(std::make_unique<cLavoratori>())
{
    Etichetta(QStringLiteral("Ambiente"), this, 90, 150, 1000);
    lblAmbi = Valore("lblAmbi", this, 90, 480, 3810);
    GridLavo = ControlliScheda::Griglia("GridLavo", this, 4000, 480, 7650, 2835);
    Etichetta(QStringLiteral("Totale lavoratori"), this, 4000, 3400, 1700);
    lblTotaleLav = Valore("lblTotaleLav", this, 5750, 3400, 900);
    chkTuttiLavo = Casella("chkTuttiLavo", QStringLiteral("Visualizza tutti i dipendenti"), this, 7500, 3400, 3700);
    // The frame is 2300 high for four rows of controls, the last one at 250 + 3 * 400 = 1450.
    fraLavo = Riquadro("fraLavo", QString(), this, 90, 3900, 10400, 2300);
    Etichetta(QStringLiteral("Nominativo"), fraLavo, 120, 250, 1300);
    txtNomi = Campo(QStringLiteral("txtNomi"), fraLavo, 1450, 250, 6000);
    Etichetta(QStringLiteral("Mansione"), fraLavo, 120, 250 + Riga, 1300);
    txtMans = Campo(QStringLiteral("txtMans"), fraLavo, 1450, 250 + Riga, 6000);
    Etichetta(QStringLiteral("Note"), fraLavo, 120, 250 + 2 * Riga, 1300);
    txtNote = Campo(QStringLiteral("txtNote"), fraLavo, 1450, 250 + 2 * Riga, 8800);
    chkPrimoSoccorso = Casella("chkPrimoSoccorso", QStringLiteral("Addetto al primo soccorso"), fraLavo, 1450,
                               250 + 3 * Riga, 3000);
    chkPrevIncendi = Casella("chkPrevIncendi",
                             QStringLiteral("Addetto alla prevenzione incendi e gestione delle emergenze"), fraLavo,
                             4500, 250 + 3 * Riga, 5850);
    fraLavo->setEnabled(false);
    txtLavoId = CampoNascosto(QStringLiteral("txtLavoId"), this);

    // The widths add up to 750 + 3200 + 3400 = 7350, within the grid's 7650.
    ImpostaColonne(GridLavo, {{"LavoId", "Codice", 750}, {"LavoRaso", "Nominativo", 3200}, {"LavoMans", "Mansione", 3400}});
    connect(chkTuttiLavo, &QCheckBox::clicked, this, &PaginaStressLavoratori::chkTuttiLavo_Click);
    connect(GridLavo, &QTableView::doubleClicked, this, &PaginaStressLavoratori::GridLavo_DblClick);
    SeguiRiga(GridLavo, [this] { GridLavo_RowColChange(); });
}

PaginaStressLavoratori::~PaginaStressLavoratori() = default;

void PaginaStressLavoratori::ImpostaCampi()
{
    for (usrText* t : {txtNomi, txtMans, txtNote}) modTextEditBox::ImpostaCampo(*t, 100);
}

// The order matters: the environments are loaded first, then PrimoAmbiente sets up the first one
// with its key and label, and only then are the workers loaded, because GrigliaLavo filters on the
// environment grid's current row. On refusal the function leaves before Posa, so the grid is not
// moved here.
bool PaginaStressLavoratori::Entra()
{
    QTableView* GridAmbi = ambienti_.GridAmbi;
    GridAmbi->setColumnHidden(2, true);
    ambienti_.Carica();
    if (!AzioniAzienda::PrimoAmbiente(GridAmbi, ambienti_.txtAmbiId, lblAmbi)) return false;
    Posa(GridAmbi, 90, 960);
    GridAmbi->resize(Px(3810), Px(2835));
    // Narrow here: the environment column within the grid's width.
    GridAmbi->setColumnWidth(1, Px(2800));
    // With every worker listed the environment has no effect on the list, so its grid cannot be
    // used.
    GridAmbi->setEnabled(!chkTuttiLavo->isChecked());
    Carica();
    return true;
}

void PaginaStressLavoratori::GrigliaLavo()
{
    const QString ditta = QString::number(Ditta());
    QString filtro;
    // The same filter goes into the list and the count, so the total follows the box. With
    // environment 3 current it is " And LavoAmbiId = 3"; with the box ticked it stays empty and
    // only the company limits the rows.
    if (!chkTuttiLavo->isChecked())
        filtro = QStringLiteral(" And LavoAmbiId = ") + QString::number(CodiceRiga(ambienti_.GridAmbi));
    // The LEFT JOIN keeps workers without a row in Lavoratori_MMC. It names Lavoratori_Tavro
    // literally, so NomeTabella has to give that same table. ValoreLex adds LavoLexd1 and
    // LavoElexd1 when LavoValRumore is 'G', otherwise LavoLexw and LavoElexw: with 'G', 80 and 2
    // give 82.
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
    // Emptied before counting, so a failed count leaves no total from the previous filter.
    lblTotaleLav->clear();
    try {
        // Counted on the workers' table alone, so the join above cannot affect the total.
        const QString conteggio = QStringLiteral("Select Count(LavoId) as TotLavoratori ") + QStringLiteral(" FROM ") +
                                  lavoratore_->NomeTabella() + QStringLiteral(" Where LavoDittaCod = ") + ditta + filtro;
        platform::db::Recordset rs = ModClassi::Connessione().Execute(conteggio);
        if (!rs.Eof())
            lblTotaleLav->setText(
                QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("TotLavoratori"))))));
    } catch (const platform::Errore& e) {
        // A database error in the count is reported here and goes no further; the list already
        // loaded stays.
        ModClassi::AvvisoErrore(e);
    }
}

QWidget* PaginaStressLavoratori::Griglia() const { return GridLavo; }

QList<QWidget*> PaginaStressLavoratori::Aree() const { return {fraLavo}; }

cRecord* PaginaStressLavoratori::Record() const { return lavoratore_.get(); }

// The environment grid is locked during editing because RiportaCampiLavoratore takes the
// environment from ambienti_.txtAmbiId at saving time. Afterwards it comes back only if it has
// rows and the show-all box is not ticked.
void PaginaStressLavoratori::Abilita(bool modifica)
{
    chkTuttiLavo->setEnabled(!modifica);
    QTableView* GridAmbi = ambienti_.GridAmbi;
    if (modifica) GridAmbi->setEnabled(false);
    else GridAmbi->setEnabled(GridAmbi->model()->rowCount() > 0 && !chkTuttiLavo->isChecked());
    PaginaStress::Abilita(modifica);
}

// The key is copied back only after a successful save. On failure the fields stay untouched, and
// frmStress::cmdSalvaDett_Click keeps the detail open.
bool PaginaStressLavoratori::Registra()
{
    if (!PaginaStress::Registra()) return false;
    txtLavoId->LetText(QString::number(lavoratore_->LavoId));
    return true;
}

int PaginaStressLavoratori::EliminaRiga()
{
    return ModAziende::EliminaLavoratore(*lavoratore_, txtLavoId->text(), NomeUtente, 1);
}

bool PaginaStressLavoratori::Tutti() const { return chkTuttiLavo->isChecked(); }

// Connected to clicked, which a setChecked from code does not emit. The list is reloaded under the
// new filter, and New is allowed only while one environment is chosen, since a new worker is
// stored under it.
void PaginaStressLavoratori::chkTuttiLavo_Click()
{
    Carica();
    const bool filtrato = !chkTuttiLavo->isChecked();
    QTableView* GridAmbi = ambienti_.GridAmbi;
    GridAmbi->setEnabled(filtrato && GridAmbi->model()->rowCount() > 0);
    ospite_.AbilitaNuovoDettaglio(filtrato);
}

void PaginaStressLavoratori::MostraLavoratore()
{
    txtLavoId->LetText(QString::number(lavoratore_->LavoId));
    txtNomi->LetText(lavoratore_->LavoRaso);
    txtMans->LetText(lavoratore_->LavoMans);
    txtNote->LetText(lavoratore_->LavoNote);
    chkPrimoSoccorso->setChecked(lavoratore_->LavoPrimoSoccorso);
    chkPrevIncendi->setChecked(lavoratore_->LavoPrevIncendi);
}

// LavoId is left alone, as Salva receives the key from txtLavoId. The environment comes from the
// other page's hidden key field, not from a control of this page.
void PaginaStressLavoratori::RiportaCampiLavoratore()
{
    cLavoratori& l = *lavoratore_;
    l.LavoDittaCod = Ditta();
    l.LavoAmbiId = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(ambienti_.txtAmbiId->text()));
    l.LavoRaso = txtNomi->text();
    l.LavoMans = txtMans->text();
    l.LavoNote = txtNote->text();
    l.LavoPrimoSoccorso = chkPrimoSoccorso->isChecked();
    l.LavoPrevIncendi = chkPrevIncendi->isChecked();
}

void PaginaStressLavoratori::GridLavo_RowColChange()
{
    // Loading a grid can change its current row; those changes must not read and show a worker.
    if (ModClassi::CaricamentoGriglia) return;
    lavoratore_->Leggi(QString::number(CodiceRiga(GridLavo)), 0);
    Mostra();
}

void PaginaStressLavoratori::GridLavo_DblClick()
{
    // With all workers listed a row can be looked at but not opened: saving would store it under
    // the environment in txtAmbiId, which need not be the worker's own.
    if (chkTuttiLavo->isChecked()) return;
    // The key field is set before reading because a later save or delete takes the key from it.
    // ApriDettaglio uses the result of the read to open the detail or reload the grid.
    txtLavoId->LetText(QString::number(CodiceRiga(GridLavo)));
    ApriDettaglio(lavoratore_->LeggiNuovo(txtLavoId->text(), NomeUtente, 0, 1));
}
