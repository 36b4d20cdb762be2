// The exposure tab of the noise evaluation window, its sources grid GridSola:
// minutes per day at each source, edited in place and stored at once;
// sources added through the lookup or the association dialog, copied from
// another worker, removed.
#include "exposure/finestre/frmValRumori_Esposizione.h"

#include "core/Immagini.h"
#include "exposure/dati/cDispositiviAttRumore.h"
#include "company/dati/cLavoratori.h"
#include "exposure/dati/cSorgRumori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "exposure/dati/IFinestreValori.h"
#include "exposure/dati/cSorgRumoriLavoratori.h"
#include "exposure/finestre/frmGestDpi.h"
#include "forms/FinestraComune.h"
#include "forms/frmComuni.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// Grid columns of the seven days: column 6 is SolaTempo1 and column 12 is SolaTempo7. They follow
// the six columns of link and source data, so a column added before them in the constructor and in
// Carica's SELECT shifts both constants.
constexpr int PrimaColonnaGiorno = 6;
constexpr int UltimaColonnaGiorno = 12;
// Highest value accepted in a cell, itself included: 30000 passes, 30001 is refused.
constexpr double MinutiMassimi = 30000;

bool ColonnaGiorno(int c) { return c >= PrimaColonnaGiorno && c <= UltimaColonnaGiorno; }

// Numeric value of a minutes text: its leading digits, 0 when empty.
double ValoreMinuti(const QString& testo) { return modFunzioni::ValoreVal(testo); }

// Only the day columns can be edited; a value reaches the database only
// through the window's own update.
class ModelloSola : public ModelloRecordset {
public:
    using ModelloRecordset::ModelloRecordset;
    // The restriction sits in the model's flags, so the view refuses to open an editor on the
    // other columns however the editing is started.
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = ModelloRecordset::flags(i);
        if (!ColonnaGiorno(i.column())) f &= ~Qt::ItemIsEditable;
        return f;
    }
    // Refuses every write. The new minutes travel through the page's GridSola_BeforeColUpdate and
    // GridSola_AfterColUpdate to the database, and the grid shows them after Carica has read them
    // again.
    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
};

} // namespace

// The editor of a minutes cell: digits, Backspace and Tab only, Enter as
// Tab; raises the grid's events on the window.
class DelegatoMinuti : public DelegatoFormati {
public:
    DelegatoMinuti(PaginaRumoriEsposizione* f, QObject* parent) : DelegatoFormati(parent), f_(f) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("GridSolaEdit"));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    }
    // Fills the editor before telling the page that editing begins. GridSola_ColEdit then stores
    // the old value, against which the update later decides whether anything changed.
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        static_cast<QLineEdit*>(editor)->setText(i.data(Qt::EditRole).toString());
        f_->GridSola_ColEdit(i.column());
    }
    // Passes the text to the page's check and leaves the model untouched. This is the path of an
    // editor that loses the focus. `cancel` is not needed here: a refused text is never recorded
    // as pending, so FineModificaCella finds nothing to store. After Enter or Tab the check has
    // already run, and `controllata_` keeps it from running twice.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& i) const override
    {
        if (controllata_) {
            controllata_ = false;
            return;
        }
        bool cancel = false;
        f_->GridSola_BeforeColUpdate(i.column(), static_cast<QLineEdit*>(editor)->text(), cancel);
    }
    // Whether the last closing of the editor asked to move on.
    bool avanti = false;

