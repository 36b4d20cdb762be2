// Tab 8 of the site window: the demolition sheet of the site and its
// activities, stored and deleted together.
#include "site/finestre/frmCantieri_Demolizione.h"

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
#include "siteplan/dati/cDemolizioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>

using namespace ControlliScheda;
namespace ui = platform::ui;

namespace {

// A plain text box: formatting is dropped from pasted text, and Tab moves to the next control
// instead of being typed.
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

PaginaCantiereDemolizione::PaginaCantiereDemolizione(IOspiteCantiere& finestra)
    : PaginaCantiereScheda(finestra), cDemo(std::make_unique<cDemolizioni>())
{
}

// Defined here because the header only declares cDemolizioni, and unique_ptr needs the complete
// type to destroy it.
PaginaCantiereDemolizione::~PaginaCantiereDemolizione() = default;

void PaginaCantiereDemolizione::Crea()
{
    using FinestraComune::Imposta;
    CreaImpresa("cboDemoImpr", "txtDemoImpr", cboDemoImpr, txtDemoImpr);
    Etichetta(QStringLiteral("Durata complessiva presunta"), this, Sinistra, 600, Etichette, 480);
    txtDemoDur = Campo(QStringLiteral("txtDemoDur"), this, Campi, 600, 900);
    Imposta(*txtDemoDur, 5, modTextEditBox::PresetIntero, modTextEditBox::FormatoInteroZero);
    Etichetta(QStringLiteral("Descrizione dell'opera da demolire"), this, Sinistra, 1150, 5000);
    txtDemoDes = Testo("txtDemoDes", this, Sinistra, 1450, 6200, 1500);
    Etichetta(QStringLiteral("Descrizione dell'area circostante\nla zona interessata dalla demolizione"), this,
              Sinistra, 3050, 5000, 480);
    txtAreaCirc = Testo("txtAreaCirc", this, Sinistra, 3550, 6200, 1500);
    lvDemo = ListaAttivita("lvDemo", 6600, 150, 5450, 2750,
                           {QString::fromUtf8("Schede di rischio per attività"), QStringLiteral("Documento")});
    // Until it is filled the list shows both headings: the first one whole.
    lvDemo->setColumnWidth(0, modFunzioni::Px(3700));

    // The signals are connected after the controls have been built and set up, so none of that
    // work reaches the handlers or marks the site as changed.
    connect(cboDemoImpr, &QComboBox::currentIndexChanged, this, [this] { cboDemoImpr_Click(); });
    connect(txtDemoDur, &usrText::Cambia, this, [this] { Finestra().VariazioneCampo(); });
    for (QTextEdit* t : {txtDemoDes, txtAreaCirc})
        connect(t, &QTextEdit::textChanged, this, [this] { Finestra().VariazioneCampo(); });
}

// Reads the text field, which MostraScheda and cboDemoImpr_Click keep in step with the contractor.
// The activity queries, inserts and deletes take their contractor from here.
qint32 PaginaCantiereDemolizione::CodiceDemoImpr() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtDemoImpr->text()));
}

cRecord& PaginaCantiereDemolizione::Scheda() const { return *cDemo; }

// Puts the contractor's code in txtDemoImpr, where CodiceDemoImpr looks for it, so the activities
// of the sheet must be loaded after this and not before. The read gives no message.
qint32 PaginaCantiereDemolizione::MostraScheda()
{
    cDemolizioni& d = *cDemo;
    d.Leggi(Chiave(), ModClassi::SenzaMessaggio);
    txtDemoImpr->LetText(QString::number(d.DemoImprCod));
    txtDemoDur->LetText(QString::number(d.DemoGioPrev));
    txtDemoDes->setPlainText(d.DemoDes);
    txtAreaCirc->setPlainText(d.DemoAreaCirc);
    return d.DemoImprCod;
}

QString PaginaCantiereDemolizione::ImpresaMancante() const
{
    return QString::fromUtf8("L'impresa associata alla scheda demolizione non è presente in archivio");
}

// With the filter on, the list holds only the sheet's own activities; otherwise it holds the whole
// catalogue in its set order. Both queries must return the same three columns in the same order,
// because the save reads the id back from the list. A database error ends in a message and is not
// passed on.
void PaginaCantiereDemolizione::CaricaAttivitaDemolizione()
{
    const QVariantList chiavi = {Finestra().CodiceCantiere(), CodiceDemoImpr()};
    try {
        if (Finestra().Tasti().attivitaScelte->isChecked())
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
        // Needed with the filter on as well: the save keeps only ticked rows, so a list shown
        // without its ticks would lose the stored activities at the next save.
        Spunta(lvDemo,
               QStringLiteral("Select DeatAdemId From Demolizioni_Attivita Where DeatCantCod = ? And DeatImprCod = ?"),
               chiavi);
    } catch (const platform::Errore&) {
        ui::MsgBox(QString::fromUtf8("Errore leggendo le attività di demolizione del cantiere"), ui::vbOKOnly);
    }
}

