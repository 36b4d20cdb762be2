// Environments, risk factors and measure texts: what is particular to each.
#include "company/dati/cAmbienti.h"
#include "company/dati/cFattoriRischio.h"
#include "company/dati/cMacchinari.h"
#include "company/dati/cMisurePrevenzione.h"
#include "core/ModClassi.h"
#include "tests/core/dbcore.h"

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

using RegistriTest = DbCore;

// Runs f and tells whether it raised a platform::Errore numbered 9. Other exception types are not
// caught, so they fail the calling test instead of passing for a plain "no".
template <typename F>
bool Errore9(F&& f)
{
    try {
        f();
    } catch (const platform::Errore& e) {
        return e.Number() == 9;
    }
    return false;
}

TEST(Ambienti, IndLivRischio)
{
    // The expected index is the leading digit less one, for 1 to 3 only: "3 - Notevole" and a bare
    // "3" both give 2. A leading space, another digit, a word or an empty text gives -1.
    const std::pair<const char*, int> casi[] = {
        {"1 - A basso tasso di infiammabilità", 0},
        {"2 - Favorita", 1},
        {"3 - Notevole", 2},
        {"3", 2},
        {"", -1},
        {"Medio", -1},
        {" 1 - Scarsa", -1},
        {"0 - x", -1},
        {"4 - x", -1},
        {"9", -1},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(cAmbienti::IndLivRischio(QString::fromUtf8(testo)), atteso) << testo;
}

TEST(FattoriRischio, DesRischio)
{
    EXPECT_EQ(cFattoriRischio::DesRischio(0), QStringLiteral("Strutture"));
    EXPECT_EQ(cFattoriRischio::DesRischio(3), QStringLiteral("Incendio - Esplosioni"));
    EXPECT_EQ(cFattoriRischio::DesRischio(10), QStringLiteral("Fattori ergonomici"));
    // Valid types run from 0 to 10; a number on either side gives an empty text and raises no
    // error, unlike the indexed fields below.
    EXPECT_EQ(cFattoriRischio::DesRischio(11), QString());
    EXPECT_EQ(cFattoriRischio::DesRischio(-1), QString());
}

// The ranges differ by class: AmbiRischio takes 0 to 10, FariDes takes 0 to 4, and MiprDes starts
// at 1 and ends at 16.
TEST(Registri, IndiciFuoriIntervallo)
{
    cAmbienti a;
    cFattoriRischio f;
    cMisurePrevenzione m;
    EXPECT_TRUE(Errore9([&] { a.AmbiRischio(11) = true; }));
    EXPECT_TRUE(Errore9([&] { (void)a.AmbiRischio(-1); }));
    EXPECT_TRUE(Errore9([&] { f.FariDes(5) = QString(); }));
    EXPECT_TRUE(Errore9([&] { (void)f.FariDes(-1); }));
    EXPECT_TRUE(Errore9([&] { (void)m.MiprDes(0); }));
    EXPECT_TRUE(Errore9([&] { m.MiprDes(17) = QString(); }));
    EXPECT_FALSE(Errore9([&] { m.MiprDes(16) = QStringLiteral("ultimo"); }));
    EXPECT_FALSE(Errore9([&] { a.AmbiRischio(10) = true; }));
}

TEST_F(RegistriTest, FattoreDiRischioNonRileggeLaChiave)
{
    Svuota(QStringLiteral("Fattori_Rischio"));
    cFattoriRischio f;
    f.FariId = 42;
    f.FariDittaCod = 12;
    f.FariAmbiId = 30;
    f.FariTipo = 4;
    f.FariDes(0) = QStringLiteral("Caduta dall'alto, l'operatore");
    f.FariDes(4) = QStringLiteral("Imbracatura");
    f.Inserisci();
    ASSERT_EQ(f.StatoOper(), 0);
    // The insert leaves the caller's 42 in FariId, although the row is stored under key 1, as the
    // read below shows. Code that needs the real key cannot take it from the object after
    // Inserisci.
    EXPECT_EQ(f.FariId, 42);
    cFattoriRischio r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("1"), 0));
    EXPECT_EQ(r.FariDes(0), f.FariDes(0));
    EXPECT_EQ(r.FariDes(4), QStringLiteral("Imbracatura"));
    EXPECT_EQ(r.FariTipo, 4);
    // The update moves the factor to the type set.
    r.FariTipo = 5;
    r.Aggiorna(QStringLiteral("1"), NomeUtente);
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariTipo = 5 AND FariAmbiId = 30")), 1);

    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(r.Leggi(QStringLiteral("9"), 1));
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Fattore di rischio inesistente")});
}

TEST_F(RegistriTest, MisureDiPrevenzione)
{
    cMisurePrevenzione m;
    // With an empty key nothing is found: the call returns false and leaves the object ready for
    // an insert, with key 0 and TipoOper 1.
    EXPECT_FALSE(m.LeggiNuovo(QString(), NomeUtente, 0, 0));
    EXPECT_EQ(m.MiprId, 0);
    EXPECT_EQ(m.TipoOper, 1);
    m.MiprModulo = 8;
    m.MiprDittaCod = 7;
    m.MiprAmbiId = 3;
    m.MiprDes(1) = QStringLiteral("Uscite d'emergenza [] segnalate");
    m.MiprDes(16) = QString(300, u'z');
    m.Inserisci();
    ASSERT_EQ(m.StatoOper(), 0);
    // Unlike the risk factor, this class picks up the new key after the insert. TipoOper stays at
    // 1 all the same.
    EXPECT_EQ(m.MiprId, 1);
    EXPECT_EQ(m.TipoOper, 1);
    // Texts never set are stored as empty strings. A NULL would not satisfy the = '' comparison,
    // and the count would be 0.
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione WHERE MiprDes2 = '' AND MiprDes15 = ''")), 1);
    // NULL is forced into one column because the class writes empty strings; the read must turn it
    // into an empty text.
    ConnessioneDati->Execute(QStringLiteral("UPDATE MisurePrevenzione SET MiprDes3 = NULL"));

    cMisurePrevenzione r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("1"), 0));
    EXPECT_EQ(r.MiprModulo, 8);
    EXPECT_EQ(r.MiprAmbiId, 3);
    EXPECT_EQ(r.MiprDes(1), m.MiprDes(1));
    EXPECT_EQ(r.MiprDes(3), QString());
    EXPECT_EQ(r.MiprDes(16).size(), 300);

    // The deletion asks first, so Yes is queued before the call; the row is gone only after that
    // answer.
    dialoghi.Rispondi(ui::vbYes);
    r.EliminaRecord(QStringLiteral("1"), NomeUtente, 1);
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Confermi l'eliminazione della misura di prevenzione?")});
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione")), 0);
}

TEST_F(RegistriTest, MacchinarioEAmbienteRecordTrovato)
{
    cMacchinari m;
    EXPECT_FALSE(m.RecordTrovato(QStringLiteral("7")));
    EXPECT_EQ(m.AttrId, 7);
    cAmbienti a;
    EXPECT_FALSE(a.RecordTrovato(QStringLiteral("15")));
    EXPECT_EQ(a.AmbiId, 15);
    // Two answers, one for each of the two failing reads below. The earlier RecordTrovato calls
    // show no box and use up none.
    dialoghi.Rispondi(ui::vbOK);
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(m.Leggi(QStringLiteral("7"), 1));
    EXPECT_FALSE(a.Leggi(QStringLiteral("15"), 1));
    EXPECT_EQ(Testi(), (QStringList{QStringLiteral("Attrezzatura - Macchinario inesistente"), QStringLiteral("Ambiente inesistente")}));
}

} // namespace
