// The company window's workers page (tab 9) with its grid's display
// formats, its grids' handlers and the launcher of the current module's
// evaluation window.
#include "company/finestre/frmAziende_Lavoratori.h"
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Ambienti.h"

#include "company/dati/EliminaAzienda.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/cMMCLavoratori.h"
#include "exposure/dati/IFinestreValori.h"
#include "forms/AzioniAzienda.h"
#include "forms/ControlliScheda.h"
#include "forms/modTextEditBox.h"
#include "forms/modTextEditBox_Formati.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <cmath>
#include <initializer_list>

using namespace ControlliScheda;
using modFunzioni::Px;

namespace {

// Display of the worker grid's cells: yes/no as "Si"/"No" (Null "No"), the
// results in their number formats, a zero as dashes.
class DelegatoLavoratori : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Reads the value from the recordset behind the model, so that Null and the numeric type are
    // still known when the format is chosen. The model's plain text is the fallback for another
    // kind of model, an invalid index, a closed recordset or a column whose field is not in the
    // query. Painting and TestoGrigliaLavo both come here.
    static QString Testo(const QModelIndex& i)
    {
        const auto* m = qobject_cast<const ModelloRecordset*>(i.model());
        if (!m || !i.isValid()) return i.data().toString();
        auto& rs = const_cast<ModelloRecordset*>(m)->Recordset();
        const int campo = rs.IsOpen() ? rs.IndiceCampo(m->Campo(i.column())) : -1;
        if (campo < 0) return i.data().toString();
        const QVariant v = rs.Valore(i.row(), campo);
        const QString formato = Formato(i.column());
        // These are LavoPrimoSoccorso and LavoPrevIncendi. They are handled before the Null test
        // below, so that a Null reads "No"; a value other than zero, 1 or -1 alike, reads "Si".
        if (i.column() == 4 || i.column() == 5)
            return !v.isNull() && modFunzioni::ValoreVal(v) != 0 ? QStringLiteral("Si") : QStringLiteral("No");
        // A Null result skips the number format, so it does not get the dashes of a stored zero.
        if (formato.isEmpty() || v.isNull()) return modFunzioni::NullAStringa(v);
        return modTextEditBox::FormattaNumero(modFunzioni::ValoreDouble(v), formato);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call comes first because it fills the text from the model, which would
        // overwrite the one set here.
        QStyledItemDelegate::initStyleOption(o, i);
        o->text = Testo(i);
    }

private:
    // The cases are column positions in the list of ImpostaCampi. A format has sections for
    // positive, negative and zero values: in column 6 a level of 87 shows as 87.0 and a zero as
    // three dashes, in column 10 a zero shows as four. Columns without a case are shown as plain
    // text.
    static QString Formato(int colonna)
    {
        switch (colonna) {
        case 0:
        case 16: return QStringLiteral("0");
        case 6:
        case 7: return QStringLiteral("0.0;;\\---");
        case 8:
        case 9:
        case 18:
        case 19: return QStringLiteral("0.0#;;\\---");
        case 10:
        case 12:
        case 14: return QStringLiteral("0.00;;\\----");
        default: return QString();
        }
    }
};

// Worker columns of each module (besides code, name and task) and the
// caption of its evaluation button ("" leaves the button hidden).
struct ColonneModulo {
    // An initializer_list does not own its elements. They stay valid here because the table below
    // is a namespace-scope constant initialised in place; a ColonneModulo filled from
    // shorter-lived lists would be left dangling.
    std::initializer_list<int> moduli;
    std::initializer_list<int> colonne;
    const char* valutazione;
};
// The column numbers are positions in ImpostaCampi's list: module 5 shows 8, 9, 18 and 19, that is
// A(8) MB, A(8) CI, AbP MB and Abp CI. A column inserted in the middle of that list shifts these
// numbers, the cases of Formato and the Si/No test, so new ones are best added at the end.
const ColonneModulo ColonneLavoratori[] = {
    {{1, 8, 9}, {4, 5}, ""},
    {{3}, {3}, "Valutazione Esposizione Rischio Chimico"},
    {{4}, {6, 7}, "Dati Esposizione Rischio Rumore"},
    {{5}, {8, 9, 18, 19}, "Dati Esposizione Rischio Vibrazioni"},
    {{6}, {10, 11}, "Valutazione Rischio MMC"},
    {{19}, {12, 13}, "Valutazione Rischio MMC"},
    {{20}, {14, 15}, "Valutazione Rischio MMC"},
    {{7}, {16, 17}, "Valutazione Rischio VDT"},
};

} // namespace

