// The substance window: its layout, load and close.
#include "ergonomics/finestre/frmSostanze.h"

#include "ergonomics/dati/cSostanze.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/regional/regional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using CalcoliSostanze::Lista;

namespace {

// The long items of the plant list must not widen the window past 1024.
constexpr int CaratteriLista = 70;

// The new field belongs to padre through Qt's parent ownership, so callers keep a plain pointer
// and never delete it.
usrText* Campo(const char* nome, QWidget* padre)
{
    auto* t = new usrText(padre);
    t->setObjectName(QString::fromLatin1(nome));
    return t;
}

// Builds a list that starts with nothing chosen. The signal connections are made later, in
// CreaLivelli, so filling the box and clearing its selection here triggers no computation.
QComboBox* Combo(const char* nome, Lista lista, QWidget* padre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(CalcoliSostanze::Voci(lista));
    // With this policy the width comes from the minimum contents length and not from the longest
    // item; without it, one long entry would widen the whole page.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(CaratteriLista);
    // Adding items to an empty combo box makes Qt select the first one. Going back to -1 keeps an
    // unanswered list apart from a real choice of position 0.
    c->setCurrentIndex(-1);
    return c;
}

} // namespace

// Builds the widgets only; the record object and the stored data come with Form_Load. Until then
// sostanza_ is null, and the choice handlers rely on that to leave the evaluation alone.
frmSostanze::frmSostanze(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmSostanze"));
    setWindowTitle(QStringLiteral("Sostanze / preparati"));
    setModal(true);

    auto* testa = new QFormLayout;
    txtSostDes = Campo("txtSostDes", this);
    txtProduttore = Campo("txtProduttore", this);
    txtAttivitaAss = Campo("txtAttivitaAss", this);
    testa->addRow(QStringLiteral("Sostanza - Preparato"), txtSostDes);
    testa->addRow(QStringLiteral("Produttore - Distributore"), txtProduttore);
    testa->addRow(QStringLiteral("Attività associata"), txtAttivitaAss);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of these four calls fixes the tab indexes: Form_Load opens index 0, and
    // chkVal_Click disables indexes 1 to 3 while leaving the preliminary evaluation reachable. A
    // tab inserted or moved here means changing those numbers too.
    SSTab1->addTab(CreaValutazione(), QStringLiteral("&Valutazione rischio"));
    SSTab1->addTab(CreaGravita(), QStringLiteral("Fattori di &gravità"));
    SSTab1->addTab(CreaFrequenza(), QStringLiteral("&Frequenza d'uso"));
    SSTab1->addTab(CreaLivelli(), QStringLiteral("&Livelli di esposizione"));

    cmdRegistra = FinestraComune::Pulsante(this, "cmdRegistra", QStringLiteral("&Registra"));
    cmdAnnulla = FinestraComune::Pulsante(this, "cmdAnnulla", QStringLiteral("&Annulla"));
    // Leaving never waits for a field's check.
    cmdAnnulla->setProperty("CausesValidation", false);
    QHBoxLayout* pulsanti = FinestraComune::RigaPulsanti({cmdRegistra, cmdAnnulla});

    auto* principale = new QVBoxLayout(this);
    principale->addLayout(testa);
    principale->addWidget(SSTab1, 1);
    principale->addLayout(pulsanti);
    resize(900, 600);

    connect(cmdRegistra, &QPushButton::clicked, this, &frmSostanze::cmdRegistra_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmSostanze::cmdAnnulla_Click);
}

