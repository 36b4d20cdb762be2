// The protector tab of the noise evaluation window.
#include "exposure/finestre/frmValRumori_Dpi.h"

#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/IChiamata.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "exposure/dati/cDispositiviAttRumore.h"
#include "exposure/finestre/frmValRumori_Esposizione.h"
#include "forms/FinestraComune.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// Builds a sunken, read-only value box, right-aligned for numbers. Callers that show text change
// the alignment afterwards.
QLabel* Casella(const char* nome, QWidget* parent, int larghezza = 62)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(larghezza);
    return l;
}

// Levels reach the ratings as sums of one-decimal values.
double Decimale(double x) { return modFunzioni::Arrotonda(x, 6); }

} // namespace

// The host and the exposure page are held by reference and must outlive this page's use of them.
// The worker record belongs to the host, while the protector record dpi_ is the page's own.
PaginaRumoriDpi::PaginaRumoriDpi(IOspiteRumori& ospite, const PaginaRumoriEsposizione& esposizione, QWidget* parent)
    : PaginaFinestra(parent, &ospite), ospite_(ospite), esposizione_(esposizione),
      dpi_(std::make_unique<cDispositiviAttRumore>())
{
    QWidget* pagina = this;
    auto* assegnato = new QGroupBox(QStringLiteral("DPI-u assegnato"), pagina);
    txtDpiId = new usrText(assegnato);
    txtDpiId->setObjectName(QStringLiteral("txtDpiId"));
    txtDpiId->setFixedWidth(70);
    cmdLook = new PulsanteElenco(assegnato);
    cmdLook->setObjectName(QStringLiteral("cmdLook(1)"));
    cmdLook->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    lblDpiDes = Casella("lblDpiDes", assegnato, 360);
    lblDpiDes->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto pulsante = [this](const char* nome, const char* suggerimento, QStyle::StandardPixmap icona, QWidget* p) {
        auto* b = new QPushButton(p);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setIcon(Immagini::IconaStandard(this, icona));
        // Inside a dialog push buttons are auto-default, so Enter in the key field could press one
        // of them, for example the delete button.
        b->setAutoDefault(false);
        return b;
    };
    cmdCancDpi = pulsante("cmdCancDpi", "Elimina", QStyle::SP_TrashIcon, assegnato);
    cmdGestioneDpi = pulsante("cmdGestioneDpi", "Gestione dispositivi di protezione", QStyle::SP_DirOpenIcon,
                              assegnato);
    auto* a = new QHBoxLayout(assegnato);
    a->addWidget(txtDpiId);
    a->addWidget(cmdLook);
    a->addWidget(lblDpiDes, 1);
    a->addWidget(cmdCancDpi);
    a->addWidget(cmdGestioneDpi);

    auto* attenuazione = new QGroupBox(QStringLiteral("Attenuazione"), pagina);
    lblDpiH = Casella("lblDpiH", attenuazione);
    lblDpiM = Casella("lblDpiM", attenuazione);
    lblDpiL = Casella("lblDpiL", attenuazione);
    lblDpiSNR = Casella("lblDpiSNR", attenuazione);
    cmdCalcDpi = new QPushButton(QStringLiteral("Calcolo"), attenuazione);
    cmdCalcDpi->setObjectName(QStringLiteral("cmdCalcDpi"));
    cmdCalcDpi->setAutoDefault(false);
    auto* at = new QHBoxLayout(attenuazione);
    const std::pair<const char*, QLabel*> valori[] = {{"H", lblDpiH}, {"M", lblDpiM}, {"L", lblDpiL}, {"SNR", lblDpiSNR}};
    for (const auto& [testo, l] : valori) {
        at->addWidget(new QLabel(QString::fromLatin1(testo), attenuazione));
        at->addWidget(l);
        at->addSpacing(10);
    }
    at->addStretch();
    at->addWidget(cmdCalcDpi);

    auto* senza = new QWidget(pagina);
    lblLex = Casella("lblLex", senza);
    lblELex = Casella("lblELex", senza);
    lblSommaLex = Casella("lblSommaLex", senza);
    lblLPeak = Casella("lblLPeak", senza);
    auto* s = new QHBoxLayout(senza);
    s->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, QLabel*> senzaDpi[] = {
        {"Lex", lblLex}, {"E(Lex)", lblELex}, {"Lex + E(Lex)", lblSommaLex}, {"Lpeak", lblLPeak}};
    for (const auto& [testo, l] : senzaDpi) {
        s->addWidget(new QLabel(QString::fromLatin1(testo), senza));
        s->addWidget(l);
        s->addSpacing(12);
    }
    s->addStretch();

    // The label pointers are passed by reference because the lambda creates both labels and stores
    // them in the page's members. Calling it once per box gives the level and the peak the same
    // layout.
    auto riquadro = [pagina](const QString& titolo, QLabel*& valore, const char* nomeValore, QLabel*& stima,
                             const char* nomeStima) {
        auto* r = new QGroupBox(titolo, pagina);
        valore = Casella(nomeValore, r);
        stima = Casella(nomeStima, r, 140);
        stima->setAlignment(Qt::AlignCenter);
        auto* g = new QGridLayout(r);
        g->addWidget(valore, 0, 0);
        g->addWidget(new QLabel(QStringLiteral("dB(A)"), r), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Stima della protezione"), r), 1, 0, 1, 2);
        g->addWidget(stima, 2, 0, 1, 2);
        return r;
    };
    auto* stime = new QHBoxLayout;
    stime->addWidget(riquadro(QStringLiteral("L'EX"), lblDpiLex, "lblDpiLex", lblValuDpiLex, "lblValuDpiLex"));
    stime->addWidget(
        riquadro(QStringLiteral("L'Peak"), lblDpiLPeak, "lblDpiLPeak", lblValuDpiLPeak, "lblValuDpiLPeak"));
    stime->addStretch();

    auto* l = new QVBoxLayout(pagina);
    l->addWidget(assegnato);
    l->addWidget(attenuazione);
    l->addWidget(senza);
    l->addLayout(stime);
    l->addStretch();

    connect(cmdLook, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(); });
    connect(cmdCalcDpi, &QPushButton::clicked, this, &PaginaRumoriDpi::cmdCalcDpi_Click);
    connect(cmdCancDpi, &QPushButton::clicked, this, &PaginaRumoriDpi::cmdCancDpi_Click);
    connect(cmdGestioneDpi, &QPushButton::clicked, this, &PaginaRumoriDpi::cmdGestioneDpi_Click);
}

