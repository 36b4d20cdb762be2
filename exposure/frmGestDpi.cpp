/*
 * Lets the user list, add, change and delete hearing protectors, one record at a time. The record
 * object dpi_ carries the state: its TipoOper (none, new, found) decides which controls are
 * enabled, where the focus goes and whether a save inserts or updates. A row chosen in the grid is
 * read through dpi_ into the fields; saving copies the fields back into dpi_ and then writes it.
 * Form_Load must run before any of this because it creates dpi_, and closing releases a record
 * still open. The free functions at the end create the window and show it as an MDI child or
 * modally.
 */
#include "exposure/frmGestDpi.h"

#include "core/Globali.h"
#include "core/ModelloRecordset.h"
#include "core/ModClassi.h"
#include "core/FinestraPrincipale.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

constexpr int AllineamentoPreset = 99;
constexpr int Larghezza = 640;
constexpr int Altezza = 460;
// Workers named in the refusal of a delete; the rest are counted.
constexpr int LavoratoriElencati = 15;

} // namespace

// Builds widgets and connections only. dpi_ stays null until Form_Load, so neither the buttons nor
// Dispositivo() may be used before that.
frmGestDpi::frmGestDpi(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGestDpi"));
    setWindowTitle(QStringLiteral("Dispositivi di protezione per l'udito"));
    setAttribute(Qt::WA_DeleteOnClose);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* modello = new ModelloRecordset(Grid);
    modello->ImpostaColonne({QStringLiteral("DpiId"), QStringLiteral("DpiDes"), QStringLiteral("DpiH"),
                             QStringLiteral("DpiM"), QStringLiteral("DpiL"), QStringLiteral("DpiSNR")},
                            {QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("      H"),
                             QStringLiteral("      M"), QStringLiteral("      L"), QStringLiteral("    SNR")});
    // The model goes in before the column calls below, which address header sections by index and
    // need those sections to exist.
    Grid->setModel(modello);
    QVector<FormatoColonna> formati(6);
    // One entry per grid column: 0 and 1 keep the default format, while the four numeric columns 2
    // to 5 use the pattern "0.0", so 27 reads as 27.0.
    for (int i = 2; i <= 5; ++i) formati[i] = FormatoColonna{1, QStringLiteral("0.0"), 1};
    Formati(Grid)->ImpostaFormati(formati);
    // The code is hidden from the user but stays in the model, where SelezionaRiga reads it from
    // column 0.
    Grid->setColumnHidden(0, true);
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Grid->installEventFilter(this);

    fraDett = new QFrame(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    fraDett->setFrameShape(QFrame::StyledPanel);
    auto campo = [this](const char* nome) {
        auto* c = new usrText(fraDett);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    txtDpiId = campo("txtDpiId");
    txtDpiId->setVisible(false);
    txtDes = campo("txtDes");
    txtDpiH = campo("txtDpiH");
    txtDpiM = campo("txtDpiM");
    txtDpiL = campo("txtDpiL");
    txtDpiSNR = campo("txtDpiSNR");
    auto* dett = new QGridLayout(fraDett);
    dett->addWidget(new QLabel(QStringLiteral("Descrizione"), fraDett), 0, 0);
    dett->addWidget(txtDes, 0, 1, 1, 8);
    const std::pair<const char*, usrText*> valori[] = {{"H", txtDpiH}, {"M", txtDpiM}, {"L", txtDpiL},
                                                       {"SNR", txtDpiSNR}};
    // Label and field take a column each: the first pair lands in 0 and 1, the last in 6 and 7.
    // The counter ends at 8, which holds the invisible code field and takes the spare width; the
    // description above spans columns 1 to 8 to match.
    int colonna = 0;
    for (const auto& [etichetta, c] : valori) {
        dett->addWidget(new QLabel(QString::fromLatin1(etichetta), fraDett), 1, colonna++, Qt::AlignRight);
        c->setFixedWidth(80);
        dett->addWidget(c, 1, colonna++);
    }
    dett->addWidget(txtDpiId, 1, colonna);
    dett->setColumnStretch(8, 1);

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
    for (QPushButton* b : {cmdNuovo, cmdElimina, cmdAnnulla, cmdSalva}) pulsanti->addWidget(b);
    pulsanti->addStretch();

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(fraDett);
    principale->addLayout(pulsanti);
    setMinimumSize(Larghezza, Altezza);
    resize(Larghezza, Altezza);

    connect(cmdNuovo, &QPushButton::clicked, this, &frmGestDpi::cmdNuovo_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &frmGestDpi::cmdSalva_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmGestDpi::cmdElimina_Click);
    cmdAnnulla->setProperty("CausesValidation", false);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmGestDpi::cmdAnnulla_Click);
    connect(Grid, &QTableView::doubleClicked, this, &frmGestDpi::Grid_DblClick);
}

frmGestDpi::~frmGestDpi() = default;

// Runs once; later calls return at the guard, so a window shown again keeps its record and its
// fields. dpi_ has to exist before Ripristina, which asks it for the table name and clears it.
void frmGestDpi::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    dpi_ = std::make_unique<cDispositiviAttRumore>();
    SetCampi();
    Ripristina();
}

