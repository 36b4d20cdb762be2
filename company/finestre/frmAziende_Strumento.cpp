// The company window's measuring instrument (tab 2): the set of instruments
// of the module's kind associated with the company, who measured, where and
// when, and the noise instrument's error that the noise sources and their
// workers are computed with.
#include "company/finestre/frmAziende_Strumento.h"

#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Rumore.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "exposure/dati/IArchiviEsposizione.h"
#include "exposure/dati/cStrumentiMisura.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ui = platform::ui;
using namespace ControlliScheda;

// ------------------------------------------------------------------- page

PaginaStrumento::PaginaStrumento(QWidget* parent, IOspiteAzienda* finestra)
    : PaginaAzienda(parent, finestra), strumento_(std::make_unique<cStrumentiMisura>())
{
    RiempiScheda(this, parent);
    // The key and its lookup stay usable while the data frame is off (no
    // instrument yet).
    Etichetta(QStringLiteral("Strumento"), this, 120, 150, 1200);
    txtStruId = Campo(QStringLiteral("txtStruId"), this, 1350, 150, 800);
    cmdCallStrumento = Elenco(QStringLiteral("cmdCallStrumento"), QStringLiteral("Mostra elenco"), this, 2200, 135);
    fraStru = Riquadro("fraStru", QString(), this, 90, 560, 11500, 1050);
    Etichetta(QStringLiteral("Personale qualificato"), fraStru, 120, 250, 2000);
    txtPersQualif = Campo(QStringLiteral("txtPersQualif"), fraStru, 2200, 250, 6900);
    Etichetta(QStringLiteral("Luogo misure"), fraStru, 120, 650, 2000);
    txtLuogoMisure = Campo(QStringLiteral("txtLuogoMisure"), fraStru, 2200, 650, 5500);
    Etichetta(QStringLiteral("Data misure"), fraStru, 8100, 650, 1400);
    txtDataMisure = Campo(QStringLiteral("txtDataMisure"), fraStru, 9550, 650, 1400);
    // The six frames share places: sound meter and vibrometer at 90, 1700, microphone and hand-arm
    // accelerometer at 5890, 1700, calibrator and whole-body accelerometer at 90, 3350. They start
    // hidden, and the frames of one kind must not be shown together with those of the other.
    FraFono = Riquadro("FraFono", QStringLiteral("Fonometro"), this, 90, 1700, 5700, 1550);
    fraMicro = Riquadro("fraMicro", QStringLiteral("Microfono"), this, 5890, 1700, 5700, 1550);
    fraCalibra = Riquadro("fraCalibra", QStringLiteral("Calibratore"), this, 90, 3350, 5700, 1550);
    fraVibro = Riquadro("fraVibro", QStringLiteral("Vibrometro"), this, 90, 1700, 5700, 1550);
    fraAccMB = Riquadro("fraAccMB", QStringLiteral("Accelerometro per vibrazioni Mano-Braccio"), this, 5890, 1700, 5700, 1550);
    fraAccCI = Riquadro("fraAccCI", QStringLiteral("Accelerometro per vibrazioni Corpo Intero"), this, 90, 3350, 5700, 1550);
    // The position in this list is the index of the labels, and MostraStrumento fills label i from
    // slot i of the record. Reordering the frames would put one component's data under another's
    // title.
    QGroupBox* const componenti[] = {FraFono, fraMicro, fraCalibra, fraVibro, fraAccMB, fraAccCI};
    // Make, model, serial number and calibration date of each component.
    const struct {
        const char* didascalia;
        const char* nome;
        // A reference to the page's own array, so that the loop below stores the labels straight
        // into the members.
        std::array<QLabel*, 6>& etichette;
        int larghezza;
    } righe[] = {{"Marca", "lblMarca", lblMarca, 3850},
                 {"Modello", "lblModello", lblModello, 3850},
                 {"Matricola", "lblMatricola", lblMatricola, 3850},
                 {"Data taratura", "lblDataTaratura", lblDataTaratura, 1500}};
    for (int i = 0; i < 6; ++i) {
        QGroupBox* g = componenti[i];
        // The four rows fall at 270, 570, 870 and 1170, inside the frame's height of 1550.
        int top = 270;
        for (const auto& r : righe) {
            Etichetta(QString::fromUtf8(r.didascalia), g, 120, top, 1500);
            r.etichette[size_t(i)] = Valore(r.nome, g, 1700, top, r.larghezza);
            // Valore gives the same name to the labels of all six frames; adding the index makes
            // each name unique.
            r.etichette[size_t(i)]->setObjectName(Indice(r.nome, i));
            top += 300;
        }
        g->hide();
    }
    // Takes the free fourth place, and is not among the frames hidden above.
    fraErroreStru = Riquadro("fraErroreStru", QStringLiteral("Errore strumentale"), this, 5890, 3350, 5700, 800);
    lblErrStru = Valore("lblErrStru", fraErroreStru, 150, 330, 1200);
}

