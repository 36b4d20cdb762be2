/*
 * Maintains the library texts of one module, area and index, in a grid with a detail pane. What
 * the user may do follows misura_->TipoOper: with tipoNessuna the grid, the search and Nuovo are
 * enabled, otherwise the detail frame, Registra and Annulla. LeggiCodice reads a row with a lock,
 * whether picked in the grid or by the search; after saving or deleting, DopoOperazione decides
 * from StatoOper whether to stay on the text or go back to browsing. AreaMipp and IndiceMipp must
 * be set before Form_Load, which creates misura_ and runs the first query.
 */
#include "company/frmAnagMisurePrevProt.h"

#include "company/cMisurePrevProtGen.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;

// Builds the widgets only. misura_ does not exist until Form_Load, so none of the handlers
// connected here may run before it.
frmAnagMisurePrevProt::frmAnagMisurePrevProt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAnagMisurePrevProt"));
    setWindowTitle(QStringLiteral("Gestione tabella Misure di Prevenzione e Protezione"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* modello = new ModelloRecordset(Grid);
    // MippId must stay in column 0: Grid_DblClick reads the code of the chosen row from there.
    modello->ImpostaColonne({QStringLiteral("MippId"), QStringLiteral("MippDes")},
                            {QStringLiteral("Codice"), QStringLiteral("Testo")});
    Grid->setModel(modello);
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Lets eventFilter treat Enter on the grid like a double click.
    Grid->installEventFilter(this);

    fraDett = new QFrame(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    fraDett->setFrameShape(QFrame::StyledPanel);
    txtMippId = new usrText(fraDett);
    txtMippId->setObjectName(QStringLiteral("txtMippId"));
    txtMippId->setFixedWidth(90);
    cmdLook[0] = new PulsanteElenco(this);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    lblFieldLabel = new QLabel(QStringLiteral("Descrizione"), fraDett);
    lblFieldLabel->setObjectName(QStringLiteral("lblFieldLabel"));
    txtDes = new QPlainTextEdit(fraDett);
    txtDes->setObjectName(QStringLiteral("txtDes"));
    txtDes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* dett = new QVBoxLayout(fraDett);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Codice"), fraDett));
    riga->addWidget(txtMippId);
    riga->addStretch();
    dett->addLayout(riga);
    dett->addWidget(lblFieldLabel);
    dett->addWidget(txtDes, 1);

    auto bottone = [this](const char* nome, const char* testo, QStyle::StandardPixmap icona) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setIcon(style()->standardIcon(icona));
        // In a dialog, push buttons are auto-default and Enter may press them; here a button acts
        // only when chosen.
        b->setAutoDefault(false);
        return b;
    };
    cmdNuovo = bottone("cmdNuovo", "&Nuovo", QStyle::SP_FileIcon);
    cmdRegistra = bottone("cmdRegistra", "&Registra", QStyle::SP_DialogSaveButton);
    cmdAnnulla = bottone("cmdAnnulla", "&Annulla", QStyle::SP_DialogCancelButton);
    cmdElimina = bottone("cmdElimina", "&Elimina", QStyle::SP_TrashIcon);
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : {cmdNuovo, cmdRegistra, cmdAnnulla, cmdElimina}) pulsanti->addWidget(b);
    pulsanti->addStretch();
    // The search stands by the grid: it works while no text is in hand, when
    // the detail frame is disabled.
    pulsanti->addWidget(cmdLook[0]);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(fraDett);
    principale->addLayout(pulsanti);
    resize(640, 460);

    connect(cmdNuovo, &QPushButton::clicked, this, &frmAnagMisurePrevProt::cmdNuovo_Click);
    connect(cmdRegistra, &QPushButton::clicked, this, &frmAnagMisurePrevProt::cmdRegistra_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmAnagMisurePrevProt::cmdAnnulla_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmAnagMisurePrevProt::cmdElimina_Click);
    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(); });
    connect(Grid, &QTableView::doubleClicked, this, &frmAnagMisurePrevProt::Grid_DblClick);
}

