/*
 * Edits sets of measuring instruments, where one record holds six instruments and an instrument
 * error. The same window serves noise and vibration: the constructor builds the frames for both,
 * and ImpostaTipo, run by Form_Load, shows the four that TipoStrumento calls for. TipoStrumento
 * must therefore be set before Form_Load, which also creates the record object the other methods
 * dereference. Clearing, loading and saving go through all six instruments, including those that
 * are hidden.
 */
#include "exposure/finestre/frmStrumentiMisura.h"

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

#include <QGridLayout>
#include <QGroupBox>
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

// The position is the instrument number used throughout: it indexes the control arrays and is
// passed to stru_->Strumento(i). A new order here would put titles above the wrong data.
const char* const TitoliStrumenti[] = {"Fonometro", "Microfono", "Calibratore", "Vibrometro",
                                       "Accelerometro per vibrazioni Mano-Braccio ",
                                       "Accelerometro per vibrazioni Corpo Intero"};

} // namespace

// Builds the frames of both kinds without placing them. The "dettagli" grid stays empty until
// ImpostaTipo fills it.
frmStrumentiMisura::frmStrumentiMisura(QWidget* parent) : FinestraArchivio<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmStrumentiMisura"));
    setWindowTitle(QStringLiteral(" Strumenti di Misura - Rumori "));

    CreaGriglia();
    Grid->horizontalHeader()->setStretchLastSection(true);

    txtStruId = Campo(this, QStringLiteral("txtStruId"));
    txtStruId->setVisible(false);
    // The hidden field is also the key field under the name txtChiave, so cmdLook_MouseDown
    // changes both when it writes the key.
    txtChiave = txtStruId;

    for (int i = 0; i < 6; ++i) {
        auto* f = new QGroupBox(QString::fromUtf8(TitoliStrumenti[i]), this);
        f->setObjectName(QStringLiteral("fraStrumento(%1)").arg(i));
        fraStrumento[size_t(i)] = f;
        auto* g = new QGridLayout(f);
        // Captures by reference, which holds because it is called only within this pass of the
        // loop, while f and g exist.
        auto riga = [&](int r, const char* etichetta, usrText* campo) {
            g->addWidget(new QLabel(QString::fromUtf8(etichetta), f), r, 0);
            g->addWidget(campo, r, 1);
        };
        txtMarca[size_t(i)] = Campo(f, QStringLiteral("txtMarca(%1)").arg(i));
        txtModello[size_t(i)] = Campo(f, QStringLiteral("txtModello(%1)").arg(i));
        txtMatricola[size_t(i)] = Campo(f, QStringLiteral("txtMatricola(%1)").arg(i));
        txtDataTaratura[size_t(i)] = Campo(f, QStringLiteral("txtDataTaratura(%1)").arg(i));
        riga(0, "Marca", txtMarca[size_t(i)]);
        riga(1, "Modello", txtModello[size_t(i)]);
        riga(2, "N. Matricola", txtMatricola[size_t(i)]);
        riga(3, "Data taratura", txtDataTaratura[size_t(i)]);
        // Only the sound level meter (0) and the vibrometer (3), the leading instruments of the
        // two kinds, carry a lookup button. Instrument 3 becomes button 1.
        if (i == 0 || i == 3) {
            const int k = i == 0 ? 0 : 1;
            auto* b = new PulsanteElenco(f);
            b->setObjectName(QStringLiteral("cmdLook(%1)").arg(k));
            b->setToolTip(QStringLiteral("Mostra elenco"));
            b->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            g->addWidget(b, 0, 2);
            cmdLook[size_t(k)] = b;
            connect(b, &PulsanteElenco::MouseDown, this, [this, k](Qt::MouseButton) { cmdLook_MouseDown(k); });
        }
    }
    // The instrument error belongs to the set and not to one instrument, so its frame stays
    // outside fraStrumento and is hidden and enabled separately.
    fraErrStru = new QGroupBox(this);
    fraErrStru->setObjectName(QStringLiteral("fraErrStru"));
    txtErrStru = Campo(fraErrStru, QStringLiteral("txtErrStru"));
    auto* ge = new QHBoxLayout(fraErrStru);
    ge->addWidget(new QLabel(QStringLiteral("Errore strumentale"), fraErrStru));
    ge->addWidget(txtErrStru);
    ge->addStretch();

    QHBoxLayout* pulsanti = CreaPulsanti(QStringLiteral("Importa strumento di misura nell'azienda"));

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    auto* dettagli = new QGridLayout;
    // ImpostaTipo finds the layout by this name; without it findChild would return null there.
    dettagli->setObjectName(QStringLiteral("dettagli"));
    principale->addLayout(dettagli);
    principale->addLayout(pulsanti);
    resize(760, 640);
}

