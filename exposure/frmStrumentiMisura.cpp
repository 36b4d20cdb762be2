/*
 * Edits sets of measuring instruments, either for noise or for vibration according to
 * TipoStrumento, with one record holding a whole set. Six frames are built in advance and
 * Form_Load lays out those of the kind, so TipoStrumento and TipoChiamata must be set before it
 * runs. The record stru_ holds the state: its TipoOper drives the controls, the focus and the
 * choice between insert and update. Data goes from a grid row or the lookup list through stru_
 * into the fields, and back when saving. In a "G" call the import button also stores the set and
 * leaves its code in StrumentoId for the caller.
 */
#include "exposure/frmStrumentiMisura.h"

#include "core/Globali.h"
#include "core/ModelloRecordset.h"
#include "core/ModClassi.h"
#include "core/FinestraPrincipale.h"
#include "core/modFunzioni.h"
#include "exposure/frmArchivioEsposizione.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
using namespace ArchivioEsposizione;

namespace {

// The position in this list is the index used throughout: for the frames, for the four field
// arrays and for stru_->Strumento(i). Changing the order here alone would put titles on the wrong
// data.
const char* const TitoliStrumenti[] = {"Fonometro", "Microfono", "Calibratore", "Vibrometro",
                                        "Accelerometro per vibrazioni Mano-Braccio ",
                                        "Accelerometro per vibrazioni Corpo Intero"};

} // namespace

// Builds the frames of both kinds, because TipoStrumento is not known yet. The layout "dettagli"
// is left empty and is found again by that name in ImpostaTipo.
frmStrumentiMisura::frmStrumentiMisura(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStrumentiMisura"));
    setWindowTitle(QStringLiteral(" Strumenti di Misura - Rumori "));

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setModel(new ModelloRecordset(Grid));
    Grid->installEventFilter(this);

    txtStruId = Campo(this, QStringLiteral("txtStruId"));
    txtStruId->setVisible(false);

    for (int i = 0; i < 6; ++i) {
        auto* f = new QGroupBox(QString::fromUtf8(TitoliStrumenti[i]), this);
        f->setObjectName(QStringLiteral("fraStrumento(%1)").arg(i));
        fraStrumento[size_t(i)] = f;
        auto* g = new QGridLayout(f);
        auto riga = [&](int r, const char* etichetta, usrText* campo) {
            g->addWidget(new QLabel(QString::fromUtf8(etichetta), f), r, 0);
            g->addWidget(campo, r, 1);
        };
        txtMarca[size_t(i)] = Campo(f, QStringLiteral("txtMarca(%1)").arg(i));
        txtModello[size_t(i)] = Campo(f, QStringLiteral("txtModello(%1)").arg(i));
        txtMatricola[size_t(i)] = Campo(f, QStringLiteral("txtMatricola(%1)").arg(i));
        txtDataTaratura[size_t(i)] = Campo(f, QStringLiteral("txtDataTaratura(%1)").arg(i));
        riga(0, "Marca", txtMarca[size_t(i)]);
        riga(1, "Modello", txtModello[size_t(i)]);
        riga(2, "N. Matricola", txtMatricola[size_t(i)]);
        riga(3, "Data taratura", txtDataTaratura[size_t(i)]);
        // Only the leading instrument of each kind gets a lookup button: frame 0 has cmdLook 0 and
        // frame 3 has cmdLook 1.
        if (i == 0 || i == 3) {
            const int k = i == 0 ? 0 : 1;
            auto* b = new PulsanteElenco(f);
            b->setObjectName(QStringLiteral("cmdLook(%1)").arg(k));
            b->setToolTip(QStringLiteral("Mostra elenco"));
            b->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            g->addWidget(b, 0, 2);
            cmdLook[size_t(k)] = b;
            // k is captured by value, since it ends with this pass of the loop while the
            // connection lives on.
            connect(b, &PulsanteElenco::MouseDown, this, [this, k](Qt::MouseButton) { cmdLook_MouseDown(k); });
        }
    }
    fraErrStru = new QGroupBox(this);
    fraErrStru->setObjectName(QStringLiteral("fraErrStru"));
    txtErrStru = Campo(fraErrStru, QStringLiteral("txtErrStru"));
    auto* ge = new QHBoxLayout(fraErrStru);
    ge->addWidget(new QLabel(QStringLiteral("Errore strumentale"), fraErrStru));
    ge->addWidget(txtErrStru);
    ge->addStretch();

    cmdNuovo = Bottone(this, "cmdNuovo", QStringLiteral("&Nuovo"), QStyle::SP_FileIcon);
    cmdElimina = Bottone(this, "cmdElimina", QStringLiteral("&Elimina"), QStyle::SP_TrashIcon);
    cmdAnnulla = Bottone(this, "cmdAnnulla", QStringLiteral("&Annulla"), QStyle::SP_DialogCancelButton);
    cmdSalva = Bottone(this, "cmdSalva", QStringLiteral("&Registra"), QStyle::SP_DialogSaveButton);
    cmdImporta = Bottone(this, "cmdImporta", QString(), QStyle::SP_ArrowLeft);
    cmdImporta->setToolTip(QStringLiteral("Importa strumento di misura nell'azienda"));
    // Shown by Form_Load only for a "G" call, where a caller is waiting for a set.
    cmdImporta->setVisible(false);
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : {cmdNuovo, cmdElimina, cmdAnnulla, cmdSalva}) pulsanti->addWidget(b);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdImporta);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    auto* dettagli = new QGridLayout;
    dettagli->setObjectName(QStringLiteral("dettagli"));
    principale->addLayout(dettagli);
    principale->addLayout(pulsanti);
    resize(760, 640);

    connect(cmdNuovo, &QPushButton::clicked, this, &frmStrumentiMisura::cmdNuovo_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &frmStrumentiMisura::cmdSalva_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmStrumentiMisura::cmdElimina_Click);
    cmdAnnulla->setProperty("CausesValidation", false);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmStrumentiMisura::cmdAnnulla_Click);
    connect(cmdImporta, &QPushButton::clicked, this, &frmStrumentiMisura::cmdImporta_Click);
    connect(Grid, &QTableView::doubleClicked, this, &frmStrumentiMisura::Grid_DblClick);
}

