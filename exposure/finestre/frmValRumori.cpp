// The noise evaluation window: frame, tabs, loading, daily or weekly
// choice, the interactions tab and the closing checks.
#include "exposure/finestre/frmValRumori.h"

#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/cOpzioni.h"
#include "core/modFunzioni.h"
#include "exposure/dati/cDispositiviAttRumore.h"
#include "exposure/dati/cSorgRumori.h"
#include "exposure/dati/cSorgRumoriLavoratori.h"
#include "exposure/finestre/frmGestDpi.h"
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
    dpi_ = std::make_unique<cDispositiviAttRumore>();
    sorgente_ = std::make_unique<cSorgRumori>();
    collegamento_ = std::make_unique<cSorgRumoriLavoratori>();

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
    auto* tab0 = new QWidget;
    auto* tab1 = new QWidget;
    auto* tab2 = new QWidget;
    CostruisciTab0(tab0);
    CostruisciTab1(tab1);
    CostruisciTab2(tab2);
    SSTab->addTab(tab0, QStringLiteral("Valutazione esposizione"));
    SSTab->addTab(tab1, QStringLiteral("Interazione altri fattori"));
    SSTab->addTab(tab2, QStringLiteral("DPI-u"));

    cmdRegistra = FinestraComune::Pulsante(this, "cmdRegistra", QStringLiteral("&Registra"), QStyle::SP_DialogSaveButton);
    cmdUscita = FinestraComune::Pulsante(this, "cmdUscita", QStringLiteral("&Uscita"), QStyle::SP_DialogCloseButton);
    QHBoxLayout* pulsanti = FinestraComune::RigaPulsanti({cmdRegistra, cmdUscita});

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(fraLav);
    principale->addWidget(SSTab, 1);
    principale->addLayout(pulsanti);
    resize(Larghezza, Altezza);

    connect(cmdRegistra, &QPushButton::clicked, this, &frmValRumori::cmdRegistra_Click);
    connect(cmdUscita, &QPushButton::clicked, this, &frmValRumori::cmdUscita_Click);
    connect(gruppo, &QButtonGroup::idClicked, this, &frmValRumori::OptValRumore_Click);
    connect(SSTab, &QTabWidget::currentChanged, this, &frmValRumori::SSTab_Click);
    SSTab_Click();
}

frmValRumori::~frmValRumori() = default;

void frmValRumori::CostruisciTab1(QWidget* pagina)
{
    chkRumoVibra = new QCheckBox(QStringLiteral("Esposizione a Vibrazioni"), pagina);
    chkRumoVibra->setObjectName(QStringLiteral("chkRumoVibra"));
    cboRumoVibra = new QComboBox(pagina);
    cboRumoVibra->setObjectName(QStringLiteral("cboRumoVibra"));
    cboRumoVibra->addItems({QStringLiteral("HAV"), QStringLiteral("WBV"), QStringLiteral("HAV-WBW")});
    cboRumoVibra->setMinimumWidth(140);
    chkRumoOto = new QCheckBox(QStringLiteral("Esposizione ad Ototossici"), pagina);
    chkRumoOto->setObjectName(QStringLiteral("chkRumoOto"));
    txtDesRumoOto = new QLineEdit(pagina);
    txtDesRumoOto->setObjectName(QStringLiteral("txtDesRumoOto"));
    chkSegnali = new QCheckBox(QStringLiteral("Presenza di segnali di avvertimento ed altri suoni"), pagina);
    chkSegnali->setObjectName(QStringLiteral("chkSegnali"));
    txtDesSegnali = new QLineEdit(pagina);
    txtDesSegnali->setObjectName(QStringLiteral("txtDesSegnali"));

    auto* g = new QGridLayout(pagina);
    g->addWidget(chkRumoVibra, 0, 0);
    g->addWidget(cboRumoVibra, 0, 1, Qt::AlignLeft);
    g->addWidget(chkRumoOto, 1, 0);
    g->addWidget(txtDesRumoOto, 1, 1);
    g->addWidget(chkSegnali, 2, 0);
    g->addWidget(txtDesSegnali, 2, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);

    for (QCheckBox* c : {chkRumoVibra, chkRumoOto, chkSegnali})
        connect(c, &QCheckBox::clicked, this, [this, c] { chk_Click(c); });
    connect(cboRumoVibra, &QComboBox::activated, this, [this] {
        if (cboRumoVibra->currentText() != lavoratore_->LavoDesRumoVibra) SegnaModifica();
    });
    connect(txtDesRumoOto, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != lavoratore_->LavoDesRumoOto) SegnaModifica();
    });
    connect(txtDesSegnali, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != lavoratore_->LavoDesSegnali) SegnaModifica();
    });
}

