/*
 * Runs a window that lists and edits a table of keys and descriptions through one cTipoSorgVibra
 * object. Control turns on that object's TipoOper: with tipoNessuna the user picks from the grid
 * or the lookup, with tipoNuovo or tipoTrovato the description is open for editing. A chosen key
 * goes into the hidden txtTiviId and CaricaTipologia reads the record by it. Save and delete both
 * end in DopoOperazione, which either returns to the idle state or leaves the edit open. Form_Load
 * has to run before the slots, because it creates the object they share.
 */
#include "exposure/frmTipoVibra.h"

#include "core/Globali.h"
#include "core/Griglie.h"
#include "core/ModClassi.h"
#include "core/frmMain.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

constexpr int AllineamentoPreset = 99;
constexpr int Larghezza = 520;
constexpr int Altezza = 420;

} // namespace

// Builds widgets and connections only. tipo_ is still null when this returns, so nothing here may
// call a method that dereferences it.
frmTipoVibra::frmTipoVibra(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTipoVibra"));
    setWindowTitle(QStringLiteral("Tipologie sorgenti di vibrazione"));
    // Closing destroys the object, so a plain pointer to the window must not be used after a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setStretchLastSection(true);
    // Column order matters: SelezionaRiga takes the key from column 0, which is TiviId here.
    auto* modello = new ModelloRecordset(Grid);
    modello->ImpostaColonne({QStringLiteral("TiviId"), QStringLiteral("TiviDes")},
                            {QStringLiteral("Codice"), QStringLiteral("Descrizione")});
    Grid->setModel(modello);
    Grid->installEventFilter(this);

    fraDett = new QFrame(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    fraDett->setFrameShape(QFrame::StyledPanel);
    txtTiviId = new usrText(fraDett);
    txtTiviId->setObjectName(QStringLiteral("txtTiviId"));
    // Hidden from the user, yet it carries the key from the grid or the lookup to the read,
    // update, delete and unlock calls.
    txtTiviId->setVisible(false);
    txtTiviDes = new usrText(fraDett);
    txtTiviDes->setObjectName(QStringLiteral("txtTiviDes"));
    txtTiviDes->setMinimumWidth(330);
    cmdLook[0] = new PulsanteElenco(fraDett);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto* dett = new QHBoxLayout(fraDett);
    auto* etichetta = new QLabel(QStringLiteral("Descrizione"), fraDett);
    etichetta->setObjectName(QStringLiteral("lblFieldLabel(0)"));
    dett->addWidget(etichetta);
    dett->addWidget(txtTiviDes, 1);
    dett->addWidget(cmdLook[0]);
    dett->addWidget(txtTiviId);

    auto bottone = [this](const char* nome, const char* testo, QStyle::StandardPixmap icona) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setIcon(style()->standardIcon(icona));
        b->setAutoDefault(false);
        return b;
    };
    cmdNuovo = bottone("cmdNuovo", "&Nuovo", QStyle::SP_FileIcon);
    cmdElimina = bottone("cmdElimina", "&Elimina", QStyle::SP_TrashIcon);
    cmdAnnulla = bottone("cmdAnnulla", "&Annulla", QStyle::SP_DialogCancelButton);
    cmdSalva = bottone("cmdSalva", "&Registra", QStyle::SP_DialogSaveButton);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdNuovo);
    pulsanti->addWidget(cmdElimina);
    pulsanti->addWidget(cmdAnnulla);
    pulsanti->addWidget(cmdSalva);
    pulsanti->addStretch();

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(fraDett);
    principale->addLayout(pulsanti);
    setMinimumSize(Larghezza, Altezza);
    resize(Larghezza, Altezza);

    connect(cmdNuovo, &QPushButton::clicked, this, &frmTipoVibra::cmdNuovo_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &frmTipoVibra::cmdSalva_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmTipoVibra::cmdElimina_Click);
    cmdAnnulla->setProperty("CausesValidation", false);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmTipoVibra::cmdAnnulla_Click);
    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(0); });
    connect(Grid, &QTableView::doubleClicked, this, &frmTipoVibra::Grid_DblClick);
}

