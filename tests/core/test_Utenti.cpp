/*
 * Checks how cUtenti hashes, verifies and stores passwords, and the SQL it builds for users. A
 * stored password is either an Argon2id text or old plain text, which ControllaERinnova replaces
 * in the database at the first successful login. When hashing fails the result is empty, and the
 * record then refuses to be saved.
 */
#include "core/ModClassi.h"
#include "core/cUtenti.h"
#include "tests/core/dbcore.h"

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class UtentiTest : public DbCore {};

TEST_F(UtentiTest, PasswordCifrateEVecchiePasswordInChiaro)
{
    const QString h = cUtenti::HashPassword(QStringLiteral("0123"));
    EXPECT_TRUE(h.startsWith(QStringLiteral("$argon2id$")));
    // Two hashes of one password differ, so a password can be checked only with VerificaPassword,
    // not by comparing hashes.
    EXPECT_NE(h, cUtenti::HashPassword(QStringLiteral("0123"))); // salted
    EXPECT_TRUE(cUtenti::VerificaPassword(h, QStringLiteral("0123")));
    // Passwords are compared as text: the leading zero counts.
    EXPECT_FALSE(cUtenti::VerificaPassword(h, QStringLiteral("123")));
    EXPECT_FALSE(cUtenti::VerificaPassword(h, h)); // the stored value is no password

    // A password of an earlier installation, in plain text: it matches once
    // and is replaced by its hash at once.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Utenti (UtenCod, UtenPwd, UtenLiv) VALUES ('O''Brien', 'segreta', 3)"));
    cUtenti u;
    ASSERT_TRUE(u.Leggi(QStringLiteral("O'Brien"), 0));
    // Case matters, and a failed attempt leaves the stored text as it was, since the right
    // password still matches on the next line.
    EXPECT_FALSE(u.ControllaERinnova(QStringLiteral("Segreta")));
    EXPECT_TRUE(u.ControllaERinnova(QStringLiteral("segreta")));
    // A second object is read from the database, so the hash found in it was really saved and not
    // just kept in u.
    cUtenti r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("O'Brien"), 0));
    EXPECT_TRUE(cUtenti::EHash(r.UtenPwd));
    EXPECT_TRUE(r.ControllaERinnova(QStringLiteral("segreta")));
    EXPECT_FALSE(r.ControllaERinnova(QStringLiteral("segreta ")));
    EXPECT_EQ(r.UtenLiv, 3);
    EXPECT_FALSE(r.UtenAttivo);
}

// Argon2id without its memory: the hash fails, and an empty text must never
// become the password.
int HashSenzaMemoria(char*, const char*, unsigned long long, unsigned long long, std::size_t) { return -1; }

TEST_F(UtentiTest, HashFallitoNonRegistraNulla)
{
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Utenti (UtenCod, UtenPwd, UtenLiv) VALUES (?, ?, 3)"),
                             {QStringLiteral("anna"), cUtenti::HashPassword(QStringLiteral("vecchia"))});
    cUtenti::ImpostaFunzioneHash(HashSenzaMemoria);
    // The hash function is shared by the whole class. A destructor resets it even when an ASSERT
    // leaves the test early; otherwise later tests would hash with the failing one.
    struct Ripristina {
        ~Ripristina() { cUtenti::ImpostaFunzioneHash(nullptr); }
    } ripristina;
    EXPECT_TRUE(cUtenti::HashPassword(QStringLiteral("nuova")).isEmpty());

    // a change of password
    dialoghi.Rispondi(ui::vbOK);
    cUtenti u;
    ASSERT_TRUE(u.Leggi(QStringLiteral("anna"), 0));
    // The failed hash makes UtenPwd empty. The refusal must cover the whole update, so the new
    // level 5 is not stored either and the row keeps 3.
    u.UtenPwd = cUtenti::HashPassword(QStringLiteral("nuova"));
    u.UtenLiv = 5;
    u.Aggiorna(QStringLiteral("anna"), NomeUtente);
    EXPECT_EQ(u.StatoOper(), ModClassi::statoErrore);
    // a new user
    dialoghi.Rispondi(ui::vbOK);
    cUtenti n;
    n.UtenCod = QStringLiteral("bruno");
    n.UtenPwd = cUtenti::HashPassword(QStringLiteral("x"));
    n.TipoOper = ModClassi::tipoNuovo;
    n.Inserisci();
    EXPECT_EQ(n.StatoOper(), ModClassi::statoErrore);

    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_TRUE(dialoghi.Mostrati()[0].testo.contains(QStringLiteral("password"))) << dialoghi.Mostrati()[0].testo.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("Utenti WHERE UtenCod = 'bruno'")), 0);
    cUtenti r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("anna"), 0));
    EXPECT_EQ(r.UtenLiv, 3);
    // The old password still works after the failed change, and an empty one does not match.
    EXPECT_TRUE(cUtenti::VerificaPassword(r.UtenPwd, QStringLiteral("vecchia")));
    EXPECT_FALSE(cUtenti::VerificaPassword(r.UtenPwd, QString()));
}

TEST_F(UtentiTest, StatementiDegliUtenti)
{
    cUtenti u;
    u.UtenCod = QStringLiteral("D'Angelo");
    // The record writes UtenPwd as it is given, without hashing, so callers must pass it through
    // HashPassword first.
    u.UtenPwd = QStringLiteral("x'y");
    u.UtenLiv = 7;
    u.UtenAttivo = true;
    // The comparison is exact, spacing included. Quotes in values are doubled, and true is written
    // as 255.
    EXPECT_EQ(u.TestoInsert(), QStringLiteral("INSERT INTO Utenti(UtenCod, UtenPwd, UtenLiv, UtenAttivo) VALUES "
                                              "('D''Angelo', 'x''y',7,255)"));
    u.Inserisci();
    ASSERT_EQ(u.StatoOper(), 0);
    u.UtenLiv = 2;
    u.UtenAttivo = false;
    // The key appears only in the WHERE clause built by KeyRicerca, so an update does not rename a
    // user; false is written as 0.
    EXPECT_EQ(u.TestoUpdate(u.KeyRicerca(QStringLiteral("D'Angelo"))),
              QStringLiteral("UPDATE Utenti SET UtenPwd = 'x''y', UtenLiv = 2, UtenAttivo = 0  WHERE UtenCod = 'D''Angelo'"));
    u.Aggiorna(QStringLiteral("D'Angelo"), NomeUtente);
    ASSERT_EQ(u.StatoOper(), 0);
    cUtenti l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("D'Angelo"), 0));
    EXPECT_EQ(l.UtenPwd, QStringLiteral("x'y"));
    EXPECT_EQ(l.UtenLiv, 2);
    EXPECT_FALSE(l.UtenAttivo);
}

} // namespace