// ---------------------------------------------------------------- loading

void frmValRumori::ImpostaCampi()
{
    for (usrText* c : {txtSoruId, txtDpiId})
        FinestraComune::Imposta(*c, 9, modTextEditBox::PresetCifra, modTextEditBox::FormatoInteroZero);
}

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
    if (!azienda.Leggi(QString::number(dittaCod), 0)) return 0;
    return modFunzioni::Arrotonda(azienda.DittaErrStruRu, 1, modFunzioni::Meta::LontanoDaZero);
}

} // namespace

void frmValRumori::SettaValori()
{
    // Each step on its own: a failing one is skipped.
    auto passo = [](auto&& f) {
        try {
            f();
        } catch (const platform::Errore&) {
        }
    };
    passo([this] {
        opzioni_->Leggi(QStringLiteral("1"), 0);
        minutiRiferimento_ = opzioni_->PersMinRiferimento;
    });
    passo([this] { ES = erroreDitta_ ? *erroreDitta_ : ErroreStrumentaleDitta(DittaCod); });
    passo([this] {
        cboRumoVibra->setCurrentIndex(-1);
        inCaricamento_ = true;
    });
    passo([this] {
        lavoratore_->Leggi(QString::number(LavoId), 0);
        lblLavo->setText(lavoratore_->LavoRaso);
    });
    passo([this] {
        if (lavoratore_->LavoValRumore == QLatin1String("S")) OptValRumore[1]->setChecked(true);
    });
    passo([this] {
        chkRumoVibra->setChecked(lavoratore_->LavoRumoVibra);
        chkRumoOto->setChecked(lavoratore_->LavoRumoOto);
        chkSegnali->setChecked(lavoratore_->LavoSegnali);
        const QString vibra = lavoratore_->LavoDesRumoVibra;
        int i = cboRumoVibra->findText(vibra);
        if (i < 0 && !vibra.isEmpty()) {
            // A text not in the list is kept as it was stored.
            cboRumoVibra->addItem(vibra);
            i = cboRumoVibra->count() - 1;
        }
        cboRumoVibra->setCurrentIndex(i);
        txtDesRumoOto->setText(lavoratore_->LavoDesRumoOto);
        txtDesSegnali->setText(lavoratore_->LavoDesSegnali);
        cboRumoVibra->setEnabled(chkRumoVibra->isChecked());
        txtDesRumoOto->setEnabled(chkRumoOto->isChecked());
        txtDesSegnali->setEnabled(chkSegnali->isChecked());
    });
    passo([this] {
        txtDpiId->LetText(QString::number(lavoratore_->LavoDpiId));
        CaricaDpi();
    });
    modificheInterazione_ = false;
    passo([this] {
        SettaGrigliaSola();
        MostraSezioni();
    });
    inCaricamento_ = false;
    passo([this] { Ricalcola(); });
    SSTab_Click();
}

bool frmValRumori::Giornaliera() const { return OptValRumore[0]->isChecked(); }

void frmValRumori::Ricalcola()
{
    const bool giornaliera = Giornaliera();
    const ModTAVRO::EsposizioneRumore e = ModTAVRO::CalcolaEsposizioneRumore(*lavoratore_, ES, giornaliera);
    // Shown only while the window is loaded.
    if (!caricata_ || scaricata_) return;
    Visua_Valori_Dpi();
    ModTAVRO::MostraEsposizioneRumore(*this, giornaliera, e.totali, e.lex, e.elex, e.piccoMax, e.lexw, e.elexw);
}

// ------------------------------------------------------ daily or weekly

void frmValRumori::MostraSezioni()
{
    const bool settimanale = !Giornaliera();
    frasett[0]->setVisible(settimanale);
    frasett[1]->setVisible(settimanale);
    frasett[2]->setVisible(!settimanale);
}

