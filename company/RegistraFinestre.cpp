#include "company/RegistraFinestre.h"

#include "company/frmAnagMisurePrevProt.h"
#include "company/frmAziende.h"
#include "core/RegistroFinestre.h"

namespace company {

void RegistraFinestre()
{
    RegistraFinestreAziende();
    RegistroFinestre::Registra(QStringLiteral("frmAnagMisurePrevProt"), CreaFrmAnagMisurePrevProt,
                               MostraFrmAnagMisurePrevProt);
}

} // namespace company
