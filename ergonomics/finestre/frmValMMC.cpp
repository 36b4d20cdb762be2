// The window's frame: header, tabs, load, save, copy from another worker,
// closing. The three methods live in frmValMMC_Niosh, _Snook and _Ocra.
#include "ergonomics/finestre/frmValMMC.h"

#include "company/dati/cLavoratori.h"
#include "core/Immagini.h"
#include "ergonomics/dati/cMMCLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/finestre/frmValMMC_Interno.h"
#include "ergonomics/finestre/frmValMMC_Niosh.h"
#include "ergonomics/finestre/frmValMMC_Ocra.h"
#include "ergonomics/finestre/frmValMMC_Snook.h"
#include "exposure/dati/IFinestreValori.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace ValMMC {

// Runs the evaluation of one worker as a shell around three pages, with ModuloCorrente choosing
// the page that is loaded, checked and saved. Form_Load creates the records, prepares the fields
// and calls SettaValori, which reads the worker and his evaluation row and has the page fill
// itself from that row. Saving goes the other way: the page's check, then its transfer into the
// shared record, then the update. LavoId must be set before Form_Load, since reading, inserting
// and updating are all keyed on it. The flag modificato_ ties entry, saving and closing together.
usrText* Campo(const QString& nome, QWidget* padre)
{
    auto* t = new usrText(padre);
    t->setObjectName(nome);
    return t;
}

QLabel* Risultato(const QString& nome, QWidget* padre, int larghezza)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(larghezza);
    l->setAutoFillBackground(true);
    return l;
}

QComboBox* Lista(const QString& nome, QWidget* padre, const QStringList& voci)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(nome);
    c->addItems(voci);
    // A combo box selects its first entry when it is filled, so the choice is cleared afterwards.
    // Otherwise a page that tests for an index of 0 or more would take an untouched list as
    // answered.
    c->setCurrentIndex(-1);
    return c;
}

// The colour is kept twice: as the plain number in BackColor, for code that wants to read it back,
// and as colour names in the style sheet, which does the painting.
void Colora(QLabel* l, long sfondo, long testo)
{
    l->setProperty("BackColor", qlonglong(sfondo));
    l->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                         .arg(usrText::ColoreQt(sfondo, l).name(), usrText::ColoreQt(testo, l).name()));
}

QString TestoNumero(double v) { return platform::regional::NumeroATesto(v); }

} // namespace ValMMC

using namespace ValMMC;

