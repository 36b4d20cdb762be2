// The controls, events and detail entries that the company window's
// instrument, noise, vibration, substance and workstation tabs add to the
// frame, and the set-up of each list page built late (machinery too).
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Macchinari.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Vibrazioni.h"
#include "company/finestre/frmAziende_Postazioni.h"
#include "company/finestre/frmAziende_Sostanze.h"
#include "company/finestre/frmAziende_Strumento.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/cPostazioniVDT.h"
#include "ergonomics/dati/cSostanze.h"
#include "exposure/dati/cSorgRumori.h"
#include "exposure/dati/cSorgVibra.h"
#include "exposure/dati/cTipoSorgVibra.h"
#include "forms/ControlliScheda.h"
#include "forms/frmComuni.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/usrText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <functional>

using ControlliScheda::Geo;
using modFunzioni::Px;

namespace {

// Builds a button of one fixed size and row, so that callers choose just the left edge. The tab's
// buttons start at 0, 1700 and 3400: with a width of 1650 that leaves a gap of 50 between them.
// The parent widget owns the button.
QPushButton* Bottone(const char* nome, const QString& testo, const QString& suggerimento, QWidget* padre, int left)
{
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(suggerimento);
    // Inside a dialog Qt makes push buttons auto-default, and Enter pressed in a field could then
    // trigger one of them.
    b->setAutoDefault(false);
    Geo(b, left, 20, 1650, 400);
    return b;
}

// The Esc key on a grid.
class FiltroEsc : public QObject {
public:
    // The grid passed as parent also owns the filter, so nobody has to delete it. What the action
    // captures must live at least as long as the grid.
    FiltroEsc(QObject* padre, std::function<void()> azione) : QObject(padre), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The type test has to come first, since the cast to QKeyEvent is valid for key events
        // alone. The key is not consumed: the base class returns false, and the grid still handles
        // Esc in its own way.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) azione_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> azione_;
};

} // namespace

// Needs fraTastiSorgVibra in place, and has to run before CollegaEventiSorgenti, which connects
// these buttons.
void frmAziende::CreaControlliSorgenti()
{
    // Tab 5: the three buttons of the tab.
    cmdCallSorgVibra = Bottone("cmdCallSorgVibra", QStringLiteral("Importa"),
                               QStringLiteral("Richiama l'elenco delle sorgenti di vibrazione"), fraTastiSorgVibra, 0);
    cmdTabellaSorgVibra = Bottone("cmdTabellaSorgVibra", QStringLiteral("Tabella sorgenti"),
                                  QStringLiteral("Gestione della tabella Sorgenti di vibrazione"), fraTastiSorgVibra, 1700);
    cmdEliminaSorgVibra = Bottone("cmdEliminaSorgVibra", QStringLiteral("Elimina"), QStringLiteral("Elimina elemento"),
                                  fraTastiSorgVibra, 3400);
    // Off at the start, and put off again whenever the grid is reloaded or Esc is pressed on it.
    cmdEliminaSorgVibra->setEnabled(false);
}

// Stores callbacks that look up the page pointers when they run, so this can be called before the
// pages exist. The module tests are different: they are decided here, so ModuloCorrente must
// already be set.
void frmAziende::ImpostaSchedeSorgenti()
{
    // The records are the pages' own: they come when a page is built.
    // A noise source is stored together with its workers' results.
    Schede[4].Registra = [this] { return RegistraSorgenteRumore(); };
    Schede[4].Trasferisci = [this] {
        Rumore->Sorgente().SoruDittaCod = CodiceDitta();
        Rumore->Riporta(Rumore->Sorgente());
    };
    // Vibration sources are edited in their own window, also a new one.
    if (ModuloCorrente == 5) Schede[5].Nuovo = [this] { ApriSorgenteVibrazioni(); };
    // PaginaSostanze::Riporta copies the description, producer and activity but not the company.
    // Without the code set here the record would keep its earlier one, and the grid, which filters
    // on SostDittaCod, could miss the row.
    Schede[7].Trasferisci = [this] {
        Sostanze->Sostanza().SostDittaCod = CodiceDitta();
        Sostanze->Riporta(Sostanze->Sostanza());
    };
    // Module 3 evaluates a new substance in the chemical-risk window.
    if (ModuloCorrente == 3) Schede[7].Nuovo = [this] { ValutaSostanza(); };
    Schede[8].Trasferisci = [this] {
        Postazioni->Postazione().VdtDittaCod = CodiceDitta();
        Postazioni->Riporta(Postazioni->Postazione());
    };
}

