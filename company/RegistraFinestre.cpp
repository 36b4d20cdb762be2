#include "company/RegistraFinestre.h"

#include "company/frmAnagMisurePrevProt.h"
#include "company/frmAziende.h"
#include "company/frmFattoriRischio.h"
#include "core/RegistroFinestre.h"

namespace company {

void RegistraFinestre()
{
    RegistraFinestreAziende();
    RegistroFinestre::Registra(QStringLiteral("frmAnagMisurePrevProt"), CreaFrmAnagMisurePrevProt,
                               MostraFrmAnagMisurePrevProt);
    RegistroFinestre::Registra(QStringLiteral("frmFattoriRischio"), CreaFrmFattoriRischio, MostraFrmFattoriRischio);
}

} // namespace company
