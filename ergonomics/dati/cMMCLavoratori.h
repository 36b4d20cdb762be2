#pragma once
// A worker's manual-handling evaluations (table Lavoratori_MMC, one row per
// worker, keyed by the worker's id given by the caller): lifting, pushing,
// pulling and carrying, and the repetitive-movement check list side by side.
// The record computes nothing; the evaluation window sets every value.
#include "core/cRecord.h"

// The check-list duration: read and written as a decimal, held as a whole
// number; a written half goes to the even neighbour (2.5 gives 2, 3.5 gives 4).
class DurataOcra {
public:
    DurataOcra& operator=(double v);
    operator double() const { return valore_; }
    qint16& Valore() { return valore_; }

private:
    qint16 valore_ = 0;
};

class cMMCLavoratori : public cRecord {
public:
    cMMCLavoratori();

    qint32 LammLavoId = 0;
    qint32 LammDittaCod = 0;
    // Lifting.
    qint16 LammSessoEta = 0;
    qint16 LammAltezza = 0;
    qint16 LammDislocaVert = 0;
    qint16 LammDistOrizz = 0;
    qint16 LammAngolo = 0;
    qint16 LammGiudizio = 0;
    double LammNumGesti = 0; // lifts per minute: may be fractional
    double LammFreqDurata = 0;
    qint16 LammFattPeso = 0;
    double LammFattAltezza = 0;
    double LammFattDislocaVert = 0;
    double LammFattDistOrizz = 0;
    double LammFattAngolo = 0;
    double LammFattGiudizio = 0;
    double LammFattFrequenza = 0;
    double LammPesoSollevato = 0;
    double LammPesoRaccNiosh = 0;
    double LammIndiceNiosh = 0;
    // By action: 1 pushing, 2 pulling, 3 carrying (columns suffixed S, T, P);
    // carrying has no forces.
    Indicizzata<qint16, 1, 3> LammSessoMani;
    Indicizzata<qint16, 1, 3> LammDistanza;
    Indicizzata<qint16, 1, 3> LammFrequenza;
    Indicizzata<double, 1, 2> LammFiApplicata;
    Indicizzata<double, 1, 2> LammFmApplicata;
    Indicizzata<double, 1, 2> LammFiRaccomandata;
    Indicizzata<double, 1, 2> LammFmRaccomandata;
    Indicizzata<double, 1, 2> LammFiIndRischio;
    Indicizzata<double, 1, 2> LammFmIndRischio;
    double LammPesoTrasportato = 0;
    double LammPesoRaccomandato = 0;
    double LammPesoIndRischio = 0;
    double LammIndiceMaxSnook = 0;
    // Areas of the three methods.
    QString LammAreaNiosh;
    QString LammAreaSnook;
    QString LammAreaOcra;
    // Check list.
    Indicizzata<qint16, 1, 16> LammIndSchede;
    Indicizzata<double, 1, 12> LammValSchede;
    double LammOcraValore = 0;
    DurataOcra LammOcraDurataLavori;
    double LammOcraFattMoltiplica = 0;
    double LammIndiceOcra = 0;
    QString LammOcraAttivita;

    // Writes the row's own LammLavoId (the value held before the call) and
    // leaves the key of the where clause in LammLavoId.
    void Aggiorna(const QString& chiave, const QString& utente);
    // Deleting a worker deletes his evaluation unasked (confirmation 0): a
    // worker never evaluated has no row, and that is no error.
    void EliminaRecord(const QString& chiave, const QString& utente, int conferma);
    void CaricaCampi(platform::db::Recordset& rs) override;
    using cRecord::CopiaStato;
    void Pulisci() { Reimposta(); }
    void Reimposta();
    // Every column to its cleared value, the key included.
    void AzzeraCampi();
    // Inserts the source worker's row for the target worker. A source
    // without a row copies nothing and answers 3 (1 when the read failed);
    // otherwise the answer is the insert's outcome.
    int CopiaValutazione(const qint32& lavoIdOrigine, const qint32& lavoIdDestinazione);

    QString TestoUpdate(const QString& where) const override;

private:
    qint32 idPrimaDiAggiorna_ = 0;
    bool inAggiorna_ = false;
};
