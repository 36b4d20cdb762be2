/*
 * Edits one activity of a site together with the risk sheets and graphic sheets ticked for it.
 * Form_Load creates the record objects and calls CaricaScheda, which fills the lists, ticks the
 * stored choices and keeps a snapshot of the result in mostrati_. Saving runs from cmdOper_Click
 * through ControllaCampi to Registra, which writes the activity and its links in one transaction.
 * The pages Rischi and Grafici hold the ticks: Spunta sets them on loading and Selezionate returns
 * them for saving. reject compares the current Valori with the snapshot to decide whether to ask.
 */
#include "siteplan/finestre/frmSchedeRischio.h"

#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/modTextEditBox_Formati.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ICantiereAperto.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "siteplan/dati/cAttivitaCantiere.h"
#include "siteplan/dati/cSchedeRischio.h"
#include "siteplan/finestre/frmSchedeRischio_Grafici.h"
#include "siteplan/finestre/frmSchedeRischio_Rischi.h"
#include "core/RegistroFinestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui = platform::ui;
namespace fw = ModSicurCant;

namespace {

// True when the text can be read as a date by the regional rules; the date itself is discarded.
bool EData(const QString& testo) { return platform::regional::TestoAData(testo).has_value(); }

} // namespace

frmSchedeRischio::frmSchedeRischio(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmSchedeRischio"));
    setWindowTitle(QString::fromUtf8("Schede attività di cantiere"));
    setModal(true);

    txtAttiDes = FinestraComune::Campo(this, QStringLiteral("txtAttiDes"));
    cmdLook[0] = new PulsanteElenco(this);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    txtAttiDataIni = FinestraComune::Campo(this, QStringLiteral("txtAttiDataIni"));
    txtAttiDataFine = FinestraComune::Campo(this, QStringLiteral("txtAttiDataFine"));
    for (usrText* t : {txtAttiDataIni, txtAttiDataFine}) t->setFixedWidth(100);
    cmbImpr = new QComboBox(this);
    cmbImpr->setObjectName(QStringLiteral("cmbImpr"));
    chkAttiEffettuata = new QCheckBox(QString::fromUtf8("Attività effettuata"), this);
    chkAttiEffettuata->setObjectName(QStringLiteral("chkAttiEffettuata"));
    txtAnatId = FinestraComune::Campo(this, QStringLiteral("txtAnatId"));
    txtAnatId->hide();

    auto* testa = new QGridLayout;
    testa->addWidget(new QLabel(QStringLiteral("Descrizione"), this), 0, 0);
    auto* rigaDes = new QHBoxLayout;
    rigaDes->addWidget(txtAttiDes, 1);
    rigaDes->addWidget(cmdLook[0]);
    testa->addLayout(rigaDes, 0, 1, 1, 3);
    testa->addWidget(new QLabel(QStringLiteral("Data inizio"), this), 1, 0);
    auto* rigaDate = new QHBoxLayout;
    rigaDate->addWidget(txtAttiDataIni);
    rigaDate->addWidget(new QLabel(QStringLiteral("Data fine"), this));
    rigaDate->addWidget(txtAttiDataFine);
    rigaDate->addStretch();
    rigaDate->addWidget(chkAttiEffettuata);
    testa->addLayout(rigaDate, 1, 1, 1, 3);
    testa->addWidget(new QLabel(QStringLiteral("Impresa"), this), 2, 0);
    testa->addWidget(cmbImpr, 2, 1, 1, 3);
    testa->setColumnStretch(1, 1);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    Rischi = new frmSchedeRischio_Rischi(SSTab);
    Grafici = new frmSchedeRischio_Grafici(SSTab);
    auto* note = new QWidget(SSTab);
    txtNote = new QPlainTextEdit(note);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(note))->addWidget(txtNote);
    SSTab->addTab(Rischi, QString::fromUtf8("Attività collegate"));
    SSTab->addTab(Grafici, QStringLiteral("Grafici"));
    SSTab->addTab(note, QStringLiteral("Note"));

    cmdOper[0] = FinestraComune::Pulsante(this, "cmdOper(0)", QStringLiteral("&Registra"), QStyle::SP_DialogSaveButton);
    cmdOper[1] = FinestraComune::Pulsante(this, "cmdOper(1)", QStringLiteral("&Annulla"), QStyle::SP_DialogCancelButton);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdOper[0]);
    pulsanti->addWidget(cmdOper[1]);
    pulsanti->addStretch();

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(testa);
    colonna->addWidget(SSTab, 1);
    colonna->addLayout(pulsanti);
    resize(760, 600);

    for (int i = 0; i < 2; ++i)
        connect(cmdOper[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
    // MouseDown is used instead of clicked because the handler needs to know which button was
    // pressed.
    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, &frmSchedeRischio::cmdLook_MouseDown);
    connect(SSTab, &QTabWidget::currentChanged, this, &frmSchedeRischio::SSTab_Click);
}