frmStrumentiMisura::~frmStrumentiMisura() = default;

// Every value other than "V", the empty string included, is treated as noise.
bool frmStrumentiMisura::Vibrazioni() const { return TipoStrumento == QLatin1String("V"); }

// Runs once. The order matters: stru_ must exist before Ripristina, and ImpostaTipo must have
// named the grid columns before Ripristina fills them.
void frmStrumentiMisura::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    StrumentoId = 0;
    importato_ = false;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    stru_ = std::make_unique<cStrumentiMisura>();
    ImpostaTipo();
    if (TipoChiamata == QLatin1String("G")) cmdImporta->setVisible(true);
    SetCampi();
    Ripristina();
}

void frmStrumentiMisura::ImpostaTipo()
{
    // The frames of the kind in two rows of two below the grid.
    auto* dettagli = findChild<QGridLayout*>(QStringLiteral("dettagli"));
    const bool v = Vibrazioni();
    setWindowTitle(v ? QStringLiteral(" Strumenti di Misura - Vibrazioni ") : QStringLiteral(" Strumenti di Misura - Rumori "));
    // The four places are filled row by row. Noise shows sound level meter and calibrator above
    // microphone and instrument error; vibration shows vibrometer and calibrator above the two
    // accelerometers. Frame 2, the calibrator, belongs to both.
    QWidget* posti[4];
    if (v) {
        posti[0] = fraStrumento[3];
        posti[1] = fraStrumento[2];
        posti[2] = fraStrumento[4];
        posti[3] = fraStrumento[5];
    } else {
        posti[0] = fraStrumento[0];
        posti[1] = fraStrumento[2];
        posti[2] = fraStrumento[1];
        posti[3] = fraErrStru;
    }
    // Everything is hidden first, so the frames of the other kind, which never enter the layout,
    // don't float over the window.
    for (QWidget* w : fraStrumento) w->setVisible(false);
    fraErrStru->setVisible(false);
    for (int k = 0; k < 4; ++k) {
        // k / 2 is the row and k % 2 the column: k = 1 goes to row 0, column 1, and k = 2 to row
        // 1, column 0.
        dettagli->addWidget(posti[k], k / 2, k % 2);
        posti[k]->setVisible(true);
    }
    auto* modello = qobject_cast<ModelloRecordset*>(Grid->model());
    // The grid describes a set by its leading instrument, so the prefix picks the columns:
    // StruVibroMarca for vibration, StruFonoMarca for noise.
    const QString s = v ? QStringLiteral("StruVibro") : QStringLiteral("StruFono");
    modello->ImpostaColonne({QStringLiteral("StruId"), s + QStringLiteral("Marca"), s + QStringLiteral("Modello"),
                             s + QStringLiteral("Matricola"), s + QStringLiteral("DataTara"), QStringLiteral("StruErrore")},
                            {QStringLiteral("Codice"), QStringLiteral("Marca"), QStringLiteral("Modello"),
                             QStringLiteral("Matricola"), QStringLiteral("Data taratura"), QStringLiteral("Errore ")});
    // The instrument error has a field only in the noise layout, so its column is hidden for
    // vibration.
    Grid->setColumnHidden(5, v);
}

