// Tab 7 of the site window: the scaffolding sheet of the site, the
// activities that use the scaffolding, and the scaffolding description and
// tie-rod windows.
#include "site/finestre/frmCantieri_Ponteggio.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "siteplan/dati/InterfacceFinestre.h"
#include "siteplan/dati/cPonteggi.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace ControlliScheda;
namespace ui = platform::ui;

// Only the record is made here. The control pointers have no initial value, so Crea() must run
// before any method that touches a control.
PaginaCantierePonteggio::PaginaCantierePonteggio(IOspiteCantiere& finestra)
    : PaginaCantiereScheda(finestra), cPont(std::make_unique<cPonteggi>())
{
}

// Defined here because the header only declares cPonteggi, and the unique_ptr needs the full type
// to delete it.
PaginaCantierePonteggio::~PaginaCantierePonteggio() = default;

// Lays the fields out from top to bottom with a running y, then the list and the buttons, and
// connects the signals last. Filling a combo box changes its current index, so connecting earlier
// would run the change handlers while the page is still being built.
void PaginaCantierePonteggio::Crea()
{
    using FinestraComune::Imposta;
    CreaImpresa("cboPontImpr", "txtPontImpr", cboPontImpr, txtPontImpr);
    Etichetta(QStringLiteral("Giorni previsti"), this, Sinistra, 600, Etichette);
    txtPontDur = Campo(QStringLiteral("txtPontDur"), this, Campi, 570, 900);
    const std::pair<const char*, usrText**> testi[] = {{"Preposto", &txtPrepostoPont},
                                                       {"Progettista", &txtProgPont},
                                                       {"Marca", &txtMarcaPont},
                                                       {"Modello", &txtModPont},
                                                       {"Num. Aut. Ministeriale", &txtNamPont}};
    // The object names run parallel to testi: entry i of both belongs to the same field, so a
    // field added or moved in one must be added or moved in the other.
    const char* const nomi[] = {"txtPrepostoPont", "txtProgPont", "txtMarcaPont", "txtModPont", "txtNamPont"};
    int y = 990;
    // The rows start at 990 and step by 420, so the five fields stand at 990, 1410, 1830, 2250 and
    // 2670, and y leaves the loop at 3090 for the kind of scaffolding.
    for (size_t i = 0; i < std::size(testi); ++i, y += 420) {
        Etichetta(QString::fromUtf8(testi[i].first), this, Sinistra, y + 30, Etichette);
        *testi[i].second = Campo(QString::fromLatin1(nomi[i]), this, Campi, y, Largo);
        Imposta(**testi[i].second, 50, modTextEditBox::PresetTesto);
    }
    // The two lists hold long texts: each takes the row up to the activities'
    // list, the second under its caption.
    constexpr int FineListe = 6920, InizioTipo = 1800;
    Etichetta(QStringLiteral("Tipo di ponteggio"), this, Sinistra, y + 30, InizioTipo - Sinistra - 30);
    cboTipoPont = new QComboBox(this);
    cboTipoPont->setObjectName(QStringLiteral("cboTipoPont"));
    cboTipoPont->addItems({QStringLiteral("a telai prefabbricati"),
                           QStringLiteral("multidirezionale a montanti e traversi prefabbricati"),
                           QStringLiteral("a tubi e giunti")});
    Geo(cboTipoPont, InizioTipo, y, FineListe - InizioTipo, 330);
    y += 420;
    Etichetta(QString::fromUtf8("Modalità di montaggio del ponteggio"), this, Sinistra, y, FineListe - Sinistra);
    cboMontPont = new QComboBox(this);
    cboMontPont->setObjectName(QStringLiteral("cboMontPont"));
    cboMontPont->addItems({QStringLiteral("Interamente montato secondo lo schema di montaggio"),
                           QStringLiteral("Interamente progettato ai sensi dell'art. 32 del D.P.R. 164/56"),
                           QStringLiteral("In parte secondo lo schema di montaggio ed in parte secondo progetto")});
    Geo(cboMontPont, Sinistra, y + 270, FineListe - Sinistra, 330);
    // addItems() on an empty combo box makes the first entry current. Index -1 takes that choice
    // away, so an untouched sheet does not look as if the user had picked something.
    for (QComboBox* c : {cboTipoPont, cboMontPont}) c->setCurrentIndex(-1);
    lvPont = ListaAttivita("lvPont", FineListe + 60, 150, 12200 - FineListe - 60, 4200,
                           {QString::fromUtf8("Attività per le quali è previsto l'uso del ponteggio")});
    // Days show 0 as 0; the codes are kept as written.
    Imposta(*txtPontDur, 5, modTextEditBox::PresetIntero, modTextEditBox::FormatoInteroZero);

    // The position in this array is the number cmdDesPont_Click() hands to the description window,
    // so the order of the captions carries meaning beyond the look of the tab.
    const char* const descrizioni[] = {"Contesto ambientale", "Particolarità dell'opera da realizzare", "Atro",
                                       "Caratteristiche dell'area interessata dai lavori "};
    // Two rows under the fields, each button as wide as its caption.
    const int posti[4][3] = {{90, 4250, 2200}, {3390, 4250, 3300}, {2340, 4250, 1000}, {90, 4700, 4600}};
    // Each row of posti is left, top and width. Button 2 stands between 0 and 1 on the first row:
    // 0 ends at 90 + 2200 = 2290, 2 runs from 2340 to 3340, and 1 starts at 3390.
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = Bottone("cmdDesPont", QString::fromUtf8(descrizioni[i]), this, posti[i][0], posti[i][1],
                                 posti[i][2]);
        b->setObjectName(Indice("cmdDesPont", i));
        b->setToolTip(i < 3 ? QStringLiteral("Aspetti tecnico - organizzativi ed ambientali")
                            : QStringLiteral("Caratteristiche dell'area interessata dai lavori di montaggio, "
                                             "trasformazione e montaggio del ponteggio"));
        cmdDesPont[size_t(i)] = b;
    }
    cmdTirante = Bottone("cmdTirante", QStringLiteral("Verifica tirante d'aria"), this, 4740, 4700, 2060);
    cmdTirante->setToolTip(QStringLiteral("Caratteristiche dell'area interessata dai lavori di montaggio, "
                                          "trasformazione e montaggio del ponteggio"));
    // The description and tie-rod buttons start disabled; MostraScheda() enables them once a
    // stored sheet has been read.
    AbilitaDescrizioniPonteggio(false);

    // The lambda copies i, so each button keeps its own number after the loop has ended.
    for (int i = 0; i < 4; ++i)
        connect(cmdDesPont[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdDesPont_Click(i); });
    connect(cmdTirante, &QPushButton::clicked, this, [this] { cmdTirante_Click(); });
    // currentIndexChanged is also emitted when code sets the index, as MostraScheda() does, so the
    // three handlers pass through SceltaNuova() before they report a change.
    connect(cboPontImpr, &QComboBox::currentIndexChanged, this, [this] { cboPontImpr_Click(); });
    connect(cboTipoPont, &QComboBox::currentIndexChanged, this, [this] { cboTipoPont_Click(); });
    connect(cboMontPont, &QComboBox::currentIndexChanged, this, [this] { cboMontPont_Click(); });
    // txtPontImpr is left out on purpose of this list's job: it holds the stored contractor's
    // code, and the choice itself is reported by cboPontImpr.
    for (usrText* t : {txtPontDur, txtPrepostoPont, txtProgPont, txtMarcaPont, txtModPont, txtNamPont})
        connect(t, &usrText::Cambia, this, [this] { Finestra().VariazioneCampo(); });
}

