// The environments tab of the stress window.
#include "ergonomics/finestre/frmStress_Ambienti.h"

#include "company/dati/EliminaAzienda.h"
#include "company/dati/cAmbienti.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QGroupBox>
#include <QTableView>

using modFunzioni::Px;
using namespace ControlliScheda;

// Lists the work environments of the company open in the window and carries the chosen one between
// its record and the edit fields. Each entry to the tab lays the grid out again and reloads it
// from the database. MostraAmbiente copies the record into the fields, RiportaCampiAmbiente copies
// them back, and the hidden key field tells EliminaRiga which row to delete.
PaginaStressAmbienti::PaginaStressAmbienti(IOspiteStress& ospite, QWidget* parent)
    : PaginaCapogruppo(ospite, parent), ambiente_(std::make_unique<cAmbienti>())
{
    // The grid is placed by the tab change.
    GridAmbi = ControlliScheda::Griglia("GridAmbi", this, 90, 480, 11115, 3645);
    // Ends at 90 + 10400 = 10490, left of the shared detail buttons at 10650, and starts below the
    // grid, which ends at 480 + 3645 = 4125.
    FraAmbi = Riquadro("FraAmbi", QString(), this, 90, 4250, 10400, 1300);
    Etichetta(QStringLiteral("Ambiente di lavoro"), FraAmbi, 120, 250, 1900);
    txtAmbiDes = Campo(QStringLiteral("txtAmbiDes"), FraAmbi, 2050, 250, 5000);
    Etichetta(QStringLiteral("Descrizione attività"), FraAmbi, 120, 700, 1900);
    txtAmbiAtt = Campo(QStringLiteral("txtAmbiAtt"), FraAmbi, 2050, 700, 8200);
    // A disabled frame disables the fields in it, so nothing can be typed until it is enabled.
    FraAmbi->setEnabled(false);
    txtAmbiId = CampoNascosto(QStringLiteral("txtAmbiId"), this);

    // Same columns and order as the SELECT in GrigliaAmbi; Entra addresses them by index, 1 being
    // AmbiDes and 2 AmbiAtt.
    ImpostaColonne(GridAmbi, {{"AmbiId", "Codice", 750}, {"AmbiDes", "Ambiente di lavoro", 2900}, {"AmbiAtt", "Descrizione attività", 7100}});
    connect(GridAmbi, &QTableView::doubleClicked, this, &PaginaStressAmbienti::GridAmbi_DblClick);
    SeguiRiga(GridAmbi, [this] { Griglia_RowColChange(); });
}

PaginaStressAmbienti::~PaginaStressAmbienti() = default;

cRecord* PaginaStressAmbienti::Record() const { return ambiente_.get(); }

QList<QWidget*> PaginaStressAmbienti::Aree() const { return {FraAmbi}; }

void PaginaStressAmbienti::ImpostaCampi()
{
    modTextEditBox::ImpostaCampo(*txtAmbiDes, 50);
    modTextEditBox::ImpostaCampo(*txtAmbiAtt, 150);
}

bool PaginaStressAmbienti::Entra()
{
    Posa(GridAmbi, 90, 480);
    GridAmbi->resize(Px(11115), GridAmbi->height());
    GridAmbi->setColumnHidden(2, false);
    GridAmbi->setColumnWidth(1, Px(2900));
    Carica();
    // False would make the window go back to the tab just left; this one can be entered in any
    // state.
    return true;
}

void PaginaStressAmbienti::GrigliaAmbi()
{
    const QString sql = QStringLiteral("Select AmbiId, AmbiDes, AmbiAtt FROM ") + ambiente_->NomeTabella() +
                        QStringLiteral(" Where AmbiDittaCod = ") + QString::number(Ditta()) +
                        QStringLiteral(" Order by AmbiId ");
    ModClassi::CaricaGriglia(GridAmbi, sql, 0);
}

int PaginaStressAmbienti::EliminaRiga()
{
    return ModAziende::EliminaAmbiente(*ambiente_, txtAmbiId->text(), NomeUtente, 1);
}

void PaginaStressAmbienti::MostraAmbiente()
{
    txtAmbiId->LetText(QString::number(ambiente_->AmbiId));
    txtAmbiDes->LetText(ambiente_->AmbiDes);
    txtAmbiAtt->LetText(ambiente_->AmbiAtt);
}

void PaginaStressAmbienti::RiportaCampiAmbiente()
{
    // The owner is taken from the window, so a new row goes to the open company. AmbiId is not
    // copied back: the record keeps its own key.
    ambiente_->AmbiDittaCod = Ditta();
    ambiente_->AmbiDes = txtAmbiDes->text();
    ambiente_->AmbiAtt = txtAmbiAtt->text();
}
