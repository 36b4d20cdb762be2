/*
 * Fills the window registry for the exposure area, pairing each name with a factory lambda and a
 * show function; the noise windows are left to RegistraFinestreRumore. The last three entries
 * match those of FinestreVibrazioni::Registra, so a change to one belongs in both.
 */
#include "exposure/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "exposure/frmSorgVibra.h"
#include "exposure/frmStrumentiMisura.h"
#include "exposure/frmTipoVibra.h"
#include "exposure/frmValRumori.h"
#include "exposure/frmValVibrazioni.h"

namespace exposure {

void RegistraFinestre()
{
    RegistroFinestre::Registra(
        QStringLiteral("frmTipoVibra"), [] { return CreaFrmTipoVibra(); }, MostraFrmTipoVibra);
    RegistraFinestreRumore();
    RegistroFinestre::Registra(
        QStringLiteral("frmSorgVibra"), [] { return CreaFrmSorgVibra(); }, MostraFrmSorgVibra);
    RegistroFinestre::Registra(
        QStringLiteral("frmStrumentiMisura"), [] { return CreaFrmStrumentiMisura(); },
        MostraFrmStrumentiMisura);
    RegistroFinestre::Registra(
        QStringLiteral("frmValVibrazioni"), [] { return CreaFrmValVibrazioni(); },
        MostraFrmValVibrazioni);
}

} // namespace exposure
