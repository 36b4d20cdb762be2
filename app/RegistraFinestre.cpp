/*
 * Fills the window registry by calling each subsystem's registration in turn and adding the
 * options window, and passes the installation of services on to ModSicurCant.
 */
#include "app/RegistraFinestre.h"

#include "app/FrmOpzioni.h"
#include "company/finestre/RegistraFinestre.h"
#include "companydocs/finestre/RegistraFinestre.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/finestre/RegistraFinestre.h"
#include "exposure/finestre/RegistraFinestre.h"
#include "forms/FinestraArchivio.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/RegistraFinestre.h"
#include "site/finestre/RegistraFinestre.h"
#include "sitedocs/finestre/RegistraFinestre.h"
#include "siteplan/finestre/RegistraFinestre.h"

namespace app {

void RegistraFinestre()
{
    forms::RegistraFinestre();
    company::RegistraFinestre();
    exposure::RegistraFinestre();
    ergonomics::RegistraFinestre();
    companydocs::RegistraFinestre();
    site::RegistraFinestre();
    siteplan::RegistraFinestre();
    sitedocs::RegistraFinestre();
    // The name must match the one the Strumenti menu passes to frmMain::CreaFinestra(); an unknown
    // name would bring up the placeholder window instead.
    RegistroFinestre::Registra(QStringLiteral("FrmOpzioni"), Archivio::Crea<FrmOpzioni>);
}

void InstallaServizi() { ModSicurCant::InstallaServizi(); }

} // namespace app
