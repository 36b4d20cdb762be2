// The display-screen window: the workstation grid, its hours column and the
// delete of selected rows.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/CalcoliVdt.h"
#include "ergonomics/finestre/frmValVdt.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <set>

namespace ui = platform::ui;

namespace {

const QString CampoOre = QStringLiteral("LapvTempo");

// Only the hours are edited. The window's grid events run around the edit:
// editing begins, each typed character, before the value is taken (which
// may cancel it) and, once the editor is gone, after it was taken.
class DelegatoOreVdt : public QStyledItemDelegate {
public:
    explicit DelegatoOreVdt(frmValVdt* finestra) : QStyledItemDelegate(finestra), finestra_(finestra) {}

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override
    {
        const auto* modello = qobject_cast<const ModelloRecordset*>(indice.model());
        if (!modello || modello->Campo(indice.column()) != CampoOre) return nullptr;
        finestra_->GridLapv_ColEdit(indice.row(), indice.column());
        auto* e = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(padre, opzioni, indice));
        if (!e) e = new QLineEdit(padre);
        // Pasted text is held to digits as typed text is.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        return e;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& indice) const override
    {
        const auto* e = qobject_cast<QLineEdit*>(editor);
        if (!e) return;
        const QString valore = e->text();
        bool annulla = false;
        finestra_->GridLapv_BeforeColUpdate(indice.row(), indice.column(), valore, annulla);
        if (annulla) return;
        // Storing reloads the grid: that waits until the editor is closed.
        const int riga = indice.row();
        const int colonna = indice.column();
        QPointer<frmValVdt> f = finestra_;
        QMetaObject::invokeMethod(
            finestra_,
            [f, riga, colonna, valore] {
                if (f) f->GridLapv_AfterColUpdate(riga, colonna, valore);
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* e = qobject_cast<QLineEdit*>(oggetto);
        if (e && evento->type() == QEvent::KeyPress) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            int carattere = 0;
            switch (tasto->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: carattere = 13; break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: carattere = 9; break;
            case Qt::Key_Backspace: carattere = 8; break;
            default:
                // Keys without a character (arrows, Delete, Escape) are no typing.
                if (tasto->text().isEmpty() || tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                    return QStyledItemDelegate::eventFilter(oggetto, evento);
                carattere = tasto->text().at(0).unicode();
            }
            finestra_->GridLapv_KeyPress(carattere);
            if (carattere == 0) return true;
            if (carattere == 9) {
                // Leaves the cell: the value is taken, the grid stays put.
                emit commitData(e);
                emit closeEditor(e, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(oggetto, evento);
    }

private:
    frmValVdt* finestra_;
};

ModelloRecordset* Modello(const QTableView* griglia) { return qobject_cast<ModelloRecordset*>(griglia->model()); }

// The shared connection for the window's own statements.
platform::db::Connection& Connessione()
{
    if (!ModClassi::ConnessioneAperta())
        throw platform::Errore(platform::db::ErrOggettoChiuso, QStringLiteral("Connessione al database non aperta."));
    return ModClassi::Connessione();
}

} // namespace

QAbstractItemDelegate* CreaDelegatoOreVdt(frmValVdt* finestra) { return new DelegatoOreVdt(finestra); }

int frmValVdt::ColonnaCampo(const QString& campo) const
{
    const ModelloRecordset* m = Modello(GridLapv);
    if (!m) return -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->Campo(c).compare(campo, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

qint32 frmValVdt::LapvIdRiga(int riga) const
{
    const ModelloRecordset* m = Modello(GridLapv);
    const int c = ColonnaCampo(QStringLiteral("LapvId"));
    if (!m || c < 0) return 0;
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(m->data(m->index(riga, c))));
}

void frmValVdt::GridLapv_KeyPress(int& carattere)
{
    if (carattere == 13) carattere = 9;
    if (carattere == 8 || carattere == 9 || (carattere >= '0' && carattere <= '9')) return;
    carattere = 0;
}

void frmValVdt::GridLapv_ColEdit(int riga, int colonna)
{
    const ModelloRecordset* m = Modello(GridLapv);
    if (!m) return;
    ValoreCella = modFunzioni::Intero<qint16>(modFunzioni::ValoreVal(m->data(m->index(riga, colonna))));
}

void frmValVdt::GridLapv_BeforeColUpdate(int, int, const QString& valore, bool& annulla)
{
    if (modFunzioni::ValoreVal(valore) > CalcoliVdt::OreMassime) {
        ui::MsgBox(QStringLiteral("Valore non possibile"));
        annulla = true;
    }
}

void frmValVdt::GridLapv_AfterColUpdate(int riga, int colonna, const QString& valore)
{
    const ModelloRecordset* m = Modello(GridLapv);
    if (!m) return;
    const qint16 ore = modFunzioni::Intero<qint16>(modFunzioni::ValoreVal(valore));
    if (ore == ValoreCella) return;
    const QString campo = m->Campo(colonna);
    // Only the hours column is edited: no other field name reaches the statement.
    if (campo.compare(CampoOre, Qt::CaseInsensitive) != 0) return;
    try {
        Connessione().Execute(QStringLiteral("UPDATE ") + QStringLiteral("Lavoratori_Postazioni_VDT") +
                              QStringLiteral(" SET ") + CampoOre + QStringLiteral(" = ") + QString::number(ore) +
                              QStringLiteral(" Where LapvId = ") + QString::number(LapvIdRiga(riga)));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    SettaGrigliaLapv();
    if (const ModelloRecordset* n = Modello(GridLapv); n && riga < n->rowCount())
        GridLapv->setCurrentIndex(n->index(riga, colonna));
    CalcolaTempoVdt();
}

void frmValVdt::GridLapv_SelChange()
{
    cmdElimina->setEnabled(GridLapv->selectionModel() && GridLapv->selectionModel()->hasSelection());
}

void frmValVdt::cmdElimina_Click()
{
    QItemSelectionModel* sel = GridLapv->selectionModel();
    if (!sel || !sel->hasSelection()) return;
    std::set<int> righe;
    for (const QModelIndex& i : sel->selectedIndexes()) righe.insert(i.row());
    if (ui::MsgBox(QStringLiteral("Confermi l'eliminazione delle postazioni VDT selezionate?"),
                   ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, windowTitle()) != ui::vbYes) {
        sel->clearSelection();
        return;
    }
    std::vector<qint32> chiavi;
    for (int r : righe) chiavi.push_back(LapvIdRiga(r));
    for (qint32 id : chiavi) {
        try {
            Connessione().Execute(QStringLiteral("Delete * From ") + QStringLiteral("Lavoratori_Postazioni_VDT") +
                                  QStringLiteral(" Where LapvId = ") + QString::number(id));
        } catch (const platform::Errore& e) {
            // The rows not yet deleted stay; the grid shows what is stored.
            ModClassi::AvvisoErrore(e);
            break;
        }
    }
    SettaGrigliaLapv();
    CalcolaTempoVdt();
}
