#include "site/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "site/finestre/frmCantieri.h"

namespace site {

void RegistraFinestre()
{
    RegistroFinestre::Registra(QStringLiteral("frmCantieri"), CreaFrmCantieri, MostraFrmCantieri);
}

} // namespace site
