// The groups tab of the stress window.
#include "ergonomics/finestre/frmStress_Gruppi.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/ModTAVRO_Stress.h"
#include "ergonomics/dati/cGruppi.h"
#include "forms/ControlliScheda.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableView>

using modFunzioni::Px;
using namespace ControlliScheda;

namespace {
constexpr int Riga = 400; // distance of two rows of fields
} // namespace

// The page owns one cGruppi, which is filled by reading a row and then copied to the controls by
// MostraGruppo. Only the description is an input field; the counts and the level are labels, so
// nothing typed here can alter them. Parts are placed from the top: the grid ends at 480 + 3645 =
// 4125, just above the frame at 4250, and the third row of fields sits at 250 + 2 * 400 = 1050
// inside the frame.
PaginaStressGruppi::PaginaStressGruppi(IOspiteStress& ospite, QWidget* parent)
    : PaginaCapogruppo(ospite, parent), gruppo_(std::make_unique<cGruppi>())
{
    GridGruppi = ControlliScheda::Griglia("GridGruppi", this, 90, 480, 11115, 3645);
    fraGruppi = Riquadro("fraGruppi", QString(), this, 90, 4250, 10400, 1700);
    Etichetta(QStringLiteral("Descrizione gruppo "), fraGruppi, 120, 250, 1900);
    txtGrupDes = Campo(QStringLiteral("txtGrupDes"), fraGruppi, 2050, 250, 8200);
    Etichetta(QStringLiteral("Numero questionari "), fraGruppi, 120, 250 + Riga, 1900);
    lblNumQuest = Valore("lblNumQuest", fraGruppi, 2050, 250 + Riga, 700);
    Etichetta(QStringLiteral("Risp. Neg. < 7"), fraGruppi, 3000, 250 + Riga, 1400);
    lblRispNegA = Valore("lblRispNegA", fraGruppi, 4450, 250 + Riga, 700);
    Etichetta(QStringLiteral("Risp. Neg. 7-13"), fraGruppi, 5400, 250 + Riga, 1500);
    lblRispNegB = Valore("lblRispNegB", fraGruppi, 6950, 250 + Riga, 700);
    Etichetta(QStringLiteral("Risp. Neg. > 13"), fraGruppi, 7900, 250 + Riga, 1500);
    lblRispNegC = Valore("lblRispNegC", fraGruppi, 9450, 250 + Riga, 700);
    Etichetta(QStringLiteral("Livello del rischio da Stress"), fraGruppi, 120, 250 + 2 * Riga, 2800);
    lblLivRischioStress = Valore("lblLivRischioStress", fraGruppi, 3000, 250 + 2 * Riga, 2500);
    fraGruppi->setEnabled(false);
    txtGrupId = CampoNascosto(QStringLiteral("txtGrupId"), this);

    // The widths add up to 750 + 5745 + 2100 + 2150 = 10745, within the grid's 11115. Columns 1, 2
    // and 3 are addressed by position in Entra and in the questionnaires tab, so a change of order
    // here must be followed there.
    ImpostaColonne(GridGruppi, {{"GrupId", "Codice", 750},
                                {"GrupDes", "Descrizione gruppo", 5745},
                                {"GrupLivelloStress", "Livello di Rischio", 2100},
                                {"GrupTotQuest", "Numero questionari", 2150}});
    connect(GridGruppi, &QTableView::doubleClicked, this, &PaginaStressGruppi::GridGruppi_DblClick);
    SeguiRiga(GridGruppi, [this] { Griglia_RowColChange(); });
}

// Defined here because the header only forward-declares cGruppi, and the unique_ptr needs the
// complete type to destroy it.
PaginaStressGruppi::~PaginaStressGruppi() = default;

cRecord* PaginaStressGruppi::Record() const { return gruppo_.get(); }

QList<QWidget*> PaginaStressGruppi::Aree() const { return {fraGruppi}; }

void PaginaStressGruppi::ImpostaCampi() { modTextEditBox::ImpostaCampo(*txtGrupDes, 100); }

// PaginaStressQuestionari::Entra takes this same grid onto its own page, narrows it, hides columns
// 2 and 3 and may disable it. Each of those changes is undone here; a new change made there needs
// its counterpart here. An empty list does not refuse the tab.
bool PaginaStressGruppi::Entra()
{
    Posa(GridGruppi, 90, 480);
    GridGruppi->resize(Px(11115), Px(3645));
    GridGruppi->setColumnHidden(2, false);
    GridGruppi->setColumnHidden(3, false);
    GridGruppi->setColumnWidth(1, Px(5745));
    GridGruppi->setEnabled(true);
    Carica();
    return true;
}

void PaginaStressGruppi::GrigliaGruppi()
{
    const QString sql = QStringLiteral("Select GrupId, GrupDes, GrupTotQuest, GrupLivelloStress FROM ") +
                        gruppo_->NomeTabella() + QStringLiteral(" Where GrupDittaCod = ") +
                        QString::number(Ditta()) + QStringLiteral(" Order by GrupId ");
    ModClassi::CaricaGriglia(GridGruppi, sql, 0);
}

// Works on the key field, not on the grid's current row. The state returned is compared with
// statoOk by PaginaStress::Elimina.
int PaginaStressGruppi::EliminaRiga() { return ModTAVRO::EliminaGruppo(*gruppo_, txtGrupId->text(), NomeUtente, 1); }

void PaginaStressGruppi::MostraGruppo()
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

// The key is not copied: PaginaStress::Registra passes the text of txtGrupId to Salva separately.
void PaginaStressGruppi::RiportaCampiGruppo()
{
    gruppo_->GrupDittaCod = Ditta();
    gruppo_->GrupDes = txtGrupDes->text();
}
