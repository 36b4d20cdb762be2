/*
 * Enters four windows in RegistroFinestre, each under its text name with its Crea and Mostra
 * functions, after running RegistraFinestreAziende. The names are plain strings, so the compiler
 * cannot notice one that differs from the name used to ask for the window.
 */
#include "company/RegistraFinestre.h"

#include "company/frmAmbienti.h"
#include "company/frmAnagMisurePrevProt.h"
#include "company/frmAziende.h"
#include "company/frmFattoriRischio.h"
#include "company/frmMisurePrevenzione.h"
#include "core/RegistroFinestre.h"

namespace company {

void RegistraFinestre()
{
    RegistraFinestreAziende();
    RegistroFinestre::Registra(QStringLiteral("frmAnagMisurePrevProt"), CreaFrmAnagMisurePrevProt,
                               MostraFrmAnagMisurePrevProt);
    RegistroFinestre::Registra(QStringLiteral("frmFattoriRischio"), CreaFrmFattoriRischio, MostraFrmFattoriRischio);
    RegistroFinestre::Registra(QStringLiteral("frmMisurePrevenzione"), CreaFrmMisurePrevenzione,
                               MostraFrmMisurePrevenzione);
    RegistroFinestre::Registra(QStringLiteral("frmAmbienti"), CreaFrmAmbienti, MostraFrmAmbienti);
}

} // namespace company
