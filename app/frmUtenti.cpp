/*
 * Edits one user record at a time, steered by the TipoOper of the single cUtenti object:
 * tipoNessuna means that no user is open. A code typed in txtUtenCod or picked in the grid goes
 * through LeggiUtente, which asks for a lock and fills the fields. cmdSalva_Click then checks
 * rights and passwords, copies the fields into the object and stores it. After a save or a
 * deletion FineOperazione empties the form on success and keeps the data on failure. Cancelling
 * and closing give the lock back through SbloccaUtente.
 */
#include "app/frmUtenti.h"

#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/settings/settings.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// Refusal of an action on other users by anyone but the user manager.
QString SoloGestore(const QString& azione)
{
    // With "creare" as azione and "ABC" as the setting, the text reads "Solo l'utente ABC può
    // creare altri utenti."
    return QStringLiteral("Solo l'utente ") + frmUtenti::UtenteLivelli() + QString::fromUtf8(" può ") + azione +
           QStringLiteral(" altri utenti.");
}

} // namespace

QString frmUtenti::UtenteLivelli()
{
    return platform::settings::GetSetting(RadiceImpostazioni, QStringLiteral("Utenti"), QStringLiteral("UtenteLivelli"),
                                          QStringLiteral("KOVRU"));
}

frmUtenti::frmUtenti(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUtenti"));
    setWindowTitle(QStringLiteral("Tabella Utenti"));
    // Closing destroys the form, so it has to be created with new, and pointers to it are invalid
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    FraLiv1 = new QFrame(this);
    FraLiv1->setObjectName(QStringLiteral("FraLiv1"));
    FraLiv1->setFrameShape(QFrame::StyledPanel);
    auto* campi = new QGridLayout(Frame1);
    // Label index and field, top to bottom.
    const struct {
        // The slot in lblFieldLabel, not the row: "Password corrente" stands in row 1 but is label
        // 4, the one OnOffControlliForm switches together with its field.
        int indice;
        const char* etichetta;
        const char* nome;
    } righe[] = {{0, "Nome utente", "txtUtenCod"},
                 {4, "Password corrente", "txtPwdCorrente"},
                 {1, "Nuova password", "txtPwd"},
                 {2, "Conferma password", "txtConfPwd"},
                 {3, "Priorità", "txtLiv"}};
    // Runs parallel to righe: the field built for row r is stored through entry r. A new row needs
    // an entry in both, a higher loop bound and a larger lblFieldLabel.
    usrText** destinazioni[] = {&txtUtenCod, &txtPwdCorrente, &txtPwd, &txtConfPwd, &txtLiv};
    for (int r = 0; r < 5; ++r) {
        auto* l = new QLabel(QString::fromUtf8(righe[r].etichetta), Frame1);
        l->setObjectName(QStringLiteral("lblFieldLabel(%1)").arg(righe[r].indice));
        lblFieldLabel[righe[r].indice] = l;
        auto* t = new usrText(Frame1);
        t->setObjectName(QString::fromLatin1(righe[r].nome));
        *destinazioni[r] = t;
        campi->addWidget(l, r, 0);
        campi->addWidget(t, r, 1);
    }

    Grid = new QTableView(FraLiv1);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* modello = new ModelloRecordset(Grid);
    // The grid never shows a password column.
    modello->ImpostaColonne({QStringLiteral("UtenCod"), QStringLiteral("UtenLiv")},
                            {QStringLiteral("Utente"), QString::fromUtf8("Priorità")});
    Grid->setModel(modello);
    // The form sees the grid's keys before the grid does, so that eventFilter can turn Enter into
    // a choice.
    Grid->installEventFilter(this);
    (new QVBoxLayout(FraLiv1))->addWidget(Grid);

    auto bottone = [&](const char* nome, QStyle::StandardPixmap icona, const char* suggerimento) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setIcon(Immagini::IconaStandard(this, icona));
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setAutoDefault(false);
        return b;
    };
    cmdSalva = bottone("cmdSalva", QStyle::SP_DialogSaveButton, "Registra");
    cmdElimina = bottone("cmdElimina", QStyle::SP_TrashIcon, "Elimina");
    cmdAnnulla = bottone("cmdAnnulla", QStyle::SP_DialogCancelButton, "Annulla");
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdSalva);
    pulsanti->addWidget(cmdElimina);
    pulsanti->addWidget(cmdAnnulla);
    pulsanti->addStretch();
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(Frame1);
    sinistra->addLayout(pulsanti);
    sinistra->addStretch();
    auto* principale = new QHBoxLayout(this);
    principale->addLayout(sinistra);
    principale->addWidget(FraLiv1);

    connect(cmdSalva, &QPushButton::clicked, this, &frmUtenti::cmdSalva_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmUtenti::cmdElimina_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmUtenti::cmdAnnulla_Click);
    // The slot answers through the Cancel reference, so it has to run inside the emit, before the
    // field goes on.
    connect(txtUtenCod, &usrText::RiValidate, this, &frmUtenti::txtUtenCod_RiValidate, Qt::DirectConnection);
    // Cancel is left as it came: on a refusal ControllaPassword moves the focus by itself.
    connect(
        txtConfPwd, &usrText::RiValidate, this, [this](bool&) { txtConfPwd_Validate(); }, Qt::DirectConnection);
    connect(Grid, &QTableView::doubleClicked, this, &frmUtenti::ScegliDaGriglia);

    // Load.
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    // Has to exist before AzzeraForm, which reads its table name and its TipoOper.
    utente_ = std::make_unique<cUtenti>();
    SetCampi();
    AzzeraForm();
}