void PaginaStrumento::ImpostaCampi()
{
    using namespace modTextEditBox;
    ImpostaCampo(*txtStruId, 5, PresetCifra);
    // Filled by the instrument lookup and the instruments archive only, so
    // that the key shown is always an instrument of the module's kind.
    txtStruId->LetLocked(true);
    ImpostaCampo(*txtPersQualif, 50);
    ImpostaCampo(*txtLuogoMisure, 50);
    ImpostaCampo(*txtDataMisure, 0, PresetData);
}

// Shows frames but hides none, so a page is meant to get one kind in its life. The kind is also
// kept, because the lookup and the archive window are limited to it.
void PaginaStrumento::MostraComponenti(const QString& tipoMisura)
{
    tipoMisura_ = tipoMisura;
    if (tipoMisura == QLatin1String("R")) {
        FraFono->show();
        fraMicro->show();
    } else if (tipoMisura == QLatin1String("V")) {
        fraVibro->show();
        fraAccMB->show();
        fraAccCI->show();
    }
}

// Writes every slot, including those in hidden frames and those that are empty, so no text of the
// instrument shown before remains.
void PaginaStrumento::MostraStrumento(cStrumentiMisura& s)
{
    for (int i = 0; i < cStrumentiMisura::NumeroStrumenti; ++i) {
        const cStrumentiMisura::Slot c = s.Strumento(i);
        const size_t k = size_t(i);
        lblMarca[k]->setText(*c.marca);
        lblModello[k]->setText(*c.modello);
        lblMatricola[k]->setText(*c.matricola);
        lblDataTaratura[k]->setText(*c.dataTara);
    }
    MostraErrore(s.StruErrore);
}

// A field counts as empty if it holds nothing but spaces. With a place already typed and no date,
// the place stays and the date comes from the instrument.
void PaginaStrumento::CompletaDaStrumento(const cStrumentiMisura& s)
{
    const std::pair<usrText*, const QString*> campi[] = {
        {txtPersQualif, &s.StruPersQualif}, {txtLuogoMisure, &s.StruLuogoMisure}, {txtDataMisure, &s.StruDataMisure}};
    for (const auto& [campo, valore] : campi)
        if (campo->text().trimmed().isEmpty()) campo->LetText(*valore);
}

// The company row has separate columns for noise and vibration. The flag picks the set, and must
// be the same here and in RiportaInAzienda, or one module would overwrite the other's data.
void PaginaStrumento::CampiDaAzienda(const cAziende& a, bool rumore)
{
    txtPersQualif->LetText(rumore ? a.DittaPersQualifRu : a.DittaPersQualifVi);
    txtLuogoMisure->LetText(rumore ? a.DittaLuogoMisureRu : a.DittaLuogoMisureVi);
    txtDataMisure->LetText(rumore ? a.DittaDataMisureRu : a.DittaDataMisureVi);
}

// Each conditional yields the field itself, which is then assigned. The noise error is not written
// here: TrasferisciStrumento adds it.
void PaginaStrumento::RiportaInAzienda(cAziende& a, bool rumore) const
{
    (rumore ? a.DittaStruIdRu : a.DittaStruIdVi) = CodiceStrumento();
    (rumore ? a.DittaPersQualifRu : a.DittaPersQualifVi) = txtPersQualif->text();
    (rumore ? a.DittaLuogoMisureRu : a.DittaLuogoMisureVi) = txtLuogoMisure->text();
    (rumore ? a.DittaDataMisureRu : a.DittaDataMisureVi) = txtDataMisure->text();
}

