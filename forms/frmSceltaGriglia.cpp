#include "forms/frmSceltaGriglia.h"

#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/modTextEditBox.h"

#include <QHeaderView>
#include <QTableView>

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

void AdattaColonne(QTableView* griglia)
{
    using modFunzioni::Px;
    QAbstractItemModel* modello = griglia ? griglia->model() : nullptr;
    if (!modello) return;
    const QFontMetrics fm(griglia->font());
    const QModelIndex corrente = griglia->currentIndex();
    const int righe = modello->rowCount();
    int primo = 0, ultimo = -1;
    if (griglia->isEnabled() && righe > 0) {
        primo = qMax(0, griglia->rowAt(0));
        ultimo = griglia->rowAt(griglia->viewport()->height() - 1);
        if (ultimo < 0)
            ultimo = qMin(righe - 1, primo + Px(5175) / qMax(1, griglia->verticalHeader()->defaultSectionSize()));
    }
    int totale = 0, contate = 0;
    for (int i = 0; i < modello->columnCount(); ++i) {
        if (griglia->isColumnHidden(i)) continue;
        int larghezza = fm.horizontalAdvance(modello->headerData(i, Qt::Horizontal).toString());
        for (int r = primo; r <= ultimo; ++r) larghezza = qMax(larghezza, fm.horizontalAdvance(TestoCella(griglia, r, i)));
        griglia->setColumnWidth(i, larghezza + Px(100));
        totale += griglia->columnWidth(i);
        ++contate;
    }
    if (contate > 0) {
        const int avanzo = qRound(double(griglia->width() - Px(315) - totale) / contate);
        if (avanzo > 0)
            for (int i = 0; i < modello->columnCount(); ++i)
                if (!griglia->isColumnHidden(i)) griglia->setColumnWidth(i, griglia->columnWidth(i) + avanzo);
    }
    if (griglia->isEnabled() && corrente.isValid()) griglia->setCurrentIndex(corrente);
}
