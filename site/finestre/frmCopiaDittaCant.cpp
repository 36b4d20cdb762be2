/*
 * Asks for the code of a company or site, shows the name found for it, runs the copy and reports
 * how it went. The kind, "D" for a company and anything else for a site, picks the captions, the
 * digits accepted, the record read and the copy run. Confirming the code field or choosing from
 * the list goes through LeggiOrigine, which keeps the code found in letta_. The Conferma button
 * does not wait for that reading: it copies the code as it stands in the field, and letta_ then
 * only decides whether a copy without an origin deserves a message.
 */
#include "site/finestre/frmCopiaDittaCant.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/cCantieri.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace ui = platform::ui;
using modFunzioni::Px;

namespace {

// Codes are 32-bit: a company code takes nine digits in its own window, a
// site code ten.
constexpr int CifreAzienda = 9;
// The largest 32-bit code, 2147483647, has ten digits. Ten digits can also spell a larger number,
// which Origine turns into 0.
constexpr int CifreCantiere = 10;
constexpr int PresetIntero = 2;

} // namespace

frmCopiaDittaCant::frmCopiaDittaCant(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmCopiaDittaCant"));
    setModal(true);

    lblTitolo = new QLabel(this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    txtCodice = FinestraComune::Campo(this, QStringLiteral("txtCodice"));
    txtCodice->setMinimumWidth(Px(1500));
    lblTitolo->setBuddy(txtCodice);
    cmdLook = new PulsanteElenco(this);
    cmdLook->setObjectName(QStringLiteral("cmdLook"));
    cmdLook->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    lblFieldLabel = new QLabel(QStringLiteral("Denominazione"), this);
    lblFieldLabel->setObjectName(QStringLiteral("lblFieldLabel"));
    lblRaso = new QLabel(this);
    lblRaso->setObjectName(QStringLiteral("lblRaso"));
    lblRaso->setFrameShape(QFrame::Panel);
    lblRaso->setFrameShadow(QFrame::Sunken);
    // A label paints its Window colour only when it fills its background, so the grey set below
    // depends on this.
    lblRaso->setAutoFillBackground(true);
    QPalette grigio = lblRaso->palette();
    grigio.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    lblRaso->setPalette(grigio);
    lblRaso->setMinimumWidth(Px(4500));

    cmdOper[0] = FinestraComune::Pulsante(this, "cmdOper(0)", QStringLiteral("&Conferma"));
    cmdOper[1] = FinestraComune::Pulsante(this, "cmdOper(1)", QStringLiteral("&Annulla"));

    auto* campi = new QGridLayout;
    campi->addWidget(lblTitolo, 0, 0);
    auto* codice = new QHBoxLayout;
    codice->addWidget(txtCodice);
    codice->addWidget(cmdLook);
    codice->addStretch(1);
    campi->addLayout(codice, 0, 1);
    campi->addWidget(lblFieldLabel, 1, 0);
    campi->addWidget(lblRaso, 1, 1);
    campi->setColumnStretch(1, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(campi);
    v->addStretch(1);
    v->addLayout(FinestraComune::RigaPulsanti({cmdOper[0], cmdOper[1]}));

    connect(cmdOper[0], &QPushButton::clicked, this, [this] { cmdOper_Click(0); });
    connect(cmdOper[1], &QPushButton::clicked, this, [this] { cmdOper_Click(1); });
    // The list opens on the press, whichever mouse button is used.
    connect(cmdLook, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(); });
    connect(txtCodice, &usrText::Conferma, this, &frmCopiaDittaCant::LeggiOrigine);

    // The captions of the default kind are set last because the call writes to controls created
    // above.
    ImpostaTipoCopia(tipoCopia_);
}

frmCopiaDittaCant::~frmCopiaDittaCant() = default;

void frmCopiaDittaCant::ImpostaTipoCopia(const QString& tipo)
{
    tipoCopia_ = tipo;
    // A code read under the former kind says nothing about the new one, so it is forgotten.
    letta_ = 0;
    setWindowTitle(Azienda() ? QStringLiteral("Copia azienda") : QStringLiteral("Copia cantiere"));
    lblTitolo->setText(Azienda() ? QStringLiteral("Codice ditta origine") : QStringLiteral("Codice cantiere origine"));
    // The field takes every code of the kind copied.
    FinestraComune::Imposta(*txtCodice, Azienda() ? CifreAzienda : CifreCantiere, PresetIntero);
    lblRaso->clear();
}

void frmCopiaDittaCant::Form_Load()
{
    // The two records are created once. LeggiAzienda and LeggiCantiere call this method too, so
    // they can be used before the window has been loaded.
    if (caricata_) return;
    caricata_ = true;
    azienda_ = std::make_unique<cAziende>();
    cantiere_ = std::make_unique<cCantieri>();
    FinestraComune::Apri(this);
}

qint32 frmCopiaDittaCant::Origine() const
{
    // The number is kept as a double until its range is checked: 3000000000 gives 0 here instead
    // of overflowing the 32-bit code. Callers take 0 as no origin.
    const double v = modFunzioni::ValoreVal(txtCodice->text());
    return v >= 1 && v <= 2147483647.0 ? qint32(v) : 0;
}

void frmCopiaDittaCant::LeggiOrigine()
{
    if (Azienda())
        LeggiAzienda();
    else
        LeggiCantiere();
}

void frmCopiaDittaCant::LeggiAzienda()
{
    Form_Load();
    azienda_->ReviModulo = qint16(ModuloCorrente);
    if (azienda_->Leggi(txtCodice->text(), ModClassi::SenzaMessaggio)) {
        // The field is rewritten from the record, so it shows the code in its plain form beside
        // the name that belongs to it.
        txtCodice->LetText(QString::number(azienda_->DittaCod));
        lblRaso->setText(azienda_->DittaRaso);
        letta_ = azienda_->DittaCod;
    } else {
        // Without a record the field keeps the number typed, or shows 0 when the text is no usable
        // code; the name and letta_ are cleared so that they cannot refer to an earlier origin.
        txtCodice->LetText(QString::number(Origine()));
        lblRaso->clear();
        letta_ = 0;
    }
}

void frmCopiaDittaCant::LeggiCantiere()
{
    Form_Load();
    cantiere_->ReviModulo = qint16(ModuloCorrente);
    if (cantiere_->Leggi(txtCodice->text(), ModClassi::SenzaMessaggio)) {
        txtCodice->LetText(QString::number(cantiere_->CantCod));
        lblRaso->setText(cantiere_->CantRaso);
        letta_ = cantiere_->CantCod;
    } else {
        txtCodice->LetText(QString::number(Origine()));
        lblRaso->clear();
        letta_ = 0;
    }
}

void frmCopiaDittaCant::cmdLook_MouseDown()
{
    // The look-up works on the code field itself; when it returns true, the code in the field is
    // read just like one typed and confirmed.
    if (ModClassi::CercaConLookUp(Azienda() ? QStringLiteral("Aziende") : QStringLiteral("Cantieri"), txtCodice,
                                  QString(), 0, 0, nullptr))
        LeggiOrigine();
}

void frmCopiaDittaCant::Messaggio(const CopiaDittaCant::Risultato& r, const QString& fatto)
{
    using CopiaDittaCant::Esito;
    if (r.esito == Esito::NonCopiata) {
        // A code that named no origin ends silently; one whose name was
        // shown has been deleted since, by another program.
        if (letta_ > 0 && letta_ == Origine())
            ui::MsgBox(QStringLiteral("Elaborazione terminata con errore\n") +
                           (Azienda() ? QStringLiteral("L'azienda %1 non esiste più: la copia non è stata fatta.")
                                      : QStringLiteral("Il cantiere %1 non esiste più: la copia non è stata fatta."))
                               .arg(letta_),
                       ui::vbInformation, windowTitle());
        return;
    }
    // The text in `fatto` ends with an open bracket; the new code and the closing bracket complete
    // it, as in "[ 25 ]".
    if (r.esito == Esito::Copiata)
        ui::MsgBox(QStringLiteral("Elaborazione terminata correttamente. \n") + fatto + QString::number(r.nuovoCodice) +
                       QStringLiteral(" ]"),
                   ui::vbInformation, windowTitle());
    else
        ui::MsgBox(QStringLiteral("Elaborazione terminata con errore\n") + r.descrizione, ui::vbInformation,
                   windowTitle());
}

void frmCopiaDittaCant::CopiaAzienda()
{
    Messaggio(CopiaDittaCant::CopiaAzienda(Origine()), QStringLiteral("La nuova azienda è stata creata con il codice [ "));
}

void frmCopiaDittaCant::CopiaCantiere()
{
    Messaggio(CopiaDittaCant::CopiaCantiere(Origine()),
              QStringLiteral("Il nuovo cantiere è stato creato con il codice [ "));
}

void frmCopiaDittaCant::cmdOper_Click(int Index)
{
    if (Index == 1) {
        reject();
        return;
    }
    // An empty or unusable code leaves the window open, so the user can correct it or cancel.
    if (Origine() <= 0) return;
    if (Azienda())
        CopiaAzienda();
    else
        CopiaCantiere();
    // Reached after a failed copy as well, so an accepted dialog does not tell the caller that
    // something was copied.
    accept();
}

// The window is created without a parent, so deleting it is up to the caller.
QWidget* CreaFrmCopiaDittaCant() { return new frmCopiaDittaCant; }
