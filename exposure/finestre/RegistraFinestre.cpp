/*
 * Enters the exposure windows in the central register, each under a name with one function that
 * creates it and one that shows it. It has to run before a window is requested by name.
 */
#include "exposure/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "exposure/finestre/frmAssociaValori.h"
#include "exposure/finestre/frmDupRumoLav.h"
#include "exposure/finestre/frmSorgVibra.h"
#include "exposure/finestre/frmStrumentiMisura.h"
#include "exposure/finestre/frmTipoVibra.h"
#include "exposure/finestre/frmValRumori.h"
#include "exposure/finestre/frmValVibrazioni.h"
#include "forms/FinestraArchivio.h"

namespace exposure {

void RegistraFinestre()
{
    // The text is the key of the lookup, so it has to stay equal to the name that callers use.
    RegistroFinestre::Registra(QStringLiteral("frmTipoVibra"), Archivio::Crea<frmTipoVibra>,
                               Archivio::MostraFiglia<frmTipoVibra>);
    RegistraFinestreRumore();
    // "M": a window of its own above the main window; "G": modal.
    RegistroFinestre::Registra(QStringLiteral("frmSorgVibra"), Archivio::Crea<frmSorgVibra>,
                               Archivio::MostraDialogo<frmSorgVibra>);
    RegistroFinestre::Registra(QStringLiteral("frmStrumentiMisura"), Archivio::Crea<frmStrumentiMisura>,
                               Archivio::MostraDialogo<frmStrumentiMisura>);
    RegistroFinestre::Registra(QStringLiteral("frmValVibrazioni"), Archivio::Crea<frmValVibrazioni>,
                               Archivio::CaricaEMostra<frmValVibrazioni>);
    // Form_Load of this window reads TipoAssociazione, DittaCod and LavoId, so the caller has to
    // set them between creation and loading.
    RegistroFinestre::Registra(QStringLiteral("frmAssociaValori"), Archivio::Crea<frmAssociaValori>,
                               Archivio::CaricaEMostra<frmAssociaValori>);
    RegistroFinestre::Registra(QStringLiteral("frmDupRumoLav"), Archivio::Crea<frmDupRumoLav>, MostraFrmDupRumoLav);
}

} // namespace exposure
