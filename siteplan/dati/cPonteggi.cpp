/*
 * Binds the scaffolding sheet to its table and offers two partial views of it. Descrizione reaches
 * the descriptive texts by number, so an editor can work with an index instead of field names.
 * AggiornaDati writes just the general data with its own statement, while the inherited update
 * works from the columns registered in the constructor.
 */
#include "siteplan/dati/cPonteggi.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "platform/errori.h"

cPonteggi::cPonteggi()
    : cRecord(QStringLiteral("Ponteggi"), {QStringLiteral("Scheda ponteggio inesistente"),
                                           QStringLiteral("Confermi la creazione della scheda ponteggio?"),
                                           QStringLiteral("Confermi la cancellazione della scheda ponteggio selezionata?")})
{
    // The update never writes the key: a sheet stays with the site it was read for.
    Chiave(PontCantCod, "PontCantCod");
    Colonna(PontImprCod, "PontImprCod");
    Colonna(PontGioPrev, "PontGioPrev");
    Colonna(PontPreposto, "PontPreposto");
    Colonna(PontProgettista, "PontProgettista");
    Colonna(PontMarca, "PontMarca");
    Colonna(PontModello, "PontModello");
    Colonna(PontNumAutMin, "PontNumAutMin");
    Colonna(PontTipo, "PontTipo");
    Colonna(PontMontaggio, "PontMontaggio");
    Colonna(PontCarSito, "PontCarSito");
    Colonna(PontLineeElettr, "PontLineeElettr");
    Colonna(PontTraffVeic, "PontTraffVeic");
    Colonna(PontInterfEst, "PontInterfEst");
    Colonna(PontVieTransito, "PontVieTransito");
    Colonna(PontAltezza, "PontAltezza");
    Colonna(PontIrrFacciate, "PontIrrFacciate");
    Colonna(PontCondizAppo, "PontCondizAppo");
    Colonna(PontAncoraggi, "PontAncoraggi");
    Colonna(PontSostRibalt, "PontSostRibalt");
    Colonna(PontEventPonti, "PontEventPonti");
    Colonna(PontAltro, "PontAltro");
    Colonna(PontAllestArea, "PontAllestArea");
    Colonna(PontAccessCant, "PontAccessCant");
    Colonna(PontStoccMat, "PontStoccMat");
    Colonna(PontDelimitRecinz, "PontDelimitRecinz");
    Colonna(PontApprovvig, "PontApprovvig");
    Colonna(PontAreeStoccaggio, "PontAreeStoccaggio");
    Colonna(PontModViaZona, "PontModViaZona");
    Colonna(PontProcContr, "PontProcContr");
    Colonna(PontCorrispondenzaPSC, "PontCorrispondenzaPSC");
}

QString& cPonteggi::Descrizione(int indice)
{
    // The position in this array is the index callers use, so a text inserted in the middle would
    // shift those after it: 0 is PontCarSito, 11 is PontAltro and 20 is PontCorrispondenzaPSC.
    QString* const testi[] = {&PontCarSito, &PontLineeElettr, &PontTraffVeic, &PontInterfEst, &PontVieTransito, &PontAltezza, &PontIrrFacciate, &PontCondizAppo, &PontAncoraggi, &PontSostRibalt, &PontEventPonti, &PontAltro, &PontAllestArea, &PontAccessCant, &PontStoccMat, &PontDelimitRecinz, &PontApprovvig, &PontAreeStoccaggio, &PontModViaZona, &PontProcContr, &PontCorrispondenzaPSC};
    // The limit is written as a number, so it has to change together with the array; the test
    // comes before the access because an index outside the array would be undefined behaviour.
    if (indice < 0 || indice > 20) throw platform::errori::Di(platform::errori::IndiceFuoriIntervallo);
    return *testi[indice];
}

void cPonteggi::AggiornaDati(const QString& chiave, const QString& utente)
{
    KeyRicerca(chiave);
    // Without an open connection the error state is set here and no statement is tried, so the
    // caller finds the failure in the same place as a failed update.
    if (!ModClassi::ConnessioneAperta()) {
        ImpostaStato(ModClassi::statoErrore);
        return;
    }
    // The values are bound by position: nine in the order of the SET list, then PontCantCod for
    // the WHERE. A column added to one list must be added at the same place in the other.
    const QVariantList valori = {PontImprCod, PontGioPrev, PontPreposto, PontProgettista, PontMarca,
                                 PontModello, PontNumAutMin, PontTipo, PontMontaggio, PontCantCod};
    ImpostaStato(ModClassi::EseguiSQLRecord(
        ModClassi::Connessione(),
        QStringLiteral("UPDATE Ponteggi SET PontImprCod = ?, PontGioPrev = ?, PontPreposto = ?, "
                       "PontProgettista = ?, PontMarca = ?, PontModello = ?, PontNumAutMin = ?, PontTipo = ?, "
                       "PontMontaggio = ? WHERE PontCantCod = ?"),
        valori));
    // Sblocca runs only after a successful update; otherwise it is skipped and the state just set
    // stays for the caller to read.
    if (StatoOper() == ModClassi::statoOk) Sblocca(chiave, utente);
}
