// Tab 4 of the site window: the workers of the contractors on the site,
// their grid and count, and the worker in the detail, new ones stored with
// their link on the site.
#include "site/finestre/frmCantieri_Lavoratori.h"

#include "company/dati/IAmbienti.h"
#include "company/dati/cLavoratori.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/finestre/frmCantieri_Imprese.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace ControlliScheda;

namespace {

QString N(qint64 v) { return QString::number(v); }

QCheckBox* Casella(const char* nome, const char* testo, QWidget* padre, int left, int top)
{
    auto* c = new QCheckBox(QString::fromUtf8(testo), padre);
    c->setObjectName(QString::fromLatin1(nome));
    Geo(c, left, top, 4200, 270);
    return c;
}

} // namespace

// The workers' table, its key and company columns, the link's key column and the routine that
// associates the workers are passed to the base class, so the names here must match the database.
PaginaCantiereLavoratori::PaginaCantiereLavoratori(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese)
    : PaginaCantiereAssociati(finestra, imprese, {"Lavoratori_Tavro", "LavoId", "LavoDittaCod", "RelaLavoId", &ModTAVRO::AssociaLavoratoriImpresa, 2900, 4080}),
      lavoratore_(std::make_unique<cLavoratori>())
{
}

PaginaCantiereLavoratori::~PaginaCantiereLavoratori() = default;

void PaginaCantiereLavoratori::Crea()
{
    chkTuttiLavo = new QCheckBox(QStringLiteral("Visualizza tutti i dipendenti"), this);
    chkTuttiLavo->setObjectName(QStringLiteral("chkTuttiLavo"));
    Geo(chkTuttiLavo, 90, 120, 3800, 300);
    GridLavo = ControlliScheda::Griglia("GridLavo", this, 4170, 900, 7400, 2900);
    GridLavo->setModel(new ModelloRecordset(GridLavo));
    ImpostaColonne(GridLavo, {{"LavoId", "Codice", 800}, {"LavoRaso", "Nominativo", 3500}, {"LavoMans", "Mansione", 2800}});
    QLabel* l27 = Etichetta(QStringLiteral("Totale lavoratori"), this, 4170, 3850, 1600);
    l27->setObjectName(Indice("lblFieldLabel", 27));
    lblTotaleLav = Valore("lblTotaleLav", this, 5800, 3850, 800);
    fraLavo = Riquadro("fraLavo", QStringLiteral("Lavoratore"), this, 90, 4250, 10400, 1450);
    // Never shown: it just carries the worker's id, written by CaricaCampiLavoratore. Id() reads
    // the record instead.
    txtLavoId = Campo(QStringLiteral("txtLavoId"), fraLavo, 0, 0, 10);
    txtLavoId->hide();
    Etichetta(QStringLiteral("Nominativo"), fraLavo, 120, 280, 1200);
    txtNomi = Campo(QStringLiteral("txtNomi"), fraLavo, 1400, 280, 4500);
    Etichetta(QStringLiteral("Mansione"), fraLavo, 120, 680, 1200);
    txtMans = Campo(QStringLiteral("txtMans"), fraLavo, 1400, 680, 4500);
    lblAmbiente = Etichetta(QStringLiteral("Ambiente"), fraLavo, 120, 1080, 1200);
    lblAmbiente->setObjectName(QStringLiteral("lblAmbiente"));
    cboAmbienti = Lista("cboAmbienti", fraLavo, 1400, 1050, 3950, {});
    cmdNuovoAmbi = Bottone("cmdNuovoAmbi", QStringLiteral("..."), fraLavo, 5400, 1050, 500, AltezzaCampo);
    cmdNuovoAmbi->setToolTip(QStringLiteral("Nuovo ambiente"));
    // The environment is chosen only for a new worker. StatoDettaglio shows these three in mode 1,
    // and Controlla takes the hidden list as a sign that no choice is needed.
    for (QWidget* w : std::initializer_list<QWidget*>{lblAmbiente, cboAmbienti, cmdNuovoAmbi}) w->hide();
    chkPrimoSoccorso = Casella("chkPrimoSoccorso", "Addetto al primo soccorso", fraLavo, 6100, 230);
    chkPrevIncendi = Casella("chkPrevIncendi", "Addetto alla prevenzione incendi", fraLavo, 6100, 520);
    chkPonteggio = Casella("chkPonteggio", "Addetto montaggio/smontaggio ponteggio", fraLavo, 6100, 810);
    chkDemolizione = Casella("chkDemolizione", "Addetto alle opere di demolizione", fraLavo, 6100, 1100);
    Collega(GridLavo, fraLavo);

    connect(cmdNuovoAmbi, &QPushButton::clicked, this, &PaginaCantiereLavoratori::cmdNuovoAmbi_Click);
    // The clicked signal comes from the user alone, so a setChecked in code does not reload the
    // grid.
    connect(chkTuttiLavo, &QCheckBox::clicked, this, &PaginaCantiereLavoratori::chkTuttiLavo_Click);
}

void PaginaCantiereLavoratori::ImpostaModulo(int modulo)
{
    // Visible everywhere; each flag only where its plan uses it.
    chkPonteggio->setEnabled(modulo == 13);
    // A disabled box is still filled from the record and written back by ScriviLavoratore, so a
    // scaffolding flag set in module 13 survives a save made in module 14.
    chkDemolizione->setEnabled(modulo == 14);
}

void PaginaCantiereLavoratori::ImpostaCampi()
{
    FinestraComune::Imposta(*txtNomi, 100, 0);
    FinestraComune::Imposta(*txtMans, 100, 0);
}

cRecord* PaginaCantiereLavoratori::Record() const { return lavoratore_.get(); }

