// The company window's vibration-source page (tab 5).
#include "company/finestre/frmAziende_Vibrazioni.h"

#include "company/finestre/frmAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "exposure/dati/AggiornaLavoratori.h"
#include "exposure/dati/IArchiviEsposizione.h"
#include "exposure/dati/cSorgVibra.h"
#include "exposure/dati/cTipoSorgVibra.h"
#include "forms/ControlliScheda.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QTableView>

namespace ui = platform::ui;
using namespace ControlliScheda;
using modFunzioni::Px;
using platform::regional::NumeroATesto;

namespace {

// The Esc key on a grid.
class FiltroEsc : public QObject {
public:
    // Created with the grid as its parent, so Qt destroys the filter together with the grid it
    // watches.
    FiltroEsc(QObject* padre, std::function<void()> azione) : QObject(padre), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The key is not swallowed: after the action runs, the event still goes to the base
        // filter, which returns false, so the grid handles Esc as it normally would.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) azione_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> azione_;
};

} // namespace

// Only the widgets are built here. The field kinds, the columns, the connections and the two
// pointers to the window's tab buttons come from ImpostaPagina, which has to run before the page
// is entered.
PaginaVibrazioni::PaginaVibrazioni(QWidget* parent, IOspiteAzienda* finestra)
    : PaginaDettaglio(parent, finestra), sorgente_(std::make_unique<cSorgVibra>()), tipo_(std::make_unique<cTipoSorgVibra>())
{
    RiempiScheda(this, parent);
    GridSovi = ControlliScheda::Griglia("GridSovi", this, 90, 90, 12850, 3000);
    GridSovi->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The values show zeros as dashes.
    QVector<FormatoColonna> formati(7);
    // Columns 3 to 6 are SoviAwMb, SoviAwCi, SoviAbpMb and SoviAbpCi, in the order of the Select
    // in GrigliaSovi. A column moved there has to move here and in ImpostaCampi too.
    for (int c = 3; c <= 6; ++c) formati[c] = {1, QStringLiteral("0.00;;\\---"), 1};
    Formati(GridSovi)->ImpostaFormati(formati);
    fraVibra = Riquadro("fraVibra", QString(), this, 90, 3200, 12850, 2600);
    // The two hidden fields carry the keys of the source and of its type: the read methods take
    // the key from them and write back the one the record holds.
    txtSoviId = ControlliScheda::CampoNascosto(QStringLiteral("txtSoviId"), fraVibra);
    txtTiviId = ControlliScheda::CampoNascosto(QStringLiteral("txtTiviId"), fraVibra);
    // The type beside the description.
    Etichetta(QStringLiteral("Descrizione"), fraVibra, 120, 250, 1300);
    txtSoviDes = Campo(QStringLiteral("txtSoviDes"), fraVibra, 1450, 250, 5000);
    Etichetta(QStringLiteral("Tipologia"), fraVibra, 6600, 250, 900);
    lblTiviDes = Valore("lblTiviDes", fraVibra, 7550, 250, 3800);
    // Each system: the origin of its values, their description and figures.
    const char* const sistemi[] = {"Mano-Braccio", "Corpo Intero"};
    const char* const valoreAw[] = {"A(w)sum", "A(w)max"};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is hand-arm, 1 whole body. The rows are 800 apart: the first has its fields at
        // 800 and its captions at 530, the second its fields at 1600 and its captions at 1330.
        const int top = 800 + i * 800;
        const size_t k = size_t(i);
        Etichetta(QString::fromLatin1(sistemi[i]), fraVibra, 120, top, 1300);
        txtDesVal[k] = Campo(Indice("txtDesVal", i), fraVibra, 3550, top, 1900);
        txtAwx[k] = Campo(Indice("txtAwx", i), fraVibra, 5550, top, 900);
        txtAwy[k] = Campo(Indice("txtAwy", i), fraVibra, 6550, top, 900);
        txtAwz[k] = Campo(Indice("txtAwz", i), fraVibra, 7550, top, 900);
        txtAw[k] = Campo(Indice("txtAw", i), fraVibra, 8550, top, 900);
        txtAbP[k] = Campo(Indice("txtAbP", i), fraVibra, 9550, top, 900);
        Etichetta(QStringLiteral("Valore proveniente da"), fraVibra, 1450, top - 270, 2050);
        cboAw[k] = new QComboBox(fraVibra);
        cboAw[k]->setObjectName(QStringLiteral("cboAw(%1)").arg(i));
        // The order of these items matters: MostraSorgenteVibrazioni selects one by the index that
        // IndProvenienza returns.
        cboAw[k]->addItems({QStringLiteral("Costruttore"), QStringLiteral("Misurazioni"), QStringLiteral("Altro")});
        // Qt selects the first item added to an empty combo box, which would show an origin before
        // any source has been read.
        cboAw[k]->setCurrentIndex(-1);
        // Display only: the values change in the vibration-source window.
        cboAw[k]->setEnabled(false);
        Geo(cboAw[k], 1450, top, 2000, 300);
        Etichetta(QStringLiteral("Descrizione"), fraVibra, 3550, top - 270, 1900);
        Etichetta(QStringLiteral("Awx"), fraVibra, 5550, top - 270, 900);
        Etichetta(QStringLiteral("Awy"), fraVibra, 6550, top - 270, 900);
        Etichetta(QStringLiteral("Awz"), fraVibra, 7550, top - 270, 900);
        Etichetta(QString::fromLatin1(valoreAw[i]), fraVibra, 8550, top - 270, 900);
        Etichetta(QStringLiteral("AbP"), fraVibra, 9550, top - 270, 900);
    }
}

