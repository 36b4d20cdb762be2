#pragma once
// The grids and lists a window shows whose columns run past their visible
// width: a heading there is cut by the grid's edge (and reached only by
// scrolling sideways), which the cut-caption detector does not see, as it
// measures each heading against its own column.
#include "forms/TestiTagliati.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTreeView>

namespace tavro::test {

inline QStringList GriglieOltreIlBordo(const QWidget* finestra)
{
    QStringList out;
    for (const QAbstractItemView* v : finestra->findChildren<QAbstractItemView*>()) {
        if (!v->isVisibleTo(finestra)) continue;
        const QHeaderView* h = nullptr;
        if (const auto* t = qobject_cast<const QTableView*>(v)) h = t->horizontalHeader();
        else if (const auto* a = qobject_cast<const QTreeView*>(v)) h = a->header();
        if (!h || h->isHidden()) continue;
        if (h->length() > v->viewport()->width())
            out << QStringLiteral("%1: colonne di %2 pixel in %3")
                       .arg(v->objectName())
                       .arg(h->length())
                       .arg(v->viewport()->width());
    }
    return out;
}

// What the window shows cut, once its pending events are delivered: texts cut
// (forms/TestiTagliati) and grids past their edge, each line "dove: what".
inline QStringList TagliVisibili(const QWidget* finestra, const QString& dove)
{
    QCoreApplication::processEvents();
    QStringList out;
    for (const auto& t : TestiTagliati::Cerca(finestra)) out << dove + QStringLiteral(": ") + TestiTagliati::Descrizione(t);
    for (const QString& g : GriglieOltreIlBordo(finestra)) out << dove + QStringLiteral(": ") + g;
    return out;
}

} // namespace tavro::test