// Builds widgets and connections only. The records do not exist until Form_Load, so MMC() must not
// be called before then, not even by the pages that receive the window here.
frmValMMC::frmValMMC(QWidget* parent) : DialogoConModifiche(parent)
{
    setObjectName(QStringLiteral("frmValMMC"));
    setWindowTitle(QStringLiteral("Gestione scheda valutazione del Rischio MMC"));
    setModal(true);

    // Header: the worker, the copy button, the index and the area.
    lblLavoratore = new QLabel(QStringLiteral("Lavoratore "), this);
    lblLavoratore->setObjectName(QStringLiteral("lblLavoratore"));
    lblLavoRaso = new QLabel(this);
    lblLavoRaso->setObjectName(QStringLiteral("lblLavoRaso"));
    lblLavoRaso->setFrameShape(QFrame::Panel);
    lblLavoRaso->setFrameShadow(QFrame::Sunken);
    lblLavoRaso->setMinimumWidth(300);
    cmdCopiaLav = new QToolButton(this);
    cmdCopiaLav->setObjectName(QStringLiteral("cmdCopiaLav"));
    cmdCopiaLav->setToolTip(QStringLiteral("Copia valutazione MMC da lavoratori"));
    cmdCopiaLav->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogContentsView));
    cmdCopiaLav->setAutoRaise(false);
    lblTitoloIndice = new QLabel(QStringLiteral("Indice Max di rischio"), this);
    lblTitoloIndice->setObjectName(QStringLiteral("lblTitoloIndice"));
    lblIndiceOcra = Risultato(QStringLiteral("lblIndiceOcra"), this, 70);
    lblIndiceMaxSnook = Risultato(QStringLiteral("lblIndiceMaxSnook"), this, 70);
    lblArea = Risultato(QStringLiteral("lblArea"), this, 130);
    auto* testa = new QHBoxLayout;
    testa->addWidget(lblLavoratore);
    testa->addWidget(lblLavoRaso, 1);
    testa->addWidget(cmdCopiaLav);
    testa->addSpacing(12);
    testa->addWidget(lblTitoloIndice);
    testa->addWidget(lblIndiceOcra);
    testa->addWidget(lblIndiceMaxSnook);
    testa->addWidget(lblArea);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The header labels must already exist here, because the pages are handed these pointers and
    // write their results into them.
    const TestataMMC testata{lblArea, lblIndiceOcra, lblIndiceMaxSnook};
    Niosh = new PaginaMMCNiosh(*this, testata);
    Snook = new PaginaMMCSnook(*this, testata);
    Ocra = new PaginaMMCOcra(*this, testata);
    SSTab1->addTab(Niosh, QStringLiteral("Metodo NIOSH"));
    SSTab1->addTab(Snook, QStringLiteral("Metodo Snook e Ciriello"));
    SSTab1->addTab(Ocra, QStringLiteral("Metodo OCRA"));

    cmdRegistra = FinestraComune::Pulsante(this, "cmdRegistra", QStringLiteral("&Registra"), QStyle::SP_DialogSaveButton);
    cmdUscita = FinestraComune::Pulsante(this, "cmdUscita", QStringLiteral("&Uscita"), QStyle::SP_DialogCloseButton);
    cmdUscita->setProperty("CausesValidation", false);
    QHBoxLayout* piede = FinestraComune::RigaPulsanti({cmdRegistra, cmdUscita});

    auto* principale = new QVBoxLayout(this);
    principale->addLayout(testa);
    principale->addWidget(SSTab1, 1);
    principale->addLayout(piede);
    resize(960, 640);

    connect(cmdRegistra, &QPushButton::clicked, this, &frmValMMC::cmdRegistra_Click);
    connect(cmdUscita, &QPushButton::clicked, this, &frmValMMC::cmdUscita_Click);
    connect(cmdCopiaLav, &QToolButton::clicked, this, &frmValMMC::cmdCopiaLav_Click);

    // A user's entry marks the evaluation as changed; values set by loading do not.
    for (usrText* t : findChildren<usrText*>())
        connect(t->txtEDIT(), &QLineEdit::textEdited, this, [this] { modificato_ = true; });
    // The signal activated comes from a user's choice, while currentIndexChanged would also fire
    // when a page loads its lists. The search covers nested children, so both loops have to come
    // after the pages are built.
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::activated, this, [this] { modificato_ = true; });
}

// Defined here, where the record classes are complete types, because the unique_ptr members need
// that to delete them.
frmValMMC::~frmValMMC() = default;

void frmValMMC::Form_Load()
{
    // A second call changes nothing, so the records and an entry in progress survive it.
    if (avviata_) return;
    avviata_ = true;
    lavoratore_ = std::make_unique<cLavoratori>();
    mmc_ = std::make_unique<cMMCLavoratori>();
    FinestraComune::Apri(this);
    SetCampi();

    const int modulo = ModuloCorrente;
    SSTab1->setTabVisible(0, modulo == 6);
    SSTab1->setTabVisible(1, modulo == 19);
    SSTab1->setTabVisible(2, modulo == 20);
    // For a module other than these three the index falls back to 0, but the tabs are hidden and
    // PaginaModulo gives nullptr.
    SSTab1->setCurrentIndex(modulo == 19 ? 1 : modulo == 20 ? 2
                                                            : 0);
    if (modulo == 20) {
        Ocra->PreparaOcra();
        lblTitoloIndice->setText(QStringLiteral("Risultato Check List"));
        lblTitoloIndice->show();
        lblIndiceOcra->show();
        lblIndiceMaxSnook->hide();
    } else {
        // Module 19 keeps its maximum in the hidden label, for the save.
        lblTitoloIndice->hide();
        lblIndiceOcra->hide();
        lblIndiceMaxSnook->hide();
    }
    SettaValori();
}