PaginaVibrazioni::~PaginaVibrazioni() = default;

void PaginaVibrazioni::ImpostaCampi()
{
    const auto imposta = [](usrText* campo, int lunghezza, int preset, int decimali = 0) {
        modTextEditBox::Campo c;
        c.lunghezzaMax = lunghezza;
        c.gesData = preset;
        c.formato = 0;
        c.decimali = decimali;
        c.sfondo = modTextEditBox::GrigioSolaLettura;
        modTextEditBox::ImpostaCampo(*campo, c);
    };
    const int decimale = modTextEditBox::PresetDecimaleVirgola;
    imposta(txtSoviDes, 100, modTextEditBox::PresetTesto);
    for (size_t i = 0; i < 2; ++i) {
        imposta(txtDesVal[i], 100, modTextEditBox::PresetTesto);
        imposta(txtAwx[i], 5, decimale, 1);
        for (usrText* t : {txtAwy[i], txtAwz[i], txtAw[i], txtAbP[i]}) imposta(t, 5, decimale);
    }
    // SoviId has to stay in column 0: the row change and the deletion both take the source's key
    // from there.
    ImpostaColonne(GridSovi, {{"SoviId", "Codice", 800}, {"TiviDes", "Tipologia ", 3000}, {"SoviDes", "Marca - modello", 4600}, {"SoviAwMb", "A(w)sum", 1000}, {"SoviAwCi", "A(w)max", 1000}, {"SoviAbpMb", "Abp MB", 1000}, {"SoviAbpCi", "Abp CI", 1000}});
}

// The page keeps ownership. The base class works on the same object that the reads, the import and
// the deletion use, so each of them replaces what it holds.
cRecord* PaginaVibrazioni::Record() const { return sorgente_.get(); }

