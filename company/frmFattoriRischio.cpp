/*
 * Builds and runs the window that lists the risk factors of one company, environment and type, and
 * lets the user add, change, delete or re-import them. The record object's TipoOper is the shared
 * state: each action changes it or reads it, then OnOffControlliForm turns it into enabled and
 * disabled controls. A row picked in the grid is read with a lock into the five text boxes, saved
 * or deleted through the record object, and the grid is loaded again. The opener sets TipoChiamata
 * and the keys first, then MostraFrmFattoriRischio calls Form_Load, which creates the record
 * object the other methods rely on.
 */
#include "company/frmFattoriRischio.h"

#include "company/ModTAVRO_Fattori.h"
#include "company/cFattoriRischio.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace ui = platform::ui;
using modFunzioni::Px;

namespace {

constexpr int AltezzaGriglia = 2085;
// From top 90 the grid reaches 90 + 2685 = 2775, past the bottom of the type frame (2235 + 500 =
// 2735) and short of the detail frame at 2835.
constexpr int AltezzaGrigliaAmbiente = 2685; // over the risk-type frame

// Coordinates are in the form's own units; Px turns each one into pixels, so positions can be
// added and compared before the conversion.
void Geo(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// The position in this list is the value stored in FariTipo, because cboFattRischio_Click takes
// the combo index as the type: "Agenti chimici" is 4. Inserting or reordering entries would attach
// existing records to another description.
const char* const Tipologie[] = {"Strutture", "Macchine", "Impianti Elettrici",
                                 "Incendio -Esplosioni", "Agenti chimici", "Agenti fisici",
                                 "Agenti biologici", "Agenti cancerogeni", "Organizzazione del lavoro",
                                 "Fattori psicologici", "Fattori ergonomici"};

} // namespace

frmFattoriRischio::frmFattoriRischio(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFattoriRischio"));
    setWindowTitle(QStringLiteral("Fattori di rischio"));
    // The library window is shown without blocking and nobody waits for it, so it has to free
    // itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* modello = new ModelloRecordset(Grid);
    // FariId must stay in column 0: Grid_DblClick reads the record's code from there, whichever
    // cell is current.
    modello->ImpostaColonne({QStringLiteral("FariId"), QStringLiteral("FariFattore"), QStringLiteral("FariNote"),
                             QStringLiteral("FariConseguenze"), QStringLiteral("FariMisure"), QStringLiteral("FariDpi")},
                            {QStringLiteral("Codice"), QStringLiteral("Fattore di rischio"), QStringLiteral("Note"),
                             QStringLiteral("Conseguenze"), QStringLiteral("Misure di prevenzione e protezione attuate"),
                             QStringLiteral("DPI utilizzati")});
    Grid->setModel(modello);
    Grid->installEventFilter(this);
    Geo(Grid, 90, 90, 10800, AltezzaGriglia);
    Grid->setColumnWidth(0, Px(700));
    for (int c = 1; c <= 5; ++c) Grid->setColumnWidth(c, Px(2000));

    fraTipoRischio = new QGroupBox(this);
    fraTipoRischio->setObjectName(QStringLiteral("fraTipoRischio"));
    Geo(fraTipoRischio, 90, 2235, 10800, 500);
    auto* tipologia = new QLabel(QStringLiteral("Tipologia"), fraTipoRischio);
    Geo(tipologia, 120, 130, 1100, 300);
    cboFattRischio = new QComboBox(fraTipoRischio);
    cboFattRischio->setObjectName(QStringLiteral("cboFattRischio"));
    for (const char* t : Tipologie) cboFattRischio->addItem(QString::fromUtf8(t));
    // No type is chosen until Form_Load selects the first one in library mode. For an environment
    // the combo stays at -1, which is why Controlla tests the index in library mode only.
    cboFattRischio->setCurrentIndex(-1);
    Geo(cboFattRischio, 1300, 100, 4000, 330);

    fraDett = new QGroupBox(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    Geo(fraDett, 90, 2835, 10800, 4200);
    auto* codice = new QLabel(QStringLiteral("Codice"), fraDett);
    Geo(codice, 120, 180, 2300, 300);
    txtFariId = new usrText(fraDett);
    txtFariId->setObjectName(QStringLiteral("txtFariId"));
    // Display only: the code comes from the grid or from the record just read, and is the key
    // passed on when updating, deleting and unlocking.
    txtFariId->setEnabled(false);
    Geo(txtFariId, 2600, 150, 900, 300);
    const char* const etichette[] = {"Fattore di rischio", "Note", "Conseguenze",
                                     "Misure di prevenzione\ne protezione attuate", "DPI utilizzati"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 720 apart and 660 high, leaving a gap of 60. The last one starts at 550 + 4 *
        // 720 = 3430 and ends at 4090, inside the frame's 4200.
        const int top = 550 + i * 720;
        auto* l = new QLabel(QString::fromUtf8(etichette[i]), fraDett);
        Geo(l, 120, top, 2400, 600);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* t = new QPlainTextEdit(fraDett);
        t->setObjectName(QStringLiteral("rtbDes(%1)").arg(i));
        Geo(t, 2600, top, 8050, 660);
        rtbDes[size_t(i)] = t;
    }

    auto bottone = [this](const char* nome, const char* testo, int left, int width) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of
        // them instead of only opening the current grid row.
        b->setAutoDefault(false);
        Geo(b, left, 7150, width, 400);
        return b;
    };
    cmdNuovo = bottone("cmdNuovo", "&Nuovo", 90, 1200);
    cmdRegistra = bottone("cmdRegistra", "&Registra", 1390, 1200);
    cmdAnnulla = bottone("cmdAnnulla", "&Annulla", 2690, 1200);
    cmdElimina = bottone("cmdElimina", "&Elimina", 3990, 1200);
    cmdRipristina = bottone("cmdRipristina", "Importa Fattori di rischio  (default)", 7090, 3800);
    cmdRipristina->setToolTip(QStringLiteral("Importa/Ripristina i valori iniziali"));
    setFixedSize(Px(11000), Px(7700));

    // activated fires on a choice by the user, not on setCurrentIndex, so Form_Load has to call
    // the handler itself.
    connect(cboFattRischio, &QComboBox::activated, this, [this](int) { cboFattRischio_Click(); });
    connect(Grid, &QTableView::doubleClicked, this, &frmFattoriRischio::Grid_DblClick);
    connect(cmdNuovo, &QPushButton::clicked, this, &frmFattoriRischio::cmdNuovo_Click);
    connect(cmdRegistra, &QPushButton::clicked, this, &frmFattoriRischio::cmdRegistra_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmFattoriRischio::cmdAnnulla_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmFattoriRischio::cmdElimina_Click);
    connect(cmdRipristina, &QPushButton::clicked, this, &frmFattoriRischio::cmdRipristina_Click);
}

// Defined here because the unique_ptr needs the complete cFattoriRischio, which the header only
// forward-declares.
frmFattoriRischio::~frmFattoriRischio() = default;

// Runs once; later calls return at once. TipoChiamata, and for an environment DittaCod, AmbiId and
// tipoRischio, must be set before it, since they decide the layout and the first query.
void frmFattoriRischio::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    // Must exist before the combo handler and Aggiorna: the first does nothing without it, the
    // second dereferences it.
    fattore_ = std::make_unique<cFattoriRischio>();
    Didascalia();
    if (ModoLibreria()) {
        // Company 0 and environment 0 are the keys of the default factors, so values left by the
        // opener are overwritten.
        DittaCod = 0;
        AmbiId = 0;
        cboFattRischio->setCurrentIndex(0);
        cboFattRischio_Click();
        fraTipoRischio->setEnabled(true);
        cboFattRischio->setEnabled(true);
    } else {
        Grid->resize(Grid->width(), Px(AltezzaGrigliaAmbiente));
        // The type frame was created after the grid and is stacked above it; without raising the
        // grid the frame would show over its lower part.
        Grid->raise();
        fraTipoRischio->setEnabled(false);
    }
    Aggiorna();
}