frmSchedeRischio::~frmSchedeRischio() = default;

void frmSchedeRischio::Form_Load()
{
    if (caricata_) return;
    // reject tests this flag too: before the load there is no snapshot to compare with, so it
    // closes without asking.
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    FinestraComune::LeggiPosizione(this);
    // CaricaScheda and Registra use these objects without checking them, so they must exist before
    // the load below.
    attivita_ = std::make_unique<cAttivitaCantiere>();
    rischio_ = std::make_unique<cSchedeRischio>();
    grafico_ = std::make_unique<cSchedeGrafici>();
    SetCampi();
    if (ModuloCorrente == 2) {
        // The contract's activities: no sheets in view.
        SSTab->hide();
        // Without the tabs the window can be lower: it takes the given height, or the layout's
        // minimum if that is larger, and keeps its width. The hidden pages are still loaded and
        // saved like the visible ones.
        resize(width(), qMax(modFunzioni::Px(2300), minimumSizeHint().height()));
    } else {
        SSTab->setCurrentIndex(0);
    }
    CaricaScheda();
}

void frmSchedeRischio::SetCampi()
{
    FinestraComune::Imposta(*txtAttiDes, 100, modTextEditBox::PresetTesto);
    for (usrText* t : {txtAttiDataIni, txtAttiDataFine})
        FinestraComune::Imposta(*t, 10, modTextEditBox::PresetData, modTextEditBox::FormatoData);
}

void frmSchedeRischio::CaricaImprese()
{
    cmbImpr->clear();
    try {
        // Fills the list with the companies linked to the site. They are looked up under PrincCod
        // when ModuloCorrente is 2, otherwise under principal contractor 0. Each entry shows
        // DittaRaso and carries DittaCod as its data, which CaricaScheda matches and Registra
        // stores.
        const QString sql = QStringLiteral("Select DittaCod, DittaRaso From Rel_Cantieri_Impr_Sub Inner Join Aziende On "
                                           "CaisImprSub = DittaCod Where CaisCantCod = ") +
                            QString::number(CantCod) + QStringLiteral(" And CaisImprPrinc = ") +
                            QString::number(ModuloCorrente == 2 ? PrincCod : 0) + QStringLiteral(" Order by DittaRaso");
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        for (; !rs.Eof(); rs.MoveNext())
            cmbImpr->addItem(modFunzioni::NullAStringa(rs.Fields(1)), qint32(modFunzioni::ValoreVal(rs.Fields(0))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    // A combo box makes its first entry current by itself when it is filled. Clearing that forces
    // a deliberate choice, because ControllaCampi refuses an empty company.
    cmbImpr->setCurrentIndex(-1);
}

void frmSchedeRischio::CaricaScheda()
{
    // The lists come first: the company can be selected and the sheets ticked only once their
    // entries are there.
    CaricaImprese();
    Rischi->CaricaAttivita();
    Rischi->CaricaSchedeRischio();
    Grafici->CaricaSchedeGrafici();
    attivita_->Leggi(QString::number(AttiCod), ModClassi::SenzaMessaggio);
    txtAttiDes->LetText(attivita_->AttiDes);
    txtAttiDataIni->LetText(attivita_->AttiDataIni);
    txtNote->setPlainText(attivita_->AttiNote);
    txtAttiDataFine->LetText(attivita_->AttiDataFine);
    chkAttiEffettuata->setChecked(attivita_->AttiEffettuata);
    // The fields above are filled in either case; the company and the ticks are restored only for
    // an activity that was found.
    if (attivita_->TipoOper == ModClassi::tipoTrovato) {
        for (int i = 0; i < cmbImpr->count(); ++i)
            if (cmbImpr->itemData(i).toInt() == attivita_->AttiImprCod) cmbImpr->setCurrentIndex(i);
        // The list was left with nothing selected, so an empty text means that no entry carries
        // the activity's company code. Another company must then be chosen before the activity can
        // be saved.
        if (cmbImpr->currentText().isEmpty())
            ui::MsgBox(QString::fromUtf8("Impresa non trovata per l'attività in oggetto"), ui::vbExclamation,
                       windowTitle());
        try {
            // One condition serves both tables, with %1 standing for the activity column. For site
            // 12 and activity 7 the first query ends in "SricCantCod = 12 And SricAttiCod = 7",
            // the second in "SgrcCantCod = 12 And SgrcAttiCod = 7".
            const QString filtro = QString::number(CantCod) + QStringLiteral(" And %1 = ") + QString::number(AttiCod);
            platform::db::Recordset rs = ModClassi::Connessione().Execute(
                QStringLiteral("Select * from Schede_Rischio_Cantiere Where SricCantCod = ") +
                filtro.arg(QStringLiteral("SricAttiCod")));
            for (; !rs.Eof(); rs.MoveNext())
                Rischi->Spunta(qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("SricSkriCod")))));
            rs = ModClassi::Connessione().Execute(QStringLiteral("Select * from Schede_Grafici_Cantiere Where "
                                                                 "SgrcCantCod = ") +
                                                  filtro.arg(QStringLiteral("SgrcAttiCod")));
            for (; !rs.Eof(); rs.MoveNext())
                Grafici->Spunta(qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("SgrcSkgrCod")))));
        } catch (const platform::Errore& e) {
            ModClassi::AvvisoErrore(e);
        }
    }
    Rischi->VisualizzaSchedeRischio();
    Grafici->VisualizzaSchedeGrafici();
    // Taken after everything is loaded and ticked, so that the stored values count as unchanged.
    mostrati_ = Valori();
}

