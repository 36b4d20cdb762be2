#include "exposure/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "exposure/frmTipoVibra.h"
#include "exposure/frmValRumori.h"

namespace exposure {

void RegistraFinestre()
{
    RegistroFinestre::Registra(QStringLiteral("frmTipoVibra"), [] { return CreaFrmTipoVibra(); }, MostraFrmTipoVibra);
    RegistraFinestreRumore();
}

} // namespace exposure
