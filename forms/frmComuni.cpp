/*
 * Runs a window that edits one record of Comuni at a time and has two states, told apart by
 * comune_->TipoOper: under tipoNessuna only the code field and its list button are enabled,
 * otherwise the details and their buttons are. Leaving the code field or choosing from the list
 * reads a record, shows it and takes a snapshot of the fields. Cancelling, or a save or deletion
 * that succeeds, goes back to the empty state. codiciRegioni_ runs parallel to the region list,
 * and closing compares the fields with the snapshot. Form_Load must come before the other steps,
 * since it creates comune_.
 */
#include "forms/frmComuni.h"

#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// Client area of the window, in pixels (6825 x 4500 twips).
constexpr int Larghezza = 455;
constexpr int Altezza = 300;

QString TestoRegioneEstranea(const QString& codice)
{
    return QStringLiteral("Regione non in elenco (codice %1)").arg(codice);
}

} // namespace

// --- list button --------------------------------------------------------

PulsanteElenco::PulsanteElenco(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint the button when the mouse enters or leaves, so that the style can draw its
    // hover look.
    setAttribute(Qt::WA_Hover);
}

QSize PulsanteElenco::sizeHint() const { return {26, 24}; }

void PulsanteElenco::setIcon(const QIcon& icona)
{
    icona_ = icona;
    update();
}

void PulsanteElenco::paintEvent(QPaintEvent*)
{
    // The style draws an ordinary push button from this option: initFrom takes rectangle, palette
    // and state from the widget, and premuto_ adds the sunken or raised look.
    QStyleOptionButton o;
    o.initFrom(this);
    o.icon = icona_;
    o.iconSize = QSize(16, 16);
    if (premuto_) o.state |= QStyle::State_Sunken;
    else o.state |= QStyle::State_Raised;
    QPainter p(this);
    style()->drawControl(QStyle::CE_PushButton, &o, &p, this);
}

void PulsanteElenco::mousePressEvent(QMouseEvent* e)
{
    // Set before the signal goes out: the connected slot runs inside emit and may disable this
    // button, and changeEvent then clears the flag. Set afterwards, it would stay true.
    premuto_ = true;
    update();
    e->accept();
    emit MouseDown(e->button());
}

void PulsanteElenco::mouseReleaseEvent(QMouseEvent* e)
{
    premuto_ = false;
    update();
    e->accept();
}

void PulsanteElenco::changeEvent(QEvent* e)
{
    // A disabled widget gets no mouse release, so without this reset the button would still look
    // pressed once enabled again.
    if (e->type() == QEvent::EnabledChange) premuto_ = false;
    QWidget::changeEvent(e);
}

// --- window ---------------------------------------------------------------

