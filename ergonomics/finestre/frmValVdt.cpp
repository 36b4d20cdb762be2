// The display-screen window: layout, load, the worker's total and class, the
// buttons and the close.
#include "ergonomics/finestre/frmValVdt.h"

#include "company/dati/cLavoratori.h"
#include "core/Immagini.h"
#include "ergonomics/dati/cPostazioniVDT.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/CalcoliVdt.h"
#include "ergonomics/dati/cPostazioniVdt_Lavoratori.h"
#include "exposure/dati/IFinestreValori.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

QToolButton* Pulsante(const char* nome, const char* suggerimento, QStyle::StandardPixmap icona, QWidget* padre)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(QString::fromUtf8(suggerimento));
    b->setIcon(Immagini::IconaStandard(padre, icona));
    b->setAutoRaise(false);
    return b;
}

void Colora(QLabel* l, long colore)
{
    l->setProperty("ForeColor", qlonglong(colore));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(usrText::ColoreQt(colore, l).name()));
}

} // namespace

// The grid's delegate for the hours column (frmValVdt_Griglia.cpp).
QAbstractItemDelegate* CreaDelegatoOreVdt(frmValVdt* finestra);

frmValVdt::frmValVdt(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmValVdt"));
    setWindowTitle(QStringLiteral("Gestione scheda valutazione rischio VDT"));
    setModal(true);

    auto* fraLavoratore = new QFrame(this);
    fraLavoratore->setObjectName(QStringLiteral("fraLavoratore"));
    fraLavoratore->setFrameShape(QFrame::StyledPanel);
    auto* ll = new QHBoxLayout(fraLavoratore);
    ll->addWidget(new QLabel(QStringLiteral("Lavoratore "), fraLavoratore));
    lblLavo = new QLabel(fraLavoratore);
    lblLavo->setObjectName(QStringLiteral("lblLavo"));
    lblLavo->setTextFormat(Qt::PlainText);
    QFont grassetto = lblLavo->font();
    grassetto.setBold(true);
    lblLavo->setFont(grassetto);
    ll->addWidget(lblLavo, 1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* pagina = new QWidget(SSTab1);
    SSTab1->addTab(pagina, QStringLiteral("Valutazione esposizione"));

    txtVdtId = new usrText(pagina);
    txtVdtId->setObjectName(QStringLiteral("txtVdtId"));
    txtVdtId->setFixedWidth(90);
    cmdLook[0] = new PulsanteElenco(pagina);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    cmdInsMultiplo = Pulsante("cmdInsMultiplo", "Inserimento multiplo postazioni VDT",
                              QStyle::SP_FileDialogListView, pagina);
    cmdCopiaLav = Pulsante("cmdCopiaLav", "Copia postazioni VDT da lavoratori", QStyle::SP_DialogSaveButton, pagina);
    cmdElimina = Pulsante("cmdElimina", "Elimina", QStyle::SP_TrashIcon, pagina);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Postazione VDT"), pagina));
    barra->addWidget(txtVdtId);
    barra->addWidget(cmdLook[0]);
    barra->addSpacing(12);
    barra->addWidget(cmdInsMultiplo);
    barra->addWidget(cmdCopiaLav);
    barra->addWidget(cmdElimina);
    barra->addStretch();

    auto* prompt = new QLabel(QStringLiteral("Inserire il tempo di utilizzo (ore/settimana)"), pagina);
    prompt->setObjectName(QStringLiteral("lblPromptGriglia"));
    GridLapv = new QTableView(pagina);
    GridLapv->setObjectName(QStringLiteral("GridLapv"));
    auto* modello = new ModelloRecordset(GridLapv);
    modello->ImpostaColonne({QStringLiteral("LapvId"), QStringLiteral("VdtDes"), QStringLiteral("LapvTempo")},
                            {QStringLiteral("Id Lapv"), QStringLiteral("Postazione Videoterminale"),
                             QStringLiteral("Tempo di esposizione       (ore/settimana)")});
    GridLapv->setModel(modello);
    GridLapv->setItemDelegate(CreaDelegatoOreVdt(this));
    FinestraComune::GrigliaModificabile(GridLapv);
    GridLapv->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridLapv->setColumnWidth(0, 70);
    // The hours' heading whole, drawn bold while a row is selected.
    GridLapv->setColumnWidth(2, 300);
    GridLapv->setToolTip(prompt->text());

    auto* totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(new QLabel(QStringLiteral("Totale ore / settimana"), pagina));
    lblTempo = new QLabel(pagina);
    lblTempo->setObjectName(QStringLiteral("lblTempo"));
    lblTempo->setFrameShape(QFrame::Panel);
    lblTempo->setFrameShadow(QFrame::Sunken);
    lblTempo->setMinimumWidth(60);
    lblTempo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totale->addWidget(lblTempo);
    lblEsposizione = new QLabel(pagina);
    lblEsposizione->setObjectName(QStringLiteral("lblEsposizione"));
    lblEsposizione->setMinimumWidth(120);
    lblEsposizione->setFont(grassetto);
    Colora(lblEsposizione, CalcoliVdt::ColoreNonEsposto);
    totale->addWidget(lblEsposizione);

    auto* lp = new QVBoxLayout(pagina);
    lp->addLayout(barra);
    lp->addWidget(prompt);
    lp->addWidget(GridLapv, 1);
    lp->addLayout(totale);

    cmdRegistra = FinestraComune::Pulsante(this, "cmdRegistra", QStringLiteral("&Registra"));
    cmdUscita = FinestraComune::Pulsante(this, "cmdUscita", QStringLiteral("&Uscita"));
    cmdUscita->setProperty("CausesValidation", false);
    QHBoxLayout* pulsanti = FinestraComune::RigaPulsanti({cmdRegistra, cmdUscita});

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(fraLavoratore);
    principale->addWidget(SSTab1, 1);
    principale->addLayout(pulsanti);
    resize(760, 520);

    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(0); });
    connect(cmdInsMultiplo, &QToolButton::clicked, this, &frmValVdt::cmdInsMultiplo_Click);
    connect(cmdCopiaLav, &QToolButton::clicked, this, &frmValVdt::cmdCopiaLav_Click);
    connect(cmdElimina, &QToolButton::clicked, this, &frmValVdt::cmdElimina_Click);
    connect(cmdRegistra, &QPushButton::clicked, this, &frmValVdt::cmdRegistra_Click);
    connect(cmdUscita, &QPushButton::clicked, this, &frmValVdt::cmdUscita_Click);
    connect(GridLapv->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GridLapv_SelChange(); });
}

