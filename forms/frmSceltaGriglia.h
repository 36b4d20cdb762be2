#pragma once
#include <functional>
// Display formats and alignment of the columns of a grid bound to a
// ModelloRecordset (lookup and pick-list windows): each cell is formatted
// from the raw value of its field with the column's display format.
#include <QStyledItemDelegate>
#include <QVector>

class QTableView;

struct FormatoColonna {
    short TipoFormato = 0; // 0 general, 1 custom
    QString Formato;
    short Allineamento = 0; // 0 left, 1 right, 2 centre
};

class DelegatoFormati : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegatoFormati(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void ImpostaFormati(const QVector<FormatoColonna>& formati) { formati_ = formati; }
    const QVector<FormatoColonna>& Formati() const { return formati_; }
    // The text shown in a cell.
    QString Testo(const QModelIndex& indice) const;

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override;

private:
    QVector<FormatoColonna> formati_;
};

// The delegate of the grid, created on first use.
DelegatoFormati* Formati(QTableView* griglia);
// Text shown in a cell of the grid ("" outside the rows).
QString TestoCella(QTableView* griglia, int riga, int colonna);
// Each column shown as wide as its heading and the texts of the rows in
// view, then the room left in the grid shared among them: the texts of a
// list are read whole, and a list of one text column gives it the width of
// the window.
// `cifre` tells the columns of numbers and dates: measured on every row,
// and never the one that gives up room when the columns are too wide.
void AdattaColonne(QTableView* griglia, const std::function<bool(int)>& cifre = {});
// A value with a display format ("" for Null).
QString FormattaValore(const QVariant& valore, short tipo, const QString& formato);