// Only creates and places the controls. The columns come with ImpostaCampi, the handlers with
// ImpostaPagina, and the module's columns and button with ImpostaModulo.
PaginaLavoratori::PaginaLavoratori(QWidget* parent, IOspiteAzienda* finestra, PaginaAmbienti* ambienti)
    : PaginaDettaglio(parent, finestra), ambienti_(ambienti), lavoratore_(std::make_unique<cLavoratori>())
{
    RiempiScheda(this, parent);
    ControlliScheda::Etichetta(QStringLiteral("Ambiente"), this, 90, 150, 1200);
    lblAmbi = Valore("lblAmbi", this, 90, 510, 3810);
    chkTuttiLavo = new QCheckBox(QStringLiteral("Visualizza tutti i dipendenti"), this);
    chkTuttiLavo->setObjectName(QStringLiteral("chkTuttiLavo"));
    // The space above this switch is for the environment grid, which Entra places at 960 with a
    // height of 2835: it ends at 3795, just before 3900.
    Geo(chkTuttiLavo, 90, 3900, 3810, 300);
    GridLavo = ControlliScheda::Griglia("GridLavo", this, 4000, 90, 8940, 3900);
    ControlliScheda::Etichetta(QStringLiteral("Totale lavoratori"), this, 4000, 4050, 1500);
    lblTotaleLav = Valore("lblTotaleLav", this, 5550, 4050, 1500);
    fraLavo = Riquadro("fraLavo", QString(), this, 90, 4450, 12850, 2000);
    // Carries the worker's key unseen; deletion, duplication and the evaluation button read it
    // from here.
    txtLavoId = ControlliScheda::CampoNascosto(QStringLiteral("txtLavoId"), fraLavo);
    ControlliScheda::Etichetta(QStringLiteral("Nominativo"), fraLavo, 120, 300, 1300);
    txtNomi = Campo(QStringLiteral("txtNomi"), fraLavo, 1450, 300, 5000);
    ControlliScheda::Etichetta(QStringLiteral("Mansione"), fraLavo, 120, 700, 1300);
    txtMans = Campo(QStringLiteral("txtMans"), fraLavo, 1450, 700, 5000);
    ControlliScheda::Etichetta(QStringLiteral("Note"), fraLavo, 120, 1100, 1300);
    txtNote = Campo(QStringLiteral("txtNote"), fraLavo, 1450, 1100, 5000);
    chkPrimoSoccorso = new QCheckBox(QStringLiteral("Addetto al primo soccorso"), fraLavo);
    chkPrimoSoccorso->setObjectName(QStringLiteral("chkPrimoSoccorso"));
    Geo(chkPrimoSoccorso, 1450, 1550, 3200, 300);
    chkPrevIncendi =
        new QCheckBox(QStringLiteral("Addetto alla prevenzione incendi e gestione delle emergenze"), fraLavo);
    chkPrevIncendi->setObjectName(QStringLiteral("chkPrevIncendi"));
    chkPrevIncendi->setToolTip(chkPrevIncendi->text());
    Geo(chkPrevIncendi, 4700, 1550, 6000, 300);
    cmdValutaLav = Bottone("cmdValutaLav", QString(), fraLavo, 6650, 1000, 3900);
    cmdValutaLav->hide();
    // Qt passes the disabled state on to the children, so this also locks the fields, the two
    // switches and the evaluation button inside the frame.
    fraLavo->setEnabled(false);
    // A view does not take ownership of its delegate; the grid passed as parent is what deletes
    // it.
    GridLavo->setItemDelegate(new DelegatoLavoratori(GridLavo));
}

// Defined here because the header only declares cLavoratori, and unique_ptr needs the complete
// type to delete it.
PaginaLavoratori::~PaginaLavoratori() = default;