frmComuni::frmComuni(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmComuni"));
    setWindowTitle(QStringLiteral("Comuni Italiani"));
    // An accepted close deletes the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    // The index gives both the number in the object name and the slot in lblFieldLabel, so it must
    // stay between 0 and 5.
    auto etichetta = [this](int indice, const char* testo, QWidget* padre) {
        auto* l = new QLabel(QString::fromUtf8(testo), padre);
        l->setObjectName(QStringLiteral("lblFieldLabel(%1)").arg(indice));
        lblFieldLabel[size_t(indice)] = l;
        return l;
    };
    auto campo = [](const char* nome, QWidget* padre) {
        auto* t = new usrText(padre);
        t->setObjectName(QString::fromLatin1(nome));
        return t;
    };

    // Code and list button.
    Frm1 = new QFrame(this);
    Frm1->setObjectName(QStringLiteral("Frm1"));
    Frm1->setFrameShape(QFrame::StyledPanel);
    txtComuCod = campo("txtComuCod", Frm1);
    txtComuCod->setFixedWidth(70);
    cmdLook[0] = new PulsanteElenco(Frm1);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    auto* alto = new QHBoxLayout(Frm1);
    alto->addWidget(etichetta(0, "Codice Comune", Frm1));
    alto->addWidget(txtComuCod);
    alto->addWidget(cmdLook[0]);
    alto->addStretch();

    // Details.
    fraDett = new QFrame(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    fraDett->setFrameShape(QFrame::StyledPanel);
    txtDes = campo("txtDes", fraDett);
    txtDes->setMinimumWidth(290);
    txtCap = campo("txtCap", fraDett);
    txtCap->setFixedWidth(70);
    txtProv = campo("txtProv", fraDett);
    txtProv->setFixedWidth(40);
    cmbRegione = new QComboBox(fraDett);
    cmbRegione->setObjectName(QStringLiteral("cmbRegione"));
    cmbRegione->setEditable(false);
    cmbRegione->setMinimumContentsLength(24);
    cmbRegione->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    txtPreTel = campo("txtPreTel", fraDett);
    txtPreTel->setFixedWidth(60);
    auto* dett = new QGridLayout(fraDett);
    const struct {
        int indice;
        const char* testo;
        QWidget* controllo;
    } righe[] = {{1, "Descrizione", txtDes},
                 {2, "C.A.P.", txtCap},
                 {3, "Provincia", txtProv},
                 {4, "Regione", cmbRegione},
                 {5, "Prefisso telefonico", txtPreTel}};
    int r = 0;
    for (const auto& riga : righe) {
        dett->addWidget(etichetta(riga.indice, riga.testo, fraDett), r, 0);
        dett->addWidget(riga.controllo, r, 1, Qt::AlignLeft);
        ++r;
    }
    dett->setColumnStretch(1, 1);
    // After the loop r is 5, the first row without a field. It takes the spare height and keeps
    // the five rows together at the top.
    dett->setRowStretch(r, 1);

    // Buttons, bottom left.
    auto bottone = [this](const char* nome, const char* testo, const char* suggerimento, QStyle::StandardPixmap icona) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setIcon(Immagini::IconaStandard(this, icona));
        b->setAutoDefault(false);
        return b;
    };
    cmdSalva = bottone("cmdSalva", "&Registra", "Registra", QStyle::SP_DialogSaveButton);
    cmdAnnulla = bottone("cmdAnnulla", "&Annulla", "Annulla", QStyle::SP_DialogCancelButton);
    cmdElimina = bottone("cmdElimina", "&Elimina", "Elimina", QStyle::SP_TrashIcon);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdSalva);
    pulsanti->addWidget(cmdAnnulla);
    pulsanti->addWidget(cmdElimina);
    pulsanti->addStretch();

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Frm1);
    principale->addWidget(fraDett, 1);
    principale->addLayout(pulsanti);
    setMinimumSize(Larghezza, Altezza);
    resize(Larghezza, Altezza);

    // Code, description, postal code, province, region, prefix, buttons.
    QWidget* ordine[] = {txtComuCod->txtEDIT(), txtDes->txtEDIT(), txtCap->txtEDIT(), txtProv->txtEDIT(),
                         cmbRegione, txtPreTel->txtEDIT(), cmdSalva, cmdAnnulla,
                         cmdElimina};
    // Each turn links a control to the one before it, hence the start at 1. For a usrText the
    // chain uses what txtEDIT() returns, not the outer widget.
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);

    connect(cmdSalva, &QPushButton::clicked, this, &frmComuni::cmdSalva_Click);
    cmdAnnulla->setProperty("CausesValidation", false);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmComuni::cmdAnnulla_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmComuni::cmdElimina_Click);
    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(0); });
    // The slot answers through its bool reference, so it must have finished when the emitter reads
    // Cancel; a queued call would come too late.
    connect(txtComuCod, &usrText::RiValidate, this, &frmComuni::txtComuCod_RiValidate, Qt::DirectConnection);
}

frmComuni::~frmComuni() = default;

void frmComuni::Form_Load()
{
    // A second call returns at once; going on would replace comune_ and drop the record in hand.
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    comune_ = std::make_unique<cComuni>();
    SetCampi();
    // Visible before any field takes the focus.
    modFunzioni::Cornice(this)->show();
    show();
    // The regions come before AzzeraForm, which selects the first entry of the list filled here.
    CaricaRegioni();
    AzzeraForm();
}

// Sets the length, input preset and format of the text fields. Only the description is marked
// obligatory, the same field ControllaCampi tests before a save.
void frmComuni::SetCampi()
{
    using namespace modTextEditBox;
    ImpostaCampo(*txtComuCod, {.lunghezzaMax = 4, .gesData = PresetCodice});
    ImpostaCampo(*txtDes, {.lunghezzaMax = 50, .obbligatorio = true});
    ImpostaCampo(*txtProv, {.lunghezzaMax = 2, .gesData = PresetLettere});
    // Digits kept as typed: no display format, so leading zeros stay.
    ImpostaCampo(*txtPreTel, {.lunghezzaMax = 4, .gesData = PresetCifre, .formato = FormatoNessuno});
    ImpostaCampo(*txtCap, {.lunghezzaMax = 5, .gesData = PresetCifre, .formato = FormatoNessuno});
}