frmValVdt::~frmValVdt() = default;

void frmValVdt::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::Apri(this);
    lavoratore_ = std::make_unique<cLavoratori>();
    postazione_ = std::make_unique<cPostazioniVDT>();
    collegamento_ = std::make_unique<cPostazioniVdt_Lavoratori>();
    // The workstation comes from the list only: the field shows its id.
    modTextEditBox::Campo idVdt;
    idVdt.lunghezzaMax = 10;
    idVdt.bloccato = true;
    modTextEditBox::ImpostaCampo(*txtVdtId, idVdt);
    SettaValori();
}

void frmValVdt::SettaValori()
{
    lavoratore_->Leggi(QString::number(LavoId), 0);
    lblLavo->setText(lavoratore_->LavoRaso);
    SettaGrigliaLapv();
    CalcolaTempoVdt();
}

void frmValVdt::SettaGrigliaLapv()
{
    const QString sql = QStringLiteral("SELECT LapvId, VdtDes, LapvTempo ") +
                        QStringLiteral("FROM Lavoratori_Postazioni_VDT ") +
                        QStringLiteral("LEFT JOIN Postazioni_VDT ON Lavoratori_Postazioni_VDT.LapvVdtId = "
                                       "Postazioni_VDT.VdtId ") +
                        QStringLiteral(" Where LapvDittaCod = ") + QString::number(DittaCod) +
                        QStringLiteral(" And LapvLavoId = ") + QString::number(LavoId) +
                        QStringLiteral(" Order by LapvId ");
    try {
        ModClassi::CaricaGrigliaStatica(GridLapv, sql);
    } catch (const platform::Errore& e) {
        GridLapv->setEnabled(false);
        ModClassi::AvvisoErrore(e);
    }
    // Several at once and the copy only for a worker with no workstation yet.
    const bool righe = GridLapv->isEnabled();
    cmdInsMultiplo->setEnabled(!righe);
    cmdCopiaLav->setEnabled(!righe);
    cmdElimina->setEnabled(righe);
}