frmStrumentiMisura::~frmStrumentiMisura() = default;

// Only "V" selects vibration; every other value gives the noise layout.
bool frmStrumentiMisura::Vibrazioni() const { return TipoStrumento == QLatin1String("V"); }

// StrumentoId starts at 0 and changes only when Consegna hands over a key. The record object must
// exist before Ripristina, because the hooks of this class dereference stru_.
void frmStrumentiMisura::Form_Load()
{
    if (!IniziaCaricamento()) return;
    StrumentoId = 0;
    stru_ = std::make_unique<cStrumentiMisura>();
    ImpostaTipo();
    SetCampi();
    Ripristina();
}

// Adapts title, frames and grid columns to the kind of instrument.
void frmStrumentiMisura::ImpostaTipo()
{
    // The frames of the kind in two rows of two below the grid.
    auto* dettagli = findChild<QGridLayout*>(QStringLiteral("dettagli"));
    const bool v = Vibrazioni();
    setWindowTitle(v ? QStringLiteral(" Strumenti di Misura - Vibrazioni ") : QStringLiteral(" Strumenti di Misura - Rumori "));
    // The places are filled row by row. Vibration shows instruments 3 and 2 above 4 and 5; noise
    // shows 0 and 2 above 1 and the instrument error. The calibrator (2) serves both kinds.
    QWidget* posti[4];
    if (v) {
        posti[0] = fraStrumento[3];
        posti[1] = fraStrumento[2];
        posti[2] = fraStrumento[4];
        posti[3] = fraStrumento[5];
    } else {
        posti[0] = fraStrumento[0];
        posti[1] = fraStrumento[2];
        posti[2] = fraStrumento[1];
        posti[3] = fraErrStru;
    }
    // Everything is hidden first, so that a frame of the other kind cannot stay visible outside
    // the layout.
    for (QWidget* w : fraStrumento) w->setVisible(false);
    fraErrStru->setVisible(false);
    for (int k = 0; k < 4; ++k) {
        // k / 2 is the row and k % 2 the column: k = 2 goes to row 1, column 0.
        dettagli->addWidget(posti[k], k / 2, k % 2);
        posti[k]->setVisible(true);
    }
    auto* modello = qobject_cast<ModelloRecordset*>(Grid->model());
    // The two kinds keep their leading instrument in differently named columns: the prefix gives
    // StruVibroMarca for vibration and StruFonoMarca for noise.
    const QString s = v ? QStringLiteral("StruVibro") : QStringLiteral("StruFono");
    modello->ImpostaColonne({QStringLiteral("StruId"), s + QStringLiteral("Marca"), s + QStringLiteral("Modello"),
                             s + QStringLiteral("Matricola"), s + QStringLiteral("DataTara"), QStringLiteral("StruErrore")},
                            {QStringLiteral("Codice"), QStringLiteral("Marca"), QStringLiteral("Modello"),
                             QStringLiteral("Matricola"), QStringLiteral("Data taratura"), QStringLiteral("Errore ")});
    // Column 5 is StruErrore, hidden for vibration just as its frame is.
    Grid->setColumnHidden(5, v);
}

void frmStrumentiMisura::SetCampi()
{
    for (int i = 0; i < 6; ++i) {
        for (usrText* t : {txtMarca[size_t(i)], txtModello[size_t(i)], txtMatricola[size_t(i)]}) Imposta(*t, 50, 0);
        Imposta(*txtDataTaratura[size_t(i)], 10, 11, 11, 0, 99, QStringLiteral("Data ultima taratura"));
    }
    // Decimal comma, right-aligned, one decimal shown; a second typed
    // decimal stays, so that the value stored is the value typed.
    Imposta(*txtErrStru, 5, 19, 7, 1, 1);
    txtErrStru->LetDataFormat(QStringLiteral("#,##0.0#"));
}

// The calibrator frame follows the state for both kinds; the rest is switched only for the kind on
// screen, since the other frames are hidden.
void frmStrumentiMisura::OnOffControlliForm()
{
    const bool inattivo = AbilitaPulsanti();
    fraStrumento[2]->setEnabled(!inattivo);
    if (Vibrazioni()) {
        for (int i : {3, 4, 5}) fraStrumento[size_t(i)]->setEnabled(!inattivo);
        // The field that CampoFocus returns is switched itself, besides its frame; the noise
        // branch does the same with txtMarca[0].
        txtMarca[3]->LetEnabled(!inattivo);
    } else {
        for (int i : {0, 1}) fraStrumento[size_t(i)]->setEnabled(!inattivo);
        txtMarca[0]->LetEnabled(!inattivo);
        fraErrStru->setEnabled(!inattivo);
        txtErrStru->LetEnabled(!inattivo);
    }
}