// Reads the source of the key field and copies it to the page. The result of the read is not
// looked at: the fields take whatever the record holds afterwards, the key field included.
void PaginaVibrazioni::MostraSorgenteVibrazioni()
{
    cSorgVibra& s = *sorgente_;
    s.Leggi(txtSoviId->text(), 0);
    txtSoviId->LetText(QString::number(s.SoviId));
    txtSoviDes->LetText(s.SoviDes);
    // The type's key must be in its field before the next call, which reads the type from that
    // field and not from the source.
    txtTiviId->LetText(QString::number(s.SoviTiviId));
    MostraTipoSorgVibra();
    for (int i = 0; i < 2; ++i) {
        const size_t k = size_t(i);
        cboAw[k]->setCurrentIndex(cSorgVibra::IndProvenienza(s.SoviTipoAw(i)));
        txtDesVal[k]->LetText(s.SoviDesVal(i));
        txtAwx[k]->LetText(NumeroATesto(s.SoviAwx(i)));
        txtAwy[k]->LetText(NumeroATesto(s.SoviAwy(i)));
        txtAwz[k]->LetText(NumeroATesto(s.SoviAwz(i)));
        txtAw[k]->LetText(NumeroATesto(s.SoviAw(i)));
        txtAbP[k]->LetText(NumeroATesto(s.SoviAbP(i)));
    }
}

void PaginaVibrazioni::MostraTipoSorgVibra()
{
    tipo_->Leggi(txtTiviId->text(), 0);
    txtTiviId->LetText(QString::number(tipo_->TiviId));
    lblTiviDes->setText(tipo_->TiviDes);
}

// Loads the sources of the window's current company. The left join keeps a source whose type is
// not in the types' table; an inner join would drop it from the list.
void PaginaVibrazioni::GrigliaSovi()
{
    const qint64 ditta = Finestra().CodiceRecord();
    const QString sql = QStringLiteral("Select SoviId, TiviDes, SoviDes, SoviAwMb, SoviAwCi, SoviAbpMb, SoviAbpCi  FROM "
                                       "SorgentiVibrazioni LEFT JOIN Tipologie_Sorg_Vibra ON "
                                       " SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId "
                                       " Where SoviDittaCod = ") +
                        QString::number(ditta) + QStringLiteral(" Order by SoviId ");
    ModClassi::CaricaGriglia(GridSovi, sql, 0);
    // The rows to delete are chosen again after every reload.
    GridSovi->clearSelection();
    // The button is known only after ImpostaPagina, so a reload before that must not reach through
    // the null pointer.
    if (cmdEliminaSorgVibra) cmdEliminaSorgVibra->setEnabled(false);
}

// The combo boxes and the type's label are emptied here, then the base class does its own
// clearing.
void PaginaVibrazioni::Pulisci()
{
    for (QComboBox* c : cboAw) c->setCurrentIndex(-1);
    lblTiviDes->clear();
    PaginaDettaglio::Pulisci();
}

void PaginaVibrazioni::ImpostaPagina(QWidget* tasti, QPushButton* importa, QPushButton* tabella, QPushButton* elimina)
{
    ImpostaCampi();
    fraTastiSorgVibra = tasti;
    cmdEliminaSorgVibra = elimina;
    connect(importa, &QPushButton::clicked, this, &PaginaVibrazioni::cmdCallSorgVibra_Click);
    connect(tabella, &QPushButton::clicked, this, &PaginaVibrazioni::cmdTabellaSorgVibra_Click);
    connect(elimina, &QPushButton::clicked, this, &PaginaVibrazioni::cmdEliminaSorgVibra_Click);
    connect(GridSovi, &QTableView::doubleClicked, this, &PaginaVibrazioni::GridSovi_DblClick);
    // These two connections belong to the selection model the grid has now. Setting another model
    // on the grid would create a new selection model, and the row and selection events would no
    // longer arrive.
    connect(GridSovi->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PaginaVibrazioni::GridSovi_RowColChange);
    connect(GridSovi->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PaginaVibrazioni::GridSovi_SelChange);
    // Esc only disables Delete. The rows stay selected as far as this action goes, and the next
    // change of selection sets the button again.
    GridSovi->installEventFilter(new FiltroEsc(GridSovi, [this] { cmdEliminaSorgVibra->setEnabled(false); }));
}

bool PaginaVibrazioni::Nuovo()
{
    // In any module other than 5 the test stops at once: no window is opened and the caller gets
    // false.
    return ModuloCorrente == 5 && NuovoInFinestra([this] { ApriSorgenteVibrazioni(); });
}