frmUtenti::~frmUtenti() = default;

void frmUtenti::SetCampi()
{
    using namespace modTextEditBox;
    ImpostaCampo(*txtUtenCod, {.lunghezzaMax = 20, .allineamento = AllineamentoDaPreset});
    // Passwords get no display format: "0123" stays "0123".
    ImpostaCampo(*txtPwdCorrente, {.lunghezzaMax = 20, .gesData = PresetPassword, .allineamento = AllineamentoDaPreset, .formato = FormatoNessuno});
    ImpostaCampo(*txtPwd, {.lunghezzaMax = 20, .gesData = PresetPassword, .allineamento = AllineamentoDaPreset, .formato = FormatoNessuno});
    ImpostaCampo(*txtConfPwd, {.lunghezzaMax = 20, .gesData = PresetPassword, .allineamento = AllineamentoDaPreset, .formato = FormatoNessuno});
    // Two characters at most, so the number read in CampiInClasse stays far inside a qint16.
    ImpostaCampo(*txtLiv, {.lunghezzaMax = 2, .gesData = PresetCifra, .allineamento = AllineamentoDaPreset});
}

bool frmUtenti::Amministratore() const
{
    // Case is ignored: the login "abc" matches the setting "ABC".
    return NomeUtente.compare(UtenteLivelli(), Qt::CaseInsensitive) == 0;
}

bool frmUtenti::Proprio() const { return txtUtenCod->text().compare(NomeUtente, Qt::CaseInsensitive) == 0; }

void frmUtenti::OnOffControlliForm()
{
    // Two phases exclude each other: with no user open the code field and the grid are live, with
    // one open they lock and the current password and Save become available. Deleting needs a
    // stored record, hence tipoTrovato. Whoever changes TipoOper has to call this afterwards, or
    // the controls show the earlier phase.
    const int tipo = utente_->TipoOper;
    const bool aperto = tipo != ModClassi::tipoNessuna;
    cmdSalva->setEnabled(aperto);
    cmdAnnulla->setEnabled(true);
    cmdElimina->setEnabled(tipo == ModClassi::tipoTrovato);
    Grid->setEnabled(!aperto);
    txtUtenCod->LetEnabled(!aperto);
    txtPwdCorrente->LetEnabled(aperto);
    lblFieldLabel[4]->setEnabled(aperto);
    // Depends on the login alone, not on the phase.
    txtLiv->LetEnabled(Amministratore());
}

void frmUtenti::Aggiorna_Griglia()
{
    ModClassi::CaricaGriglia(Grid, QStringLiteral("Select * from ") + utente_->NomeTabella(), utente_->TipoOper);
}

