// The company window's environment page (tab 3): the risk flags' buttons to
// the risk factors, the fire and emergency window, and what a row change and
// a double click on its grid do.
#include "company/finestre/frmAziende_Ambienti.h"
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Lavoratori.h"
#include "company/finestre/frmAziende_Macchinari.h"

#include "company/dati/EliminaAzienda.h"
#include "company/dati/IFattoriRischio.h"
#include "company/dati/IFinestreMisure.h"
#include "company/dati/cAmbienti.h"
#include "company/dati/cLavoratori.h"
#include "company/dati/cMacchinari.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <cmath>

namespace ui = platform::ui;
using ControlliScheda::Geo;
using ControlliScheda::Lista;
using modFunzioni::Px;

namespace {

QLabel* Etichetta(const QString& testo, QWidget* padre, int left, int top, int width)
{
    auto* l = new QLabel(testo, padre);
    Geo(l, left, top, width, 250);
    return l;
}

// The position is the risk number: entry i captions chkRischio(i), goes with the stored flag
// AmbiRischio(i) and is passed to the risk factors window. Reordering the captions would relabel
// flags already stored.
const char* const DidascalieRischio[11] = {
    "Strutture", "Macchine", "Impianti elettrici", "Incendio - Esplosioni",
    "Agenti chimici", "Agenti fisici", "Agenti biologici", "Agenti cancerogeni",
    "Organizzazione del lavoro", "Fattori psicologici", "Fattori ergonomici"};

} // namespace

PaginaAmbienti::PaginaAmbienti(QWidget* parent, IOspiteAzienda* finestra)
    : PaginaDettaglio(parent, finestra), ambiente_(std::make_unique<cAmbienti>())
{
    using namespace ControlliScheda;
    RiempiScheda(this, parent);
    // The grid sits on the tab itself: the tab change places it on the
    // workers' and the fire measures' tabs too.
    GridAmbi = ControlliScheda::Griglia("GridAmbi", parent, 90, 510, 11130, 3945);
    FraAmbi = Riquadro("FraAmbi", QString(), this, 90, 4500, 6765, 1900);
    txtAmbiId = ControlliScheda::CampoNascosto(QStringLiteral("txtAmbiId"), FraAmbi);
    ControlliScheda::Etichetta(QStringLiteral("Descrizione"), FraAmbi, 120, 300, 1300);
    txtAmbiDes = Campo(QStringLiteral("txtAmbiDes"), FraAmbi, 1450, 300, 5000);
    ControlliScheda::Etichetta(QStringLiteral("Attività"), FraAmbi, 120, 700, 1300);
    txtAmbiAtt = Campo(QStringLiteral("txtAmbiAtt"), FraAmbi, 1450, 700, 5000);
    FraAmbi->setEnabled(false);
    fraRischiSicurezza = Riquadro("fraRischiSicurezza", QStringLiteral("Rischi per la sicurezza "), this, 7545, 90, 4100, 1400);
    fraRischiSalute = Riquadro("fraRischiSalute", QStringLiteral("Rischi per la salute "), this, 7545, 1550, 4100, 1600);
    fraRischiTrasv = Riquadro("fraRischiTrasv", QStringLiteral("Rischi trasversali "), this, 7545, 3210, 4100, 1250);
    fraLivRisInc = Riquadro("fraLivRisInc", QStringLiteral("Livello rischio incendio"), this, 7545, 510, 4100, 2000);
    fraTastiMisure = Cornice("fraTastiMisure", this, 8000, 4800, 3600, 900);
    cmdMisurePreven = Bottone("cmdMisurePreven", QStringLiteral("Misure di prevenzione adottate"), fraTastiMisure, 0, 0, 3600);
    cmdCaratteristiche =
        Bottone("cmdCaratteristiche", QStringLiteral("Scheda caratteristiche ambiente"), fraTastiMisure, 0, 450, 3600);
    cmdCaratteristiche->hide();
    // The fire level frame (from 510 down) and the safety and health frames share the same area at
    // left 7545, so all start hidden and ImpostaModulo shows the set that the module uses.
    for (QWidget* w : {static_cast<QWidget*>(fraRischiSicurezza), static_cast<QWidget*>(fraRischiSalute),
                       static_cast<QWidget*>(fraRischiTrasv), static_cast<QWidget*>(fraLivRisInc),
                       static_cast<QWidget*>(fraTastiMisure)})
        w->hide();
    // Needs the frames made above, and fills the check boxes and lists that the connections below
    // use.
    CreaRischi();
    for (int i = 0; i < 11; ++i)
        // A tick set by code counts as a click too.
        connect(chkRischio[size_t(i)], &QCheckBox::toggled, this, [this, i] { chkRischio_Click(i); });
    // This signal also fires for changes made by code, so filling or clearing the lists recomputes
    // the level at each step.
    for (QComboBox* c : {cboInfiamma, cboSvilInc, cboPropInc})
        connect(c, &QComboBox::currentIndexChanged, this, &PaginaAmbienti::LivelloRischioIncendio);
}

