/*
 * Builds the pick-list windows and lets the user choose one catalogue row from them.
 * DefinizioneFinestraScelta turns a window name into a table, a title and columns, and frmScelta
 * lays out its search controls and grid from that. The base class runs Form_Load when the window
 * is shown, which restores the saved state and binds the grid; each search or header click then
 * builds the statement again. A choice does not return the grid's data: ScegliRiga takes the key
 * from column 0, reads the row again from its table and closes the window. Search column, sort
 * column, clauses and the choice flag live in ModSicurCant and are shared between windows.
 */
#include "forms/frmScelta.h"

#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/ModSicurCant_interno.h"
#include "forms/frmSceltaGriglia.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {

using modFunzioni::Px;

// Captions hold accented letters such as "Città", so the literals are read as UTF-8.
ColonnaScelta Col(const char* caption, const char* campo, ColonnaScelta::Genere tipo = ColonnaScelta::Testo,
                  bool nascosta = false, const char* formato = "")
{
    return ColonnaScelta{QString::fromUtf8(caption), QString::fromUtf8(campo), tipo, nascosta, QString::fromUtf8(formato)};
}

// The grid starts disabled, and ScegliRiga refuses a disabled grid, so nothing can be chosen
// before a bind.
QTableView* NuovaGriglia(QWidget* parent, const QString& nome)
{
    QTableView* g = FinestraComune::GrigliaScelta(parent, nome); // every column locked
    g->horizontalHeader()->setSectionsClickable(true);
    g->horizontalHeader()->setHighlightSections(false);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 4);
    // The grid owns its model. It is set here, before the window connects to selectionModel(),
    // because setModel() gives the view a new selection model and a connection to the earlier one
    // would no longer fire.
    g->setModel(new ModelloRecordset(g));
    g->setEnabled(false);
    return g;
}

// Grid columns of the framework and display formats of the delegate.
void ImpostaColonne(QTableView* griglia, const QList<ColonnaScelta>& colonne)
{
    QList<ModSicurCant::ColonnaGriglia> cg;
    QVector<FormatoColonna> formati;
    for (const ColonnaScelta& c : colonne) {
        ModSicurCant::ColonnaGriglia g;
        g.Caption = c.Caption;
        g.DataField = c.DataField;
        FormatoColonna f;
        // Both lists get one entry per column in the same order, so position i describes grid
        // column i in each. CosiImpUni brings its own format "0,00", while AnatId has none and
        // falls back to "0". Dates ignore Formato and use a fixed pattern.
        switch (c.Tipo) {
        case ColonnaScelta::Numero:
            g.FormatType = 1;
            g.Format = c.Formato.isEmpty() ? QStringLiteral("0") : c.Formato;
            f = FormatoColonna{1, g.Format, 1};
            break;
        case ColonnaScelta::Data:
            g.FormatType = 1;
            g.Format = QStringLiteral("dd/MM/yyyy");
            f = FormatoColonna{1, g.Format, 2};
            break;
        case ColonnaScelta::Testo:
            f = FormatoColonna{0, QString(), 0};
            break;
        }
        cg << g;
        formati << f;
    }
    ModSicurCant::ImpostaColonneGriglia(griglia, cg);
    Formati(griglia)->ImpostaFormati(formati);
}

// Applied after each bind as well as in the constructors, so the key column stays hidden whatever
// the bind does to the columns.
void Nascondi(QTableView* griglia, const QList<ColonnaScelta>& colonne)
{
    for (int i = 0; i < colonne.size(); ++i) griglia->setColumnHidden(i, colonne.at(i).Nascosta);
}

// First row current (on the first column shown), as a grid shows it once bound.
void PrimaRiga(QTableView* griglia, const QList<ColonnaScelta>& colonne)
{
    // An empty list keeps no current cell; index(0, 0) would be invalid there anyway.
    if (!griglia->model() || griglia->model()->rowCount() == 0) return;
    // Skips the hidden key: in frmHAttivita column 0 is hidden, so c ends at 1; in frmHCantieri
    // the code is shown and c stays 0. If every column were hidden, c would pass the end and
    // column 0 is used.
    int c = 0;
    while (c < colonne.size() && colonne.at(c).Nascosta) ++c;
    griglia->setCurrentIndex(griglia->model()->index(0, c < colonne.size() ? c : 0));
}