void PaginaLavoratori::ImpostaCampi()
{
    for (usrText* t : {txtNomi, txtMans, txtNote}) modTextEditBox::ImpostaCampo(*t, 100);
    // This order is the numbering used by ColonneLavoratori and the delegate. Fields are found by
    // name, so the query in Carica may list them differently: LavoAbpMB is the tenth field there
    // and column 18 here.
    ImpostaColonne(GridLavo, {{"LavoId", "Codice", 800},
                              {"LavoRaso", "Nominativo", 2900},
                              {"LavoMans", "Mansione", 2200},
                              {"LavoRischioChimico", "Valutazione", 1300},
                              {"LavoPrimoSoccorso", "Soccorso", 1050},
                              {"LavoPrevIncendi", "Incendi", 1050},
                              {"LavoLpeakMax", "Lpeak", 800},
                              {"ValoreLex", "  Lex", 800},
                              {"LavoA8MB", "A(8) MB", 950},
                              {"LAVOA8CI", "A(8) CI", 950},
                              {"LammIndiceNiosh", "I.R. Niosh", 1150},
                              {"LammAreaNiosh", "     Area", 900},
                              {"LammIndiceMaxSnook", "I.R. Snook", 1200},
                              {"LammAreaSnook", "     Area", 900},
                              {"LammIndiceOcra", "I.R. Ocra", 1150},
                              {"LammAreaOcra", "     Area", 900},
                              {"LavoTempoVdt", "Tempo", 800},
                              {"LavoRischioVdt", "    Rischio", 1150},
                              {"LavoAbpMB", "AbP MB", 950},
                              {"LavoAbpCI", "Abp CI", 950}});
}

void PaginaLavoratori::ImpostaModulo(int m)
{
    const int colonne = GridLavo->model()->columnCount();
    // Code, name and task (0 to 2) stay visible. The rest is hidden first, so that columns of a
    // module set earlier do not remain.
    for (int c = 3; c < colonne; ++c) GridLavo->setColumnHidden(c, true);
    for (const ColonneModulo& voce : ColonneLavoratori) {
        // No module stands in two rows of the table, so at most one row applies; a module found in
        // none keeps just the first three columns.
        if (!ModuloTra(m, voce.moduli)) continue;
        for (int c : voce.colonne) GridLavo->setColumnHidden(c, false);
        cmdValutaLav->setText(QString::fromUtf8(voce.valutazione));
    }
    // Module 5 shows four result columns of 950. With the usual widths the total would be 800 +
    // 2900 + 2200 + 3800 = 9700, over the grid's 8940; narrowed, it is 8600.
    if (m == 5) {
        GridLavo->setColumnWidth(1, Px(2300));
        GridLavo->setColumnWidth(2, Px(1700));
    }
    // This list, not the caption, makes the button appear: a module given a caption in
    // ColonneLavoratori must be added here too. The two switches move to the right-hand side, at
    // 300 and 600, above the button at 1000.
    if (ModuloTra(m, {3, 4, 5, 6, 7, 19, 20})) {
        cmdValutaLav->show();
        chkPrimoSoccorso->move(Px(6650), Px(300));
        chkPrevIncendi->move(Px(6650), Px(600));
    }
}

QString PaginaLavoratori::TestoGrigliaLavo(int riga, int colonna) const
{
    return DelegatoLavoratori::Testo(GridLavo->model()->index(riga, colonna));
}

void PaginaLavoratori::Mostra()
{
    const cLavoratori& l = *lavoratore_;
    txtLavoId->LetText(QString::number(l.LavoId));
    txtNomi->LetText(l.LavoRaso);
    txtMans->LetText(l.LavoMans);
    txtNote->LetText(l.LavoNote);
    chkPrimoSoccorso->setChecked(l.LavoPrimoSoccorso);
    chkPrevIncendi->setChecked(l.LavoPrevIncendi);
}

void PaginaLavoratori::Riporta(cLavoratori& l) const
{
    // The environment is no field of this page: it is the key kept by the environment page, which
    // GridAmbi_RowColChange updates from the row chosen. LavoId is not written here, so the record
    // keeps its own.
    l.LavoAmbiId = qint32(modFunzioni::ValoreVal(ambienti_->txtAmbiId->text()));
    l.LavoRaso = txtNomi->text();
    l.LavoMans = txtMans->text();
    l.LavoNote = txtNote->text();
    l.LavoPrimoSoccorso = chkPrimoSoccorso->isChecked();
    l.LavoPrevIncendi = chkPrevIncendi->isChecked();
}