void frmFattoriRischio::Didascalia()
{
    setWindowTitle(QStringLiteral("Fattori di rischio") + QStringLiteral(" - ") + cFattoriRischio::DesRischio(tipoRischio));
}

void frmFattoriRischio::cboFattRischio_Click()
{
    if (!fattore_) return;
    tipoRischio = qint16(cboFattRischio->currentIndex());
    Didascalia();
    Aggiorna_Griglia();
}

// Loads the factors of the current company, environment and type in code order. Those three values
// are read at each call, so changing one of them shows nothing until this runs again.
void frmFattoriRischio::Aggiorna_Griglia()
{
    TestoSQL = QStringLiteral("Select * from ") + QStringLiteral("Fattori_Rischio") +
               QStringLiteral(" Where FariDittaCod = ") + QString::number(DittaCod) +
               QStringLiteral(" And FariAmbiId = ") + QString::number(AmbiId) + QStringLiteral(" And FariTipo = ") +
               QString::number(tipoRischio) + QStringLiteral(" Order by FariId ");
    ModClassi::CaricaGriglia(Grid, TestoSQL, fattore_->TipoOper);
}

// Two states: with tipoNessuna the user browses (grid, new and import enabled, details locked);
// with any other value he edits and the grid is locked, so he must save, cancel or delete before
// opening another row. Delete needs a record already read, hence tipoTrovato. Call it after every
// change of TipoOper.
void frmFattoriRischio::OnOffControlliForm()
{
    const int tipo = fattore_->TipoOper;
    const bool inattivo = tipo == ModClassi::tipoNessuna;
    cmdNuovo->setEnabled(inattivo);
    cmdRegistra->setEnabled(!inattivo);
    cmdAnnulla->setEnabled(cmdRegistra->isEnabled());
    cmdElimina->setEnabled(tipo == ModClassi::tipoTrovato);
    cmdRipristina->setVisible(!ModoLibreria());
    cmdRipristina->setEnabled(cmdNuovo->isEnabled());
    Grid->setEnabled(inattivo);
    fraDett->setEnabled(!inattivo);
}

