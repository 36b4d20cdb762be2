// The sources of the system tabs: the links grid with its editable K and
// minutes, adding and deleting links, and the exposure shown and stored.
#include "exposure/finestre/frmValVibrazioni.h"

#include "company/dati/IAziendaAperta.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "exposure/dati/cSorgVibra.h"
#include "exposure/dati/cVibrazioniLavoratori.h"
#include "forms/FinestraComune.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// Edits the vibration sources linked to a worker and turns them into exposure values. DelegatoLavi
// passes a cell's text through InizioModificaCella, PrimaModificaCella and, once the editor has
// closed, DopoModificaCella, which writes the link, reloads the grid and recomputes. The database
// is the meeting point: handlers write there first, then SettaGrigliaLavi reads the rows back and
// CalcolaValori computes, shows and stores the results. TipoAw selects the system throughout, and
// the grid's enabled state doubles as the sign that it has rows.
constexpr int ColK = 9, ColTempo = 10;

// The links grid: K and minutes are the only editable cells; numbers shown
// with the column's format.
class ModelloLavi final : public ModelloRecordset {
public:
    using ModelloRecordset::ModelloRecordset;

    // The base model's editable flag is removed first, so whatever it allows, only these two
    // columns accept an editor.
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = ModelloRecordset::flags(i) & ~Qt::ItemIsEditable;
        if (i.column() == ColK || i.column() == ColTempo) f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& i, int ruolo) const override
    {
        const QVariant v = ModelloRecordset::data(i, ruolo);
        // Only the displayed text is formatted. The edit role returns the raw value, which the
        // editor, the comparison of old and new values and the reading of keys rely on. Empty
        // cells pass through unchanged, so a missing value shows as blank and not as zero.
        if (ruolo != Qt::DisplayRole || v.toString().isEmpty()) return v;
        const char* formato = nullptr;
        switch (i.column()) {
        case 0:
        case ColTempo: formato = "0"; break;
        case 4:
        case 5:
        case 7:
        case 8: formato = "0.00"; break;
        case ColK: formato = "0.0"; break;
        default: return v;
        }
        return modTextEditBox::FormattaNumero(modFunzioni::ValoreDouble(v), QString::fromLatin1(formato));
    }
    // The model never takes a value directly: an edit is written to the database by the window,
    // and the cell changes when the grid is reloaded.
    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
};

// The cell editor hands the typed text to the window, which stores it.
class DelegatoLavi final : public QStyledItemDelegate {
public:
    explicit DelegatoLavi(frmValVibrazioni* f) : QStyledItemDelegate(f), f_(f) {}

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* e = QStyledItemDelegate::createEditor(padre, o, i);
        // eventFilter recognises a cell editor by this name; with another one, its keys would be
        // handled as if no filter applied.
        e->setObjectName(QStringLiteral("EditorCella"));
        return e;
    }
    void setEditorData(QWidget* e, const QModelIndex& i) const override
    {
        // Installed last, so the window sees the keys before the delegate does.
        e->installEventFilter(f_);
        // Remembers the value before the edit, so DopoModificaCella can tell whether anything
        // changed.
        f_->InizioModificaCella(i.row(), i.column());
        if (auto* l = qobject_cast<QLineEdit*>(e)) l->setText(i.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* e, QAbstractItemModel*, const QModelIndex& i) const override
    {
        auto* l = qobject_cast<QLineEdit*>(e);
        if (!l) return;
        const QString testo = l->text();
        // On a refusal nothing is scheduled, and since the model was not touched the cell still
        // holds its old value.
        if (!f_->PrimaModificaCella(testo)) return;
        // Stored once the editor has closed: the grid is then reloaded.
        const int riga = i.row(), colonna = i.column();
        // Row, column and text are copied because the index and the editor may be gone when the
        // timer fires. The window is both the timer's context and a guarded pointer, so the call
        // is dropped if it is destroyed first.
        QPointer<frmValVibrazioni> f(f_);
        QTimer::singleShot(0, f_, [f, riga, colonna, testo] {
            if (f) f->DopoModificaCella(riga, colonna, testo);
        });
    }

private:
    frmValVibrazioni* f_;
};

QLabel* Etichetta(QWidget* padre, const QString& nome, const QString& testo = QString())
{
    auto* l = new QLabel(testo, padre);
    l->setObjectName(nome);
    return l;
}

