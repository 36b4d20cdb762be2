/*
 * Edits the sixteen texts stored in one row per module, company and environment, in a modal dialog
 * with two tabs of eight boxes. MostraFrmMisurePrevenzione calls Form_Load, which finds the row's
 * key, reads the record with a lock and fills the boxes; the opener's fields must be set before
 * that. Focus events drive the editing: the box gaining focus becomes rtbindice, the target of the
 * small buttons, and the box losing it is compared with its Tag to raise modificato_. Saving
 * copies the boxes back into the record, and closing goes through PuoChiudere and then
 * Form_Unload, which releases the lock.
 */
#include "company/finestre/frmMisurePrevenzione.h"

#include "company/dati/cMisurePrevProtGen.h"
#include "company/dati/cMisurePrevenzione.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>

namespace ui = platform::ui;
using modFunzioni::Px;

namespace {

// Takes layout units, not pixels: Px converts the four values here, so callers add and subtract
// the constants below before any conversion.
void Geo(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// The captions' column takes the longest caption line, and a box the three
// lines of the longest caption, at 1024x768.
constexpr int SinistraCasella = 5000;
// The boxes end at 5000 + 5700 = 10700. The two small buttons follow at 10715 and 10955, each 240
// wide, and stop at 11195, inside the 11400 of the tab widget.
constexpr int LarghezzaCasella = 5700;
constexpr int PrimaCasella = 450;
// Box j starts at 450 + j * 860: the first at 450, the eighth at 6470. A height of 800 leaves 60
// between boxes, so AltezzaCasella must stay below Passo.
constexpr int Passo = 860;
constexpr int AltezzaCasella = 800;
// 450 + 8 * 860 + 450 = 7780; the lower buttons and the window's height are computed from it.
constexpr int AltezzaSchede = PrimaCasella + 8 * Passo + 450;
// The emergency-plan captions start below the environment's description.
constexpr int TopPianoEmergenza = 400;

// Captions of boxes 1..16 (lines separated by "\n"); the emergency plan
// replaces those of tab 0 in module 9.
const char* const Caratteristiche[8] = {
    "Materiali immagazzinati e manipolati",
    "Attrezzature presenti nel luogo di lavoro\ncompresi gli arredi",
    "Caratteristiche costruttive del luogo di lavoro\ncompresi i materiali di rivestimento",
    "Dimensione ed articolazione del luogo di\nlavoro",
    "Numero di persone presenti (dipendenti ed\naltre persone)",
    "Possibili sorgenti di innesco",
    "Criteri per ridurre i pericoli causati da materiali\ne sostanze infiammabili e/o combustibili",
    "Misure per ridurre i pericoli causati da\nsorgenti di calore",
};
// Entry j labels box j + 1. Texts are stored by box number, so reordering the entries would put
// stored texts under the wrong caption.
const char* const PianoEmergenza[8] = {
    "Classe di rischio incendio",
    "Caratteristiche del luogo di lavoro",
    "Vie di esodo",
    "Sistema di rilevazione e allarme incendio",
    "Numero di persone presenti",
    "Lavoratori esposti a rischi particolari",
    "Coordinatore delle emergenze",
    "Operatori addetti alla evacuazione\ndi soggetti esposti a rischi particolari",
};
// Entry j labels box j + 9. The last two captions are empty, yet boxes 15 and 16 exist and are
// saved like the others.
const char* const MisureAdottate[8] = {
    "Ridurre la probabilità di insorgenza di un incendio",
    "Garantire l'esodo delle persone in sicurezza in\ncaso di incendio",
    "Realizzare le misure per una rapida segnalazione \ndell'incendio al fine di garantire l'attivazione dei\n"
    "sistemi di allarme e delle procedure di intervento",
    "Assicurare l'estinzione di un incendio",
    "Garantire l'efficienza dei sistemi di protezione\nantincendio",
    "Fornire ai lavoratori una adeguata informazione\ne formazione sui rischi di incendio",
    "",
    "",
};

// The label starts at 120 and is 4800 wide, so it ends at 4920, just before the boxes. The parent
// widget owns it.
QLabel* Didascalia(const char* testo, QWidget* padre, int top)
{
    auto* l = new QLabel(QString::fromUtf8(testo), padre);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Geo(l, 120, top, SinistraCasella - 200, AltezzaCasella);
    return l;
}

} // namespace

frmMisurePrevenzione::frmMisurePrevenzione(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMisurePrevenzione"));
    setWindowTitle(QStringLiteral("Ambienti di lavoro"));
    // The dialog is deleted once it has closed: no pointer to it may be used after exec().
    setAttribute(Qt::WA_DeleteOnClose);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    Geo(SSTab, 90, 90, 11400, AltezzaSchede);
    const char* const schede[] = {"&Caratteristiche dell'ambiente", "&Misure adottate"};
    for (int p = 0; p < 2; ++p) {
        auto* pagina = new QWidget;
        SSTab->addTab(pagina, QString::fromUtf8(schede[p]));
        auto* l = new QLabel(pagina);
        l->setObjectName(QStringLiteral("lblDesAmbiente(%1)").arg(p));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAutoFillBackground(true);
        Geo(l, 120, 60, SinistraCasella + LarghezzaCasella - 120, 300);
        lblDesAmbiente[size_t(p)] = l;
        for (int j = 0; j < 8; ++j) {
            // Numbers run across the tabs: page 0 gives 1..8, and page 1 with j = 0 gives 1 * 8 +
            // 0 + 1 = 9. rtbDes[0] stays null, hence the loops starting at 1.
            const int k = p * 8 + j + 1;
            const int top = PrimaCasella + j * Passo;
            if (p == 1) Didascalia(MisureAdottate[j], pagina, top);
            else Didascalia(Caratteristiche[j], pagina, top);
            auto* t = new QTextEdit(pagina);
            t->setObjectName(QStringLiteral("rtbDes(%1)").arg(k));
            // Pasted formatting is dropped, since only the plain text is compared and saved.
            t->setAcceptRichText(false);
            Geo(t, SinistraCasella, top, LarghezzaCasella, AltezzaCasella);
            t->installEventFilter(this);
            rtbDes[size_t(k)] = t;
        }
        auto piccolo = [&](const char* nome, const char* suggerimento, QStyle::StandardPixmap icona, int left) {
            auto* b = new QPushButton(pagina);
            b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(p));
            b->setToolTip(QString::fromUtf8(suggerimento));
            b->setIcon(Immagini::IconaStandard(this, icona));
            b->setAutoDefault(false);
            Geo(b, left, PrimaCasella, 240, 240);
            return b;
        };
        cmdLook[size_t(p)] =
            piccolo("cmdLook", "Mostra elenco", QStyle::SP_FileDialogDetailedView, SinistraCasella + LarghezzaCasella + 15);
        cmdNuovo[size_t(p)] = piccolo("cmdNuovo", "Gestione tabella", QStyle::SP_FileDialogNewFolder,
                                      SinistraCasella + LarghezzaCasella + 255);
        // p is captured by value: the click comes long after the loop variable is gone.
        connect(cmdLook[size_t(p)], &QPushButton::clicked, this, [this, p] { cmdLook_Click(p); });
        connect(cmdNuovo[size_t(p)], &QPushButton::clicked, this, [this, p] { cmdNuovo_Click(p); });
    }
    // The emergency-plan captions cover those of the characteristics.
    fraPianoEmerg = new QGroupBox(SSTab->widget(0));
    fraPianoEmerg->setObjectName(QStringLiteral("fraPianoEmerg"));
    fraPianoEmerg->setFlat(true);
    fraPianoEmerg->setAutoFillBackground(true);
    Geo(fraPianoEmerg, 120, TopPianoEmergenza, SinistraCasella - 180, PrimaCasella + 8 * Passo - TopPianoEmergenza);
    for (int j = 0; j < 8; ++j) {
        // Tops are relative to the frame: the first is 450 - 400 = 50, level with box 1 once the
        // frame stands at 400. The frame itself already starts at 120, so the labels move to x 0.
        QLabel* l = Didascalia(PianoEmergenza[j], fraPianoEmerg, PrimaCasella + j * Passo - TopPianoEmergenza);
        l->move(0, l->y());
    }
    fraPianoEmerg->hide();

