#pragma once
// The delete of a whole site: its row and revisions, and every row of the
// site in the other site tables (companies, workers and equipment on it,
// activities and their sheets, scaffolding, demolition, interferences and
// their factors, costs, tie-rod). The companies themselves stay.
#include <QString>
#include <QList>
#include <QStringList>
#include <QtGlobal>

class cCantieri;

namespace ModCantieri {

// The statements that empty the site's rows of the other tables, in order.
QStringList IstruzioniEliminaCantiere(qint32 codice);

// Deletes the loaded site in one transaction: a failure anywhere, the site
// row's too, leaves every table as it was and is shown under `titolo`.
bool EliminaCantiere(cCantieri& cantiere, const QString& titolo);

// Removes a company's data from the site: its worker and equipment links,
// its company row, its activities with their risk and graphic sheets, outside
// module 2 its scaffolding and demolition rows and, for a principal
// (`principale`: every row of principal `principale` whatever the company),
// the interferences with their factors and the principal's revisions of the
// module. The company itself stays. Runs in the caller's transaction; a
// failing statement raises platform::Errore.
void EliminaDatiImpresa(qint32 cantiere, qint32 principale, qint32 impresa, bool diPrincipale, int modulo);

// Deletes one activity of the site with its risk and graphic sheets; in the
// caller's transaction, raising platform::Errore.
void EliminaAttivita(qint32 cantiere, qint32 attivita);

// The companies of a principal on the site (its own row included).
QList<qint32> ImpreseDelPrincipale(qint32 cantiere, qint32 principale);

} // namespace ModCantieri