// The name is the one required field, and blanks alone do not count as a name.
bool PaginaLavoratori::Controlla() const { return !txtNomi->text().trimmed().isEmpty(); }

cRecord* PaginaLavoratori::Record() const { return lavoratore_.get(); }

void PaginaLavoratori::Carica()
{
    const QString codice = QString::number(Finestra().CodiceRecord());
    QString filtro;
    if (!chkTuttiLavo->isChecked()) {
        const QTableView* ambienti = ambienti_->GridAmbi;
        const QModelIndex r = ambienti->currentIndex();
        // Without a current row the empty value is still turned into a number, so the filter is
        // added all the same: having no environment chosen does not fall back to listing all the
        // workers.
        const QVariant ambiente = r.isValid() ? ambienti->model()->index(r.row(), 0).data() : QVariant();
        filtro = QStringLiteral(" And LavoAmbiId = ") + QString::number(qint64(modFunzioni::ValoreVal(ambiente)));
    }
    // The left join keeps workers without a manual-handling row, whose Lamm fields come out Null.
    // ValoreLex is the sum of a level and its LavoElex term: with LavoValRumore 'G', 84 and 1.5
    // give 85.5; with another value the LavoLexw pair is added instead.
    const QString sql = QStringLiteral(
                            "Select LavoId, LavoRaso, LavoMans, LavoPrimoSoccorso, LavoPrevIncendi, LavoRischioChimico, "
                            "LavoLpeakMax, LavoA8MB, LavoA8CI, LavoAbpMB, LavoAbpCI, LavoTempoVdt, LavoRischioVdt, "
                            "LammIndiceOcra, LammAreaOcra, "
                            "IIf([LavoValRumore]='G',[LavoLexd1]+[LavoElexd1],[LavoLexw]+[LavoElexw]) AS ValoreLex, "
                            "LammIndiceNiosh, LammAreaNiosh, LammIndiceMaxSnook, LammAreaSnook, LammPesoIndRischio "
                            "FROM Lavoratori_Tavro LEFT JOIN Lavoratori_MMC ON Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId "
                            " Where LavoDittaCod = ") +
                        codice + filtro + QStringLiteral(" Order by LavoId ");
    ModClassi::CaricaGriglia(GridLavo, sql, 0);
    // Cleared before counting, so that a closed connection or a failed query leaves the total
    // blank and not the one of the previous list.
    lblTotaleLav->clear();
    try {
        if (!ModClassi::ConnessioneAperta()) return;
        // Uses the same filter as the list, but without the join, so each worker counts once.
        const QString conteggio = QStringLiteral("Select Count(LavoId) as TotLavoratori  FROM Lavoratori_Tavro Where LavoDittaCod = ") +
                                  codice + filtro;
        platform::db::Recordset rs = ModClassi::Connessione().Execute(conteggio);
        if (!rs.Eof())
            lblTotaleLav->setText(QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("TotLavoratori"))))));
    } catch (const platform::Errore&) {
    }
}

// The same deletions as the stress window's.
int PaginaLavoratori::EliminaRiga(const QString&)
{
    return ModAziende::EliminaLavoratore(*lavoratore_, txtLavoId->text(), NomeUtente, 1);
}

void PaginaLavoratori::Duplica()
{
    const long id = std::lround(modFunzioni::ValoreVal(txtLavoId->text()));
    long nuovo = 0;
    // Worker and manual-handling row are copied within one InTransazione call, and the lambda's
    // result is true only when both went through. Copia gives the new key back in nuovo; zero or
    // less counts as a failure even with a good state.
    ModClassi::InTransazione([&] {
        lavoratore_->Copia(QString::number(id), nuovo);
        if (lavoratore_->StatoOper() != ModClassi::statoOk || nuovo <= 0) return false;
        cMMCLavoratori mmc;
        const int esito = mmc.CopiaValutazione(qint32(id), qint32(nuovo));
        if (esito == ModClassi::statoNonTrovato) {
            // No evaluation to copy: an empty one for the copy.
            mmc.Pulisci();
            mmc.LammLavoId = qint32(nuovo);
            mmc.Inserisci();
            return mmc.StatoOper() == ModClassi::statoOk;
        }
        return esito == ModClassi::statoOk;
    });
    // Reloads whatever the outcome, so the grid shows what is really stored.
    Carica();
}

