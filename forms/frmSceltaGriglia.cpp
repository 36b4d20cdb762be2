/*
 * Turns the raw field values of a grid's recordset into the text its cells show, and sizes the
 * columns to that text. When a cell is painted, the delegate's initStyleOption asks Testo for the
 * text, and Testo finds the field and hands its value to FormattaValore with the column's format.
 * AdattaColonne measures the same text through TestoCella, so that the widths fit what is drawn.
 * For this the formats have to be in the delegate before the columns are sized.
 */
#include "forms/frmSceltaGriglia.h"

#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/modTextEditBox.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

// A custom format is applied to a date or a number when the pattern is of the same kind; a number
// under a date pattern, or a date under a number pattern, leaves the switch and comes out as plain
// text. Strings go to Formatta without this test.
QString FormattaValore(const QVariant& valore, short tipo, const QString& formato)
{
    if (valore.isNull() || !valore.isValid()) return QString();
    if (tipo != 1 || formato.isEmpty()) return modFunzioni::NullAStringa(valore);
    // "0,00" is the pick-lists' price format: two decimals, grouped.
    const QString modello = formato == QLatin1String("0,00") ? QStringLiteral("#,##0.00") : formato;
    switch (valore.typeId()) {
    case QMetaType::QDateTime:
        if (modTextEditBox::TipoDelModello(modello) == modTextEditBox::TipoModello::Data)
            return modTextEditBox::FormattaData(valore.toDateTime(), modello);
        break;
    case QMetaType::QDate:
        if (modTextEditBox::TipoDelModello(modello) == modTextEditBox::TipoModello::Data)
            return modTextEditBox::FormattaData(valore.toDate().startOfDay(), modello);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Long:
        if (modTextEditBox::TipoDelModello(modello) == modTextEditBox::TipoModello::Numero)
            return modTextEditBox::FormattaNumero(valore.toDouble(), modello);
        break;
    case QMetaType::QString:
        return modTextEditBox::Formatta(valore.toString(), modello);
    default:
        break;
    }
    return modFunzioni::NullAStringa(valore);
}

// The column leads to a field name, and the name to the field's index in the recordset. With
// another kind of model, a closed recordset or a name that gives no index, the model's own display
// text is used. A column past the end of the format list shows its value as plain text.
QString DelegatoFormati::Testo(const QModelIndex& indice) const
{
    const auto* m = qobject_cast<const ModelloRecordset*>(indice.model());
    if (!m || !indice.isValid()) return indice.data().toString();
    auto& rs = const_cast<ModelloRecordset*>(m)->Recordset();
    const int campo = rs.IsOpen() ? rs.IndiceCampo(m->Campo(indice.column())) : -1;
    if (campo < 0) return indice.data().toString();
    const QVariant v = rs.Valore(indice.row(), campo);
    if (indice.column() < formati_.size()) {
        const FormatoColonna& f = formati_.at(indice.column());
        return FormattaValore(v, f.TipoFormato, f.Formato);
    }
    return modFunzioni::NullAStringa(v);
}

// The base class has to run first: it fills in the model's own text and alignment, which are then
// replaced. A column past the end of the format list keeps the base alignment.
void DelegatoFormati::initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const
{
    QStyledItemDelegate::initStyleOption(opzione, indice);
    opzione->text = Testo(indice);
    if (indice.column() < formati_.size()) {
        switch (formati_.at(indice.column()).Allineamento) {
        case 1: opzione->displayAlignment = Qt::AlignRight | Qt::AlignVCenter; break;
        case 2: opzione->displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter; break;
        default: opzione->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter; break;
        }
    }
}

// A view does not own its delegate, so the grid is made the parent and deletes it. A delegate of
// another class, such as the one a view starts with, is replaced by one that has no formats yet.
DelegatoFormati* Formati(QTableView* griglia)
{
    if (auto* d = qobject_cast<DelegatoFormati*>(griglia->itemDelegate())) return d;
    auto* d = new DelegatoFormati(griglia);
    griglia->setItemDelegate(d);
    return d;
}

QString TestoCella(QTableView* griglia, int riga, int colonna)
{
    if (!griglia || !griglia->model()) return QString();
    const QModelIndex i = griglia->model()->index(riga, colonna);
    if (!i.isValid()) return QString();
    return Formati(griglia)->Testo(i);
}