// Back to the starting state. The controls are set after Pulisci because they depend on the record
// object it has just reset, and the focus comes last because a disabled box cannot take it.
void frmFattoriRischio::Aggiorna()
{
    Aggiorna_Griglia();
    Pulisci();
    OnOffControlliForm();
    Fuoco();
}

void frmFattoriRischio::Pulisci()
{
    for (QPlainTextEdit* t : rtbDes) t->clear();
    fattore_->Pulisci();
}

void frmFattoriRischio::Fuoco()
{
    if (fattore_->TipoOper == ModClassi::tipoNuovo || fattore_->TipoOper == ModClassi::tipoTrovato)
        rtbDes[0]->setFocus();
}

// Reads the record whose code is in txtFariId, asking for a lock that cmdAnnulla_Click or
// Form_Unload later releases. If TipoOper is still tipoNessuna afterwards, the boxes are left as
// they were and the window stays in browsing.
void frmFattoriRischio::Lettura()
{
    fattore_->LeggiNuovo(txtFariId->text(), NomeUtente, ModClassi::ConMessaggio, ModClassi::ConBlocco);
    if (fattore_->TipoOper != ModClassi::tipoNessuna) {
        txtFariId->LetText(QString::number(fattore_->FariId));
        for (int i = 0; i <= 4; ++i) rtbDes[size_t(i)]->setPlainText(fattore_->FariDes(i));
    }
    OnOffControlliForm();
    Fuoco();
}