void SvuotaGriglia(QTableView* griglia)
{
    // An empty recordset replaces the old rows, so a failed statement cannot leave rows of the
    // previous search on show. The grid is disabled too, which makes ScegliRiga return at once.
    if (auto* m = qobject_cast<ModelloRecordset*>(griglia->model())) m->ImpostaRecordset(platform::db::Recordset());
    griglia->setEnabled(false);
}

// A key read as a number: its leading number, 0 when there is none, with a
// leading blank when it is not negative.
QString ChiaveNumerica(const QString& testo)
{
    // Text without a number gives 0, so the condition is still complete SQL and compares the key
    // with 0. A key of 12 becomes " 12", and -3 stays "-3".
    const double n = ModSicurCant::interno::Val(testo);
    return (n >= 0 ? QStringLiteral(" ") : QString()) + ModSicurCant::NumeroSQL(n);
}

// With no current cell this answers row 0, which may not exist. ScegliRiga therefore checks for an
// empty grid before relying on it.
int RigaCorrente(QTableView* griglia)
{
    const QModelIndex i = griglia->currentIndex();
    return i.isValid() ? i.row() : 0;
}

} // namespace

// Column order matters beyond display: column 0 supplies the key for the Where clause, and a
// header click passes on the column's index as the sort column. Insert new columns after the key.
DefinizioneScelta DefinizioneFinestraScelta(const QString& nome)
{
    using C = ColonnaScelta;
    DefinizioneScelta d;
    d.Nome = nome;
    if (nome == QLatin1String("frmHAttivita")) {
        d.Titolo = QStringLiteral("Elenco attività di cantiere");
        d.Sorgente = QStringLiteral("Anag_Attivita");
        // Narrower than the default 11500, so the constructor leaves out cmdOper and gives its
        // space to the search fields.
        d.Larghezza = 6000;
        d.Colonne = {Col("Codice", "AnatId", C::Numero, true), Col("Descrizione attività di cantiere", "AnatDes")};
    } else if (nome == QLatin1String("frmHCostiSicurezza")) {
        d.Titolo = QStringLiteral("Elenco Costi della sicurezza");
        d.Sorgente = QStringLiteral("Anag_Costi_Sicurezza");
        d.Colonne = {Col("Codice", "CosiId", C::Numero, true), Col("Descrizione costi della sicurezza", "CosiDes"),
                     Col("Imp. unitario", "CosiImpUni", C::Numero, false, "0,00")};
    } else if (nome == QLatin1String("frmHMisurePrev")) {
        d.Titolo = QStringLiteral("Elenco testi misure eliminazione rischi da interferenze ");
        d.Sorgente = QStringLiteral("Misure_Prevenzione_Cant");
        d.Colonne = {Col("Codice", "MiprId", C::Numero, true), Col("Testo", "MiprDes")};
    } else if (nome == QLatin1String("frmHSchedeGrafici")) {
        d.Titolo = QStringLiteral("Elenco Schede grafici");
        d.Sorgente = QStringLiteral("Anag_Schede_Grafici");
        d.Colonne = {Col("Codice", "SkgrId", C::Numero, true), Col("Descrizione grafico", "SkgrDes"),
                     Col("Documento da allegare", "SkgrDoc")};
    } else if (nome == QLatin1String("frmHCompatibilita")) {
        d.Titolo = QStringLiteral("Elenco testi compatibilità interferenze delle attività");
        d.Sorgente = QStringLiteral("Compatibilita");
        d.Colonne = {Col("Codice", "CompId", C::Numero, true), Col("Testo", "CompDes")};
    } else if (nome == QLatin1String("frmHCantieri")) {
        d.Titolo = QStringLiteral("Elenco cantieri");
        d.Sorgente = QStringLiteral("Cantieri");
        d.Colonne = {Col("Cod.", "CantCod", C::Numero), Col("Denominazione", "CantRaso"),
                     Col("Indirizzo", "CantInd"), Col("Città", "CantCitta"),
                     Col("Data inizio lavori", "CantDataIniLav", C::Data),
                     Col("Data fine lavori", "CantDataFineLav", C::Data)};
    } else if (nome == QLatin1String("frmHSchedeAttivita")) {
        d.Titolo = QStringLiteral("Elenco Schede rischio attività");
        d.Sorgente = QStringLiteral("qSchedeAttivita");
        d.Colonne = {Col("Codice", "SkriId", C::Numero, true), Col("Attività di cantiere", "AnatDes"),
                     Col("Descrizione scheda", "SkriDes"), Col("Documento allegato", "SkriDoc")};
    } else if (nome == QLatin1String("frmHComuni")) {
        d.Titolo = QStringLiteral("Help Comuni");
        d.Sorgente = QStringLiteral("Comuni");
        // The region's name comes from Regioni; the row chosen is read from Comuni alone.
        d.Elenco = QStringLiteral("Comuni LEFT JOIN Regioni ON Comuni.ComuReg = Regioni.RegiCod");
        d.Larghezza = 7995;
        // The code is compared as quoted text. Read as a number, a code such as "001" would turn
        // into 1 and no longer match.
        d.ChiaveTesto = true;
        d.Colonne = {Col("Codice", "ComuCod"), Col("Descrizione", "ComuDes"), Col("Prov.", "ComuProv"),
                     Col("Prefisso", "ComuPreTel"), Col("C.A.P.", "ComuCap"), Col("Regione", "RegiDes")};
    } else {
        // An unknown name is reported through an empty Nome; the other fields keep their defaults,
        // so callers must test Nome before building a window.
        d.Nome.clear();
        return d;
    }
    // Only frmHComuni sets its own join; the other windows list the same source they read the
    // chosen row from.
    if (d.Elenco.isEmpty()) d.Elenco = d.Sorgente;
    return d;
}

