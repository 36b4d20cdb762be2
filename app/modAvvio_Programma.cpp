#include "core/Globali.h"
#include "core/ModClassi.h"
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
    // Without an options row the colour would be 0, black behind black text:
    // the focused field keeps the window's own background until the user
    // saves the options.
    if (opzioni.TipoOper != ModClassi::tipoTrovato) ColoreInput = modTextEditBox::ColoreSfondoFinestra;
    modTextEditBox::DecimaliFormato = 1;
}

} // namespace modAvvio
