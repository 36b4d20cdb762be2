// The plain windows' side of the window benchmarks: a statement run with the
// bare library into a standard model, as a plain Qt program fills a grid.
#pragma once

#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <sqlite3.h>
#include <string>

namespace bench {

inline QString TestoColonna(sqlite3_stmt* st, int c)
{
    const auto* t = sqlite3_column_text(st, c);
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, c)) : QString();
}

inline void RiempiGriglia(sqlite3* db, QTableView* g, const std::string& sql)
{
    auto* modello = static_cast<QStandardItemModel*>(g->model());
    modello->clear();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    QStringList titoli;
    for (int c = 0; c < n; ++c) titoli << QString::fromUtf8(sqlite3_column_name(st, c));
    modello->setColumnCount(n);
    modello->setHorizontalHeaderLabels(titoli);
    int r = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        modello->insertRow(r);
        for (int c = 0; c < n; ++c) modello->setItem(r, c, new QStandardItem(TestoColonna(st, c)));
        ++r;
    }
    sqlite3_finalize(st);
}

} // namespace bench
