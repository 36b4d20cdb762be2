/*
 * Gives the window registry, for each of three names, a lambda that calls the window's factory and
 * the function that shows it, so an opener needs only the name and none of these headers.
 */
#include "exposure/FinestreVibrazioni.h"

#include "core/RegistroFinestre.h"
#include "exposure/frmSorgVibra.h"
#include "exposure/frmStrumentiMisura.h"
#include "exposure/frmValVibrazioni.h"

namespace FinestreVibrazioni {

void Registra()
{
    RegistroFinestre::Registra(QStringLiteral("frmSorgVibra"), [] { return CreaFrmSorgVibra(); }, MostraFrmSorgVibra);
    RegistroFinestre::Registra(QStringLiteral("frmStrumentiMisura"), [] { return CreaFrmStrumentiMisura(); },
                               MostraFrmStrumentiMisura);
    RegistroFinestre::Registra(QStringLiteral("frmValVibrazioni"), [] { return CreaFrmValVibrazioni(); },
                               MostraFrmValVibrazioni);
}

} // namespace FinestreVibrazioni
