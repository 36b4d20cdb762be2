/*
 * Shows one interference between site activities with its period, activities, texts and check
 * boxes, and stores the assessment the user makes of it. CantCod, PrincCod and ModuloCorrente must
 * be set before Form_Load, which uses them to find the row and choose the visible panels. Loading
 * takes the interference number from the open chart, if there is one, and keeps the row's InteId
 * in inteId_ as the key for the save. Catalogue entries come back through the shared RigaScelta
 * and are appended to the texts. Conferma derives the state from texts and factors, updates the
 * row and only then passes the state to the chart.
 */
#include "siteplan/finestre/frmValutaInterf.h"

#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"
#include "siteplan/dati/Interferenze.h"
#include "siteplan/finestre/frmValutaInterf_Fattori.h"
#include "core/RegistroFinestre.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
namespace fw = ModSicurCant;

namespace {

// The order is also the storage order: entry i labels chkInterf[i], which is kept in InteChk_(i +
// 1). "Servizi", at index 1, is therefore InteChk_2, and reordering the captions would change the
// meaning of stored rows.
const char* const Risorse[] = {"Mezzi e attrezzature", "Servizi", "Apprestamenti di sicurezza", "Prodotti usati",
                               "Aree di lavoro", "Accessi, piazzali, parcheggi", "Aree di stoccaggio"};

// Text made only of spaces or line breaks counts as empty, so it does not make an interference
// assessed.
bool NonVuoto(const QString& testo) { return !testo.trimmed().isEmpty(); }

// A null gives an empty text. A value that is not a valid date is shown as stored rather than
// hidden.
QString TestoData(const QVariant& v)
{
    if (v.isNull()) return QString();
    const QDate d = v.toDate();
    return d.isValid() ? platform::regional::DataATesto(d) : modFunzioni::NullAStringa(v);
}

} // namespace

namespace {

// Each heading of the activities shown whole, the contractor takes the rest.
void LarghezzeAttivita(QTableView* griglia)
{
    griglia->setColumnWidth(0, modFunzioni::Px(750));
    griglia->setColumnWidth(1, modFunzioni::Px(4500));
}

} // namespace