frmAnagMisurePrevProt::~frmAnagMisurePrevProt() = default;

// The flag makes a second call harmless to a text being edited. misura_ is created before
// AggiornaEPulisci, which uses it at once for the table's name.
void frmAnagMisurePrevProt::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    misura_ = std::make_unique<cMisurePrevProtGen>();
    AggiornaEPulisci();
}

// Derives the enabled controls from the record's state, so it must run after each change of
// TipoOper. With tipoNuovo, for example, Registra, Annulla and the detail frame are on, while
// Nuovo, Elimina, the grid and the search are off.
void frmAnagMisurePrevProt::OnOffControlliForm()
{
    const int tipo = misura_->TipoOper;
    const bool sfoglia = tipo == ModClassi::tipoNessuna;
    cmdNuovo->setEnabled(sfoglia);
    cmdRegistra->setEnabled(!sfoglia);
    cmdAnnulla->setEnabled(cmdRegistra->isEnabled());
    cmdElimina->setEnabled(tipo == ModClassi::tipoTrovato);
    Grid->setEnabled(sfoglia);
    cmdLook[0]->setEnabled(sfoglia);
    fraDett->setEnabled(!sfoglia);
}

// The three conditions match the fields cmdRegistra_Click writes, so a text saved here shows up
// again in this grid. With area 0 and index 1 the query ends in "And MippArea = 0 And MippInd =
// 1".
void frmAnagMisurePrevProt::Aggiorna_Griglia()
{
    TestoSQL = QStringLiteral("Select * from ") + misura_->NomeTabella() + QStringLiteral(" Where MippModulo = ") +
               QString::number(ModuloCorrente) + QStringLiteral(" And MippArea = ") + QString::number(AreaMipp) +
               QStringLiteral(" And MippInd = ") + QString::number(IndiceMipp);
    ModClassi::CaricaGriglia(Grid, TestoSQL, misura_->TipoOper);
}

// Pulisci comes before OnOffControlliForm, which must read the state of the cleared record and not
// that of the one just handled.
void frmAnagMisurePrevProt::AggiornaEPulisci()
{
    Aggiorna_Griglia();
    Pulisci();
    OnOffControlliForm();
    Fuoco();
}

void frmAnagMisurePrevProt::Pulisci()
{
    txtDes->clear();
    misura_->Pulisci();
}

// Call it after OnOffControlliForm: txtDes lies in the detail frame, and a disabled widget cannot
// take the focus. While browsing it does nothing.
void frmAnagMisurePrevProt::Fuoco()
{
    if (misura_->TipoOper == ModClassi::tipoNuovo || misura_->TipoOper == ModClassi::tipoTrovato) txtDes->setFocus();
}

// If the reading left no record in hand, the fields are not touched.
void frmAnagMisurePrevProt::Mostra()
{
    if (misura_->TipoOper == ModClassi::tipoNessuna) return;
    txtMippId->LetText(QString::number(misura_->MippId));
    txtDes->setPlainText(misura_->MippDes);
}

// Common end of both ways of choosing a row; the code must already be in txtMippId. The row is
// read with a lock, which cmdAnnulla_Click releases when the user gives up.
void frmAnagMisurePrevProt::LeggiCodice()
{
    misura_->LeggiNuovo(txtMippId->text(), NomeUtente, ModClassi::ConMessaggio, ModClassi::ConBlocco);
    Mostra();
    OnOffControlliForm();
    Fuoco();
}

// After an error or a "no", the text and the record stay in hand so that the user can try again,
// and only the grid is reloaded. Any other outcome clears them too.
void frmAnagMisurePrevProt::DopoOperazione()
{
    const int stato = misura_->StatoOper();
    if (stato == ModClassi::statoErrore || stato == ModClassi::statoNo) {
        Aggiorna_Griglia();
        OnOffControlliForm();
        Fuoco();
    } else {
        AggiornaEPulisci();
    }
}

// Only the state changes: the description was already emptied by the Pulisci that ended the
// previous operation.
void frmAnagMisurePrevProt::cmdNuovo_Click()
{
    misura_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    Fuoco();
}