// Lists only the sets of the current kind. Selecting all columns lets one query serve both column
// layouts of ImpostaTipo. The kind stands between quotes in the SQL, hence ApiciSQL.
void frmStrumentiMisura::Aggiorna_Griglia()
{
    const QString sql = QStringLiteral("Select * from ") + stru_->NomeTabella() + QStringLiteral(" Where StruTipo = '") +
                        modFunzioni::ApiciSQL(TipoStrumento) + QStringLiteral("' Order by StruId ");
    ModClassi::CaricaGriglia(Grid, sql, stru_->TipoOper);
}

void frmStrumentiMisura::PulisciCampi()
{
    txtStruId->LetText(QString());
    txtErrStru->LetText(QString());
    // Hidden instruments are cleared too, because CampiInRecord saves all six and would otherwise
    // carry old text into the next record.
    for (int i = 0; i < 6; ++i)
        for (usrText* t : {txtMarca[size_t(i)], txtModello[size_t(i)], txtMatricola[size_t(i)], txtDataTaratura[size_t(i)]})
            t->LetText(QString());
    stru_->Pulisci();
}

// Only the make of the leading instrument is required, and blanks alone count as empty. The other
// instruments, the dates and the error may be left out.
bool frmStrumentiMisura::ControllaDati()
{
    const usrText* principale = Vibrazioni() ? txtMarca[3] : txtMarca[0];
    if (principale->text().trimmed().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        PosizionaFocus();
        return false;
    }
    return true;
}

void frmStrumentiMisura::CampiInRecord()
{
    // Stamps the record with the window's kind, the value by which Aggiorna_Griglia later finds
    // it.
    stru_->StruTipo = TipoStrumento;
    for (int i = 0; i < 6; ++i) {
        // The slot holds pointers to the fields of instrument i, so the assignments through it
        // write straight into stru_ although the slot itself is const.
        const cStrumentiMisura::Slot s = stru_->Strumento(i);
        *s.marca = txtMarca[size_t(i)]->text();
        *s.modello = txtModello[size_t(i)]->text();
        *s.matricola = txtMatricola[size_t(i)]->text();
        *s.dataTara = txtDataTaratura[size_t(i)]->text();
    }
    stru_->StruErrore = modFunzioni::ValoreDouble(txtErrStru->text());
}

// The mirror of CampiInRecord, through the same slots. With no record operation in progress the
// fields are left as they are.
void frmStrumentiMisura::RecordInCampi()
{
    if (stru_->TipoOper == ModClassi::tipoNessuna) return;
    for (int i = 0; i < 6; ++i) {
        const cStrumentiMisura::Slot s = stru_->Strumento(i);
        txtMarca[size_t(i)]->LetText(*s.marca);
        txtModello[size_t(i)]->LetText(*s.modello);
        txtMatricola[size_t(i)]->LetText(*s.matricola);
        txtDataTaratura[size_t(i)]->LetText(*s.dataTara);
    }
    txtErrStru->LetText(platform::regional::NumeroATesto(stru_->StruErrore));
}

// After an insert the hidden field takes the new key, so that it matches the record on screen.
void frmStrumentiMisura::DopoInserimento() { txtStruId->LetText(QString::number(stru_->StruId)); }

void frmStrumentiMisura::Consegna(long chiave) { StrumentoId = chiave; }

// The same field that ControllaDati requires, chosen by the same test; the two have to change
// together.
usrText* frmStrumentiMisura::CampoFocus() { return Vibrazioni() ? txtMarca[3] : txtMarca[0]; }

// The button number is not used, as both buttons search the same table and TipoStrumento narrows
// the search.
void frmStrumentiMisura::cmdLook_MouseDown(int)
{
    const QString prima = txtStruId->text();
    // A search that returns false ends here, before the set on screen is released.
    if (!ModClassi::CercaConLookUp(stru_->NomeTabella(), txtStruId, TipoStrumento, 0, 0, nullptr)) return;
    // The chosen set replaces the one on screen, which is released first.
    const QString scelta = txtStruId->text();
    // The search has already overwritten the key, so the old one is put back for the release. With
    // set 5 on screen and 9 chosen, the field goes 9, 5, release, 9, load; without this step the
    // release would run with key 9 while set 5 is still the loaded one.
    txtStruId->LetText(prima);
    RilasciaRecord();
    txtStruId->LetText(scelta);
    Carica();
}