// Builds the panels for every module; Form_Load hides those the current one does not use.
frmValutaInterf::frmValutaInterf(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmValutaInterf"));
    setWindowTitle(QStringLiteral("Scheda di valutazione interferenza"));
    setModal(true);

    auto* periodo = new QHBoxLayout;
    auto etichetta = [this](const char* testo) { return new QLabel(QString::fromUtf8(testo), this); };
    txtDataIni = FinestraComune::Campo(this, QStringLiteral("txtDataIni"));
    txtDataFine = FinestraComune::Campo(this, QStringLiteral("txtDataFine"));
    for (usrText* t : {txtDataIni, txtDataFine}) t->setFixedWidth(100);
    lblGiorniDurata = new QLabel(this);
    lblGiorniDurata->setObjectName(QStringLiteral("lblGiorniDurata"));
    lblGiorniDurata->setFrameShape(QFrame::Panel);
    lblGiorniDurata->setFrameShadow(QFrame::Sunken);
    lblGiorniDurata->setMinimumWidth(50);
    periodo->addWidget(etichetta("Data inizio"));
    periodo->addWidget(txtDataIni);
    periodo->addWidget(etichetta("Data fine"));
    periodo->addWidget(txtDataFine);
    periodo->addWidget(etichetta("Giorni durata "));
    periodo->addWidget(lblGiorniDurata);
    periodo->addStretch();

    GridAtti = FinestraComune::GrigliaScelta(this, QStringLiteral("GridAtti"));
    GridAtti->setModel(new ModelloRecordset(GridAtti));
    // Sets the headings before any data, so the grid has its columns even when no activity is
    // loaded.
    fw::ImpostaColonneGriglia(GridAtti, {{QStringLiteral("Codice"), QStringLiteral("AttiCod")},
                                         {QString::fromUtf8("Descrizione dell'attività"), QStringLiteral("AttiDes")},
                                         {QStringLiteral("Impresa"), QStringLiteral("DittaRaso")}});
    GridAtti->horizontalHeader()->setStretchLastSection(true);
    LarghezzeAttivita(GridAtti);
    GridAtti->setMaximumHeight(130);

    // A text with its lookup and catalogue buttons, and the hidden code field
    // the pick-list addresses.
    auto testo = [this](QGroupBox*& riquadro, const char* nome, const QString& titolo, QPlainTextEdit*& des,
                        const char* nomeDes, usrText*& codice, const char* nomeCodice, int i, const char* suggerimento) {
        // The box, the text and the code field are references to the members, which the lambda
        // fills. The index i ties together the lookup button, the catalogue button and the
        // handlers: 0 for compatibility, 1 for the preventive measures.
        riquadro = new QGroupBox(titolo, this);
        riquadro->setObjectName(QString::fromLatin1(nome));
        des = new QPlainTextEdit(riquadro);
        des->setObjectName(QString::fromLatin1(nomeDes));
        codice = FinestraComune::Campo(riquadro, QString::fromLatin1(nomeCodice));
        codice->hide();
        cmdLook[size_t(i)] = new PulsanteElenco(riquadro);
        cmdLook[size_t(i)]->setObjectName(ControlliScheda::Indice("cmdLook", i));
        cmdLook[size_t(i)]->setToolTip(QStringLiteral("Mostra elenco"));
        cmdLook[size_t(i)]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
        cmdNuovo[size_t(i)] = FinestraComune::Pulsante(riquadro, "cmdNuovo", QString(), QStyle::SP_DirIcon);
        cmdNuovo[size_t(i)]->setObjectName(ControlliScheda::Indice("cmdNuovo", i));
        cmdNuovo[size_t(i)]->setToolTip(QString::fromUtf8(suggerimento));
        auto* tasti = new QVBoxLayout;
        tasti->addWidget(cmdLook[size_t(i)]);
        tasti->addWidget(cmdNuovo[size_t(i)]);
        tasti->addStretch();
        auto* riga = new QHBoxLayout(riquadro);
        riga->addWidget(des, 1);
        riga->addLayout(tasti);
        // The press is used instead of clicked because it carries the mouse button: a QPushButton
        // emits clicked for the left button alone, and the lookup also reacts to the others.
        connect(cmdLook[size_t(i)], &PulsanteElenco::MouseDown, this,
                [this, i](Qt::MouseButton tasto) { cmdLook_MouseDown(i, tasto); });
        connect(cmdNuovo[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdNuovo_Click(i); });
    };
    testo(fraComp, "fraComp", QString::fromUtf8(" Compatibilità delle attività interferenti "), txtCompDes,
          "txtCompDes", txtCompId, "txtCompId", 0, "Gestione tabella compatibilità");
    testo(Frame3, "Frame3", QStringLiteral("Misure di prevenzione e protezione"), txtMiprDes, "txtMiprDes", txtMiprId,
          "txtMiprId", 1, "Gestione tabella");

    auto* risorse = new QGroupBox(this);
    risorse->setObjectName(QStringLiteral("fraRisorse"));
    auto* griglia = new QGridLayout(risorse);
    for (int i = 0; i < 7; ++i) {
        chkInterf[size_t(i)] = new QCheckBox(QString::fromUtf8(Risorse[i]), risorse);
        chkInterf[size_t(i)]->setObjectName(ControlliScheda::Indice("chkInterf", i));
        // Four boxes to a row: index 3 closes the first row, and index 5 lands in row 1, column 1.
        griglia->addWidget(chkInterf[size_t(i)], i / 4, i % 4);
    }

    // Embedded as a panel of this dialog; it gets its site, principal and interference number in
    // CaricaInterferenza.
    Fattori = new frmValutaInterf_Fattori(this);

    cmdOper[0] = FinestraComune::Pulsante(this, "cmdOper(0)", QStringLiteral("&Conferma"), QStyle::SP_DialogApplyButton);
    cmdOper[1] = FinestraComune::Pulsante(this, "cmdOper(1)", QStringLiteral("&Annulla"), QStyle::SP_DialogCancelButton);
    for (int i = 0; i < 2; ++i)
        connect(cmdOper[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(periodo);
    colonna->addWidget(GridAtti);
    colonna->addWidget(fraComp, 1);
    colonna->addWidget(Frame3, 1);
    colonna->addWidget(risorse);
    // The factors take twice the stretch of each text. A hidden panel takes no space in the
    // layout, so the visible ones share what it leaves.
    colonna->addWidget(Fattori, 2);
    colonna->addLayout(FinestraComune::RigaPulsanti({cmdOper[0], cmdOper[1]}));
    resize(900, 700);
}

// CaricaInterferenza has to come before GrigliaFain, because it hands the factors panel the keys
// its grid is loaded with. A second call returns at once and keeps the user's edits.
void frmValutaInterf::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    FinestraComune::LeggiPosizione(this);
    SetCampi();
    // The measures appear only in module 10 and the factors only in module 2. The hidden measures
    // text is still loaded, counted by StatoValutazione and written back on saving.
    Frame3->setVisible(ModuloCorrente == 10);
    Fattori->setVisible(ModuloCorrente == 2);
    CaricaInterferenza();
    if (ModuloCorrente == 2) GrigliaFain();
}

// The period is for display only: Conferma does not write the dates.
void frmValutaInterf::SetCampi()
{
    txtDataIni->LetLocked(true);
    txtDataFine->LetLocked(true);
}

void frmValutaInterf::CaricaInterferenza()
{
    // The interference last pointed at on the chart, when it is open.
    if (IGraficoInterferenze* grafico = RegistroFinestre::Aperta<IGraficoInterferenze>())
        NInterferenza = grafico->InterferenzaCorrente();
    // This copy keys the query here and later tells the chart which signal to update.
    numero_ = NInterferenza;
    // Reset before the query, so that when no row is found Conferma has no key and reports that
    // nothing was stored.
    inteId_ = 0;
    // Passed on before the query and its early return, since Form_Load loads the factors grid even
    // when the interference has no row.
    Fattori->CantCod = CantCod;
    Fattori->PrincCod = PrincCod;
    Fattori->Numero = numero_;
    try {
        const QString sql = QStringLiteral("Select * from Interferenze Where InteCantCod = ? And InteImprPrinc = ? "
                                           "And InteNumero = ?");
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, {CantCod, PrincCod, numero_});
        if (rs.Eof()) return;
        inteId_ = qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("InteId"))));
        const QVariant ini = rs.Fields(QStringLiteral("InteDataIni"));
        const QVariant fine = rs.Fields(QStringLiteral("InteDataFine"));
        txtDataIni->LetText(TestoData(ini));
        txtDataFine->LetText(TestoData(fine));
        // Both end days count, hence the + 1: from the 10th to the 12th daysTo gives 2 and the
        // label shows 3, and a single day shows 1. If either date is invalid the label stays
        // empty.
        if (ini.toDate().isValid() && fine.toDate().isValid())
            lblGiorniDurata->setText(QString::number(ini.toDate().daysTo(fine.toDate()) + 1));
        // The activity codes are read as numbers, never spliced as stored.
        const auto atti = ModInterferenze::LeggiAtti(modFunzioni::NullAStringa(rs.Fields(QStringLiteral("InteAtti"))));
        // Without codes the query is skipped, because an empty In () list is not valid SQL; the
        // grid then keeps just its headings.
        if (atti && !atti->isEmpty()) {
            // The left join keeps activities whose contractor is not found in Aziende; they appear
            // with an empty name.
            const QString sqlAtti = QStringLiteral("Select AttiCod, AttiDes, DittaRaso from Attivita_di_cantiere Left Join Aziende "
                                                   "On AttiImprCod = DittaCod Where AttiCantCod = ") +
                                    QString::number(CantCod) + QStringLiteral(" And AttiCod In (") +
                                    ModInterferenze::ElencoSQL(*atti) + QStringLiteral(") Order by AttiCod");
            fw::AssociaGriglia(this, QString(), sqlAtti, true, QStringLiteral("GridAtti"));
            // Loading sets the columns afresh.
            LarghezzeAttivita(GridAtti);
        }
        txtCompDes->setPlainText(modFunzioni::NullAStringa(rs.Fields(QStringLiteral("InteComp"))));
        txtMiprDes->setPlainText(modFunzioni::NullAStringa(rs.Fields(QStringLiteral("InteMipr"))));
        // Box i reads InteChk_(i + 1), and any number other than 0 ticks it.
        for (int i = 0; i < 7; ++i)
            chkInterf[size_t(i)]->setChecked(rs.Fields(QStringLiteral("InteChk_%1").arg(i + 1)).toInt() != 0);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

