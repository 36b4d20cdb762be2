/*
 * Lets the user edit the vibration sources of one owner, with a grid of sources above a frame of
 * detail fields. Each detail exists twice, at index 0 for hand-arm and 1 for whole body, and the
 * same loops serve both. Form_Load must run before the window is used, because it creates the two
 * record objects that the other methods dereference. From then on CampiInRecord and RecordInCampi
 * carry values between the controls and sovi_, while tipo_ only serves to look up and check the
 * type code. Within a system, the three axis values and the total lock each other out, and
 * DopoLettura sets those locks again after a load.
 */
#include "exposure/finestre/frmSorgVibra.h"

#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/FinestraArchivio.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
using namespace Archivio;

namespace {

// The label belongs to `padre`, which deletes it through Qt's parent ownership, so callers keep a
// plain pointer.
QLabel* Etichetta(QWidget* padre, const QString& nome, const QString& testo)
{
    auto* l = new QLabel(testo, padre);
    l->setObjectName(nome);
    return l;
}

// Builds the object name of an indexed control: "cmdLook" with 1 gives "cmdLook(1)".
QString Indice(const char* nome, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(i); }

} // namespace

// Builds and connects the controls only. sovi_ and tipo_ are still null when it ends, so nothing
// here may call a method that reads or writes a record.
frmSorgVibra::frmSorgVibra(QWidget* parent) : FinestraArchivio<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmSorgVibra"));
    setWindowTitle(QStringLiteral("Sorgenti di vibrazione"));

    ModelloRecordset* modello = CreaGriglia();
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->horizontalHeader()->setDefaultSectionSize(120);
    // Fields and captions pair up by position, and each field named here must also be in the
    // SELECT of Aggiorna_Griglia.
    modello->ImpostaColonne({QStringLiteral("SoviId"), QStringLiteral("TiviDes"), QStringLiteral("SoviDes"),
                             QStringLiteral("SoviAwMb"), QStringLiteral("SoviAwCi")},
                            {QStringLiteral("Codice"), QStringLiteral("Tipologia"), QStringLiteral("Marca - modello"),
                             QStringLiteral("A(w)sum"), QStringLiteral("A(w)max")});
    // Section 2 is SoviDes, the longest text, and takes the spare width. It is addressed by
    // number, so the call follows the column setup and must change if the columns are reordered.
    Grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    // Both lookup buttons come from here. The lambda in connect copies k, so each button goes on
    // reporting its own number after the constructor has returned.
    auto nuovoElenco = [this](QWidget* padre, int k) {
        auto* b = new PulsanteElenco(padre);
        b->setObjectName(Indice("cmdLook", k));
        b->setToolTip(QStringLiteral("Mostra elenco"));
        b->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(b, &PulsanteElenco::MouseDown, this, [this, k](Qt::MouseButton) { cmdLook_MouseDown(k); });
        return b;
    };
    // The source lookup works while nothing is on screen, so it lies outside the detail frame.
    txtSoviId = Campo(this, QStringLiteral("txtSoviId"));
    txtSoviId->setVisible(false);
    // txtChiave and txtSoviId are one and the same hidden field: a key written through either name
    // is seen through the other.
    txtChiave = txtSoviId;
    cmdLook[0] = nuovoElenco(this, 0);

    fraDett = new QFrame(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    fraDett->setFrameShape(QFrame::StyledPanel);
    txtSoviDes = Campo(fraDett, QStringLiteral("txtSoviDes"));
    txtTiviId = Campo(fraDett, QStringLiteral("txtTiviId"));
    txtTiviId->setMaximumWidth(70);
    lblTiviDes = Etichetta(fraDett, QStringLiteral("lblTiviDes"), QString());
    lblTiviDes->setFrameShape(QFrame::Panel);
    lblTiviDes->setFrameShadow(QFrame::Sunken);
    // A child of fraDett, unlike cmdLook[0], so it is usable only while the detail frame is
    // enabled.
    cmdLook[1] = nuovoElenco(fraDett, 1);
    auto* dett = new QGridLayout(fraDett);
    dett->addWidget(new QLabel(QStringLiteral("Marca - modello"), fraDett), 0, 0);
    dett->addWidget(txtSoviDes, 0, 1, 1, 3);
    dett->addWidget(new QLabel(QStringLiteral("Tipologia"), fraDett), 1, 0);
    dett->addWidget(txtTiviId, 1, 1);
    dett->addWidget(cmdLook[1], 1, 2);
    dett->addWidget(lblTiviDes, 1, 3);

    const char* const titoli[] = {"Vibrazioni trasmesse al Sistema Mano-braccio", "Vibrazioni trasmesse al Corpo Intero"};
    // Here i is the system number and k the same value as an array index. System 0 takes columns 0
    // and 1 of the detail grid, system 1 columns 2 and 3.
    for (int i = 0; i < 2; ++i) {
        const size_t k = size_t(i);
        chkSovi[k] = new QCheckBox(QString::fromUtf8(titoli[i]), fraDett);
        chkSovi[k]->setObjectName(Indice("chkSovi", i));
        auto* fr = new QFrame(fraDett);
        fr->setObjectName(Indice("fraSovi", i));
        fr->setFrameShape(QFrame::StyledPanel);
        fraSovi[k] = fr;
        cboAw[k] = new QComboBox(fr);
        cboAw[k]->setObjectName(Indice("cboAw", i));
        // The first letters of these entries are what CampiInRecord stores (C, M, A), so they must
        // stay distinct, and a changed wording or order must still agree with
        // cSorgVibra::IndProvenienza.
        cboAw[k]->addItems({QStringLiteral("Costruttore"), QStringLiteral("Misurazioni"), QStringLiteral("Altro")});
        // -1 means that no origin has been chosen; ControllaDati refuses it for a ticked system.
        cboAw[k]->setCurrentIndex(-1);
        lblProvAw[k] = Etichetta(fr, Indice("lblProvAw", i), QStringLiteral("Valore proveniente da"));
        txtAwx[k] = Campo(fr, Indice("txtAwx", i));
        txtAwy[k] = Campo(fr, Indice("txtAwy", i));
        txtAwz[k] = Campo(fr, Indice("txtAwz", i));
        txtAw[k] = Campo(fr, Indice("txtAw", i));
        txtAbP[k] = Campo(fr, Indice("txtAbP", i));
        txtDesVal[k] = Campo(fr, Indice("txtDesVal", i));
        lblAwx[k] = Etichetta(fr, Indice("lblAwx", i), QStringLiteral("awx"));
        lblAwy[k] = Etichetta(fr, Indice("lblAwy", i), QStringLiteral("awy"));
        lblAwz[k] = Etichetta(fr, Indice("lblAwz", i), QStringLiteral("awz"));
        lblAw[k] = Etichetta(fr, Indice("lblAw", i), i == 0 ? QStringLiteral("A(w)sum") : QStringLiteral("A(w)max"));
        // The "AbP" labels use the second half of lblAw: system 0 has lblAw[2] and system 1 has
        // lblAw[3].
        lblAw[k + 2] = Etichetta(fr, Indice("lblAw", i + 2), QStringLiteral("AbP"));
        lblDesVal[k] = Etichetta(fr, Indice("lblDesVal", i), QString());
        auto* g = new QGridLayout(fr);
        g->addWidget(lblProvAw[k], 0, 0, 1, 2);
        g->addWidget(cboAw[k], 0, 2, 1, 2);
        g->addWidget(lblAwx[k], 1, 0);
        g->addWidget(txtAwx[k], 1, 1);
        g->addWidget(lblAwy[k], 2, 0);
        g->addWidget(txtAwy[k], 2, 1);
        g->addWidget(lblAwz[k], 3, 0);
        g->addWidget(txtAwz[k], 3, 1);
        g->addWidget(lblAw[k], 1, 2);
        g->addWidget(txtAw[k], 1, 3);
        g->addWidget(lblAw[k + 2], 2, 2);
        g->addWidget(txtAbP[k], 2, 3);
        g->addWidget(lblDesVal[k], 4, 0);
        g->addWidget(txtDesVal[k], 4, 1, 1, 3);
        dett->addWidget(chkSovi[k], 2, i == 0 ? 0 : 2, 1, 2);
        dett->addWidget(fr, 3, i == 0 ? 0 : 2, 1, 2);

        // toggled also fires when code changes the box, so PulisciCampi and RecordInCampi reach
        // OnOffFrameSovi this way too. It does not fire when the box already has the requested
        // state.
        connect(chkSovi[k], &QCheckBox::toggled, this, [this, i] { OnOffFrameSovi(i); });
        // Whichever axis was edited, the total is worked out again from all three. i is copied
        // into the lambda because the loop variable is gone by the time the signal arrives.
        for (usrText* asse : {txtAwx[k], txtAwy[k], txtAwz[k]})
            connect(asse, &usrText::RiValidate, this, [this, i](bool&) {
                const size_t j = size_t(i);
                CalcolaAw(txtAwx[j]->text(), txtAwy[j]->text(), txtAwz[j]->text(), i);
            });
        // Editing the total computes nothing; it only decides again whether the axes or the total
        // stay open.
        connect(txtAw[k], &usrText::RiValidate, this, [this, i](bool&) { OnOffValAw(i); });
    }

    QHBoxLayout* pulsanti = CreaPulsanti(QStringLiteral("Importa"));
    pulsanti->insertWidget(0, cmdLook[0]);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(fraDett);
    principale->addLayout(pulsanti);
    resize(780, 640);
}

