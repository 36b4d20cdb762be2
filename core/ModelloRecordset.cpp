/*
 * Shows a recordset in a table view and reloads it when a grid is refreshed. The two load
 * functions at the end find or create the view's model, run the statement and hand it the result;
 * the view then pulls counts, captions and cell text back through the model's overrides. Reading
 * and writing a cell both translate the shown column into a recordset field through IndiceCampo.
 */
#include "core/ModelloRecordset.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"

#include <QTableView>

ModelloRecordset::ModelloRecordset(QObject* parent) : QAbstractTableModel(parent) {}

void ModelloRecordset::ImpostaRecordset(const platform::db::Recordset& rs)
{
    // The recordset and its open flag change together inside the reset, so the view reads its row
    // and column counts again and drops old indexes.
    beginResetModel();
    rs_ = rs;
    aperto_ = rs_.IsOpen();
    endResetModel();
}

void ModelloRecordset::ImpostaColonne(const QStringList& campi, const QStringList& titoli)
{
    beginResetModel();
    campi_ = campi;
    titoli_ = titoli;
    endResetModel();
}

// Gives -1 for a column with no field behind it. Without a field list the column is the field
// index itself; with one, the name in that position is looked up.
int ModelloRecordset::IndiceCampo(int colonna) const
{
    if (!aperto_) return -1;
    if (campi_.isEmpty()) return colonna < rs_.FieldCount() ? colonna : -1;
    if (colonna < 0 || colonna >= campi_.size()) return -1;
    return rs_.IndiceCampo(campi_[colonna]);
}

QString ModelloRecordset::Campo(int colonna) const
{
    if (!campi_.isEmpty()) return colonna >= 0 && colonna < campi_.size() ? campi_[colonna] : QString();
    const int i = IndiceCampo(colonna);
    return i >= 0 ? rs_.FieldInfo(i).Name : QString();
}

int ModelloRecordset::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !aperto_) return 0;
    return int(rs_.RecordCount());
}

int ModelloRecordset::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    // A chosen field list keeps its columns and captions even while no recordset is open.
    if (!campi_.isEmpty()) return int(campi_.size());
    return aperto_ ? rs_.FieldCount() : 0;
}

QVariant ModelloRecordset::data(const QModelIndex& index, int role) const
{
    // An invalid index has column -1, for which IndiceCampo gives -1, so calling it before the
    // validity test does no harm.
    const int c = IndiceCampo(index.column());
    if (!index.isValid() || c < 0) return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return modFunzioni::NullAStringa(rs_.Valore(index.row(), c));
    if (role == Qt::TextAlignmentRole) {
        switch (rs_.FieldInfo(c).Type) {
        case platform::db::adChar:
        case platform::db::adVarChar:
        case platform::db::adVarWChar:
        case platform::db::adWChar:
        case platform::db::adLongVarChar:
        case platform::db::adLongVarWChar:
        case platform::db::adBSTR:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    return QVariant();
}

QVariant ModelloRecordset::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Vertical) return section + 1;
    // With fewer captions than columns, the remaining columns show their field name.
    if (section < titoli_.size()) return titoli_[section];
    return Campo(section);
}

Qt::ItemFlags ModelloRecordset::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (modificabile_ && index.isValid()) f |= Qt::ItemIsEditable;
    return f;
}

bool ModelloRecordset::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int c = IndiceCampo(index.column());
    if (!modificabile_ || role != Qt::EditRole || c < 0) return false;
    try {
        // Recordset positions count from 1 and model rows from 0, so row 0 is position 1. The
        // update writes the current record, so the position is set first.
        rs_.SetAbsolutePosition(index.row() + 1);
        rs_.Update({rs_.FieldInfo(c).Name}, {value});
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

namespace ModClassi {

namespace {

// Reusing the model keeps the columns a window has set across reloads. A new one has the grid as
// its parent and is deleted with it.
ModelloRecordset* Modello(QTableView* griglia)
{
    if (auto* m = qobject_cast<ModelloRecordset*>(griglia->model())) return m;
    auto* m = new ModelloRecordset(griglia);
    griglia->setModel(m);
    return m;
}

struct GuardiaCaricamento {
    GuardiaCaricamento() { CaricamentoGriglia = true; }
    ~GuardiaCaricamento() { CaricamentoGriglia = false; }
};

} // namespace

void CaricaGriglia(QTableView* griglia, const QString& sql, int operazione)
{
    if (!griglia) return;
    GuardiaCaricamento guardia;
    auto* modello = Modello(griglia);
    // The position is read before the model is reset, since the reset clears the current index.
    const QModelIndex corrente = griglia->currentIndex();
    const int posizione = corrente.isValid() ? corrente.row() + 1 : 0;
    const int colonna = corrente.isValid() ? corrente.column() : 0;
    platform::db::Recordset rs;
    try {
        if (ModClassi::ConnessioneAperta()) rs = ModClassi::Connessione().Execute(sql);
    } catch (const platform::Errore&) {
        rs = platform::db::Recordset();
    }
    modello->ImpostaRecordset(rs);
    const int righe = modello->rowCount();
    int riga = righe > 0 ? 1 : 0;
    if (posizione > 0) {
        // Deleting row 5 of 5 leaves 4 rows, so row 4 becomes current; deleting row 2 stays on row
        // 2. After a new record the last row is chosen.
        if (operazione == tipoNuovo || (operazione == tipoCancellato && posizione > righe))
            riga = righe;
        else if (posizione <= righe)
            riga = posizione;
    }
    if (riga > 0) {
        griglia->setCurrentIndex(modello->index(riga - 1, qMin(colonna, qMax(0, modello->columnCount() - 1))));
    }
    griglia->setEnabled(righe > 0);
}

void CaricaGrigliaStatica(QTableView* griglia, const QString& sql)
{
    if (!griglia) return;
    auto* modello = Modello(griglia);
    // Emptied first: if the statement throws, the grid does not go on showing the rows of an
    // earlier load.
    modello->ImpostaRecordset(platform::db::Recordset());
    // Errors go to the calling window.
    modello->ImpostaRecordset(Connessione().Execute(sql));
    modello->ImpostaModificabile(true);
    griglia->setEnabled(modello->rowCount() > 0);
}

} // namespace ModClassi