void frmStrumentiMisura::SetCampi()
{
    for (int i = 0; i < 6; ++i) {
        for (usrText* t : {txtMarca[size_t(i)], txtModello[size_t(i)], txtMatricola[size_t(i)]}) Imposta(*t, 50, 0);
        Imposta(*txtDataTaratura[size_t(i)], 10, 11, 11, 0, 99, QStringLiteral("Data ultima taratura"));
    }
    // Decimal comma, right-aligned, one decimal shown; a second typed
    // decimal stays, so that the value stored is the value typed.
    Imposta(*txtErrStru, 5, 19, 7, 1, 1);
    // With this pattern 1 reads with one decimal, as 1.0, while 0.25 keeps both of its decimals
    // (the separator follows the regional settings).
    txtErrStru->LetDataFormat(QStringLiteral("#,##0.0#"));
}

// Must follow each change of TipoOper. Grid and Nuovo work only with no record open, and Elimina
// only on a record that was read from the table, never on a new one.
void frmStrumentiMisura::OnOffControlliForm()
{
    const int tipo = stru_->TipoOper;
    const bool inattivo = tipo == ModClassi::tipoNessuna;
    cmdSalva->setEnabled(!inattivo);
    cmdAnnulla->setEnabled(!inattivo);
    cmdElimina->setEnabled(tipo == ModClassi::tipoTrovato);
    cmdNuovo->setEnabled(inattivo);
    Grid->setEnabled(inattivo);
    // Stays outside the branches because both kinds show the calibrator.
    fraStrumento[2]->setEnabled(!inattivo);
    if (Vibrazioni()) {
        for (int i : {3, 4, 5}) fraStrumento[size_t(i)]->setEnabled(!inattivo);
        txtMarca[3]->LetEnabled(!inattivo);
    } else {
        for (int i : {0, 1}) fraStrumento[size_t(i)]->setEnabled(!inattivo);
        txtMarca[0]->LetEnabled(!inattivo);
        fraErrStru->setEnabled(!inattivo);
        txtErrStru->LetEnabled(!inattivo);
    }
}

// Lists only the sets of the window's own kind. CampiInRecord writes the same TipoStrumento into
// StruTipo, so a set saved here shows up in this list.
void frmStrumentiMisura::Aggiorna_Griglia()
{
    TestoSQL = QStringLiteral("Select * from ") + stru_->NomeTabella() + QStringLiteral(" Where StruTipo = '") +
               modFunzioni::ApiciSQL(TipoStrumento) + QStringLiteral("' Order by StruId ");
    ModClassi::CaricaGriglia(Grid, TestoSQL, stru_->TipoOper);
}

// Clearing the record comes before OnOffControlliForm because the controls are set from its
// TipoOper, and the focus comes last because a disabled field can't take it.
void frmStrumentiMisura::Ripristina()
{
    Aggiorna_Griglia();
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
}