void AdattaColonne(QTableView* griglia, const std::function<bool(int)>& cifre)
{
    using modFunzioni::Px;
    QAbstractItemModel* modello = griglia ? griglia->model() : nullptr;
    if (!modello) return;
    const QFontMetrics fm(griglia->font());
    const QModelIndex corrente = griglia->currentIndex();
    const int righe = modello->rowCount();
    const auto diCifre = [&](int c) { return cifre && cifre(c); };
    // An empty range, 0 to -1: with the grid disabled or without rows, a column of text is
    // measured on its heading alone.
    int primo = 0, ultimo = -1;
    if (griglia->isEnabled() && righe > 0) {
        primo = qMax(0, griglia->rowAt(0));
        ultimo = griglia->rowAt(griglia->viewport()->height() - 1);
        // rowAt gives -1 when the rows end above the bottom edge. The last row is then estimated
        // from a fixed height and the row height, and held to the rows there are.
        if (ultimo < 0)
            ultimo = qMin(righe - 1, primo + Px(5175) / qMax(1, griglia->verticalHeader()->defaultSectionSize()));
    }
    // A cell's text has the style's margin on each side; a column of
    // numbers or dates is measured on every row, so that no row reached by
    // scrolling or by a later search cuts a digit.
    const int margini = 2 * (griglia->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, griglia) + 1);
    const int aggiunta = qMax(Px(100), margini + 1);
    const auto intestazione = [&](int c) { return modello->headerData(c, Qt::Horizontal).toString(); };
    int totale = 0, contate = 0;
    for (int i = 0; i < modello->columnCount(); ++i) {
        if (griglia->isColumnHidden(i)) continue;
        int larghezza = fm.horizontalAdvance(intestazione(i));
        const int da = diCifre(i) ? 0 : primo, a = diCifre(i) ? righe - 1 : ultimo;
        for (int r = da; r <= a; ++r) larghezza = qMax(larghezza, fm.horizontalAdvance(TestoCella(griglia, r, i)));
        // The heading as the header draws it (bold while its row is current,
        // with the style's margins), however short the texts under it.
        griglia->setColumnWidth(i, qMax(larghezza + aggiunta, griglia->horizontalHeader()->sectionSizeHint(i)));
        // Read back from the grid, because the header can hold a section to its own minimum or
        // maximum width.
        totale += griglia->columnWidth(i);
        ++contate;
    }
    if (contate > 0) {
        // Rounding can hand out slightly more than there is: 200 pixels over 3 columns give 67
        // each, 201 in all. The check on the excess comes after this for that reason too.
        const int avanzo = qRound(double(griglia->width() - Px(315) - totale) / contate);
        if (avanzo > 0)
            for (int i = 0; i < modello->columnCount(); ++i)
                if (!griglia->isColumnHidden(i)) griglia->setColumnWidth(i, griglia->columnWidth(i) + avanzo);
        // Too wide for the grid's view (frame, row selectors and scroll bar
        // counted): the widest column of text gives up the excess (down to
        // its heading), so that the numbers stay in view.
        const QHeaderView* selettori = griglia->verticalHeader();
        const int vista = griglia->width() - 2 * griglia->frameWidth() -
                          (selettori->isHidden() ? 0 : selettori->sizeHint().width()) -
                          griglia->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, griglia);
        int larghe = 0, testo = -1;
        for (int i = 0; i < modello->columnCount(); ++i) {
            if (griglia->isColumnHidden(i)) continue;
            larghe += griglia->columnWidth(i);
            // Of equal widths the first is kept. With columns of numbers and dates alone, testo
            // stays -1 and nothing is narrowed.
            if (!diCifre(i) && (testo < 0 || griglia->columnWidth(i) > griglia->columnWidth(testo))) testo = i;
        }
        const int eccesso = larghe - vista;
        if (eccesso > 0 && testo >= 0) {
            // With an excess of 50, a column of 180 and a minimum of 150, the column stops at 150
            // and 20 pixels stay out of view.
            const int minimo = fm.horizontalAdvance(intestazione(testo)) + aggiunta;
            griglia->setColumnWidth(testo, qMax(minimo, griglia->columnWidth(testo) - eccesso));
        }
    }
    if (griglia->isEnabled() && corrente.isValid()) griglia->setCurrentIndex(corrente);
}
