/*
 * Takes records to the database and back, comparing the exact INSERT text on the way, and then
 * provokes failures. Two ways of reporting are covered. Record operations catch the error, show a
 * message and leave a state to be read, while indexed access and ModClassi::Connessione throw
 * platform::Errore.
 */
#include "core/ModClassi.h"
#include "core/cOpzioni.h"
#include "tests/core/dbcore.h"

#include <cmath>
#include <limits>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class RecordTest : public DbCore {};

TEST_F(RecordTest, OpzioniAndataERitorno)
{
    cOpzioni o;
    dialoghi.Rispondi(ui::vbYes);
    // No row with key 1 exists yet, so the result is false even though the question is answered
    // Yes; the object is then ready to be filled and inserted.
    EXPECT_FALSE(o.LeggiNuovo(QStringLiteral("1"), NomeUtente, 1, 1));
    EXPECT_EQ(o.TipoOper, 1);
    o.PersInputBackColor = 0x00FFEE;
    o.PersFormatoCrono = 1;
    o.PersAltCrono = 42;
    o.PersCostoUomo = 15.5;
    o.PersPercMaestranza = 0.25;
    o.PersMinRiferimento = 480;
    // PersCod was set by LeggiNuovo, as nothing here assigns it, and it is written unquoted
    // although the member is text. 0x00FFEE appears as 65518 (255 * 256 + 238), and decimals take
    // a point, not the Italian comma.
    EXPECT_EQ(o.TestoInsert(),
              QStringLiteral("INSERT INTO Opzioni (PersCod, PersInputBackColor, PersFormatoCrono, PersAltCrono, "
                             "PersCostoUomo, PersPercMaestranza, PersMinRiferimento) VALUES (1, 65518, 1, 42, 15.5, 0.25, 480)"));
    o.Inserisci();
    ASSERT_EQ(o.StatoOper(), 0);

    cOpzioni l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("1"), 1));
    EXPECT_EQ(l.PersCod, QStringLiteral("1"));
    EXPECT_EQ(l.PersInputBackColor, 0x00FFEE);
    EXPECT_EQ(l.PersFormatoCrono, 1);
    EXPECT_EQ(l.PersAltCrono, 42);
    EXPECT_DOUBLE_EQ(l.PersCostoUomo, 15.5);
    EXPECT_DOUBLE_EQ(l.PersPercMaestranza, 0.25);
    EXPECT_EQ(l.PersMinRiferimento, 480);

    l.PersCostoUomo = 20.75;
    l.Aggiorna(QStringLiteral("1"), NomeUtente);
    ASSERT_EQ(l.StatoOper(), 0);
    // Checking PersAltCrono as well shows that the update kept the values it was not meant to
    // change.
    EXPECT_EQ(Conta(QStringLiteral("Opzioni WHERE PersCostoUomo = 20.75 AND PersAltCrono = 42")), 1);

    // A hostile key is read as its leading number, never as statement text.
    cOpzioni h;
    EXPECT_TRUE(h.Leggi(QStringLiteral("1; DROP TABLE Opzioni"), 0));
    EXPECT_EQ(Conta(QStringLiteral("Opzioni")), 1);
}

} // namespace

namespace {

// A record with indexed properties over numbered and named column runs.
class cIndici : public cRecord {
public:
    qint32 IndiId = 0;
    // Both bounds are included: valid indexes are 1, 2 and 3.
    Indicizzata<qint16, 1, 3> IndiMin;
    Indicizzata<QString, 0, 1> IndiDes;
    cIndici() : cRecord(QStringLiteral("Indici"), {QStringLiteral("Riga inesistente"), QString(), QString()})
    {
        // No automatic numbering is asked for, so the caller sets the key and the INSERT contains
        // it.
        Chiave(IndiId, "IndiId");
        // A single name is a prefix to which the index is added: IndiMin1, IndiMin2, IndiMin3. The
        // list on the next line instead pairs its names with indexes 0 and 1 in order.
        Colonne(IndiMin, "IndiMin");
        Colonne(IndiDes, {"IndiFattore", "IndiNote"});
    }
};

} // namespace