// ---- what the pick-lists share ----------------------------------------------

FinestraElenco::FinestraElenco(QWidget* parent, long altezza, long larghezza, bool ricerca)
    : QDialog(parent), altezza_(altezza), larghezza_(larghezza), ricerca_(ricerca)
{
}

// Form_Load must set aperta_ itself. While it is set, showing the window again does not reload;
// done() clears it, so the same object loads afresh at its next opening.
void FinestraElenco::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!aperta_) Form_Load();
}

void FinestraElenco::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Resizes before the load, such as the one asked for in the constructor, go through untouched.
    if (aperta_) ModSicurCant::DimensionaForm(this, altezza_, larghezza_);
}

bool FinestraElenco::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Works only because the derived constructors install this filter on Grid. Returning true
    // consumes the key, so Enter does not also reach the grid's own handling.
    if (oggetto == Grid && FinestraComune::Invio(evento)) {
        ScegliRiga();
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void FinestraElenco::done(int esito)
{
    if (aperta_) {
        // Accepting, rejecting and closing the dialog all arrive here. The flag is cleared before
        // saving, so a second call saves nothing, and a window that was never loaded cannot
        // overwrite the stored position.
        aperta_ = false;
        ModSicurCant::SalvaPosizione(this, false, ricerca_);
    }
    QDialog::done(esito);
}

// ---- window with a search -------------------------------------------------

frmScelta::frmScelta(const DefinizioneScelta& def, QWidget* parent)
    : FinestraElenco(parent, def.Altezza, def.Larghezza, true), def_(def)
{
    setObjectName(def_.Nome);
    setWindowTitle(def_.Titolo);
    setModal(true);
    const int w = Px(def_.Larghezza);
    const int h = Px(def_.Altezza + 105);
    resize(w, h);

    fraRicerca = new QGroupBox(QStringLiteral("Ricerca"), this);
    fraRicerca->setObjectName(QStringLiteral("fraRicerca"));
    fraRicerca->setGeometry(4, 2, w - 8, 50);
    // Only the exact width 11500 counts as wide; 6000 and 7995 do not.
    const bool larga = def_.Larghezza == 11500;
    // Takes off the frame's outer margin (8), its inner margins (16) and, in wide windows, the
    // 24-pixel button with its 6-pixel gap.
    const int spazio = w - 8 - 16 - (larga ? 30 : 0);
    cmbRicerca = new QComboBox(fraRicerca);
    cmbRicerca->setObjectName(QStringLiteral("cmbRicerca"));
    cmbRicerca->setGeometry(8, 20, spazio * 35 / 100, 22);
    cmbFiltro = new QComboBox(fraRicerca);
    cmbFiltro->setObjectName(QStringLiteral("cmbFiltro"));
    cmbFiltro->setGeometry(cmbRicerca->geometry().right() + 6, 20, spazio * 20 / 100, 22);
    TxtValIni = new QLineEdit(fraRicerca);
    TxtValIni->setObjectName(QStringLiteral("TxtValIni"));
    // The field takes what the two combos leave. With w = 400 in a narrow window, spazio is 376,
    // the combos end at 138 and 218, and the field starts at 224 with width 160. It ends at 383,
    // the last pixel of the 376 that begin at 8.
    TxtValIni->setGeometry(cmbFiltro->geometry().right() + 6, 20, spazio - cmbFiltro->geometry().right() + 8 - 6, 22);
    if (larga) {
        cmdOper = new QToolButton(fraRicerca);
        cmdOper->setObjectName(QStringLiteral("cmdOper"));
        cmdOper->setGeometry(TxtValIni->geometry().right() + 6, 18, 24, 24);
    }
    Grid = NuovaGriglia(this, QStringLiteral("Grid"));
    Grid->setGeometry(4, 56, w - 8, h - 60);
    ImpostaColonne(Grid, def_.Colonne);
    Nascondi(Grid, def_.Colonne);

    // activated fires only on a user's choice, so filling or selecting in the combos from code
    // does not start a search. textChanged also fires on changes made by code, which is why
    // Form_Load blocks it.
    connect(cmbRicerca, &QComboBox::activated, this, [this] { cmbRicerca_Click(); });
    connect(cmbFiltro, &QComboBox::activated, this, [this] { cmbFiltro_Click(); });
    connect(TxtValIni, &QLineEdit::textChanged, this, [this] { Filtra(); });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) { Grid_HeadClick(k); });
    connect(Grid, &QTableView::doubleClicked, this, [this] { ScegliRiga(); });
    Grid->installEventFilter(this);
}