QLabel* Valore(QWidget* padre, const QString& nome)
{
    QLabel* l = Etichetta(padre, nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(60);
    return l;
}

QToolButton* Pulsante(QWidget* padre, const char* nome, const char* suggerimento, QStyle::StandardPixmap icona)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(QString::fromUtf8(suggerimento));
    b->setIcon(Immagini::IconaStandard(padre, icona));
    return b;
}

// The numeric colour is kept as a property beside the style sheet that paints it, so it can be
// read back without parsing the style.
void Colora(QLabel* l, long colore)
{
    l->setProperty("ForeColor", qlonglong(colore));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(usrText::ColoreQt(colore, l).name()));
}

// A blank cell counts as 0, so clearing a cell and leaving it stores zero.
double ValoreCellaTesto(const QString& testo)
{
    return testo.trimmed().isEmpty() ? 0 : modFunzioni::ValoreDouble(testo);
}

} // namespace

QWidget* frmValVibrazioni::CreaSorgenti()
{
    auto* fr = new QFrame(this);
    fr->setObjectName(QStringLiteral("fraSorg"));

    GridLavi = new QTableView(fr);
    GridLavi->setObjectName(QStringLiteral("GridLavi"));
    FinestraComune::GrigliaModificabile(GridLavi);
    auto* modello = new ModelloLavi(GridLavi);
    // Field names and headings pair up by position, and the positions are used elsewhere: 0 is the
    // key read when updating and deleting, 3 to 8 are shown or hidden by SSTab_Click, and 9 and 10
    // are ColK and ColTempo. Moving a column means changing all of these.
    modello->ImpostaColonne(
        {QStringLiteral("LaviId"), QStringLiteral("TiviDes"), QStringLiteral("SoviDes"), QStringLiteral("DesTipoMb"),
         QStringLiteral("SoviAwMb"), QStringLiteral("SoviAbpMb"), QStringLiteral("DesTipoCi"), QStringLiteral("SoviAwCi"),
         QStringLiteral("SoviAbpCi"), QStringLiteral("LaviCostante"), QStringLiteral("LaviTempo")},
        {QStringLiteral("Id Lavi"), QStringLiteral("Tipologia sorgente di vibrazioni"), QStringLiteral("Marca - modello"),
         QStringLiteral("Tipo Misura"), QStringLiteral("A(w)sum"), QStringLiteral("   AbP"), QStringLiteral("Tipo Misura"),
         QStringLiteral("A(w)max"), QStringLiteral("   Abp"), QStringLiteral("    K"), QStringLiteral("T(min)")});
    GridLavi->setModel(modello);
    GridLavi->setColumnHidden(0, true);
    GridLavi->setItemDelegate(new DelegatoLavi(this));
    // Covers keys pressed while no cell is being edited; the delegate installs the same filter on
    // each editor it fills.
    GridLavi->installEventFilter(this);
    GridLavi->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    GridLavi->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The selection model exists only once setModel has been called, and it belongs to that model:
    // setting another model later would need this connection made again.
    connect(GridLavi->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        cmdEliminaSovi->setEnabled(GridLavi->selectionModel()->selectedRows().size() > 0);
    });

    // Never shown: the pick-list leaves the chosen source's key here and AggiungiSorgente reads
    // it.
    txtSoviId = new usrText(fr);
    txtSoviId->setObjectName(QStringLiteral("txtSoviId"));
    txtSoviId->setVisible(false);
    cmdLook[0] = new PulsanteElenco(fr);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    cmdLook[0]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(0); });
    cmdEliminaSovi = Pulsante(fr, "cmdEliminaSovi", "Elimina", QStyle::SP_TrashIcon);
    cmdInsMultiplo = Pulsante(fr, "cmdInsMultiplo", "Inserimento multiplo sorgenti di vibrazioni",
                              QStyle::SP_FileDialogListView);
    cmdCopiaLav = Pulsante(fr, "cmdCopiaLav", "Copia sorgenti di vibrazioni da lavoratori",
                           QStyle::SP_FileDialogContentsView);
    connect(cmdEliminaSovi, &QToolButton::clicked, this, &frmValVibrazioni::cmdEliminaSovi_Click);
    connect(cmdInsMultiplo, &QToolButton::clicked, this, &frmValVibrazioni::cmdInsMultiplo_Click);
    connect(cmdCopiaLav, &QToolButton::clicked, this, &frmValVibrazioni::cmdCopiaLav_Click);

    auto* strumenti = new QHBoxLayout;
    strumenti->addWidget(cmdLook[0]);
    strumenti->addWidget(cmdEliminaSovi);
    strumenti->addWidget(cmdInsMultiplo);
    strumenti->addWidget(cmdCopiaLav);
    strumenti->addStretch();
    strumenti->addWidget(new QLabel(QStringLiteral("Tempo totale"), fr));
    auto* tempi = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        lblTempo[size_t(i)] = Valore(fr, QStringLiteral("lblTempo(%1)").arg(i));
        tempi->addWidget(lblTempo[size_t(i)], 0, 0); // the two overlap: the tab's own is in front
    }
    strumenti->addLayout(tempi);
    strumenti->addWidget(new QLabel(QStringLiteral("minuti"), fr));

    auto* pannelli = new QHBoxLayout;
    // One panel per system, index 0 hand-arm and 1 whole body. Both stay visible on either tab,
    // and SSTab_Click greys out the values of the other one. The messages in the last column take
    // the spare width.
    for (int i = 0; i < 2; ++i) {
        const size_t k = size_t(i);
        auto* p = new QFrame(fr);
        p->setFrameShape(QFrame::StyledPanel);
        auto* g = new QGridLayout(p);
        lblDesSistema[k] = Etichetta(p, QStringLiteral("lblDesSistema(%1)").arg(i),
                                     i == 0 ? QStringLiteral(" Mano-braccio ") : QStringLiteral(" Corpo intero "));
        lblDesA8[k] = Etichetta(p, QStringLiteral("lblDesA8(%1)").arg(i), QStringLiteral("A(8)"));
        lblA8[k] = Valore(p, QStringLiteral("lblA8(%1)").arg(i));
        lblMis[k] = Etichetta(p, QStringLiteral("lblMis(%1)").arg(i), QStringLiteral("m/s2"));
        lblErrA8[k] = Etichetta(p, QStringLiteral("lblErrA8(%1)").arg(i));
        lblDesAbP[k] = Etichetta(p, QStringLiteral("lblDesAbP(%1)").arg(i), QStringLiteral("AbP"));
        lblAbP[k] = Valore(p, QStringLiteral("lblAbP(%1)").arg(i));
        lblErrAbp[k] = Etichetta(p, QStringLiteral("lblErrAbp(%1)").arg(i));
        g->addWidget(lblDesSistema[k], 0, 0, 1, 4);
        g->addWidget(lblDesA8[k], 1, 0);
        g->addWidget(lblA8[k], 1, 1);
        g->addWidget(lblMis[k], 1, 2);
        g->addWidget(lblErrA8[k], 1, 3);
        g->addWidget(lblDesAbP[k], 2, 0);
        g->addWidget(lblAbP[k], 2, 1);
        g->addWidget(new QLabel(QStringLiteral("m/s2"), p), 2, 2);
        g->addWidget(lblErrAbp[k], 2, 3);
        g->setColumnStretch(3, 1);
        pannelli->addWidget(p);
    }

    auto* v = new QVBoxLayout(fr);
    v->addWidget(new QLabel(QStringLiteral("Inserire il tempo di esposizione in minuti e la costante relativa"), fr));
    v->addWidget(GridLavi, 1);
    v->addLayout(strumenti);
    v->addLayout(pannelli);
    return fr;
}

