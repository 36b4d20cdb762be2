#include "ergonomics/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "ergonomics/FinestreErgonomia.h"
#include "ergonomics/frmQuestionario.h"

namespace ergonomics {

void RegistraFinestre()
{
    RegistroFinestre::Registra(QStringLiteral("frmQuestionario"), [] { return CreaFrmQuestionario(); });
    FinestreErgonomia::Registra();
}

} // namespace ergonomics