PaginaAmbienti::~PaginaAmbienti() = default;

void PaginaAmbienti::CreaRischi()
{
    // Risk flags: four for safety, four for health, three cross-cutting.
    QGroupBox* cornici[] = {fraRischiSicurezza, fraRischiSalute, fraRischiTrasv};
    // Group g holds the flags from primo[g] up to, but not including, primo[g + 1]; the final 11
    // closes the last group.
    const int primo[] = {0, 4, 8, 11};
    for (int g = 0; g < 3; ++g) {
        for (int i = primo[g]; i < primo[g + 1]; ++i) {
            // Rows restart in each frame: flag 5 is in group 1, which starts at 4, so it is on row
            // 1 and its top is 260 + 280 = 540.
            const int top = 260 + (i - primo[g]) * 280;
            auto* c = new QCheckBox(QString::fromUtf8(DidascalieRischio[i]), cornici[g]);
            c->setObjectName(QStringLiteral("chkRischio(%1)").arg(i));
            Geo(c, 150, top, 3200, 260);
            chkRischio[size_t(i)] = c;
            auto* b = new QPushButton(cornici[g]);
            b->setObjectName(QStringLiteral("cmdRischio(%1)").arg(i));
            b->setAutoDefault(false);
            b->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogContentsView));
            b->setToolTip(QStringLiteral("Fattori di rischio"));
            Geo(b, 3450, top - 10, 450, 270);
            // The button appears only while its flag is ticked; chkRischio_Click keeps the two in
            // step.
            b->hide();
            cmdRischio[size_t(i)] = b;
        }
    }

    // Fire-risk level (module 8).
    fraLivRisInc->resize(fraLivRisInc->width(), Px(3000));
    Etichetta(QStringLiteral("Caratteristiche di infiammabilità delle"), fraLivRisInc, 120, 250, 3850);
    Etichetta(QStringLiteral("sostanze presenti"), fraLivRisInc, 120, 480, 3850);
    // The leading digit of each entry is its score: LivelloRischioIncendio reads the first
    // character, and the whole text is what gets stored. A caption changed at its start would
    // change the computed level.
    cboInfiamma = Lista("cboInfiamma", fraLivRisInc, 120, 760, 3850,
                        {QStringLiteral("1 - A basso tasso di infiammabilità"), QStringLiteral("2 - Infiammabili"),
                         QStringLiteral("3 - Altamente infiammabili")});
    Etichetta(QStringLiteral("Possibilità di sviluppo incendio"), fraLivRisInc, 120, 1180, 3850);
    cboSvilInc = Lista("cboSvilInc", fraLivRisInc, 120, 1430, 3850,
                       {QStringLiteral("1 - Scarsa"), QStringLiteral("2 - Favorita"), QStringLiteral("3 - Elevata")});
    Etichetta(QStringLiteral("Probabilità di propagazione dell'incendio"), fraLivRisInc, 120, 1850, 3850);
    cboPropInc = Lista("cboPropInc", fraLivRisInc, 120, 2100, 3850,
                       {QStringLiteral("1 - Bassa"), QStringLiteral("2 - Limitata"), QStringLiteral("3 - Notevole")});
    Etichetta(QStringLiteral("Livello di Rischio Incendio"), fraLivRisInc, 120, 2600, 2550);
    lblLivelloRischioInc = new QLabel(fraLivRisInc);
    lblLivelloRischioInc->setObjectName(QStringLiteral("lblLivelloRischioInc"));
    lblLivelloRischioInc->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The label ends at 2570 + 300 = 2870, which is why the frame was raised to 3000 from the 2000
    // it was created with.
    Geo(lblLivelloRischioInc, 2700, 2570, 1270, 300);
}