void frmValVibrazioni::SettaGrigliaLavi(const QString& ValAw)
{
    // Before Form_Load there is no record, and worker 0 is used for the query.
    const qint32 lavoro = lavoratore_ ? lavoratore_->LavoId : 0;
    // The inner join keeps only links whose source exists, while the left join also keeps sources
    // without a type. The nested IIf turns 'C' into "Costruttore", 'M' into "Misurazioni" and
    // anything else, an empty field included, into "Altro". A ValAw other than "M" selects the
    // whole-body links. Ordering by LaviId keeps rows in place across reloads, which
    // DopoModificaCella needs to find the edited row again.
    const QString sql = QStringLiteral("SELECT *, SoviDes, SoviAwMb, SoviAwCi, SoviTipoAwMb, SoviTipoAwCi, TiviDes, ") +
                        QStringLiteral("IIf([SoviTipoAwMb]='C','Costruttore',IIf([SoviTipoAwMb]='M','Misurazioni','Altro')) AS "
                                       "DesTipoMb, ") +
                        QStringLiteral("IIf([SoviTipoAwCi]='C','Costruttore',IIf([SoviTipoAwCi]='M','Misurazioni','Altro')) AS "
                                       "DesTipoCi ") +
                        QStringLiteral("FROM Lavoratori_Vibrazioni INNER JOIN (SorgentiVibrazioni LEFT JOIN Tipologie_Sorg_Vibra ") +
                        QStringLiteral("ON SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId) ") +
                        QStringLiteral("ON Lavoratori_Vibrazioni.LaviSoviId = SorgentiVibrazioni.SoviId ") +
                        QStringLiteral(" Where LaviDittaCod = ") + QString::number(DittaCod) + QStringLiteral(" And LaviLavoId = ") +
                        QString::number(lavoro) +
                        (ValAw == QLatin1String("M") ? QStringLiteral(" And LaviRifAw = 'M' ") : QStringLiteral(" And LaviRifAw = 'C' ")) +
                        QStringLiteral(" Order by LaviId ");
    try {
        ModClassi::CaricaGrigliaStatica(GridLavi, sql);
    } catch (const platform::Errore&) {
        // A failed load is treated like an empty one: the disabled grid makes
        // AggiornaPulsantiGriglia switch deletion off.
        GridLavi->setEnabled(false);
    }
    AggiornaPulsantiGriglia();
}

