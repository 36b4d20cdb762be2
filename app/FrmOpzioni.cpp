/*
 * Shows the options row in a modal dialog and writes it back on request. The constructor does all
 * the loading: it builds the widgets, configures the fields, reads the row into the cOpzioni
 * object and, unless the read failed, copies it to the screen. Saving goes the other way: the
 * fields are gathered into the same object, the object is saved, and the program's options are
 * loaded again before the dialog accepts. chiave_ carries the row's key between the two
 * directions. Both ways of closing end in done(), which stores the window's position once.
 */
#include "app/FrmOpzioni.h"

#include "app/modAvvio_Programma.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modAvvio.h"
#include "core/modFunzioni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

FrmOpzioni::FrmOpzioni(QWidget* parent) : QDialog(parent), chiave_(QStringLiteral("1"))
{
    setObjectName(QStringLiteral("FrmOpzioni"));
    setWindowTitle(QStringLiteral("Opzioni generali"));
    setModal(true);

    tabOpzioni = new QTabWidget(this);
    tabOpzioni->setObjectName(QStringLiteral("tabOpzioni"));
    auto* pagina = new QWidget;
    tabOpzioni->addTab(pagina, QStringLiteral(" &Dati Generali"));
    Frame1 = new QFrame(pagina);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    (new QVBoxLayout(pagina))->addWidget(Frame1);
    auto* griglia = new QGridLayout(Frame1);

    // The position in this array is both the label's index and its grid row, so moving a text
    // means moving the field placed in that row further down.
    const QString etichette[] = {
        QStringLiteral("Colore campo attivo"),
        QStringLiteral("Formato foglio cronoprogramma"),
        QStringLiteral("Altezza riquadro cronoprogramma      (1-100)"),
        QStringLiteral("Costo giorno uomo"),
        QStringLiteral("Percentuale maestranze"),
        QStringLiteral("Minuti di riferimento giornalieri"),
    };
    for (int i = 0; i < 6; ++i) {
        lblFieldLabel[i] = new QLabel(etichette[i], Frame1);
        lblFieldLabel[i]->setObjectName(QStringLiteral("lblFieldLabel(%1)").arg(i));
        griglia->addWidget(lblFieldLabel[i], i, 0);
    }
    lblFieldLabel[2]->setToolTip(
        QStringLiteral("Altezza espress in millimetri del riguadro di stampa cronoprogramma."));

    auto crea = [&](const char* nome) {
        auto* t = new usrText(Frame1);
        t->setObjectName(QString::fromLatin1(nome));
        return t;
    };
    txtBackColor = crea("txtBackColor");
    cmdColore = new QPushButton(QStringLiteral("Tabella colori"), Frame1);
    cmdColore->setObjectName(QStringLiteral("cmdColore"));
    auto* riga = new QHBoxLayout;
    riga->addWidget(txtBackColor);
    riga->addWidget(cmdColore);
    griglia->addLayout(riga, 0, 1);
    cboFormato = new QComboBox(Frame1);
    cboFormato->setObjectName(QStringLiteral("cboFormato"));
    // What is loaded and stored is the entry's position, 0 for A3 and 1 for A4, not the item data
    // 8 or 9. The order of these two lines is therefore part of the stored format.
    cboFormato->addItem(QStringLiteral("A3"), 8);
    cboFormato->addItem(QStringLiteral("A4"), 9);
    // Adding the first item selects it, so the choice is cleared here: the box stays blank until
    // MostraOpzioni() finds a format inside the list.
    cboFormato->setCurrentIndex(-1);
    griglia->addWidget(cboFormato, 1, 1);
    txtAltCrono = crea("txtAltCrono");
    txtAltCrono->LetToolTipText(lblFieldLabel[2]->toolTip());
    griglia->addWidget(txtAltCrono, 2, 1);
    txtCostoUomo = crea("txtCostoUomo");
    griglia->addWidget(txtCostoUomo, 3, 1);
    txtPercMaestranza = crea("txtPercMaestranza");
    griglia->addWidget(txtPercMaestranza, 4, 1);
    txtMinRiferimento = crea("txtMinRiferimento");
    griglia->addWidget(txtMinRiferimento, 5, 1);

    cmdSalva = new QPushButton(QStringLiteral("&Registra"), this);
    cmdSalva->setObjectName(QStringLiteral("cmdSalva"));
    cmdAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in a field could then
    // press one of them.
    cmdSalva->setAutoDefault(false);
    cmdAnnulla->setAutoDefault(false);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdSalva);
    pulsanti->addWidget(cmdAnnulla);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(tabOpzioni);
    principale->addLayout(pulsanti);

    connect(cmdColore, &QPushButton::clicked, this, &FrmOpzioni::cmdColore_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &FrmOpzioni::cmdSalva_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &FrmOpzioni::cmdAnnulla_Click);

    // Load.
    QString chiavePosizione;
    modFunzioni::LeggiPosizioneForm(this, chiavePosizione);
    opzioni_ = std::make_unique<cOpzioni>();
    SetCampi();
    LeggiOpzioni();
    // After a failed read the fields stay unfilled and chiave_ keeps the "1" it was built with.
    if (opzioni_->StatoOper() != ModClassi::statoErrore) MostraOpzioni();
}

