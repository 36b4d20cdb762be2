/*
 * Registers frmGeneraDoc by name with its factory and show function, then publishes it under that
 * name as an IDocumentoCantiere.
 */
#include "sitedocs/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "sitedocs/finestre/frmGeneraDoc.h"

namespace sitedocs {

void RegistraFinestre()
{
    RegistroFinestre::Registra(
        QStringLiteral("frmGeneraDoc"), [] { return new frmGeneraDoc; }, MostraFinestraGenerazione);
    RegistroFinestre::Pubblica<IDocumentoCantiere>(QStringLiteral("frmGeneraDoc"));
}

} // namespace sitedocs