// The record stays owned by cPont; callers get a reference that lasts as long as the page.
cRecord& PaginaCantierePonteggio::Scheda() const { return *cPont; }

// Reads the site's sheet into cPont and shows it, returning the contractor's code that the sheet
// holds. The fields are filled from cPont whether or not the read succeeds; only the buttons
// depend on its result.
qint32 PaginaCantierePonteggio::MostraScheda()
{
    // Disabled before the read, so that buttons enabled for an earlier sheet do not stay so when
    // this read finds nothing.
    AbilitaDescrizioniPonteggio(false);
    cPonteggi& p = *cPont;
    if (p.Leggi(Chiave(), ModClassi::SenzaMessaggio)) AbilitaDescrizioniPonteggio(true);
    txtPontImpr->LetText(QString::number(p.PontImprCod));
    txtPontDur->LetText(QString::number(p.PontGioPrev));
    txtPrepostoPont->LetText(p.PontPreposto);
    txtProgPont->LetText(p.PontProgettista);
    txtMarcaPont->LetText(p.PontMarca);
    txtModPont->LetText(p.PontModello);
    txtNamPont->LetText(p.PontNumAutMin);
    // Code 0 (or one outside the list) shows no choice.
    cboTipoPont->setCurrentIndex(p.PontTipo >= 1 && p.PontTipo <= 3 ? p.PontTipo - 1 : -1);
    // Codes count from 1 and list entries from 0: code 2 selects entry 1, and
    // ScriviDatiPonteggio() turns entry 1 back into 2. The order of the entries added in Crea() is
    // therefore part of the stored data.
    cboMontPont->setCurrentIndex(p.PontMontaggio >= 1 && p.PontMontaggio <= 3 ? p.PontMontaggio - 1 : -1);
    return p.PontImprCod;
}