// Fills codiciRegioni_ and the combo box in step, so that a position in one is the same position
// in the other. With 20 regions read, regioniElencate_ is 20 and a code added later by
// MostraComune lands at index 20.
void frmComuni::CaricaRegioni()
{
    codiciRegioni_.clear();
    cmbRegione->clear();
    regioniElencate_ = 0;
    QString errore;
    try {
        const QString sql = QStringLiteral("SELECT RegiCod, RegiDes FROM Regioni ORDER BY RegiDes");
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            codiciRegioni_ << modFunzioni::NullAStringa(rs.Fields(QStringLiteral("RegiCod")));
            cmbRegione->addItem(modFunzioni::NullAStringa(rs.Fields(QStringLiteral("RegiDes"))));
        }
        rs.Close();
    } catch (const platform::Errore& e) {
        // The error may come after some rows were added. Both lists are emptied together, which
        // drops the partial choice and keeps them parallel.
        codiciRegioni_.clear();
        cmbRegione->clear();
        errore = e.Description();
    }
    // Counted after the catch, so a failed read counts as 0 and a region code shown later is
    // treated as an extra entry.
    regioniElencate_ = int(codiciRegioni_.size());
    // Without regions the other fields stay usable; a municipality keeps the
    // region code it has.
    const QString seguito =
        QStringLiteral("\nGli altri dati dei comuni si possono gestire; la regione già registrata resta invariata.");
    if (!errore.isEmpty())
        ui::MsgBox(QStringLiteral("Impossibile leggere l'elenco delle regioni:\n") + errore + seguito,
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
    else if (regioniElencate_ == 0)
        ui::MsgBox(QStringLiteral("L'elenco delle regioni è vuoto.") + seguito, ui::vbOKOnly | ui::vbExclamation,
                   windowTitle());
}

void frmComuni::TogliRegioneEstranea()
{
    // Extra entries stand after those read from Regioni, so cutting from the end spares the
    // latter: with 20 read and 21 listed, one turn removes index 20 from both lists.
    while (codiciRegioni_.size() > regioniElencate_) {
        codiciRegioni_.removeLast();
        cmbRegione->removeItem(cmbRegione->count() - 1);
    }
}

void frmComuni::AzzeraForm()
{
    // The order matters: this step also clears the record, the next two read its TipoOper, and the
    // snapshot comes last so that it holds the emptied fields.
    PulisciCampi();
    OnOffControlliForm();
    ImpostaFocus();
    fotografia_ = FinestraComune::ValoriCampi(this);
}

void frmComuni::PulisciCampi()
{
    txtComuCod->LetText(QString());
    txtDes->LetText(QString());
    txtCap->LetText(QString());
    txtProv->LetText(QString());
    txtPreTel->LetText(QString());
    TogliRegioneEstranea();
    // The first region by description is preselected. An empty list gives -1, which CampiInClasse
    // turns into an empty code.
    cmbRegione->setCurrentIndex(cmbRegione->count() > 0 ? 0 : -1);
    comune_->Pulisci();
}

// With a record in hand the code field is disabled, so the focus goes to the description. Callers
// that change the state run OnOffControlliForm first, because a disabled field cannot take the
// focus.
void frmComuni::ImpostaFocus()
{
    if (comune_->TipoOper != ModClassi::tipoNessuna)
        txtDes->SetFocus();
    else
        txtComuCod->SetFocus();
}

// Derives the enabled states from TipoOper alone; deleting needs tipoTrovato. The code field and
// the details are never enabled together, so the code on screen stays the one that was read, and
// saving, deleting and unlocking can rely on it.
void frmComuni::OnOffControlliForm()
{
    const int tipo = comune_->TipoOper;
    const bool vuoto = tipo == ModClassi::tipoNessuna;
    // The details first, so that a code field disabled while it holds the
    // focus passes it on to the description.
    fraDett->setEnabled(!vuoto);
    cmdSalva->setEnabled(!vuoto);
    cmdAnnulla->setEnabled(cmdSalva->isEnabled());
    cmdElimina->setEnabled(tipo == ModClassi::tipoTrovato);
    txtComuCod->LetEnabled(vuoto);
    // Disabled while it validates (or while its window is not active), the
    // field misses its own leaving step and would keep the input colour.
    if (!vuoto) txtComuCod->LetBackColor(modTextEditBox::ColoreSfondoFinestra);
    cmdLook[0]->setEnabled(vuoto);
}

void frmComuni::LeggiComune()
{
    // Reads the record under the typed code, with the flags for messages and for the lock. The
    // snapshot follows MostraComune: taken earlier, it would make Modificato() report changes the
    // user never made.
    comune_->LeggiNuovo(txtComuCod->text(), NomeUtente, ModClassi::ConMessaggio, ModClassi::ConBlocco);
    MostraComune();
    fotografia_ = FinestraComune::ValoriCampi(this);
}

bool frmComuni::Modificato() const
{
    // The pointer is tested first because the window may be closed before Form_Load has created
    // the record.
    return comune_ && comune_->TipoOper != ModClassi::tipoNessuna && FinestraComune::ValoriCampi(this) != fotografia_;
}