void frmValutaInterf::GrigliaFain() { Fattori->GrigliaFain(); }

// Called after a choice in the compatibility list: its second column is added to the end of the
// text, with no separator, so several entries can be collected and typed text is kept. If the row
// has no such column nothing is added.
void frmValutaInterf::txtCompId_DisplayDes() { txtCompDes->setPlainText(txtCompDes->toPlainText() + fw::RigaScelta.value(1)); }

// Works as for compatibility, on the text of the measures.
void frmValutaInterf::txtMiprId_DisplayDes() { txtMiprDes->setPlainText(txtMiprDes->toPlainText() + fw::RigaScelta.value(1)); }

// One non-blank text is enough, or in module 2 at least one factor row. The check boxes do not
// count: three ticked boxes with both texts blank still give NonValutata.
int frmValutaInterf::StatoValutazione() const
{
    const bool testi = NonVuoto(txtMiprDes->toPlainText()) || NonVuoto(txtCompDes->toPlainText());
    const bool fattori = ModuloCorrente == 2 && Fattori->Righe() > 0;
    return testi || fattori ? ModInterferenze::Valutata : ModInterferenze::NonValutata;
}

// Returns true only if a row was really updated, since the dialog closes on that answer. Without a
// key the update is skipped and the count stays 0, which leads to the same message as an update
// that matched nothing.
bool frmValutaInterf::Conferma()
{
    const int stato = StatoValutazione();
    const QString titolo = QStringLiteral("Modulo: ") + windowTitle();
    long righe = 0;
    if (inteId_ != 0) {
        try {
            // The values follow the placeholders of the statement, where InteStato stands between
            // InteChk_4 and InteChk_5. That is why the boxes are added in two loops around the
            // state: 2 texts, 4 boxes, the state, 3 boxes and the key make 11.
            QVariantList valori{txtCompDes->toPlainText(), txtMiprDes->toPlainText()};
            for (int i = 0; i < 4; ++i) valori << chkInterf[size_t(i)]->isChecked();
            valori << stato;
            for (int i = 4; i < 7; ++i) valori << chkInterf[size_t(i)]->isChecked();
            valori << inteId_;
            const QString sql = QStringLiteral("UPDATE Interferenze SET InteComp = ?, InteMipr = ?, InteChk_1 = ?, InteChk_2 = ?, "
                                               "InteChk_3 = ?, InteChk_4 = ?, InteStato = ?, InteChk_5 = ?, InteChk_6 = ?, "
                                               "InteChk_7 = ? WHERE InteId = ?");
            // The count of changed rows also reveals a row deleted since it was loaded, which
            // raises no error.
            ModClassi::Connessione().Execute(sql, valori, &righe);
        } catch (const platform::Errore& e) {
            ui::MsgBox(e.Description() + u'\n' + QStringLiteral("Operazione non effettuata!"), ui::vbOKOnly, titolo);
            return false;
        }
    }
    // Nothing stored: the chart keeps the state it shows.
    if (righe == 0) {
        ui::MsgBox(QString::fromUtf8("L'interferenza non è registrata: la valutazione non è stata memorizzata.") +
                       u'\n' + QStringLiteral("Operazione non effettuata!"),
                   ui::vbOKOnly | ui::vbExclamation, titolo);
        return false;
    }
    // Reached only after a successful update, so the chart does not show a state that was not
    // stored. The chart knows the interference by its number, not by InteId.
    if (IGraficoInterferenze* grafico = RegistroFinestre::Aperta<IGraficoInterferenze>())
        grafico->ImpostaStatoSegnale(numero_, stato);
    return true;
}

