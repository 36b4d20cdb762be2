/*
 * Maps a program user to its table row and handles the password with libsodium: hashing, checking,
 * and replacing old plain-text values. The prefix test in EHash decides how a stored value is
 * treated, both when checking a password and when renewing it. CaricaCampi remembers the password
 * as read, and Inserisci and Aggiorna consult it through PasswordRegistrabile before they let the
 * base class write.
 */
#include "core/cUtenti.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"

#include <sodium.h>

cUtenti::cUtenti()
    : cRecord(QStringLiteral("Utenti"), {QStringLiteral("Utente inesistente"),
                                         QStringLiteral("Confermi la creazione dell'utente?"),
                                         QStringLiteral("Confermi la cancellazione dell'utente selezionato?")})
{
    Chiave(UtenCod, "UtenCod");
    Colonna(UtenPwd, "UtenPwd");
    Colonna(UtenLiv, "UtenLiv");
    // The true value 255 has to agree with Attivo, which the two statement texts below use.
    Colonna(UtenAttivo, "UtenAttivo", 255);
}

namespace {
QString Testo(const QString& s) { return modFunzioni::ApiciSQL(s); }
// The active flag is written as 255 when true.
QString Attivo(bool a) { return a ? QStringLiteral("255") : QStringLiteral("0"); }
} // namespace

QString cUtenti::TestoInsert() const
{
    return QStringLiteral("INSERT INTO ") + NomeTabella() + QStringLiteral("(UtenCod, UtenPwd, UtenLiv, UtenAttivo) VALUES ") +
           QStringLiteral("('") + Testo(UtenCod) + QStringLiteral("', '") + Testo(UtenPwd) + QStringLiteral("',") +
           QString::number(UtenLiv) + u',' + Attivo(UtenAttivo) + u')';
}

// The key column is not among the values set, so an update cannot rename a user. The condition
// comes whole from the caller, WHERE keyword included.
QString cUtenti::TestoUpdate(const QString& where) const
{
    return QStringLiteral("UPDATE ") + NomeTabella() + QStringLiteral(" SET UtenPwd = '") + Testo(UtenPwd) +
           QStringLiteral("', UtenLiv = ") + QString::number(UtenLiv) + QStringLiteral(", UtenAttivo = ") +
           Attivo(UtenAttivo) + u' ' + where;
}

namespace {
bool InizializzaSodium()
{
    // sodium_init gives 0 the first time, 1 when already initialised and -1 on failure. The static
    // keeps the first outcome, so a failure lasts until the program ends.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// One pointer for the whole process; VerificaPassword does not go through it.
cUtenti::FunzioneHash funzioneHash = crypto_pwhash_str;
} // namespace

void cUtenti::ImpostaFunzioneHash(FunzioneHash f) { funzioneHash = f ? f : crypto_pwhash_str; }

QString cUtenti::HashPassword(const QString& password)
{
    if (!InizializzaSodium()) return QString();
    const QByteArray p = password.toUtf8();
    char out[crypto_pwhash_STRBYTES] = {};
    if (funzioneHash(out, p.constData(), quint64(p.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                     crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    // Guarantees a terminator for fromLatin1 even when a replacement function fills the whole
    // buffer.
    out[sizeof out - 1] = '\0';
    const QString h = QString::fromLatin1(out);
    return EHash(h) ? h : QString();
}

void cUtenti::CaricaCampi(platform::db::Recordset& rs)
{
    cRecord::CaricaCampi(rs);
    // Taken after the base class has filled UtenPwd, so later edits of that field can be told from
    // what the table held.
    pwdLetta_ = UtenPwd;
}

// An empty UtenPwd passes only for a found user whose stored value was empty too. A new user, or
// one read with a hash and now empty, is refused.
bool cUtenti::PasswordRegistrabile()
{
    // Empty is what a failed hash gives (a typed empty password has a hash
    // too); a found user's unchanged empty value of an earlier installation
    // is kept as it is.
    if (!UtenPwd.isEmpty() || (TipoOper == ModClassi::tipoTrovato && pwdLetta_.isEmpty())) return true;
    ModClassi::TipoOperCorrente = TipoOper;
    ModClassi::StatoOperCorrente = ModClassi::statoErrore;
    ModClassi::AvvisoErrore(platform::Errore(
        platform::db::ErrGenerico,
        QString::fromUtf8("Impossibile cifrare la password (memoria insufficiente): l'utente non è stato registrato.")));
    // Set again so that the outcome is an error whatever the notice did to it.
    ModClassi::StatoOperCorrente = ModClassi::statoErrore;
    CopiaStato();
    return false;
}

void cUtenti::Inserisci()
{
    if (PasswordRegistrabile()) cRecord::Inserisci();
}

void cUtenti::Aggiorna(const QString& chiave, const QString& utente)
{
    if (PasswordRegistrabile()) cRecord::Aggiorna(chiave, utente);
}

bool cUtenti::EHash(const QString& valore) { return valore.startsWith(QStringLiteral("$argon2id$")); }

bool cUtenti::VerificaPassword(const QString& memorizzata, const QString& password)
{
    const QByteArray p = password.toUtf8();
    if (EHash(memorizzata)) {
        if (!InizializzaSodium()) return false;
        const QByteArray h = memorizzata.toLatin1();
        return crypto_pwhash_str_verify(h.constData(), p.constData(), quint64(p.size())) == 0;
    }
    // Plain text of an earlier installation, compared in constant time.
    const QByteArray m = memorizzata.toUtf8();
    // sodium_memcmp reads the same number of bytes from both sides, so the lengths must agree
    // first: 3 bytes against 4 is already a mismatch.
    if (m.size() != p.size()) return false;
    return sodium_memcmp(m.constData(), p.constData(), size_t(p.size())) == 0;
}

bool cUtenti::ControllaERinnova(const QString& password)
{
    if (!VerificaPassword(UtenPwd, password)) return false;
    // Renewal is optional: without a connection, or when hashing or the update fails, the password
    // still counts as correct and the plain text stays for the next check. UtenPwd changes only
    // after the table has, which keeps the two equal.
    if (!EHash(UtenPwd) && ModClassi::ConnessioneAperta()) {
        const QString hash = HashPassword(password);
        if (!hash.isEmpty() &&
            ModClassi::EseguiSQL(ModClassi::Connessione(), QStringLiteral("UPDATE ") + NomeTabella() +
                                                               QStringLiteral(" SET UtenPwd = '") + modFunzioni::ApiciSQL(hash) +
                                                               QStringLiteral("' WHERE UtenCod = '") +
                                                               modFunzioni::ApiciSQL(UtenCod) + u'\'') == ModClassi::statoOk)
            UtenPwd = hash;
    }
    return true;
}