void frmGestDpi::SetCampi()
{
    modTextEditBox::ImpostaCampo(*txtDes, 80, 0, 0, AllineamentoPreset, 0, 1, 0, 0, 0, true, false,
                                 modTextEditBox::ColoreSfondoFinestra, modTextEditBox::ColoreTestoFinestra, QString(),
                                 0, QString(), QString(), false, QString(), true, 0, 0, QString(), QString(),
                                 QString(), 0, QString(), nullptr, false, false, 9999, QString(), QString());
    for (usrText* c : {txtDpiH, txtDpiM, txtDpiL, txtDpiSNR})
        modTextEditBox::ImpostaCampo(*c, 5, 19, 0, AllineamentoPreset, 0, 1, 0, 0, 0, true, false,
                                     modTextEditBox::ColoreSfondoFinestra, modTextEditBox::ColoreTestoFinestra,
                                     QString(), 0, QString(), QString(), false, QString(), true, 0, 0, QString(),
                                     QString(), QString(), 0, QString(), nullptr, false, false, 9999, QString(),
                                     QString());
}

// Derives every control from TipoOper, so it must be called after each change of state. With a new
// record Registra and Annulla are on and Elimina is off; with a record found Elimina is on too. In
// both cases the grid is locked, so a second row can't be opened over the one being edited.
void frmGestDpi::OnOffControlliForm()
{
    const int tipo = dpi_->TipoOper;
    const bool inattivo = tipo == ModClassi::tipoNessuna;
    cmdSalva->setEnabled(!inattivo);
    cmdAnnulla->setEnabled(!inattivo);
    cmdElimina->setEnabled(tipo == ModClassi::tipoTrovato);
    // Reads the state given to cmdSalva above, so this line has to stay after it.
    cmdNuovo->setEnabled(!cmdSalva->isEnabled());
    Grid->setEnabled(inattivo);
    fraDett->setEnabled(!inattivo);
    txtDes->LetEnabled(!inattivo);
}

void frmGestDpi::Aggiorna_Griglia()
{
    TestoSQL = QStringLiteral("Select * from ") + dpi_->NomeTabella() + QStringLiteral(" Order by DpiId ");
    ModClassi::CaricaGriglia(Grid, TestoSQL, dpi_->TipoOper);
}

// Returns the window to its starting state. The grid is loaded first because loading can change
// its enabled state, and the record is cleared before OnOffControlliForm, which reads TipoOper and
// has the last word on the controls.
void frmGestDpi::Ripristina()
{
    Aggiorna_Griglia();
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
}

