#include "core/Globali.h"
#include "core/cOpzioni.h"
#include "core/modAvvio.h"
#include "forms/modTextEditBox.h"

namespace modAvvio {

void CaricaOpzioni()
{
    cOpzioni opzioni;
    opzioni.LeggiNuovo(QStringLiteral("1"), NomeUtente, 1, 1);
    // Colours are kept as unsigned 32-bit values (a system colour has the high bit).
    ColoreInput = long(quint32(opzioni.PersInputBackColor));
    modTextEditBox::DecimaliFormato = 1;
}

} // namespace modAvvio
