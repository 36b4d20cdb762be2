#include "company/RegistraFinestre.h"

#include "company/frmAziende.h"

namespace company {

void RegistraFinestre() { RegistraFinestreAziende(); }

} // namespace company