protected:
    // Takes over the keys of the open editor: Enter and Tab check, commit and move on, ASCII
    // digits and the editing keys go to the base class, other characters are swallowed.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* editor = qobject_cast<QLineEdit*>(o);
        if (!editor) return DelegatoFormati::eventFilter(o, e);
        // The message box of the minutes check takes the focus from the editor. The base filter
        // would answer that by committing and closing the editor, losing the text the user has to
        // correct.
        if (e->type() == QEvent::FocusOut && f_->InMessaggio()) return false;
        if (e->type() != QEvent::KeyPress) return DelegatoFormati::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab: {
            // A refused value keeps the cell in editing.
            bool cancel = false;
            const QModelIndex i = f_->GridSola->currentIndex();
            f_->GridSola_BeforeColUpdate(i.column(), editor->text(), cancel);
            if (cancel) return true;
            // The flag must be up before commitData, since the view answers that signal at once by
            // calling setModelData. It is lowered again after the signal in case setModelData was
            // not reached. `avanti` has to be set before closeEditor, because the page's handler
            // reads it there. NoHint stops the view from moving the current cell itself, which
            // FineModificaCella does.
            controllata_ = true;
            avanti = true;
            emit const_cast<DelegatoMinuti*>(this)->commitData(editor);
            controllata_ = false;
            emit const_cast<DelegatoMinuti*>(this)->closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
        // These keys may carry a control character as text, which the digit test below would
        // swallow, so they go to the base class first. Escape closes the editor there with no
        // commit, and nothing is stored.
        case Qt::Key_Backspace:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return DelegatoFormati::eventFilter(o, e);
        default:
            break;
        }
        const QString t = k->text();
        // Keys without text, such as Shift or the function keys, enter nothing and pass through.
        if (t.isEmpty()) return DelegatoFormati::eventFilter(o, e);
        // isDigit also accepts the digits of other scripts. The comparison with '9' narrows the
        // test to ASCII 0 to 9.
        for (QChar c : t)
            if (!c.isDigit() || c.unicode() > '9') return true;
        return DelegatoFormati::eventFilter(o, e);
    }

private:
    // Not owned. The delegate is a child of the grid, and the grid a child of this page.
    PaginaRumoriEsposizione* f_;
    // Up while a text already checked by eventFilter is being committed. It is mutable because
    // setModelData is const and has to lower it.
    mutable bool controllata_ = false;
};

