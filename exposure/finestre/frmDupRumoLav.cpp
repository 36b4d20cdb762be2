/*
 * Copies one kind of evaluation from a chosen worker to the current one. Form_Activate creates the
 * record objects, reads the current worker into lavoratore_ and has DefaultCampiKey list the
 * possible sources. Moving through the list runs MostraLavoratore, which reads the row's worker
 * into origine_ and decides whether OK is enabled. cmdOk_Click then works from those two records,
 * so neither may be used before activation. It writes the copied rows and the worker's own record
 * in one transaction.
 */
#include "exposure/finestre/frmDupRumoLav.h"

#include "company/dati/cAmbienti.h"
#include "company/dati/cLavoratori.h"
#include "ergonomics/dati/cMMCLavoratori.h"
#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/DuplicaValutazioni.h"
#include "forms/FinestraComune.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
using namespace DuplicaValutazioni;
using modFunzioni::Px;

namespace {

QString N(qint32 v) { return QString::number(v); }

QLabel* Valore(const QString& nome, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

frmDupRumoLav::frmDupRumoLav(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmDupRumoLav"));
    setWindowTitle(QStringLiteral("Copia dati da lavoratore"));
    setModal(true);

    Grid = FinestraComune::GrigliaScelta(this, QStringLiteral("Grid"));
    auto* modello = new ModelloRecordset(Grid);
    // The names match the select list of the queries in DefaultCampiKey. LavoId must stay in
    // column 0, where MostraLavoratore reads the code of the chosen worker.
    modello->ImpostaColonne({QStringLiteral("LavoId"), QStringLiteral("LavoRaso"), QStringLiteral("AmbiDes")},
                            {QStringLiteral("Codice"), QStringLiteral("Nome e Cognome"), QStringLiteral("Ambiente")});
    Grid->setModel(modello);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setColumnWidth(0, Px(900));
    Grid->setColumnWidth(1, Px(3600));
    Grid->installEventFilter(this);
    // Connected after setModel, because setting a model gives the view a new selection model and a
    // connection to the earlier one would hear nothing.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmDupRumoLav::Grid_RowColChange);

    fraLavoratore = new QFrame(this);
    fraLavoratore->setFrameShape(QFrame::StyledPanel);
    fraLavoratore->setObjectName(QStringLiteral("fraLavoratore"));
    lblRaso = Valore(QStringLiteral("lblRaso"), fraLavoratore);
    lblMans = Valore(QStringLiteral("lblMans"), fraLavoratore);
    lblAmbi = Valore(QStringLiteral("lblAmbi"), fraLavoratore);
    auto* campi = new QGridLayout(fraLavoratore);
    campi->addWidget(new QLabel(QStringLiteral("Nominativo"), fraLavoratore), 0, 0);
    campi->addWidget(lblRaso, 0, 1);
    campi->addWidget(new QLabel(QStringLiteral("Mansione"), fraLavoratore), 1, 0);
    campi->addWidget(lblMans, 1, 1);
    campi->addWidget(new QLabel(QStringLiteral("Ambiente"), fraLavoratore), 2, 0);
    campi->addWidget(lblAmbi, 2, 1);
    campi->setColumnStretch(1, 1);

    cmdOk = FinestraComune::Pulsante(this, "cmdOk", QStringLiteral("OK"));
    cmdAnnulla = FinestraComune::Pulsante(this, "cmdAnnulla", QStringLiteral("Annulla"));
    QHBoxLayout* bottoni = FinestraComune::RigaPulsanti({cmdOk, cmdAnnulla});

    auto* v = new QVBoxLayout(this);
    v->addWidget(Grid, 1);
    v->addWidget(fraLavoratore);
    v->addLayout(bottoni);
    resize(Px(8400), Px(6000));

    connect(cmdOk, &QPushButton::clicked, this, &frmDupRumoLav::cmdOk_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmDupRumoLav::cmdAnnulla_Click);
}

// Defined here, where the record classes are complete: the header only forward declares them, and
// unique_ptr needs the full type to delete its object.
frmDupRumoLav::~frmDupRumoLav() = default;

// attivata_ is set before the work starts, so a second call does nothing but return the stored
// outcome. aperta_ stays false until the list has been loaded, so a worker who can't be read also
// leaves false for later calls.
bool frmDupRumoLav::Form_Activate()
{
    if (attivata_) return aperta_;
    attivata_ = true;
    lavoratore_ = std::make_unique<cLavoratori>();
    origine_ = std::make_unique<cLavoratori>();
    ambiente_ = std::make_unique<cAmbienti>();
    mmc_ = std::make_unique<cMMCLavoratori>();
    // A missing worker is told by the worker record itself.
    if (!lavoratore_->Leggi(N(LavoId), 1)) return false;
    FinestraComune::Apri(this);
    cmdOk->setEnabled(false);
    DefaultCampiKey();
    // The grid's enabled state carries the result out of DefaultCampiKey: a disabled grid means
    // there is no worker to copy from.
    aperta_ = Grid->isEnabled();
    return aperta_;
}

void frmDupRumoLav::showEvent(QShowEvent* e)
{
    // After MostraFrmDupRumoLav this call to Form_Activate only returns the stored true. The
    // reject is queued so that the dialog finishes showing before it closes.
    QDialog::showEvent(e);
    // Shown without the registry's step: close at once when nothing is offered.
    if (!Form_Activate()) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// The inner join with the table of the kind keeps only workers who have rows there, and the <>
// test leaves out the current worker. For worker 7 of company 3 the noise filter reads "Where
// LavoDittaCod = 3 And LavoId <> 7". The grouping folds several links into one line, so a worker
// with three noise sources is listed once. The left join on Ambienti keeps workers without a
// matching environment, with an empty description.
void frmDupRumoLav::DefaultCampiKey()
{
    const QString ditta = N(lavoratore_->LavoDittaCod), lavo = N(lavoratore_->LavoId);
    const QString ambiente = QStringLiteral(" Left Join Ambienti On Lavoratori_Tavro.LavoAmbiId = Ambienti.AmbiId ");
    const QString perLavoratore = QStringLiteral(" Group by LavoId, LavoRaso, AmbiDes Order by LavoId");
    QString sql;
    switch (TipoDuplicazione) {
    case dupRumore:
        sql = QStringLiteral("Select LavoId, LavoRaso, AmbiDes From (Lavoratori_Tavro Inner Join Lavoratori_Rumori "
                             "On Lavoratori_Tavro.LavoId = Lavoratori_Rumori.SolaLavoId)") +
              ambiente + QStringLiteral("Where LavoDittaCod = ") + ditta + QStringLiteral(" And LavoId <> ") + lavo +
              perLavoratore;
        break;
    case dupVibrazioni:
        // Only workers with links of the system that is copied.
        sql = QStringLiteral("Select LavoId, LavoRaso, AmbiDes From (Lavoratori_Vibrazioni Inner Join "
                             "Lavoratori_Tavro On Lavoratori_Vibrazioni.LaviLavoId = Lavoratori_Tavro.LavoId)") +
              ambiente + QStringLiteral("Where LaviDittaCod = ") + ditta + QStringLiteral(" And LaviLavoId <> ") +
              lavo + QStringLiteral(" And LaviRifAw = '") + modFunzioni::ApiciSQL(SistemaVibrazioni(TipoAw)) +
              u'\'' + perLavoratore;
        break;
    case dupVdt:
        sql = QStringLiteral("Select LavoId, LavoRaso, AmbiDes From (Lavoratori_Postazioni_VDT Inner Join "
                             "Lavoratori_Tavro On Lavoratori_Postazioni_VDT.LapvLavoId = Lavoratori_Tavro.LavoId)") +
              ambiente + QStringLiteral("Where LapvDittaCod = ") + ditta + QStringLiteral(" And LapvLavoId <> ") +
              lavo + perLavoratore;
        break;
    case dupMMC: {
        QString area;
        // The worker must have the area column of the current module filled in: module 19, for
        // example, asks for LammAreaSnook. A null column fails the <> '' test as well as an empty
        // one. For other modules no condition is added, and a row in Lavoratori_MMC is enough.
        switch (ModuloCorrente) {
        case 6: area = QStringLiteral(" And Lavoratori_MMC.LammAreaNiosh <> '' "); break;
        case 19: area = QStringLiteral(" And Lavoratori_MMC.LammAreaSnook <> '' "); break;
        case 20: area = QStringLiteral(" And Lavoratori_MMC.LammAreaOcra <> '' "); break;
        default: break;
        }
        sql = QStringLiteral("Select LavoId, LavoRaso, AmbiDes From (Lavoratori_Tavro Inner Join Lavoratori_MMC "
                             "On Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId) Inner Join Ambienti On "
                             "Lavoratori_Tavro.LavoAmbiId = Ambienti.AmbiId Where LavoDittaCod = ") +
              ditta + QStringLiteral(" And LavoId <> ") + lavo + area + QStringLiteral(" Order by LavoId");
        break;
    }
    default:
        break;
    }
    // An unknown TipoDuplicazione leaves sql empty. Disabling the grid sends it down the same path
    // as a list without workers: the message below, and false from Form_Activate.
    if (!sql.isEmpty()) ModClassi::CaricaGriglia(Grid, sql, 0);
    else Grid->setEnabled(false);
    if (Grid->isEnabled()) {
        // Called directly because Grid_RowColChange ignores row changes while CaricamentoGriglia
        // is set, so the row selected by the load would otherwise not be shown.
        MostraLavoratore();
    } else {
        ui::MsgBox(QStringLiteral("Duplicazione non possibile.") + u'\n' +
                       QStringLiteral("Nessun lavoratore presente con sorgenti di rumore / vibrazioni associate."),
                   ui::vbOKOnly | ui::vbInformation, windowTitle());
    }
}

// Keeps the rule that OK is enabled only while origine_ holds a worker that was read successfully
// and is not the current one. Without a current row, with an empty code or after a failed read, OK
// is disabled and the method stops.
void frmDupRumoLav::MostraLavoratore()
{
    const QModelIndex corrente = Grid->currentIndex();
    const QString codice = corrente.isValid() ? Grid->model()->index(corrente.row(), 0).data().toString() : QString();
    if (codice.isEmpty() || !origine_->Leggi(codice, 0)) {
        cmdOk->setEnabled(false);
        return;
    }
    lblRaso->setText(origine_->LavoRaso);
    lblMans->setText(origine_->LavoMans);
    lblAmbi->setText(ambiente_->Leggi(N(origine_->LavoAmbiId), 0) ? ambiente_->AmbiDes : QString());
    cmdOk->setEnabled(origine_->LavoId != lavoratore_->LavoId);
}

// Before activation origine_ is still null, and MostraLavoratore would dereference it.
void frmDupRumoLav::Grid_RowColChange()
{
    if (ModClassi::CaricamentoGriglia || !attivata_) return;
    MostraLavoratore();
}

// An event that FinestraComune::Invio recognises shows the current row's worker. Returning true
// ends the event here, so it does not reach the dialog, where Enter would press the default
// button.
bool frmDupRumoLav::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid && FinestraComune::Invio(e)) {
        MostraLavoratore();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Both rows are read afresh, the shared copy function moves the columns of ModuloCorrente into
// mmc_, and the update stores them. When either row is missing nothing is changed and the answer
// is true, so that only a refused update counts as a failure.
bool frmDupRumoLav::DuplicaMMC()
{
    const QString corrente = N(lavoratore_->LavoId);
    cMMCLavoratori origine;
    if (!mmc_->Leggi(corrente, 0) || !origine.Leggi(N(origine_->LavoId), 0)) return true;
    DuplicaValutazioni::DuplicaMMC(origine, *mmc_, ModuloCorrente);
    mmc_->Aggiorna(corrente, NomeUtente);
    return mmc_->StatoOper() == ModClassi::statoOk;
}

void frmDupRumoLav::cmdOk_Click()
{
    // The slot is public and can be called without a click. The test on the button also guarantees
    // that origine_ holds a valid source.
    if (!cmdOk->isEnabled() || !ConnessioneDati) return;
    platform::db::Connection& cn = *ConnessioneDati;
    const QString s = N(origine_->LavoId), c = N(lavoratore_->LavoId);
    try {
        platform::db::Transazione t(cn);
        // Failures arrive in two ways. Record objects report through StatoOper, which clears
        // scritto, undoes the copy and closes the window. A platform::Errore jumps to the catch
        // block, and the window stays open.
        bool scritto = true;
        switch (TipoDuplicazione) {
        case dupRumore:
            // With source 12 and current worker 7 the rows are selected by "SolaLavoId = 12", the
            // copies get "SolaLavoId = 7", and SolaId is named as the key column. The other tables
            // follow the same pattern.
            ModClassi::CopiaTabellaLavoro(cn, QStringLiteral("Lavoratori_Rumori"), QStringLiteral("SolaLavoId = ") + s,
                                          QStringLiteral("SolaLavoId = ") + c, QStringLiteral("SolaId"));
            break;
        case dupVibrazioni:
            // Only the links of the system in hand: the caller checked that
            // the worker has none of it, not that he has none of the other.
            ModClassi::CopiaTabellaLavoro(cn, QStringLiteral("Lavoratori_Vibrazioni"),
                                          QStringLiteral("LaviLavoId = ") + s + QStringLiteral(" And LaviRifAw = '") +
                                              modFunzioni::ApiciSQL(SistemaVibrazioni(TipoAw)) + u'\'',
                                          QStringLiteral("LaviLavoId = ") + c, QStringLiteral("LaviId"));
            break;
        case dupVdt:
            ModClassi::CopiaTabellaLavoro(cn, QStringLiteral("Lavoratori_Postazioni_VDT"),
                                          QStringLiteral("LapvLavoId = ") + s, QStringLiteral("LapvLavoId = ") + c,
                                          QStringLiteral("LapvId"));
            break;
        case dupMMC:
            // An existing row of the current worker may hold data of other modules, so only the
            // current module's columns are replaced in it. Without a row there is nothing to
            // preserve, and the whole source row is copied.
            if (mmc_->Leggi(c, 0)) {
                scritto = DuplicaMMC();
            } else {
                // The whole row, every module's columns; its key is the worker.
                ModClassi::CopiaTabellaLavoro(cn, QStringLiteral("Lavoratori_MMC"), QStringLiteral("LammLavoId = ") + s,
                                              QStringLiteral("LammLavoId = ") + c, QString());
            }
            break;
        default:
            break;
        }
        if (scritto) {
            // The summary is put into lavoratore_ in memory and stored by Aggiorna. Doing this
            // before Conferma keeps the worker's record and the copied rows in step: both are
            // stored or neither is.
            CopiaRiepilogo(*origine_, *lavoratore_, TipoDuplicazione, TipoAw);
            lavoratore_->Aggiorna(c, NomeUtente);
            scritto = lavoratore_->StatoOper() == ModClassi::statoOk;
        }
        // A write that a record refused has been shown by the record: the
        // copy is undone and the window closes.
        if (!scritto) {
            t.Annulla();
            reject();
            return;
        }
        // Conferma comes before accept, so an error during the commit still reaches the catch
        // block with the dialog open. The transaction object lives inside the try and is already
        // destroyed when the worker is read again there.
        t.Conferma();
        accept();
    } catch (const platform::Errore&) {
        // The worker record again as stored, for another try.
        lavoratore_->Leggi(c, 0);
        ui::MsgBox(QStringLiteral("Errore in fase di copia valori!"), ui::vbOKOnly | ui::vbCritical,
                   QStringLiteral("Duplicazione valori da lavoratore"));
    }
}

void frmDupRumoLav::cmdAnnulla_Click() { reject(); }

void MostraFrmDupRumoLav(QWidget* w)
{
    if (auto* f = qobject_cast<frmDupRumoLav*>(w)) {
        // Activating before exec means that a window with nothing to offer is never shown. A
        // widget of another class is ignored.
        if (f->Form_Activate()) f->exec();
    }
}