frmSorgVibra::~frmSorgVibra() = default;

// The record objects come before Ripristina because the hooks of this class, such as PulisciCampi
// and Aggiorna_Griglia, dereference sovi_. DittaCod is settled before it too, since the grid query
// filters on it.
void frmSorgVibra::Form_Load()
{
    if (!IniziaCaricamento()) return;
    attivata_ = false;
    sovi_ = std::make_unique<cSorgVibra>();
    tipo_ = std::make_unique<cTipoSorgVibra>();
    // The menu call works on the library, so any owner set earlier is replaced by 0.
    if (TipoChiamata == QLatin1String("M")) DittaCod = 0;
    SetCampi();
    Ripristina();
}

// Runs Form_Activate once for each load, at the first show after Form_Load. A window shown before
// it is loaded leaves attivata_ false, so a later show still does the step.
void frmSorgVibra::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (caricata_ && !attivata_) {
        // Set before the call, so that a show event arriving during the load does not start it a
        // second time.
        attivata_ = true;
        Form_Activate();
    }
}

// Opens the source the caller asked for. After ImpostaSorgente(12, 34) in mode "G" the key field
// receives "34" and Carica loads that record; with SoviId 0 the window stays idle.
void frmSorgVibra::Form_Activate()
{
    if (TipoChiamata == QLatin1String("G") && SoviId != 0) {
        txtSoviId->LetText(QString::number(SoviId));
        Carica();
    }
}