QString PaginaCantierePonteggio::ImpresaMancante() const
{
    return QString::fromUtf8("L'impresa associata alla scheda ponteggio non è presente in archivio");
}

// The four description buttons and the tie-rod button change state together. Their windows are not
// given the values typed on this tab, so they are tied to a sheet already stored.
void PaginaCantierePonteggio::AbilitaDescrizioniPonteggio(bool flag)
{
    for (QPushButton* b : cmdDesPont) b->setEnabled(flag);
    cmdTirante->setEnabled(flag);
}

// Works in two passes over the same site: the first query lists its activities, the second returns
// the codes of those to tick. A database error in either is shown here and does not reach the
// caller.
void PaginaCantierePonteggio::CaricaAttivitaPonteggio()
{
    const QVariantList cantiere = {Finestra().CodiceCantiere()};
    try {
        // The code must stay the second column, because Aggiorna_Attivita_Ponteggio() reads it
        // back from text(1) of each row.
        RiempiLista(lvPont,
                    QStringLiteral("Select AttiDes, AttiCod, AttiPonteggio From Attivita_di_cantiere "
                                   "Where AttiCantCod = ? Order by AttiCod"),
                    cantiere, QString::fromUtf8("Schede di rischio per attività"));
        Spunta(lvPont,
               QStringLiteral("Select AttiCod From Attivita_di_cantiere Where AttiCantCod = ? "
                              "And AttiPonteggio = True Order by AttiCod"),
               cantiere);
    } catch (const platform::Errore&) {
        ui::MsgBox(QString::fromUtf8("Errore leggendo le attività del cantiere che prevedono l'uso del ponteggio"),
                   ui::vbOKOnly);
    }
}

// Writes the tick of every listed activity back to its row, inside one transaction. A database
// error is shown through Avviso().
bool PaginaCantierePonteggio::Aggiorna_Attivita_Ponteggio()
{
    return ModClassi::InTransazione(
        [this] {
            platform::db::Connection& cn = ModClassi::Connessione();
            // Unticked rows are written too, otherwise a tick taken away would stay stored. For
            // site 12, activity 7 unticked gives "Set AttiPonteggio = False Where AttiCantCod = 12
            // And AttiCod = 7".
            for (int i = 0; i < lvPont->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* voce = lvPont->topLevelItem(i);
                const QString sql =
                    QStringLiteral("Update Attivita_di_cantiere Set AttiPonteggio = ") +
                    (voce->checkState(0) == Qt::Checked ? QStringLiteral("True") : QStringLiteral("False")) +
                    QStringLiteral(" Where AttiCantCod = ") + QString::number(Finestra().CodiceCantiere()) +
                    QStringLiteral(" And AttiCod = ") + QString::number(qint64(modFunzioni::ValoreVal(voce->text(1))));
                cn.Execute(sql);
                modFunzioni::ScriviTraccia(QStringLiteral("[ Aggiorna_Attivita_Ponteggio ] \n\t\t") + sql);
            }
            return true;
        },
        [this](const platform::Errore& e) { Avviso(e.Description()); });
}