PaginaRumoriDpi::~PaginaRumoriDpi() = default;

void PaginaRumoriDpi::ImpostaCampi()
{
    FinestraComune::Imposta(*txtDpiId, 9, modTextEditBox::PresetCifra, modTextEditBox::FormatoInteroZero);
}

bool PaginaRumoriDpi::Entra()
{
    // The figures are copied from the exposure page's labels, not computed again, so Ricalcola
    // must have filled those first. Daily uses entry 0 of the daily labels, weekly the separate
    // weekly ones. The sum adds the figures as displayed: 84.3 and 1.2 give 85.5, even if the
    // unrounded values would differ slightly.
    const PaginaRumoriEsposizione& e = esposizione_;
    const bool giornaliera = ospite_.Giornaliera();
    lblLex->setText(giornaliera ? e.lblLexgg[0]->text() : e.lblLexw->text());
    lblELex->setText(giornaliera ? e.lblELexgg[0]->text() : e.lblElexw->text());
    QVariant somma = modFunzioni::ValoreDouble(lblLex->text()) + modFunzioni::ValoreDouble(lblELex->text());
    lblSommaLex->setText(ModTAVRO::FormattaValore(somma, 2));
    QVariant picco = modFunzioni::ValoreDouble(e.lblLpeakMax->text());
    lblLPeak->setText(ModTAVRO::FormattaValore(picco, 2));
    return true;
}

// The argument is ignored: whether the protector can be removed depends on the key in the field,
// not on which tab is chosen. An empty, zero or negative key disables the button.
void PaginaRumoriDpi::Scelta(bool) { cmdCancDpi->setEnabled(modFunzioni::ValoreDouble(txtDpiId->text()) > 0); }

void PaginaRumoriDpi::cmdLook_MouseDown()
{
    // The lookup puts the chosen key in txtDpiId, and the page loads only when it reports a
    // choice.
    if (ModClassi::CercaConLookUp(dpi_->NomeTabella(), txtDpiId, QString(), 0, 0, nullptr)) Carica();
}

QString PaginaRumoriDpi::ValutaProtezione(double livello)
{
    // Rounding removes binary residue before the limits are tested: a sum of 84.90000000000001
    // counts as 84.9 and stays acceptable, and 79.99999999999999 counts as 80.
    const double x = Decimale(livello);
    // The tests must stay in rising order, since each relies on the ones above having failed. 69.9
    // is overprotection, 70 acceptable, 75 good, 80 and 84.9 acceptable again, 84.95 insufficient.
    // The same word therefore stands on both sides of the good range.
    if (x < 70) return QStringLiteral("Iperprotezione");
    if (x < 75) return QStringLiteral("Accettabile");
    if (x < 80) return QStringLiteral("Buona");
    if (x <= 84.9) return QStringLiteral("Accettabile");
    return QStringLiteral("Insufficiente");
}

QString PaginaRumoriDpi::ValutaProtezionePicco(qint32 picco)
{
    // The limit itself is already insufficient: 138 passes and 139 does not.
    return picco < 139 ? QStringLiteral("Accettabile") : QStringLiteral("Insufficiente");
}