void PaginaAmbienti::ImpostaCampi()
{
    modTextEditBox::ImpostaCampo(*txtAmbiDes, 50);
    modTextEditBox::ImpostaCampo(*txtAmbiAtt, 150);
    // The order matches the Select in GrigliaAmbi, and other methods use the positions: 0 the
    // code, 1 the description, 2 the activity.
    ControlliScheda::ImpostaColonne(GridAmbi, {{"AmbiId", "Codice", 800}, {"AmbiDes", "Ambiente di lavoro", 2900}, {"AmbiAtt", "Descrizione attività", 3600}});
}

// It only adds to the hidden state left by the constructor and does not hide another module's
// frames, so it serves for one set-up of the page.
void PaginaAmbienti::ImpostaModulo(int m)
{
    // Module 9 shows the same button frame as module 8, but with the characteristics button alone,
    // and lower on the tab.
    if (m == 9) cmdMisurePreven->hide();
    if (m == 1) {
        fraRischiSicurezza->show();
        fraRischiSalute->show();
        fraRischiTrasv->show();
    } else if (m == 8) {
        fraTastiMisure->show();
        fraLivRisInc->show();
    } else if (m == 9) {
        fraTastiMisure->show();
        fraTastiMisure->move(fraTastiMisure->x(), Px(5000));
    }
    if (m == 8 || m == 9) cmdCaratteristiche->show();
    // With nothing beside it, the detail frame takes the full width of the grid, 12850.
    if (m != 1 && m != 8 && m != 9) FraAmbi->resize(Px(12850), FraAmbi->height());
}

bool PaginaAmbienti::Entra()
{
    const int m = ModuloCorrente;
    // The detail buttons stand just right of FraAmbi: it ends at 90 + 6765 = 6855 in modules 1, 8
    // and 9, and at 90 + 12850 = 12940 in the others.
    Finestra().PosaTastiDettaglio(ModuloTra(m, {1, 8, 9}) ? 6960 : 13050, 4545);
    // The grid comes back from the workers' and the measures' tabs, sized
    // as they had it; the risk flags of module 1 and the fire level of
    // module 8 stand beside it.
    if (ModuloTra(m, {1, 8}))
        PosaGriglia(parentWidget(), 90, 510, 7365, 3945, 2900, 3450);
    else
        PosaGriglia(parentWidget(), 90, 510, 12850, 3945, 2900, 8800);
    return true;
}

// Moves the one shared grid to the given tab and sizes it there. The last two arguments are column
// widths, and an activity width of 0 hides that column. On this tab, the width 7365 ends at 7455,
// clear of the frames that start at 7545.
void PaginaAmbienti::PosaGriglia(QWidget* scheda, int left, int top, int width, int height, int descrizione, int attivita)
{
    // This changes the grid's parent, which GridAmbi_DblClick later compares to learn on which tab
    // the grid stands.
    PosaSuScheda(GridAmbi, scheda, left, top);
    GridAmbi->resize(Px(width), Px(height));
    GridAmbi->setColumnHidden(2, attivita == 0);
    GridAmbi->setColumnWidth(1, Px(descrizione));
    if (attivita != 0) GridAmbi->setColumnWidth(2, Px(attivita));
}

// ---------------------------------------------------------------- transfers