// One filled box out of five is enough, and blanks count as text. In library mode a type must be
// chosen too, as its index becomes the stored type.
bool frmFattoriRischio::Controlla()
{
    bool vuoti = true;
    for (QPlainTextEdit* t : rtbDes)
        if (!t->toPlainText().isEmpty()) vuoti = false;
    if (vuoti || (ModoLibreria() && cboFattRischio->currentIndex() < 0)) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        Fuoco();
        return false;
    }
    return true;
}

// After an error or a refused operation the typed texts are kept, so the user can try again; only
// the grid and controls are refreshed. Any other outcome clears everything through Aggiorna.
void frmFattoriRischio::DopoOperazione()
{
    const int stato = fattore_->StatoOper();
    if (stato == ModClassi::statoErrore || stato == ModClassi::statoNo) {
        Aggiorna_Griglia();
        OnOffControlliForm();
        Fuoco();
    } else {
        Aggiorna();
    }
}

// Works from the current row, not from the clicked index, so that the Enter key can share it
// through eventFilter.
void frmFattoriRischio::Grid_DblClick()
{
    if (!Grid->isEnabled()) return;
    const QModelIndex i = Grid->currentIndex();
    if (!i.isValid()) return;
    const QVariant codice = Grid->model()->index(i.row(), 0).data();
    txtFariId->LetText(QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(codice))));
    Lettura();
}

// The boxes are not emptied here: Aggiorna and cmdAnnulla_Click clear them on the way back to
// browsing.
void frmFattoriRischio::cmdNuovo_Click()
{
    fattore_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    Fuoco();
}

void frmFattoriRischio::cmdRegistra_Click()
{
    if (!Controlla()) return;
    fattore_->FariDittaCod = DittaCod;
    fattore_->FariAmbiId = AmbiId;
    fattore_->FariTipo = tipoRischio;
    // Box i and FariDes(i) are the same field, as in Lettura; both loops must keep the same order.
    for (int i = 0; i <= 4; ++i) fattore_->FariDes(i) = rtbDes[size_t(i)]->toPlainText();
    if (fattore_->TipoOper == ModClassi::tipoTrovato)
        fattore_->Aggiorna(txtFariId->text(), NomeUtente);
    else
        fattore_->Inserisci();
    DopoOperazione();
}

void frmFattoriRischio::cmdElimina_Click()
{
    fattore_->EliminaRecord(txtFariId->text(), NomeUtente, 1);
    DopoOperazione();
}

void frmFattoriRischio::cmdAnnulla_Click()
{
    // A new record has no lock to release. The test comes before Pulisci, which resets the record
    // object it reads.
    if (fattore_->TipoOper == ModClassi::tipoTrovato) fattore_->Sblocca(txtFariId->text(), NomeUtente);
    Pulisci();
    OnOffControlliForm();
    Fuoco();
}

// Does nothing in library mode, where the rows to delete would be the defaults themselves. The two
// confirmations, both with No preselected, appear only if the grid has rows; an empty list is
// filled without asking. Aggiorna follows success and failure alike, so the grid shows what the
// database holds.
void frmFattoriRischio::cmdRipristina_Click()
{
    if (ModoLibreria()) return;
    if (Grid->model()->rowCount() > 0) {
        const int stile = ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2;
        const QString prima =
            QStringLiteral("Tutti le descrizioni dei fattori di rischio per la tipologia selezionata verranno eliminate.") +
            QStringLiteral("\r\n") +
            QStringLiteral("Verranno inserite le descrizioni presenti nella tabella 'Fattori di Rischio'. ") +
            QStringLiteral("\r\n") + QStringLiteral("Confermi l'operazione?");
        if (ui::MsgBox(prima, stile, windowTitle()) != ui::vbYes) return;
        if (ui::MsgBox(QStringLiteral("Sei proprio sicuro di proseguire con l'eliminazione delle descrizioni dei "
                                      "fattori di rischio?"),
                       stile, windowTitle()) != ui::vbYes)
            return;
    }
    SostituisciConDefault();
    Aggiorna();
}