bool frmUtenti::LeggiUtente()
{
    // Callers go by the TipoOper left here rather than by the returned value, because a new user
    // also counts as open.
    const bool trovato = utente_->LeggiNuovo(txtUtenCod->text(), NomeUtente, ModClassi::ConMessaggio, ModClassi::ConBlocco);
    MostraUtente();
    return trovato;
}

void frmUtenti::MostraUtente()
{
    // With nothing opened the typed code stays in its field, ready to be corrected.
    if (utente_->TipoOper == ModClassi::tipoNessuna) return;
    txtUtenCod->LetText(utente_->UtenCod);
    // What is stored is a hash, so there is no password to show; an empty field stands for no
    // change.
    txtPwd->LetText(QString());
    txtLiv->LetText(QString::number(utente_->UtenLiv));
}

// Relies on ControllaPassword having passed: txtPwd is hashed here without a further look at the
// confirmation.
void frmUtenti::CampiInClasse()
{
    utente_->UtenCod = txtUtenCod->text();
    // Both new-password fields empty keep the stored password of a found user.
    if (!(utente_->TipoOper == ModClassi::tipoTrovato && txtPwd->text().isEmpty() && txtConfPwd->text().isEmpty()))
        utente_->UtenPwd = cUtenti::HashPassword(txtPwd->text());
    // For other logins the object keeps the level it already had, whatever the field shows.
    if (Amministratore()) utente_->UtenLiv = modFunzioni::Intero<qint16>(modFunzioni::ValoreVal(txtLiv->text()));
}

// The path from the grid. The focus can move at once here, whereas txtUtenCod_RiValidate has to
// wait for a focus change already under way.
void frmUtenti::ApriUtente()
{
    LeggiUtente();
    OnOffControlliForm();
    ImpostaFocus();
}

void frmUtenti::ImpostaFocus()
{
    // A found user starts from the current password; a new one has none yet and starts from the
    // new password.
    switch (utente_->TipoOper) {
    case ModClassi::tipoNuovo: txtPwd->SetFocus(); break;
    case ModClassi::tipoTrovato: txtPwdCorrente->SetFocus(); break;
    case ModClassi::tipoNessuna:
        if (txtUtenCod->Enabled()) txtUtenCod->SetFocus();
        break;
    default: break;
    }
}

void frmUtenti::PulisciPassword()
{
    txtPwdCorrente->LetText(QString());
    txtPwd->LetText(QString());
    txtConfPwd->LetText(QString());
}

void frmUtenti::PulisciCampi()
{
    txtUtenCod->LetText(QString());
    PulisciPassword();
    txtLiv->LetText(QStringLiteral("0"));
    utente_->Pulisci();
}

void frmUtenti::AzzeraForm()
{
    // The grid is reloaded while TipoOper still holds the operation just ended, which
    // CaricaGriglia receives. The last two calls read the TipoOper that PulisciCampi leaves, so
    // they cannot come before it.
    Aggiorna_Griglia();
    PulisciCampi();
    OnOffControlliForm();
    ImpostaFocus();
}

void frmUtenti::SbloccaUtente()
{
    // A new user has no stored row to unlock, so this acts on a found one only.
    if (utente_->TipoOper == ModClassi::tipoTrovato) utente_->Sblocca(txtUtenCod->text(), NomeUtente);
}

void frmUtenti::FineOperazione()
{
    if (utente_->Riuscita()) {
        AzzeraForm();
    } else {
        // The grid shows the table as it now stands, while fields and object stay as they were for
        // another attempt.
        Aggiorna_Griglia();
        ImpostaFocus();
    }
}

void frmUtenti::Avviso(const QString& testo)
{
    ui::MsgBox(testo, ui::vbOKOnly | ui::vbExclamation, windowTitle());
}

void frmUtenti::RifiutaPassword(const QString& testo, usrText* fuoco)
{
    Avviso(testo);
    PulisciPassword();
    fuoco->SetFocus();
}

