/*
 * Runs the common life of a catalogue window: build, load, search, edit, save or delete, and
 * close. The constructor makes the grid, the hidden key and the commands; a derived window adds
 * its fields, calls Componi, and is loaded once by Form_Load when shown. From then on FlagOper,
 * shared with the framework, tells the header state from an entry, and ControlliTestata enables
 * the controls to match. Rows reach the fields through the framework's RigaScelta and the hidden
 * key field. Closing passes through closeEvent, which may refuse it.
 */
#include "siteplan/finestre/FinestraCatalogo.h"

#include "core/FinestraPrincipale.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"
#include "siteplan/dati/DocumentiSchede.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
namespace fw = ModSicurCant;

FinestraCatalogo::FinestraCatalogo(const QString& nome, const QString& titolo, const QString& tabella,
                                   const QString& chiave, QWidget* parent)
    : FinestraDati(parent), tabella_(tabella)
{
    setObjectName(nome);
    setWindowTitle(titolo);
    setWindowFlag(Qt::Window);
    // Closing destroys the object, so a pointer to the window must not be used after it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);

    Grid = FinestraComune::GrigliaScelta(this, QStringLiteral("Grid"));
    Grid->horizontalHeader()->setStretchLastSection(true);
    // The filter lets eventFilter see Enter before the table view handles it.
    Grid->installEventFilter(this);
    connect(Grid, &QTableView::doubleClicked, this, &FinestraCatalogo::LeggiRigaGriglia);

    FraLiv1 = new QFrame(this);
    FraLiv1->setObjectName(QStringLiteral("FraLiv1"));
    FraLiv1->setFrameShape(QFrame::StyledPanel);
    dettaglio_ = new QGridLayout(FraLiv1);
    txtChiave = FinestraComune::Campo(FraLiv1, chiave);
    txtChiave->setVisible(false);
    txtChiave->setFocusPolicy(Qt::NoFocus);

    struct Voce {
        int indice;
        const char* testo;
        QStyle::StandardPixmap icona;
    };
    // The list is in display order, while the number is the command's index in cmdOper and in
    // cmdOper_Click; slot 3 has no entry and stays null.
    const Voce voci[] = {{4, "&Nuovo", QStyle::SP_FileIcon},
                         {2, "&Elimina", QStyle::SP_TrashIcon},
                         {1, "&Annulla", QStyle::SP_DialogCancelButton},
                         {0, "&Registra", QStyle::SP_DialogSaveButton}};
    for (const Voce& v : voci) {
        QPushButton* b = FinestraComune::Pulsante(this, "cmdOper", QString::fromUtf8(v.testo), v.icona);
        b->setObjectName(QStringLiteral("cmdOper(%1)").arg(v.indice));
        cmdOper[size_t(v.indice)] = b;
        // The index is copied into the lambda because v is a reference that ends with the loop.
        connect(b, &QPushButton::clicked, this, [this, i = v.indice] { cmdOper_Click(i); });
    }
    // Annulla abandons the entry without validating the field being typed.
    cmdOper[1]->setProperty("CausesValidation", false);
}

void FinestraCatalogo::AggiungiCampo(const QString& etichetta, QWidget* campo, const QString& nomeEtichetta)
{
    // The row is read once, before anything is added, since adding the label raises the count and
    // the field would land one line lower.
    const int riga = dettaglio_->rowCount();
    auto* l = new QLabel(etichetta, FraLiv1);
    if (!nomeEtichetta.isEmpty()) l->setObjectName(nomeEtichetta);
    l->setBuddy(campo);
    dettaglio_->addWidget(l, riga, 0, Qt::AlignTop);
    dettaglio_->addWidget(campo, riga, 1);
}

// The index must be 0 or 1, the size of cmdLook and tipoHelp_, which are written without a range
// check. The search type is kept beside the button so that cmdLook_MouseDown can find it by the
// same index.
PulsanteElenco* FinestraCatalogo::AggiungiElenco(int indice, int tipoHelp)
{
    auto* b = new PulsanteElenco(FraLiv1);
    b->setObjectName(QStringLiteral("cmdLook(%1)").arg(indice));
    b->setToolTip(QStringLiteral("Mostra elenco"));
    b->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    cmdLook[size_t(indice)] = b;
    tipoHelp_[size_t(indice)] = tipoHelp;
    connect(b, &PulsanteElenco::MouseDown, this, [this, indice](Qt::MouseButton t) { cmdLook_MouseDown(indice, t); });
    return b;
}