    auto bottone = [this](const char* nome, const char* testo, int left) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        Geo(b, left, AltezzaSchede + 200, 1300, 400);
        return b;
    };
    cmdRegistra = bottone("cmdRegistra", "&Registra", 90);
    cmdElimina = bottone("cmdElimina", "&Elimina", 1490);
    cmdUscita = bottone("cmdUscita", "&Uscita", 10190);
    txtMiprId = ControlliScheda::CampoNascosto(QStringLiteral("txtMiprId"), this);
    txtMippId = ControlliScheda::CampoNascosto(QStringLiteral("txtMippId"), this);
    setFixedSize(Px(11600), Px(AltezzaSchede + 750));

    // Connected only now because adding the first page already emits currentChanged, and
    // SSTab_Click would then reach for boxes not yet created.
    connect(SSTab, &QTabWidget::currentChanged, this, &frmMisurePrevenzione::SSTab_Click);
    connect(cmdRegistra, &QPushButton::clicked, this, &frmMisurePrevenzione::cmdRegistra_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmMisurePrevenzione::cmdElimina_Click);
    connect(cmdUscita, &QPushButton::clicked, this, &frmMisurePrevenzione::cmdUscita_Click);
}

frmMisurePrevenzione::~frmMisurePrevenzione()
{
    // The boxes lose the focus while they go: nothing to note any more.
    for (QTextEdit* t : rtbDes)
        if (t) t->removeEventFilter(this);
}

