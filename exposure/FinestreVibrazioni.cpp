#include "exposure/FinestreVibrazioni.h"

#include "core/RegistroFinestre.h"
#include "exposure/frmSorgVibra.h"
#include "exposure/frmStrumentiMisura.h"

namespace FinestreVibrazioni {

void Registra()
{
    RegistroFinestre::Registra(QStringLiteral("frmSorgVibra"), [] { return CreaFrmSorgVibra(); }, MostraFrmSorgVibra);
    RegistroFinestre::Registra(QStringLiteral("frmStrumentiMisura"), [] { return CreaFrmStrumentiMisura(); },
                               MostraFrmStrumentiMisura);
}

} // namespace FinestreVibrazioni
