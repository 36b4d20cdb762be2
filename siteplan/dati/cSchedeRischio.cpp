/*
 * Binds two link tables of the same shape, one for risk sheets and one for graphic sheets. Each
 * row joins a site, an activity and a sheet, and cRecord does the reading and writing for both
 * classes.
 */
#include "siteplan/dati/cSchedeRischio.h"

cSchedeRischio::cSchedeRischio()
    : cRecord(QStringLiteral("Schede_Rischio_Cantiere"),
              {QStringLiteral("Scheda rischio di cantiere inesistente"),
               QStringLiteral("Confermi la creazione della scheda rischio di cantiere?"),
               QStringLiteral("Confermi la cancellazione della scheda rischio di cantiere selezionata?")})
{
    // After an insert SricId is not the new row's key, so it must not be used to update or delete
    // that row.
    Chiave(SricId, "SricId", AutoNumero::Si);
    Colonna(SricCantCod, "SricCantCod");
    Colonna(SricAttiCod, "SricAttiCod");
    Colonna(SricSkriCod, "SricSkriCod");
}

cSchedeGrafici::cSchedeGrafici()
    : cRecord(QStringLiteral("Schede_Grafici_Cantiere"),
              {QStringLiteral("Scheda grafica di cantiere inesistente"),
               QStringLiteral("Confermi la creazione della scheda grafica di cantiere?"),
               QStringLiteral("Confermi la cancellazione della scheda grafica di cantiere selezionata?")})
{
    // The same holds for SgrcId.
    Chiave(SgrcId, "SgrcId", AutoNumero::Si);
    Colonna(SgrcCantCod, "SgrcCantCod");
    Colonna(SgrcAttiCod, "SgrcAttiCod");
    Colonna(SgrcSkgrCod, "SgrcSkgrCod");
}
