#include "app/RegistraFinestre.h"

#include "app/FrmOpzioni.h"
#include "company/RegistraFinestre.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/RegistraFinestre.h"
#include "exposure/RegistraFinestre.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/RegistraFinestre.h"

namespace app {

void RegistraFinestre()
{
    forms::RegistraFinestre();
    company::RegistraFinestre();
    exposure::RegistraFinestre();
    ergonomics::RegistraFinestre();
    RegistroFinestre::Registra(QStringLiteral("FrmOpzioni"), [] { return CreaFrmOpzioni(); });
}

void InstallaServizi() { ModSicurCant::InstallaServiziLookUp(); }

} // namespace app