// Builds the grid with its model and delegate, then the buttons and the result area. The order
// inside matters for the grid: model first, then delegate, then the connections that depend on
// them. No data is read here; that is left to Carica.
PaginaRumoriEsposizione::PaginaRumoriEsposizione(IOspiteRumori& ospite, QWidget* parent)
    : PaginaFinestra(parent, &ospite), ospite_(ospite), sorgente_(std::make_unique<cSorgRumori>()),
      collegamento_(std::make_unique<cSorgRumoriLavoratori>())
{
    QWidget* pagina = this;
    GridSola = new QTableView(pagina);
    GridSola->setObjectName(QStringLiteral("GridSola"));
    GridSola->setToolTip(QStringLiteral("Inserire il tempo di esposizione in minuti"));
    FinestraComune::GrigliaModificabile(GridSola);
    auto* modello = new ModelloSola(GridSola);
    // The positions in this list are relied on elsewhere: column 0 is the link's key, used by the
    // update and the delete, and the day fields start at PrimaColonnaGiorno.
    QStringList campi{QStringLiteral("SolaId"), QStringLiteral("SoruDes"), QStringLiteral("SoruLeq"),
                      QStringLiteral("SoruEleq"), QStringLiteral("SoruEA1"), QStringLiteral("SoruLpeak")};
    QStringList titoli{QStringLiteral("Id Soru"), QStringLiteral("Sorgenti di rumore"), QStringLiteral(" LAeq"),
                       QStringLiteral(" Eleq"), QStringLiteral(" EA1"), QStringLiteral(" Lpeak")};
    for (int g = 1; g <= 7; ++g) {
        campi << QStringLiteral("SolaTempo%1").arg(g);
        titoli << QStringLiteral(" %1° g.").arg(g);
    }
    modello->ImpostaColonne(campi, titoli);
    GridSola->setModel(modello);
    // A view does not take ownership of its delegate or its model, so both get the grid as parent
    // and are deleted with it.
    auto* delegato = new DelegatoMinuti(this, GridSola);
    // One format per column: six of link and source data plus seven days.
    QVector<FormatoColonna> formati(13);
    formati[2] = formati[5] = FormatoColonna{1, QStringLiteral("0.0"), 1};
    for (int c = PrimaColonnaGiorno; c <= UltimaColonnaGiorno; ++c) formati[c].Allineamento = 1;
    delegato->ImpostaFormati(formati);
    // Has to precede the connection below. Qt calls slots in the order they were connected, and
    // setItemDelegate is what connects the view's own closing of the editor.
    GridSola->setItemDelegate(delegato);
    // After the view has closed the editor.
    connect(delegato, &QAbstractItemDelegate::closeEditor, this, [this, delegato] {
        const bool avanti = delegato->avanti;
        delegato->avanti = false;
        FineModificaCella(avanti);
    });
    // The link's key, Eleq and EA1 are hidden but remain in the model, where column 0 is still
    // read to address the record.
    for (int c : {0, 3, 4}) GridSola->setColumnHidden(c, true);
    GridSola->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int c = 2; c <= UltimaColonnaGiorno; ++c) GridSola->setColumnWidth(c, 58);
    GridSola->installEventFilter(this);
    // Connected after setModel, which gives the view a new selection model. Setting another model
    // later would leave this connection on the old one.
    connect(GridSola->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PaginaRumoriEsposizione::GridSola_SelChange);

    // Never visible: it receives the id picked in the lookup, and AggiungiSorgente reads it from
    // there.
    txtSoruId = new usrText(pagina);
    txtSoruId->setObjectName(QStringLiteral("txtSoruId"));
    txtSoruId->setVisible(false);
    auto pulsante = [this, pagina](const char* nome, const char* suggerimento, QStyle::StandardPixmap icona) {
        auto* b = new QPushButton(pagina);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setIcon(Immagini::IconaStandard(this, icona));
        // Inside a dialog a push button is otherwise auto-default and could be pressed by Enter,
        // the key that moves through the grid's cells.
        b->setAutoDefault(false);
        return b;
    };
    cmdLook = new PulsanteElenco(pagina);
    cmdLook->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    cmdEliminaSoru = pulsante("cmdEliminaSoru", "Elimina", QStyle::SP_TrashIcon);
    cmdInsMultiplo = pulsante("cmdInsMultiplo", "Inserimento multiplo sorgenti di rumore",
                              QStyle::SP_FileDialogListView);
    cmdCopiaLav = pulsante("cmdCopiaLav", "Copia sorgenti di rumore da lavoratori", QStyle::SP_FileDialogNewFolder);
    auto* barra = new QHBoxLayout;
    barra->addWidget(cmdLook);
    barra->addWidget(cmdEliminaSoru);
    barra->addWidget(cmdInsMultiplo);
    barra->addWidget(cmdCopiaLav);
    barra->addWidget(txtSoruId);
    barra->addStretch();

    auto* l = new QVBoxLayout(pagina);
    l->addLayout(barra);
    l->addWidget(GridSola, 1);
    l->addWidget(CostruisciRisultati(pagina));

    connect(cmdLook, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(); });
    connect(cmdEliminaSoru, &QPushButton::clicked, this, &PaginaRumoriEsposizione::cmdEliminaSoru_Click);
    connect(cmdInsMultiplo, &QPushButton::clicked, this, &PaginaRumoriEsposizione::cmdInsMultiplo_Click);
    connect(cmdCopiaLav, &QPushButton::clicked, this, &PaginaRumoriEsposizione::cmdCopiaLav_Click);
}

// Defined here, where the classes held by the unique_ptr members are complete. The header only
// declares them, and deleting them needs the full type.
PaginaRumoriEsposizione::~PaginaRumoriEsposizione() = default;

void PaginaRumoriEsposizione::ImpostaCampi()
{
    FinestraComune::Imposta(*txtSoruId, 9, modTextEditBox::PresetCifra, modTextEditBox::FormatoInteroZero);
}

// The filler frasett[2] is the exact opposite of the other two, because it shares its cell with
// frasett[0].
void PaginaRumoriEsposizione::MostraSezioni(bool giornaliera)
{
    frasett[0]->setVisible(!giornaliera);
    frasett[1]->setVisible(!giornaliera);
    frasett[2]->setVisible(giornaliera);
}

