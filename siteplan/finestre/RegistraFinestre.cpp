#include "siteplan/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "siteplan/finestre/frmCronoInterf.h"
#include "siteplan/finestre/frmCronoProg.h"

namespace siteplan {

void RegistraFinestre()
{
    RegistroFinestre::Registra(QStringLiteral("frmCronoProg"), CreaFrmCronoProg, MostraFrmCronoProg);
    RegistroFinestre::Registra(QStringLiteral("frmCronoInterf"), CreaFrmCronoInterf, MostraFrmCronoInterf);
}

} // namespace siteplan
