/*
 * Checks the arithmetic of a fall-arrest line with tables of worked cases: first the sag from the
 * line length and the number of operators, then the clearance K from that sag and the measures
 * typed. The sag is passed on as a plain number, so the two halves can be tested apart. Rounding
 * is part of the expected results, with halves going to the even digit.
 */
#include "siteplan/dati/TiranteAria.h"

#include <gtest/gtest.h>

using namespace TiranteAria;

TEST(TiranteAria, FrecciaDallaLineaEDagliOperatori)
{
    struct Caso {
        double linea;
        int operatori;
        double coefficiente, freccia;
    };
    // The length rounded to one decimal picks the coefficient, but the length as given is
    // multiplied by it: 15.05 falls in the band of 15.0, so 15.05 x 0.22 = 3.311, not 3.3. A
    // negative length gives 0 for both.
    const Caso casi[] = {
        {5, 1, 0.26, 1.3},
        {5.1, 1, 0.23, 1.173},
        {20, 2, 0.265, 5.3},
        {12.3, 1, 0.22, 2.706}, // 12,34 typed: the field keeps 12,3
        {10, 1, 0.23, 2.3},
        {10, 2, 0.33, 3.3},
        {0, 1, 0.26, 0},
        {15, 2, 0.286, 4.29},
        {15.05, 1, 0.22, 3.311},   // rounds to 15,0 (half to even): third band
        {15.15, 1, 0.215, 3.25725}, // rounds to 15,2: fourth band
        {10.04, 3, 0.33, 3.3132},   // any count but 1 is two operators
        {-2, 1, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.linea << " m, " << c.operatori);
        EXPECT_DOUBLE_EQ(Coefficiente(c.linea, c.operatori), c.coefficiente);
        EXPECT_DOUBLE_EQ(CalcolaFreccia(c.linea, c.operatori), c.freccia);
    }
    EXPECT_DOUBLE_EQ(LineaArrotondata(12.34), 12.3);
    EXPECT_DOUBLE_EQ(LineaArrotondata(20.05), 20.0); // accepted
    EXPECT_GT(LineaArrotondata(20.06), LineaMassima); // 20,1: refused by the window
}

TEST(TiranteAria, AltezzaDiCadutaEVerifica)
{
    Dati base;
    base.LunghCord = 1.5;
    base.DistCalc = 1.0;
    base.Estens = 1.75;
    base.Cedim = 0.2;
    base.DistOper = 1.0;
    base.LarghImp = 1.2;
    base.AltPunto = 1.6;
    base.QuotaLav = 6;
    struct Caso {
        const char* nome;
        double quota, freccia;
        double somma, distanza, k;
        bool positiva;
    };
    // The sum is 1.5 + 1.0 + 1.75 + 0.2 + 1.0 = 5.45 plus the sag, 7.75 with 2.3. The distance is
    // the hypotenuse of 1.2 and 1.6, so 2.0, and K is 5.75. The height must exceed K: 6 passes,
    // 5.75 does not.
    const Caso casi[] = {
        {"un operatore", 6, 2.3, 7.75, 2.0, 5.75, true},
        {"due operatori", 6, 3.3, 8.75, 2.0, 6.75, false},
        {"quota pari a K", 5.75, 2.3, 7.75, 2.0, 5.75, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Dati d = base;
        d.QuotaLav = c.quota;
        const Esito e = CalcolaTirante(d, c.freccia);
        EXPECT_DOUBLE_EQ(e.Somma, c.somma);
        EXPECT_DOUBLE_EQ(e.Distanza, c.distanza);
        EXPECT_DOUBLE_EQ(e.Tirante, c.k);
        EXPECT_EQ(e.Positiva, c.positiva);
    }
    // Each term rounded to two decimals, halves to even, before subtracting.
    Dati d;
    d.LunghCord = 7.745;
    d.LarghImp = 1;
    d.AltPunto = 1;
    Esito e = CalcolaTirante(d, 0);
    // 7.745 becomes 7.74 and the root of 2 becomes 1.41, hence 6.33.
    EXPECT_DOUBLE_EQ(e.Somma, 7.74);
    EXPECT_DOUBLE_EQ(e.Distanza, 1.41);
    EXPECT_DOUBLE_EQ(e.Tirante, 6.33);
    d.LunghCord = 7.755;
    EXPECT_DOUBLE_EQ(CalcolaTirante(d, 0).Somma, 7.76);
    // Nothing typed: K 0 and a negative verdict; a wide deck makes K negative.
    e = CalcolaTirante(Dati{}, 0);
    EXPECT_EQ(e.Tirante, 0);
    EXPECT_FALSE(e.Positiva);
    d = Dati{};
    d.LarghImp = 3;
    d.AltPunto = 4;
    d.LunghCord = 1;
    e = CalcolaTirante(d, 0);
    // 1 - 5 = -4, and a height of 0 is above that, so the verdict is positive.
    EXPECT_DOUBLE_EQ(e.Tirante, -4);
    EXPECT_TRUE(e.Positiva);
}
