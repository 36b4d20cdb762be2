#pragma once
// What the company and stress windows do alike with their widgets: the first
// environment of the workers' tab, the document window.
#include <QString>

class QLabel;
class QTableView;
class cAziende;
class usrText;

namespace AzioniAzienda {

// The workers' tab opens on the company's first environment, chosen in the
// environments grid (already loaded) with its key and name; false, after
// saying so (message 117), when the company has none.
bool PrimoAmbiente(QTableView* griglia, usrText* txtAmbiId, QLabel* lblAmbi);
// Opens the document window on the company object itself, handed over
// through IDocumentoAzienda; while it is missing, or the window registered
// for it lacks it (not shown), says so under `titolo`.
void GeneraDocumento(cAziende& azienda, const QString& titolo);

} // namespace AzioniAzienda