void PaginaAmbienti::Mostra()
{
    const cAmbienti& a = *ambiente_;
    txtAmbiId->LetText(QString::number(a.AmbiId));
    txtAmbiDes->LetText(a.AmbiDes);
    txtAmbiAtt->LetText(a.AmbiAtt);
    // Each tick that changes runs chkRischio_Click, so the buttons of the loaded row appear
    // without further code here.
    for (int i = 0; i < 11; ++i) chkRischio[size_t(i)]->setChecked(a.AmbiRischio(i));
    // The stored texts are turned back into list positions. Each change recomputes the level from
    // the lists set so far, so the label passes through interim values.
    cboInfiamma->setCurrentIndex(cAmbienti::IndLivRischio(a.AmbiInfiamma));
    cboSvilInc->setCurrentIndex(cAmbienti::IndLivRischio(a.AmbiSvilInc));
    cboPropInc->setCurrentIndex(cAmbienti::IndLivRischio(a.AmbiPropInc));
    // The stored level last: it stands until a list is clicked.
    lblLivelloRischioInc->setText(a.AmbiLivRisInc);
}

// Copies only what the user edits. The company code is added by TrasferisciAmbiente, and the
// environment's own code is left alone.
void PaginaAmbienti::Riporta(cAmbienti& a) const
{
    a.AmbiDes = txtAmbiDes->text();
    a.AmbiAtt = txtAmbiAtt->text();
    for (int i = 0; i < 11; ++i) a.AmbiRischio(i) = chkRischio[size_t(i)]->isChecked();
    // The full entry is stored, such as "2 - Infiammabili"; a list without a choice gives an empty
    // text.
    a.AmbiInfiamma = cboInfiamma->currentText();
    a.AmbiSvilInc = cboSvilInc->currentText();
    a.AmbiPropInc = cboPropInc->currentText();
    a.AmbiLivRisInc = lblLivelloRischioInc->text();
}

// ------------------------------------------------------------ the detail

bool PaginaAmbienti::Controlla() const
{
    // Blanks do not count as a description. The focus is moved here, while any message is left to
    // the caller.
    if (txtAmbiDes->text().trimmed().isEmpty()) {
        txtAmbiDes->SetFocus();
        return false;
    }
    // Module 8 also requires a fire level in the label; the other modules do not look at it.
    return ModuloCorrente != 8 || !lblLivelloRischioInc->text().trimmed().isEmpty();
}

// The page keeps ownership; the pointer is valid only as long as the page lives.
cRecord* PaginaAmbienti::Record() const { return ambiente_.get(); }

void PaginaAmbienti::GrigliaAmbi()
{
    const qint64 ditta = Finestra().CodiceRecord();
    const QString sql = QStringLiteral("Select AmbiId, AmbiDes, AmbiAtt FROM Ambienti Where AmbiDittaCod = ") +
                        QString::number(ditta) + QStringLiteral(" Order by AmbiId ");
    ModClassi::CaricaGriglia(GridAmbi, sql, 0);
}

void PaginaAmbienti::Pulisci()
{
    for (QCheckBox* c : chkRischio) c->setChecked(false);
    for (QComboBox* c : {cboInfiamma, cboSvilInc, cboPropInc}) c->setCurrentIndex(-1);
    // Emptying the lists does not empty the label. From 3, 3, 3 the sums go 6 ("Medio"), 3
    // ("Basso") and 0, which matches no band and leaves "Basso", so the label is cleared after
    // them.
    lblLivelloRischioInc->clear();
    PaginaDettaglio::Pulisci();
}

void PaginaAmbienti::Abilita(bool abilita)
{
    const int m = ModuloCorrente;
    // Off for every module first; below, only modules 8 and 9 can turn it on again.
    fraTastiMisure->setEnabled(false);
    // Disabling a frame disables its contents, so the risk factor buttons work only while the
    // detail is open.
    if (m == 1)
        for (QGroupBox* g : {fraRischiSicurezza, fraRischiSalute, fraRischiTrasv}) g->setEnabled(abilita);
    if (m == 8) fraLivRisInc->setEnabled(abilita);
    if (m == 8 || m == 9) fraTastiMisure->setEnabled(abilita);
    PaginaDettaglio::Abilita(abilita);
}

int PaginaAmbienti::EliminaRiga(const QString&)
{
    return ModAziende::EliminaAmbiente(*ambiente_, txtAmbiId->text(), NomeUtente, 1);
}

