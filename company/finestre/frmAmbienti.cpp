/*
 * Inserts one new environment record from two typed fields and leaves its key for the opener.
 * Form_Load prepares an empty record and the length limits; cmdSalva_Click copies the fields into
 * that record, inserts it and takes the generated key from it. Both buttons end in done, through
 * accept or reject, where the position is stored and the key is dropped unless this showing saved.
 * DittaCod has to be set before the save, because it is copied into the record at that moment.
 */
#include "company/finestre/frmAmbienti.h"

#include "company/dati/cAmbienti.h"
#include "core/FinestraPrincipale.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ui = platform::ui;
using modFunzioni::Px;

namespace {

void Geo(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

} // namespace

frmAmbienti::frmAmbienti(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAmbienti"));
    setWindowTitle(QStringLiteral("Anagrafica ambiente"));
    setModal(true);
    FraAmbi = new QGroupBox(this);
    FraAmbi->setObjectName(QStringLiteral("FraAmbi"));
    Geo(FraAmbi, 90, 60, 7800, 1300);
    txtAmbiId = new usrText(FraAmbi);
    txtAmbiId->setObjectName(QStringLiteral("txtAmbiId"));
    txtAmbiId->hide();
    auto* l1 = new QLabel(QStringLiteral("Ambiente di lavoro"), FraAmbi);
    Geo(l1, 120, 280, 1900, 300);
    txtAmbiDes = new usrText(FraAmbi);
    txtAmbiDes->setObjectName(QStringLiteral("txtAmbiDes"));
    Geo(txtAmbiDes, 2100, 250, 5500, 300);
    auto* l2 = new QLabel(QStringLiteral("Descrizione attività"), FraAmbi);
    Geo(l2, 120, 730, 1900, 300);
    txtAmbiAtt = new usrText(FraAmbi);
    txtAmbiAtt->setObjectName(QStringLiteral("txtAmbiAtt"));
    Geo(txtAmbiAtt, 2100, 700, 5500, 300);
    cmdSalva = new QPushButton(QStringLiteral("&Registra"), this);
    cmdSalva->setObjectName(QStringLiteral("cmdSalva"));
    // Push buttons in a QDialog are auto-default; without this, Enter in a text field would press
    // Registra.
    cmdSalva->setAutoDefault(false);
    Geo(cmdSalva, 5290, 1480, 1250, 400);
    cmdAnnulla = new QPushButton(QStringLiteral("&Uscita"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    cmdAnnulla->setAutoDefault(false);
    cmdAnnulla->setProperty("CausesValidation", false);
    Geo(cmdAnnulla, 6640, 1480, 1250, 400);
    setFixedSize(Px(8000), Px(2000));
    connect(cmdSalva, &QPushButton::clicked, this, &frmAmbienti::cmdSalva_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmAmbienti::cmdAnnulla_Click);
}

frmAmbienti::~frmAmbienti() = default;

void frmAmbienti::Form_Load()
{
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    ambiente_ = std::make_unique<cAmbienti>();
    // Key and flag are reset together, so that a second showing of the same object cannot give
    // back the key of the first.
    AmbiId = 0;
    salvato_ = false;
    modTextEditBox::Campo campo;
    campo.lunghezzaMax = 100;
    modTextEditBox::ImpostaCampo(*txtAmbiDes, campo);
    campo.lunghezzaMax = 255;
    modTextEditBox::ImpostaCampo(*txtAmbiAtt, campo);
}

void frmAmbienti::cmdSalva_Click()
{
    // The record exists only after Form_Load; a save reached without it loads first, so the
    // pointer is not null below.
    if (!ambiente_) Form_Load();
    // Compared as typed: a description of blanks passes.
    if (txtAmbiDes->text().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation,
                   ModSicurCant::TestoMessaggio(101));
        txtAmbiDes->SetFocus();
        return;
    }
    ambiente_->Pulisci();
    ambiente_->AmbiDittaCod = DittaCod;
    ambiente_->AmbiDes = txtAmbiDes->text();
    ambiente_->AmbiAtt = txtAmbiAtt->text();
    ambiente_->Inserisci();
    salvato_ = ambiente_->StatoOper() == ModClassi::statoOk;
    // accept follows a refused insert as well, so the opener learns the outcome from the key:
    // positive result or 0, not from the dialog's return code.
    AmbiId = salvato_ ? ambiente_->AmbiId : 0;
    accept();
}

void frmAmbienti::cmdAnnulla_Click()
{
    AmbiId = 0;
    reject();
}

void frmAmbienti::done(int r)
{
    // However it closes, only a save of this showing gives a key back.
    if (!salvato_) AmbiId = 0;
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    QDialog::done(r);
}
