#pragma once
// The company sheet held by the company window and the stress window: the
// fields of its name, legal data, both offices, activity and revisions, and
// the moves of a company between them and its record.
#include <array>

#include <QString>

class QLabel;
class QTableView;
class QTextEdit;
class cAziende;
class usrText;

struct CampiSchedaAzienda {
    usrText* Raso;
    std::array<usrText*, 2> Ind, ComuCod, Cap, Citta, Prov; // 0 registered office, 1 operating office
    usrText* Piva;
    usrText* Cofi;
    usrText* TelFax;
    usrText* RapprLegale;
    usrText* RespServPrev;
    usrText* Attivita;
    QTextEdit* DesAttivita;
    usrText* Medico;
    usrText* RespLavSic;
    std::array<usrText*, 6> DesRev, DataRev;
};

namespace ModAziende {

// Shows the company in the sheet; each municipality code also becomes its
// field's Tag, the code last read.
void MostraScheda(const cAziende& azienda, const CampiSchedaAzienda& campi);
// Takes the sheet into the record (all but the code and the module).
void RiportaScheda(const CampiSchedaAzienda& campi, cAziende& azienda);
// The workers' tab opens on the company's first environment, chosen in the
// environments grid (already loaded) with its key and name; false, after
// saying so (message 117), when the company has none.
bool PrimoAmbiente(QTableView* griglia, usrText* txtAmbiId, QLabel* lblAmbi);
// Opens the document window on the company object itself (property "cAzie");
// while it is missing, says so under `titolo`.
void GeneraDocumento(cAziende& azienda, const QString& titolo);

} // namespace ModAziende
