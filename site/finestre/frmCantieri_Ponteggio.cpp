// Tabs 7 and 8 of the site window: the scaffolding and the demolition sheet
// of the site with their activities, the buttons they share, and the
// buttons of the scaffolding description and of the tie-rod check.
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
#include "site/finestre/frmCantieri.h"
#include "siteplan/dati/InterfacceFinestre.h"
#include "siteplan/dati/cDemolizioni.h"
#include "siteplan/dati/cPonteggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

using namespace ControlliScheda;
namespace ui = platform::ui;

namespace {

QTreeWidget* Lista(const char* nome, QWidget* padre, int left, int top, int width, int height,
                   const QStringList& intestazioni)
{
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(intestazioni);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    Geo(l, left, top, width, height);
    return l;
}

QTextEdit* Testo(const char* nome, QWidget* padre, int left, int top, int width, int height)
{
    auto* t = new QTextEdit(padre);
    t->setObjectName(QString::fromLatin1(nome));
    t->setAcceptRichText(false);
    t->setTabChangesFocus(true);
    Geo(t, left, top, width, height);
    return t;
}

} // namespace

CantieriPonteggioDemolizione::CantieriPonteggioDemolizione(frmCantieri& finestra, QWidget* tab7, QWidget* tab8)
    : QObject(tab7), PaginaCantiere(finestra), cDemo(std::make_unique<cDemolizioni>()),
      cPont(std::make_unique<cPonteggi>()), tab7_(tab7), tab8_(tab8)
{
    using FinestraComune::Imposta;
    setObjectName(QStringLiteral("CantieriPonteggioDemolizione"));
    const int sinistra = 90, campi = 2250, largo = 4250, etichette = 2130;
    // ---- scaffolding ----
    Etichetta(QStringLiteral("Impresa interessata"), tab7, sinistra, 180, etichette);
    cboPontImpr = new QComboBox(tab7);
    cboPontImpr->setObjectName(QStringLiteral("cboPontImpr"));
    Geo(cboPontImpr, campi, 150, largo, 330);
    txtPontImpr = Campo(QStringLiteral("txtPontImpr"), tab7, 0, 0, 10);
    txtPontImpr->hide();
    Etichetta(QStringLiteral("Giorni previsti"), tab7, sinistra, 600, etichette);
    txtPontDur = Campo(QStringLiteral("txtPontDur"), tab7, campi, 570, 900);
    const std::pair<const char*, usrText**> testi[] = {{"Preposto", &txtPrepostoPont},
                                                       {"Progettista", &txtProgPont},
                                                       {"Marca", &txtMarcaPont},
                                                       {"Modello", &txtModPont},
                                                       {"Num. Aut. Ministeriale", &txtNamPont}};
    const char* const nomi[] = {"txtPrepostoPont", "txtProgPont", "txtMarcaPont", "txtModPont", "txtNamPont"};
    int y = 990;
    for (size_t i = 0; i < std::size(testi); ++i, y += 420) {
        Etichetta(QString::fromUtf8(testi[i].first), tab7, sinistra, y + 30, etichette);
        *testi[i].second = Campo(QString::fromLatin1(nomi[i]), tab7, campi, y, largo);
        Imposta(**testi[i].second, 50, modTextEditBox::PresetTesto);
    }
    Etichetta(QStringLiteral("Tipo di ponteggio"), tab7, sinistra, y + 30, etichette);
    cboTipoPont = new QComboBox(tab7);
    cboTipoPont->setObjectName(QStringLiteral("cboTipoPont"));
    cboTipoPont->addItems({QStringLiteral("a telai prefabbricati"),
                           QStringLiteral("multidirezionale a montanti e traversi prefabbricati"),
                           QStringLiteral("a tubi e giunti")});
    Geo(cboTipoPont, campi, y, largo, 330);
    y += 420;
    Etichetta(QString::fromUtf8("Modalità di montaggio del ponteggio"), tab7, sinistra, y, etichette, 480);
    cboMontPont = new QComboBox(tab7);
    cboMontPont->setObjectName(QStringLiteral("cboMontPont"));
    cboMontPont->addItems({QStringLiteral("Interamente montato secondo lo schema di montaggio"),
                           QStringLiteral("Interamente progettato ai sensi dell'art. 32 del D.P.R. 164/56"),
                           QStringLiteral("In parte secondo lo schema di montaggio ed in parte secondo progetto")});
    Geo(cboMontPont, campi, y + 40, largo, 330);
    for (QComboBox* c : {cboPontImpr, cboTipoPont, cboMontPont}) c->setCurrentIndex(-1);
    lvPont = Lista("lvPont", tab7, 6600, 150, 5450, 4200,
                   {QString::fromUtf8("Attività per le quali è previsto l'uso del ponteggio")});
    // Days show 0 as 0; the codes are kept as written.
    Imposta(*txtPontDur, 5, modTextEditBox::PresetIntero, modTextEditBox::FormatoInteroZero);
    Imposta(*txtPontImpr, 10, modTextEditBox::PresetIntero, modTextEditBox::FormatoNessuno);

    const char* const descrizioni[] = {"Contesto ambientale", "Particolarità dell'opera da realizzare", "Atro",
                                       "Caratteristiche dell'area interessata dai lavori "};
    // Two rows under the fields, each button as wide as its caption.
    const int posti[4][3] = {{90, 4250, 2200}, {3390, 4250, 3300}, {2340, 4250, 1000}, {90, 4700, 4600}};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = Bottone("cmdDesPont", QString::fromUtf8(descrizioni[i]), tab7, posti[i][0], posti[i][1],
                                 posti[i][2]);
        b->setObjectName(Indice("cmdDesPont", i));
        b->setToolTip(i < 3 ? QStringLiteral("Aspetti tecnico - organizzativi ed ambientali")
                            : QStringLiteral("Caratteristiche dell'area interessata dai lavori di montaggio, "
                                             "trasformazione e montaggio del ponteggio"));
        cmdDesPont[size_t(i)] = b;
    }
    cmdTirante = Bottone("cmdTirante", QStringLiteral("Verifica tirante d'aria"), tab7, 4740, 4700, 2060);
    cmdTirante->setToolTip(QStringLiteral("Caratteristiche dell'area interessata dai lavori di montaggio, "
                                          "trasformazione e montaggio del ponteggio"));
    AbilitaDescrizioniPonteggio(false);

    // ---- demolition ----
    Etichetta(QStringLiteral("Impresa interessata"), tab8, sinistra, 180, etichette);
    cboDemoImpr = new QComboBox(tab8);
    cboDemoImpr->setObjectName(QStringLiteral("cboDemoImpr"));
    Geo(cboDemoImpr, campi, 150, largo, 330);
    cboDemoImpr->setCurrentIndex(-1);
    txtDemoImpr = Campo(QStringLiteral("txtDemoImpr"), tab8, 0, 0, 10);
    txtDemoImpr->hide();
    Imposta(*txtDemoImpr, 10, modTextEditBox::PresetIntero, modTextEditBox::FormatoNessuno);
    Etichetta(QStringLiteral("Durata complessiva presunta"), tab8, sinistra, 600, etichette, 480);
    txtDemoDur = Campo(QStringLiteral("txtDemoDur"), tab8, campi, 600, 900);
    Imposta(*txtDemoDur, 5, modTextEditBox::PresetIntero, modTextEditBox::FormatoInteroZero);
    Etichetta(QStringLiteral("Descrizione dell'opera da demolire"), tab8, sinistra, 1150, 5000);
    txtDemoDes = Testo("txtDemoDes", tab8, sinistra, 1450, 6200, 1500);
    Etichetta(QStringLiteral("Descrizione dell'area circostante\nla zona interessata dalla demolizione"), tab8,
              sinistra, 3050, 5000, 480);
    txtAreaCirc = Testo("txtAreaCirc", tab8, sinistra, 3550, 6200, 1500);
    lvDemo = Lista("lvDemo", tab8, 6600, 150, 5450, 2750,
                   {QString::fromUtf8("Schede di rischio per attività"), QStringLiteral("Documento")});
    // Until it is filled the list shows both headings: the first one whole.
    lvDemo->setColumnWidth(0, modFunzioni::Px(3700));

    fraTastiDemoPont = new QFrame(tab7);
    fraTastiDemoPont->setObjectName(QStringLiteral("fraTastiDemoPont"));
    Geo(fraTastiDemoPont, 6840, 4890, 2900, 400);
    cmdSalvaDemoPont = Bottone("cmdSalvaDemoPont", QStringLiteral("Registra"), fraTastiDemoPont, 0, 0, 900);
    cmdAnnullaDemoPont = Bottone("cmdAnnullaDemoPont", QStringLiteral("Annulla"), fraTastiDemoPont, 950, 0, 900);
    cmdEliminaDemoPont = Bottone("cmdEliminaDemoPont", QStringLiteral("Elimina"), fraTastiDemoPont, 1900, 0, 900);
    cmdSalvaDemoPont->setToolTip(QStringLiteral("Registra"));
    cmdAnnullaDemoPont->setToolTip(QStringLiteral("Annulla"));
    cmdEliminaDemoPont->setToolTip(QStringLiteral("Elimina"));
    cmdSalvaDemoPont->setEnabled(false);
    cmdAnnullaDemoPont->setEnabled(false);
    cmdEliminaDemoPont->setEnabled(false);
    chkAttSel = new QCheckBox(QString::fromUtf8("Tutte le attività selezionate"), tab7);
    chkAttSel->setObjectName(QStringLiteral("chkAttSel"));
    Geo(chkAttSel, 6840, 4500, 3500, 300);
}

