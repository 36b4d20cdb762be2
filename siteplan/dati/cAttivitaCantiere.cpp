/*
 * Binds the fields of an activity to the columns of its table and adds a trace entry to each
 * write. The constructor registers the columns with cRecord, which does the database work;
 * Inserisci, Aggiorna and EliminaRecord call the base method first and then write the trace.
 */
#include "siteplan/dati/cAttivitaCantiere.h"

#include "core/modFunzioni.h"

namespace {
const QString A_CAPO = QStringLiteral("\r\n\t\t");
}

cAttivitaCantiere::cAttivitaCantiere()
    : cRecord(QStringLiteral("Attivita_di_cantiere"),
              {QStringLiteral("Scheda attività di cantiere inesistente"),
               QStringLiteral("Confermi la creazione della scheda attività di cantiere?"),
               QStringLiteral("Confermi la cancellazione della scheda attività di cantiere selezionata?")})
{
    Chiave(AttiCod, "AttiCod", AutoNumero::Rileggi);
    Colonna(AttiCantCod, "AttiCantCod");
    Colonna(AttiDes, "AttiDes");
    Colonna(AttiDataIni, "AttiDataIni", Tipo::Data);
    Colonna(AttiDataFine, "AttiDataFine", Tipo::Data);
    Colonna(AttiEffettuata, "AttiEffettuata", 255);
    Colonna(AttiImprCod, "AttiImprCod");
    Colonna(AttiPonteggio, "AttiPonteggio", 255);
    Colonna(AttiNote, "AttiNote");
    Colonna(AttiImprPrinc, "AttiImprPrinc");
}

void cAttivitaCantiere::Inserisci()
{
    // The text is built before the base insert, because that call overwrites AttiCod with the new
    // key; the trace therefore adds the new key on a line of its own.
    const QString sql = TestoInsert();
    cRecord::Inserisci();
    modFunzioni::ScriviTraccia(QStringLiteral("[ Inserisci attività - Classe ] ") + A_CAPO + sql + A_CAPO +
                               QString::number(AttiCod));
}

void cAttivitaCantiere::Aggiorna(const QString& chiave, const QString& utente)
{
    cRecord::Aggiorna(chiave, utente);
    modFunzioni::ScriviTraccia(QStringLiteral("[ Aggiorna attività - Classe ] ") + A_CAPO + TestoUpdate(KeyRicerca(chiave)));
}

void cAttivitaCantiere::EliminaRecord(const QString& chiave, const QString& utente, int conferma)
{
    cRecord::EliminaRecord(chiave, utente, conferma);
    // StatoOper is not consulted, so the entry records the request to delete and does not prove
    // that the row is gone.
    modFunzioni::ScriviTraccia(QStringLiteral("[ Elimina attività - Classe ] ") + A_CAPO + chiave);
}