// Copies the controls into the record without storing it; RegistraScheda() does that next.
void PaginaCantierePonteggio::ScriviDatiPonteggio()
{
    cPonteggi& p = *cPont;
    p.PontCantCod = Finestra().CodiceCantiere();
    // The contractor comes from the data of the chosen entry, not from txtPontImpr. With no entry
    // chosen the data is an invalid variant and the code becomes 0.
    p.PontImprCod = cboPontImpr->currentData().toInt();
    p.PontGioPrev = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtPontDur->text()));
    p.PontPreposto = txtPrepostoPont->text();
    p.PontProgettista = txtProgPont->text();
    p.PontMarca = txtMarcaPont->text();
    p.PontModello = txtModPont->text();
    p.PontNumAutMin = txtNamPont->text();
    // No choice is index -1 and is kept as code 0, which MostraScheda() shows as no choice again.
    p.PontTipo = qint16(cboTipoPont->currentIndex() + 1);
    p.PontMontaggio = qint16(cboMontPont->currentIndex() + 1);
}

// A combo box without a choice has an empty text, so the three tests ask for a contractor, a kind
// and a way of assembling. Days and the other text fields may stay blank.
bool PaginaCantierePonteggio::Completa() const
{
    return !cboPontImpr->currentText().isEmpty() && !cboTipoPont->currentText().isEmpty() &&
           !cboMontPont->currentText().isEmpty();
}

// The controls go into the record first, since both the update and the insert write from it. The
// ticks follow, as they live in the activities' table and not in the sheet.
bool PaginaCantierePonteggio::RegistraScheda()
{
    ScriviDatiPonteggio();
    cPonteggi& p = *cPont;
    // The descriptive texts belong to the description editor: an update
    // writes the tab's own columns only.
    if (p.TipoOper == ModClassi::tipoTrovato) p.AggiornaDati(Chiave(), NomeUtente);
    else p.Inserisci();
    modFunzioni::ScriviTraccia(QStringLiteral("[ cmdSalvaDemoPont_Click ] "));
    Aggiorna_Attivita_Ponteggio();
    return true;
}

// The move to -1, made when the stored code has no matching entry, is not reported as a change.
void PaginaCantierePonteggio::cboMontPont_Click()
{
    if (cboMontPont->currentIndex() >= 0 && SceltaNuova(cboMontPont, tagMontPont_)) Finestra().VariazioneCampo();
}

// Each combo box has its own tag for SceltaNuova(), so a choice in one is judged apart from the
// others.
void PaginaCantierePonteggio::cboPontImpr_Click()
{
    if (SceltaNuova(cboPontImpr, tagPontImpr_)) Finestra().VariazioneCampo();
}

void PaginaCantierePonteggio::cboTipoPont_Click()
{
    if (SceltaNuova(cboTipoPont, tagTipoPont_)) Finestra().VariazioneCampo();
}

// Index is the button's number, 0 to 3. The window is opened by name and prepared through
// IDescrizionePonteggio, so this page does not depend on its class.
void PaginaCantierePonteggio::cmdDesPont_Click(int Index)
{
    const qint32 cantiere = Finestra().CodiceCantiere();
    FinestraComune::ApriPerNome<IDescrizionePonteggio>(
        Finestra().Vista(), QStringLiteral("frmPimusDes"),
        [cantiere, Index](IDescrizionePonteggio& f) { f.ImpostaPonteggio(cantiere, Index); },
        QStringLiteral("La descrizione del ponteggio non è ancora disponibile."));
}

void PaginaCantierePonteggio::cmdTirante_Click()
{
    // The tie-rod window reads the site's code and name from the site window.
    FinestraComune::ApriPreparata(Finestra().Vista(), QStringLiteral("frmTirante"), nullptr,
                                  QStringLiteral("La verifica del tirante d'aria non è ancora disponibile."));
}

bool PaginaCantierePonteggio::Elimina()
{
    // The activities' scaffolding ticks stay as they are.
    cPont->EliminaRecord(Chiave(), NomeUtente, ModClassi::ConMessaggio);
    // The tab is loaded again only when the record reports success, so a deletion that did not go
    // through leaves the fields as they were. The method returns false in both cases, so its
    // result does not tell whether the sheet was deleted.
    if (cPont->StatoOper() == ModClassi::statoOk) Carica();
    return false;
}
