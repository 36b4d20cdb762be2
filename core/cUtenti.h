#pragma once
// A program user (table Utenti, text key UtenCod). UtenPwd holds the
// password's Argon2id hash in its encoded form; a value not in that form is a
// plain-text password of an earlier installation.
#include "core/cRecord.h"

class cUtenti : public cRecord {
public:
    cUtenti();

    QString UtenCod;
    QString UtenPwd;
    qint16 UtenLiv = 0;
    bool UtenAttivo = false;

    // Encoded salted hash of a password; empty on failure (out of memory).
    static QString HashPassword(const QString& password);
    static bool EHash(const QString& valore);
    // Whether `password` matches the stored value (hash or plain text).
    static bool VerificaPassword(const QString& memorizzata, const QString& password);
    // Checks a password against the loaded UtenPwd; a matching plain-text
    // value is replaced by its hash at once, in the object and the table.
    bool ControllaERinnova(const QString& password);

    QString TestoInsert() const override;
    QString TestoUpdate(const QString& where) const override;
};