void frmStrumentiMisura::PulisciCampi()
{
    txtStruId->LetText(QString());
    txtErrStru->LetText(QString());
    // The hidden frames are emptied as well: CampiInRecord copies all six, so a value left in one
    // of them would be stored with the next set.
    for (int i = 0; i < 6; ++i)
        for (usrText* t : {txtMarca[size_t(i)], txtModello[size_t(i)], txtMatricola[size_t(i)], txtDataTaratura[size_t(i)]})
            t->LetText(QString());
    stru_->Pulisci();
}

// Only the make of the leading instrument is required, and blanks alone don't count. The other
// fields may stay empty.
bool frmStrumentiMisura::ControllaDati()
{
    const usrText* principale = Vibrazioni() ? txtMarca[3] : txtMarca[0];
    if (principale->text().trimmed().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        PosizionaFocus();
        return false;
    }
    return true;
}

void frmStrumentiMisura::CampiInRecord()
{
    stru_->StruTipo = TipoStrumento;
    for (int i = 0; i < 6; ++i) {
        // A Slot holds pointers to the record's own strings for instrument i, so writing through
        // them changes stru_ even though the Slot is const.
        const cStrumentiMisura::Slot s = stru_->Strumento(i);
        *s.marca = txtMarca[size_t(i)]->text();
        *s.modello = txtModello[size_t(i)]->text();
        *s.matricola = txtMatricola[size_t(i)]->text();
        *s.dataTara = txtDataTaratura[size_t(i)]->text();
    }
    stru_->StruErrore = modFunzioni::ValoreDouble(txtErrStru->text());
}

// The counterpart of CampiInRecord. It also fills the frames that are not shown, so saving a set
// again writes their values back unchanged instead of blanking them. With no record loaded the
// fields are left alone.
void frmStrumentiMisura::RecordInCampi()
{
    if (stru_->TipoOper == ModClassi::tipoNessuna) return;
    for (int i = 0; i < 6; ++i) {
        const cStrumentiMisura::Slot s = stru_->Strumento(i);
        txtMarca[size_t(i)]->LetText(*s.marca);
        txtModello[size_t(i)]->LetText(*s.modello);
        txtMatricola[size_t(i)]->LetText(*s.matricola);
        txtDataTaratura[size_t(i)]->LetText(*s.dataTara);
    }
    txtErrStru->LetText(platform::regional::NumeroATesto(stru_->StruErrore));
}

bool frmStrumentiMisura::LeggiStrumento()
{
    const bool trovato = stru_->LeggiNuovo(txtStruId->text(), NomeUtente, 1, 1);
    RecordInCampi();
    return trovato;
}

// Ignores the result of LeggiStrumento: controls and focus follow TipoOper, which the read has
// already updated.
void frmStrumentiMisura::CaricaStrumento()
{
    LeggiStrumento();
    OnOffControlliForm();
    PosizionaFocus();
}

// The code in txtStruId is the key for reading, updating, deleting and releasing, so it is set
// before CaricaStrumento. Without a current row nothing happens.
void frmStrumentiMisura::SelezionaRiga()
{
    const QModelIndex i = Grid->currentIndex();
    if (!i.isValid()) return;
    const QVariant codice = Grid->model()->index(i.row(), 0).data();
    txtStruId->LetText(QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(codice))));
    CaricaStrumento();
}

// False means only that the check stopped the save. True says that the write was attempted, not
// that it succeeded, so callers must look at StatoOper afterwards.
bool frmStrumentiMisura::Registra()
{
    if (!ControllaDati()) return false;
    CampiInRecord();
    if (stru_->TipoOper == ModClassi::tipoTrovato) {
        stru_->Aggiorna(txtStruId->text(), NomeUtente);
    } else {
        stru_->Inserisci();
        // A new set gets its code from the insert. It is copied to the field because
        // cmdImporta_Click reads it there.
        if (stru_->StatoOper() == ModClassi::statoOk) txtStruId->LetText(QString::number(stru_->StruId));
    }
    return true;
}

void frmStrumentiMisura::DopoOperazione()
{
    const int stato = stru_->StatoOper();
    if (stato == ModClassi::statoErrore || stato == ModClassi::statoNo) {
        Aggiorna_Griglia();
        PosizionaFocus();
    } else {
        Ripristina();
    }
}