void frmValVibrazioni::AggiornaPulsantiGriglia()
{
    // Adding several or copying only while the worker has no link of the system.
    const bool righe = GridLavi->isEnabled();
    cmdInsMultiplo->setEnabled(!righe);
    cmdCopiaLav->setEnabled(!righe);
    // Enabled here for any rows at all; the next selection change narrows it to a real selection,
    // and cmdEliminaSovi_Click returns when nothing is selected.
    cmdEliminaSovi->setEnabled(righe);
}

// The second argument is unnamed and unused, so passing true or false makes no difference. The
// computation receives the company, the worker and the system but nothing from the grid, so an
// edit has to be in the database before this is called.
void frmValVibrazioni::CalcolaValori(const QString& ValAw, bool)
{
    ModTAVRO::EsposizioneVibrazioni e;
    try {
        e = ModTAVRO::CalcolaVibrazioni(DittaCod, lavoratore_->LavoId, ValAw);
    } catch (const platform::Errore&) {
    }
    // The same index serves risultati_ and the label arrays: 0 for "M", 1 for anything else.
    const int i = ValAw == QLatin1String("M") ? 0 : 1;
    const size_t k = size_t(i);
    QVariant v = e.a8;
    lblA8[k]->setText(ModTAVRO::FormattaValore(v, 2));
    v = qlonglong(e.minuti);
    lblTempo[k]->setText(ModTAVRO::FormattaValore(v, 1));
    // The messages judge the computed values, not the one-decimal text shown.
    lblErrA8[k]->setText(MessaggioA8(e.a8, i));
    v = e.abp;
    lblAbP[k]->setText(ModTAVRO::FormattaValore(v, 2));
    lblErrAbp[k]->setText(MessaggioAbP(e.abp, i));
    // Only the results are stored here, with the decimals computed; the
    // factors of the third tab wait for "&Registra".
    risultati_[k] = e;
    // Both systems are copied into the record each time, although only one was recomputed; the
    // other entry still holds its last result. On the first load the hand-arm fields are therefore
    // complete only after the "M" pass of SettaValori.
    lavoratore_->LavoMinTotMB = qint32(risultati_[0].minuti);
    lavoratore_->LavoMinTotCI = qint32(risultati_[1].minuti);
    lavoratore_->LavoA8MB = risultati_[0].a8;
    lavoratore_->LavoA8CI = risultati_[1].a8;
    lavoratore_->LavoAbpMB = risultati_[0].abp;
    lavoratore_->LavoAbpCI = risultati_[1].abp;
    ModTAVRO::RegistraVibrazioniLavoratore(lavoratore_->LavoId, ValAw, e);
    // The company window's worker grid, when that window is open.
    if (IAziendaAperta* aziende = RegistroFinestre::Aperta<IAziendaAperta>()) aziende->GrigliaLavo();
}

// Below the action threshold the text is empty and the colour is left alone. Both bounds belong to
// the orange band: with an action value of 2 and a limit of 4, 1.9 gives no message, 2 and 4 give
// the action message, and 4.1 gives the limit message in red.
QString frmValVibrazioni::MessaggioA8(double a8, int i)
{
    const ModTAVRO::SoglieVibrazioni& s = i == 0 ? ModTAVRO::SoglieMB : ModTAVRO::SoglieCI;
    if (a8 < s.azione) return QString();
    if (a8 <= s.limite) {
        Colora(lblErrA8[size_t(i)], ModTAVRO::ColoreArancio);
        return QStringLiteral("Superamento Valori di Azione!!!");
    }
    Colora(lblErrA8[size_t(i)], ModTAVRO::ColoreRosso);
    return QStringLiteral("Superamento Valori Limite!!!");
}

