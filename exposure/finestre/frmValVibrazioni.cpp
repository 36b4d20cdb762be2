// The window's frame: header, tabs, loading, the other factors, closing.
// The sources grid and the computation live in frmValVibrazioni_Sorgenti.
#include "exposure/finestre/frmValVibrazioni.h"

#include "company/dati/cLavoratori.h"
#include "exposure/dati/cSorgVibra.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "exposure/dati/IFinestreValori.h"
#include "exposure/dati/cVibrazioniLavoratori.h"
#include "forms/FinestraComune.h"
#include "platform/ui/dialoghi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;

// Shows one worker's vibration exposure for two body systems and edits three additional factors.
// Form_Load creates the records and calls SettaValori, which reads the worker and then loads and
// computes both systems. A single sources frame serves the first two tabs: SSTab_Click moves it to
// the current one and sets TipoAw, which the grid and button handlers use to choose the system.
// Results are kept in risultati_, entry 0 for "M" and entry 1 for "C", matching the tab indexes.
// LavoId and DittaCod must be set before Form_Load runs.
frmValVibrazioni::frmValVibrazioni(QWidget* parent) : DialogoConModifiche(parent)
{
    setObjectName(QStringLiteral("frmValVibrazioni"));
    setWindowTitle(QStringLiteral("Gestione scheda valutazione sorgenti di vibrazioni"));
    setModal(true);

    fraLav = new QFrame(this);
    fraLav->setObjectName(QStringLiteral("fraLav"));
    fraLav->setFrameShape(QFrame::StyledPanel);
    lblLavo = new QLabel(fraLav);
    lblLavo->setObjectName(QStringLiteral("lblLavo"));
    lblLavo->setFrameShape(QFrame::Panel);
    lblLavo->setFrameShadow(QFrame::Sunken);
    auto* lav = new QHBoxLayout(fraLav);
    lav->addWidget(new QLabel(QStringLiteral("Lavoratore "), fraLav));
    lav->addWidget(lblLavo, 1);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    for (const char* titolo : {"Sistema Mano-braccio", "Corpo intero"}) {
        auto* pagina = new QWidget(SSTab);
        // The layout installs itself on the page; SSTab_Click later fetches it through layout() to
        // receive the sources frame.
        new QVBoxLayout(pagina);
        SSTab->addTab(pagina, QString::fromUtf8(titolo));
    }
    SSTab->addTab(CreaFattori(), QStringLiteral("Valutazioni altri fattori"));
    // The cast holds because CreaSorgenti returns the QFrame it creates as a QWidget.
    fraSorg = static_cast<QFrame*>(CreaSorgenti());
    SSTab->widget(0)->layout()->addWidget(fraSorg);

    cmdRegistra = FinestraComune::Pulsante(this, "cmdRegistra", QStringLiteral("&Registra"), QStyle::SP_DialogSaveButton);
    cmdRegistra->setToolTip(QStringLiteral("Registra"));
    cmdUscita = FinestraComune::Pulsante(this, "cmdUscita", QStringLiteral("&Uscita"), QStyle::SP_DialogCloseButton);
    cmdUscita->setToolTip(QStringLiteral("Uscita"));
    QHBoxLayout* pulsanti = FinestraComune::RigaPulsanti({cmdRegistra, cmdUscita});

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(fraLav);
    principale->addWidget(SSTab, 1);
    principale->addLayout(pulsanti);
    resize(960, 640);

    connect(cmdRegistra, &QPushButton::clicked, this, &frmValVibrazioni::cmdRegistra_Click);
    connect(cmdUscita, &QPushButton::clicked, this, &frmValVibrazioni::cmdUscita_Click);
    // Connected after the tabs are added, since inserting the first one already emits
    // currentChanged. The signal carries only the new index, so the old one is remembered here:
    // going from tab 0 to tab 2 calls SSTab_Click(0) and leaves 2 for the next change.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int) {
        const int precedente = schedaPrecedente_;
        schedaPrecedente_ = SSTab->currentIndex();
        SSTab_Click(precedente);
    });
}

frmValVibrazioni::~frmValVibrazioni() = default;

