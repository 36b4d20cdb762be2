#pragma once
// What the company and stress windows do alike with a company record: its
// values for the company sheet (forms/SchedaAzienda) and back.
#include "forms/DatiScheda.h"

class cAziende;

namespace ModAziende {

// The company's values for the sheet.
DatiScheda Scheda(const cAziende& azienda);
// Takes the sheet's values into the record (all but the code and the module).
void RiportaScheda(const DatiScheda& scheda, cAziende& azienda);

} // namespace ModAziende