// A hidden tab keeps its index, so the tests on currentIndex() go on working.
void frmMisurePrevenzione::NascondiScheda(int scheda) { SSTab->setTabVisible(scheda, false); }

bool frmMisurePrevenzione::Form_Load()
{
    // Loading runs once; a further call just returns the first outcome, which is false after a
    // refusal or a failed search.
    if (misura_) return letta_;
    misura_ = std::make_unique<cMisurePrevenzione>();
    libreria_ = std::make_unique<cMisurePrevProtGen>();
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    modificato_ = false;
    // The texts belong to a stored environment: under environment 0 they
    // would be shared by every environment not saved yet.
    if (DittaCod <= 0 || AmbiId <= 0) {
        ui::MsgBox(QStringLiteral("Registrare l'ambiente prima di compilarne le misure."),
                   ui::vbOKOnly | ui::vbInformation, windowTitle());
        return false;
    }
    for (QLabel* l : lblDesAmbiente) {
        l->setText(AmbiDes);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, palette().color(QPalette::Window));
        l->setPalette(pal);
    }
    // The plan uses only the first tab. Its caption frame is raised because the labels of the
    // characteristics stay beneath it, on the same page.
    if (ModuloCorrente == 9) {
        SSTab->setTabVisible(1, false);
        fraPianoEmerg->move(Px(120), Px(TopPianoEmergenza));
        fraPianoEmerg->show();
        fraPianoEmerg->raise();
    } else {
        fraPianoEmerg->hide();
    }
    TipoMipr = 0;
    // setCurrentIndex emits currentChanged only when the index really changes, so on the tab
    // already current the slot is called by hand.
    if (SSTab->currentIndex() == NTab)
        SSTab_Click();
    else
        SSTab->setCurrentIndex(NTab);
    CercaMisura();
    return letta_;
}

void frmMisurePrevenzione::SSTab_Click() { FuocoPrimoTesto(); }

// isVisibleTo is used because this also runs before the dialog is shown, when isVisible would be
// false for each box.
void frmMisurePrevenzione::FuocoPrimoTesto()
{
    QTextEdit* t = rtbDes[SSTab->currentIndex() == 0 ? 1 : 9];
    if (t->isVisibleTo(this)) t->setFocus();
}

// Looks for the row of this module, company, environment and type, and leaves its key in
// txtMiprId, or an empty text when there is none. The values joined into the query are numbers, so
// they need no quoting. Also run after a deletion, to start again from what the database holds.
void frmMisurePrevenzione::CercaMisura()
{
    txtMiprId->LetText(QString());
    const QString sql = QStringLiteral("Select MiprId From ") + QStringLiteral("MisurePrevenzione") +
                        QStringLiteral(" Where MiprModulo = ") + QString::number(ModuloCorrente) +
                        QStringLiteral(" And MiprDittaCod = ") + QString::number(DittaCod) +
                        QStringLiteral(" And MiprAmbiId = ") + QString::number(AmbiId) + QStringLiteral(" And MiprTipo = ") +
                        QString::number(TipoMipr);
    try {
        auto rs = ModClassi::Connessione().Execute(sql);
        if (!rs.Eof())
            txtMiprId->LetText(QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(rs.Fields(0)))));
    } catch (const platform::Errore& e) {
        // Not knowing whether the row exists, the window saves nothing.
        ModClassi::AvvisoErrore(e);
        // Form_Load returns this value, so on opening a failed search keeps the window from being
        // shown; later on, the disabled buttons and the tests on letta_ stop saving and deleting.
        letta_ = false;
        cmdRegistra->setEnabled(false);
        cmdElimina->setEnabled(false);
        return;
    }
    letta_ = true;
    LeggiMisura();
}

