/*
 * Ties the name frmComuni to the functions that create that window and show it as a child.
 */
#include "forms/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "forms/FinestraArchivio.h"
#include "forms/frmComuni.h"

namespace forms {

void RegistraFinestre()
{
    RegistroFinestre::Registra(
        QStringLiteral("frmComuni"), Archivio::Crea<frmComuni>, Archivio::MostraFiglia<frmComuni>);
}

} // namespace forms
