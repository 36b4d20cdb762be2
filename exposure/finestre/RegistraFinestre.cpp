#include "exposure/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "exposure/finestre/frmAssociaValori.h"
#include "exposure/finestre/frmDupRumoLav.h"
#include "exposure/finestre/frmSorgVibra.h"
#include "exposure/finestre/frmStrumentiMisura.h"
#include "exposure/finestre/frmTipoVibra.h"
#include "exposure/finestre/frmValRumori.h"
#include "exposure/finestre/frmValVibrazioni.h"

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
    RegistroFinestre::Registra(QStringLiteral("frmAssociaValori"), CreaFrmAssociaValori, MostraFrmAssociaValori);
    RegistroFinestre::Registra(QStringLiteral("frmDupRumoLav"), CreaFrmDupRumoLav, MostraFrmDupRumoLav);
}

} // namespace exposure