// An empty text is refused and the window stays in editing; a text of spaces alone passes. The
// area and index come from the window, not from the record read.
void frmAnagMisurePrevProt::cmdRegistra_Click()
{
    if (txtDes->toPlainText().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        txtDes->setFocus();
        return;
    }
    misura_->MippModulo = ModuloCorrente;
    misura_->MippArea = AreaMipp;
    misura_->MippInd = IndiceMipp;
    misura_->MippDes = txtDes->toPlainText();
    // A row that was read is updated under its code; in the other case a new row is inserted, and
    // no code is passed for it.
    if (misura_->TipoOper == ModClassi::tipoTrovato)
        misura_->Aggiorna(txtMippId->text(), NomeUtente);
    else
        misura_->Inserisci();
    DopoOperazione();
}

void frmAnagMisurePrevProt::cmdElimina_Click()
{
    misura_->EliminaRecord(txtMippId->text(), NomeUtente, 1);
    DopoOperazione();
}

// Unlocks before Pulisci, because the test needs the state of the record still in hand. Nothing
// was written, so the grid is not reloaded.
void frmAnagMisurePrevProt::cmdAnnulla_Click()
{
    if (misura_->TipoOper == ModClassi::tipoTrovato) misura_->Sblocca(txtMippId->text(), NomeUtente);
    Pulisci();
    OnOffControlliForm();
    Fuoco();
}

// The search is limited to the same module, area and index as the grid. CercaConLookUp is given
// txtMippId for the chosen code, which LeggiCodice then reads; when it returns false nothing
// changes.
void frmAnagMisurePrevProt::cmdLook_MouseDown()
{
    if (!cmdLook[0]->isEnabled()) return;
    const QString chiavi = cMisurePrevProtGen::ChiaveLibreria(ModuloCorrente, AreaMipp, IndiceMipp);
    if (ModClassi::CercaConLookUp(misura_->NomeTabella(), txtMippId, chiavi, 0, 0, nullptr)) LeggiCodice();
}

// Also called from eventFilter. An empty grid has no valid current index, and the call then ends
// without reading anything.
void frmAnagMisurePrevProt::Grid_DblClick()
{
    if (!Grid->isEnabled()) return;
    const QModelIndex i = Grid->currentIndex();
    if (!i.isValid()) return;
    const QVariant codice = Grid->model()->index(i.row(), 0).data();
    txtMippId->LetText(QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(codice))));
    LeggiCodice();
}

// Return and the keypad's Enter open the current row. Returning true stops the key here, even when
// no row could be opened, so neither the grid nor the dialog acts on it.
bool frmAnagMisurePrevProt::eventFilter(QObject* o, QEvent* e)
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

// One closing can pass through both closeEvent and done; scaricata_ makes the position be saved
// once.
void frmAnagMisurePrevProt::Form_Unload()
{
    if (scaricata_) return;
    scaricata_ = true;
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
}

void frmAnagMisurePrevProt::done(int r)
{
    // Saved before QDialog::done hides the window.
    Form_Unload();
    QDialog::done(r);
}

void frmAnagMisurePrevProt::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QDialog::closeEvent(e);
}

// The window starts with no parent and is not loaded; MostraFrmAnagMisurePrevProt does both before
// showing it.
QWidget* CreaFrmAnagMisurePrevProt() { return new frmAnagMisurePrevProt; }

// A widget of another type is left alone. After exec() the window has deleted itself, so the
// caller must not use w again.
void MostraFrmAnagMisurePrevProt(QWidget* w)
{
    auto* f = qobject_cast<frmAnagMisurePrevProt*>(w);
    if (!f) return;
    // setParent with the parent alone would reset the window flags and embed the dialog in the
    // main window, so the flags are passed again with Qt::Dialog.
    if (!f->parentWidget())
        if (QWidget* m = FinestraPrincipale::Finestra()) f->setParent(m, f->windowFlags() | Qt::Dialog);
    f->Form_Load();
    f->exec();
}