CantieriPonteggioDemolizione::~CantieriPonteggioDemolizione() = default;

void CantieriPonteggioDemolizione::Collega()
{
    for (int i = 0; i < 4; ++i)
        connect(cmdDesPont[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdDesPont_Click(i); });
    connect(cmdTirante, &QPushButton::clicked, this, [this] { cmdTirante_Click(); });
    connect(cmdSalvaDemoPont, &QPushButton::clicked, this, [this] { cmdSalvaDemoPont_Click(); });
    connect(cmdAnnullaDemoPont, &QPushButton::clicked, this, [this] { cmdAnnullaDemoPont_Click(); });
    connect(cmdEliminaDemoPont, &QPushButton::clicked, this, [this] { cmdEliminaDemoPont_Click(); });
    connect(cboDemoImpr, &QComboBox::currentIndexChanged, this, [this] { cboDemoImpr_Click(); });
    connect(cboPontImpr, &QComboBox::currentIndexChanged, this, [this] { cboPontImpr_Click(); });
    connect(cboTipoPont, &QComboBox::currentIndexChanged, this, [this] { cboTipoPont_Click(); });
    connect(cboMontPont, &QComboBox::currentIndexChanged, this, [this] { cboMontPont_Click(); });
    connect(chkAttSel, &QCheckBox::clicked, this, [this] { CaricaAttivitaDemolizione(); });
    for (QTreeWidget* l : {lvDemo, lvPont})
        connect(l, &QTreeWidget::itemChanged, &f_, [this](QTreeWidgetItem*, int colonna) {
            if (colonna == 0) f_.VariazioneCampo();
        });
    for (usrText* t : {txtPontDur, txtPrepostoPont, txtProgPont, txtMarcaPont, txtModPont, txtNamPont, txtDemoDur})
        connect(t, &usrText::Cambia, &f_, &frmCantieri::VariazioneCampo);
    for (QTextEdit* t : {txtDemoDes, txtAreaCirc})
        connect(t, &QTextEdit::textChanged, &f_, &frmCantieri::VariazioneCampo);
}