void frmGestDpi::PulisciCampi()
{
    for (usrText* c : {txtDpiId, txtDes, txtDpiH, txtDpiM, txtDpiL, txtDpiSNR}) c->LetText(QString());
    dpi_->Pulisci();
}

bool frmGestDpi::ControllaDati()
{
    // Only the description is required; the values count 0 when empty.
    if (txtDes->text().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        txtDes->SetFocus();
        return false;
    }
    return true;
}

// Opens the current row for editing, from a double click or from Enter in the grid. An empty grid
// has no valid current index and nothing happens.
void frmGestDpi::SelezionaRiga()
{
    const QModelIndex i = Grid->currentIndex();
    if (!i.isValid()) return;
    const QVariant codice = Grid->model()->index(i.row(), 0).data();
    txtDpiId->LetText(QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(codice))));
    dpi_->LeggiNuovo(txtDpiId->text(), NomeUtente, 1, 1);
    // TipoOper, not the return value, tells whether a record was loaded. When it is tipoNessuna
    // the detail fields are left as they were.
    if (dpi_->TipoOper != ModClassi::tipoNessuna) {
        txtDpiId->LetText(QString::number(dpi_->DpiId));
        txtDes->LetText(dpi_->DpiDes);
        txtDpiH->LetText(platform::regional::NumeroATesto(dpi_->DpiH));
        txtDpiM->LetText(platform::regional::NumeroATesto(dpi_->DpiM));
        txtDpiL->LetText(platform::regional::NumeroATesto(dpi_->DpiL));
        txtDpiSNR->LetText(platform::regional::NumeroATesto(dpi_->DpiSNR));
    }
    OnOffControlliForm();
    PosizionaFocus();
}

// Common ending of save and delete. After statoErrore or statoNo the fields keep what the user
// typed, so the operation can be tried again; any other state resets the window.
void frmGestDpi::DopoOperazione()
{
    const int stato = dpi_->StatoOper();
    if (stato == ModClassi::statoErrore || stato == ModClassi::statoNo) {
        Aggiorna_Griglia();
        // The reload enables a grid with rows; the record stays loaded.
        OnOffControlliForm();
        PosizionaFocus();
    } else {
        Ripristina();
    }
}

void frmGestDpi::PosizionaFocus()
{
    // With no record open the description is disabled and could not take the focus. For the same
    // reason callers enable the controls before coming here.
    if (dpi_->TipoOper == ModClassi::tipoNuovo || dpi_->TipoOper == ModClassi::tipoTrovato) txtDes->SetFocus();
}

// Gives back a record opened by SelezionaRiga; a new one has nothing to release. The code is taken
// from txtDpiId, so this must run before that field is emptied. dpi_ is still null if the window
// closes without Form_Load.
void frmGestDpi::RilasciaRecord()
{
    if (dpi_ && dpi_->TipoOper == ModClassi::tipoTrovato) dpi_->Sblocca(txtDpiId->text(), NomeUtente);
}

// Only switches the state; the record is not written until cmdSalva_Click calls Inserisci.
void frmGestDpi::cmdNuovo_Click()
{
    dpi_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    PosizionaFocus();
}

void frmGestDpi::cmdSalva_Click()
{
    if (!ControllaDati()) return;
    dpi_->DpiId = modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(txtDpiId->text()));
    dpi_->DpiDes = txtDes->text();
    dpi_->DpiH = modFunzioni::ValoreDouble(txtDpiH->text());
    dpi_->DpiM = modFunzioni::ValoreDouble(txtDpiM->text());
    dpi_->DpiL = modFunzioni::ValoreDouble(txtDpiL->text());
    dpi_->DpiSNR = modFunzioni::ValoreDouble(txtDpiSNR->text());
    // Registra is enabled only with a record open, so whatever is not tipoTrovato here is a new
    // record.
    if (dpi_->TipoOper == ModClassi::tipoTrovato)
        dpi_->Aggiorna(txtDpiId->text(), NomeUtente);
    else
        dpi_->Inserisci();
    DopoOperazione();
}