bool frmFattoriRischio::SostituisciConDefault()
{
    // Opened in a try of its own: if BeginTrans fails there is nothing to roll back, only the
    // error to show.
    platform::db::Connection* cn = nullptr;
    try {
        cn = &ModClassi::Connessione();
        cn->BeginTrans();
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return false;
    }
    try {
        TestoSQL = QStringLiteral("Delete * from ") + QStringLiteral("Fattori_Rischio") +
                   QStringLiteral(" Where FariDittaCod = ") + QString::number(DittaCod) +
                   QStringLiteral(" And FariAmbiId = ") + QString::number(AmbiId) +
                   QStringLiteral(" And FariTipo = ") + QString::number(tipoRischio);
        cn->Execute(TestoSQL);
    } catch (const platform::Errore& e) {
        // A failing rollback is swallowed here and below, so the user sees the error that caused
        // it and not a second one.
        try {
            cn->RollbackTrans();
        } catch (const platform::Errore&) {
        }
        ModClassi::AvvisoErrore(e);
        return false;
    }
    // The copy runs nested in this transaction and has shown its own failure:
    // then the old factors come back.
    if (!ModTAVRO::CopiaFattoriRischioDefault(DittaCod, false, tipoRischio, AmbiId)) {
        try {
            cn->RollbackTrans();
        } catch (const platform::Errore&) {
        }
        return false;
    }
    try {
        cn->CommitTrans();
        return true;
    } catch (const platform::Errore& e) {
        try {
            cn->RollbackTrans();
        } catch (const platform::Errore&) {
        }
        ModClassi::AvvisoErrore(e);
        return false;
    }
}

// Enter on the grid opens the current row like a double click. Returning true stops the key there,
// before the view or the dialog can act on it.
bool frmFattoriRischio::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            Grid_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Reached from both done and closeEvent, and closing by the window's button passes through both,
// since QDialog's closeEvent calls reject. The flag makes the unlocking, the saving of the
// position and the reopening of the module pane happen once. The record object may be null if the
// window closes before Form_Load.
void frmFattoriRischio::Form_Unload()
{
    if (scaricata_) return;
    scaricata_ = true;
    if (fattore_ && fattore_->TipoOper == ModClassi::tipoTrovato) fattore_->Sblocca(txtFariId->text(), NomeUtente);
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    if (ModoLibreria()) FinestraPrincipale::RiapriModuli();
}

void frmFattoriRischio::done(int r)
{
    Form_Unload();
    QDialog::done(r);
}

void frmFattoriRischio::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QDialog::closeEvent(e);
}

QWidget* CreaFrmFattoriRischio() { return new frmFattoriRischio; }

// Expects the opener's members already set, because ModoLibreria chooses the path and Form_Load
// uses the keys. A widget of another class is ignored.
void MostraFrmFattoriRischio(QWidget* w)
{
    auto* f = qobject_cast<frmFattoriRischio*>(w);
    if (!f) return;
    if (f->ModoLibreria()) {
        // Without an MDI area, or with a parent already given, the window is not added to the area
        // and is simply shown.
        if (QMdiArea* area = FinestraPrincipale::AreaFigli(); area && !f->parentWidget()) area->addSubWindow(f);
        f->Form_Load();
        modFunzioni::Cornice(f)->show();
        f->show();
        return;
    }
    if (!f->parentWidget())
        if (QWidget* m = FinestraPrincipale::Finestra()) f->setParent(m, f->windowFlags() | Qt::Dialog);
    f->Form_Load();
    // Blocks until the dialog closes; with WA_DeleteOnClose set, exec deletes it before returning,
    // so f must not be used after this.
    f->exec();
}