bool CantieriPonteggioDemolizione::SuPonteggio() const { return f_.SSTab->currentWidget() == tab7_; }

bool CantieriPonteggioDemolizione::Entra()
{
    const bool ponteggio = SuPonteggio();
    QWidget* scheda = ponteggio ? tab7_ : tab8_;
    frmCantieri::Colloca(fraTastiDemoPont, scheda, ponteggio ? 6840 : 9060, ponteggio ? 4890 : 3390);
    frmCantieri::Colloca(chkAttSel, scheda, ponteggio ? 6840 : 9060, ponteggio ? 4500 : 3000);
    if (!CaricaImprese(ponteggio ? cboPontImpr : cboDemoImpr)) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(133), ui::vbOKOnly | ui::vbInformation, f_.windowTitle());
        return false;
    }
    if (ponteggio) CaricaPonteggio();
    else CaricaDemolizione();
    (ponteggio ? cboPontImpr : cboDemoImpr)->setFocus();
    return true;
}

void CantieriPonteggioDemolizione::Scelta(bool corrente)
{
    fraTastiDemoPont->setVisible(corrente);
    chkAttSel->setVisible(!fraTastiDemoPont->isHidden());
}

void CantieriPonteggioDemolizione::CampoVariato()
{
    cmdSalvaDemoPont->setEnabled(true);
    cmdAnnullaDemoPont->setEnabled(true);
}

