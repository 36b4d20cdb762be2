// Reference rows as the build loads them, and the area and rounding rules.
#include "core/Globali.h"
#include "ergonomics/dati/CalcoliMMC.h"
#include "tests/core/dbcore.h"

using namespace tavro::test;
namespace C = CalcoliMMC;

namespace {

class RigheRiferimento : public DbCore {};

TEST_F(RigheRiferimento, CaricateDaiFileDati)
{
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Frequenza_Azioni")), 18);
    EXPECT_EQ(Conta(QStringLiteral("Valori_Calcolo_Snook_Ciriello")), 60);
    // Empty cells are Null, not zero texts.
    EXPECT_EQ(Conta(QStringLiteral("Valori_Calcolo_Snook_Ciriello WHERE VascAzione = 'P' AND VascValFm1 IS NULL")), 12);
}

TEST_F(RigheRiferimento, FattoreFrequenzaPerNumeroEDurata)
{
    struct Caso {
        double gesti, altezza, minuti;
        std::optional<double> atteso;
    } casi[] = {
        {0, 80, 60, 0.0},    // no lifts: no lookup
        {0.2, 80, 60, 1.00}, // fractional key matched as a number
        {9, 75, 60, 0.52},   // 75 cm counts as "75 or more"
        {9, 74, 480, 0.00},  // under 75 cm, over 2 hours
        {9, 80, 121, 0.15},
        {9, 80, 120, 0.30},
        {9, 80, 61, 0.30},
        {16, 80, 30, 0.00},          // the "> 15" row
        {2.5, 80, 60, std::nullopt}, // not a key
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.gesti);
        EXPECT_EQ(C::LeggiFattoreFrequenza(c.gesti, c.altezza, c.minuti), c.atteso);
    }
}

TEST_F(RigheRiferimento, RaccomandatiPerAzioneSessoAltezzaDistanza)
{
    auto r = C::LeggiRaccomandati(1, QStringLiteral("M"), 145, 2, 1);
    EXPECT_EQ(r.iniziale, 20);
    EXPECT_EQ(r.mantenimento, 10);
    r = C::LeggiRaccomandati(1, QStringLiteral("M"), 145, 7.5, 7);
    EXPECT_EQ(r.iniziale, 26);
    EXPECT_EQ(r.mantenimento, 18);
    // 60 m offers four frequencies: the fifth column is empty.
    r = C::LeggiRaccomandati(1, QStringLiteral("M"), 145, 60, 5);
    EXPECT_EQ(r.iniziale, 0);
    r = C::LeggiRaccomandati(2, QStringLiteral("M"), 145, 2, 7);
    EXPECT_EQ(r.mantenimento, 18);
    r = C::LeggiRaccomandati(3, QStringLiteral("F"), 70, 15, 1);
    EXPECT_GT(r.iniziale, 0);
    EXPECT_EQ(r.mantenimento, 0);
    r = C::LeggiRaccomandati(1, QStringLiteral("M"), 80, 2, 1); // no such height
    EXPECT_EQ(r.iniziale, 0);
}

TEST(CalcoliMMC, AreeEArrotondamenti)
{
    long c = -1, t = -1;
    EXPECT_EQ(C::AreaIndice(0.75, c), C::AreaVerde);
    EXPECT_EQ(c, C::ColoreVerde);
    EXPECT_EQ(C::AreaIndice(1, c), QStringLiteral("Area Gialla "));
    EXPECT_EQ(C::AreaIndice(1.01, c), C::AreaRossa);
    EXPECT_EQ(c, C::ColoreRosso);
    EXPECT_EQ(C::AreaOcra(7.5, c, t), C::AreaVerde);
    EXPECT_EQ(C::AreaOcra(11, c, t), C::AreaGialla);
    EXPECT_EQ(C::AreaOcra(22.5, c, t), C::AreaRossa);
    EXPECT_EQ(C::AreaOcra(22.6, c, t), C::AreaNera);
    EXPECT_EQ(c, C::ColoreNero);
    EXPECT_EQ(t, C::ColoreBianco);
    EXPECT_DOUBLE_EQ(C::ArrotondaPari(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(C::ArrotondaPari(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(C::IndiceSnook(1, 8), 0.12);
    EXPECT_EQ(C::IndiceSnook(0, 8), 0);
}

} // namespace