void frmValVdt::CalcolaTempoVdt()
{
    const auto ore = CalcoliVdt::OreSettimanali(LavoId);
    if (!ore) return;
    lblTempo->setText(QString::number(*ore));
    lblEsposizione->setText(CalcoliVdt::Classe(*ore));
    Colora(lblEsposizione, CalcoliVdt::Colore(*ore));
}

void frmValVdt::cmdLook_MouseDown(int indice)
{
    if (indice != 0) return;
    // The list opens again after each choice, until it is closed without one.
    while (ModClassi::CercaConLookUp(QStringLiteral("Postazioni_VDT"), txtVdtId, QString::number(DittaCod), 0, 0,
                                     nullptr))
        AggiungiPostazione();
}

void frmValVdt::AggiungiPostazione()
{
    if (!postazione_->Leggi(txtVdtId->text(), 0)) return;
    const QString gia = QStringLiteral("Select LapvId from ") + QStringLiteral("Lavoratori_Postazioni_VDT") +
                        QStringLiteral(" Where LapvDittaCod = ") + QString::number(DittaCod) +
                        QStringLiteral(" And LapvLavoId = ") + QString::number(LavoId) +
                        QStringLiteral(" And LapvVdtId = ") + QString::number(postazione_->VdtId);
    if (ModClassi::HaRighe(gia)) return;
    cPostazioniVdt_Lavoratori& l = *collegamento_;
    l.Pulisci();
    l.LapvDittaCod = DittaCod;
    l.LapvLavoId = LavoId;
    l.LapvVdtId = postazione_->VdtId;
    l.Inserisci();
    SettaGrigliaLapv();
}

void frmValVdt::cmdInsMultiplo_Click()
{
    FinestraComune::ApriPerNome<IAssociaValori>(
        this, QStringLiteral("frmAssociaValori"),
        [this](IAssociaValori& a) { a.ImpostaAssociazione(4, DittaCod, LavoId, QString()); },
        QStringLiteral("L'inserimento multiplo delle postazioni VDT non è disponibile."));
    SettaGrigliaLapv();
}

void frmValVdt::cmdCopiaLav_Click()
{
    if (!FinestraComune::ApriPerNome<IDuplicaValori>(
            this, QStringLiteral("frmDupRumoLav"),
            [this](IDuplicaValori& d) { d.ImpostaDuplicazione(4, DittaCod, LavoId, QString()); },
            QStringLiteral("La copia delle postazioni VDT da un altro lavoratore non è disponibile.")))
        return;
    SettaValori();
}

void frmValVdt::AggiornaLavoratore()
{
    cLavoratori& l = *lavoratore_;
    const qint32 tempoPrima = l.LavoTempoVdt;
    const QString rischioPrima = l.LavoRischioVdt;
    l.LavoTempoVdt = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(lblTempo->text()));
    l.LavoRischioVdt = lblEsposizione->text();
    l.Aggiorna(QString::number(LavoId), NomeUtente);
    // A failed update (already shown) leaves the worker as stored, and the
    // close still asks.
    if (l.StatoOper() != ModClassi::statoOk) {
        l.LavoTempoVdt = tempoPrima;
        l.LavoRischioVdt = rischioPrima;
    }
}

void frmValVdt::cmdRegistra_Click() { AggiornaLavoratore(); }

void frmValVdt::cmdUscita_Click() { reject(); }

bool frmValVdt::PuoChiudere()
{
    if (!lavoratore_) return true;
    const cLavoratori& l = *lavoratore_;
    if (lblEsposizione->text() == l.LavoRischioVdt &&
        modFunzioni::ValoreVal(lblTempo->text()) == double(l.LavoTempoVdt))
        return true;
    return FinestraComune::AnnullareModifiche(this);
}

void frmValVdt::reject()
{
    // The close box and Escape come here too.
    if (!PuoChiudere()) return;
    QDialog::reject();
}