qint32 PaginaCantiereLavoratori::Id() const { return lavoratore_->LavoId; }

bool PaginaCantiereLavoratori::UnaImpresa() const { return !chkTuttiLavo->isChecked(); }

// The list and the count use the same source text `da`, so the total always covers the same
// workers as the grid. The sort order is added to the list alone, as a single count has nothing to
// sort.
void PaginaCantiereLavoratori::Carica()
{
    const QString da = Collegati(chkTuttiLavo->isChecked());
    ModClassi::CaricaGriglia(GridLavo, QStringLiteral("Select LavoId, LavoRaso, LavoMans") + da + Ordine(), 0);
    // Cleared first, so a count that fails leaves an empty label and not the total of the previous
    // company.
    lblTotaleLav->clear();
    try {
        platform::db::Recordset rs =
            ModClassi::Connessione().Execute(QStringLiteral("Select Count(LavoId) as TotLavoratori ") + da);
        lblTotaleLav->setText(rs.Eof() ? QStringLiteral("0") : N(qint64(modFunzioni::ValoreVal(rs.Fields(0)))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

// isHidden looks at the list's own state, not at whether the tab is on screen. In mode 1 an index
// of -1 means nothing is chosen, so a company without environments needs one created before a
// worker can be stored.
bool PaginaCantiereLavoratori::Controlla() const
{
    // The list offers only the company's environments: one of them must be
    // chosen for a new worker.
    return !txtNomi->text().trimmed().isEmpty() && (cboAmbienti->isHidden() || cboAmbienti->currentIndex() >= 0);
}

void PaginaCantiereLavoratori::CaricaCampiLavoratore()
{
    const cLavoratori& l = *lavoratore_;
    txtLavoId->LetText(N(l.LavoId));
    txtNomi->LetText(l.LavoRaso);
    txtMans->LetText(l.LavoMans);
    chkPrimoSoccorso->setChecked(l.LavoPrimoSoccorso);
    chkPrevIncendi->setChecked(l.LavoPrevIncendi);
    chkPonteggio->setChecked(l.LavoPonteggio);
    chkDemolizione->setChecked(l.LavoDemolizione);
}

// The company comes from the key field of the companies' page, not from this tab. With nothing
// chosen in the list currentData would give 0 as the environment, which Controlla prevents for a
// new worker.
void PaginaCantiereLavoratori::ScriviLavoratore(bool nuovo)
{
    cLavoratori& l = *lavoratore_;
    l.LavoDittaCod = imprese_.CodiceImpresa();
    l.LavoRaso = txtNomi->text();
    l.LavoMans = txtMans->text();
    l.LavoPrimoSoccorso = chkPrimoSoccorso->isChecked();
    l.LavoPrevIncendi = chkPrevIncendi->isChecked();
    l.LavoPonteggio = chkPonteggio->isChecked();
    l.LavoDemolizione = chkDemolizione->isChecked();
    // Only a new worker is placed in an environment here.
    if (nuovo) l.LavoAmbiId = cboAmbienti->currentData().toInt();
}

// Mode 1 is the entry of a new worker. The list is read again each time, since the company may
// have changed since the last entry.
void PaginaCantiereLavoratori::StatoDettaglio(int modo)
{
    if (modo == 1) CaricaAmbienti();
    for (QWidget* w : std::initializer_list<QWidget*>{lblAmbiente, cboAmbienti, cmdNuovoAmbi}) w->setVisible(modo == 1);
}

void PaginaCantiereLavoratori::CaricaAmbienti()
{
    QComboBox* c = cboAmbienti;
    c->clear();
    const QString sql = QStringLiteral("Select AmbiId, AmbiDes FROM Ambienti Where AmbiDittaCod = ") +
                        N(imprese_.CodiceImpresa()) + QStringLiteral(" Order by AmbiId ");
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        // The description is what the user sees, and the id travels as the item's data, which
        // ScriviLavoratore stores.
        for (; !rs.Eof(); rs.MoveNext())
            c->addItem(modFunzioni::NullAStringa(rs.Fields(1)), qint32(modFunzioni::ValoreVal(rs.Fields(0))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    // A combo box selects the first item added to it. Without this reset Controlla would accept an
    // environment the user never chose.
    c->setCurrentIndex(-1);
}

// Opens the environments window by name with the company already set, and reads the new id from it
// through IAmbienti. The id stays 0 when nothing was registered or the window is another kind, and
// the focus then returns to the name.
void PaginaCantiereLavoratori::cmdNuovoAmbi_Click()
{
    int nuovo = 0;
    const qint32 impresa = imprese_.CodiceImpresa();
    FinestraComune::ApriPerNome<IAmbienti>(
        Finestra().Vista(), QStringLiteral("frmAmbienti"), [impresa](IAmbienti& a) { a.ImpostaDitta(impresa); },
        QStringLiteral("L'anagrafica degli ambienti non è disponibile."), [&nuovo](QWidget* w) {
            if (auto* a = dynamic_cast<IAmbienti*>(w)) nuovo = a->AmbienteRegistrato(); });
    if (nuovo != 0) {
        CaricaAmbienti();
        // The list is sorted by id, so the new environment is last as long as it has the highest
        // id: with 3 and 5 present and 6 added, the count is 3 and index 2 is chosen.
        cboAmbienti->setCurrentIndex(cboAmbienti->count() - 1);
    } else {
        txtNomi->SetFocus();
    }
}

// The box already has its new state when clicked arrives, so Carica reads the right set of workers
// before the window changes its mode.
void PaginaCantiereLavoratori::chkTuttiLavo_Click()
{
    Carica();
    Finestra().ModoTuttiLavoratori();
}