// This installs the window's layout, so it is meant to run once. The optional widget goes between
// the frame and the commands; only the grid has a stretch factor, so it takes the spare height.
void FinestraCatalogo::Componi(QWidget* sotto)
{
    auto* pulsanti = new QHBoxLayout;
    for (int i : {4, 2, 1, 0}) pulsanti->addWidget(cmdOper[size_t(i)]);
    pulsanti->addStretch();
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(FraLiv1);
    if (sotto) principale->addWidget(sotto);
    principale->addLayout(pulsanti);
}

void FinestraCatalogo::Form_Load()
{
    // Showing a window that is already loaded must not run the steps below again, as they would
    // clear an entry in progress.
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    Tabella = tabella_;
    fw::LeggiPosizione(this, false, false);
    fw::ImpostaTabulazione(this);
    SetCampi();
    // This is the header state, in which PuoChiudere lets the window close without asking.
    FlagOper = fw::OperChiave;
    fw::PulisciForm(this);
    DefaultCampiKey();
}

void FinestraCatalogo::ControlliTestata(bool attivo)
{
    // A button is enabled when its own state equals the current one. With ElencoInTestata true it
    // works in the header and is off during an entry; with false it is the other way round. Unused
    // slots are null and skipped.
    for (size_t i = 0; i < cmdLook.size(); ++i)
        if (cmdLook[i]) cmdLook[i]->setEnabled(ElencoInTestata(int(i)) == attivo);
    cmdOper[4]->setEnabled(attivo);
    // Elimina follows FlagOper and not the parameter, so FlagOper must be up to date before this
    // method is called.
    cmdOper[2]->setEnabled(FlagOper == fw::OperMostrato);
    cmdOper[0]->setEnabled(!attivo);
    cmdOper[1]->setEnabled(!attivo);
    // A grid without rows stays disabled: Nuovo or a search start the work.
    const bool righe = Grid->model() && Grid->model()->rowCount() > 0;
    Grid->setEnabled(attivo && righe);
    ControlliPropri(attivo);
}

// Maps a command to the framework call that carries it out. A refused check or an unknown index
// returns at once, so DopoComando runs only after a command that was really passed on.
void FinestraCatalogo::cmdOper_Click(int Index)
{
    switch (Index) {
    case fw::OpNuovo: fw::NuovoDaFinestra(this); break;
    case fw::OpRegistra:
        if (!ControlloRegistra()) return;
        fw::RegistraRecord(fw::OpRegistra, this);
        break;
    case fw::OpAnnulla: fw::RegistraRecord(fw::OpAnnulla, this); break;
    case fw::OpElimina: {
        if (!ControlloElimina()) return;
        QString tabella;
        fw::RegistraRecord(fw::OpElimina, this, tabella, false, true, QString(), windowTitle());
        break;
    }
    default: return;
    }
    DopoComando(Index);
}

void FinestraCatalogo::cmdLook_MouseDown(int indice, Qt::MouseButton tasto)
{
    PulsanteElenco* b = cmdLook[size_t(indice)];
    if (!b || !b->isEnabled()) return;
    // GestioneLookUp receives only the mouse button, so the window and the search type have to be
    // put in the framework's shared state before the call.
    fw::ImpostaFormLookUp(this);
    fw::TipoHelp = tipoHelp_[size_t(indice)];
    // The button is passed as 1 for left, 2 for right and 4 for any other.
    fw::GestioneLookUp(tasto == Qt::LeftButton ? 1 : tasto == Qt::RightButton ? 2
                                                                              : 4);
}