bool CantieriPonteggioDemolizione::ModificheInSospeso() const { return cmdSalvaDemoPont->isEnabled(); }

void CantieriPonteggioDemolizione::CaricaImprese()
{
    CaricaImprese(cboPontImpr);
    CaricaImprese(cboDemoImpr);
}

void CantieriPonteggioDemolizione::CaricaScheda()
{
    if (ModuloCorrente == 13) CaricaPonteggio();
    if (ModuloCorrente == 14) CaricaDemolizione();
}

void CantieriPonteggioDemolizione::cmdDesPont_Click(int Index)
{
    const qint32 cantiere = f_.CodiceCantiere();
    FinestraComune::ApriPerNome<IDescrizionePonteggio>(
        &f_, QStringLiteral("frmPimusDes"),
        [cantiere, Index](IDescrizionePonteggio& f) { f.ImpostaPonteggio(cantiere, Index); },
        QStringLiteral("La descrizione del ponteggio non è ancora disponibile."));
}

void CantieriPonteggioDemolizione::cmdTirante_Click()
{
    // The tie-rod window reads the site's code and name from the site window.
    FinestraComune::ApriPerNome(&f_, QStringLiteral("frmTirante"), {},
                                QStringLiteral("La verifica del tirante d'aria non è ancora disponibile."));
}

QString CantieriPonteggioDemolizione::Chiave() const { return QString::number(f_.CodiceCantiere()); }

qint32 CantieriPonteggioDemolizione::CodiceDemoImpr() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtDemoImpr->text()));
}

void CantieriPonteggioDemolizione::Avviso(const QString& testo) const
{
    ui::MsgBox(testo, ui::vbOKOnly | ui::vbExclamation, f_.windowTitle());
}

// ---- contractors ----

