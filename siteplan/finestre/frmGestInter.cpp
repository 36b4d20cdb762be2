/*
 * Shows the interferences of one site and principal contractor in a grid and passes every action
 * on a row to the interference chart. Form_Load fills the grid once through AggiornaElenco, which
 * runs again after each action because the chart may have changed the rows. The double click and
 * the right button both identify the row by the interference number that NumeroCorrente reads from
 * the grid. CantCod and PrincCod must be set before Form_Load, since the query is built from them.
 */
#include "siteplan/finestre/frmGestInter.h"

#include "core/FinestraPrincipale.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/frmSceltaGriglia.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "core/RegistroFinestre.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>

namespace fw = ModSicurCant;

frmGestInter::frmGestInter(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmGestInter"));
    setWindowTitle(QStringLiteral("Gestione interferenze"));
    setModal(true);
    Grid = FinestraComune::GrigliaScelta(this, QStringLiteral("Grid"));
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("InteId")},
                                     {QStringLiteral("n."), QStringLiteral("InteNumero")},
                                     {QStringLiteral("Data inizio interferenza"), QStringLiteral("InteDataIni"), 1,
                                      QStringLiteral("dd/mm/yyyy")},
                                     {QStringLiteral("Data fine interferenza"), QStringLiteral("InteDataFine"), 1,
                                      QStringLiteral("dd/mm/yyyy")},
                                     {QStringLiteral("Stato"), QStringLiteral("DesStato")}});
    Formati(Grid)->ImpostaFormati(
        {{}, {}, {1, QStringLiteral("dd/mm/yyyy"), 0}, {1, QStringLiteral("dd/mm/yyyy"), 0}, {}});
    Grid->horizontalHeader()->setStretchLastSection(true);
    // A view's mouse events arrive at its viewport, so the filter has to sit there and not on the
    // grid itself.
    Grid->viewport()->installEventFilter(this);
    cmdOper[1] = FinestraComune::Pulsante(this, "cmdOper(1)", QStringLiteral("&Uscita"), QStyle::SP_DialogCloseButton);
    connect(cmdOper[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QTableView::doubleClicked, this, &frmGestInter::Grid_DblClick);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Grid, 1);
    colonna->addLayout(FinestraComune::RigaPulsanti({cmdOper[1]}));
    resize(640, 400);
}

void frmGestInter::Form_Load()
{
    // Only the first call restores the position and fills the list; a repeated call returns here.
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    FinestraComune::LeggiPosizione(this);
    AggiornaElenco();
}

void frmGestInter::AggiornaElenco()
{
    // The state is turned into words by the query: 0 gives "Valutata", 1 gives "Forzata" and other
    // numbers give "Non Valutata". The grid finds its columns by these field names, DesStato
    // included.
    const QString sql = QStringLiteral("Select InteId, InteNumero, InteDataIni, InteDataFine, InteStato, "
                                       "IIf(InteStato = 0, 'Valutata', IIf(InteStato = 1, 'Forzata', 'Non Valutata')) As DesStato "
                                       "From Interferenze Where InteCantCod = ") +
                        QString::number(CantCod) + QStringLiteral(" And InteImprPrinc = ") + QString::number(PrincCod) +
                        QStringLiteral(" Order by InteNumero");
    try {
        fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
        // Loading sets the columns afresh: each heading is shown whole, the
        // state takes the rest.
        const int larghezze[] = {750, 600, 2700, 2550};
        for (int i = 0; i < int(std::size(larghezze)); ++i) Grid->setColumnWidth(i, modFunzioni::Px(larghezze[i]));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

int frmGestInter::NumeroCorrente() const
{
    // Reads column 1, InteNumero, and not the InteId key in column 0. An empty cell converts to 0,
    // so callers treat it like having no current row.
    const QModelIndex i = Grid->currentIndex();
    if (!i.isValid()) return 0;
    return Grid->model()->index(i.row(), 1).data().toInt();
}

void frmGestInter::Grid_DblClick()
{
    const int n = NumeroCorrente();
    if (n == 0) return;
    // Without an open chart the action is skipped, but the list is still reloaded.
    if (IGraficoInterferenze* grafico = RegistroFinestre::Aperta<IGraficoInterferenze>()) grafico->Valuta_Interferenza(n);
    AggiornaElenco();
}

void frmGestInter::Grid_MouseDown(Qt::MouseButton tasto)
{
    if (tasto != Qt::RightButton) return;
    if (Grid->selectionModel()->selectedRows().size() != 1) return;
    const int n = NumeroCorrente();
    if (n == 0) return;
    // The row is noted before the menu runs, because the reload replaces the grid's contents and
    // the current row with them.
    const int riga = Grid->currentIndex().row();
    if (IGraficoInterferenze* grafico = RegistroFinestre::Aperta<IGraficoInterferenze>())
        grafico->pibInterf_MouseDown(n, 2, 0, 0, 0);
    AggiornaElenco();
    // Goes back to the same position, which may now hold another interference. If row 4 was the
    // last of five and one has gone, rowCount is 4 and no row is restored.
    if (riga < Grid->model()->rowCount()) Grid->setCurrentIndex(Grid->model()->index(riga, 1));
}

bool frmGestInter::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            // Returning true keeps the press from the view, so the click itself selects nothing:
            // the menu works on the row that was already current.
            Grid_MouseDown(Qt::RightButton);
            return true;
        }
    }
    return DialogoFinestra::eventFilter(o, e);
}