// Changes the label only. The value that gets stored is errore_, so callers have to keep the two
// in step.
void PaginaStrumento::MostraErrore(double errore)
{
    lblErrStru->setText(modTextEditBox::FormattaNumero(errore, QStringLiteral("0.0")));
}

PaginaStrumento::~PaginaStrumento() = default;

// The person, place and date make sense only with an instrument, so the frame is on when the code
// is above 0. Abilita takes the state of its buttons from this frame.
void PaginaStrumento::AbilitaDati() { fraStru->setEnabled(CodiceStrumento() > 0); }

qint32 PaginaStrumento::CodiceStrumento() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtStruId->text()));
}

// ------------------------------------------------- the company's instrument

void PaginaStrumento::MostraStrumento(ModoStrumento modo)
{
    // The common path of all modes: read by the key field, show, then treat the company's texts as
    // the mode asks. In a mode other than Scelta and Rimozione the texts are left alone, and the
    // caller fills them.
    cStrumentiMisura& s = (*strumento_);
    // A missing instrument reads as an empty one: no texts, error 0.
    s.Leggi(txtStruId->text(), 0);
    MostraStrumento(s);
    if (modo == ModoStrumento::Scelta) {
        // The instrument's defaults fill only what the company has not got.
        CompletaDaStrumento(s);
    } else if (modo == ModoStrumento::Rimozione) {
        // Brings back the stored person, place and date, dropping edits not yet saved.
        // RimuoviStrumento then writes these same texts, so a removal does not save half-finished
        // changes along with it.
        CampiStrumentoDaAzienda();
    }
    if (!Rumore()) return;

    // The noise error as the label shows it, one decimal: the sources and
    // the workers are computed with it, and it is compared as a number.
    const double errore = modFunzioni::Arrotonda(s.StruErrore, 1, modFunzioni::Meta::LontanoDaZero);
    // Set before the early return, so that a company not yet stored still gets the error when its
    // data are transferred.
    errore_ = errore;
    cAziende& a = Finestra().Azienda();
    if (a.TipoOper != ModClassi::tipoTrovato || errore == a.DittaErrStruRu) return;
    // A failed recomputation keeps the stored error and results, which stay
    // in use until the next attempt.
    if (!PaginaRumore::RicalcolaSorgentiRumore(Finestra(), errore)) {
        // The label already shows the new error at this point, so both it and the kept value are
        // put back. The next save then writes the error that belongs to the stored results.
        errore_ = a.DittaErrStruRu;
        MostraErrore(errore_);
    }
}

void PaginaStrumento::CampiStrumentoDaAzienda()
{
    CampiDaAzienda(Finestra().Azienda(), Rumore());
}

void PaginaStrumento::StrumentoScelto()
{
    const cAziende& a = Finestra().Azienda();
    const qint32 memorizzato = Rumore() ? a.DittaStruIdRu : a.DittaStruIdVi;
    // Choosing the stored instrument again is no change: with 7 stored and 7 chosen, the tabs stay
    // free. The comparison uses numbers, so the way the text is written does not matter.
    if (modFunzioni::ValoreVal(txtStruId->text()) != memorizzato) Finestra().VariazioneCampo();
    MostraStrumento(ModoStrumento::Scelta);
    // The page's Abilita ignores the value passed and looks at the key. The call is needed because
    // the data frame may still be off from when there was no instrument.
    Finestra().AbilitaAreaDettaglio(true);
}

void PaginaStrumento::cmdCallStrumento_Click()
{
    // Limited to instruments of the page's kind. When the lookup returns false, nothing on the
    // page is touched.
    if (ModClassi::CercaConLookUp(strumento_->NomeTabella(), txtStruId, tipoMisura_, 0, 0, nullptr)) StrumentoScelto();
}