// The five numeric fields of each system get identical settings, so that both systems accept and
// show values in the same way.
void frmSorgVibra::SetCampi()
{
    Imposta(*txtSoviDes, 100, 0);
    Imposta(*txtTiviId, 5, 5);
    for (size_t i = 0; i < 2; ++i) {
        Imposta(*txtDesVal[i], 100, 0);
        // Two decimals shown, so a typed value is kept as typed.
        for (usrText* t : {txtAwx[i], txtAwy[i], txtAwz[i], txtAw[i], txtAbP[i]}) Imposta(*t, 5, 19, 5, 2);
    }
}

// Searching and editing exclude each other: while the window is idle the source lookup is open and
// the details are closed, and during editing it is the reverse.
void frmSorgVibra::OnOffControlliForm()
{
    const bool inattivo = AbilitaPulsanti();
    cmdLook[0]->setEnabled(inattivo);
    // Its own flag can stay on, since Qt keeps a child widget disabled as long as its parent
    // fraDett is.
    cmdLook[1]->setEnabled(true);
    fraDett->setEnabled(!inattivo);
}

// The LEFT JOIN keeps a source in the grid even when its type is not in the type table; TiviDes is
// then null. The join names SorgentiVibrazioni literally, so NomeTabella() has to return that same
// name. The filter takes exactly one owner: a company's grid does not list the sources of company
// 0.
void frmSorgVibra::Aggiorna_Griglia()
{
    const QString sql = QStringLiteral("SELECT SoviId, TiviDes, SoviDes, SoviAwMb, SoviAwCi ") + QStringLiteral("FROM ") +
                        sovi_->NomeTabella() +
                        QStringLiteral(" LEFT JOIN Tipologie_Sorg_Vibra ON SorgentiVibrazioni.SoviTiviId = "
                                       "Tipologie_Sorg_Vibra.TiviId ") +
                        QStringLiteral(" Where SoviDittaCod = ") + QString::number(DittaCod) + QStringLiteral(" Order by SoviId ");
    ModClassi::CaricaGriglia(Grid, sql, sovi_->TipoOper);
}