void frmValRumori::OptValRumore_Click(int)
{
    MostraSezioni();
    if (!inCaricamento_) Ricalcola();
}

void frmValRumori::SSTab_Click()
{
    const int tab = SSTab->currentIndex();
    if (tab == 2) {
        const bool giornaliera = Giornaliera();
        lblLex->setText(giornaliera ? lblLexgg[0]->text() : lblLexw->text());
        lblELex->setText(giornaliera ? lblELexgg[0]->text() : lblElexw->text());
        QVariant somma = modFunzioni::ValoreDouble(lblLex->text()) + modFunzioni::ValoreDouble(lblELex->text());
        lblSommaLex->setText(ModTAVRO::FormattaValore(somma, 2));
        QVariant picco = modFunzioni::ValoreDouble(lblLpeakMax->text());
        lblLPeak->setText(ModTAVRO::FormattaValore(picco, 2));
    }
    OptValRumore[0]->setEnabled(tab == 0);
    OptValRumore[1]->setEnabled(tab == 0);
    cmdCancDpi->setEnabled(modFunzioni::ValoreDouble(txtDpiId->text()) > 0);
    cmdRegistra->setVisible(tab == 1);
}

// ------------------------------------------------------- interactions

void frmValRumori::chk_Click(QCheckBox* casella)
{
    QWidget* campo = casella == chkRumoVibra ? static_cast<QWidget*>(cboRumoVibra)
                     : casella == chkRumoOto ? static_cast<QWidget*>(txtDesRumoOto)
                                             : static_cast<QWidget*>(txtDesSegnali);
    campo->setEnabled(casella->isChecked());
    SegnaModifica();
}

void frmValRumori::SegnaModifica()
{
    if (!inCaricamento_) modificheInterazione_ = true;
}

void frmValRumori::AggiornaLavoratore()
{
    if (inCaricamento_) return;
    cLavoratori& l = *lavoratore_;
    const auto prima = std::make_tuple(l.LavoRumoVibra, l.LavoDesRumoVibra, l.LavoRumoOto, l.LavoDesRumoOto,
                                       l.LavoSegnali, l.LavoDesSegnali);
    lavoratore_->LavoRumoVibra = chkRumoVibra->isChecked();
    lavoratore_->LavoDesRumoVibra = cboRumoVibra->currentText();
    lavoratore_->LavoRumoOto = chkRumoOto->isChecked();
    lavoratore_->LavoDesRumoOto = txtDesRumoOto->text();
    lavoratore_->LavoSegnali = chkSegnali->isChecked();
    lavoratore_->LavoDesSegnali = txtDesSegnali->text();
    lavoratore_->Aggiorna(QString::number(lavoratore_->LavoId), NomeUtente);
    // Not stored: the next recomputation, which stores the whole row, must
    // not store them either.
    if (l.StatoOper() != ModClassi::statoOk)
        std::tie(l.LavoRumoVibra, l.LavoDesRumoVibra, l.LavoRumoOto, l.LavoDesRumoOto, l.LavoSegnali,
                 l.LavoDesSegnali) = prima;
}

void frmValRumori::cmdRegistra_Click()
{
    AggiornaLavoratore();
    // A failed store (already shown) keeps the changes pending.
    if (lavoratore_->StatoOper() == ModClassi::statoOk) modificheInterazione_ = false;
}

// ----------------------------------------------------------------- closing

bool frmValRumori::ControllaTempi() const
{
    const long riferimento = minutiRiferimento_;
    if (Giornaliera()) return minuti_[0] == 0 || minuti_[0] == riferimento;
    long somma = 0;
    for (long m : minuti_) {
        if (m != 0 && m != riferimento) return false;
        somma += m;
    }
    return somma != 0;
}

void frmValRumori::Form_QueryUnload(bool& Cancel)
{
    if (modificheInterazione_) {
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
        Cancel = r == ui::vbNo;
    }
    // The edits are given up only when the window really closes: kept open
    // by the second question, a later close asks about them again.
    if (!Cancel) modificheInterazione_ = false;
}

void frmValRumori::Form_Unload()
{
    if (scaricata_) return;
    scaricata_ = true;
    FinestraComune::SalvaPosizione(this);
}

void frmValRumori::closeEvent(QCloseEvent* e)
{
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
