#pragma once
// The activity table of the two chart windows (chronoprogram and
// interferences): one row per activity of a site and principal contractor,
// in start and end date order, with the grey of its bar.
#include <QDate>
#include <QRgb>
#include <QString>
#include <vector>

namespace ModCrono {

struct AttivitaCrono {
    qint32 AttiCod = 0;
    QString AttiDes;
    QDate AttiDataIni; // null when none
    QDate AttiDataFine;
    QRgb colore = 0;
};

// Bar greys, lightest first, repeating every four activities.
QRgb GrigioBarra(int posizione);

// The activities of the site and principal ordered by start and end date;
// a database error raises platform::Errore.
std::vector<AttivitaCrono> CaricaAttivitaCrono(qint32 cantiere, qint32 principale);

} // namespace ModCrono