// Decides for system i whether the axes or the total may be typed, judging by the values now in
// the fields.
void frmSorgVibra::OnOffValAw(int i)
{
    const size_t k = size_t(i);
    // An unticked system is left closed, as OnOffFrameSovi made it; going on could open its fields
    // again.
    if (!chkSovi[k]->isChecked()) return;
    const bool tuttiZero = modFunzioni::ValoreDouble(txtAwx[k]->text()) == 0 &&
                           modFunzioni::ValoreDouble(txtAwy[k]->text()) == 0 &&
                           modFunzioni::ValoreDouble(txtAwz[k]->text()) == 0;
    const bool conAw = modFunzioni::ValoreDouble(txtAw[k]->text()) != 0;
    // A total typed by hand closes the axes; axes given close the total.
    bool assiAbilitati = false, totaleAbilitato = false;
    // With axes 0, 0, 0 and total 3.5 only the total stays open. With axes 1, 2, 0 and a total
    // other than zero only the axes do. With all four at zero both sides are open, and the first
    // value entered decides.
    if (conAw && tuttiZero) {
        assiAbilitati = false;
        totaleAbilitato = true;
    } else if (conAw) {
        assiAbilitati = true;
        totaleAbilitato = false;
    } else if (tuttiZero) {
        assiAbilitati = true;
        totaleAbilitato = true;
    }
    for (usrText* t : {txtAwx[k], txtAwy[k], txtAwz[k]}) t->LetEnabled(assiAbilitati);
    for (QLabel* l : {lblAwx[k], lblAwy[k], lblAwz[k]}) l->setEnabled(assiAbilitati);
    txtAw[k]->LetEnabled(totaleAbilitato);
    lblAw[k]->setEnabled(totaleAbilitato);
}

// Opens or closes a whole system according to its check box. It treats axes and total alike, so
// where values are already present OnOffValAw has to run afterwards to close one of the two sides.
void frmSorgVibra::OnOffFrameSovi(int i)
{
    const size_t k = size_t(i);
    const bool on = chkSovi[k]->isChecked();
    fraSovi[k]->setEnabled(on);
    // The controls of the system's frame follow it; the two "AbP" labels stay as they are.
    cboAw[k]->setEnabled(on);
    for (usrText* t : {txtAwx[k], txtAwy[k], txtAwz[k], txtAw[k], txtAbP[k], txtDesVal[k]}) t->LetEnabled(on);
    for (QLabel* l : {lblProvAw[k], lblAwx[k], lblAwy[k], lblAwz[k], lblAw[k], lblDesVal[k]}) l->setEnabled(on);
}

// Unticking a box that was ticked also closes the controls of that system through the toggled
// signal. The record is cleared together with the fields, so that the two do not disagree.
void frmSorgVibra::PulisciCampi()
{
    txtSoviId->LetText(QString());
    txtSoviDes->LetText(QString());
    txtTiviId->LetText(QString());
    lblTiviDes->setText(QString());
    for (size_t i = 0; i < 2; ++i) {
        chkSovi[i]->setChecked(false);
        for (usrText* t : {txtAwx[i], txtAwy[i], txtAwz[i], txtAw[i], txtAbP[i], txtDesVal[i]}) t->LetText(QString());
        cboAw[i]->setCurrentIndex(-1);
    }
    sovi_->Pulisci();
}