// There is a single threshold here, and reaching it is already reported, whereas MessaggioA8
// reports the limit only when it is passed. The colour is set even when the text is empty, where
// it has no visible effect.
QString frmValVibrazioni::MessaggioAbP(double abp, int i)
{
    Colora(lblErrAbp[size_t(i)], ModTAVRO::ColoreRosso);
    const double limite = i == 0 ? ModTAVRO::SoglieMB.limiteBreve : ModTAVRO::SoglieCI.limiteBreve;
    return abp >= limite ? QStringLiteral("Superamento Valori Limite!!!") : QString();
}

void frmValVibrazioni::InizioModificaCella(int riga, int colonna)
{
    ValoreCella = ValoreCellaTesto(GridLavi->model()->index(riga, colonna).data(Qt::EditRole).toString());
}

bool frmValVibrazioni::PrimaModificaCella(const QString& testo)
{
    // The bound applies to K and minutes alike. For minutes it also keeps the value within qint16,
    // whose maximum is 32767, before DopoModificaCella converts it.
    if (ValoreCellaTesto(testo) > 30000) {
        ui::MsgBox(QStringLiteral("Valore non possibile"), ui::vbOKOnly);
        return false;
    }
    return true;
}

void frmValVibrazioni::DopoModificaCella(int riga, int colonna, const QString& testo)
{
    double valore = ValoreCellaTesto(testo);
    // Leaving a cell with the same number, for example 60 typed over 60, ends here without a
    // write, a reload or a recomputation.
    if (valore == ValoreCella) return;
    const QString campo = colonna == ColK ? QStringLiteral("LaviCostante") : QStringLiteral("LaviTempo");
    // Minutes are whole numbers in their column.
    if (colonna == ColTempo) valore = modFunzioni::Intero<qint16>(valore);
    // Taken from the hidden first column before the grid is reloaded, while the row number still
    // refers to the edited link.
    const qint64 laviId = qint64(modFunzioni::ValoreDouble(GridLavi->model()->index(riga, 0).data(Qt::EditRole)));
    try {
        // A column name cannot be a bound parameter, so it comes from the two fixed names above;
        // the value and the key are bound.
        ModClassi::Connessione().Execute(QStringLiteral("UPDATE ") + link_->NomeTabella() + QStringLiteral(" SET ") + campo +
                                             QStringLiteral(" = ? Where LaviId = ?"),
                                         {valore, laviId});
    } catch (const platform::Errore& e) {
        // After the warning the method carries on: the reload brings back the value that is really
        // stored.
        ModClassi::AvvisoErrore(e);
    }
    // The reload replaces the rows, so the scroll position is saved around it and the edited cell
    // is made current again if its row still exists.
    const int scorrimento = GridLavi->verticalScrollBar()->value();
    SettaGrigliaLavi(TipoAw);
    GridLavi->verticalScrollBar()->setValue(scorrimento);
    if (riga < GridLavi->model()->rowCount()) GridLavi->setCurrentIndex(GridLavi->model()->index(riga, colonna));
    CalcolaValori(TipoAw, true);
}

// The button's index is ignored. The key string joins system and company: for company 12 on the
// hand-arm tab it is "M;12". Each successful choice leaves its key in txtSoviId, and
// AggiungiSorgente uses it before the list opens again.
void frmValVibrazioni::cmdLook_MouseDown(int)
{
    // The pick-list opens again after each source until it is cancelled.
    const QString chiavi = (TipoAw == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("C")) + u';' +
                           QString::number(DittaCod);
    while (ModClassi::CercaConLookUp(sorgente_->NomeTabella(), txtSoviId, chiavi, 0, 0, nullptr)) AggiungiSorgente();
}