frmTipoVibra::~frmTipoVibra() = default;

// Does its work once; a repeated call returns at the caricata_ test, so an edit in progress is not
// reset. The record object must exist before Ripristina, which asks it for the table name and
// TipoOper.
void frmTipoVibra::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    if (frmMain* m = frmMain::Istanza()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    tipo_ = std::make_unique<cTipoSorgVibra>();
    SetCampi();
    modFunzioni::Cornice(this)->show();
    show();
    Ripristina();
}

void frmTipoVibra::SetCampi()
{
    modTextEditBox::ImpostaCampo(*txtTiviDes, 50, 0, 0, AllineamentoPreset, 0, 1, 0, 0, 0, true, false,
                                 modTextEditBox::ColoreSfondoFinestra, modTextEditBox::ColoreTestoFinestra, QString(),
                                 0, QString(), QString(), false, QString(), true, 0, 0, QString(), QString(),
                                 QString(), 0, QString(), nullptr, false, false, 9999, QString(), QString());
}

// Derives every enabled state from TipoOper, so call it after each change of that value. Idle
// enables Nuovo, the grid and the lookup; tipoNuovo enables Registra, Annulla and the description;
// tipoTrovato enables those three plus Elimina. Locking the grid during an edit keeps another row
// from replacing the record being edited.
void frmTipoVibra::OnOffControlliForm()
{
    const int tipo = tipo_->TipoOper;
    const bool inattivo = tipo == ModClassi::tipoNessuna;
    cmdSalva->setEnabled(!inattivo);
    cmdAnnulla->setEnabled(!inattivo);
    cmdElimina->setEnabled(tipo == ModClassi::tipoTrovato);
    cmdNuovo->setEnabled(inattivo);
    Grid->setEnabled(inattivo);
    cmdLook[0]->setEnabled(inattivo);
    txtTiviDes->LetEnabled(!inattivo);
}

// Overwrites TestoSQL, which is declared outside this class, so its previous text is lost.
// Ordering by TiviId keeps rows in key order after each reload.
void frmTipoVibra::Aggiorna_Griglia()
{
    TestoSQL = QStringLiteral("Select * from ") + tipo_->NomeTabella() + QStringLiteral(" Order by TiviId ");
    ModClassi::CaricaGriglia(Grid, TestoSQL, tipo_->TipoOper);
}

// The controls are set after PulisciCampi so that they follow the state left by tipo_->Pulisci().
void frmTipoVibra::Ripristina()
{
    Aggiorna_Griglia();
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
}

void frmTipoVibra::PulisciCampi()
{
    txtTiviId->LetText(QString());
    txtTiviDes->LetText(QString());
    tipo_->Pulisci();
}

bool frmTipoVibra::ControllaDati()
{
    // Blanks pass: only an empty description is refused.
    if (txtTiviDes->text().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        PosizionaFocus();
        return false;
    }
    return true;
}

void frmTipoVibra::CampiInRecord() { tipo_->TiviDes = txtTiviDes->text(); }

// With tipoNessuna there is no record to show, so the fields keep what they held.
void frmTipoVibra::RecordInCampi()
{
    if (tipo_->TipoOper == ModClassi::tipoNessuna) return;
    txtTiviId->LetText(QString::number(tipo_->TiviId));
    txtTiviDes->LetText(tipo_->TiviDes);
}

// Reads by the key already placed in txtTiviId, so callers must fill that field first.
// CaricaTipologia can ignore the result because the controls follow TipoOper.
bool frmTipoVibra::LeggiTipologia()
{
    const bool trovata = tipo_->LeggiNuovo(txtTiviId->text(), NomeUtente, 1, 1);
    RecordInCampi();
    return trovata;
}

void frmTipoVibra::CaricaTipologia()
{
    LeggiTipologia();
    OnOffControlliForm();
    PosizionaFocus();
}

