/*
 * Binds a risk factor to its columns, its five texts sharing one indexed member, and turns a risk
 * type number into its display name.
 */
#include "company/dati/cFattoriRischio.h"

cFattoriRischio::cFattoriRischio()
    : cRecord(QStringLiteral("Fattori_Rischio"),
              {QStringLiteral("Fattore di rischio inesistente"), QStringLiteral("Confermi la creazione del fattore di rischio?"),
               QStringLiteral("Confermi la cancellazione del fattore di rischio selezionato?")})
{
    Chiave(FariId, "FariId", AutoNumero::Si);
    Colonna(FariDittaCod, "FariDittaCod");
    Colonna(FariAmbiId, "FariAmbiId");
    Colonna(FariTipo, "FariTipo");
    Colonne(FariDes, {"FariFattore", "FariNote", "FariConseguenze", "FariMisure", "FariDpi"});
}

QString cFattoriRischio::DesRischio(int tipo)
{
    // The position is the risk type and follows the order of cAmbienti::AmbiRischio, so the two
    // lists must change together.
    static const char* const nomi[] = {"Strutture", "Macchine", "Impianti Elettrici",
                                       "Incendio - Esplosioni", "Agenti chimici", "Agenti fisici",
                                       "Agenti biologici", "Agenti cancerogeni", "Organizzazione del lavoro",
                                       "Fattori psicologici", "Fattori ergonomici"};
    // Guards the array of eleven names: 10 gives the last one, while -1 or 11 gives an empty
    // string instead of a read outside it.
    if (tipo < 0 || tipo > 10) return QString();
    return QString::fromUtf8(nomi[tipo]);
}
