/*
 * Binds a library text to its columns and builds the composite key by which the texts of one box
 * are looked up.
 */
#include "company/dati/cMisurePrevProtGen.h"

cMisurePrevProtGen::cMisurePrevProtGen()
    : cRecord(QStringLiteral("MisurePrevenzioneProtezioneGen"),
              {QStringLiteral("Descrizione misure di prevenzione e protezione inesistente"),
               QStringLiteral("Confermi la creazione della descrizione misure di prevenzione e protezione?"),
               QStringLiteral("Confermi la cancellazione della descrizione misure di prevenzione e protezione?")})
{
    Chiave(MippId, "MippId", AutoNumero::Si);
    Colonna(MippModulo, "MippModulo");
    Colonna(MippArea, "MippArea");
    Colonna(MippInd, "MippInd");
    Colonna(MippDes, "MippDes");
}

QString cMisurePrevProtGen::ChiaveLibreria(int modulo, int area, int indice)
{
    // The order is module, area, index, and swapping two arguments still gives a well-formed key,
    // but for another box.
    return QString::number(modulo) + u';' + QString::number(area) + u';' + QString::number(indice);
}