// Refuses incomplete data with one general message, and looks up the type code only once the
// fields are filled in.
bool frmSorgVibra::ControllaDati()
{
    auto valore = [](const usrText* t) { return modFunzioni::ValoreDouble(t->text()); };
    bool errato = modFunzioni::ValoreDouble(txtTiviId->text()) == 0;
    // One total other than zero, in either system, is enough here; the loop below then asks each
    // ticked system for its own total and origin. With hand-arm ticked, total 3.5 and no origin,
    // this line passes and the loop refuses.
    errato = errato || (valore(txtAw[0]) == 0 && valore(txtAw[1]) == 0);
    errato = errato || txtSoviDes->text().isEmpty();
    for (size_t i = 0; i < 2; ++i)
        errato = errato || (chkSovi[i]->isChecked() && (valore(txtAw[i]) == 0 || cboAw[i]->currentIndex() < 0));
    if (errato) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        PosizionaFocus();
        return false;
    }
    // A typed type code must be one of the list: the source would otherwise
    // point to a type that does not exist.
    if (!tipo_->Leggi(txtTiviId->text(), 0)) {
        ui::MsgBox(txtTiviId->MessaggioCampo(QStringLiteral("il codice ") + txtTiviId->text().trimmed() +
                                             QStringLiteral(" non esiste nell'elenco")),
                   ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        txtTiviId->SetFocus();
        return false;
    }
    return true;
}

// Copies both systems whether they are ticked or not; Sovi(i) records which of them apply.
void frmSorgVibra::CampiInRecord()
{
    // A new source belongs to the window's owner; a stored one keeps its
    // own, so that saving never moves a source between owners.
    if (sovi_->TipoOper != ModClassi::tipoTrovato) sovi_->SoviDittaCod = qint32(DittaCod);
    sovi_->SoviDes = txtSoviDes->text();
    sovi_->SoviTiviId = modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(txtTiviId->text()));
    for (int i = 0; i <= 1; ++i) {
        const size_t k = size_t(i);
        sovi_->Sovi(i) = chkSovi[k]->isChecked();
        sovi_->SoviAwx(i) = modFunzioni::ValoreDouble(txtAwx[k]->text());
        sovi_->SoviAwy(i) = modFunzioni::ValoreDouble(txtAwy[k]->text());
        sovi_->SoviAwz(i) = modFunzioni::ValoreDouble(txtAwz[k]->text());
        sovi_->SoviAw(i) = modFunzioni::ValoreDouble(txtAw[k]->text());
        sovi_->SoviAbP(i) = modFunzioni::ValoreDouble(txtAbP[k]->text());
        sovi_->SoviDesVal(i) = txtDesVal[k]->text();
        // Only the first letter is stored: "Misurazioni" becomes "M", and no choice becomes an
        // empty text.
        sovi_->SoviTipoAw(i) = cboAw[k]->currentIndex() < 0 ? QString() : cboAw[k]->currentText().left(1);
    }
}

void frmSorgVibra::RecordInCampi()
{
    // With no record operation in progress there is nothing to show, and the fields keep their
    // content.
    if (sovi_->TipoOper == ModClassi::tipoNessuna) return;
    txtSoviDes->LetText(sovi_->SoviDes);
    txtTiviId->LetText(QString::number(sovi_->SoviTiviId));
    MostraTipologia();
    auto testo = [](double v) { return platform::regional::NumeroATesto(v); };
    for (int i = 0; i <= 1; ++i) {
        const size_t k = size_t(i);
        // A change of state here fires OnOffFrameSovi before the values below are filled in, so
        // the final locks are left to DopoLettura.
        chkSovi[k]->setChecked(sovi_->Sovi(i));
        txtAwx[k]->LetText(testo(sovi_->SoviAwx(i)));
        txtAwy[k]->LetText(testo(sovi_->SoviAwy(i)));
        txtAwz[k]->LetText(testo(sovi_->SoviAwz(i)));
        txtAw[k]->LetText(testo(sovi_->SoviAw(i)));
        txtAbP[k]->LetText(testo(sovi_->SoviAbP(i)));
        txtDesVal[k]->LetText(sovi_->SoviDesVal(i));
        // The reverse of the letter stored by CampiInRecord, turned back into a position in the
        // list.
        cboAw[k]->setCurrentIndex(cSorgVibra::IndProvenienza(sovi_->SoviTipoAw(i)));
    }
}

