#pragma once
// Record locks: a row of Semafori marks a record of a table as held by a
// user. The unique index on (SemaTabella, SemaCodice) makes the take atomic:
// two users never both hold a record.
#include "platform/db/db.h"

#include <QString>

class cSemafori {
public:
    // True when the record is now held by `utente`. While another user holds
    // it: with `messaggio` non-zero the user is asked at once whether to try
    // again; with 0 the take is retried every 100 ms and the question comes
    // after 10 seconds. No ends with false.
    bool BloccaRecord(platform::db::Connection& cn, const QString& utente, const QString& tabella,
                      const QString& chiave, short messaggio);
    // Frees the user's rows for the record; always false, the outcome is in Errore().
    bool SBloccaRecord(platform::db::Connection& cn, const QString& utente, const QString& tabella,
                       const QString& chiave);
    bool Errore() const { return errore_; }

    static constexpr int AttesaMs = 100;
    static constexpr int TentativiPrimaDellaDomanda = 100; // 10 seconds

private:
    void EseguiComando(platform::db::Connection& cn, const QString& sql);
    void ImpostaErrore() { errore_ = true; }
    // Takes the record in one transaction; false when another user holds it
    // or the statements failed (errore_ tells which).
    bool Prendi(platform::db::Connection& cn, const QString& utente, const QString& tabella, const QString& chiave);

    QString sql_;
    bool errore_ = false;
};