// Copies a source by reading it into the page's record, changing the company and inserting that
// record, so the other values go across as they were read.
void PaginaVibrazioni::ImportaSorgenteVibrazioni()
{
    cSorgVibra& s = *sorgente_;
    // When the key cannot be read the method ends before the record is touched, and the grid is
    // not reloaded.
    if (!s.Leggi(txtSoviId->text(), 0)) return;
    const qint32 ditta = qint32(Finestra().CodiceRecord());
    // A source counts as present when description and type both match. If company 12 has
    // "Martello" of type 3, another "Martello" of type 3 is skipped but one of type 4 is added.
    // The description goes through ApiciSQL because an apostrophe in it would end the SQL literal.
    const QString sql = QStringLiteral("Select SoviDittaCod, SoviDes, SoviTiviId From SorgentiVibrazioni Where SoviDittaCod = ") +
                        QString::number(ditta) + QStringLiteral(" And SoviDes = '") + modFunzioni::ApiciSQL(s.SoviDes) +
                        QStringLiteral("' And SoviTiviId = ") + QString::number(s.SoviTiviId);
    // The company has it already: nothing to add, nothing to say.
    if (!ModClassi::HaRighe(sql)) {
        s.SoviDittaCod = ditta;
        s.Inserisci();
    }
    GrigliaSovi();
}

// Passes the company and the source of the key field to the source's window, then reloads the grid
// so that what was changed there shows.
void PaginaVibrazioni::ApriSorgenteVibrazioni()
{
    const qint64 sorgente = qint64(modFunzioni::ValoreVal(txtSoviId->text()));
    const qint32 ditta = qint32(Finestra().CodiceRecord());
    Finestra().ApriFinestra(QStringLiteral("frmSorgVibra"),
                            frmAziende::Come<ISorgentiVibrazione>([&](ISorgentiVibrazione& s) { s.ImpostaSorgente(ditta, sorgente); },
                                                                  Chiamata::Gestione));
    GrigliaSovi();
}

void PaginaVibrazioni::GridSovi_DblClick()
{
    // The key field is set from the row first, because ApriSorgenteVibrazioni takes the source
    // from that field.
    txtSoviId->LetText(QString::number(ControlliScheda::CodiceRiga(GridSovi)));
    ApriSorgenteVibrazioni();
}

void PaginaVibrazioni::GridSovi_RowColChange()
{
    // While the grid is being filled its current row moves by itself; without this test each such
    // move would read a source and replace the one shown.
    if (ModClassi::CaricamentoGriglia) return;
    Finestra().RigaLetta();
    const QModelIndex r = GridSovi->currentIndex();
    // With no current row the key becomes empty and the read below runs with that empty key, so
    // the fields are rewritten in this case as well.
    txtSoviId->LetText(r.isValid() ? GridSovi->model()->index(r.row(), 0).data().toString() : QString());
    MostraSorgenteVibrazioni();
    // A new current row disables Delete; it is GridSovi_SelChange that enables it, from the
    // selection and not from the current row.
    cmdEliminaSorgVibra->setEnabled(false);
}

void PaginaVibrazioni::GridSovi_SelChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    cmdEliminaSorgVibra->setEnabled(GridSovi->selectionModel()->hasSelection());
}

void PaginaVibrazioni::cmdCallSorgVibra_Click()
{
    // The library's sources and the company's own: another company's sources
    // are not shown here.
    if (ModClassi::CercaConLookUp(sorgente_->NomeTabella(), txtSoviId,
                                  QStringLiteral("T;") + QString::number(Finestra().CodiceRecord()), 0, 0, nullptr))
        ImportaSorgenteVibrazioni();
}

