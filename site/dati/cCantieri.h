#pragma once
// A construction site (a contract in module 2): table Cantieri, key CantCod
// given by the program, with the six document revisions of one module and
// principal company (table Revisioni).
#include "company/dati/Revisioni.h"
#include "core/cRecord.h"

class cCantieri : public cRecord, public RevisioniDocumento {
public:
    cCantieri();

    qint32 CantCod = 0;
    QString CantRaso;
    QString CantInd;
    QString CantComuCod;
    QString CantCap;
    QString CantCitta;
    QString CantProv;
    QString CantCommitt;
    QString CantDesAttivita;
    QString CantDirLavori;
    QString CantRespLav;
    QString CantCoordProg;
    QString CantCoordEsec;
    qint32 CantMaxLavPresunti = 0;
    double CantImpLavori = 0;
    double CantImpLavoriSic = 0;
    qint32 CantEntUomoGiorni = 0;
    QString CantDataIniLav; // dates as regional short text, "" when none
    QString CantDataFineLav;
    qint32 CantGiorniCantiere = 0;
    QString CantDesColl; // the four boxes of the descriptive tab, top to bottom
    QString CantDesArea;
    QString CantDesOpere;
    QString CantDesRischi;
    QString CantDesRelaInte;   // module 2: report on the interferences
    QString CantDesLavAppalto; // module 2: works let out under contract
    qint32 CantImprPrinc = 0;  // module 2: principal company, 0 none

    // The revision set read and written: module (set by the caller before
    // every read) and principal (every load sets it to CantImprPrinc).
    qint16 ReviModulo = 0;
    qint32 ReviImprPrinc = 0;
    // Only the site window, opening the site in its module, issues the
    // first revision of a set that has none; a read that only looks at the
    // site (a copy, a planning window) stores nothing.
    bool PrimaRevisioneAllaLettura = false;

    // Module 2: the contract's schedule.
    QString CantDataIniLavDuvri;
    QString CantDataFineLavDuvri;
    qint32 CantGiorniCantiereDuvri = 0;

    // Insert and update write the row and rewrite its revision set in one batch.
    void Inserisci();
    void Aggiorna(const QString& chiave, const QString& utente);
    // Deletes the site loaded (whatever key is passed) with the revision set
    // of the record's module and principal; other sets stay for the caller.
    void EliminaRecord(const QString& chiave, const QString& utente, int conferma);
    void Salva(const QString& chiave, const QString& utente);
    // Clears the columns; the revision set stays until the next load.
    void Pulisci();
    // Checks the name and the revision slots before a save; shows the first
    // fault found ("Controllo dati") and answers false.
    bool ControllaDati();
    // The next free site code: highest + 1, 1 on an empty table, 0 on error.
    qint32 NuovoCodice();

protected:
    void CaricaCampi(platform::db::Recordset& rs) override;
    ChiaveRevisioni RigheRevisioni() const override;
    bool EmissioneAllaLettura() const override { return PrimaRevisioneAllaLettura; }
};
