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
    c->setCurrentIndex(-1);
    return c;
}

void Colora(QLabel* l, long sfondo, long testo)
{
    l->setProperty("BackColor", qlonglong(sfondo));
    l->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                         .arg(usrText::ColoreQt(sfondo, l).name(), usrText::ColoreQt(testo, l).name()));
}

QString TestoNumero(double v) { return platform::regional::NumeroATesto(v); }

} // namespace ValMMC

using namespace ValMMC;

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
    SSTab1->addTab(CreaNiosh(), QStringLiteral("Metodo NIOSH"));
    SSTab1->addTab(CreaSnook(), QStringLiteral("Metodo Snook e Ciriello"));
    SSTab1->addTab(CreaOcra(), QStringLiteral("Metodo OCRA"));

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
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::activated, this, [this] { modificato_ = true; });
}

frmValMMC::~frmValMMC() = default;

void frmValMMC::Form_Load()
{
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
    SSTab1->setCurrentIndex(modulo == 19 ? 1 : modulo == 20 ? 2
                                                            : 0);
    if (modulo == 20) {
        PreparaOcra();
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

void frmValMMC::SetCampi()
{
    for (usrText* t : {txtAltezza, txtDislocaVert, txtDistOrizz}) Imposta(*t, 4, 2, 0);
    Imposta(*txtAngolo, 4, 2, 1);
    Imposta(*txtFreqDurata, 3, 2, 0);
    Imposta(*txtNumGesti, 4, 14, 0);
    for (int k = 1; k <= 2; ++k) {
        Imposta(*txtFiApplicata[size_t(k)], 5, 14, 0);
        Imposta(*txtFmApplicata[size_t(k)], 5, 14, 0);
    }
    Imposta(*txtPesoTrasportato, 5, 14, 0);
    Imposta(*txtPesoSollevato, 5, 14, 0);
    Imposta(*txtOcraAttivita, 50, 0, 0);
}

namespace {
// A loading step whose statement fails is skipped; the next one runs.
template <typename F>
void Passo(F&& f)
{
    try {
        f();
    } catch (const platform::Errore&) {
    }
}
} // namespace

void frmValMMC::SettaValori()
{
    Passo([&] {
        lavoratore_->Leggi(QString::number(LavoId), 0);
        lblLavoRaso->setText(lavoratore_->LavoRaso);
    });
    caricato_ = false;
    Passo([&] {
        if (!mmc_->Leggi(QString::number(LavoId), 0)) {
            // Opening the window for a worker makes his row.
            mmc_->LammDittaCod = lavoratore_->LavoDittaCod;
            mmc_->LammLavoId = qint32(LavoId);
            mmc_->Inserisci();
        }
    });
    switch (ModuloCorrente) {
    case 6: Passo([&] { CaricaNiosh(); }); break;
    case 19: Passo([&] { CaricaSnook(); }); break;
    case 20: Passo([&] { CaricaOcra(); }); break;
    default: break;
    }
    modificato_ = false;
    caricato_ = true;
    switch (ModuloCorrente) {
    case 6: Passo([&] { CalcolaIndiceNiosh(); }); break;
    case 19:
        for (int k = 1; k <= 3; ++k) Passo([&] { CalcolaSnook(k); });
        break;
    case 20: Passo([&] { CalcolaOcra(); }); break;
    default: break;
    }
}

bool frmValMMC::ControllaDati()
{
    switch (ModuloCorrente) {
    case 6: return ControllaNiosh();
    case 19: return ControllaSnook();
    case 20: return ControllaOcra();
    default: return true;
    }
}

void frmValMMC::AggiornaMMC()
{
    switch (ModuloCorrente) {
    case 6: SalvaNiosh(); break;
    case 19: SalvaSnook(); break;
    case 20: SalvaOcra(); break;
    default: return;
    }
    // The window's worker: a worker row that could not be read leaves the
    // record's own key at 0, which is no worker's row.
    mmc_->Aggiorna(QString::number(LavoId), NomeUtente);
}

void frmValMMC::cmdRegistra_Click()
{
    if (!ControllaDati()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        return;
    }
    AggiornaMMC();
    // A failed update (already shown) keeps the entry as changed.
    if (mmc_->StatoOper() == ModClassi::statoOk) modificato_ = false;
}

void frmValMMC::cmdUscita_Click() { close(); }

void frmValMMC::cmdCopiaLav_Click()
{
    if (!FinestraComune::ApriPerNome<IDuplicaValori>(
            this, QStringLiteral("frmDupRumoLav"),
            [this](IDuplicaValori& d) { d.ImpostaDuplicazione(5, qint32(DittaCod), qint32(LavoId), QString()); },
            QStringLiteral("La copia della valutazione da un altro lavoratore non è disponibile.")))
        return;
    SettaValori();
}

bool frmValMMC::PuoChiudere()
{
    if (!modificato_) return true;
    return FinestraComune::AnnullareModifiche(this);
}

bool frmValMMC::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
        if (auto* c = qobject_cast<QComboBox*>(o)) {
            for (int k = 1; k <= 3; ++k)
                if (c == cboSessoMani[size_t(k)] || c == cboDistanza[size_t(k)] || c == cboFrequenza[size_t(k)]) {
                    ListaSnook_Svuota(c, k);
                    return true;
                }
            for (int i = 0; i < 3; ++i)
                if (c == cboForza[size_t(i)]) {
                    cboForza_Svuota(i);
                    return true;
                }
        }
    }
    return QDialog::eventFilter(o, e);
}
