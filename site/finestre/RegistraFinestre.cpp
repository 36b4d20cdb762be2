/*
 * Puts the creating functions of two site windows in the registry under their names, and publishes
 * ICantiereAperto under the site window's name so that callers can reach it through the interface.
 */
#include "site/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "forms/FinestraArchivio.h"
#include "site/dati/ICantiereAperto.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCopiaDittaCant.h"

namespace site {

void RegistraFinestre()
{
    RegistroFinestre::Registra(QStringLiteral("frmCantieri"), Archivio::Crea<frmCantieri>,
                               Archivio::MostraFiglia<frmCantieri>);
    RegistroFinestre::Registra(QStringLiteral("frmCopiaDittaCant"), CreaFrmCopiaDittaCant);
    RegistroFinestre::Pubblica<ICantiereAperto>(QStringLiteral("frmCantieri"));
}

} // namespace site
