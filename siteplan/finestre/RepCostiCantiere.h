#pragma once
// The report of a site's safety costs: the page header (title, site name,
// date, column headings), one row per cost item, the page number and count
// at the foot of each page, and the total after the last row.
#include "siteplan/dati/CostiCantiere.h"

#include <QDate>
#include <QList>
#include <QString>

class QPrinter;

namespace RepCostiCantiere {

inline const QString Didascalia = QStringLiteral("Elenco spese oneri ");

struct Dati {
    QString Cantiere; // the site name
    QString Totale;   // the total as the estimate shows it
    QList<ModCosti::VoceCosto> Voci;
    QDate Data = QDate::currentDate();
};

// Paints the report on the printer, page after page; the page count.
int Disegna(QPrinter& stampante, const Dati& dati);

// An amount as the report writes it (thousands separator, two decimals).
QString Importo(double valore);

} // namespace RepCostiCantiere
