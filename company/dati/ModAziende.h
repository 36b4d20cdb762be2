#pragma once
// What the company and stress windows do alike with a company: its moves
// between the record and the company sheet (forms/SchedaAzienda), the first
// environment of the workers' tab, the document.
#include <QString>

class QLabel;
class QTableView;
class SchedaAzienda;
class cAziende;
class usrText;

namespace ModAziende {

// Shows the company in the sheet; each municipality code also becomes its
// field's Tag, the code last read.
void MostraScheda(const cAziende& azienda, const SchedaAzienda& scheda);
// Takes the sheet into the record (all but the code and the module).
void RiportaScheda(const SchedaAzienda& scheda, cAziende& azienda);
// The workers' tab opens on the company's first environment, chosen in the
// environments grid (already loaded) with its key and name; false, after
// saying so (message 117), when the company has none.
bool PrimoAmbiente(QTableView* griglia, usrText* txtAmbiId, QLabel* lblAmbi);
// Opens the document window on the company object itself (property "cAzie");
// while it is missing, says so under `titolo`.
void GeneraDocumento(cAziende& azienda, const QString& titolo);

} // namespace ModAziende
