#pragma once
// A company (table Aziende, key DittaCod given by the program) with the six
// document revisions of one module (table Revisioni_Tavro).
#include "company/dati/Revisioni.h"
#include "core/cRecord.h"

class cAziende : public cRecord, public RevisioniDocumento {
public:
    cAziende();

    qint32 DittaCod = 0;
    QString DittaRaso;
    QString DittaInd;
    QString DittaComuCod;
    QString DittaCap;
    QString DittaCitta;
    QString DittaProv;
    QString DittaPiva;
    QString DittaIndOper;
    QString DittaComuCodOper;
    QString DittaCapOper;
    QString DittaCittaOper;
    QString DittaProvOper;
    QString DittaCofi;
    QString DittaRapprLegale;
    QString DittaAttivita;
    QString DittaDesAttivita;
    QString DittaRespServPrev;
    QString DittaMedico;
    QString DittaRespLavSic;
    qint32 DittaStruIdRu = 0;
    QString DittaPersQualifRu;
    QString DittaLuogoMisureRu;
    QString DittaDataMisureRu; // a date as regional short text, "" when none
    double DittaErrStruRu = 0;
    qint32 DittaStruIdVi = 0;
    QString DittaPersQualifVi;
    QString DittaLuogoMisureVi;
    QString DittaDataMisureVi;
    QString DittaTelFax;
    QString DittaDirTecnico;
    QString DittaCapocantiere;

    // The module whose revisions are read and written (set by the caller).
    qint16 ReviModulo = 0;

    void Inserisci();
    void Aggiorna(const QString& chiave, const QString& utente);
    void EliminaRecord(const QString& chiave, const QString& utente, int conferma);
    void Pulisci();
    // The save of the company window: Aggiorna of the company read, Inserisci
    // of a new one (both with the revisions).
    void Salva(const QString& chiave, const QString& utente);
    // Checks the name and the revision slots before a save; shows the first
    // fault found ("Controllo dati") and answers false.
    bool ControllaDati();
    // The next free company code: highest + 1, 1 on an empty table, 0 on error.
    qint32 NuovoCodice();

protected:
    void CaricaCampi(platform::db::Recordset& rs) override;
    ChiaveRevisioni RigheRevisioni() const override;
};
