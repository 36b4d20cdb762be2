#include "app/RegistraFinestre.h"

#include "app/FrmOpzioni.h"
#include "core/RegistroFinestre.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/RegistraFinestre.h"

namespace app {

void RegistraFinestre()
{
    forms::RegistraFinestre();
    RegistroFinestre::Registra(QStringLiteral("FrmOpzioni"), [] { return CreaFrmOpzioni(); });
}

void InstallaServizi() { ModSicurCant::InstallaServiziLookUp(); }

} // namespace app