// ConBlocco asks for the row to be locked while it is edited; Form_Unload gives the lock back.
void frmMisurePrevenzione::LeggiMisura()
{
    misura_->LeggiNuovo(txtMiprId->text(), NomeUtente, ModClassi::SenzaMessaggio, ModClassi::ConBlocco);
    MostraMisura();
    FuocoPrimoTesto();
}

// With tipoNessuna there is no record to show, and the boxes stay as they are. Otherwise each Tag
// gets the stored text too, so that filling a box does not count as a change.
void frmMisurePrevenzione::MostraMisura()
{
    if (misura_->TipoOper == ModClassi::tipoNessuna) return;
    txtMiprId->LetText(QString::number(misura_->MiprId));
    for (int i = 1; i <= 16; ++i) {
        rtbDes[size_t(i)]->setPlainText(misura_->MiprDes(i));
        rtbDes[size_t(i)]->setProperty("Tag", misura_->MiprDes(i));
    }
}

// Notes the text as it stands on entry and brings the pair of small buttons beside the box.
// rtbindice keeps its value when the focus passes to one of those buttons, which is how they know
// the box to act on.
void frmMisurePrevenzione::rtbDes_GotFocus(int k)
{
    QTextEdit* t = rtbDes[size_t(k)];
    t->setProperty("Tag", t->toPlainText());
    const size_t p = k < 9 ? 0 : 1;
    cmdLook[p]->move(t->x() + t->width() + Px(15), t->y());
    cmdNuovo[p]->move(cmdLook[p]->x() + Px(240), t->y());
    rtbindice = qint16(k);
}

// A difference from the Tag raises modificato_, and the Tag then takes the new text. Typing the
// old text back later does not lower the flag; a successful save or deletion does.
void frmMisurePrevenzione::rtbDes_Validate(int k)
{
    QTextEdit* t = rtbDes[size_t(k)];
    if (t->toPlainText() != t->property("Tag").toString()) {
        SegnaModifica();
        t->setProperty("Tag", t->toPlainText());
    }
}

// Esc and the title bar can close the window while a box still has the focus: without this call no
// FocusOut would yet have noted its last change.
void frmMisurePrevenzione::ValidaFuoco()
{
    for (int k = 1; k <= 16; ++k)
        if (rtbDes[size_t(k)]->hasFocus()) rtbDes_Validate(k);
}

// Only observes: the event goes on to the base class, and the box still handles its focus as
// usual.
bool frmMisurePrevenzione::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        for (int k = 1; k <= 16; ++k) {
            if (o != rtbDes[size_t(k)]) continue;
            if (e->type() == QEvent::FocusIn) rtbDes_GotFocus(k);
            else rtbDes_Validate(k);
        }
    }
    return QDialog::eventFilter(o, e);
}

// The button's index is not needed, because rtbindice names the box. It agrees with the current
// tab, as SSTab_Click moves the focus to box 1 or 9 on each change of tab.
void frmMisurePrevenzione::cmdLook_Click(int)
{
    const QString chiave = cMisurePrevProtGen::ChiaveLibreria(ModuloCorrente, SSTab->currentIndex(), rtbindice);
    QTextEdit* box = rtbDes[size_t(rtbindice)];
    if (ModClassi::CercaConLookUp(libreria_->NomeTabella(), txtMippId, chiave, 0, 0, nullptr)) {
        libreria_->Leggi(txtMippId->text(), ModClassi::SenzaMessaggio);
        // The library text is added to the end of what is there, with no separator.
        box->setPlainText(box->toPlainText() + libreria_->MippDes);
        // Must be marked by hand: the setFocus below takes the lengthened text as the new Tag, so
        // rtbDes_Validate would find no difference.
        SegnaModifica();
    }
    box->setFocus();
}

// Opens the library window on the entry of the current tab and box. The preparation returns false
// when the window does not offer ILibreriaMisure, since the entry could not be handed over.
void frmMisurePrevenzione::cmdNuovo_Click(int Index)
{
    FinestraComune::ApriPreparata(
        this, QStringLiteral("frmAnagMisurePrevProt"),
        [&](QWidget* w) {
            auto* libreria = dynamic_cast<ILibreriaMisure*>(w);
            if (!libreria) return false;
            libreria->ImpostaVoce(SSTab->currentIndex(), rtbindice);
            w->setWindowTitle(Index == 0 ? QStringLiteral("Gestione tabella Caratteristiche dell'ambiente")
                                         : QStringLiteral("Gestione tabella Misure adottate"));
            return true;
        },
        FinestraPrincipale::NonDisponibile);
    rtbDes[size_t(rtbindice)]->setFocus();
}