// ------------------------------------------------ the grids and the evaluation

void PaginaLavoratori::ImpostaPagina()
{
    // A selection model is replaced when its view gets another model, so both grids need their
    // model before this runs; setting a new one later would lose these connections.
    connect(GridLavo->selectionModel(), &QItemSelectionModel::currentChanged, this, &PaginaLavoratori::GridLavo_RowColChange);
    connect(GridLavo, &QTableView::doubleClicked, this, &PaginaLavoratori::GridLavo_DblClick);
    connect(ambienti_->GridAmbi->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PaginaLavoratori::GridAmbi_RowColChange);
    connect(ambienti_->GridAmbi, &QTableView::doubleClicked, this, &PaginaLavoratori::GridAmbi_DblClick);
    connect(cmdValutaLav, &QPushButton::clicked, this, &PaginaLavoratori::cmdValutaLav_Click);
    // Connected to clicked, which a setChecked from code does not emit: code that changes the
    // switch must itself reload the list and set the buttons.
    connect(chkTuttiLavo, &QCheckBox::clicked, this, &PaginaLavoratori::chkTuttiLavo_Click);
}

bool PaginaLavoratori::Entra()
{
    // The environments on the left, their descriptions only.
    ambienti_->PosaGriglia(parentWidget(), 90, 960, 3810, 2835, 2750, 0);
    // The rows are needed first, because PrimoAmbiente chooses among them. When it finds none, the
    // detail buttons are not moved to this tab.
    ambienti_->GrigliaAmbi();
    if (!AzioniAzienda::PrimoAmbiente(ambienti_->GridAmbi, ambienti_->txtAmbiId, lblAmbi)) return false;
    Finestra().PosaTastiDettaglio(13050, 4545);
    return true;
}

void PaginaLavoratori::Scelta(bool corrente)
{
    // The detail buttons are shared with other tabs, so nothing is done when this one is left. On
    // coming back with the switch still on, they are held back again.
    if (corrente) LiberaTasti(!chkTuttiLavo->isChecked());
}

void PaginaLavoratori::LiberaTasti(bool liberi)
{
    Finestra().AbilitaTastoDettaglio(TastoDettaglio::Tutti, liberi);
    Finestra().AbilitaTastoDettaglio(TastoDettaglio::Nuovo, liberi);
}

void PaginaLavoratori::chkTuttiLavo_Click()
{
    Carica();
    const bool perAmbiente = !chkTuttiLavo->isChecked();
    ambienti_->GridAmbi->setEnabled(perAmbiente);
    LiberaTasti(perAmbiente);
}

void PaginaLavoratori::TrasferisciLavoratore()
{
    // Riporta leaves the company code out, so it is added here.
    lavoratore_->LavoDittaCod = qint32(Finestra().CodiceRecord());
    Riporta(*lavoratore_);
}

void PaginaLavoratori::DopoRegistra(int tipoPrima)
{
    // After an insert the hidden field still lacks the new key, and cmdValutaLav_Click reads it
    // there right after saving. A worker that was read from the database already has it.
    if (tipoPrima != ModClassi::tipoTrovato && lavoratore_->StatoOper() == ModClassi::statoOk)
        txtLavoId->LetText(QString::number(lavoratore_->LavoId));
}

bool PaginaLavoratori::GrigliaAmbientiQui() const
{
    // The environment grid is a single widget moved from tab to tab, so its signals reach this
    // page wherever it sits; its parent tells whether it is here. isHidden looks at the tab's own
    // state, not at whether the whole window is on screen.
    return ambienti_->GridAmbi->parentWidget() == parentWidget() && !parentWidget()->isHidden();
}

void PaginaLavoratori::GridAmbi_RowColChange()
{
    // Reloading a grid also changes its current row, and those changes are no choice of the user.
    if (ModClassi::CaricamentoGriglia || !GrigliaAmbientiQui()) return;
    QTableView* GridAmbi = ambienti_->GridAmbi;
    const QModelIndex r = GridAmbi->currentIndex();
    if (!r.isValid()) return;
    // The key field and the grid's row must agree before the reload: Carica filters by the row,
    // while Riporta later stores the key from the field.
    ambienti_->txtAmbiId->LetText(QString::number(qint64(modFunzioni::ValoreVal(GridAmbi->model()->index(r.row(), 0).data()))));
    lblAmbi->setText(GridAmbi->model()->index(r.row(), 1).data().toString());
    Carica();
}