// Raises the database error to the caller's transaction.
void PaginaCantiereDemolizione::Aggiorna_Attivita_Demolizione()
{
    platform::db::Connection& cn = ModClassi::Connessione();
    const qint32 cantiere = Finestra().CodiceCantiere();
    const qint32 impresa = CodiceDemoImpr();
    // The stored set is replaced, not compared. With 3, 5 and 8 stored, unticking 5 and ticking 9
    // deletes all three rows and inserts 3, 8 and 9. Between the two steps the sheet has no
    // activities, which is why this belongs inside the caller's transaction.
    cn.Execute(QStringLiteral("Delete From Demolizioni_Attivita Where DeatCantCod = ? And DeatImprCod = ?"),
               {cantiere, impresa});
    for (int i = 0; i < lvDemo->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* voce = lvDemo->topLevelItem(i);
        if (voce->checkState(0) != Qt::Checked) continue;
        // Column 1 is read as the activity's id, the second column of both queries that fill the
        // list.
        cn.Execute(QStringLiteral("Insert Into Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) "
                                  "Values (?, ?, ?)"),
                   {cantiere, impresa, qint32(modFunzioni::ValoreVal(voce->text(1)))});
    }
}

// The contractor comes from the list's own data here, not from the text field; with nothing
// selected it becomes 0. Only the record is filled, nothing is stored.
void PaginaCantiereDemolizione::ScriviDatiDemolizione()
{
    cDemolizioni& d = *cDemo;
    d.DemoCantCod = Finestra().CodiceCantiere();
    d.DemoImprCod = cboDemoImpr->currentData().toInt();
    d.DemoGioPrev = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtDemoDur->text()));
    d.DemoDes = txtDemoDes->toPlainText();
    d.DemoAreaCirc = txtAreaCirc->toPlainText();
}

// A description made only of spaces counts as missing, and the contractor is judged by the text
// shown in the list.
bool PaginaCantiereDemolizione::Completa() const
{
    return !txtDemoDes->toPlainText().trimmed().isEmpty() && !cboDemoImpr->currentText().isEmpty();
}

// The operation type is noted before the transaction and put back if it fails, so that the next
// attempt repeats the same insert or update.
bool PaginaCantiereDemolizione::RegistraScheda()
{
    ScriviDatiDemolizione();
    cDemolizioni& d = *cDemo;
    const int tipo = d.TipoOper;
    // The sheet and its activities together, or nothing of them.
    const bool salvato = ModClassi::InTransazione(
        [&] {
            if (tipo == ModClassi::tipoTrovato) d.Aggiorna(Chiave(), NomeUtente);
            else d.Inserisci();
            // A record that was not stored ends the work before the activities are touched. A
            // database error raised while they are rewritten goes to the second function, which
            // shows its description.
            if (d.StatoOper() != ModClassi::statoOk) return false;
            Aggiorna_Attivita_Demolizione();
            return true;
        },
        [this](const platform::Errore& e) { Avviso(e.Description()); });
    // Not stored: what was typed stays, still to be saved.
    if (!salvato) d.TipoOper = tipo;
    return salvato;
}

bool PaginaCantiereDemolizione::Elimina()
{
    // Asked before the transaction, which holds the database meanwhile.
    if (ModClassi::MessaggioOperazione(ModClassi::OpCancellazione, ModClassi::ConMessaggio,
                                       cDemolizioni::TestoCancellazione) != ui::vbYes)
        return false;
    const bool eliminata = ModClassi::InTransazione(
        [this] {
            // The question has already been answered, so the record is deleted without another
            // one. Its activities go only if that succeeded; otherwise they stay with their sheet.
            cDemo->EliminaRecord(Chiave(), NomeUtente, ModClassi::SenzaMessaggio);
            if (cDemo->StatoOper() != ModClassi::statoOk) return false;
            ModClassi::Connessione().Execute(
                QStringLiteral("Delete From Demolizioni_Attivita Where DeatCantCod = ? And DeatImprCod = ?"),
                {Finestra().CodiceCantiere(), CodiceDemoImpr()});
            return true;
        },
        [this](const platform::Errore& e) { Avviso(e.Description()); });
    // The tab is loaded again only after the transaction has ended, and only if the sheet is gone;
    // after a failure it keeps showing what it had.
    if (eliminata) Carica();
    return false;
}

// The list also signals when it is emptied, with index -1, and that is ignored, as is a choice
// that SceltaNuova turns down. The code is copied to the text field before the change is reported.
void PaginaCantiereDemolizione::cboDemoImpr_Click()
{
    if (cboDemoImpr->currentIndex() < 0 || !SceltaNuova(cboDemoImpr, tagDemoImpr_)) return;
    txtDemoImpr->LetText(QString::number(cboDemoImpr->currentData().toInt()));
    Finestra().VariazioneCampo();
}