void frmTipoVibra::SelezionaRiga()
{
    const QModelIndex i = Grid->currentIndex();
    // An empty grid, or one without a current row, has no valid index, and reading its key would
    // be meaningless.
    if (!i.isValid()) return;
    const QVariant codice = Grid->model()->index(i.row(), 0).data();
    txtTiviId->LetText(QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(codice))));
    CaricaTipologia();
}

// After statoErrore or statoNo only the grid is reloaded: the typed description and TipoOper stay,
// so the user can try again or cancel. Any other outcome clears the fields and goes through
// Ripristina.
void frmTipoVibra::DopoOperazione()
{
    const int stato = tipo_->StatoOper();
    if (stato == ModClassi::statoErrore || stato == ModClassi::statoNo) {
        Aggiorna_Griglia();
        PosizionaFocus();
    } else {
        Ripristina();
    }
}

// Does nothing in the idle state, when the description is disabled and could not take the focus.
void frmTipoVibra::PosizionaFocus()
{
    if (tipo_->TipoOper == ModClassi::tipoNuovo || tipo_->TipoOper == ModClassi::tipoTrovato) txtTiviDes->SetFocus();
}

// Only a record read from the table has something to unlock; a new one has no stored row yet.
void frmTipoVibra::RilasciaRecord()
{
    if (tipo_ && tipo_->TipoOper == ModClassi::tipoTrovato) tipo_->Sblocca(txtTiviId->text(), NomeUtente);
}

// Writes nothing to the table; the row is inserted when cmdSalva_Click finds TipoOper still at
// tipoNuovo.
void frmTipoVibra::cmdNuovo_Click()
{
    tipo_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    PosizionaFocus();
}

// The description must reach the record before the write, since neither Aggiorna nor Inserisci is
// passed it. TipoOper then selects the update by key or the insert.
void frmTipoVibra::cmdSalva_Click()
{
    if (!ControllaDati()) return;
    CampiInRecord();
    if (tipo_->TipoOper == ModClassi::tipoTrovato)
        tipo_->Aggiorna(txtTiviId->text(), NomeUtente);
    else
        tipo_->Inserisci();
    DopoOperazione();
}

void frmTipoVibra::cmdElimina_Click()
{
    tipo_->EliminaRecord(txtTiviId->text(), NomeUtente, 1);
    DopoOperazione();
}

void frmTipoVibra::cmdAnnulla_Click()
{
    // Must come before PulisciCampi, which empties txtTiviId, the key that Sblocca is given.
    RilasciaRecord();
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
}

// The lookup is handed txtTiviId, the same field LeggiTipologia reads its key from. When it
// returns false no record is loaded.
void frmTipoVibra::cmdLook_MouseDown(int)
{
    if (ModClassi::CercaConLookUp(tipo_->NomeTabella(), txtTiviId, QString(), 0, 0, nullptr)) CaricaTipologia();
}

void frmTipoVibra::Grid_DblClick() { SelezionaRiga(); }

bool frmTipoVibra::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            SelezionaRiga();
            // Returning true consumes the key, so the table view does not process Enter as well.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// A widget can receive more than one close event; scaricata_ keeps the position from being saved
// and the main window's timer from being started twice.
void frmTipoVibra::Form_Unload()
{
    if (scaricata_) return;
    scaricata_ = true;
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    if (frmMain* m = frmMain::Istanza()) {
        m->MostraModuli = true;
        m->Timer1->start();
    }
}

void frmTipoVibra::closeEvent(QCloseEvent* e)
{
    // Runs before the base handler, while the window still has the position to be saved.
    Form_Unload();
    QWidget::closeEvent(e);
}

QWidget* CreaFrmTipoVibra() { return new frmTipoVibra; }

// A widget of another type, or null, is ignored. The parent test keeps a window that already sits
// in a frame from being wrapped again. Wrapping comes before Form_Load, which restores the
// position and shows the frame.
void MostraFrmTipoVibra(QWidget* w)
{
    auto* f = qobject_cast<frmTipoVibra*>(w);
    if (!f) return;
    if (frmMain* m = frmMain::Istanza(); m && m->mdiArea && !f->parentWidget()) m->mdiArea->addSubWindow(f);
    f->Form_Load();
}
