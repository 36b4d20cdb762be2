#include "core/ModClassi.h"
#include "core/cSemafori.h"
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
    EXPECT_NE(h, cUtenti::HashPassword(QStringLiteral("0123"))); // salted
    EXPECT_TRUE(cUtenti::VerificaPassword(h, QStringLiteral("0123")));
    EXPECT_FALSE(cUtenti::VerificaPassword(h, QStringLiteral("123")));
    EXPECT_FALSE(cUtenti::VerificaPassword(h, h)); // the stored value is no password

    // A password of an earlier installation, in plain text: it matches once
    // and is replaced by its hash at once.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Utenti (UtenCod, UtenPwd, UtenLiv) VALUES ('O''Brien', 'segreta', 3)"));
    cUtenti u;
    ASSERT_TRUE(u.Leggi(QStringLiteral("O'Brien"), 0));
    EXPECT_FALSE(u.ControllaERinnova(QStringLiteral("Segreta")));
    EXPECT_TRUE(u.ControllaERinnova(QStringLiteral("segreta")));
    cUtenti r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("O'Brien"), 0));
    EXPECT_TRUE(cUtenti::EHash(r.UtenPwd));
    EXPECT_TRUE(r.ControllaERinnova(QStringLiteral("segreta")));
    EXPECT_FALSE(r.ControllaERinnova(QStringLiteral("segreta ")));
    EXPECT_EQ(r.UtenLiv, 3);
    EXPECT_FALSE(r.UtenAttivo);
}

class SemaforiTest : public DbCore {};

TEST_F(SemaforiTest, DueConnessioniPerUnRecord)
{
    platform::db::Connection altra;
    altra.Open(file_);
    cSemafori mario, luigi;
    const QString tab = QStringLiteral("Comuni"), chiave = QStringLiteral("L'Aquila");

    EXPECT_TRUE(mario.BloccaRecord(*ConnessioneDati, QStringLiteral("mario"), tab, chiave, 1));
    EXPECT_TRUE(mario.BloccaRecord(*ConnessioneDati, QStringLiteral("mario"), tab, chiave, 1)); // taken again
    EXPECT_EQ(Conta(QStringLiteral("Semafori")), 1);

    // Held by mario: luigi is asked, No gives up without a row of his own.
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(luigi.BloccaRecord(altra, QStringLiteral("luigi"), tab, chiave, 1));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Record bloccato da mario. Riprovo?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo);

    // Without messages the wait is bounded: the question comes after the timeout.
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(luigi.BloccaRecord(altra, QStringLiteral("luigi"), tab, chiave, 0));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("TimeOut scaduto.\nRecord bloccato da mario. Riprovo?"));
    EXPECT_EQ(Conta(QStringLiteral("Semafori WHERE SemaUtente = 'luigi'")), 0);

    // Freed by mario, luigi takes it; a Yes retries.
    EXPECT_FALSE(mario.SBloccaRecord(*ConnessioneDati, QStringLiteral("mario"), tab, chiave));
    EXPECT_FALSE(mario.Errore());
    EXPECT_TRUE(luigi.BloccaRecord(altra, QStringLiteral("luigi"), tab, chiave, 1));
    EXPECT_EQ(Conta(QStringLiteral("Semafori WHERE SemaUtente = 'luigi' AND SemaCodice = 'L''Aquila'")), 1);
    EXPECT_TRUE(mario.BloccaRecord(*ConnessioneDati, QStringLiteral("mario"), tab, QStringLiteral("Roma"), 1));
}

} // namespace