void frmScelta::Form_Load()
{
    // Set first, so that closing the window saves its position even if a later step of the load
    // went wrong.
    aperta_ = true;
    // Each opening starts as the window was designed: no value typed.
    {
        // Without the blocker, clearing old text would run Filtra before the saved search state
        // has been read.
        const QSignalBlocker blocco(TxtValIni);
        TxtValIni->clear();
    }
    try {
        ModSicurCant::LeggiPosizione(this, false, true);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        // Filtra returns at once while this flag is off, so it is forced on here; otherwise a
        // failed read of the settings could leave the list unbound.
        ModSicurCant::FiltroAttivo = true;
    }
    ModSicurCant::DimensionaForm(this, def_.Altezza, def_.Larghezza);
    Filtra();
    AdattaColonne(Grid);
    // Clears a choice left by an earlier window, so closing this one without choosing is not taken
    // for a selection.
    ModSicurCant::SwScelta = 0;
}

void frmScelta::cmbRicerca_Click()
{
    // currentIndex() is -1 when nothing is selected; qMax turns that into column 0. The column is
    // stored before RiempiOperatori runs.
    ModSicurCant::ColonnaRicerca = QString::number(qMax(0, cmbRicerca->currentIndex()));
    ModSicurCant::RiempiOperatori(this);
}

void frmScelta::cmbFiltro_Click() { Filtra(); }

