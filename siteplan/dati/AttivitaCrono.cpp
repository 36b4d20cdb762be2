/*
 * Loads the activities of one site and principal contractor for the charts, giving each row its
 * bar colour from its place in the date order.
 */
#include "siteplan/dati/AttivitaCrono.h"

#include "core/ModClassi.h"
#include "core/modFunzioni.h"

#include <QColor>

namespace ModCrono {

QRgb GrigioBarra(int posizione)
{
    static const int grigi[] = {225, 200, 175, 150};
    // Position 5 gives 5 % 4 = 1, hence grey 200; posizione must not be negative, or the index
    // would leave the array.
    const int g = grigi[posizione % 4];
    return qRgb(g, g, g);
}

std::vector<AttivitaCrono> CaricaAttivitaCrono(qint32 cantiere, qint32 principale)
{
    std::vector<AttivitaCrono> righe;
    platform::db::Recordset rs = ModClassi::Connessione().Execute(
        QStringLiteral("Select AttiCod, AttiDes, AttiDataIni, AttiDataFine FROM Attivita_di_cantiere Where AttiCantCod = ? "
                       "And AttiImprPrinc = ? Order by AttiDataIni, AttiDataFine "),
        {cantiere, principale});
    // The size before each insertion is the row's zero-based position, so the first activity gets
    // grey 225.
    for (; !rs.Eof(); rs.MoveNext())
        righe.push_back({rs.Fields(0).toInt(), modFunzioni::NullAStringa(rs.Fields(1)), rs.Fields(2).toDate(),
                         rs.Fields(3).toDate(), GrigioBarra(int(righe.size()))});
    return righe;
}

} // namespace ModCrono