// Creates the six preliminary boxes, whose position in chkVal is also their meaning: chkVal_Click
// treats box 0 differently from boxes 1 to 5. FattiPreliminari must supply at least six texts.
QWidget* frmSostanze::CreaValutazione()
{
    auto* pagina = new QWidget(this);
    auto* l = new QVBoxLayout(pagina);
    auto* titolo = new QLabel(QStringLiteral("Valutazione preventiva"), pagina);
    QFont f = titolo->font();
    f.setBold(true);
    titolo->setFont(f);
    l->addWidget(titolo);
    const QStringList fatti = CalcoliSostanze::FattiPreliminari();
    for (int i = 0; i < 6; ++i) {
        auto* c = new QCheckBox(fatti[i], pagina);
        c->setObjectName(QStringLiteral("chkVal(%1)").arg(i));
        chkVal[size_t(i)] = c;
        l->addWidget(c);
        // The clicked signal comes from the user and not from setChecked. chkVal_Click can
        // therefore untick other boxes without calling itself again, and CaricaSostanza has to
        // call the handler explicitly after restoring each box.
        connect(c, &QCheckBox::clicked, this, [this, i] { chkVal_Click(i); });
    }
    lblMessSostanze = new QLabel(QStringLiteral("Metodo quantitativo non applicabile: Classe di Rischio non basso"),
                                 pagina);
    lblMessSostanze->setObjectName(QStringLiteral("lblMessSostanze"));
    lblMessSostanze->setProperty("ForeColor", qlonglong(255));
    lblMessSostanze->setStyleSheet(QStringLiteral("color: %1;").arg(usrText::ColoreQt(255, lblMessSostanze).name()));
    lblMessSostanze->hide();
    l->addSpacing(12);
    l->addWidget(lblMessSostanze);
    l->addStretch();
    return pagina;
}

// Lays out two lists side by side that act as one table: row n of livApp shows the value of row n
// of LView. CaricaParametriGravita fills both in the same loop to keep them aligned.
QWidget* frmSostanze::CreaGravita()
{
    auto* pagina = new QWidget(this);
    auto* g = new QGridLayout(pagina);
    LView = new QTreeWidget(pagina);
    LView->setObjectName(QStringLiteral("LView"));
    LView->setRootIsDecorated(false);
    LView->setColumnCount(2);
    LView->setHeaderLabels({QStringLiteral("Parametri fattore di gravità"), QString()});
    // The second field holds the value as shown beside the list.
    LView->setColumnHidden(1, true);
    livApp = new QTreeWidget(pagina);
    livApp->setObjectName(QStringLiteral("livApp"));
    livApp->setRootIsDecorated(false);
    livApp->setHeaderLabels({QStringLiteral("Valore")});
    livApp->setFixedWidth(110);
    // The value list is display only: it takes neither selection nor focus, so the user works on
    // the parameter rows alone.
    livApp->setSelectionMode(QAbstractItemView::NoSelection);
    livApp->setFocusPolicy(Qt::NoFocus);
    // The values sit beside their rows: the list scrolls with the parameters.
    livApp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    livApp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The link runs one way, from LView to livApp. Since livApp hides its own scroll bars, the
    // parameter list is the one that leads.
    connect(LView->verticalScrollBar(), &QScrollBar::valueChanged, livApp->verticalScrollBar(),
            &QScrollBar::setValue);
    chkEff = new QCheckBox(QStringLiteral("Solo elementi selezionati"), pagina);
    chkEff->setObjectName(QStringLiteral("chkEff"));
    g->addWidget(LView, 0, 0);
    g->addWidget(livApp, 0, 1);
    g->addWidget(chkEff, 1, 0);
    // itemChanged reports a change of data in a row, not just a tick, so the column is filtered
    // here and LView_ItemCheck then compares the tick with the stored mark.
    connect(LView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* riga, int colonna) {
        if (colonna == 0) LView_ItemCheck(riga);
    });
    return pagina;
}

// The buttons share one parent, which makes them mutually exclusive. Voci(Lista::Frequenza) must
// give at least as many texts as optIfu has places, because the loop indexes it without a check.
QWidget* frmSostanze::CreaFrequenza()
{
    auto* pagina = new QWidget(this);
    auto* l = new QVBoxLayout(pagina);
    auto* riquadro = new QGroupBox(QStringLiteral("Frequenza d'uso o di durata "), pagina);
    riquadro->setObjectName(QStringLiteral("fraIfu"));
    auto* lr = new QVBoxLayout(riquadro);
    const QStringList voci = CalcoliSostanze::Voci(Lista::Frequenza);
    for (int i = 0; i < int(optIfu.size()); ++i) {
        auto* o = new QRadioButton(voci[i], riquadro);
        o->setObjectName(QStringLiteral("optIfu(%1)").arg(i));
        optIfu[size_t(i)] = o;
        lr->addWidget(o);
        // Also a selection made by the load counts as a choice.
        connect(o, &QRadioButton::toggled, this, [this, i](bool scelto) {
            // Moving from one option to another emits toggled twice, once for the button released
            // and once for the one chosen. Only the latter is passed on, so a change is handled
            // once.
            if (scelto) optIfu_Click(i);
        });
    }
    l->addWidget(riquadro);
    l->addStretch();
    return pagina;
}