void PaginaLavoratori::GridAmbi_DblClick()
{
    // The environment's key is put in by its own page.
    const QModelIndex r = ambienti_->GridAmbi->currentIndex();
    if (!r.isValid() || !GrigliaAmbientiQui()) return;
    lblAmbi->setText(ambienti_->GridAmbi->model()->index(r.row(), 1).data().toString());
}

void PaginaLavoratori::GridLavo_RowColChange()
{
    // An evaluation window reloading the grid leaves the worker in the detail.
    if (ModClassi::CaricamentoGriglia || ValutazioneAperta) return;
    LeggiDettaglioGriglia();
}

void PaginaLavoratori::GridLavo_DblClick()
{
    // With all the workers listed, a row may belong to an environment other than the one in
    // txtAmbiId, and saving it would move the worker there through Riporta.
    if (chkTuttiLavo->isChecked()) return;
    ApriDettaglioGriglia();
}

void PaginaLavoratori::cmdValutaLav_Click()
{
    if (!Controlla()) {
        PrimoCampo()->SetFocus();
        return;
    }
    // The outcome is not taken from the call but from the record's state and the two keys tested
    // below.
    Registra();
    cLavoratori& l = *lavoratore_;
    // The evaluation writes its rows under the worker's key: it opens only
    // for a worker whose save went through.
    const qint32 chiave = qint32(modFunzioni::ValoreVal(txtLavoId->text()));
    if (l.StatoOper() != ModClassi::statoOk || chiave <= 0 || l.LavoId <= 0) {
        txtNomi->SetFocus();
        return;
    }
    const qint32 ditta = qint32(Finestra().CodiceRecord());
    const int m = ModuloCorrente;
    // Must be set before a window opens: its grid reloads change the current row, and
    // GridLavo_RowColChange would then read another worker into the detail.
    ValutazioneAperta = true;
    // The re-read takes the results the evaluation stored on the worker's
    // row, and makes the record's next save an update.
    auto rileggi = [&l] { l.Leggi(QString::number(l.LavoId), ModClassi::SenzaMessaggio); };
    // Passed as the preparation step of ApriFinestra, so the window knows company and worker
    // before it is shown.
    const auto valutazione =
        frmAziende::Come<IValutazioneLavoratore>([&](IValutazioneLavoratore& v) { v.ImpostaLavoratore(ditta, l.LavoId); });
    bool aperta = false;
    if (m == 3) {
        aperta = Finestra().ApriFinestra(QStringLiteral("frmAssociaValori"), frmAziende::Come<IAssociaValori>([&](IAssociaValori& a) {
                                  a.ImpostaAssociazione(1, ditta, chiave, QString());
                              }));
        // The re-read is done even when the window did not open; the grid is reloaded only if it
        // did.
        rileggi();
        if (aperta) Carica();
    } else if (m == 4 || m == 5) {
        // The noise window takes the instrument error as a number (the label
        // only shows it), saved or not.
        aperta = m == 4 ? Finestra().ApriFinestra(QStringLiteral("frmValRumori"), frmAziende::Come<IValutazioneRumore>([&](IValutazioneRumore& v) {
                                           v.ImpostaLavoratore(ditta, l.LavoId);
                                           v.ImpostaErroreStrumentoRumore(Finestra().ErroreStrumento());
                                       }))
                        : Finestra().ApriFinestra(QStringLiteral("frmValVibrazioni"), valutazione);
        // The window has reloaded the grid at each recomputation.
        if (aperta) GridLavo->setEnabled(false);
        rileggi();
    } else if (m == 6 || m == 19 || m == 20 || m == 7) {
        aperta = Finestra().ApriFinestra(m == 7 ? QStringLiteral("frmValVdt") : QStringLiteral("frmValMMC"),
                              valutazione);
        rileggi();
        if (aperta) {
            Carica();
            // Keeps another row from being chosen while this worker is still in the detail.
            GridLavo->setEnabled(false);
        }
    }
    txtNomi->SetFocus();
    // Lowered last, because the reloads above also move the grid's current row. An early return
    // added after the flag is raised must lower it too, or row changes would go on being ignored.
    ValutazioneAperta = false;
}