// Puts all that can be edited into one list of strings, so that two states can be compared with a
// single operator. The order of the entries does not matter as long as both states are built here.
QStringList frmSchedeRischio::Valori() const
{
    QStringList v = {txtAttiDes->text(), txtAttiDataIni->text(), txtAttiDataFine->text(),
                     QString::number(cmbImpr->currentIndex()), QString::number(chkAttiEffettuata->isChecked()),
                     txtNote->toPlainText()};
    // The ticks of each page become one entry of their own. Risk sheets 3 and 8 with no graphic
    // sheet give "3,8" and an empty string, so one tick more or less already makes the lists
    // differ.
    for (const QList<qint32>& schede : {Rischi->Selezionate(), Grafici->Selezionate()}) {
        QStringList codici;
        for (qint32 id : schede) codici << QString::number(id);
        v << codici.join(u',');
    }
    return v;
}

// Takes entry 1 of the row chosen in the look-up as the description; value() returns an empty
// default if there is no such entry.
void frmSchedeRischio::txtAnatId_DisplayDes() { txtAttiDes->LetText(fw::RigaScelta.value(1)); }

void frmSchedeRischio::SSTab_Click(int scheda)
{
    // Page 1 is Grafici, from the order of the addTab calls in the constructor; changing that
    // order means changing this number.
    if (scheda == 1) Grafici->VisualizzaSchedeGrafici();
}

void frmSchedeRischio::cmdLook_MouseDown(Qt::MouseButton tasto)
{
    // These settings are shared by all users of the look-up, so they are set again at each press,
    // before GestioneLookUp is called.
    fw::ImpostaFormLookUp(this);
    fw::AbilitaGestione = false;
    fw::TipoHelp = 8;
    // The button is passed as a number: 1 for the left, 2 for the right, 4 for any other.
    fw::GestioneLookUp(tasto == Qt::LeftButton ? 1 : tasto == Qt::RightButton ? 2
                                                                              : 4);
}

bool frmSchedeRischio::ControllaCampi()
{
    // Trailing spaces are removed from a copy only: a description of blanks counts as missing,
    // while Registra stores the text as typed.
    QString des = txtAttiDes->text();
    while (des.endsWith(u' ')) des.chop(1);
    // Description, company and both dates are required. Since the dates are tested here,
    // ControlloDate below receives only texts that can be read as dates.
    if (des.isEmpty() || cmbImpr->currentText().isEmpty() || !EData(txtAttiDataFine->text()) ||
        !EData(txtAttiDataIni->text())) {
        ui::MsgBox(fw::TestoMessaggio(100), ui::vbCritical, fw::TestoMessaggio(101));
        return false;
    }
    return fw::ControlloDate(txtAttiDataIni->text(), txtAttiDataFine->text());
}