QWidget* frmValVibrazioni::CreaFattori()
{
    auto* pagina = new QWidget(SSTab);
    auto* g = new QGridLayout(pagina);
    const char* const titoli[] = {"Interferenze e rischi indiretti",
                                  "Prolungamento del periodo di esposizione a vibrazioni al di là delle ore lavorative",
                                  "Condizioni di lavoro particolari"};
    for (int i = 1; i <= 3; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(titoli[i - 1]), pagina);
        c->setObjectName(QStringLiteral("chkIntFattore(%1)").arg(i));
        auto* t = new QLineEdit(pagina);
        t->setObjectName(QStringLiteral("txtDesIntFattore(%1)").arg(i));
        chkIntFattore[size_t(i)] = c;
        txtDesIntFattore[size_t(i)] = t;
        // Each factor takes two rows, the box above its text: factor 2 uses rows 2 and 3. The last
        // text is in row 5, so row 6 takes the spare height.
        g->addWidget(c, 2 * (i - 1), 0);
        g->addWidget(t, 2 * (i - 1) + 1, 0);
        // toggled also fires when SettaValori sets the box, so loading can raise the modified
        // flag; SettaValori clears it afterwards.
        connect(c, &QCheckBox::toggled, this, [this, i](bool si) {
            txtDesIntFattore[size_t(i)]->setEnabled(si);
            SegnaModifica();
        });
        // There is no record until Form_Load has run, hence the null check.
        connect(t, &QLineEdit::textChanged, this, [this, i](const QString& testo) {
            if (lavoratore_ && testo != lavoratore_->LavoDesFattore(i)) SegnaModifica();
        });
    }
    g->setRowStretch(6, 1);
    return pagina;
}

void frmValVibrazioni::Form_Load()
{
    // A second call returns at once, so the records and any edits in progress are not replaced.
    if (caricata_) return;
    caricata_ = true;
    lavoratore_ = std::make_unique<cLavoratori>();
    sorgente_ = std::make_unique<cSorgVibra>();
    link_ = std::make_unique<cVibrazioniLavoratori>();
    FinestraComune::Apri(this);
    // Steps that fail are skipped: the window always opens.
    try {
        schedaPrecedente_ = 0;
        SSTab->setCurrentIndex(0);
        // Called directly because setCurrentIndex emits nothing when tab 0 is already current.
        // Previous and current tab are equal here, so the grid is not loaded; SettaValori does
        // that next.
        SSTab_Click(0);
    } catch (const platform::Errore&) {
    }
    SettaValori();
}

void frmValVibrazioni::SettaValori()
{
    // If reading throws, the name label keeps its text and the steps below go on with what the
    // record holds.
    try {
        lavoratore_->Leggi(QString::number(LavoId), 0);
        lblLavo->setText(lavoratore_->LavoRaso);
    } catch (const platform::Errore&) {
    }
    for (int i = 1; i <= 3; ++i) {
        const size_t k = size_t(i);
        chkIntFattore[k]->setChecked(lavoratore_->LavoIntFattore(i));
        txtDesIntFattore[k]->setText(lavoratore_->LavoDesFattore(i));
        // Needed besides the toggled handler, which does not run when the loaded state equals the
        // one already shown.
        txtDesIntFattore[k]->setEnabled(chkIntFattore[k]->isChecked());
    }
    // Must follow the loop, whose setChecked calls may have raised the flag.
    ModificheInterazione = false;
    // Both systems are computed so that both result panels and both entries of risultati_ are
    // filled. They share one grid, which shows whatever was loaded last: after "C" and then "M" it
    // holds "M", so a window standing on "C" needs the third load below.
    SettaGrigliaLavi(QStringLiteral("C"));
    CalcolaValori(QStringLiteral("C"), false);
    SettaGrigliaLavi(QStringLiteral("M"));
    CalcolaValori(QStringLiteral("M"), false);
    if (TipoAw == QLatin1String("C")) SettaGrigliaLavi(QStringLiteral("C"));
}

