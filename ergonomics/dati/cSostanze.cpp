/*
 * Maps a substance onto its table and keeps its exposure level derived from the factor values.
 * Assigning a factor stores it and has the owning substance recompute the level; the columns are
 * bound through Valore(), so loading a row bypasses this and keeps the level as stored.
 */
#include "ergonomics/dati/cSostanze.h"

FattoreEsposizione& FattoreEsposizione::operator=(double v)
{
    valore_ = v;
    sostanza_.Indice_LivEsposizione();
    return *this;
}

LivelloEsposizione& LivelloEsposizione::operator=(double)
{
    // The value given is dropped: writing 7 to the level still leaves it at what the factors
    // yield.
    sostanza_.Indice_LivEsposizione();
    return *this;
}

cSostanze::cSostanze()
    : cRecord(QStringLiteral("Sostanze"), {QStringLiteral("Sostanza inesistente"),
                                           QStringLiteral("Confermi la creazione della sostanza?"),
                                           QStringLiteral("Confermi la cancellazione della sostanza selezionata?")})
{
    Chiave(SostId, "SostId", AutoNumero::Rileggi);
    Colonna(SostDittaCod, "SostDittaCod");
    Colonna(SostDes, "SostDes");
    Colonna(SostProduttore, "SostProduttore");
    Colonna(SostAttivitaAss, "SostAttivitaAss");
    Colonna(SostIfu, "SostIfu");
    Colonna(SostIfuVal, "SostIfuVal");
    Colonna(SostIle, "SostIle");
    Colonna(SostIleVal.Valore(), "SostIleVal");
    Colonna(SostSf, "SostSf");
    Colonna(SostSfVal.Valore(), "SostSfVal");
    Colonna(SostTi, "SostTi");
    Colonna(SostTiVal.Valore(), "SostTiVal");
    Colonna(SostTp, "SostTp");
    Colonna(SostTpVal.Valore(), "SostTpVal");
    Colonna(SostDpt, "SostDpt");
    Colonna(SostDptVal.Valore(), "SostDptVal");
    Colonna(SostPcc, "SostPcc");
    Colonna(SostPccVal.Valore(), "SostPccVal");
    Colonna(SostIndicaRischio, "SostIndicaRischio");
    Colonna(SostClasseRischio, "SostClasseRischio");
    Colonna(SostCalcoloRischio, "SostCalcoloRischio");
    Colonna(SostLiMi, "SostLiMi");
    Colonna(SostLiMiVal.Valore(), "SostLiMiVal");
    Colonna(SostLivEsp.Valore(), "SostLivEsp");
    Colonna(SostIGVal, "SostIGVal");
    // A true flag is written as 255.
    Colonne(SostValPrev, "SostValPrev", 255);
    Descrizione(SostDes);
}

// Depends on SostCalcoloRischio too, a plain member: after changing it, call this or assign a
// factor to bring the level up to date.
double cSostanze::Indice_LivEsposizione()
{
    // The frequency of use is not part of the estimate.
    double livello = SostCalcoloRischio == 0
                         ? SostIleVal + SostSfVal + SostTiVal + SostTpVal + SostDptVal + SostPccVal
                         : double(SostLiMiVal);
    // The level never falls to zero: with all factors at 0 it becomes 0.5.
    if (livello <= 0) livello = 0.5;
    // Stored through Valore(), since assigning to SostLivEsp would call this method again without
    // end.
    SostLivEsp.Valore() = livello;
    return livello;
}