bool CantieriPonteggioDemolizione::CaricaImprese(QComboBox* combo)
{
    // Filling the list is no choice of the user: its Click does not run.
    const QSignalBlocker blocco(combo);
    combo->clear();
    const QString sql = QStringLiteral("Select DittaCod, DittaRaso FROM Aziende INNER JOIN Rel_Cantieri_Impr_Sub ON "
                                       "Rel_Cantieri_Impr_Sub.CaisImprSub = Aziende.DittaCod Where CaisCantCod = ? "
                                       "And CaisImprPrinc = 0 And CaisDuvri = 0 Order by DittaRaso");
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, {f_.CodiceCantiere()});
        for (; !rs.Eof(); rs.MoveNext())
            combo->addItem(modFunzioni::NullAStringa(rs.Fields(1)), qint32(modFunzioni::ValoreVal(rs.Fields(0))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    combo->setCurrentIndex(-1);
    return combo->count() > 0;
}

bool CantieriPonteggioDemolizione::CaricaImpreseDemolizione() { return CaricaImprese(cboDemoImpr); }

bool CantieriPonteggioDemolizione::CaricaImpresePonteggio() { return CaricaImprese(cboPontImpr); }

void CantieriPonteggioDemolizione::SelezionaImpresa(QComboBox* combo, qint32 codice, const QString& avviso)
{
    combo->setCurrentIndex(combo->findData(codice));
    if (combo->currentText().isEmpty())
        ui::MsgBox(avviso, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Attività imprese"));
}

// ---- loading ----

void CantieriPonteggioDemolizione::CaricaDemolizione()
{
    f_.CampiVariati = true;
    cDemolizioni& d = *cDemo;
    d.Leggi(Chiave(), ModClassi::SenzaMessaggio);
    txtDemoImpr->LetText(QString::number(d.DemoImprCod));
    txtDemoDur->LetText(QString::number(d.DemoGioPrev));
    txtDemoDes->setPlainText(d.DemoDes);
    txtAreaCirc->setPlainText(d.DemoAreaCirc);
    cmdEliminaDemoPont->setEnabled(d.DemoImprCod != 0);
    cmdAnnullaDemoPont->setEnabled(false);
    cmdSalvaDemoPont->setEnabled(false);
    if (d.DemoImprCod != 0) {
        SelezionaImpresa(cboDemoImpr, d.DemoImprCod,
                         QString::fromUtf8("L'impresa associata alla scheda demolizione non è presente in archivio"));
    } else {
        d.Pulisci();
        cboDemoImpr->setCurrentIndex(-1);
    }
    CaricaAttivitaDemolizione();
    f_.CampiVariati = false;
    f_.AbilitaSchede(true);
}

void CantieriPonteggioDemolizione::CaricaPonteggio()
{
    f_.CampiVariati = true;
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
    cboMontPont->setCurrentIndex(p.PontMontaggio >= 1 && p.PontMontaggio <= 3 ? p.PontMontaggio - 1 : -1);
    cmdEliminaDemoPont->setEnabled(p.PontImprCod != 0);
    cmdAnnullaDemoPont->setEnabled(false);
    cmdSalvaDemoPont->setEnabled(false);
    if (p.PontImprCod != 0) {
        SelezionaImpresa(cboPontImpr, p.PontImprCod,
                         QString::fromUtf8("L'impresa associata alla scheda ponteggio non è presente in archivio"));
    } else {
        p.Pulisci();
        cboPontImpr->setCurrentIndex(-1);
    }
    CaricaAttivitaPonteggio();
    f_.CampiVariati = false;
    f_.AbilitaSchede(true);
}

void CantieriPonteggioDemolizione::AbilitaDescrizioniPonteggio(bool flag)
{
    for (QPushButton* b : cmdDesPont) b->setEnabled(flag);
    cmdTirante->setEnabled(flag);
}

// ---- activity lists ----

void CantieriPonteggioDemolizione::RiempiLista(QTreeWidget* lista, const QString& sql,
                                               const QVariantList& parametri, const QString& intestazione)
{
    const QSignalBlocker blocco(lista);
    lista->clear();
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, parametri);
    if (rs.Eof()) return;
    modFunzioni::RiempiListView(lista, rs, 0);
    lista->setHeaderLabels({intestazione, QString(), QString()});
    lista->setColumnWidth(0, lista->viewport()->width());
    lista->setColumnHidden(1, true);
    lista->setColumnHidden(2, true);
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = lista->topLevelItem(i);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(0, Qt::Unchecked);
    }
}

void CantieriPonteggioDemolizione::Spunta(QTreeWidget* lista, const QString& sql, const QVariantList& parametri)
{
    const QSignalBlocker blocco(lista);
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, parametri);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString valore = QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(0))));
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QTreeWidgetItem* voce = lista->topLevelItem(i);
            if (voce->text(1) == valore) {
                voce->setCheckState(0, Qt::Checked);
                break;
            }
        }
    }
}

void CantieriPonteggioDemolizione::CaricaAttivitaDemolizione()
{
    const QVariantList chiavi = {f_.CodiceCantiere(), CodiceDemoImpr()};
    try {
        if (chkAttSel->isChecked())
            RiempiLista(lvDemo,
                        QStringLiteral("Select AdemDes, AdemId, AdemDoc From Demolizioni_Attivita INNER JOIN "
                                       "Anag_Attivita_Demolizione ON Demolizioni_Attivita.DeatAdemId = "
                                       "Anag_Attivita_Demolizione.AdemId Where DeatCantCod = ? And DeatImprCod = ?"),
                        chiavi, QString::fromUtf8("Schede di rischio per attività"));
        else
            RiempiLista(lvDemo,
                        QStringLiteral("Select AdemDes, AdemId, AdemDoc From Anag_Attivita_Demolizione "
                                       "Order by AdemPrg"),
                        {}, QString::fromUtf8("Schede di rischio per attività"));
        Spunta(lvDemo,
               QStringLiteral("Select DeatAdemId From Demolizioni_Attivita Where DeatCantCod = ? And DeatImprCod = ?"),
               chiavi);
    } catch (const platform::Errore&) {
        ui::MsgBox(QString::fromUtf8("Errore leggendo le attività di demolizione del cantiere"), ui::vbOKOnly);
    }
}