// Reads the current row again from the table instead of copying the grid's cells, so the fields
// also get columns that the grid does not show. Nothing happens while the grid is disabled, which
// is the case during an entry.
void FinestraCatalogo::LeggiRigaGriglia()
{
    if (!Grid->isEnabled() || !Grid->currentIndex().isValid()) return;
    const QList<fw::ColonnaGriglia> colonne = fw::ColonneGriglia(Grid);
    if (colonne.isEmpty()) return;
    // Model column 0 must hold the values of the first configured column, whose DataField names
    // the key in the WHERE.
    const QVariant codice = Grid->model()->index(Grid->currentIndex().row(), 0).data(Qt::EditRole);
    const QString sql = QStringLiteral("Select * From ") + Tabella + QStringLiteral(" Where ") + colonne.first().DataField +
                        QStringLiteral(" = ") + fw::NumeroSQL(modFunzioni::ValoreVal(codice));
    try {
        fw::LeggiRiga(this, sql);
        // LeggiRiga must come first, since it supplies the RigaScelta used here. The statement
        // selects every column, so PosizioneChiave counts in the table's column order.
        // LeggiRecordForm then works from the key field.
        txtChiave->LetText(fw::RigaScelta.value(PosizioneChiave()));
        fw::LeggiRecordForm(this);
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle());
    }
}

// Expects RigaScelta to be filled already and takes the key from field 0, whatever PosizioneChiave
// returns.
void FinestraCatalogo::MostraScelto()
{
    txtChiave->LetText(fw::RigaScelta.value(0));
    fw::LeggiRecordForm(this);
}

double FinestraCatalogo::Chiave() const { return modFunzioni::ValoreVal(txtChiave->text()); }

// The result has the opposite sense of ControlloElimina: true here means that the delete must be
// refused.
bool FinestraCatalogo::Riferito(const QString& sql, const QString& messaggio)
{
    if (!ModClassi::HaRighe(sql)) return false;
    ui::MsgBox(messaggio, ui::vbOKOnly | ui::vbExclamation, windowTitle());
    return true;
}