void frmStrumentiMisura::PosizionaFocus()
{
    if (stru_->TipoOper == ModClassi::tipoNuovo || stru_->TipoOper == ModClassi::tipoTrovato)
        (Vibrazioni() ? txtMarca[3] : txtMarca[0])->SetFocus();
}

// Releases the set whose code is in txtStruId, so it has to run while the field still holds the
// code of the set that was opened. A new set has nothing to release, and stru_ is null before
// Form_Load.
void frmStrumentiMisura::RilasciaRecord()
{
    if (stru_ && stru_->TipoOper == ModClassi::tipoTrovato) stru_->Sblocca(txtStruId->text(), NomeUtente);
}

void frmStrumentiMisura::cmdNuovo_Click()
{
    stru_->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    PosizionaFocus();
}

void frmStrumentiMisura::cmdSalva_Click()
{
    if (Registra()) DopoOperazione();
}

void frmStrumentiMisura::cmdElimina_Click()
{
    stru_->EliminaRecord(txtStruId->text(), NomeUtente, 1);
    DopoOperazione();
}

void frmStrumentiMisura::cmdAnnulla_Click()
{
    // Before PulisciCampi, which would empty the code and clear the state that RilasciaRecord
    // relies on.
    RilasciaRecord();
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
}

// Replaces the set being edited with one picked from the list; if the lookup returns false the
// current one stays as it is.
void frmStrumentiMisura::cmdLook_MouseDown(int)
{
    const QString prima = txtStruId->text();
    if (!ModClassi::CercaConLookUp(stru_->NomeTabella(), txtStruId, TipoStrumento, 0, 0, nullptr)) return;
    // The chosen set replaces the one on screen, which is released first.
    const QString scelta = txtStruId->text();
    // The lookup has put the new code in the field that RilasciaRecord reads. With set 4 open and
    // 9 chosen, the field goes back to 4, set 4 is released, then 9 is put in and loaded. Without
    // the swap the release would be asked for 9.
    txtStruId->LetText(prima);
    RilasciaRecord();
    txtStruId->LetText(scelta);
    CaricaStrumento();
}

void frmStrumentiMisura::cmdImporta_Click()
{
    if (!Registra()) return;
    // Only a set that was really stored is handed back; after a failed save
    // (already reported) the user's values stay on screen.
    if (stru_->StatoOper() != ModClassi::statoOk) {
        DopoOperazione();
        return;
    }
    StrumentoId = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtStruId->text()));
    // Set before close(), which runs Form_Unload; that would otherwise reset StrumentoId to 0.
    importato_ = true;
    close();
}

void frmStrumentiMisura::Grid_DblClick() { SelezionaRiga(); }

bool frmStrumentiMisura::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the grid opens the row like a double click. The key is consumed, so it goes no
    // further than the grid.
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            SelezionaRiga();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Reached from both closeEvent and reject, and does its work once. A window that was never loaded
// is skipped, as it has no position worth saving.
void frmStrumentiMisura::Form_Unload()
{
    if (scaricata_ || !caricata_) return;
    scaricata_ = true;
    RilasciaRecord();
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    if (TipoChiamata == QLatin1String("M")) RiapriModuli();
    // Closing in any way other than a successful import hands back 0, meaning that no set was
    // chosen.
    if (!importato_) StrumentoId = 0;
}

// QDialog::closeEvent calls reject() on a visible dialog, so Form_Unload is entered a second time
// and returns at its guard.
void frmStrumentiMisura::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QDialog::closeEvent(e);
}

// Escape ends a QDialog through reject() and not through close(), so the closing work has to be
// started here too.
void frmStrumentiMisura::reject()
{
    Form_Unload();
    QDialog::reject();
}

QWidget* CreaFrmStrumentiMisura() { return new frmStrumentiMisura; }

// Loading comes before showing because for "G" Mostra doesn't return until the dialog has closed.
// The window doesn't delete itself on closing, so StrumentoId can still be read afterwards. A
// widget of another class is ignored.
void MostraFrmStrumentiMisura(QWidget* w)
{
    auto* f = qobject_cast<frmStrumentiMisura*>(w);
    if (!f) return;
    f->Form_Load();
    Mostra(f, f->TipoChiamata);
}