FrmOpzioni::~FrmOpzioni() = default;

void FrmOpzioni::SetCampi()
{
    using namespace modTextEditBox;
    // The colour field is a swatch: it is disabled, and its value is its background colour, which
    // CampiInClasse() reads back.
    ImpostaCampo(*txtBackColor, {.allineamento = 0, .abilitato = false});
    ImpostaCampo(*txtAltCrono, {.lunghezzaMax = 3,
                                .gesData = PresetCifra,
                                .allineamento = AllineamentoDaPreset,
                                .valoreMax = QStringLiteral("100"),
                                .valoreMin = QStringLiteral("1")});
    ImpostaCampo(*txtCostoUomo, {.lunghezzaMax = 5, .gesData = PresetDecimale, .allineamento = AllineamentoDaPreset});
    ImpostaCampo(*txtPercMaestranza, {.lunghezzaMax = 4, .gesData = PresetDecimale, .allineamento = AllineamentoDaPreset});
    ImpostaCampo(*txtMinRiferimento, {.lunghezzaMax = 4, .allineamento = 1});
}

void FrmOpzioni::LeggiOpzioni()
{
    opzioni_->LeggiNuovo(QStringLiteral("1"), NomeUtente, ModClassi::ConMessaggio, ModClassi::ConBlocco);
}

// Copies the row to the screen. TipoOper picks the path: tipoNessuna leaves the fields alone,
// tipoNuovo first fills the object with initial values, and otherwise the stored values are shown
// as read.
void FrmOpzioni::MostraOpzioni()
{
    if (opzioni_->TipoOper == ModClassi::tipoNessuna) return;
    chiave_ = opzioni_->PersCod;
    // A new row starts from the window background, as the input colour does
    // without options: a black swatch saved unchanged would give focused
    // fields black on black; its other options are those a first start stores.
    if (opzioni_->TipoOper == ModClassi::tipoNuovo) {
        txtBackColor->LetBackColor(modTextEditBox::ColoreSfondoFinestra);
        // Fills the object, not the fields, so the lines below show a new row through the same
        // path as a stored one.
        ValoriIniziali(*opzioni_);
    } else
        txtBackColor->LetBackColor(long(quint32(opzioni_->PersInputBackColor)));
    // A format outside the list leaves the box blank: with two entries, 0 and 1 select A3 and A4,
    // while 2 or a negative number gives -1.
    cboFormato->setCurrentIndex(opzioni_->PersFormatoCrono >= 0 && opzioni_->PersFormatoCrono < cboFormato->count()
                                    ? opzioni_->PersFormatoCrono
                                    : -1);
    txtAltCrono->LetText(QString::number(opzioni_->PersAltCrono));
    txtCostoUomo->LetText(modFunzioni::NullAStringa(opzioni_->PersCostoUomo));
    txtPercMaestranza->LetText(modFunzioni::NullAStringa(opzioni_->PersPercMaestranza));
    txtMinRiferimento->LetText(QString::number(opzioni_->PersMinRiferimento));
}

void FrmOpzioni::CampiInClasse()
{
    opzioni_->PersCod = chiave_;
    const long colore = txtBackColor->BackColor();
    // A system colour code (the swatch of a new row) is stored as the colour
    // it stands for.
    opzioni_->PersInputBackColor = qint32(quint32(modAvvio::ColoreDaRegistrare(colore)));
    // No paper chosen stores A3.
    opzioni_->PersFormatoCrono = qint16(qMax(0, cboFormato->currentIndex()));
    // Height and minutes are narrowed to integers of 32 and 16 bits; cost and percentage keep
    // their decimals as doubles.
    opzioni_->PersAltCrono = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtAltCrono->text()));
    opzioni_->PersCostoUomo = modFunzioni::ValoreDouble(txtCostoUomo->text());
    opzioni_->PersPercMaestranza = modFunzioni::ValoreDouble(txtPercMaestranza->text());
    opzioni_->PersMinRiferimento = modFunzioni::Intero<qint16>(modFunzioni::ValoreVal(txtMinRiferimento->text()));
}

void FrmOpzioni::cmdColore_Click()
{
    const std::optional<long> c = platform::ui::Dialoghi().Colore(0);
    // Leaving the colour dialog without a choice keeps the swatch as it was; a chosen colour
    // reaches the row when it is saved.
    if (!c) return;
    txtBackColor->LetBackColor(*c);
}

void FrmOpzioni::cmdSalva_Click()
{
    CampiInClasse();
    opzioni_->Salva(chiave_, NomeUtente);
    // A failed save (already shown) keeps the window open with the user's values.
    if (opzioni_->StatoOper() != ModClassi::statoOk) return;
    // Has to follow the save, so that the options loaded for the running program are the ones just
    // written.
    modAvvio::CaricaOpzioni();
    accept();
}

void FrmOpzioni::cmdAnnulla_Click() { reject(); }

// accept() and reject() both come through here, and the close box does so by way of reject(). The
// flag keeps a second call from storing the position again.
void FrmOpzioni::done(int r)
{
    if (!posizioneSalvata_) {
        QString chiavePosizione;
        modFunzioni::SalvaPosizioneForm(this, chiavePosizione);
        posizioneSalvata_ = true;
    }
    QDialog::done(r);
}