void frmComuni::MostraComune()
{
    // With no record in hand the fields keep what the user typed.
    if (comune_->TipoOper == ModClassi::tipoNessuna) return;
    txtComuCod->LetText(comune_->ComuCod);
    txtDes->LetText(comune_->ComuDes);
    txtProv->LetText(comune_->ComuProv);
    txtPreTel->LetText(comune_->ComuPreTel);
    txtCap->LetText(comune_->ComuCap);
    // The extra entry of the previous record goes first, so that at most one stands at the end of
    // the list.
    TogliRegioneEstranea();
    const QString& codice = comune_->ComuReg;
    if (codice.isEmpty()) {
        cmbRegione->setCurrentIndex(cmbRegione->count() > 0 ? 0 : -1);
        return;
    }
    // The position found here serves as combo box index too, as both lists have the same order.
    qsizetype i = codiciRegioni_.indexOf(codice);
    if (i < 0) {
        // A code that Regioni does not hold is shown, and kept on save.
        codiciRegioni_ << codice;
        cmbRegione->addItem(TestoRegioneEstranea(codice));
        i = codiciRegioni_.size() - 1;
    }
    cmbRegione->setCurrentIndex(int(i));
}

// Follows a choice in the list. LeggiComune takes the code from txtComuCod, so the chosen code
// must already stand there.
void frmComuni::DopoRicerca()
{
    LeggiComune();
    OnOffControlliForm();
    ImpostaFocus();
}

bool frmComuni::ControllaCampi()
{
    // Spaces alone count as empty. The focus then goes to the description, since a record is in
    // hand whenever saving is enabled.
    if (txtDes->text().trimmed().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        ImpostaFocus();
        return false;
    }
    return true;
}

void frmComuni::CampiInClasse()
{
    comune_->ComuCod = txtComuCod->text();
    comune_->ComuDes = txtDes->text();
    comune_->ComuProv = txtProv->text();
    comune_->ComuPreTel = txtPreTel->text();
    comune_->ComuCap = txtCap->text();
    // An index outside codiciRegioni_, such as the -1 of an empty list, gives an empty region
    // code. A region that Regioni does not hold keeps its code, because MostraComune appended it
    // to codiciRegioni_.
    const int i = cmbRegione->currentIndex();
    comune_->ComuReg = (i >= 0 && i < codiciRegioni_.size()) ? codiciRegioni_.at(i) : QString();
}

// Success empties the window for the next municipality; failure leaves the typed values and the
// record in place for another try.
void frmComuni::FineOperazione()
{
    if (comune_->Riuscita())
        AzzeraForm();
    else
        ImpostaFocus();
}

// Releases the lock of a record that was found. Call it before AzzeraForm, which empties the code
// field and clears the record this step reads.
void frmComuni::SbloccaComune()
{
    if (comune_ && comune_->TipoOper == ModClassi::tipoTrovato) comune_->Sblocca(txtComuCod->text(), NomeUtente);
}

void frmComuni::cmdSalva_Click()
{
    if (!ControllaCampi()) return;
    // The fields reach the record only after the check has passed, and before Salva, which works
    // on the record.
    CampiInClasse();
    comune_->Salva(txtComuCod->text(), NomeUtente);
    FineOperazione();
}

void frmComuni::cmdAnnulla_Click()
{
    SbloccaComune();
    AzzeraForm();
}

void frmComuni::cmdElimina_Click()
{
    comune_->EliminaRecord(txtComuCod->text(), NomeUtente, 1);
    FineOperazione();
}

void frmComuni::cmdLook_MouseDown(int)
{
    if (ModClassi::CercaConLookUp(comune_->NomeTabella(), txtComuCod, QString(), 0, 0, nullptr)) DopoRicerca();
}

// Decides whether the code field may be left. An empty code is not read, so TipoOper stays
// tipoNessuna and Cancel keeps the user here; a read that ends without a record does the same.
// With a record in hand the details open and the code field is disabled.
void frmComuni::txtComuCod_RiValidate(bool& Cancel)
{
    if (!txtComuCod->text().isEmpty()) LeggiComune();
    if (comune_->TipoOper != ModClassi::tipoNessuna) {
        OnOffControlliForm();
    } else {
        Cancel = true;
        txtComuCod->SetFocus();
    }
}

void frmComuni::Form_Unload()
{
    // The closing work runs once, even if another close event follows.
    if (scaricata_) return;
    scaricata_ = true;
    SbloccaComune();
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    FinestraPrincipale::RiapriModuli();
}

void frmComuni::closeEvent(QCloseEvent* e)
{
    // The question comes only when something changed, because && stops at the first false part. If
    // the user declines, the event is ignored and the window keeps its record and its lock.
    if (!scaricata_ && Modificato() && !FinestraComune::ChiudereSenzaRegistrare(this)) {
        e->ignore();
        return;
    }
    Form_Unload();
    QWidget::closeEvent(e);
}