QString frmScelta::Filtra()
{
    // With the filter off the grid keeps what it shows.
    if (!ModSicurCant::FiltroAttivo) return QString();
    QString sql;
    try {
        // Must come before the statement is put together, which reads the shared filter and sort
        // clauses. They are joined on without a blank, so each has to bring its own leading space.
        ModSicurCant::CostruisciFiltro(this, QString(), true);
        sql = QStringLiteral("Select * From ") + def_.Elenco + ModSicurCant::ClausolaFiltro +
              ModSicurCant::ClausolaOrdinamento;
        // The statement reads from Elenco, but the bind is given the plain table name: for
        // frmHComuni that is "Comuni", not the join. As sql is already filled, a statement refused
        // here is still returned.
        ModSicurCant::AssociaGriglia(this, def_.Sorgente, sql, true, QStringLiteral("grid"));
    } catch (const platform::Errore& e) {
        // A refused statement: the warning, an empty list, the window stays usable.
        SvuotaGriglia(Grid);
        ModClassi::AvvisoErrore(e);
    }
    Nascondi(Grid, def_.Colonne);
    PrimaRiga(Grid, def_.Colonne);
    return sql;
}

void frmScelta::Grid_HeadClick(int colonna)
{
    // The index is stored for the sort clause, so one outside the defined columns is dropped
    // first.
    if (colonna < 0 || colonna >= def_.Colonne.size()) return;
    ModSicurCant::ColonnaOrdinamento = QString::number(colonna);
    Filtra();
}

namespace {
// Reads the chosen row and closes the pick-list. When no row could be read
// the caller must not take the row read before as chosen.
void LeggiRigaScelta(QDialog* finestra, const QString& sql)
{
    try {
        ModSicurCant::LeggiRiga(finestra, sql);
    } catch (const platform::Errore& e) {
        ModSicurCant::SwScelta = 0;
        ModClassi::AvvisoErrore(e);
    }
    // Runs after a failed read too, so an accepted dialog alone does not prove that a row was
    // read; SwScelta at 0 tells the opener there is none.
    finestra->accept();
}
} // namespace

void frmScelta::ScegliRiga()
{
    // Covers Enter or a double click on an empty list or after a failed bind, where row 0 would
    // not exist.
    if (!Grid->isEnabled() || !Grid->model() || Grid->model()->rowCount() == 0) return;
    const QString campo = def_.Colonne.at(0).DataField;
    // Hiding a column affects only the view, so the key is still readable from column 0. For site
    // 12 in frmHCantieri the statement ends in "Where CantCod =  12", with a second blank from
    // ChiaveNumerica.
    const QString valore = TestoCella(Grid, RigaCorrente(Grid), 0);
    QString sql;
    if (def_.ChiaveTesto)
        sql = QStringLiteral("Select * From ") + def_.Sorgente + QStringLiteral(" Where ") + campo +
              QStringLiteral(" = '") + modFunzioni::ApiciSQL(valore) + u'\'';
    else
        sql = QStringLiteral("Select * From ") + def_.Sorgente + QStringLiteral(" Where ") + campo +
              QStringLiteral(" = ") + ChiaveNumerica(valore);
    LeggiRigaScelta(this, sql);
}

// ---- activities and their risk sheets -----------------------------------------

namespace {
// Built once and returned by reference, so the constructor and later binds work from the same
// columns. ColonneSchede does likewise.
const QList<ColonnaScelta>& ColonneAttivita()
{
    static const QList<ColonnaScelta> c = {Col("Codice", "AnatId", ColonnaScelta::Numero, true),
                                           Col("Descrizione", "AnatDes")};
    return c;
}
const QList<ColonnaScelta>& ColonneSchede()
{
    static const QList<ColonnaScelta> c = {Col("Codice", "SkriId", ColonnaScelta::Numero, true),
                                           Col("Descrizione", "SkriDes")};
    return c;
}
// Used for the base class's resize handling, the constructor and Form_Load, which must agree or
// the window would be set to different sizes.
constexpr long AltezzaAttivitaSchede = 5500;
constexpr long LarghezzaAttivitaSchede = 10000;
} // namespace