// The fields of the hidden pages are set up too, so this does not depend on the module.
void frmValMMC::SetCampi()
{
    for (PaginaMMC* p : std::initializer_list<PaginaMMC*>{Niosh, Snook, Ocra}) p->ImpostaCampi();
}

// Callers must allow for nullptr: without a page, loading skips the page steps, the check passes
// and AggiornaMMC writes nothing.
PaginaMMC* frmValMMC::PaginaModulo() const
{
    switch (ModuloCorrente) {
    case 6: return Niosh;
    case 19: return Snook;
    case 20: return Ocra;
    default: return nullptr;
    }
}

// Each reading step stands alone in Passo, so a platform error in one still lets the next run;
// other exceptions pass through.
void frmValMMC::SettaValori()
{
    Passo([&] {
        lavoratore_->Leggi(QString::number(LavoId), 0);
        lblLavoRaso->setText(lavoratore_->LavoRaso);
    });
    // Lowered while the fields are filled, so that a page asking RecordCaricato can tell loading
    // from entry.
    caricato_ = false;
    Passo([&] {
        // A false result means there is no row yet. If the read throws instead, the step ends here
        // and no row is inserted. The company comes from the worker just read, not from DittaCod,
        // hence the order of the two reads.
        if (!mmc_->Leggi(QString::number(LavoId), 0)) {
            // Opening the window for a worker makes his row.
            mmc_->LammDittaCod = lavoratore_->LavoDittaCod;
            mmc_->LammLavoId = qint32(LavoId);
            mmc_->Inserisci();
        }
    });
    PaginaMMC* pagina = PaginaModulo();
    if (pagina) Passo([&] { pagina->Carica(); });
    // Cleared after the page has loaded, because a page may report a change through
    // VariazioneCampo while it fills its fields.
    modificato_ = false;
    caricato_ = true;
    // Runs once the record counts as loaded, so results are derived again from the values shown.
    // It is outside Passo, so an error here reaches the caller.
    if (pagina) pagina->Calcola();
}

bool frmValMMC::ControllaDati()
{
    const PaginaMMC* pagina = PaginaModulo();
    return !pagina || pagina->Controlla();
}

// Does not check the data itself: ControllaDati has to come first, as in RegistraRecord.
void frmValMMC::AggiornaMMC()
{
    PaginaMMC* pagina = PaginaModulo();
    if (!pagina) return;
    pagina->Trasferisci();
    // The window's worker: a worker row that could not be read leaves the
    // record's own key at 0, which is no worker's row.
    mmc_->Aggiorna(QString::number(LavoId), NomeUtente);
}

void frmValMMC::cmdRegistra_Click() { RegistraRecord(); }

// Serves the save button and also the pages, which reach it through the host interface. The result
// tells them whether the row was stored.
bool frmValMMC::RegistraRecord()
{
    // The check comes before the transfer, so a refused entry leaves the record in memory
    // untouched.
    if (!ControllaDati()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        return false;
    }
    AggiornaMMC();
    // A failed update (already shown) keeps the entry as changed.
    if (mmc_->StatoOper() != ModClassi::statoOk) return false;
    modificato_ = false;
    return true;
}

void frmValMMC::cmdUscita_Click() { close(); }

void frmValMMC::cmdCopiaLav_Click()
{
    // The lambda hands over company and worker before the copy window is used. A false result
    // leaves the current entry as it is.
    if (!FinestraComune::ApriPerNome<IDuplicaValori>(
            this, QStringLiteral("frmDupRumoLav"),
            [this](IDuplicaValori& d) { d.ImpostaDuplicazione(5, qint32(DittaCod), qint32(LavoId), QString()); },
            QStringLiteral("La copia della valutazione da un altro lavoratore non è disponibile.")))
        return;
    // The copy may have changed the stored row, so it is read again; this replaces what the fields
    // show and clears the changed flag.
    SettaValori();
}

bool frmValMMC::PuoChiudere()
{
    // Without a pending change the window closes with no question.
    if (!modificato_) return true;
    return FinestraComune::AnnullareModifiche(this);
}
