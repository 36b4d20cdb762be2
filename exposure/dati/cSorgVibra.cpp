/*
 * Binds a vibration source to its table, with one group of columns for each of the two systems,
 * and translates the letter of a value's origin into a list position.
 */
#include "exposure/dati/cSorgVibra.h"

cSorgVibra::cSorgVibra()
    : cRecord(QStringLiteral("SorgentiVibrazioni"),
              {QStringLiteral("Sorgente di vibrazioni inesistente"),
               QStringLiteral("Confermi la creazione della sorgente di vibrazioni?"),
               QStringLiteral("Confermi la cancellazione della Sorgente di vibrazioni selezionata?")})
{
    // The table's column order, which is the order of the statements.
    Chiave(SoviId, "SoviId", AutoNumero::Rileggi);
    Colonna(SoviDittaCod, "SoviDittaCod");
    Colonna(SoviDes, "SoviDes");
    Descrizione(SoviDes);
    Colonna(SoviTiviId, "SoviTiviId");
    const char* const suffisso[] = {"Mb", "Ci"};
    // The suffix order has to match the index used by the fields: s = 1 binds element 1 of SoviAwx
    // to "SoviAwxCi".
    for (int s = 0; s <= 1; ++s) {
        const QByteArray x(suffisso[s]);
        // A set flag is written as 255; the column keeps any non-zero as yes.
        Colonna(Sovi.Elemento(s), ("Sovi" + x).constData(), 255);
        Colonna(SoviAwx.Elemento(s), ("SoviAwx" + x).constData());
        Colonna(SoviAwy.Elemento(s), ("SoviAwy" + x).constData());
        Colonna(SoviAwz.Elemento(s), ("SoviAwz" + x).constData());
        Colonna(SoviAw.Elemento(s), ("SoviAw" + x).constData());
        Colonna(SoviTipoAw.Elemento(s), ("SoviTipoAw" + x).constData());
        Colonna(SoviDesVal.Elemento(s), ("SoviDesVal" + x).constData());
    }
    // Bound outside the loop because in the column order these two follow both complete groups.
    Colonna(SoviAbP.Elemento(0), "SoviAbPMb");
    Colonna(SoviAbP.Elemento(1), "SoviAbPCi");
}

int cSorgVibra::IndProvenienza(const QString& tipo)
{
    // The comparison is case sensitive, so "c" gives -1 like an empty text.
    if (tipo == QLatin1String("C")) return 0;
    if (tipo == QLatin1String("M")) return 1;
    if (tipo == QLatin1String("A")) return 2;
    return -1;
}
