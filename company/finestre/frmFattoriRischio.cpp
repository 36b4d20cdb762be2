/*
 * Shows and edits the risk factors of one type, either those of the library, filed under company 0
 * and environment 0, or those of one environment of a company. Company, environment and type
 * select the rows of the grid and are written into each record saved. Form_Load creates the record
 * that the other methods work on, so it has to run before them. The texts pass between that record
 * and the five boxes through RecordInCampi and CampiInRecord. In an environment, the import
 * replaces the factors of the type with the library's, in a single transaction.
 */
#include "company/finestre/frmFattoriRischio.h"

#include "company/dati/ModTAVRO_Fattori.h"
#include "company/dati/cFattoriRischio.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace ui = platform::ui;
using modFunzioni::Px;

namespace {

// The grid starts at 90 and so ends at 2175, just above the risk-type frame at 2235.
constexpr int AltezzaGriglia = 2085;
// 90 + 2685 = 2775: the grid covers the frame, which ends at 2735, and stops short of the detail
// frame at 2835.
constexpr int AltezzaGrigliaAmbiente = 2685; // over the risk-type frame

void Geo(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// The position in this list is the type's code: the combo's index goes into tipoRischio and from
// there into FariTipo, so "Macchine" is stored as 1. New types go at the end; reordering would
// move the stored factors to another type.
const char* const Tipologie[] = {"Strutture", "Macchine", "Impianti Elettrici",
                                 "Incendio -Esplosioni", "Agenti chimici", "Agenti fisici",
                                 "Agenti biologici", "Agenti cancerogeni", "Organizzazione del lavoro",
                                 "Fattori psicologici", "Fattori ergonomici"};

} // namespace

frmFattoriRischio::frmFattoriRischio(QWidget* parent) : FinestraArchivio<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmFattoriRischio"));
    setWindowTitle(QStringLiteral("Fattori di rischio"));
    // Qt deletes the window once it is closed, so it must be created with new and not used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* modello = new ModelloRecordset(Grid);
    // Field names and headings are paired by position, so the two lists must keep the same order
    // and length.
    modello->ImpostaColonne({QStringLiteral("FariId"), QStringLiteral("FariFattore"), QStringLiteral("FariNote"),
                             QStringLiteral("FariConseguenze"), QStringLiteral("FariMisure"), QStringLiteral("FariDpi")},
                            {QStringLiteral("Codice"), QStringLiteral("Fattore di rischio"), QStringLiteral("Note"),
                             QStringLiteral("Conseguenze"), QStringLiteral("Misure di prevenzione e protezione attuate"),
                             QStringLiteral("DPI utilizzati")});
    Grid->setModel(modello);
    Grid->installEventFilter(this);
    Geo(Grid, 90, 90, 14100, AltezzaGriglia);
    Grid->setColumnWidth(0, Px(800));
    // Column 4, the prevention measures, is the wide one. The total is 800 + 4 x 2000 + 4550 =
    // 13350, within the grid's 14100.
    for (int c = 1; c <= 5; ++c) Grid->setColumnWidth(c, Px(c == 4 ? 4550 : 2000));

    fraTipoRischio = new QGroupBox(this);
    fraTipoRischio->setObjectName(QStringLiteral("fraTipoRischio"));
    Geo(fraTipoRischio, 90, 2235, 14100, 500);
    auto* tipologia = new QLabel(QStringLiteral("Tipologia"), fraTipoRischio);
    Geo(tipologia, 120, 130, 1100, 300);
    cboFattRischio = new QComboBox(fraTipoRischio);
    cboFattRischio->setObjectName(QStringLiteral("cboFattRischio"));
    for (const char* t : Tipologie) cboFattRischio->addItem(QString::fromUtf8(t));
    cboFattRischio->setCurrentIndex(-1);
    Geo(cboFattRischio, 1300, 100, 4000, 330);

