#pragma once
// The delete of a whole site: its row and revisions, and every row of the
// site in the other site tables (companies, workers and equipment on it,
// activities and their sheets, scaffolding, demolition, interferences and
// their factors, costs, tie-rod). The companies themselves stay.
#include <QString>
#include <QStringList>
#include <QtGlobal>

class cCantieri;

namespace ModCantieri {

// The statements that empty the site's rows of the other tables, in order.
QStringList IstruzioniEliminaCantiere(qint32 codice);

// Deletes the loaded site in one transaction: a failure anywhere, the site
// row's too, leaves every table as it was and is shown under `titolo`.
bool EliminaCantiere(cCantieri& cantiere, const QString& titolo);

} // namespace ModCantieri
