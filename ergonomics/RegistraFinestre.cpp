/*
 * Registers this area's windows by name: frmQuestionario directly, with a creation step alone, the
 * others through their own Registra functions.
 */
#include "ergonomics/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "ergonomics/FinestreErgonomia.h"
#include "ergonomics/FinestreSostanzeVdt.h"
#include "ergonomics/frmQuestionario.h"

namespace ergonomics {

void RegistraFinestre()
{
    RegistroFinestre::Registra(QStringLiteral("frmQuestionario"), [] { return CreaFrmQuestionario(); });
    FinestreErgonomia::Registra();
    FinestreSostanzeVdt::Registra();
}

} // namespace ergonomics