void frmValVibrazioni::SSTab_Click(int PreviousTab)
{
    const int scheda = SSTab->currentIndex();
    if (scheda == 0 || scheda == 1) {
        TipoAw = scheda == 0 ? QStringLiteral("M") : QStringLiteral("C");
        QLayout* l = SSTab->widget(scheda)->layout();
        // setParent hides a widget, so the frame must be shown again after the move. On the tab
        // that already holds it nothing is done.
        if (fraSorg->parentWidget() != SSTab->widget(scheda)) {
            fraSorg->setParent(SSTab->widget(scheda));
            l->addWidget(fraSorg);
            fraSorg->show();
        }
        lblTempo[size_t(scheda)]->raise();
        lblTempo[size_t(scheda)]->setVisible(true);
        lblTempo[size_t(1 - scheda)]->setVisible(false);
        const bool mb = TipoAw == QLatin1String("M");
        // Columns 3 to 5 belong to hand-arm and 6 to 8 to whole body; the K and minutes columns
        // serve both.
        for (int c : {3, 4, 5}) GridLavi->setColumnHidden(c, !mb);
        for (int c : {6, 7, 8}) GridLavi->setColumnHidden(c, mb);
        // Coming back from the third tab also reloads, since the previous index is then 2.
        if (scheda != PreviousTab) {
            SettaGrigliaLavi(TipoAw);
            CalcolaValori(TipoAw, false);
        }
        for (int i = 0; i <= 1; ++i) {
            const size_t k = size_t(i);
            for (QLabel* w : {lblDesA8[k], lblA8[k], lblMis[k], lblDesAbP[k], lblAbP[k]}) w->setEnabled(i == scheda);
        }
    }
    // Only the factors wait for this button. On the third tab TipoAw keeps the system last shown.
    cmdRegistra->setVisible(scheda == 2);
}

void frmValVibrazioni::AggiornaLavoratore()
{
    cLavoratori& l = *lavoratore_;
    // The row is stored whole, so the latest results of both systems go into it together with the
    // factors.
    l.LavoMinTotMB = qint32(risultati_[0].minuti);
    l.LavoMinTotCI = qint32(risultati_[1].minuti);
    l.LavoA8MB = risultati_[0].a8;
    l.LavoA8CI = risultati_[1].a8;
    l.LavoAbpMB = risultati_[0].abp;
    l.LavoAbpCI = risultati_[1].abp;
    for (int i = 1; i <= 3; ++i) {
        l.LavoIntFattore(i) = chkIntFattore[size_t(i)]->isChecked();
        l.LavoDesFattore(i) = txtDesIntFattore[size_t(i)]->text();
    }
    l.Aggiorna(QString::number(l.LavoId), NomeUtente);
}

void frmValVibrazioni::SegnaModifica()
{
    if (!ModificheInterazione) ModificheInterazione = true;
}

void frmValVibrazioni::cmdRegistra_Click()
{
    AggiornaLavoratore();
    // A failed update (already shown) keeps the factors as changed.
    if (lavoratore_->StatoOper() == ModClassi::statoOk) ModificheInterazione = false;
}

void frmValVibrazioni::cmdUscita_Click() { close(); }

void frmValVibrazioni::cmdInsMultiplo_Click()
{
    // The grid is reloaded only when the dialog could be opened; TipoAw tells the dialog which
    // system to fill.
    if (!FinestraComune::ApriPerNome<IAssociaValori>(
            this, QStringLiteral("frmAssociaValori"),
            [this](IAssociaValori& a) { a.ImpostaAssociazione(3, qint32(DittaCod), lavoratore_->LavoId, TipoAw); },
            QStringLiteral("L'inserimento multiplo delle sorgenti di vibrazioni non è disponibile.")))
        return;
    SettaGrigliaLavi(TipoAw);
}

void frmValVibrazioni::cmdCopiaLav_Click()
{
    if (!FinestraComune::ApriPerNome<IDuplicaValori>(
            this, QStringLiteral("frmDupRumoLav"),
            [this](IDuplicaValori& d) { d.ImpostaDuplicazione(3, qint32(DittaCod), lavoratore_->LavoId, TipoAw); },
            QStringLiteral("La copia delle sorgenti di vibrazioni da un altro lavoratore non è disponibile.")))
        return;
    // Runs the full load, which reads the worker again and recomputes both systems, not just the
    // one shown.
    SettaValori();
}

bool frmValVibrazioni::PuoChiudere()
{
    // Changes to the sources never raise this flag, because they are written when made; only the
    // three factors can hold the window open. No is the default button, so pressing Enter keeps
    // the edits.
    if (!ModificheInterazione) return true;
    return ui::MsgBox(QStringLiteral("Annullare le modifiche apportate alla scheda 'Interazione altri fattori?"),
                      ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, windowTitle()) == ui::vbYes;
}
