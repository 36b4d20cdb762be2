/*
 * Registers the company-document window by name, with its factory and show function, and publishes
 * the interface through which callers hand it a company.
 */
#include "companydocs/finestre/RegistraFinestre.h"

#include "companydocs/finestre/frmGeneraDocTavro.h"
#include "core/RegistroFinestre.h"

namespace companydocs {

void RegistraFinestre()
{
    RegistroFinestre::Registra(
        QStringLiteral("frmGeneraDocTavro"), [] { return new frmGeneraDocTavro; }, MostraFinestraGenerazione);
    RegistroFinestre::Pubblica<IDocumentoAzienda>(QStringLiteral("frmGeneraDocTavro"));
}

} // namespace companydocs