// Holds the two alternative methods. Both frames exist all the time and OptRischio_Click shows one
// of them, so the lists of the hidden method keep their selections while the window is open.
QWidget* frmSostanze::CreaLivelli()
{
    auto* pagina = new QWidget(this);
    auto* l = new QVBoxLayout(pagina);
    auto* metodo = new QHBoxLayout;
    const char* testi[] = {"Rischio stimato", "Rischio misurato"};
    for (int i = 0; i < 2; ++i) {
        // Both options are children of the page itself, not of a frame, so Qt treats them as one
        // exclusive pair and they stay visible whichever frame is hidden.
        auto* o = new QRadioButton(QString::fromUtf8(testi[i]), pagina);
        o->setObjectName(QStringLiteral("OptRischio(%1)").arg(i));
        OptRischio[size_t(i)] = o;
        metodo->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool scelto) {
            if (scelto) OptRischio_Click(i);
        });
    }
    metodo->addStretch();
    l->addLayout(metodo);

    fraStimato = new QGroupBox(QStringLiteral("Rischio stimato"), pagina);
    fraStimato->setObjectName(QStringLiteral("fraStimato"));
    auto* ls = new QFormLayout(fraStimato);
    ls->setRowWrapPolicy(QFormLayout::WrapAllRows);
    cmbIle = Combo("cmbIle", Lista::Quantita, fraStimato);
    cmbSf = Combo("cmbSf", Lista::Stato, fraStimato);
    cmbTi = Combo("cmbTi", Lista::Impianto, fraStimato);
    cmbTp = Combo("cmbTp", Lista::Processo, fraStimato);
    cmbDpt = Combo("cmbDpt", Lista::Dispositivi, fraStimato);
    cmbPcc = Combo("cmbPcc", Lista::Contatto, fraStimato);
    ls->addRow(QStringLiteral("Quantità in uso:"), cmbIle);
    ls->addRow(QStringLiteral("Stato fisico della sostanza / preparato:"), cmbSf);
    ls->addRow(QStringLiteral("Tipologia d'impianto:"), cmbTi);
    ls->addRow(QStringLiteral("Tipologia di processo:"), cmbTp);
    ls->addRow(QStringLiteral("Dispositivi di protezione tecnica:"), cmbDpt);
    ls->addRow(QStringLiteral("Possibilità di contatto cutaneo"), cmbPcc);

    fraMisurato = new QGroupBox(QStringLiteral("Rischio misurato"), pagina);
    fraMisurato->setObjectName(QStringLiteral("fraMisurato"));
    auto* lm = new QFormLayout(fraMisurato);
    lm->setRowWrapPolicy(QFormLayout::WrapAllRows);
    cmbLivMisurato = Combo("cmbLivMisurato", Lista::Misurato, fraMisurato);
    lm->addRow(QStringLiteral("Livello di esposizione misurato:"), cmbLivMisurato);
    // Starts in the state of the estimated method, the one Form_Load selects for a new record.
    fraMisurato->hide();

    l->addWidget(fraStimato);
    l->addWidget(fraMisurato);
    l->addStretch();

    for (Lista lista : {Lista::Quantita, Lista::Stato, Lista::Impianto, Lista::Processo, Lista::Dispositivi,
                        Lista::Contatto, Lista::Misurato})
        connect(ListaDi(lista), &QComboBox::currentIndexChanged, this, [this, lista] { Lista_Click(lista); });
    return pagina;
}

