#include "forms/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "forms/frmComuni.h"

namespace forms {

void RegistraFinestre()
{
    RegistroFinestre::Registra(
        QStringLiteral("frmComuni"), [] { return CreaFrmComuni(); }, MostraFrmComuni);
}

} // namespace forms
