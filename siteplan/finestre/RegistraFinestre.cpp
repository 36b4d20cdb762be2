/*
 * Binds a window's name to two functions, one that creates the window and one that shows it, so
 * that code holding just the name can open it without including its class. The second function
 * also settles how the window opens: modally, through the function shared by the catalogue
 * windows, through one of its own, or in a way that depends on the call. The closing lines
 * publish, under names bound earlier, the interfaces through which callers talk to two of these
 * windows.
 */
#include "siteplan/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "forms/FinestraArchivio.h"
#include "siteplan/finestre/FinestraCatalogo.h"
#include "siteplan/dati/InterfacceFinestre.h"
#include "siteplan/finestre/frmAnagCompatibilita.h"
#include "siteplan/finestre/frmAnagCostiSicurezza.h"
#include "siteplan/finestre/frmAnagMisurePrev.h"
#include "siteplan/finestre/frmAnagSchedeAttivita.h"
#include "siteplan/finestre/frmAnagSchedeGrafici.h"
#include "siteplan/finestre/frmAttivita.h"
#include "siteplan/finestre/frmCronoInterf.h"
#include "siteplan/finestre/frmCronoProg.h"
#include "siteplan/finestre/frmFattoriInterferenze.h"
#include "siteplan/finestre/frmGestInter.h"
#include "siteplan/finestre/frmPimusDes.h"
#include "siteplan/finestre/frmSchedeRischio.h"
#include "siteplan/finestre/frmStimaCosti.h"
#include "siteplan/finestre/frmTirante.h"
#include "siteplan/finestre/frmValutaInterf.h"

namespace siteplan {

void RegistraFinestre()
{
    // The class stands in both template arguments and must be the same in the two: nothing here
    // checks that the function showing a window fits the one that created it.
    RegistroFinestre::Registra(QStringLiteral("frmCronoProg"), Archivio::Crea<frmCronoProg>,
                               Archivio::MostraModale<frmCronoProg>);
    // The interference chart has its own show function instead of the modal template used for the
    // chronoprogram.
    RegistroFinestre::Registra(QStringLiteral("frmCronoInterf"), Archivio::Crea<frmCronoInterf>, MostraFrmCronoInterf);
    RegistroFinestre::Registra(QStringLiteral("frmSchedeRischio"), Archivio::Crea<frmSchedeRischio>,
                               Archivio::MostraModale<frmSchedeRischio>);
    RegistroFinestre::Registra(QStringLiteral("frmValutaInterf"), Archivio::Crea<frmValutaInterf>,
                               Archivio::MostraModale<frmValutaInterf>);
    RegistroFinestre::Registra(QStringLiteral("frmGestInter"), Archivio::Crea<frmGestInter>,
                               Archivio::MostraModale<frmGestInter>);
    // "M" a window of its own, "I" and "G" modal.
    RegistroFinestre::Registra(
        QStringLiteral("frmFattoriInterferenze"), Archivio::Crea<frmFattoriInterferenze>,
        Archivio::MostraPerChiamata<frmFattoriInterferenze, Archivio::MostraDialogo<frmFattoriInterferenze>,
                                    Archivio::MostraModale<frmFattoriInterferenze>>);
    // The catalogue windows share one show function, passed without a class argument; a new window
    // derived from FinestraCatalogo needs just its name and its Crea instance.
    RegistroFinestre::Registra(QStringLiteral("frmAnagMisurePrev"), Archivio::Crea<frmAnagMisurePrev>, MostraFinestraCatalogo);
    RegistroFinestre::Registra(QStringLiteral("frmStimaCosti"), Archivio::Crea<frmStimaCosti>, MostraFinestraModale);
    RegistroFinestre::Registra(QStringLiteral("frmAttivita"), Archivio::Crea<frmAttivita>, MostraFinestraCatalogo);
    RegistroFinestre::Registra(QStringLiteral("frmAnagSchedeAttivita"), Archivio::Crea<frmAnagSchedeAttivita>,
                               MostraFinestraCatalogo);
    RegistroFinestre::Registra(QStringLiteral("frmAnagCostiSicurezza"), Archivio::Crea<frmAnagCostiSicurezza>,
                               MostraFinestraCatalogo);
    RegistroFinestre::Registra(QStringLiteral("frmAnagSchedeGrafici"), Archivio::Crea<frmAnagSchedeGrafici>, MostraFinestraCatalogo);
    RegistroFinestre::Registra(QStringLiteral("frmAnagCompatibilita"), Archivio::Crea<frmAnagCompatibilita>, MostraFinestraCatalogo);
    // The site window's scaffolding tools.
    RegistroFinestre::Registra(QStringLiteral("frmTirante"), Archivio::Crea<frmTirante>,
                               Archivio::MostraModale<frmTirante>);
    RegistroFinestre::Registra(QStringLiteral("frmPimusDes"), Archivio::Crea<frmPimusDes>,
                               Archivio::MostraModale<frmPimusDes>);
    // What the windows above publish to the windows that call them.
    RegistroFinestre::Pubblica<IGraficoInterferenze>(QStringLiteral("frmCronoInterf"));
    // The name is a plain string, so the compiler can't catch a mismatch: it has to stay equal to
    // the one registered above for the same window.
    RegistroFinestre::Pubblica<IValutaInterferenza>(QStringLiteral("frmValutaInterf"));
}

} // namespace siteplan