// Maps a list to its combo box, so that one connection loop and one handler serve all seven of
// them. It reads member pointers, so it is usable only after the boxes have been created.
QComboBox* frmSostanze::ListaDi(Lista lista) const
{
    switch (lista) {
    case Lista::Quantita: return cmbIle;
    case Lista::Stato: return cmbSf;
    case Lista::Impianto: return cmbTi;
    case Lista::Processo: return cmbTp;
    case Lista::Dispositivi: return cmbDpt;
    case Lista::Contatto: return cmbPcc;
    case Lista::Misurato: return cmbLivMisurato;
    // The frequency is chosen with radio buttons and has no combo box, so the result for it is
    // null. The enumerator is named so that the switch covers the whole set.
    case Lista::Frequenza: break;
    }
    return nullptr;
}

// Defined here because the header only forward declares cSostanze, and unique_ptr needs the
// complete type to delete it.
frmSostanze::~frmSostanze() = default;

// The order matters. The record object must exist before an option is checked, or the handler
// would ignore the choice, and the severity rows must exist before CaricaSostanza looks for the
// stored ones among them.
void frmSostanze::Form_Load()
{
    // A second call would replace the record object and lose the choices already made, so later
    // calls do nothing.
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::Apri(this);
    sostanza_ = std::make_unique<cSostanze>();
    SSTab1->setCurrentIndex(0);
    SetCampi();
    // The method of a new record (estimated) is the one shown.
    OptRischio[0]->setChecked(true);
    CaricaParametriGravita();
    if (SostId != 0) CaricaSostanza();
}

void frmSostanze::SetCampi()
{
    for (usrText* t : {txtSostDes, txtProduttore, txtAttivitaAss})
        FinestraComune::Imposta(*t, 100, 0);
}

// Fills the severity list from the catalogue rows of type IG, all unticked. With no open
// connection, a failed query or an empty result it returns before clearing, so the lists stay as
// they were.
void frmSostanze::CaricaParametriGravita()
{
    platform::db::Recordset rs;
    try {
        if (!ModClassi::ConnessioneAperta()) return;
        rs = ModClassi::Connessione().Execute(QStringLiteral("Select * From ") + QStringLiteral("Param_RischioChim") +
                                              QStringLiteral(" Where ChimTipo = 'IG'"));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return;
    }
    if (rs.Eof()) return;
    // Setting a check state or a role on a row already in the tree emits itemChanged. Blocking the
    // view's signals keeps the filling from reaching LView_ItemCheck once per change.
    const QSignalBlocker blocco(LView);
    LView->clear();
    livApp->clear();
    // One height for the rows of both lists, so that each value stays level with its row.
    const QSize altezza(0, qMax(LView->fontMetrics().height(), style()->pixelMetric(QStyle::PM_IndicatorHeight)) + 4);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString testo = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("ChimDes")));
        // The value travels with the row as the number read; the text is for display.
        const double valore = modFunzioni::ValoreDouble(rs.Fields(QStringLiteral("ChimVal")));
        const QString mostrato = platform::regional::NumeroATesto(valore);
        auto* riga = new QTreeWidgetItem(LView, {testo, mostrato});
        riga->setFlags(riga->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only when the row has a check state, so the unticked state must be
        // set explicitly.
        riga->setCheckState(0, Qt::Unchecked);
        // The mark starts at 0 in step with the check state. LView_ItemCheck recognises a real
        // tick by the difference between the two.
        riga->setData(0, RuoloSpuntato, 0);
        riga->setData(0, RuoloValore, valore);
        riga->setToolTip(0, testo);
        riga->setSizeHint(0, altezza);
        auto* v = new QTreeWidgetItem(livApp, {mostrato});
        v->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        v->setSizeHint(0, altezza);
    }
}

