/*
 * Shows the graphic sheets of the catalogue as a checkable list whose ticks live in LViewGrafApp
 * rather than in the tree. CaricaSchedeGrafici fills that store with every tick off, Spunta ticks
 * sheets by id, and VisualizzaSchedeGrafici draws the result, so the three belong in that order.
 * Clicks on the list come back through LViewGraf_ItemCheck, and Selezionate reads the ticked ids
 * from the store. ricostruzione_ keeps the handler quiet while the code itself changes the tree.
 */
#include "siteplan/finestre/frmSchedeRischio_Grafici.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "platform/errore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSchedeRischio_Grafici::frmSchedeRischio_Grafici(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaginaGrafici"));
    cmdNewSchedaAtt1 = FinestraComune::Pulsante(this, "cmdNewSchedaAtt(1)", QStringLiteral("Gest. Schede"));
    cmdNewSchedaAtt1->setToolTip(QStringLiteral("Gestione Schede grafiche"));
    LViewGraf = new QTreeWidget(this);
    LViewGraf->setObjectName(QStringLiteral("LViewGraf"));
    LViewGraf->setRootIsDecorated(false);
    LViewGraf->setColumnCount(1);
    LViewGraf->setHeaderHidden(true);
    auto* riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(cmdNewSchedaAtt1);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(riga);
    colonna->addWidget(LViewGraf, 1);
    connect(LViewGraf, &QTreeWidget::itemChanged, this, &frmSchedeRischio_Grafici::LViewGraf_ItemCheck);
    connect(cmdNewSchedaAtt1, &QPushButton::clicked, this, &frmSchedeRischio_Grafici::cmdNewSchedaAtt_Click);
}

void frmSchedeRischio_Grafici::CaricaSchedeGrafici()
{
    LViewGrafApp.clear();
    try {
        platform::db::Recordset rs =
            ModClassi::Connessione().Execute(QStringLiteral("Select * from Anag_Schede_Grafici Order by SkgrId"));
        for (; !rs.Eof(); rs.MoveNext()) {
            Scheda s;
            s.des = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("SkgrDes")));
            s.id = qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("SkgrId"))));
            s.doc = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("SkgrDoc")));
            LViewGrafApp << s;
        }
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

void frmSchedeRischio_Grafici::VisualizzaSchedeGrafici()
{
    // Each item belongs to the tree from its construction, so setData and setFlags below already
    // raise itemChanged while the box is still unticked. Without the flag the handler would write
    // that state into the store and wipe s.spunta before setCheckState reads it.
    ricostruzione_ = true;
    LViewGraf->clear();
    for (const Scheda& s : LViewGrafApp) {
        auto* item = new QTreeWidgetItem(LViewGraf);
        item->setText(0, s.des);
        item->setData(0, Qt::UserRole, s.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, s.spunta ? Qt::Checked : Qt::Unchecked);
    }
    ricostruzione_ = false;
}

void frmSchedeRischio_Grafici::LViewGraf_ItemCheck(QTreeWidgetItem* item, int colonna)
{
    if (ricostruzione_ || colonna != 0) return;
    const qint32 id = item->data(0, Qt::UserRole).toInt();
    for (Scheda& s : LViewGrafApp)
        if (s.id == id) {
            s.spunta = item->checkState(0) == Qt::Checked;
            break;
        }
}

// Changes the store alone; a list already on screen shows the tick at the next
// VisualizzaSchedeGrafici. False means that no sheet in the store has this id.
bool frmSchedeRischio_Grafici::Spunta(qint32 id)
{
    for (Scheda& s : LViewGrafApp)
        if (s.id == id) {
            s.spunta = true;
            return true;
        }
    return false;
}

QList<qint32> frmSchedeRischio_Grafici::Selezionate() const
{
    QList<qint32> ids;
    for (const Scheda& s : LViewGrafApp)
        if (s.spunta) ids << s.id;
    return ids;
}

void frmSchedeRischio_Grafici::cmdNewSchedaAtt_Click()
{
    FinestraComune::ApriChiamata(window(), QStringLiteral("frmAnagSchedeGrafici"), Chiamata::Gestione,
                                 QString::fromUtf8("Questa funzione non è ancora disponibile."));
    // The refresh has to come first, since it takes the ticks from the rows still on screen; the
    // redraw then brings in new and renamed sheets.
    AggiornaSchedeGrafici();
    VisualizzaSchedeGrafici();
}

void frmSchedeRischio_Grafici::AggiornaSchedeGrafici()
{
    // Reading again turns every tick off, so the loop below copies them back from the tree. With
    // sheets 1, 2 and 3 on screen and 2 ticked, a catalogue that now holds 1, 2 and 4 leaves 2
    // ticked, 4 unticked and row 3 removed.
    CaricaSchedeGrafici();
    ricostruzione_ = true;
    // Runs from the last row up, because deleting a row moves the later ones down by one.
    for (int i = LViewGraf->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = LViewGraf->topLevelItem(i);
        const qint32 id = item->data(0, Qt::UserRole).toInt();
        auto s = std::find_if(LViewGrafApp.begin(), LViewGrafApp.end(), [id](const Scheda& x) { return x.id == id; });
        if (s == LViewGrafApp.end())
            delete item;
        else
            s->spunta = item->checkState(0) == Qt::Checked;
    }
    ricostruzione_ = false;
}