void PaginaStrumento::cmdTabellaStrumento_Click()
{
    // Zero means that nothing was imported. The second function fills this variable by reference,
    // and it is read only after ApriFinestra has returned.
    qint64 importato = 0;
    if (!Finestra().ApriFinestra(
            QStringLiteral("frmStrumentiMisura"),
            frmAziende::Come<IStrumentiMisura>([this](IStrumentiMisura& s) { s.ImpostaTipoStrumento(tipoMisura_); },
                                               Chiamata::Gestione),
            frmAziende::Come<IStrumentiMisura>([&importato](IStrumentiMisura& s) { importato = s.StrumentoScelto(); })))
        return;
    // Closed without importing: the association stays.
    if (importato != 0) {
        txtStruId->LetText(QString::number(importato));
        StrumentoScelto();
    }
    // Qt gives no focus to a disabled field, and without an instrument the frame is off.
    if (fraStru->isEnabled()) txtPersQualif->SetFocus();
}

void PaginaStrumento::cmdSalvaStrumento_Click()
{
    // The fields go into the record before the update, which stores the whole company row. The
    // focus moves before the outcome is tested, so it returns to the first field after a failure
    // too.
    cAziende& a = Finestra().Azienda();
    TrasferisciStrumento();
    a.Aggiorna(QString::number(Finestra().CodiceRecord()), NomeUtente);
    txtPersQualif->SetFocus();
    // A failed save has been shown; the changes stay pending.
    if (a.StatoOper() != ModClassi::statoOk) return;
    // The values are marked as stored first, then the tabs that VariazioneCampo had closed are
    // opened again. On a failed save neither happens, and the user stays on this tab.
    Finestra().ValoriRegistrati();
    Finestra().AbilitaSchede(true);
}

void PaginaStrumento::cmdAnnullaStrumento_Click()
{
    if (Finestra().RecordVariato()) {
        // Refusing keeps the edits and leaves the window as it was.
        if (!FinestraComune::ChiudereSenzaRegistrare(Finestra().Titolo())) return;
        const cAziende& a = Finestra().Azienda();
        // The key comes first, because MostraStrumento reads the instrument through it. The
        // loading mode leaves the texts to the following call. For noise, showing the old
        // instrument also repeats the comparison of its error with the company's.
        txtStruId->LetText(QString::number(Rumore() ? a.DittaStruIdRu : a.DittaStruIdVi));
        MostraStrumento(ModoStrumento::Caricamento);
        CampiStrumentoDaAzienda();
        Finestra().AbilitaAreaDettaglio(true);
        Finestra().AbilitaSchede(true);
    }
    Finestra().ValoriRegistrati();
    // Last on purpose: AbilitaAreaDettaglio above leads to Abilita, which turns this button on
    // again when there is an instrument.
    cmdAnnullaStrumento->setEnabled(false);
}

void PaginaStrumento::cmdEliminaStrumento_Click()
{
    // The second button, No, is the default, so pressing Enter by habit removes nothing.
    if (ui::MsgBox(QStringLiteral("Elimino lo strumento di misura associato all'azienda?"),
                   ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, Finestra().Titolo()) == ui::vbNo)
        return;
    RimuoviStrumento();
}

void PaginaStrumento::RimuoviStrumento()
{
    // The instrument stays in its archive; the company row forgets it at once.
    txtStruId->LetText(QString());
    // The key is empty by now, so the error becomes 0. For a noise company with another stored
    // error the sources are recomputed first; if that fails, the old error is kept, and the
    // transfer below writes that one.
    MostraStrumento(ModoStrumento::Rimozione);
    TrasferisciStrumento();
    Finestra().Azienda().Aggiorna(QString::number(Finestra().CodiceRecord()), NomeUtente);
    // With no code left, this turns off the data frame and the page's three buttons. The next call
    // does the same for the window's Delete button.
    Finestra().AbilitaAreaDettaglio(true);
    Finestra().TastiDettaglioAzienda();
}

