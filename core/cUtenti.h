#pragma once
// A program user (table Utenti, text key UtenCod). UtenPwd holds the
// password's Argon2id hash in its encoded form; a value not in that form is a
// plain-text password of an earlier installation.
#include "core/cRecord.h"

#include <cstddef>

class cUtenti : public cRecord {
public:
    cUtenti();

    QString UtenCod;
    QString UtenPwd;
    qint16 UtenLiv = 0;
    bool UtenAttivo = false;

    // Encoded salted hash of a password; empty on failure (out of memory).
    static QString HashPassword(const QString& password);
    // The hashing primitive (crypto_pwhash_str's signature); tests put a
    // failing one in its place. nullptr restores the real one.
    using FunzioneHash = int (*)(char* out, const char* pwd, unsigned long long len, unsigned long long ops,
                                 std::size_t mem);
    static void ImpostaFunzioneHash(FunzioneHash f);
    static bool EHash(const QString& valore);
    // Whether `password` matches the stored value (hash or plain text).
    static bool VerificaPassword(const QString& memorizzata, const QString& password);
    // Checks a password against the loaded UtenPwd; a matching plain-text
    // value is replaced by its hash at once, in the object and the table.
    bool ControllaERinnova(const QString& password);

    // As cRecord's, but a password whose hash failed (empty) is never
    // written: nothing is saved and the user is told.
    void Inserisci();
    void Aggiorna(const QString& chiave, const QString& utente);

    QString TestoInsert() const override;
    QString TestoUpdate(const QString& where) const override;

protected:
    void CaricaCampi(platform::db::Recordset& rs) override;

private:
    bool PasswordRegistrabile();
    QString pwdLetta_; // the stored value as read
};