void CantieriPonteggioDemolizione::CaricaAttivitaPonteggio()
{
    const QVariantList cantiere = {f_.CodiceCantiere()};
    try {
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

// Raises the database error to the caller's transaction.
void CantieriPonteggioDemolizione::Aggiorna_Attivita_Demolizione()
{
    platform::db::Connection& cn = ModClassi::Connessione();
    const qint32 cantiere = f_.CodiceCantiere();
    const qint32 impresa = CodiceDemoImpr();
    cn.Execute(QStringLiteral("Delete From Demolizioni_Attivita Where DeatCantCod = ? And DeatImprCod = ?"),
               {cantiere, impresa});
    for (int i = 0; i < lvDemo->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* voce = lvDemo->topLevelItem(i);
        if (voce->checkState(0) != Qt::Checked) continue;
        cn.Execute(QStringLiteral("Insert Into Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) "
                                  "Values (?, ?, ?)"),
                   {cantiere, impresa, qint32(modFunzioni::ValoreVal(voce->text(1)))});
    }
}

bool CantieriPonteggioDemolizione::Aggiorna_Attivita_Ponteggio()
{
    return ModClassi::InTransazione(
        [this] {
            platform::db::Connection& cn = ModClassi::Connessione();
            for (int i = 0; i < lvPont->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* voce = lvPont->topLevelItem(i);
                const QString sql =
                    QStringLiteral("Update Attivita_di_cantiere Set AttiPonteggio = ") +
                    (voce->checkState(0) == Qt::Checked ? QStringLiteral("True") : QStringLiteral("False")) +
                    QStringLiteral(" Where AttiCantCod = ") + QString::number(f_.CodiceCantiere()) +
                    QStringLiteral(" And AttiCod = ") + QString::number(qint64(modFunzioni::ValoreVal(voce->text(1))));
                cn.Execute(sql);
                modFunzioni::ScriviTraccia(QStringLiteral("[ Aggiorna_Attivita_Ponteggio ] \n\t\t") + sql);
            }
            return true;
        },
        [this](const platform::Errore& e) { Avviso(e.Description()); });
}

// ---- save, cancel, delete ----

void CantieriPonteggioDemolizione::ScriviDatiDemolizione()
{
    cDemolizioni& d = *cDemo;
    d.DemoCantCod = f_.CodiceCantiere();
    d.DemoImprCod = cboDemoImpr->currentData().toInt();
    d.DemoGioPrev = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtDemoDur->text()));
    d.DemoDes = txtDemoDes->toPlainText();
    d.DemoAreaCirc = txtAreaCirc->toPlainText();
}

void CantieriPonteggioDemolizione::ScriviDatiPonteggio()
{
    cPonteggi& p = *cPont;
    p.PontCantCod = f_.CodiceCantiere();
    p.PontImprCod = cboPontImpr->currentData().toInt();
    p.PontGioPrev = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtPontDur->text()));
    p.PontPreposto = txtPrepostoPont->text();
    p.PontProgettista = txtProgPont->text();
    p.PontMarca = txtMarcaPont->text();
    p.PontModello = txtModPont->text();
    p.PontNumAutMin = txtNamPont->text();
    p.PontTipo = qint16(cboTipoPont->currentIndex() + 1);
    p.PontMontaggio = qint16(cboMontPont->currentIndex() + 1);
}

void CantieriPonteggioDemolizione::cmdSalvaDemoPont_Click()
{
    if (SuPonteggio()) SalvaPonteggio();
    else if (f_.SSTab->currentWidget() == tab8_) SalvaDemolizione();
}

void CantieriPonteggioDemolizione::SalvaDemolizione()
{
    if (txtDemoDes->toPlainText().trimmed().isEmpty() || cboDemoImpr->currentText().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        return;
    }
    ScriviDatiDemolizione();
    cDemolizioni& d = *cDemo;
    const int tipo = d.TipoOper;
    // The sheet and its activities together, or nothing of them.
    const bool salvato = ModClassi::InTransazione(
        [&] {
            if (tipo == ModClassi::tipoTrovato) d.Aggiorna(Chiave(), NomeUtente);
            else d.Inserisci();
            if (d.StatoOper() != ModClassi::statoOk) return false;
            Aggiorna_Attivita_Demolizione();
            return true;
        },
        [this](const platform::Errore& e) { Avviso(e.Description()); });
    if (!salvato) {
        // What was typed stays, still to be saved.
        d.TipoOper = tipo;
        return;
    }
    f_.CampiVariati = false;
    CaricaDemolizione();
}