    fraDett = new QGroupBox(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    Geo(fraDett, 90, 2835, 14100, 4200);
    auto* codice = new QLabel(QStringLiteral("Codice"), fraDett);
    Geo(codice, 120, 180, 2300, 300);
    txtFariId = new usrText(fraDett);
    txtFariId->setObjectName(QStringLiteral("txtFariId"));
    txtFariId->setEnabled(false);
    txtChiave = txtFariId;
    riattivaDopoErrore_ = true;
    Geo(txtFariId, 2600, 150, 900, 300);
    const char* const etichette[] = {"Fattore di rischio", "Note", "Conseguenze",
                                     "Misure di prevenzione\ne protezione attuate", "DPI utilizzati"};
    for (int i = 0; i < 5; ++i) {
        // The boxes are 720 apart and 660 high: the last starts at 550 + 4 x 720 = 3430 and ends
        // at 4090, inside the frame's 4200.
        const int top = 550 + i * 720;
        auto* l = new QLabel(QString::fromUtf8(etichette[i]), fraDett);
        Geo(l, 120, top, 2400, 600);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* t = new QPlainTextEdit(fraDett);
        t->setObjectName(QStringLiteral("rtbDes(%1)").arg(i));
        Geo(t, 2600, top, 11350, 660);
        rtbDes[size_t(i)] = t;
    }

    auto bottone = [this](const char* nome, const char* testo, int left, int width) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        // In a dialog, Qt makes push buttons auto-default, and Enter could then press one of them.
        b->setAutoDefault(false);
        Geo(b, left, 7150, width, 400);
        return b;
    };
    cmdNuovo = bottone("cmdNuovo", "&Nuovo", 90, 1200);
    // One button under two names: a change of state made through either pointer is seen through
    // the other.
    cmdSalva = cmdRegistra = bottone("cmdRegistra", "&Registra", 1390, 1200);
    cmdAnnulla = bottone("cmdAnnulla", "&Annulla", 2690, 1200);
    cmdElimina = bottone("cmdElimina", "&Elimina", 3990, 1200);
    cmdRipristina = bottone("cmdRipristina", "Importa Fattori di rischio  (default)", 10390, 3800);
    cmdRipristina->setToolTip(QStringLiteral("Importa/Ripristina i valori iniziali"));
    setFixedSize(Px(14300), Px(7700));

    // The activated signal comes only from a choice of the user, not from setCurrentIndex, so
    // Form_Load has to call the handler itself.
    connect(cboFattRischio, &QComboBox::activated, this, [this](int) { cboFattRischio_Click(); });
    connect(Grid, &QTableView::doubleClicked, this, &frmFattoriRischio::Grid_DblClick);
    connect(cmdNuovo, &QPushButton::clicked, this, [this] { cmdNuovo_Click(); });
    connect(cmdRegistra, &QPushButton::clicked, this, &frmFattoriRischio::cmdRegistra_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
    connect(cmdElimina, &QPushButton::clicked, this, [this] { cmdElimina_Click(); });
    connect(cmdRipristina, &QPushButton::clicked, this, &frmFattoriRischio::cmdRipristina_Click);
}

frmFattoriRischio::~frmFattoriRischio() = default;

void frmFattoriRischio::Form_Load()
{
    if (!IniziaCaricamento()) return;
    // Created before anything else is loaded: the grid's query reads the record's TipoOper, and
    // cboFattRischio_Click does nothing while the record is missing.
    fattore_ = std::make_unique<cFattoriRischio>();
    Didascalia();
    if (ModoLibreria()) {
        // The library's factors are the rows with both codes at 0. In the other mode company,
        // environment and type are left as they were set before loading.
        DittaCod = 0;
        AmbiId = 0;
        cboFattRischio->setCurrentIndex(0);
        cboFattRischio_Click();
        fraTipoRischio->setEnabled(true);
        cboFattRischio->setEnabled(true);
    } else {
        Grid->resize(Grid->width(), Px(AltezzaGrigliaAmbiente));
        // The grid was created before the frame and would lie beneath it; raising it hides the
        // frame, which has no use when the type is fixed.
        Grid->raise();
        fraTipoRischio->setEnabled(false);
    }
    Ripristina();
}

cRecord* frmFattoriRischio::Record() { return fattore_.get(); }

void frmFattoriRischio::Didascalia()
{
    setWindowTitle(QStringLiteral("Fattori di rischio") + QStringLiteral(" - ") + cFattoriRischio::DesRischio(tipoRischio));
}

void frmFattoriRischio::cboFattRischio_Click()
{
    if (!fattore_) return;
    // The index is the type's code. It is set before the caption and the grid, which both read it.
    tipoRischio = qint16(cboFattRischio->currentIndex());
    Didascalia();
    Aggiorna_Griglia();
}

void frmFattoriRischio::Aggiorna_Griglia()
{
    // The same three conditions select the rows to delete in SostituisciConDefault, and
    // CampiInRecord writes the same three values. They must stay aligned, or a saved factor would
    // not appear in its own list.
    const QString sql = QStringLiteral("Select * from ") + QStringLiteral("Fattori_Rischio") +
                        QStringLiteral(" Where FariDittaCod = ") + QString::number(DittaCod) +
                        QStringLiteral(" And FariAmbiId = ") + QString::number(AmbiId) + QStringLiteral(" And FariTipo = ") +
                        QString::number(tipoRischio) + QStringLiteral(" Order by FariId ");
    ModClassi::CaricaGriglia(Grid, sql, fattore_->TipoOper);
}

void frmFattoriRischio::OnOffControlliForm()
{
    const bool inattivo = AbilitaPulsanti();
    cmdRipristina->setVisible(!ModoLibreria());
    // The import follows New, so it cannot be started while the window's state keeps New disabled.
    cmdRipristina->setEnabled(cmdNuovo->isEnabled());
    fraDett->setEnabled(!inattivo);
}

void frmFattoriRischio::PulisciCampi()
{
    for (QPlainTextEdit* t : rtbDes) t->clear();
    fattore_->Pulisci();
}

void frmFattoriRischio::MettiFuoco() { rtbDes[0]->setFocus(); }

void frmFattoriRischio::RecordInCampi()
{
    // With no operation under way the boxes and the key keep what they show.
    if (fattore_->TipoOper == ModClassi::tipoNessuna) return;
    txtFariId->LetText(QString::number(fattore_->FariId));
    for (int i = 0; i <= 4; ++i) rtbDes[size_t(i)]->setPlainText(fattore_->FariDes(i));
}

bool frmFattoriRischio::ControllaDati()
{
    // One filled box is enough: a factor with only its notes passes, and so does one holding just
    // a space, since the text is not trimmed. In library mode a type must also be chosen, because
    // its index is saved with the factor.
    bool vuoti = true;
    for (QPlainTextEdit* t : rtbDes)
        if (!t->toPlainText().isEmpty()) vuoti = false;
    if (vuoti || (ModoLibreria() && cboFattRischio->currentIndex() < 0)) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        PosizionaFocus();
        return false;
    }
    return true;
}