// Reads the worker's links with the data of their sources and sets the buttons to match. The LEFT
// JOIN keeps a link whose source is not in SorgentiRumore. The order by SolaId keeps rows in place
// between two loads, which GridSola_AfterColUpdate needs to return to the same cell by row number.
void PaginaRumoriEsposizione::Carica()
{
    const QString sql = QStringLiteral("SELECT SolaId, SoruDes, SoruLeq, SoruEleq, SoruEA1, SoruLpeak, SolaTempo1, SolaTempo2, ") +
                        QStringLiteral("SolaTempo3, SolaTempo4, SolaTempo5, SolaTempo6, SolaTempo7 ") +
                        QStringLiteral("FROM Lavoratori_Rumori LEFT JOIN SorgentiRumore ON Lavoratori_Rumori.SolaSoruId = "
                                       "SorgentiRumore.SoruId ") +
                        QStringLiteral(" Where SolaDittaCod = ") + QString::number(ospite_.Ditta()) +
                        QStringLiteral(" And SolaLavoId = ") + QString::number(ospite_.Lavoratore().LavoId) +
                        QStringLiteral(" Order by SolaId ");
    try {
        ModClassi::CaricaGrigliaStatica(GridSola, sql);
    } catch (const platform::Errore& e) {
        GridSola->setEnabled(false);
        ModClassi::AvvisoErrore(e);
    }
    // The grid's enabled state stands for "there are rows"; a failed read disables it and so
    // counts as empty. Multiple insertion and copying are offered for an empty grid, deletion for
    // a filled one.
    const bool righe = GridSola->isEnabled();
    cmdInsMultiplo->setEnabled(!righe);
    cmdCopiaLav->setEnabled(!righe);
    cmdEliminaSoru->setEnabled(righe);
}

void PaginaRumoriEsposizione::GridSola_SelChange()
{
    cmdEliminaSoru->setEnabled(GridSola->selectionModel()->hasSelection());
}

// ---------------------------------------------------------- editing minutes

void PaginaRumoriEsposizione::GridSola_ColEdit(int ColIndex)
{
    // The old value is kept as a whole number for the comparison in GridSola_AfterColUpdate.
    // Setting the row to -1 drops a pending update, so an editing that ends without an accepted
    // text stores nothing.
    const QModelIndex i = GridSola->currentIndex();
    valoreCella_ = modFunzioni::Intero<qint32>(ValoreMinuti(GridSola->model()->index(i.row(), ColIndex).data().toString()));
    rigaModificata_ = -1;
}

// Checks the text and, if accepted, records row, column and text for GridSola_AfterColUpdate,
// which runs once the editor has closed. Nothing is written to the database at this stage. An
// empty text counts as 0 and is accepted.
void PaginaRumoriEsposizione::GridSola_BeforeColUpdate(int ColIndex, const QString& testo, bool& Cancel)
{
    if (ValoreMinuti(testo) > MinutiMassimi) {
        // Raised around the box alone, so that the delegate can tell the focus lost to it from the
        // user leaving the cell.
        inMessaggio_ = true;
        ui::MsgBox(QStringLiteral("Valore non possibile"), ui::vbOKOnly);
        inMessaggio_ = false;
        Cancel = true;
        return;
    }
    rigaModificata_ = GridSola->currentIndex().row();
    colonnaModificata_ = ColIndex;
    testoCella_ = testo;
}