// Must run before Scelta, Abilita and Variazione, which use these pointers without a test. The
// page does not take ownership of the buttons, and the archive button is connected but not kept.
void PaginaStrumento::ImpostaPagina(QWidget* tasti, QPushButton* salva, QPushButton* annulla, QPushButton* elimina,
                                    QPushButton* tabella)
{
    fraTastiStrumento = tasti;
    cmdSalvaStrumento = salva;
    cmdAnnullaStrumento = annulla;
    cmdEliminaStrumento = elimina;
    connect(cmdCallStrumento, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdCallStrumento_Click(); });
    connect(tabella, &QPushButton::clicked, this, &PaginaStrumento::cmdTabellaStrumento_Click);
    connect(salva, &QPushButton::clicked, this, &PaginaStrumento::cmdSalvaStrumento_Click);
    connect(annulla, &QPushButton::clicked, this, &PaginaStrumento::cmdAnnullaStrumento_Click);
    connect(elimina, &QPushButton::clicked, this, &PaginaStrumento::cmdEliminaStrumento_Click);
}

void PaginaStrumento::Abilita(bool)
{
    // Has to come first, since the buttons copy the frame's state. Qt also reports a frame as
    // disabled while its parent is, and the buttons then follow that.
    AbilitaDati();
    for (QPushButton* b : {cmdSalvaStrumento, cmdEliminaStrumento, cmdAnnullaStrumento})
        b->setEnabled(fraStru->isEnabled());
}

bool PaginaStrumento::Elimina()
{
    // The instrument is the company's own row: its association goes.
    if (ui::MsgBox(QStringLiteral("Elimino lo strumento di misura dall'azienda?"),
                   ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, Finestra().Titolo()) == ui::vbNo)
        return false;
    RimuoviStrumento();
    // RimuoviStrumento returns nothing, so success is read from the status the update left in the
    // company record.
    return Finestra().Azienda().StatoOper() == ModClassi::statoOk;
}

void PaginaStrumento::MostraStrumentoAzienda()
{
    const cAziende& a = Finestra().Azienda();
    const bool rumore = Rumore();
    txtStruId->LetText(QString::number(rumore ? a.DittaStruIdRu : a.DittaStruIdVi));
    // Comes before the texts and the error are taken from the company, so that the stored values
    // have the last word over what showing the instrument put there.
    MostraStrumento();
    CampiDaAzienda(a, rumore);
    if (rumore) {
        // Keeps the stored error in errore_ as well as on the label; a later save writes back this
        // value.
        errore_ = a.DittaErrStruRu;
        MostraErrore(errore_);
    }
}

void PaginaStrumento::TrasferisciStrumento()
{
    cAziende& a = Finestra().Azienda();
    // In other modules the company row is left untouched. The test also makes the flag below
    // unambiguous: not 4 can then only mean 5, the vibration columns.
    if (ModuloCorrente != 4 && ModuloCorrente != 5) return;
    RiportaInAzienda(a, ModuloCorrente == 4);
    // Only the noise results depend on the error, so the vibration module does not touch the
    // stored one.
    if (ModuloCorrente == 4) a.DittaErrStruRu = errore_;
}

// The buttons go to 11700, to the right of the frames, which end at 90 + 11500 = 11590 and 5890 +
// 5700 = 11590.
bool PaginaStrumento::Entra()
{
    // Delete removes the instrument's association from here too.
    Finestra().PosaTastiDettaglio(11700, 560);
    return true;
}

void PaginaStrumento::Scelta(bool corrente)
{
    // These buttons belong to the window and not to the page, so they have to be hidden by hand
    // when another tab is chosen.
    fraTastiStrumento->setVisible(corrente);
    // A company has one instrument for each kind, held in its own row, so there is nothing to add.
    if (corrente) Finestra().AbilitaTastoDettaglio(TastoDettaglio::Nuovo, false);
}

// The window calls this after setting its detail buttons in the usual way, and these settings
// replace them. Saving goes through the page's own button; Delete follows the key, on for code 7
// and off for an empty field.
void PaginaStrumento::RegolaTasti()
{
    Finestra().AbilitaTastoDettaglio(TastoDettaglio::Registra, false);
    Finestra().AbilitaTastoDettaglio(TastoDettaglio::Elimina, modFunzioni::ValoreVal(txtStruId->text()) > 0);
}

// Reached at the first change only, since the window then marks the company as changed and ignores
// later ones. Cancelling or saving starts the cycle anew.
void PaginaStrumento::Variazione() { cmdAnnullaStrumento->setEnabled(true); }
