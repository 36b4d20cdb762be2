// The company window: opening, closing, events, the document button and the
// registration of the company windows.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_DatiAzienda.h"
#include "company/finestre/frmAziende_Lavoratori.h"
#include "company/finestre/frmAziende_Misure.h"

#include "company/dati/cAziende.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModClassi_TitoloModulo.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "forms/AzioniAzienda.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/SchedaAzienda.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace ui = platform::ui;

frmAziende::frmAziende(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAziende"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls come first: CollegaEventi connects their pointers. The company record does not
    // exist yet; Form_Load creates it.
    CreaControlli();
    CollegaEventi();
}

frmAziende::~frmAziende() = default;

void frmAziende::CollegaEventi()
{
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int nuova) {
        // Qt reports only the new tab, so the former one is kept in schedaCorrente_. Going from
        // tab 3 to tab 9, precedente is 3, schedaCorrente_ becomes 9 and SSTab_Click receives 3,
        // with the new tab already current.
        const int precedente = schedaCorrente_;
        schedaCorrente_ = nuova;
        SSTab_Click(precedente);
    });
    connect(cmdNuovo, &QPushButton::clicked, this, &frmAziende::cmdNuovo_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmAziende::cmdAnnulla_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &frmAziende::cmdSalva_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmAziende::cmdElimina_Click);
    connect(cmdGeneraDoc, &QPushButton::clicked, this, &frmAziende::cmdGeneraDoc_Click);
    // The municipality lookups are the sheet's own.
    connect(cmdLook[2], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_Click(2); });
    // The slot answers through the reference Cancel, which the sender reads after the signal, so
    // it has to run at once, inside the emission.
    connect(txtDittaCod, &usrText::RiValidate, this, &frmAziende::txtDittaCod_RiValidate, Qt::DirectConnection);

    // The detail commands.
    connect(cmdNuovoDett, &QPushButton::clicked, this, &frmAziende::cmdNuovoDett_Click);
    connect(cmdAnnullaDett, &QPushButton::clicked, this, &frmAziende::cmdAnnullaDett_Click);
    connect(cmdSalvaDett, &QPushButton::clicked, this, &frmAziende::cmdSalvaDett_Click);
    connect(cmdEliminaDett, &QPushButton::clicked, this, &frmAziende::cmdEliminaDett_Click);
    connect(cmdDuplicaDett, &QPushButton::clicked, this, &frmAziende::cmdDuplicaDett_Click);
}

void frmAziende::Form_Load()
{
    // A second call would replace azienda_, the company being worked on, with an empty one.
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    // Created before the window is shown, because Azienda() dereferences it for any page that asks
    // from then on.
    azienda_ = std::make_unique<cAziende>();
    setWindowTitle(ModClassi::TitoloModulo(ModuloCorrente));
    QPalette pal = Misure->lblTitoloMisure->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Window));
    Misure->lblTitoloMisure->setPalette(pal);
    SetCampi();
    // Shown, activated and focused while it is cleared (PulisciCampi lets the
    // events run), but painted only when ready: a paint of the half-set window
    // would be covered at once.
    QWidget* cornice = modFunzioni::Cornice(this);
    cornice->setUpdatesEnabled(false);
    cornice->show();
    show();
    // The module's tabs are arranged first, then the empty company is put into them.
    ImpostaSchede();
    RipristinaForm();
    // Turning updates off on the frame holds for its children too, so a return added between the
    // two calls would leave the window unpainted.
    cornice->setUpdatesEnabled(true);
}

void frmAziende::GrigliaLavo() { Lavoratori->Carica(); }

void frmAziende::cmdGeneraDoc_Click() { AzioniAzienda::GeneraDocumento(*azienda_, windowTitle()); }

void frmAziende::Form_Unload()
{
    // Closing work is done once: a repeated call would release the company and reopen the modules
    // again.
    if (scaricata_) return;
    scaricata_ = true;
    SbloccaAzienda();
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    FinestraPrincipale::RiapriModuli();
}

bool frmAziende::ModificheNonRegistrate() const
{
    // Before loading and after unloading there is nothing to lose, and azienda_ may still be null.
    if (!azienda_ || scaricata_) return false;
    if (AziendaVariata) return true;
    // A new company is not tracked key by key: its fields against those shown.
    if (azienda_->TipoOper != ModClassi::tipoNuovo) return false;
    // So a new company whose fields were left untouched closes without a question.
    return Dati->CampiVariati();
}

void frmAziende::closeEvent(QCloseEvent* e)
{
    // Closing the window with a box in hand keeps what was typed there.
    if (!scaricata_) Misure->RegistraCasellaAttiva();
    // The question comes only when a change would be lost. A refusal ignores the event before
    // Form_Unload, so the company stays locked and the window usable.
    if (ModificheNonRegistrate() && !FinestraComune::ChiudereSenzaRegistrare(this)) {
        e->ignore();
        return;
    }
    // From here the close is certain. Form_Unload sets scaricata_, so a further close event asks
    // nothing and registers no box.
    Form_Unload();
    QWidget::closeEvent(e);
}

void RegistraFinestreAziende()
{
    // The name is the key by which the window is opened and has to match the one the openers pass;
    // the two functions build the window and show it as a child.
    RegistroFinestre::Registra(
        QStringLiteral("frmAziende"), Archivio::Crea<frmAziende>, Archivio::MostraFiglia<frmAziende>);
}
