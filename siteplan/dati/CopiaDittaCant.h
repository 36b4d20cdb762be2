#pragma once
// The copy of a whole company or of a whole site under the next free code,
// with every row that belongs to it, in one transaction of the program's
// connection. Rows go through their record classes where one exists (new
// keys read back) and through set copies otherwise (one statement per table:
// the workers' links and the activities' sheets of all the copied workers or
// activities at once); references between copied rows are moved to the
// copies. The origin is read and the new code formed inside the
// transaction, under its write lock: a delete or another copy in another
// program comes wholly before or after. A failure leaves no row of the new
// code.
#include <QHash>
#include <QString>

namespace CopiaDittaCant {

enum class Esito { NonCopiata, // the origin does not exist (read in the transaction): nothing done
                   Copiata,
                   Errore };
struct Risultato {
    Esito esito = Esito::NonCopiata;
    qint32 nuovoCodice = 0;
    // The error's description; empty when a record class failed (it has
    // shown its own warning).
    QString descrizione;
};

// The company `origine` with its workers (and their exposure links and
// manual-handling evaluation), risk factors, equipment, measures,
// revisions, environments, substances, noise and vibration sources and
// display-screen workstations. The current module's revisions are read and
// written as the company window does (ModuloCorrente).
Risultato CopiaAzienda(qint32 origine);
// The site `origine` with its costs, activities and their sheets, worker
// and equipment links, demolition activities, interferences, revisions,
// interference factors, scaffolding, demolition, tie-rod and contractor rows.
Risultato CopiaCantiere(qint32 origine);

// Steps of the copies, run inside their transaction. Errors of statements
// are raised; a record class's failure (already shown) answers 0 / false.
// The worker `lavoId` into company `nuovaDitta` with his four kinds of
// exposure links: the new worker's id.
qint32 CopiaLavoratore(qint32 lavoId, qint32 nuovaDitta);
// Every activity of site `origine` into site `nuovo` with its risk and
// graphic sheets; `codici` receives the old code -> new code of each.
bool CopiaAttivita(qint32 origine, qint32 nuovo, QHash<qint32, qint32>& codici);

} // namespace CopiaDittaCant