void PaginaAmbienti::Duplica()
{
    long nuovo = 0;
    // The row to copy is named by the hidden code field, rounded to a whole number. The new key is
    // not used here, since the grid is loaded again.
    ambiente_->Copia(QString::number(std::lround(modFunzioni::ValoreVal(txtAmbiId->text()))), nuovo);
    Carica();
}

// ------------------------------------------------------------- risk flags

void PaginaAmbienti::chkRischio_Click(int Index)
{
    cmdRischio[size_t(Index)]->setVisible(chkRischio[size_t(Index)]->isChecked());
}

// ---------------------------------------------------------- fire-risk level

void PaginaAmbienti::LivelloRischioIncendio()
{
    // The scores of the three lists add up to 3 at the least and 9 at the most when all are
    // chosen: 2 + 3 + 2 = 7 gives "Medio", 3 + 3 + 2 = 8 gives "Elevato". A sum under 3 leaves the
    // label unchanged.
    int somma = 0;
    for (const QComboBox* c : {cboInfiamma, cboSvilInc, cboPropInc})
        somma += int(modFunzioni::ValoreVal(c->currentText().left(1)));
    if (somma >= 3 && somma <= 4)
        lblLivelloRischioInc->setText(QStringLiteral("Basso"));
    else if (somma >= 5 && somma <= 7)
        lblLivelloRischioInc->setText(QStringLiteral("Medio"));
    else if (somma >= 8 && somma <= 9)
        lblLivelloRischioInc->setText(QStringLiteral("Elevato"));
}

// ------------------------------------------------ the grid and the buttons

void PaginaAmbienti::ImpostaPagina(const QWidget* misure)
{
    // Held only to be compared with the grid's parent; the page does not own it.
    misure_ = misure;
    for (int i = 0; i < 11; ++i)
        connect(cmdRischio[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdRischio_Click(i); });
    connect(cmdCaratteristiche, &QPushButton::clicked, this, &PaginaAmbienti::cmdCaratteristiche_Click);
    connect(cmdMisurePreven, &QPushButton::clicked, this, &PaginaAmbienti::cmdMisurePreven_Click);
    // Qt gives a view a new selection model whenever its model is set, so this must follow that
    // step, and a later change of model would lose the connection.
    connect(GridAmbi->selectionModel(), &QItemSelectionModel::currentChanged, this, &PaginaAmbienti::GridAmbi_RowColChange);
    connect(GridAmbi, &QTableView::doubleClicked, this, &PaginaAmbienti::GridAmbi_DblClick);
}

void PaginaAmbienti::TrasferisciAmbiente()
{
    // The row is tied to the open company at each save, whatever the record held before.
    ambiente_->AmbiDittaCod = qint32(Finestra().CodiceRecord());
    Riporta(*ambiente_);
}

bool PaginaAmbienti::SalvaAmbientePrimaDi()
{
    cAmbienti& a = *ambiente_;
    TrasferisciAmbiente();
    // A code in the hidden field means an existing row, which is updated; without one the row is
    // inserted and the field then receives its key.
    if (modFunzioni::ValoreVal(txtAmbiId->text()) != 0) {
        // A refused update does not return here: the status is tested in the final return.
        a.Aggiorna(txtAmbiId->text(), NomeUtente);
    } else {
        a.Inserisci();
        // Both the status and the key are tested. On failure the hidden field stays without a
        // code, so the next attempt inserts again.
        if (a.StatoOper() != ModClassi::statoOk || a.AmbiId <= 0) return false;
        txtAmbiId->LetText(QString::number(a.AmbiId));
        // The record now holds the inserted row: a later Save updates it.
        a.LeggiNuovo(txtAmbiId->text(), NomeUtente, ModClassi::SenzaMessaggio, ModClassi::ConBlocco);
    }
    // A window keyed by the environment opens only for a saved one.
    return a.StatoOper() == ModClassi::statoOk && modFunzioni::ValoreVal(txtAmbiId->text()) > 0;
}