// To be called once, after the buttons and the instrument page exist: a second call would add
// second connections and run each handler twice per click.
void frmAziende::CollegaEventiSorgenti()
{
    // Tab 2.
    connect(Strumento->cmdCallStrumento, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdCallStrumento_Click(); });
    connect(cmdTabellaStrumento, &QPushButton::clicked, this, &frmAziende::cmdTabellaStrumento_Click);
    connect(cmdSalvaStrumento, &QPushButton::clicked, this, &frmAziende::cmdSalvaStrumento_Click);
    connect(cmdAnnullaStrumento, &QPushButton::clicked, this, &frmAziende::cmdAnnullaStrumento_Click);
    connect(cmdEliminaStrumento, &QPushButton::clicked, this, &frmAziende::cmdEliminaStrumento_Click);
    // Tab 5: the window's own buttons (the pages connect theirs when built).
    connect(cmdCallSorgVibra, &QPushButton::clicked, this, &frmAziende::cmdCallSorgVibra_Click);
    connect(cmdTabellaSorgVibra, &QPushButton::clicked, this, &frmAziende::cmdTabellaSorgVibra_Click);
    connect(cmdEliminaSorgVibra, &QPushButton::clicked, this, &frmAziende::cmdEliminaSorgVibra_Click);
}

// Run once for a page, after its pointer is set. The connections hold on to the selection model
// the grid has at that moment; giving the grid another model later would lose them.
void frmAziende::PaginaSorgentiCostruita(int tab)
{
    switch (tab) {
    case 4: {
        PaginaRumore* p = Rumore;
        // Passed as a function and not as a number, so that the page gets the error in force at
        // the time it asks.
        p->ErroreStrumento = [this] { return erroreStrumento_; };
        p->ImpostaCampi();
        Schede[4].record = p->Record();
        connect(p->GridSoru, &QTableView::doubleClicked, this, &frmAziende::GridSoru_DblClick);
        connect(p->GridSoru->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &frmAziende::GridSoru_RowColChange);
        // The fields are numbered from 1, and i is captured by value so that field 3 reports 3 and
        // not the loop's last value. The direct connection runs the handler inside the emission,
        // before the emitting field goes on.
        for (int i = 1; i <= 10; ++i)
            connect(
                p->txtSoruMis[size_t(i)], &usrText::RiValidate, this, [this, i](bool&) { txtSoruMis_RiValidate(i); },
                Qt::DirectConnection);
        break;
    }
    case 5: {
        PaginaVibrazioni* p = Vibrazioni;
        p->ImpostaCampi();
        Schede[5].record = p->Record();
        // After a reload the earlier selection no longer counts, so Elimina must not act on it.
        connect(p, &PaginaVibrazioni::GrigliaCaricata, this, [this] { cmdEliminaSorgVibra->setEnabled(false); });
        connect(p->GridSovi, &QTableView::doubleClicked, this, &frmAziende::GridSovi_DblClick);
        connect(p->GridSovi->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &frmAziende::GridSovi_RowColChange);
        // The selection can change while the current row stays put, for instance when it is
        // cleared, so the row signal alone would not be enough.
        connect(p->GridSovi->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmAziende::GridSovi_SelChange);
        p->GridSovi->installEventFilter(new FiltroEsc(p->GridSovi, [this] { cmdEliminaSorgVibra->setEnabled(false); }));
        break;
    }
    case 6: {
        PaginaMacchinari* p = Macchinari;
        p->ImpostaCampi();
        Schede[6].record = p->Record();
        // Unlike currentRowChanged on the other grids, this signal also fires when the current
        // cell moves to another column of the same row.
        connect(p->GridAttr->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &frmAziende::GridAttr_RowColChange);
        connect(p->GridAttr, &QTableView::doubleClicked, this, &frmAziende::GridAttr_DblClick);
        break;
    }
    case 7: {
        PaginaSostanze* p = Sostanze;
        p->ImpostaCampi();
        // Has to follow ImpostaCampi, which creates the columns: the module's look hides and
        // resizes them by position, and would otherwise be overwritten by the default widths.
        p->ImpostaModulo(ModuloCorrente);
        // The page stays the owner: Record() hands out the pointer held by its unique_ptr, so the
        // entry is valid only as long as the page lives.
        Schede[7].record = p->Record();
        connect(p->GridSost, &QTableView::doubleClicked, this, &frmAziende::GridSost_DblClick);
        connect(p->GridSost->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &frmAziende::GridSost_RowColChange);
        break;
    }
    case 8: {
        PaginaPostazioni* p = Postazioni;
        p->ImpostaCampi();
        Schede[8].record = p->Record();
        connect(p->gridVdt, &QTableView::doubleClicked, this, &frmAziende::gridVdt_DblClick);
        connect(p->gridVdt->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &frmAziende::gridVdt_RowColChange);
        break;
    }
    default: break;
    }
}