void CantieriPonteggioDemolizione::SalvaPonteggio()
{
    if (cboPontImpr->currentText().isEmpty() || cboTipoPont->currentText().isEmpty() ||
        cboMontPont->currentText().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        return;
    }
    ScriviDatiPonteggio();
    cPonteggi& p = *cPont;
    // The descriptive texts belong to the description editor: an update
    // writes the tab's own columns only.
    if (p.TipoOper == ModClassi::tipoTrovato) p.AggiornaDati(Chiave(), NomeUtente);
    else p.Inserisci();
    modFunzioni::ScriviTraccia(QStringLiteral("[ cmdSalvaDemoPont_Click ] "));
    Aggiorna_Attivita_Ponteggio();
    f_.CampiVariati = false;
    CaricaPonteggio();
}

void CantieriPonteggioDemolizione::cmdAnnullaDemoPont_Click()
{
    if (!f_.CampiVariati) return;
    if (ui::MsgBox(ModSicurCant::TestoMessaggio(107), ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton2,
                   f_.windowTitle()) == ui::vbNo)
        return;
    if (SuPonteggio()) CaricaPonteggio();
    else if (f_.SSTab->currentWidget() == tab8_) CaricaDemolizione();
    f_.CampiVariati = false;
}

void CantieriPonteggioDemolizione::cmdEliminaDemoPont_Click()
{
    if (f_.SSTab->currentWidget() == tab8_) {
        EliminaDemolizione();
    } else if (SuPonteggio()) {
        // The activities' scaffolding ticks stay as they are.
        cPont->EliminaRecord(Chiave(), NomeUtente, ModClassi::ConMessaggio);
        if (cPont->StatoOper() == ModClassi::statoOk) CaricaPonteggio();
    }
}

void CantieriPonteggioDemolizione::EliminaDemolizione()
{
    // Asked before the transaction, which holds the database meanwhile.
    if (ModClassi::MessaggioOperazione(ModClassi::OpCancellazione, ModClassi::ConMessaggio,
                                       cDemolizioni::TestoCancellazione) != ui::vbYes)
        return;
    const bool eliminata = ModClassi::InTransazione(
        [this] {
            cDemo->EliminaRecord(Chiave(), NomeUtente, ModClassi::SenzaMessaggio);
            if (cDemo->StatoOper() != ModClassi::statoOk) return false;
            ModClassi::Connessione().Execute(
                QStringLiteral("Delete From Demolizioni_Attivita Where DeatCantCod = ? And DeatImprCod = ?"),
                {f_.CodiceCantiere(), CodiceDemoImpr()});
            return true;
        },
        [this](const platform::Errore& e) { Avviso(e.Description()); });
    if (eliminata) CaricaDemolizione();
}

// ---- change handlers: a combo keeps its last accepted text ----

void CantieriPonteggioDemolizione::cboDemoImpr_Click()
{
    if (cboDemoImpr->currentIndex() < 0 || cboDemoImpr->currentText() == tagDemoImpr_) return;
    txtDemoImpr->LetText(QString::number(cboDemoImpr->currentData().toInt()));
    tagDemoImpr_ = cboDemoImpr->currentText();
    f_.VariazioneCampo();
}

void CantieriPonteggioDemolizione::cboMontPont_Click()
{
    if (cboMontPont->currentIndex() < 0 || cboMontPont->currentText() == tagMontPont_) return;
    tagMontPont_ = cboMontPont->currentText();
    f_.VariazioneCampo();
}

void CantieriPonteggioDemolizione::cboPontImpr_Click()
{
    if (cboPontImpr->currentText() == tagPontImpr_) return;
    tagPontImpr_ = cboPontImpr->currentText();
    f_.VariazioneCampo();
}

void CantieriPonteggioDemolizione::cboTipoPont_Click()
{
    if (cboTipoPont->currentText() == tagTipoPont_) return;
    tagTipoPont_ = cboTipoPont->currentText();
    f_.VariazioneCampo();
}
