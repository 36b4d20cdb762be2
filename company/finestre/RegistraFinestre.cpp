/*
 * Enters the company windows in the registry by name, each with a function that creates it and one
 * that shows it. Other code can then open a window knowing only its name, as
 * ModAziende::GeneraDocumento does with Crea and ModoMostra. It must run before any such lookup of
 * these names.
 */
#include "company/finestre/RegistraFinestre.h"

#include "company/dati/IAziendaAperta.h"
#include "company/finestre/frmAmbienti.h"
#include "company/finestre/frmAnagMisurePrevProt.h"
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmFattoriRischio.h"
#include "company/finestre/frmMisurePrevenzione.h"
#include "core/RegistroFinestre.h"
#include "forms/FinestraArchivio.h"

namespace company {

void RegistraFinestre()
{
    RegistraFinestreAziende();
    RegistroFinestre::Registra(QStringLiteral("frmAnagMisurePrevProt"), Archivio::Crea<frmAnagMisurePrevProt>,
                               Archivio::MostraModale<frmAnagMisurePrevProt>);
    // From the main menu the library, a window of its own above the main
    // window; otherwise modal.
    RegistroFinestre::Registra(QStringLiteral("frmFattoriRischio"), Archivio::Crea<frmFattoriRischio>,
                               Archivio::MostraPerChiamata<frmFattoriRischio, Archivio::MostraDialogo<frmFattoriRischio>,
                                                           Archivio::MostraModale<frmFattoriRischio>>);
    // This window has a show function of its own in place of the shared Archivio ones.
    RegistroFinestre::Registra(QStringLiteral("frmMisurePrevenzione"), Archivio::Crea<frmMisurePrevenzione>,
                               MostraFrmMisurePrevenzione);
    RegistroFinestre::Registra(QStringLiteral("frmAmbienti"), Archivio::Crea<frmAmbienti>,
                               Archivio::MostraModale<frmAmbienti>);
    // Publishes the interface under the window's name, so the name must be the one used for the
    // company window.
    RegistroFinestre::Pubblica<IAziendaAperta>(QStringLiteral("frmAziende"));
}

} // namespace company
