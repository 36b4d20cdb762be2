/*
 * Enters five windows in the shared registry under their class names, with a function that creates
 * the window and, for four of them, one that shows it. It must run before any of these names is
 * looked up.
 */
#include "ergonomics/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "forms/FinestraArchivio.h"
#include "ergonomics/finestre/frmQuestionario.h"
#include "ergonomics/finestre/frmSostanze.h"
#include "ergonomics/finestre/frmStress.h"
#include "ergonomics/finestre/frmValMMC.h"
#include "ergonomics/finestre/frmValVdt.h"

namespace ergonomics {

void RegistraFinestre()
{
    // Registered with its creation alone: no way of showing it is given here.
    RegistroFinestre::Registra(QStringLiteral("frmQuestionario"), Archivio::Crea<frmQuestionario>);
    // Modal windows: loaded with the members their caller set, then shown.
    RegistroFinestre::Registra(QStringLiteral("frmValMMC"), Archivio::Crea<frmValMMC>,
                               Archivio::CaricaEMostra<frmValMMC>);
    RegistroFinestre::Registra(QStringLiteral("frmSostanze"), Archivio::Crea<frmSostanze>,
                               Archivio::CaricaEMostra<frmSostanze>);
    RegistroFinestre::Registra(QStringLiteral("frmValVdt"), Archivio::Crea<frmValVdt>,
                               Archivio::CaricaEMostra<frmValVdt>);
    // Shown through MostraFiglia, unlike the modal windows above.
    RegistroFinestre::Registra(QStringLiteral("frmStress"), Archivio::Crea<frmStress>,
                               Archivio::MostraFiglia<frmStress>);
}

} // namespace ergonomics