// Turns the code in txtTiviId into a type and shows its description. A code that is not found
// becomes "0" with an empty description, and ControllaDati refuses 0 on saving, so the user has to
// pick a type.
void frmSorgVibra::MostraTipologia()
{
    if (tipo_->Leggi(txtTiviId->text(), 0)) {
        txtTiviId->LetText(QString::number(tipo_->TiviId));
        lblTiviDes->setText(tipo_->TiviDes);
    } else {
        txtTiviId->LetText(QStringLiteral("0"));
        lblTiviDes->setText(QString());
    }
}

// Goes from the general to the particular: the whole form, then each system, then axes against
// total. Each step can change flags set by the one before, so the order matters.
void frmSorgVibra::DopoLettura()
{
    OnOffControlliForm();
    for (int i = 0; i <= 1; ++i) {
        // A box that was already clear emitted no toggled signal during the load, so its controls
        // are closed here by a direct call.
        if (chkSovi[size_t(i)]->isChecked())
            fraSovi[size_t(i)]->setEnabled(true);
        else
            OnOffFrameSovi(i);
    }
    OnOffValAw(0);
    OnOffValAw(1);
    PosizionaFocus();
}

// Brings the key of the inserted record into the hidden field, where PuoEliminare reads it.
void frmSorgVibra::DopoInserimento() { txtSoviId->LetText(QString::number(sovi_->SoviId)); }

// The key left here is what the caller gets from SorgenteScelta.
void frmSorgVibra::Consegna(long chiave) { SoviId = chiave; }

// Replaces the total of system i with the value computed from its axes. One axis other than zero
// closes the total to typing: 1.5, 0, 0 closes it, 0, 0, 0 opens it again.
void frmSorgVibra::CalcolaAw(const QString& awx, const QString& awy, const QString& awz, int i)
{
    const double x = modFunzioni::ValoreDouble(awx);
    const double y = modFunzioni::ValoreDouble(awy);
    const double z = modFunzioni::ValoreDouble(awz);
    QVariant aw = ModTAVRO::CalcolaAw(x, y, z, i);
    txtAw[size_t(i)]->LetText(ModTAVRO::FormattaValore(aw, 2));
    txtAw[size_t(i)]->LetEnabled(x == 0 && y == 0 && z == 0);
}

bool frmSorgVibra::PuoEliminare()
{
    // A source that workers use stays: their exposures are computed from it.
    const QString chiave = QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtSoviId->text())));
    if (ModClassi::HaRighe(QStringLiteral("Select LaviId from Lavoratori_Vibrazioni Where LaviSoviId = ") + chiave)) {
        ui::MsgBox(QStringLiteral("La sorgente di vibrazioni è associata a dei lavoratori: non può essere eliminata."),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return false;
    }
    return true;
}

// Button 0 looks for a source and loads it; button 1 looks for a type and changes only the type
// fields of the source being edited. When the search returns false, neither follow-up runs.
void frmSorgVibra::cmdLook_MouseDown(int Index)
{
    if (Index == 0) {
        // Only the owner's sources (with a company, the library's too).
        const QString chiavi = QStringLiteral("T;") + QString::number(DittaCod);
        // The search writes the chosen key into txtSoviId, from which Carica goes on. For company
        // 12 the key string is "T;12", for the library "T;0".
        if (ModClassi::CercaConLookUp(sovi_->NomeTabella(), txtSoviId, chiavi, 0, 0, nullptr)) Carica();
    } else {
        if (ModClassi::CercaConLookUp(tipo_->NomeTabella(), txtTiviId, QString(), 0, 0, nullptr)) MostraTipologia();
    }
}