// One filled box out of sixteen is enough, whichever tab it is on. Only a truly empty text counts
// as empty: a single space passes.
bool frmMisurePrevenzione::ControllaTesti()
{
    for (int i = 1; i <= 16; ++i)
        if (!rtbDes[size_t(i)]->toPlainText().isEmpty()) return true;
    ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
    FuocoPrimoTesto();
    return false;
}

// The key fields are written again from the window, so a new row gets the same four values that
// CercaMisura searches by.
void frmMisurePrevenzione::RaccogliTesti()
{
    misura_->MiprModulo = qint16(ModuloCorrente);
    misura_->MiprDittaCod = DittaCod;
    misura_->MiprAmbiId = AmbiId;
    misura_->MiprTipo = TipoMipr;
    for (int i = 1; i <= 16; ++i) misura_->MiprDes(i) = rtbDes[size_t(i)]->toPlainText();
}

// The focused box is checked first, then the texts are tested, collected and saved. When saving
// fails, modificato_ keeps its value, and closing still asks about unsaved changes.
void frmMisurePrevenzione::cmdRegistra_Click()
{
    if (!letta_ || DittaCod <= 0 || AmbiId <= 0) return;
    ValidaFuoco();
    if (!ControllaTesti()) return;
    RaccogliTesti();
    misura_->Salva(txtMiprId->text(), NomeUtente);
    if (misura_->StatoOper() == ModClassi::statoOk) {
        // A new row's key; from now on it is updated.
        txtMiprId->LetText(QString::number(misura_->MiprId));
        // Form_Unload tests this state to decide whether to unlock the row.
        misura_->TipoOper = ModClassi::tipoTrovato;
        modificato_ = false;
        for (int i = 1; i <= 16; ++i) rtbDes[size_t(i)]->setProperty("Tag", rtbDes[size_t(i)]->toPlainText());
    }
}

void frmMisurePrevenzione::cmdElimina_Click()
{
    // After a failed search the row is unknown, so nothing is deleted.
    if (!letta_) return;
    misura_->EliminaRecord(txtMiprId->text(), NomeUtente, 1);
    if (misura_->StatoOper() != ModClassi::statoOk)
        rtbDes[size_t(rtbindice)]->setFocus();
    else
        modificato_ = false;
    CercaMisura();
}

void frmMisurePrevenzione::cmdUscita_Click() { close(); }

bool frmMisurePrevenzione::PuoChiudere()
{
    // QDialog's close handler calls reject() on a visible dialog, which leads here a second time.
    // The flag keeps the user from being asked twice.
    if (chiusuraDecisa_) return true;
    ValidaFuoco();
    if (modificato_ && !FinestraComune::AnnullareModifiche(this)) return false;
    chiusuraDecisa_ = true;
    return true;
}

void frmMisurePrevenzione::reject()
{
    if (!PuoChiudere()) return;
    Form_Unload();
    QDialog::reject();
}

// Ignoring the event keeps the window open, with its texts and its lock untouched.
void frmMisurePrevenzione::closeEvent(QCloseEvent* e)
{
    if (!PuoChiudere()) {
        e->ignore();
        return;
    }
    Form_Unload();
    QDialog::closeEvent(e);
}

// Reached from both reject and closeEvent, possibly in one closing: scaricata_ lets the unlocking
// happen once. misura_ is null if the window was never loaded.
void frmMisurePrevenzione::Form_Unload()
{
    if (scaricata_) return;
    scaricata_ = true;
    if (misura_ && misura_->TipoOper == ModClassi::tipoTrovato) misura_->Sblocca(txtMiprId->text(), NomeUtente);
}

void MostraFrmMisurePrevenzione(QWidget* w)
{
    auto* f = qobject_cast<frmMisurePrevenzione*>(w);
    if (!f) return;
    Archivio::DialogoDellaPrincipale(f);
    if (!f->Form_Load()) {
        // Never shown, the window would not delete itself on closing. No lock is left behind, as a
        // refused loading stops before LeggiMisura.
        delete f;
        return;
    }
    f->exec();
}
