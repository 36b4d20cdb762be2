#pragma once
// Record locks: a row of Semafori marks a record of a table as held. The
// holder is a user in one running process (user, computer and process id):
// the same user name in a second process does not share the lock. The unique
// index on (SemaTabella, SemaCodice) and a take in one statement mean two
// holders never both hold a record.
//
// One copy of this class: libTavrosema.so builds and exports it, the program
// links that library. Programs that load the library by name create the class
// through Tavrosema_CreaOggetto and call it through its virtual members, so
// they need only this header.
#include "platform/db/db.h"

#include <QString>

#define TAVROSEMA_ESPORTA __attribute__((visibility("default")))

class TAVROSEMA_ESPORTA cSemafori {
public:
    enum e_MessaggioBlocco : short { NoMessaggioBlocco = 0,
                                     SiMessaggioblocco = 1 };

    virtual ~cSemafori() = default;

    // True when the record is now held by `Utente` in this process. While
    // another holder has it: with SiMessaggioblocco the user is asked at once
    // whether to try again; otherwise the take is retried every AttesaMs for
    // 10 seconds and then the user is asked. No (and any question without a
    // running application) gives false. A failed statement gives false with
    // Errore() true; a failed holder query throws to the caller.
    virtual bool BloccaRecord(platform::db::Connection& connessione, const QString& NomeTabella, const QString& valKey,
                              const QString& Utente, e_MessaggioBlocco EnumMessaggio = NoMessaggioBlocco);
    // Frees the record when `Utente` in this process holds it; always false,
    // the outcome is in Errore().
    virtual bool SBloccaRecord(platform::db::Connection& connessione, const QString& NomeTabella, const QString& valKey,
                               const QString& Utente);
    virtual bool Errore() const { return errore_; }

    // The key as it is stored: a number is one record whatever its spelling
    // (" 1", "+1", "01" and "1"); any other text is kept as it is.
    static QString ChiaveRecord(const QString& valKey);
    // Process id of this holder (tests stand in for another process).
    static void ImpostaProcesso(qint64 pid);

    static constexpr int AttesaMs = 200;
    static constexpr int AttesaMassimaMs = 10000;

private:
    void EseguiComando(platform::db::Connection& cn, const QString& sql, const QVariantList& parametri);
    void ImpostaErrore() { errore_ = true; }
    // One attempt: takes the record when it is free or already ours, drops
    // the lock of a holder process that no longer runs on this computer.
    // True when held; otherwise `detentore` names the holder (empty after a
    // failed statement).
    bool Prendi(platform::db::Connection& cn, const QString& tabella, const QString& chiave, const QString& utente,
                QString& detentore);
    // Yes/No question titled with the component's name; No without a
    // running application, which could not show it.
    static bool Riprova(const QString& domanda);

    QString sql_;
    bool errore_ = false;
};

// Factory for programs that load the library by name: "cSemafori" gives a
// new object (freed with Tavrosema_DistruggiOggetto), any other name nullptr.
extern "C" TAVROSEMA_ESPORTA cSemafori* Tavrosema_CreaOggetto(const char* classe);
extern "C" TAVROSEMA_ESPORTA void Tavrosema_DistruggiOggetto(cSemafori* oggetto);
