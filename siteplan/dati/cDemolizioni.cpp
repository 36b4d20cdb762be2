/*
 * Binds the demolition sheet's fields to their columns, leaving all reading and writing to
 * cRecord.
 */
#include "siteplan/dati/cDemolizioni.h"

cDemolizioni::cDemolizioni()
    : cRecord(QStringLiteral("Demolizioni"), {QStringLiteral("Scheda demolizione inesistente"),
                                              QStringLiteral("Confermi la creazione della scheda demolizione?"),
                                              TestoCancellazione})
{
    // The site's code is the key, so it must be filled in before an insert.
    Chiave(DemoCantCod, "DemoCantCod");
    Colonna(DemoImprCod, "DemoImprCod");
    Colonna(DemoGioPrev, "DemoGioPrev");
    Colonna(DemoDes, "DemoDes");
    Colonna(DemoAreaCirc, "DemoAreaCirc");
}