bool FinestraCatalogo::ControlloDocumento(const QString& descrizione, const QString& documento)
{
    if (descrizione.trimmed().isEmpty() || documento.trimmed().isEmpty()) {
        ui::MsgBox(fw::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, fw::TestoMessaggio(101));
        return false;
    }
    // Tested before the file's presence, so a template's name is refused even when such a file
    // exists in the folder.
    if (ModDocumentiSchede::EModello(documento)) {
        ui::MsgBox(QStringLiteral("Il documento \"%1\" è un modello dei documenti di cantiere e non può essere una "
                                  "scheda: allegare un documento con un altro nome.")
                       .arg(documento.trimmed()),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return false;
    }
    if (!ModDocumentiSchede::DocumentoPresente(documento)) {
        ui::MsgBox(QStringLiteral("Nome di file errato o documento non presente nella cartella documenti della procedura"),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return false;
    }
    return true;
}

// Works in stages: choose a file, check its name, compare it with what already has that name in
// the folder, then copy. Each refusal shows a message and returns before the field or the disk is
// touched; from the overwrite question on, the field already holds the name.
void FinestraCatalogo::AllegaDocumento(usrText* campo)
{
    namespace doc = ModDocumentiSchede;
    ui::RichiestaFile r;
    r.titolo = QStringLiteral("Documento da allegare");
    r.filtro = QStringLiteral("Documento di testo (*.doc;*.docx)|*.doc;*.docx|Tutti i file (*.*)|*.*|");
    r.cartella = doc::CartellaDocumenti();
    r.flags = 6152; // file and path must exist, the current folder stays
    const std::optional<QString> scelto = ui::Dialoghi().ApriFile(r);
    if (!scelto) return;
    const QFileInfo origine(*scelto);
    const QString nome = origine.fileName();
    if (!origine.exists() || !origine.isFile()) {
        ui::MsgBox(QStringLiteral("Il file è inesistente!"), ui::vbOKOnly | ui::vbCritical, ui::TitoloApplicazione);
        return;
    }
    // The name must fit the field, or the stored text would no longer match the file. With a
    // MaxLength of 50, a name of 51 characters is refused.
    if (!doc::NomeSemplice(nome) || nome.size() > campo->MaxLength()) {
        ui::MsgBox(QStringLiteral("Il nome del documento \"%1\" non può essere allegato: il nome di un documento ha al più "
                                  "%2 caratteri, senza cartelle. Rinominare il file e allegarlo di nuovo.")
                       .arg(nome)
                       .arg(campo->MaxLength()),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return;
    }
    const QString destinazione = doc::Destinazione(nome);
    const QFileInfo arrivo(destinazione);
    // Canonical paths resolve links and relative parts, so the same file reached by another route
    // is still recognised as the one in the folder.
    const bool interno = arrivo.exists() && arrivo.canonicalFilePath() == origine.canonicalFilePath();
    // A template the builders read is never written, nor a main template
    // named as a sheet, whether it is in the folder or not.
    if (doc::EModelloLetto(nome) && (!interno || doc::EModello(nome) || !arrivo.isFile())) {
        ui::MsgBox(QStringLiteral("Il file ") + destinazione +
                       QStringLiteral(" è un modello dei documenti di cantiere e non può essere sostituito. "
                                      "Rinominare il documento e allegarlo di nuovo."),
                   ui::vbOKOnly | ui::vbExclamation,
                   arrivo.exists() ? QStringLiteral("File già esistente") : windowTitle());
        return;
    }
    // Chosen inside the template folder: only its name is needed.
    if (interno) {
        campo->LetText(nome);
        return;
    }
    if (arrivo.exists()) {
        if (!arrivo.isFile()) {
            ui::MsgBox(QStringLiteral("Il file ") + destinazione +
                           QStringLiteral(" non è un documento e non può essere sostituito. "
                                          "Rinominare il documento e allegarlo di nuovo."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File già esistente"));
            return;
        }
        // The name is set before the question on purpose of the No answer: the existing file stays
        // as it is and the sheet refers to it.
        campo->LetText(nome);
        if (ui::MsgBox(QStringLiteral("Sovrascrivere il file ") + destinazione,
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("File già esistente")) != ui::vbYes)
            return;
    } else {
        campo->LetText(nome);
    }
    if (!doc::CopiaDocumento(origine.absoluteFilePath(), destinazione))
        ui::MsgBox(QStringLiteral("Non è stato possibile copiare il documento in ") + destinazione +
                       QStringLiteral(": il documento non è allegato."),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
}

bool FinestraCatalogo::eventFilter(QObject* o, QEvent* e)
{
    // Returning true consumes the key, so the table view does not act on it as well.
    if (o == Grid && FinestraComune::Invio(e)) {
        LeggiRigaGriglia();
        return true;
    }
    return FinestraDati::eventFilter(o, e);
}

// The two flags make this run once, and only for a window that was loaded; otherwise the position
// of a window never set up would be saved.
void FinestraCatalogo::Form_Unload()
{
    if (scaricata_ || !caricata_) return;
    scaricata_ = true;
    fw::SalvaPosizione(this, false, false);
    if (TipoChiamata == QLatin1String("M")) Archivio::RiapriModuli();
}

// The tests go from cheap to costly: fields are compared only for a loaded window that is in an
// entry. The user is asked only if something has changed.
bool FinestraCatalogo::PuoChiudere()
{
    if (scaricata_ || !caricata_ || FlagOper == fw::OperChiave || !fw::CampiVariati(this)) return true;
    return FinestraComune::ChiudereSenzaRegistrare(this);
}

void FinestraCatalogo::closeEvent(QCloseEvent* e)
{
    if (!PuoChiudere()) {
        // Ignoring the event keeps the window open, and Form_Unload has not run yet, so work can
        // go on as before.
        e->ignore();
        return;
    }
    Form_Unload();
    FinestraDati::closeEvent(e);
}

void FinestraCatalogo::keyPressEvent(QKeyEvent* e)
{
    // Plain Escape goes through close() and so meets the same question as the close box; with a
    // modifier the key is left to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    FinestraDati::keyPressEvent(e);
}

namespace {
// Returns null for a null pointer or a widget of another class, and both callers then do nothing.
FinestraCatalogo* Carica(QWidget* w)
{
    auto* f = qobject_cast<FinestraCatalogo*>(w);
    if (!f) return nullptr;
    if (!f->parentWidget())
        if (QWidget* m = FinestraPrincipale::Finestra()) f->setParent(m, f->windowFlags() | Qt::Window);
    f->Form_Load();
    return f;
}
} // namespace

// The call type must be set before this call, as it decides between the modal and the independent
// showing.
void MostraFinestraCatalogo(QWidget* w)
{
    FinestraCatalogo* f = Carica(w);
    if (!f) return;
    if (f->TipoChiamata != QLatin1String("G")) {
        fw::MostraForm(f);
        return;
    }
    FinestraComune::MostraEAttendi(f);
}

void MostraFinestraModale(QWidget* w)
{
    if (FinestraCatalogo* f = Carica(w)) FinestraComune::MostraEAttendi(f);
}