// Runs both on saving and on leaving the confirmation field. A found user must first give the
// password already stored; the && skips that test for a new one. The two new entries then have to
// match, and two empty ones do, which for a found user means keeping the old password.
bool frmUtenti::ControllaPassword()
{
    const bool trovato = utente_->TipoOper == ModClassi::tipoTrovato;
    if (trovato && !utente_->ControllaERinnova(txtPwdCorrente->text())) {
        RifiutaPassword(QString::fromUtf8("La Password digitata non è valida. Ridigitare la password."),
                        txtPwdCorrente);
        return false;
    }
    if (txtPwd->text() == txtConfPwd->text()) return true;
    // The refusal empties all three password fields, so a found user starts again from the current
    // password.
    RifiutaPassword(
        QStringLiteral("Le password digitate non corrispondono. Digitare la nuova password in entrambe le caselle."),
        trovato ? txtPwdCorrente : txtPwd);
    return false;
}

void frmUtenti::cmdSalva_Click()
{
    const bool proprio = Proprio();
    // Anyone may create a record for their own login; one for another login needs the user
    // manager.
    if (utente_->TipoOper != ModClassi::tipoTrovato && !proprio && !Amministratore()) {
        Avviso(SoloGestore(QStringLiteral("creare")));
        return;
    }
    // Holds for the user manager too. On another user's record "abc" in txtPwd stops the save
    // here, while two empty fields let it go on, for instance to change the level.
    if (utente_->TipoOper == ModClassi::tipoTrovato && !proprio &&
        !(txtPwd->text().isEmpty() && txtConfPwd->text().isEmpty())) {
        RifiutaPassword(QString::fromUtf8("Si può cambiare solo la propria password."), txtPwdCorrente);
        return;
    }
    if (!ControllaPassword()) return;
    CampiInClasse();
    utente_->Salva(txtUtenCod->text(), NomeUtente);
    FineOperazione();
}

void frmUtenti::cmdElimina_Click()
{
    // Proprio reads txtUtenCod, which is locked while a user is open, so it still names the record
    // about to be deleted.
    if (!Proprio() && !Amministratore()) {
        Avviso(SoloGestore(QStringLiteral("cancellare")));
        return;
    }
    utente_->EliminaRecord(txtUtenCod->text(), NomeUtente, 1);
    FineOperazione();
}

void frmUtenti::cmdAnnulla_Click()
{
    // Comes first because the unlocking needs the code in txtUtenCod and the tipoTrovato state,
    // and AzzeraForm clears the form.
    SbloccaUtente();
    AzzeraForm();
}

void frmUtenti::txtUtenCod_RiValidate(bool& Cancel)
{
    // An empty code is not looked up; with no user open it ends in the else branch, which keeps
    // the focus in the field just like a reading that opens nothing.
    if (!txtUtenCod->text().isEmpty()) LeggiUtente();
    if (utente_->TipoOper != ModClassi::tipoNessuna) {
        OnOffControlliForm();
        // After the field's own focus change has completed.
        QTimer::singleShot(0, this, [this] { ImpostaFocus(); });
    } else {
        Cancel = true;
        txtUtenCod->SetFocus();
    }
}

void frmUtenti::txtConfPwd_Validate()
{
    ControllaPassword();
}

void frmUtenti::ScegliDaGriglia()
{
    const QModelIndex i = Grid->currentIndex();
    // Enter on a grid without a current row ends here.
    if (!i.isValid()) return;
    // Column 0 is UtenCod in the order given to ImpostaColonne, so the code is found whichever
    // cell was clicked; reordering the columns would break this.
    txtUtenCod->LetText(Grid->model()->index(i.row(), 0).data().toString());
    ApriUtente();
}

bool frmUtenti::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Qt tells the main Enter key (Key_Return) from the keypad's (Key_Enter).
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ScegliDaGriglia();
            // Consumes the key, so the table does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void frmUtenti::closeEvent(QCloseEvent* e)
{
    // The window can be closed with a user still open, so the lock is given back here as in
    // cmdAnnulla_Click.
    SbloccaUtente();
    QString chiave;
    modFunzioni::SalvaPosizioneForm(this, chiave);
    QWidget::closeEvent(e);
}
