/*
 * Lets the user tick risk sheets, browsing them by catalogue activity or as one list of the ticked
 * ones. LViewApp holds the sheets and their ticks, while the tree is a filtered view rebuilt by
 * VisualizzaSchedeRischio, so a tick survives when its sheet is filtered out. A choice in cmbAtti
 * sets AttivitaCorrente and redraws; a click on a box goes through LView_ItemCheck into the store,
 * where Selezionate finds it. The store has to be filled by CaricaSchedeRischio before Spunta can
 * tick anything.
 */
#include "siteplan/finestre/frmSchedeRischio_Rischi.h"

#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "platform/errore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

const QString NonDisponibile = QString::fromUtf8("Questa funzione non è ancora disponibile.");

} // namespace

frmSchedeRischio_Rischi::frmSchedeRischio_Rischi(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaginaRischi"));
    cmbAtti = new QComboBox(this);
    cmbAtti->setObjectName(QStringLiteral("cmbAtti"));
    cmdNewAtt = FinestraComune::Pulsante(this, "cmdNewAtt", QString(), QStyle::SP_DirIcon);
    cmdNewAtt->setToolTip(QString::fromUtf8("Gestione tabella attività"));
    cmdNewSchedaAtt0 = FinestraComune::Pulsante(this, "cmdNewSchedaAtt(0)", QStringLiteral("&Gest. Schede"));
    cmdNewSchedaAtt0->setToolTip(QString::fromUtf8("Gestione Schede rischio attività"));
    chkSchedeSel = new QCheckBox(QStringLiteral("Visualizza tutte le schede selezionate"), this);
    chkSchedeSel->setObjectName(QStringLiteral("chkSchedeSel"));
    LView = new QTreeWidget(this);
    LView->setObjectName(QStringLiteral("LView"));
    LView->setRootIsDecorated(false);
    LView->setColumnCount(2);
    LView->setHeaderLabels({QStringLiteral("Schede di rischio per attività"), QString()});
    LView->header()->setSectionsClickable(true);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QString::fromUtf8("Attività di riferimento"), this), 0, 0);
    g->addWidget(cmbAtti, 0, 1);
    g->addWidget(cmdNewAtt, 0, 2);
    g->addWidget(cmdNewSchedaAtt0, 0, 3);
    g->addWidget(chkSchedeSel, 1, 0, 1, 4);
    g->addWidget(LView, 2, 0, 1, 4);
    g->setColumnStretch(1, 1);

    connect(cmbAtti, &QComboBox::currentIndexChanged, this, [this](int) { cmbAtti_Click(); });
    // clicked comes from the user's action and not from setChecked, so code that changes the box
    // must call chkSchedeSel_Click itself to have the list follow.
    connect(chkSchedeSel, &QCheckBox::clicked, this, &frmSchedeRischio_Rischi::chkSchedeSel_Click);
    connect(LView, &QTreeWidget::itemChanged, this, &frmSchedeRischio_Rischi::LView_ItemCheck);
    connect(LView->header(), &QHeaderView::sectionClicked, this, [this](int) { LView_ColumnClick(); });
    connect(cmdNewAtt, &QPushButton::clicked, this, &frmSchedeRischio_Rischi::cmdNewAtt_Click);
    connect(cmdNewSchedaAtt0, &QPushButton::clicked, this, &frmSchedeRischio_Rischi::cmdNewSchedaAtt_Click);
}

void frmSchedeRischio_Rischi::CaricaAttivita()
{
    {
        // Clearing and filling the combo moves its current index, and each move would redraw the
        // list for a passing choice. The block ends with this scope, before the single call to
        // cmbAtti_Click.
        const QSignalBlocker blocco(cmbAtti);
        cmbAtti->clear();
        try {
            platform::db::Recordset rs =
                ModClassi::Connessione().Execute(QStringLiteral("Select AnatId, AnatDes from Anag_Attivita Order by AnatId"));
            for (; !rs.Eof(); rs.MoveNext())
                cmbAtti->addItem(modFunzioni::NullAStringa(rs.Fields(1)),
                                 qint32(modFunzioni::ValoreVal(rs.Fields(0))));
        } catch (const platform::Errore& e) {
            ModClassi::AvvisoErrore(e);
        }
        // Selects the first activity, or none when the table is empty or could not be read.
        cmbAtti->setCurrentIndex(cmbAtti->count() > 0 ? 0 : -1);
    }
    // Called directly because the signal was blocked: it brings AttivitaCorrente and the list into
    // line with the new combo contents.
    cmbAtti_Click();
}

// filtro is either empty or a whole Where clause with its leading space, as it is placed straight
// between the join and the Order by. The inner join leaves out activities that have no sheet.
// After a database error the user is told and the sheets read so far are returned.
QList<frmSchedeRischio_Rischi::Scheda> frmSchedeRischio_Rischi::LeggiSchede(const QString& filtro) const
{
    QList<Scheda> schede;
    try {
        const QString sql = QStringLiteral("Select SkriId, SkriDes, SkriDoc, AnatId, AnatDes, anatcheck From Anag_Attivita "
                                           "Inner Join Anag_Schede_Rischio On AnatId = SkriAnatId") +
                            filtro + QStringLiteral(" Order by AnatId, SkriId");
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            Scheda s;
            s.id = qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("SkriId"))));
            s.des = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("SkriDes")));
            s.doc = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("SkriDoc")));
            s.anatId = qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("AnatId"))));
            s.anatDes = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("AnatDes")));
            schede << s;
        }
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    return schede;
}

// Replaces the whole store, ticks included, so ticks must be set after this call. The list on
// screen is not redrawn here.
void frmSchedeRischio_Rischi::CaricaSchedeRischio() { LViewApp = LeggiSchede(QString()); }