// Conferma closes the dialog only when the assessment was stored; after a failure it stays open
// with the texts intact. Annulla leaves the row as it was.
void frmValutaInterf::cmdOper_Click(int Index)
{
    if (Index == 0) {
        if (Conferma()) accept();
    } else {
        reject();
    }
}

// The lookup works through state shared in ModSicurCant, so the target form, the management flag
// and the list type are set on every press, before GestioneLookUp runs. The list is 12 for
// compatibility and 13 for the measures; the mouse button becomes 1 for left, 2 for right and 4
// for any other.
void frmValutaInterf::cmdLook_MouseDown(int Index, Qt::MouseButton tasto)
{
    fw::ImpostaFormLookUp(this);
    fw::AbilitaGestione = false;
    fw::TipoHelp = Index == 0 ? 12 : 13;
    fw::GestioneLookUp(tasto == Qt::LeftButton ? 1 : tasto == Qt::RightButton ? 2
                                                                              : 4);
}

// The catalogue window is requested by name, so the string chosen here must match the name it is
// opened under.
void frmValutaInterf::cmdNuovo_Click(int Index)
{
    const QString nome = Index == 0 ? QStringLiteral("frmAnagCompatibilita") : QStringLiteral("frmAnagMisurePrev");
    FinestraComune::ApriChiamata(this, nome, Chiamata::Gestione,
                                 QString::fromUtf8("Questa funzione non è ancora disponibile."));
}