// Stores the pending cell, reloads the grid and has the exposure recomputed. The reload replaces
// the rows, which is why this waits until the editor is closed.
void PaginaRumoriEsposizione::GridSola_AfterColUpdate(int ColIndex)
{
    // The pending row is taken and cleared before anything else, so each accepted cell is handled
    // once, even when one of the returns below is taken.
    const int riga = rigaModificata_;
    rigaModificata_ = -1;
    if (riga < 0 || !ColonnaGiorno(ColIndex)) return;
    const qint32 valore = modFunzioni::Intero<qint32>(ValoreMinuti(testoCella_));
    // Compared as numbers: "060" typed over 60 causes no write, no reload and no new computation.
    if (valore == valoreCella_) return;
    const QString solaId = GridSola->model()->index(riga, 0).data().toString();
    // The field name comes from the column: column 8 gives 8 - 6 + 1 = 3, hence SolaTempo3. The
    // row is addressed by the key in hidden column 0, converted to a number before it enters the
    // statement.
    const QString sql = QStringLiteral("UPDATE ") + collegamento_->NomeTabella() + QStringLiteral(" SET ") +
                        QStringLiteral("SolaTempo%1").arg(ColIndex - PrimaColonnaGiorno + 1) + QStringLiteral(" = ") +
                        QString::number(valore) + QStringLiteral(" Where SolaId = ") +
                        QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(solaId)));
    // A failure is shown; the grid keeps the stored value.
    if (!ModClassi::ConnessioneAperta() || ModClassi::EseguiSQLRecord(ModClassi::Connessione(), sql) != ModClassi::statoOk) return;
    // Position and current cell are noted before Carica, since a reload can lose them. The scroll
    // bars are restored last, because making a cell current may scroll the grid.
    const int verticale = GridSola->verticalScrollBar()->value();
    const int orizzontale = GridSola->horizontalScrollBar()->value();
    const QModelIndex corrente = GridSola->currentIndex();
    Carica();
    if (corrente.isValid()) GridSola->setCurrentIndex(GridSola->model()->index(corrente.row(), corrente.column()));
    GridSola->verticalScrollBar()->setValue(verticale);
    GridSola->horizontalScrollBar()->setValue(orizzontale);
    ospite_.Ricalcola();
}

// Called when an editor has closed, and by eventFilter for Enter pressed on the grid itself. The
// pending update goes first because it reloads the grid; the current cell is read after that, and
// the move starts from it.
void PaginaRumoriEsposizione::FineModificaCella(bool avanti)
{
    if (rigaModificata_ >= 0) GridSola_AfterColUpdate(colonnaModificata_);
    if (!avanti) return;
    // Tab or Enter: the next day cell, on the next row after the seventh day.
    const QModelIndex i = GridSola->currentIndex();
    if (!i.isValid()) return;
    int riga = i.row(), colonna = i.column() + 1;
    // From row 0, column 12, the next column would be 13, so the move goes to row 1, column 6. On
    // the last row the current cell stays on the seventh day.
    if (colonna > UltimaColonnaGiorno) {
        if (riga + 1 >= GridSola->model()->rowCount()) return;
        ++riga;
        colonna = PrimaColonnaGiorno;
    }
    GridSola->setCurrentIndex(GridSola->model()->index(riga, colonna));
}

bool PaginaRumoriEsposizione::eventFilter(QObject* o, QEvent* e)
{
    // Keys typed on the grid outside an editor: Enter moves on as Tab, and
    // only digits may start an editor.
    if (o == GridSola && e->type() == QEvent::KeyPress && QApplication::focusWidget() == GridSola) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            FineModificaCella(true);
            return true;
        }
        const QString t = k->text();
        // Tab, Backtab and Escape can carry a control character as text, yet must reach the grid,
        // so they are exempt from the digit test. Arrow keys have no text and pass as well.
        if (!t.isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && k->key() != Qt::Key_Escape)
            for (QChar c : t)
                if (!c.isDigit() || c.unicode() > '9') return true;
    }
    return PaginaFinestra::eventFilter(o, e);
}

// ------------------------------------------------------------ adding sources

void PaginaRumoriEsposizione::cmdLook_MouseDown()
{
    // Again after every pick, until the user cancels.
    while (ModClassi::CercaConLookUp(sorgente_->NomeTabella(), txtSoruId, QString::number(ospite_.Ditta()), 0, 0,
                                     nullptr))
        AggiungiSorgente();
}