void frmSchedeRischio_Rischi::VisualizzaSchedeRischio()
{
    const bool tutte = chkSchedeSel->isChecked();
    const int larghezza = LView->viewport()->width();
    if (tutte) {
        // The two columns share the visible width: 600 pixels give 400 to the sheet and 200 to its
        // activity.
        LView->setColumnWidth(0, larghezza * 2 / 3);
        LView->setColumnWidth(1, larghezza / 3);
        LView->headerItem()->setText(1, QString::fromUtf8("Attività di riferimento"));
        LView->setColumnHidden(1, false);
    } else {
        LView->setColumnWidth(0, qMax(0, larghezza - modFunzioni::Px(70)));
        LView->setColumnHidden(1, true);
    }
    // Filling an item raises itemChanged before its tick is set, and the handler would then clear
    // that tick in the store.
    ricostruzione_ = true;
    LView->clear();
    for (const Scheda& s : LViewApp) {
        // Take sheet 5 of activity 1, ticked, and sheet 8 of activity 2, unticked, with activity 2
        // chosen. The normal list shows 8, the list of ticked sheets shows 5; the latter ignores
        // the chosen activity.
        if (tutte ? !s.spunta : s.anatId != AttivitaCorrente) continue;
        auto* item = new QTreeWidgetItem(LView);
        item->setText(0, s.des);
        item->setData(0, Qt::UserRole, s.id);
        // In the normal view the second column is hidden, yet it carries the sheet id as text,
        // which LView_ColumnClick uses as a sort key.
        item->setText(1, tutte ? s.anatDes : QString::number(s.id));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, s.spunta ? Qt::Checked : Qt::Unchecked);
    }
    ricostruzione_ = false;
}

void frmSchedeRischio_Rischi::LView_ItemCheck(QTreeWidgetItem* item, int colonna)
{
    if (ricostruzione_ || colonna != 0) return;
    const qint32 id = item->data(0, Qt::UserRole).toInt();
    for (Scheda& s : LViewApp)
        if (s.id == id) {
            // Only the store changes. A sheet unticked in the list of ticked sheets therefore
            // keeps its row until the next redraw, and can be ticked again.
            s.spunta = item->checkState(0) == Qt::Checked;
            break;
        }
}

bool frmSchedeRischio_Rischi::Spunta(qint32 id)
{
    for (Scheda& s : LViewApp)
        if (s.id == id) {
            s.spunta = true;
            return true;
        }
    return false;
}

QList<qint32> frmSchedeRischio_Rischi::Selezionate() const
{
    QList<qint32> ids;
    for (const Scheda& s : LViewApp)
        if (s.spunta) ids << s.id;
    return ids;
}

void frmSchedeRischio_Rischi::cmbAtti_Click()
{
    // With no activity selected the value is 0.
    AttivitaCorrente = cmbAtti->currentIndex() >= 0 ? cmbAtti->currentData().toInt() : 0;
    VisualizzaSchedeRischio();
}

void frmSchedeRischio_Rischi::chkSchedeSel_Click()
{
    VisualizzaSchedeRischio();
    // The combo has no effect on the list of ticked sheets, so it is disabled while that list is
    // shown.
    cmbAtti->setEnabled(!chkSchedeSel->isChecked());
}

void frmSchedeRischio_Rischi::LView_ColumnClick()
{
    // The sort key alternates at each click, whichever heading was clicked. It starts at 0, so the
    // first click sorts by the second column and the next by the description. A redraw puts the
    // rows back in store order.
    chiaveOrdine_ = chiaveOrdine_ == 1 ? 0 : 1;
    LView->sortItems(chiaveOrdine_, Qt::AscendingOrder);
}

void frmSchedeRischio_Rischi::cmdNewAtt_Click()
{
    // Kept before the call, because CaricaAttivita goes back to the first activity. If the chosen
    // one has been deleted, findData gives -1 and the first stays selected.
    const QVariant scelta = cmbAtti->currentData();
    FinestraComune::ApriChiamata(window(), QStringLiteral("frmAttivita"), Chiamata::Gestione, NonDisponibile);
    CaricaAttivita();
    const int i = scelta.isValid() ? cmbAtti->findData(scelta) : -1;
    if (i >= 0) cmbAtti->setCurrentIndex(i);
}

void frmSchedeRischio_Rischi::cmdNewSchedaAtt_Click()
{
    FinestraComune::ApriChiamata(window(), QStringLiteral("frmAnagSchedeAttivita"), Chiamata::Gestione,
                                 NonDisponibile);
    // Must precede the redraw, which would replace the rows from which the ticks are recovered.
    AggiornaSchedeRischio();
    cmbAtti_Click();
}

void frmSchedeRischio_Rischi::AggiornaSchedeRischio()
{
    const qint32 corrente = AttivitaCorrente;
    // Only the current activity's sheets are dropped and read again; they move to the end of the
    // store. Once the store has been drawn, either view shows the ticked sheets of this activity,
    // so the ticks dropped here can be copied back from the tree below.
    LViewApp.removeIf([corrente](const Scheda& s) { return s.anatId == corrente; });
    LViewApp << LeggiSchede(QStringLiteral(" Where AnatId = ") + QString::number(corrente));
    ricostruzione_ = true;
    // Goes backwards so that a deletion does not shift the rows still to be visited.
    for (int i = LView->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = LView->topLevelItem(i);
        const qint32 id = item->data(0, Qt::UserRole).toInt();
        auto s = std::find_if(LViewApp.begin(), LViewApp.end(), [id](const Scheda& x) { return x.id == id; });
        if (s == LViewApp.end())
            delete item; // deleted from the catalogue
        else
            s->spunta = item->checkState(0) == Qt::Checked;
    }
    ricostruzione_ = false;
}