// Restores the stored record by setting the widgets and letting their handlers write the values
// back into it. The handlers recompute and emit interim figures on the way, before any severity
// row is ticked; the calls at the end give the final ones.
void frmSostanze::CaricaSostanza()
{
    cSostanze& s = *sostanza_;
    // Not found: an empty evaluation, saved as a new substance.
    s.LeggiNuovo(QString::number(SostId), NomeUtente, 0, 1);
    if (s.TipoOper != ModClassi::tipoTrovato) return;
    txtSostDes->LetText(s.SostDes);
    txtProduttore->LetText(s.SostProduttore);
    txtAttivitaAss->LetText(s.SostAttivitaAss);

    // Positions read before any choice handler changes them.
    const qint16 ifu = s.SostIfu;
    const qint16 metodo = s.SostCalcoloRischio;
    const std::array<qint16, 6> stimati{s.SostIle, s.SostSf, s.SostTi, s.SostTp, s.SostDpt, s.SostPcc};
    const qint16 misurato = s.SostLiMi;
    std::array<bool, 6> fatti{};
    // SostValPrev counts from 1 and the boxes from 0, so fact 1 goes to chkVal(0) and fact 6 to
    // chkVal(5).
    for (int i = 1; i <= 6; ++i) fatti[size_t(i - 1)] = s.SostValPrev(i);

    // A stored position outside 0 to 4 selects no button, and FrequenzaScelta then stays false.
    if (ifu >= 0 && ifu < qint16(optIfu.size())) optIfu[size_t(ifu)]->setChecked(true);
    // Any non-zero method counts as measured: 0 gives 0, while 1 and 2 both give 1. This keeps the
    // index within the two options.
    const int m = metodo == 0 ? 0 : 1;
    OptRischio[size_t(m)]->setChecked(true);
    // The option's handler runs only on a change: the frames follow here too.
    fraStimato->setVisible(m == 0);
    fraMisurato->setVisible(m == 1);
    // Each selection runs the choice handler: values come from the positions.
    if (m == 0) {
        QComboBox* liste[] = {cmbIle, cmbSf, cmbTi, cmbTp, cmbDpt, cmbPcc};
        // The order of liste must match that of stimati. A position equal to the current one, such
        // as -1 in an untouched list, emits no signal, so the values read for that factor stay as
        // they are.
        for (size_t i = 0; i < stimati.size(); ++i) liste[i]->setCurrentIndex(stimati[i]);
    } else {
        cmbLivMisurato->setCurrentIndex(misurato);
    }
    // Box 0 must come first, because its handler unticks boxes 1 to 5. Run in this order, it
    // clears them while they are still empty, and the stored facts are ticked afterwards; run
    // last, it would erase them.
    for (int i = 0; i < 6; ++i) {
        chkVal[size_t(i)]->setChecked(fatti[size_t(i)]);
        chkVal_Click(i);
    }

    platform::db::Recordset rs;
    try {
        rs = ModClassi::Connessione().Execute(QStringLiteral("Select * From ") + QStringLiteral("Sostanze_IndGrav") +
                                              QStringLiteral(" Where SoigDittaCod = ") + QString::number(DittaCod) +
                                              QStringLiteral(" And SoigSostId = ") + QString::number(SostId));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    // After a failed query the recordset is not open. The severity rows are then skipped, but the
    // rest of the record stays loaded and is still computed.
    if (rs.IsOpen() && !rs.Eof()) {
        // Provisional: CalcolaIndiceGravita sets it again below from the rows really ticked.
        GravitaPresente = true;
        // Without this flag, setting the mark to 1 would call LView_ItemCheck while the box is
        // still unticked. It would see 0 against 1, put the mark back to 0 and recompute, and the
        // tick would then recompute again.
        spuntaDaCaricamento_ = true;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString testo = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("SoigIg")));
            // A text no longer in the catalogue is skipped.
            const auto trovate = LView->findItems(testo, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
            if (trovate.isEmpty()) continue;
            trovate.first()->setData(0, RuoloSpuntato, 1);
            trovate.first()->setCheckState(0, Qt::Checked);
        }
        spuntaDaCaricamento_ = false;
    }
    CalcolaIndiceGravita();
    // Emits RischioCalcolato with the stored ticks counted, replacing the interim figures sent
    // during the restore.
    CalcolaRischio();
}

void frmSostanze::cmdAnnulla_Click() { reject(); }

// Each call adds a listener and replaces none. The signal is not replayed, so a listener connected
// after Form_Load misses the figures of the load. The callback is kept as long as the window
// exists, so what it captures must live as long.
void frmSostanze::AlRischioCalcolato(Rischio rischio)
{
    connect(this, &frmSostanze::RischioCalcolato, this, std::move(rischio));
}