void frmFattoriRischio::Grid_DblClick()
{
    if (Grid->isEnabled()) SelezionaRiga();
}

void frmFattoriRischio::CampiInRecord()
{
    // The three keys come from the window and not from the row read, so a saved factor belongs to
    // the list on screen. FariDes(i) follows the order of the boxes, with 0 the factor itself and
    // 4 the protective equipment.
    fattore_->FariDittaCod = DittaCod;
    fattore_->FariAmbiId = AmbiId;
    fattore_->FariTipo = tipoRischio;
    for (int i = 0; i <= 4; ++i) fattore_->FariDes(i) = rtbDes[size_t(i)]->toPlainText();
}

void frmFattoriRischio::cmdRipristina_Click()
{
    // In library mode the codes are 0 and 0, so the replacement would delete the very defaults it
    // is meant to copy.
    if (ModoLibreria()) return;
    // Without defaults of the type the import would only empty the environment.
    if (!ModTAVRO::EsistonoFattoriRischioDefault(tipoRischio)) {
        ui::MsgBox(QStringLiteral("Nessun fattore di rischio predefinito per la tipologia \"") +
                       cFattoriRischio::DesRischio(tipoRischio) +
                       QStringLiteral("\": i fattori di rischio dell'ambiente restano invariati.") +
                       QStringLiteral("\r\n") +
                       QStringLiteral("I fattori predefiniti si inseriscono da \"Archivi di base\", \"Fattori di rischio\"."),
                   ui::vbOKOnly | ui::vbInformation, windowTitle());
        return;
    }
    // The two questions, both with No as default, are asked only when there are rows to lose; an
    // empty list is filled at once.
    if (Grid->model()->rowCount() > 0) {
        const int stile = ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2;
        const QString prima =
            QStringLiteral("Tutti le descrizioni dei fattori di rischio per la tipologia selezionata verranno eliminate.") +
            QStringLiteral("\r\n") +
            QStringLiteral("Verranno inserite le descrizioni presenti nella tabella 'Fattori di Rischio'. ") +
            QStringLiteral("\r\n") + QStringLiteral("Confermi l'operazione?");
        if (ui::MsgBox(prima, stile, windowTitle()) != ui::vbYes) return;
        if (ui::MsgBox(QStringLiteral("Sei proprio sicuro di proseguire con l'eliminazione delle descrizioni dei "
                                      "fattori di rischio?"),
                       stile, windowTitle()) != ui::vbYes)
            return;
    }
    // The result is not needed here: the window is brought up to date either way and shows the
    // factors actually stored.
    SostituisciConDefault();
    Ripristina();
}

// Deletes the factors of this company, environment and type, then copies the defaults of the type.
// The copy's result is the transaction's, so a failed copy also undoes the deletion.
bool frmFattoriRischio::SostituisciConDefault()
{
    return ModClassi::InTransazione([&] {
        const QString sql = QStringLiteral("Delete * from ") + QStringLiteral("Fattori_Rischio") +
                            QStringLiteral(" Where FariDittaCod = ") + QString::number(DittaCod) +
                            QStringLiteral(" And FariAmbiId = ") + QString::number(AmbiId) +
                            QStringLiteral(" And FariTipo = ") + QString::number(tipoRischio);
        ModClassi::Connessione().Execute(sql);
        // The copy runs nested in this transaction and has shown its own
        // failure: then the old factors come back.
        return ModTAVRO::CopiaFattoriRischioDefault(DittaCod, false, tipoRischio, AmbiId);
    });
}

// Accepting and rejecting a dialog both end here, so the unloading runs once for either. It comes
// before the base call, which closes the window and so leads to its deletion.
void frmFattoriRischio::done(int r)
{
    Form_Unload();
    QDialog::done(r);
}