// Links the source named in txtSoruId to the worker and reloads the grid. An id that cannot be
// read and a source the worker already has are passed over without a message, and
// cmdLook_MouseDown simply opens the lookup again.
void PaginaRumoriEsposizione::AggiungiSorgente()
{
    try {
        if (!sorgente_->Leggi(txtSoruId->text(), 0)) return;
        const QString sql = QStringLiteral("Select SolaId from ") + collegamento_->NomeTabella() +
                            QStringLiteral(" Where SolaDittaCod = ") + QString::number(ospite_.Ditta()) +
                            QStringLiteral(" And SolaLavoId = ") + QString::number(ospite_.Lavoratore().LavoId) +
                            QStringLiteral(" And SolaSoruId = ") + QString::number(sorgente_->SoruId);
        if (ModClassi::HaRighe(sql)) return;
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return;
    }
    // One link object serves successive picks, so it is cleared before the keys of the new link
    // are set.
    collegamento_->Pulisci();
    collegamento_->SolaDittaCod = ospite_.Ditta();
    collegamento_->SolaLavoId = ospite_.Lavoratore().LavoId;
    collegamento_->SolaSoruId = sorgente_->SoruId;
    collegamento_->Inserisci();
    Carica();
}

// `prepara` receives the dialog's widget and hands it company and worker through its interface. It
// returns false when the widget does not implement IAssociaValori. The grid is reloaded only when
// ApriDialogo reports true.
void PaginaRumoriEsposizione::cmdInsMultiplo_Click()
{
    const auto prepara = [this](QWidget* w) {
        auto* a = dynamic_cast<IAssociaValori*>(w);
        if (a) a->ImpostaAssociazione(2, ospite_.Ditta(), ospite_.Lavoratore().LavoId, QString());
        return a != nullptr;
    };
    if (ospite_.ApriDialogo(QStringLiteral("frmAssociaValori"), prepara)) Carica();
}

// Works as cmdInsMultiplo_Click does, through IDuplicaValori, but afterwards asks the host window
// for Ricarica instead of reloading this grid alone.
void PaginaRumoriEsposizione::cmdCopiaLav_Click()
{
    const auto prepara = [this](QWidget* w) {
        auto* d = dynamic_cast<IDuplicaValori*>(w);
        if (d) d->ImpostaDuplicazione(2, ospite_.Ditta(), ospite_.Lavoratore().LavoId, QString());
        return d != nullptr;
    };
    if (ospite_.ApriDialogo(QStringLiteral("frmDupRumoLav"), prepara)) ospite_.Ricarica();
}

// ----------------------------------------------------------- deleting links

void PaginaRumoriEsposizione::cmdEliminaSoru_Click()
{
    // Gives the column 0 index of each fully selected row, so its data is directly the key of the
    // link to delete.
    const QModelIndexList righe = GridSola->selectionModel()->selectedRows(0);
    if (righe.isEmpty()) return;
    // The second button, No, is the default, so a hasty Enter deletes nothing. Declining also
    // clears the selection, which turns the delete button off through GridSola_SelChange.
    const int r = ui::MsgBox(QStringLiteral("Confermi l'eliminazione delle sorgenti di rumore selezionate?"),
                             ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, ospite_.Titolo());
    if (r != ui::vbYes) {
        GridSola->clearSelection();
        return;
    }
    // One batch: a failing delete undoes the others and leaves the grid as it was.
    QStringList istruzioni;
    for (const QModelIndex& i : righe)
        istruzioni << QStringLiteral("Delete * From ") + collegamento_->NomeTabella() +
                          QStringLiteral(" Where SolaId = ") +
                          QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(i.data())));
    // The statements are joined with "[]" between them: two selected rows give two deletes in a
    // single string, passed to EseguiSQL in one call.
    const QString sql = istruzioni.join(QStringLiteral("[]"));
    if (!ModClassi::ConnessioneAperta() || ModClassi::EseguiSQL(ModClassi::Connessione(), sql) != ModClassi::statoOk) return;
    // Reload and new computation happen only after a successful delete, in the same order as after
    // a change of minutes.
    Carica();
    ospite_.Ricalcola();
}
