#pragma once
// An activity (phase of work) of a site under a principal contractor: table
// Attivita_di_cantiere, autonumber key AttiCod read back by Inserisci.
#include "core/cRecord.h"

class cAttivitaCantiere : public cRecord {
public:
    cAttivitaCantiere();

    qint32 AttiCod = 0;
    qint32 AttiCantCod = 0;
    QString AttiDes;
    QString AttiDataIni; // regional date text, "" when none
    QString AttiDataFine;
    bool AttiEffettuata = false;
    qint32 AttiImprCod = 0; // company that carries it out
    bool AttiPonteggio = false;
    QString AttiNote;
    qint32 AttiImprPrinc = 0; // principal contractor, 0 when none

    // Both hand the statement to the trace hook; Inserisci puts the new key
    // into AttiCod.
    void Inserisci();
    void Aggiorna(const QString& chiave, const QString& utente);
    void EliminaRecord(const QString& chiave, const QString& utente, int conferma);
};
