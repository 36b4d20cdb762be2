#include "sitedocs/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "sitedocs/finestre/frmGeneraDoc.h"

namespace sitedocs {

void RegistraFinestre()
{
    RegistroFinestre::Registra(
        QStringLiteral("frmGeneraDoc"), [] { return new frmGeneraDoc; }, MostraFinestraGenerazione);
}

} // namespace sitedocs