void frmGestDpi::cmdElimina_Click()
{
    // A protector still assigned stays: the workers' levels under it would
    // otherwise be computed as if it attenuated nothing.
    QStringList lavoratori;
    // If the assignments can't be read the delete is abandoned and the record stays open, since
    // nothing proves that the protector is unused.
    try {
        lavoratori = dpi_->LavoratoriAssegnati(dpi_->DpiId);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return;
    }
    if (!lavoratori.isEmpty()) {
        // With 18 workers the message lists 15 names and then "... e altri 3"; with exactly 15 it
        // lists them all and adds no last line.
        QStringList elenco = lavoratori.mid(0, LavoratoriElencati);
        if (lavoratori.size() > LavoratoriElencati)
            elenco << QStringLiteral("... e altri %1").arg(lavoratori.size() - LavoratoriElencati);
        ui::MsgBox(QStringLiteral("Il dispositivo è assegnato ai lavoratori seguenti e non può essere eliminato:\n") +
                       elenco.join(u'\n'),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        PosizionaFocus();
        return;
    }
    dpi_->EliminaRecord(txtDpiId->text(), NomeUtente, 1);
    DopoOperazione();
}

void frmGestDpi::cmdAnnulla_Click()
{
    // Release comes first: PulisciCampi empties the code and clears the record, and both are
    // needed to release it.
    RilasciaRecord();
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
}

void frmGestDpi::Grid_DblClick() { SelezionaRiga(); }

bool frmGestDpi::eventFilter(QObject* o, QEvent* e)
{
    // Enter on a row acts like a double click. Returning true consumes the key, so the table
    // doesn't handle it as well.
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            SelezionaRiga();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Closing work, done once however often a close event arrives. The record is released here too, so
// closing in the middle of an edit doesn't leave it held.
void frmGestDpi::Form_Unload()
{
    if (scaricata_) return;
    scaricata_ = true;
    RilasciaRecord();
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    if (TipoChiamata == QLatin1String("M"))
        FinestraPrincipale::RiapriModuli();
}

void frmGestDpi::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QWidget::closeEvent(e);
}

// The window has no parent yet and deletes itself on closing. TipoChiamata is empty at this point;
// a caller that wants "G" or "M" must set it before MostraFrmGestDpi, because loading and showing
// happen there.
QWidget* CreaFrmGestDpi() { return new frmGestDpi; }

void MostraFrmGestDpi(QWidget* w)
{
    auto* f = qobject_cast<frmGestDpi*>(w);
    if (!f) return;
    if (f->TipoChiamata == QLatin1String("G")) {
        f->Form_Load();
        MostraModale(f, f->parentWidget());
        return;
    }
    // A window that already has a parent is not added again. Adding comes before Form_Load, so the
    // saved position is read when the MDI frame is already around the window.
    if (QMdiArea* area = FinestraPrincipale::AreaFigli(); area && !f->parentWidget()) area->addSubWindow(f);
    f->Form_Load();
    modFunzioni::Cornice(f)->show();
    f->show();
}

// Blocks the caller in a local event loop, as QDialog::exec would, because w may be a plain
// QWidget. The pointer must not be used after the return: the window has been deleted by then.
void MostraModale(QWidget* w, QWidget* sopra)
{
    if (!w) return;
    // Reparenting hides a widget, so it is done before show(); Qt::Window keeps it a separate
    // window above its new parent.
    if (sopra && w->parentWidget() != sopra) w->setParent(sopra, w->windowFlags() | Qt::Window);
    // The loop ends on destroyed, not on closing, so without this attribute a closed window would
    // leave the caller waiting.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> p(w);
    QEventLoop ciclo;
    QObject::connect(w, &QObject::destroyed, &ciclo, &QEventLoop::quit);
    w->show();
    // If the window was already destroyed during show(), its signal came before the loop started
    // and could not end it; the loop is then skipped.
    if (p) ciclo.exec();
}