// Lets the user pick a source in the sources' window, opened with company 0 and source 0, and
// imports it. The key field is emptied and shown first, so the page does not keep the previous
// source meanwhile.
void PaginaVibrazioni::cmdTabellaSorgVibra_Click()
{
    txtSoviId->LetText(QString());
    MostraSorgenteVibrazioni();
    // Set by the second callback, through the reference. It stays 0 when that callback gives no
    // source, and the test below relies on this.
    qint64 scelta = 0;
    Finestra().ApriFinestra(
        QStringLiteral("frmSorgVibra"),
        frmAziende::Come<ISorgentiVibrazione>([](ISorgentiVibrazione& s) { s.ImpostaSorgente(0, 0); }, Chiamata::Gestione),
        frmAziende::Come<ISorgentiVibrazione>([&scelta](ISorgentiVibrazione& s) { scelta = s.SorgenteScelta(); }));
    // Closed without importing: nothing to add.
    if (scelta == 0) return;
    txtSoviId->LetText(QString::number(scelta));
    ImportaSorgenteVibrazioni();
}

void PaginaVibrazioni::cmdEliminaSorgVibra_Click()
{
    QItemSelectionModel* selezione = GridSovi->selectionModel();
    // No is the default button, so pressing Enter by habit deletes nothing. Answering No also
    // clears the selection, and GridSovi_SelChange then disables Delete.
    if (ui::MsgBox(QStringLiteral("Confermi l'eliminazione delle righe selezionate?"),
                   ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation, Finestra().Titolo()) == ui::vbNo) {
        selezione->clearSelection();
        return;
    }
    // Keys first: each delete is on its own, and the grid is reloaded once.
    QList<qint32> chiavi;
    // The indexes are those of column 0, so their data are the SoviId values.
    for (const QModelIndex& r : selezione->selectedRows(0))
        chiavi << modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(r.data()));
    for (qint32 k : chiavi) {
        // The links, the workers' results and the row go together.
        const bool eliminata = AggiornaLavoratoriSorgenteVibrazioni(ModClassi::tipoCancellato, k, [this, k] {
            sorgente_->EliminaRecord(QString::number(k), NomeUtente, 0);
            return sorgente_->StatoOper() == ModClassi::statoOk;
        });
        // The first failure ends the loop, and what was deleted before it stays deleted. With keys
        // 4, 7 and 9 and a failure on 7, source 4 is gone and 9 is not tried; the reload below
        // shows the result.
        if (!eliminata) break;
    }
    GrigliaSovi();
}

bool PaginaVibrazioni::AggiornaLavoratoriSorgenteVibrazioni(short TipoOperazione, qint32 SoviId,
                                                            const std::function<bool()>& eliminaVoce)
{
    // The caller has asked already (one question for all the rows chosen).
    const bool elimina = TipoOperazione == ModClassi::tipoCancellato;
    // The workers are found before the transaction opens and before any link is removed. Without a
    // list the method gives up here, with nothing changed.
    const auto lavoratori = AggiornaLavoratori::LavoratoriSorgenteVibrazioni(SoviId);
    if (!lavoratori) return false;
    const qint32 ditta = qint32(Finestra().CodiceRecord());
    // The recomputation comes first and the row's deletion second, and only if the first
    // succeeded. A deletion without a callback succeeds on the recomputation alone; for other
    // operations the callback is not called.
    const bool ok = ModClassi::InTransazione(
        [&] { return AggiornaLavoratori::RicalcolaVibrazioni(ditta, SoviId, *lavoratori, elimina) && (!elimina || !eliminaVoce || eliminaVoce()); });
    // True means a deletion carried through. For any other operation the result is false even when
    // the recomputation succeeded, so a caller must not take that as a failure.
    return ok && elimina;
}

bool PaginaVibrazioni::Entra()
{
    // New opens the vibration-source window and Duplicate copies the row:
    // the detail commands are reached here too.
    Finestra().PosaTastiDettaglio(13050, 90);
    // The grid is read again each time the tab is entered, and that also leaves no rows chosen for
    // deletion.
    GrigliaSovi();
    return true;
}

void PaginaVibrazioni::Scelta(bool corrente) { fraTastiSorgVibra->setVisible(corrente); }