void PaginaAmbienti::cmdRischio_Click(int Index)
{
    // Edits in hand are written at every click, and a failed save opens nothing.
    if (!SalvaAmbientePrimaDi()) return;
    const qint32 ditta = qint32(Finestra().CodiceRecord());
    // Read after the save, because a new environment has its code only from then on.
    const qint32 ambiente = qint32(modFunzioni::ValoreVal(txtAmbiId->text()));
    // The lambda refers to the locals by reference, so it has to run before this method returns.
    Finestra().ApriFinestra(QStringLiteral("frmFattoriRischio"),
                            frmAziende::Come<IFattoriRischio>([&](IFattoriRischio& f) { f.ImpostaFattori(ditta, ambiente, qint16(Index)); },
                                                              Chiamata::Gestione));
}

// -------------------------------------------------- fire and emergency window

// The texts belong to one environment: a new one is checked and saved
// first, so that they are never kept under environment 0.
bool PaginaAmbienti::AmbienteRegistrato()
{
    // A saved environment passes at once and its edits in hand are not written, unlike in
    // cmdRischio_Click.
    if (modFunzioni::ValoreVal(txtAmbiId->text()) > 0) return true;
    if (!Controlla()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation,
                   ModSicurCant::TestoMessaggio(101));
        // The message box takes the focus, so it is given back afterwards. This also serves when
        // only the fire level is missing, a case in which Controlla moves no focus.
        PrimoCampo()->SetFocus();
        return false;
    }
    return SalvaAmbientePrimaDi();
}

void PaginaAmbienti::cmdCaratteristiche_Click()
{
    // Opens on tab 0 and hides tab 1; cmdMisurePreven_Click does the opposite, so the tab that
    // opens is never the hidden one.
    if (AmbienteRegistrato()) ApriMisurePrevenzione(0, 1);
}

void PaginaAmbienti::cmdMisurePreven_Click()
{
    if (AmbienteRegistrato()) ApriMisurePrevenzione(1, 0);
}

void PaginaAmbienti::ApriMisurePrevenzione(int nTab, int nascosta)
{
    // Without a loaded and stored company the window receives company 0.
    const qint32 ditta = Finestra().RecordCaricato() ? qint32(Finestra().CodiceRecord()) : 0;
    const qint32 ambiente = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtAmbiId->text()));
    // Taken from the field, not from the record, so the window shows the description as it stands
    // on screen.
    const QString descrizione = txtAmbiDes->text();
    Finestra().ApriFinestra(QStringLiteral("frmMisurePrevenzione"),
                            frmAziende::Come<IMisurePrevenzione>([&](IMisurePrevenzione& misure) {
                                misure.ImpostaAmbiente(nTab, ditta, ambiente, descrizione);
                                // A negative number hides nothing; the double click on the
                                // measures tab uses this to keep all tabs.
                                if (nascosta >= 0) misure.NascondiScheda(nascosta);
                            }));
}

// ------------------------------------------------------------------ grid

void PaginaAmbienti::GridAmbi_RowColChange()
{
    // On the workers' tab the workers' page follows the row.
    if (ModClassi::CaricamentoGriglia || !GrigliaQui()) return;
    // Reached only when the grid stands on this tab and is not being loaded; otherwise the row
    // changes of a load would each read a detail.
    LeggiDettaglioGriglia();
}

void PaginaAmbienti::GridAmbi_DblClick()
{
    const QModelIndex r = GridAmbi->currentIndex();
    // With no current row, as in an empty grid, a double click does nothing.
    if (!r.isValid()) return;
    if (GrigliaQui()) {
        ApriDettaglioGriglia();
        return;
    }
    // On another tab the chosen code is carried into this page's hidden field, because
    // ApriMisurePrevenzione reads the environment from there.
    txtAmbiId->LetText(QString::number(qint64(modFunzioni::ValoreVal(GridAmbi->model()->index(r.row(), 0).data()))));
    // The window opens only in module 8 and with the grid on the measures tab while that is
    // showing; on the workers' tab the double click just sets the code.
    if (GridAmbi->parentWidget() == misure_ && !misure_->isHidden() && ModuloCorrente == 8) {
        // The description has to be in its field before the call, which passes it on from there.
        txtAmbiDes->LetText(GridAmbi->model()->index(r.row(), 1).data().toString());
        ApriMisurePrevenzione(0, -1);
    }
}