TEST_F(RecordTest, ColonneIndicizzateERangoFuoriIntervallo)
{
    ConnessioneDati->Execute(QStringLiteral(
        "CREATE TABLE Indici (IndiId LONG, IndiMin1 SHORT, IndiMin2 SHORT, IndiMin3 SHORT, IndiFattore TEXT(50), IndiNote TEXT(50))"));
    cIndici r;
    r.IndiId = 7;
    r.IndiMin(1) = 10;
    r.IndiMin(3) = 30;
    r.IndiDes(1) = QStringLiteral("nota");
    // IndiMin(2) and IndiDes(0) were never assigned and still appear, as 0 and '': every column of
    // a run is written.
    EXPECT_EQ(r.TestoInsert(), QStringLiteral("INSERT INTO Indici (IndiId, IndiMin1, IndiMin2, IndiMin3, IndiFattore, "
                                              "IndiNote) VALUES (7, 10, 0, 30, '', 'nota')"));
    r.Inserisci();
    ASSERT_EQ(r.StatoOper(), 0);
    cIndici l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("7"), 0));
    EXPECT_EQ(l.IndiMin(1), 10);
    EXPECT_EQ(l.IndiMin(3), 30);
    EXPECT_EQ(l.IndiDes(1), QStringLiteral("nota"));

    // 0 and 4 are the nearest indexes outside 1 to 3. The try block is there because the error
    // number is checked too, not just the type.
    for (int i : {0, 4}) {
        try {
            (void)l.IndiMin(i);
            ADD_FAILURE() << "indice " << i << " accettato";
        } catch (const platform::Errore& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }
    // Assigning outside the range throws as reading does, so no neighbouring element is
    // overwritten.
    EXPECT_THROW(l.IndiDes(2) = QStringLiteral("x"), platform::Errore);
    EXPECT_THROW((void)l.IndiDes(-1), platform::Errore);
}

namespace {

// Without an open connection every path gives the same error: the record
// read warns and fails, the framework's callers get 3704.
// A number that is not finite (an overflowing computation) is refused with
// an Italian message, on an insert as on an update; nothing is written.
TEST_F(RecordTest, NumeriNonFinitiRifiutati)
{
    cOpzioni o;
    o.PersCod = QStringLiteral("1");
    // The product exceeds the largest double, about 1.8e308, and becomes infinity.
    o.PersCostoUomo = 1e308 * 10;
    dialoghi.Rispondi(ui::vbOK);
    o.Inserisci();
    EXPECT_NE(o.StatoOper(), 0);
    EXPECT_EQ(Conta(QStringLiteral("Opzioni")), 0);
    // The same object can be used again after a refusal: once the value is finite, the insert
    // succeeds and the state returns to 0.
    o.PersCostoUomo = 3;
    o.Inserisci();
    ASSERT_EQ(o.StatoOper(), 0);
    for (double v : {std::nan(""), -std::numeric_limits<double>::infinity()}) {
        o.PersPercMaestranza = v;
        dialoghi.Rispondi(ui::vbOK);
        o.Aggiorna(QStringLiteral("1"), NomeUtente);
        EXPECT_NE(o.StatoOper(), 0);
    }
    // The row still has the 0 from the insert, so neither NaN nor minus infinity got through an
    // update.
    EXPECT_EQ(Conta(QStringLiteral("Opzioni WHERE PersCostoUomo = 3 AND PersPercMaestranza = 0")), 1);
    // One message for the refused insert and one for each of the two refused updates; the
    // successful insert shows none.
    ASSERT_EQ(dialoghi.Mostrati().size(), 3u);
    for (const auto& b : dialoghi.Mostrati())
        EXPECT_TRUE(b.testo.contains(QStringLiteral("non è un numero finito"))) << b.testo.toStdString();
}

TEST_F(RecordTest, SenzaConnessioneUnSoloErrore)
{
    // The connection object stays in place and is only closed, so the calls below meet a closed
    // connection and not a missing one.
    ConnessioneDati->Close();
    EXPECT_FALSE(ModClassi::ConnessioneAperta());
    try {
        ModClassi::Connessione();
        ADD_FAILURE() << "no error";
    } catch (const platform::Errore& e) {
        EXPECT_EQ(e.Number(), 3704);
        EXPECT_EQ(e.Description(), QStringLiteral("Operazione non consentita se l'oggetto è chiuso."));
    }
    dialoghi.Rispondi(ui::vbOK);
    cOpzioni o;
    // Leggi does not let the error out: it returns false, shows the same text once and leaves
    // statoErrore behind.
    EXPECT_FALSE(o.Leggi(QStringLiteral("1"), ModClassi::ConMessaggio));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Operazione non consentita se l'oggetto è chiuso."));
    EXPECT_EQ(ModClassi::StatoOperCorrente, ModClassi::statoErrore);
}

} // namespace
