// The noise evaluation window: frame, tabs, loading, daily or weekly
// choice, the interactions tab and the closing checks.
#include "exposure/finestre/frmValRumori.h"

#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/cOpzioni.h"
#include "core/modFunzioni.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "exposure/finestre/frmGestDpi.h"
#include "exposure/finestre/frmValRumori_Dpi.h"
#include "exposure/finestre/frmValRumori_Esposizione.h"
#include "exposure/finestre/frmValRumori_Interazione.h"
#include "forms/FinestraComune.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <tuple>

namespace ui = platform::ui;

namespace {

constexpr int Larghezza = 990;
constexpr int Altezza = 700;

QLabel* Etichetta(const QString& testo, QWidget* parent)
{
    auto* l = new QLabel(testo, parent);
    return l;
}

} // namespace

// ------------------------------------------------------------------ frame

frmValRumori::frmValRumori(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmValRumori"));
    setWindowTitle(QStringLiteral("Gestione scheda valutazione sorgenti di rumore"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The record objects live as long as the window.
    lavoratore_ = std::make_unique<cLavoratori>();
    opzioni_ = std::make_unique<cOpzioni>();

    fraLav = new QGroupBox(this);
    fraLav->setObjectName(QStringLiteral("fraLav"));
    lblLavo = new QLabel(fraLav);
    lblLavo->setObjectName(QStringLiteral("lblLavo"));
    lblLavo->setFrameShape(QFrame::Panel);
    lblLavo->setFrameShadow(QFrame::Sunken);
    lblLavo->setMinimumWidth(320);
    OptValRumore[0] = new QRadioButton(QStringLiteral("Valutazione Giornaliera, LEX,8h"), fraLav);
    OptValRumore[1] = new QRadioButton(QStringLiteral("Valutazione Settimanale, LEX,w"), fraLav);
    auto* gruppo = new QButtonGroup(this);
    // The button ids equal the array indexes, so idClicked hands OptValRumore_Click 0 for daily
    // and 1 for weekly.
    for (int i = 0; i < 2; ++i) {
        OptValRumore[size_t(i)]->setObjectName(QStringLiteral("OptValRumore(%1)").arg(i));
        gruppo->addButton(OptValRumore[size_t(i)], i);
    }
    OptValRumore[0]->setChecked(true);
    auto* lav = new QHBoxLayout(fraLav);
    lav->addWidget(Etichetta(QStringLiteral("Lavoratore "), fraLav));
    lav->addWidget(lblLavo, 1);
    lav->addSpacing(20);
    lav->addWidget(OptValRumore[0]);
    lav->addWidget(OptValRumore[1]);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    Esposizione = new PaginaRumoriEsposizione(*this);
    Interazione = new PaginaRumoriInterazione(*this);
    // The protector page keeps a reference to the exposure page and reads its labels, so the
    // exposure page has to be created first.
    Dpi = new PaginaRumoriDpi(*this, *Esposizione);
    SSTab->addTab(Esposizione, QStringLiteral("Valutazione esposizione"));
    SSTab->addTab(Interazione, QStringLiteral("Interazione altri fattori"));
    SSTab->addTab(Dpi, QStringLiteral("DPI-u"));

    cmdRegistra = FinestraComune::Pulsante(this, "cmdRegistra", QStringLiteral("&Registra"), QStyle::SP_DialogSaveButton);
    cmdUscita = FinestraComune::Pulsante(this, "cmdUscita", QStringLiteral("&Uscita"), QStyle::SP_DialogCloseButton);
    QHBoxLayout* pulsanti = FinestraComune::RigaPulsanti({cmdRegistra, cmdUscita});

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(fraLav);
    principale->addWidget(SSTab, 1);
    principale->addLayout(pulsanti);
    resize(Larghezza, Altezza);

    // The tab signal is connected after the pages are added, because adding the first one already
    // changes the current tab. The direct call to SSTab_Click below then sets the initial state of
    // the controls once.
    connect(cmdRegistra, &QPushButton::clicked, this, &frmValRumori::cmdRegistra_Click);
    connect(cmdUscita, &QPushButton::clicked, this, &frmValRumori::cmdUscita_Click);
    connect(gruppo, &QButtonGroup::idClicked, this, &frmValRumori::OptValRumore_Click);
    connect(SSTab, &QTabWidget::currentChanged, this, &frmValRumori::SSTab_Click);
    SSTab_Click();
}

frmValRumori::~frmValRumori() = default;

// ---------------------------------------------------------------- loading

void frmValRumori::ImpostaCampi()
{
    Esposizione->ImpostaCampi();
    Dpi->ImpostaCampi();
}

// Runs once per window. The flag is raised before SettaValori because Ricalcola shows its results
// only when caricata_ is set; raised later, the first figures would be computed but not displayed.
// DittaCod and LavoId must be set by the caller beforehand.
void frmValRumori::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::Apri(this);
    SSTab->setCurrentIndex(0);
    ImpostaCampi();
    SettaValori();
}

namespace {

// The company's stored instrument uncertainty, as the company window shows it
// (one decimal).
double ErroreStrumentaleDitta(qint32 dittaCod)
{
    cAziende azienda;
    // A company that cannot be read counts as having no instrument uncertainty.
    if (!azienda.Leggi(QString::number(dittaCod), 0)) return 0;
    // Halves move away from zero: a stored 1.25 is used as 1.3.
    return modFunzioni::Arrotonda(azienda.DittaErrStruRu, 1, modFunzioni::Meta::LontanoDaZero);
}

} // namespace

void frmValRumori::SettaValori()
{
    // Each step on its own: a failing one is skipped.
    auto passo = [](auto&& f) {
        // Only platform::Errore is swallowed, so a failed read leaves the members of that step at
        // their earlier values and the next step still runs. Any other exception leaves
        // SettaValori.
        try {
            f();
        } catch (const platform::Errore&) {
        }
    };
    passo([this] {
        opzioni_->Leggi(QStringLiteral("1"), 0);
        minutiRiferimento_ = opzioni_->PersMinRiferimento;
    });
    // A value handed over by the company window wins even when it is 0, because the optional
    // records that it was set. The stored value is read only when nothing was handed over.
    passo([this] { ES = erroreDitta_ ? *erroreDitta_ : ErroreStrumentaleDitta(DittaCod); });
    // From here to the reset below the pages see InVisualizzazione as true, and a daily or weekly
    // click would not start a computation on half-loaded data.
    passo([this] { inCaricamento_ = true; });
    passo([this] {
        lavoratore_->Leggi(QString::number(LavoId), 0);
        lblLavo->setText(lavoratore_->LavoRaso);
    });
    // Only "S" selects weekly. Any other value leaves the choice as it stands, which is daily on
    // the first load.
    passo([this] {
        if (lavoratore_->LavoValRumore == QLatin1String("S")) OptValRumore[1]->setChecked(true);
    });
    passo([this] { Interazione->Mostra(); });
    passo([this] {
        Dpi->txtDpiId->LetText(QString::number(lavoratore_->LavoDpiId));
        Dpi->Carica();
    });
    // Cleared after the interaction fields have been filled, so a change notice raised by the
    // filling does not count as an edit by the user.
    modificheInterazione_ = false;
    passo([this] {
        Esposizione->Carica();
        Esposizione->MostraSezioni(Giornaliera());
    });
    // The order of the last steps matters: the loading flag drops, Ricalcola writes the new
    // figures to the exposure labels, and SSTab_Click enters the current tab again. If that is the
    // protector tab, it copies those labels and would otherwise keep the old ones.
    inCaricamento_ = false;
    passo([this] { Ricalcola(); });
    SSTab_Click();
}

bool frmValRumori::Giornaliera() const { return OptValRumore[0]->isChecked(); }

// The computation runs in every case on the worker record, with the uncertainty and the period
// chosen now. Only the display depends on the window being loaded and not yet closed. The
// protector page reads its figures from the same record, so it is refreshed after the computation.
void frmValRumori::Ricalcola()
{
    const bool giornaliera = Giornaliera();
    const ModTAVRO::EsposizioneRumore e = ModTAVRO::CalcolaEsposizioneRumore(*lavoratore_, ES, giornaliera);
    // Shown only while the window is loaded.
    if (!caricata_ || scaricata_) return;
    Dpi->Mostra();
    ModTAVRO::MostraEsposizioneRumore(*Esposizione, giornaliera, e.totali, e.lex, e.elex, e.piccoMax, e.lexw, e.elexw);
}

// ------------------------------------------------------ daily or weekly

void frmValRumori::SettaGrigliaSola() { Esposizione->Carica(); }

void frmValRumori::Visua_Valori_Dpi() { Dpi->Mostra(); }

void frmValRumori::OptValRumore_Click(int)
{
    // The sections for the chosen period are shown before the computation fills them.
    Esposizione->MostraSezioni(Giornaliera());
    if (!inCaricamento_) Ricalcola();
}

void frmValRumori::SSTab_Click()
{
    // The current page is entered first, then every page is told whether it is the chosen one. The
    // same method serves tab changes, construction and the end of each load.
    auto* corrente = qobject_cast<PaginaFinestra*>(SSTab->currentWidget());
    if (corrente) corrente->Entra();
    // Daily or weekly is chosen with the minutes in sight; the interactions
    // have a save of their own.
    const bool minuti = corrente == Esposizione;
    OptValRumore[0]->setEnabled(minuti);
    OptValRumore[1]->setEnabled(minuti);
    for (PaginaFinestra* p : std::initializer_list<PaginaFinestra*>{Esposizione, Interazione, Dpi})
        p->Scelta(p == corrente);
    cmdRegistra->setVisible(corrente == Interazione);
}

// ------------------------------------------------------- interactions

void frmValRumori::AggiornaLavoratore() { Interazione->Registra(); }

bool frmValRumori::RegistraRecord()
{
    const bool registrato = Interazione->Registra();
    // A failed store (already shown) keeps the changes pending.
    if (registrato) modificheInterazione_ = false;
    return registrato;
}

void frmValRumori::cmdRegistra_Click() { RegistraRecord(); }

// ----------------------------------------------------------------- closing

bool frmValRumori::ControllaTempi() const
{
    // With a reference of 480, a daily evaluation passes on 0 or 480 in the first entry and
    // ignores the other six. A weekly one accepts five days of 480 and two of 0, sum 2400, but
    // fails on a single day of 240. A week of zeros fails too, because its sum is 0, while a daily
    // 0 passes.
    const long riferimento = minutiRiferimento_;
    const std::array<long, 7>& minuti = Esposizione->MinutiMostrati();
    if (Giornaliera()) return minuti[0] == 0 || minuti[0] == riferimento;
    long somma = 0;
    for (long m : minuti) {
        if (m != 0 && m != riferimento) return false;
        somma += m;
    }
    return somma != 0;
}

void frmValRumori::Form_QueryUnload(bool& Cancel)
{
    if (modificheInterazione_) {
        // No is the default button, so pressing Enter keeps the window and the edits. That answer
        // also skips the minutes question.
        const int r = ui::MsgBox(QStringLiteral("Annullare le modifiche apportate alla scheda 'Interazione altri fattori?"),
                                 ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, windowTitle());
        if (r == ui::vbNo) {
            Cancel = true;
            return;
        }
    }
    if (!ControllaTempi()) {
        const int r = ui::MsgBox(
            QStringLiteral("La somma tempo/minuti inserita é diversa dal valore di riferimento indicato.") +
                QStringLiteral("\n") + QStringLiteral("Confermi la registrazione? "),
            ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, windowTitle());
        // Cancel is overwritten here, which is harmless to the first answer because a No there has
        // already returned.
        Cancel = r == ui::vbNo;
    }
    // The edits are given up only when the window really closes: kept open
    // by the second question, a later close asks about them again.
    if (!Cancel) modificheInterazione_ = false;
}

void frmValRumori::Form_Unload()
{
    // Makes the position be saved once. The flag also stops Ricalcola from writing to the controls
    // of a closing window.
    if (scaricata_) return;
    scaricata_ = true;
    FinestraComune::SalvaPosizione(this);
}

void frmValRumori::closeEvent(QCloseEvent* e)
{
    // The questions are asked only for a window that was loaded, and a close event arriving after
    // the unload goes straight through without asking again.
    if (!scaricata_) {
        bool cancel = false;
        if (caricata_) Form_QueryUnload(cancel);
        if (cancel) {
            e->ignore();
            return;
        }
        Form_Unload();
    }
    // Not QDialog's own closing, which would come back through reject().
    QDialog::done(QDialog::Rejected);
    e->accept();
}

// ----------------------------------------------------------- registration

void RegistraFinestreRumore()
{
    // Shown modally for the worker its caller set.
    RegistroFinestre::Registra(QStringLiteral("frmValRumori"), Archivio::Crea<frmValRumori>,
                               Archivio::CaricaEMostra<frmValRumori>);
    RegistroFinestre::Registra(QStringLiteral("frmGestDpi"), Archivio::Crea<frmGestDpi>, MostraFrmGestDpi);
}

bool frmValRumori::ApriDialogo(const QString& nome, const std::function<bool(QWidget*)>& prepara)
{
    QWidget* w = RegistroFinestre::Crea(nome);
    // Creation and preparation are settled before the window is touched: if Preparata returns
    // false, nothing below runs and the caller gets false.
    if (!FinestraPrincipale::Preparata(w, prepara, windowTitle(),
                                       QStringLiteral("Funzione non disponibile in questa versione.")))
        return false;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // setParent with flags is needed because the plain form would reset them and embed the window
    // as a child widget. Qt::Window keeps it a separate window that belongs to this one.
    if (!w->parentWidget()) w->setParent(this, w->windowFlags() | Qt::Window);
    // A show function registered under the name takes precedence; without one the window is shown
    // modally over this one. The result true says that it was opened, not what the user did in it.
    if (const auto mostra = RegistroFinestre::ModoMostra(nome))
        mostra(w);
    else
        MostraModale(w, this);
    return true;
}