void PaginaRumoriDpi::CaricaDpi()
{
    // A missing protector reads as key 0 with no values.
    dpi_->Leggi(txtDpiId->text(), 0);
    // The key is written back from the record, so the field shows what was really loaded, and a
    // key that was not found turns into 0.
    txtDpiId->LetText(QString::number(dpi_->DpiId));
    lblDpiDes->setText(dpi_->DpiDes);
    lblDpiH->setText(platform::regional::NumeroATesto(dpi_->DpiH));
    lblDpiM->setText(platform::regional::NumeroATesto(dpi_->DpiM));
    lblDpiL->setText(platform::regional::NumeroATesto(dpi_->DpiL));
    lblDpiSNR->setText(platform::regional::NumeroATesto(dpi_->DpiSNR));
    cmdCancDpi->setEnabled(dpi_->DpiId > 0);
    // The worker must carry the new key before the computation, which receives only his record,
    // the period and the uncertainty. Mostra then reads the resulting levels from that same
    // record.
    ospite_.Lavoratore().LavoDpiId = dpi_->DpiId;
    ModTAVRO::CalcolaEsposizioneDpi(ospite_.Lavoratore(), ospite_.Giornaliera(), ospite_.ErroreStrumento());
    Mostra();
}

void PaginaRumoriDpi::Mostra()
{
    // Displays what the worker record holds and computes nothing but the ratings. That is why the
    // window can call it after its own recomputation as well as this page after a change of
    // protector.
    const cLavoratori& l = ospite_.Lavoratore();
    if (l.LavoDpiId != 0) {
        lblDpiLex->setText(modTextEditBox::FormattaNumero(l.LavoDpiLex, QStringLiteral("0.0")));
        lblDpiLPeak->setText(modTextEditBox::FormattaNumero(l.LavoDpiLpeak, QStringLiteral("0.0")));
        lblValuDpiLex->setText(ValutaProtezione(l.LavoDpiLex));
        // The peak is rated as a whole number, while its label keeps one decimal.
        lblValuDpiLPeak->setText(ValutaProtezionePicco(modFunzioni::Intero<qint32>(l.LavoDpiLpeak)));
    } else {
        lblDpiLex->setText(QStringLiteral("0"));
        lblDpiLPeak->setText(QStringLiteral("0"));
    }
    QVariant zero = 0;
    // A level of 0 means there is no result. Without this step it would fall below 70 and be rated
    // as overprotection, so the rating is cleared and the figure replaced. Level and peak are
    // tested separately, since one can be 0 without the other.
    if (l.LavoDpiLex == 0) {
        lblDpiLex->setText(ModTAVRO::FormattaValore(zero, 2));
        lblValuDpiLex->clear();
    }
    if (l.LavoDpiLpeak == 0) {
        lblDpiLPeak->setText(ModTAVRO::FormattaValore(zero, 2));
        lblValuDpiLPeak->clear();
    }
}

void PaginaRumoriDpi::cmdCalcDpi_Click()
{
    // Text that amounts to 0 means no protector: it skips the archive check and is computed as
    // such.
    const qint32 id = modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(txtDpiId->text()));
    // A key not in the archive would be computed as a protector that
    // attenuates nothing.
    if (id != 0) {
        // A separate record does the check, so dpi_ keeps the protector loaded earlier. An unknown
        // key ends here, before the worker is changed.
        cDispositiviAttRumore esiste;
        if (!esiste.Leggi(QString::number(id), 0)) {
            ui::MsgBox(QStringLiteral("Dispositivo di protezione per l'udito inesistente."),
                       ui::vbOKOnly | ui::vbExclamation, ospite_.Titolo());
            return;
        }
    }
    ospite_.Lavoratore().LavoDpiId = id;
    ModTAVRO::CalcolaEsposizioneDpi(ospite_.Lavoratore(), ospite_.Giornaliera(), ospite_.ErroreStrumento());
    Mostra();
}

void PaginaRumoriDpi::cmdCancDpi_Click()
{
    const int r = ui::MsgBox(QStringLiteral("Confermi l'eliminazione del dispositivo di protezione per l'udito?"),
                             ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, ospite_.Titolo());
    // No is the default button, and any answer other than Yes leaves field, worker and figures
    // untouched.
    if (r != ui::vbYes) return;
    txtDpiId->LetText(QStringLiteral("0"));
    for (QLabel* l : {lblDpiDes, lblDpiH, lblDpiM, lblDpiL, lblDpiSNR}) l->clear();
    cmdCancDpi->setEnabled(false);
    // Clearing the labels alone would leave the old effect in the worker record. Key 0 followed by
    // the computation brings the record in line before Mostra reads it.
    ospite_.Lavoratore().LavoDpiId = 0;
    ModTAVRO::CalcolaEsposizioneDpi(ospite_.Lavoratore(), ospite_.Giornaliera(), ospite_.ErroreStrumento());
    Mostra();
}

void PaginaRumoriDpi::cmdGestioneDpi_Click()
{
    // Nothing is read back: the worker keeps his protector.
    ospite_.ApriDialogo(QStringLiteral("frmGestDpi"), [](QWidget* w) {
        // The window is known only as a QWidget, so the call mode is set through the interface if
        // it has one. A window without it makes the preparation return false.
        auto* c = dynamic_cast<IChiamata*>(w);
        if (c) c->ImpostaChiamata(Chiamata::Gestione);
        return c != nullptr;
    });
}