void frmValVibrazioni::AggiungiSorgente()
{
    // A key that cannot be read adds nothing, and control returns to the pick-list loop.
    if (!sorgente_->Leggi(txtSoviId->text(), 0)) return;
    const QString sistema = TipoAw == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("C");
    const QString sql = QStringLiteral("Select LaviId from ") + link_->NomeTabella() + QStringLiteral(" Where LaviDittaCod = ") +
                        QString::number(DittaCod) + QStringLiteral(" And LaviLavoId = ") + QString::number(lavoratore_->LavoId) +
                        QStringLiteral(" And LaviSoviId = ") + QString::number(sorgente_->SoviId) + QStringLiteral(" And LaviRifAw = '") +
                        sistema + u'\'';
    // A source is linked once per worker and system: choosing it again is silently ignored, but
    // the same source may be linked under both "M" and "C".
    if (ModClassi::HaRighe(sql)) return;
    // The same record object serves every source picked in the loop, so the previous link's fields
    // are cleared before the new ones are set.
    link_->Pulisci();
    link_->LaviDittaCod = qint32(DittaCod);
    link_->LaviLavoId = lavoratore_->LavoId;
    link_->LaviSoviId = sorgente_->SoviId;
    link_->LaviRifAw = sistema;
    // K starts from a neutral 1; the user then adjusts it and the minutes in the grid, and those
    // edits trigger the recomputation.
    link_->LaviCostante = 1.0;
    link_->Inserisci();
    SettaGrigliaLavi(TipoAw);
}

void frmValVibrazioni::cmdEliminaSovi_Click()
{
    const QModelIndexList righe = GridLavi->selectionModel()->selectedRows();
    if (righe.isEmpty()) return;
    if (ui::MsgBox(QStringLiteral("Confermi l'eliminazione delle sorgenti di vibrazioni selezionate?"),
                   ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, windowTitle()) != ui::vbYes) {
        // Clearing the selection also disables the delete button, through the selectionChanged
        // connection.
        GridLavi->clearSelection();
        return;
    }
    // All keys are collected before the first deletion, so the loop below does not depend on grid
    // rows or indexes.
    QList<qint64> chiavi;
    for (const QModelIndex& r : righe)
        chiavi << qint64(modFunzioni::ValoreDouble(GridLavi->model()->index(r.row(), 0).data(Qt::EditRole)));
    for (qint64 id : chiavi) {
        try {
            ModClassi::Connessione().Execute(QStringLiteral("Delete * From ") + link_->NomeTabella() +
                                             QStringLiteral(" Where LaviId = ") + QString::number(id));
        } catch (const platform::Errore& e) {
            ModClassi::AvvisoErrore(e);
            // Stops at the first failure without undoing earlier deletions: if the second of three
            // fails, the first is gone and the third is not tried. The reload and recomputation
            // that follow run in either case and show what is left.
            break;
        }
    }
    SettaGrigliaLavi(TipoAw);
    CalcolaValori(TipoAw, false);
}

// Watches the grid and its cell editors. For key presses, returning true swallows the key and
// returning false lets it continue to the widget or delegate; other events go to the base class.
bool frmValVibrazioni::eventFilter(QObject* o, QEvent* e)
{
    const bool editor = o->objectName() == QLatin1String("EditorCella");
    if ((o == GridLavi || editor) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int tasto = k->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // Enter moves to the next cell, as Tab does.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // Sent to the same object, so it passes through this filter again, where the Tab case
            // lets it through. The original Enter is then swallowed so that it is not handled
            // twice.
            QApplication::sendEvent(o, &tab);
            return true;
        }
        // These pass in both situations; Tab must be tested before the character check below,
        // which would reject it.
        if (tasto == Qt::Key_Tab || tasto == Qt::Key_Backtab || tasto == Qt::Key_Backspace) return false;
        // In a cell being edited, arrows and Delete move and erase as usual.
        if (editor && (tasto == Qt::Key_Left || tasto == Qt::Key_Right || tasto == Qt::Key_Delete ||
                       tasto == Qt::Key_Home || tasto == Qt::Key_End || tasto == Qt::Key_Escape))
            return false;
        // With no editor open, only navigation and F2 pass. Delete is not in this list, so on the
        // grid itself it is swallowed.
        if (!editor && (tasto == Qt::Key_Up || tasto == Qt::Key_Down || tasto == Qt::Key_Left ||
                        tasto == Qt::Key_Right || tasto == Qt::Key_PageUp || tasto == Qt::Key_PageDown ||
                        tasto == Qt::Key_Home || tasto == Qt::Key_End || tasto == Qt::Key_F2))
            return false;
        const QString t = k->text();
        // Only single digits and the comma get through: "7" passes, while "-", "." and letters are
        // dropped. Keys that give no text, or a control character as Ctrl combinations do, fail
        // the same test.
        const bool ammesso = t.size() == 1 && ((t[0] >= u'0' && t[0] <= u'9') || t[0] == u',');
        return !ammesso;
    }
    return QDialog::eventFilter(o, e);
}