bool frmSchedeRischio::Registra()
{
    // Inserisci gives the object its new key, and a rollback undoes the database row but not that
    // member. The old key is kept so that it can be put back.
    const qint32 chiavePrima = attivita_->AttiCod;
    // Settled once before the writes, since it decides three things: update or insert, which code
    // the links get, and whether AttiCod changes at the end.
    const bool esistente = attivita_->TipoOper != ModClassi::tipoNessuna;
    // The function returns true only after every write has succeeded. A false return leaves fatto
    // false and sends the method to the branch that restores the key.
    const bool fatto = ModClassi::InTransazione(
        [&] {
            attivita_->AttiCantCod = CantCod;
            attivita_->AttiDes = txtAttiDes->text();
            attivita_->AttiDataIni = txtAttiDataIni->text();
            attivita_->AttiDataFine = txtAttiDataFine->text();
            attivita_->AttiEffettuata = chkAttiEffettuata->isChecked();
            attivita_->AttiImprCod = cmbImpr->currentData().toInt();
            attivita_->AttiNote = txtNote->toPlainText();
            attivita_->AttiImprPrinc = PrincCod;
            // A failed write has been shown; nothing else may be stored then.
            if (esistente)
                attivita_->Aggiorna(QString::number(AttiCod), NomeUtente);
            else
                attivita_->Inserisci();
            if (attivita_->StatoOper() != ModClassi::statoOk) return false;
            // A new activity has its code only after Inserisci, so the links can be written only
            // from this point on.
            const qint32 codice = esistente ? AttiCod : attivita_->AttiCod;

            // The links are replaced as a whole instead of being compared. With 3 and 8 stored and
            // 8 and 11 ticked, both rows are deleted, then 8 and 11 are inserted. The transaction
            // matters here: if an insert fails, the deleted rows come back.
            ModClassi::Connessione().Execute(QStringLiteral("delete * FROM Schede_Rischio_Cantiere Where SricCantCod = ") +
                                             QString::number(CantCod) + QStringLiteral(" And SricAttiCod = ") +
                                             QString::number(codice));
            for (qint32 id : Rischi->Selezionate()) {
                rischio_->SricCantCod = CantCod;
                rischio_->SricAttiCod = codice;
                rischio_->SricSkriCod = id;
                rischio_->Inserisci();
                // One failed link abandons the whole save, the activity's own changes included.
                if (rischio_->StatoOper() != ModClassi::statoOk) return false;
            }
            ModClassi::Connessione().Execute(QStringLiteral("delete * FROM Schede_Grafici_Cantiere Where SgrcCantCod = ") +
                                             QString::number(CantCod) + QStringLiteral(" And SgrcAttiCod = ") +
                                             QString::number(codice));
            for (qint32 id : Grafici->Selezionate()) {
                grafico_->SgrcCantCod = CantCod;
                grafico_->SgrcAttiCod = codice;
                grafico_->SgrcSkgrCod = id;
                grafico_->Inserisci();
                if (grafico_->StatoOper() != ModClassi::statoOk) return false;
            }
            // Last, so that the site window's labels change only with a
            // save that goes through.
            ModTAVRO::AggiornaDateCantiere(RegistroFinestre::Aperta<ICantiereAperto>(), CantCod, PrincCod);
            return true;
        },
        [this](const platform::Errore& e) {
            // Reached by thrown errors only; a false return from the function above does not pass
            // through this message.
            ui::MsgBox(e.Description() + u'\n' + QStringLiteral("Operazione non effettuata!"), ui::vbOKOnly,
                       QStringLiteral("Modulo: ") + windowTitle());
        });
    if (!fatto) {
        // Rolled back: a new activity is still new.
        attivita_->AttiCod = chiavePrima;
        return false;
    }
    // The window takes over the code of the new row only once the save has succeeded; after a
    // failure AttiCod is as it was.
    if (!esistente) AttiCod = attivita_->AttiCod;
    return true;
}

void frmSchedeRischio::cmdOper_Click(int Index)
{
    if (Index == 1) {
        // Calls the base class directly and so passes by this window's own reject: the Annulla
        // button discards changes without a question.
        DialogoFinestra::reject();
        return;
    }
    if (!ControllaCampi()) return;
    // When the save fails the window stays open with its fields. The snapshot is not renewed, so
    // closing it afterwards still counts the edits as unsaved.
    if (Registra()) accept();
}

// Escape and the close box arrive here, unlike the Annulla button. The question is asked only if
// the window was loaded and some value differs from the snapshot; an edit that was undone by hand
// therefore asks nothing. A refusal keeps the window open.
void frmSchedeRischio::reject()
{
    if (caricata_ && Valori() != mostrati_ && !FinestraComune::ChiudereSenzaRegistrare(this)) return;
    DialogoFinestra::reject();
}