frmHAttivitaSchede::frmHAttivitaSchede(QWidget* parent)
    : FinestraElenco(parent, AltezzaAttivitaSchede, LarghezzaAttivitaSchede, false)
{
    setObjectName(QStringLiteral("frmHAttivitaSchede"));
    setWindowTitle(QStringLiteral("Elenco attività - Schede rischio"));
    setModal(true);
    const int w = Px(LarghezzaAttivitaSchede);
    const int h = Px(AltezzaAttivitaSchede + 105);
    resize(w, h);
    Grid = NuovaGriglia(this, QStringLiteral("Grid"));
    Grid->setGeometry(4, 4, w / 2 - 6, h - 8);
    GridSkri = NuovaGriglia(this, QStringLiteral("GridSkri"));
    // Two equal halves with 4-pixel margins and gap: with w = 600, Grid covers 4 to 297 and
    // GridSkri 302 to 595.
    GridSkri->setGeometry(w / 2 + 2, 4, w / 2 - 6, h - 8);
    ImpostaColonne(Grid, ColonneAttivita());
    ImpostaColonne(GridSkri, ColonneSchede());
    Nascondi(Grid, ColonneAttivita());
    Nascondi(GridSkri, ColonneSchede());

    connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // While the activities are being bound, moving the current cell would load the sheets
        // early, and Form_Load loads them right afterwards anyway.
        if (caricando_) return;
        // A key that reads as 0 leaves the sheets already shown in place.
        if (ModSicurCant::interno::Val(TestoCella(Grid, RigaCorrente(Grid), 0)) != 0)
            CaricaSchede();
    });
    // Only the activities grid is connected to a choice; GridSkri just shows the sheets of the
    // current activity.
    connect(Grid, &QTableView::doubleClicked, this, [this] { ScegliRiga(); });
    Grid->installEventFilter(this);
}

void frmHAttivitaSchede::Form_Load()
{
    aperta_ = true;
    ModSicurCant::LeggiPosizione(this, false, false);
    ModSicurCant::DimensionaForm(this, AltezzaAttivitaSchede, LarghezzaAttivitaSchede);
    CaricaAttivita();
    // Must follow CaricaAttivita, which makes the first activity current; the sheets are selected
    // by that row's key.
    CaricaSchede();
    for (QTableView* g : {Grid, GridSkri}) AdattaColonne(g);
    ModSicurCant::SwScelta = 0;
}

void frmHAttivitaSchede::CaricaAttivita()
{
    caricando_ = true;
    try {
        const QString sql = QStringLiteral("Select * From ") + QStringLiteral("Anag_Attivita");
        ModSicurCant::AssociaGriglia(this, QStringLiteral("Anag_Attivita"), sql, true, QStringLiteral("grid"));
    } catch (const platform::Errore& e) {
        SvuotaGriglia(Grid);
        ModClassi::AvvisoErrore(e);
    }
    Nascondi(Grid, ColonneAttivita());
    // Done while caricando_ is still set, so making the first row current does not trigger the
    // handler.
    PrimaRiga(Grid, ColonneAttivita());
    caricando_ = false;
}

void frmHAttivitaSchede::CaricaSchede()
{
    try {
        const QString sql = QStringLiteral("Select * From ") + QStringLiteral("Anag_Schede_Rischio") +
                            QStringLiteral(" Where SkriAnatId = ") + ChiaveNumerica(TestoCella(Grid, RigaCorrente(Grid), 0));
        ModSicurCant::AssociaGriglia(this, QString(), sql, true, QStringLiteral("GridSkri"));
    } catch (const platform::Errore& e) {
        SvuotaGriglia(GridSkri);
        ModClassi::AvvisoErrore(e);
    }
    // PrimaRiga is not called here, so no sheet is made current by this method.
    Nascondi(GridSkri, ColonneSchede());
}

// The choice is the activity, read again from Anag_Attivita; whatever is selected in GridSkri
// plays no part in it.
void frmHAttivitaSchede::ScegliRiga()
{
    if (!Grid->isEnabled() || !Grid->model() || Grid->model()->rowCount() == 0) return;
    const QString sql = QStringLiteral("Select * From ") + QStringLiteral("Anag_Attivita") + QStringLiteral(" Where ") +
                        QStringLiteral("AnatId") + QStringLiteral(" = ") + ChiaveNumerica(TestoCella(Grid, RigaCorrente(Grid), 0));
    LeggiRigaScelta(this, sql);
}
