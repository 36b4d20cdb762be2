// Noise and vibration bands, the number display, and the vibration exposure
// computed from rows of a real database file.
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "tests/exposure/dati/esposizione.h"

#include <QLocale>

using namespace tavro::test;

namespace {

// Exposure and peak are banded separately, and the letter follows the higher band: 82 with 138
// gives bands 2 and 3, hence C. The exposure borders do not all behave alike: 80.05 is still band
// 1, while 85.05 and 87.05 already fall in the next band up.
TEST(FasceRumore, BordiSenzaVuoti)
{
    // The sums 84.1 + 0.9 and 86.2 + 0.8 check that a level reached by addition lands in the same
    // band as 85.0 or 87.0 written directly.
    const struct {
        double esposizione, picco;
        int fe, fp;
        const char* lettera;
    } casi[] = {
        {80.0, 0, 1, 1, "A"},
        {80.05, 0, 1, 1, "A"},
        {80.1, 0, 2, 1, "B"},
        {85.0, 0, 2, 1, "B"},
        {84.1 + 0.9, 0, 2, 1, "B"},
        {85.05, 0, 3, 1, "C"},
        {85.1, 0, 3, 1, "C"},
        {87.0, 0, 3, 1, "C"},
        {86.2 + 0.8, 0, 3, 1, "C"},
        {87.05, 0, 4, 1, "D"},
        {87.1, 0, 4, 1, "D"},
        {0, 135.0, 1, 1, "A"},
        {0, 135.1, 1, 2, "B"},
        {0, 137, 1, 2, "B"},
        {0, 137.05, 1, 3, "C"},
        {0, 137.1, 1, 3, "C"},
        {0, 140, 1, 3, "C"},
        {0, 140.05, 1, 4, "D"},
        {0, 141, 1, 4, "D"},
        {82, 138, 2, 3, "C"},
        {88, 100, 4, 1, "D"},
        {86, 138, 3, 3, "C"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.esposizione).arg(c.picco).toStdString());
        // Bands start at 1, so a band that the call left unset would stay 0 and fail.
        int fe = 0, fp = 0;
        QString ce, cp;
        EXPECT_EQ(ModTAVRO::FasciaRumore(c.esposizione, c.picco, fe, ce, fp, cp), QString::fromLatin1(c.lettera));
        EXPECT_EQ(fe, c.fe);
        EXPECT_EQ(fp, c.fp);
        // Indexed by band less one. Each colour follows its own band, not the letter: 82 with 138
        // expects 49152 for the exposure and 33023 for the peak, both as decimal text.
        const long colori[] = {16711680, 49152, 33023, 255};
        EXPECT_EQ(ce, QString::number(colori[c.fe - 1]));
        EXPECT_EQ(cp, QString::number(colori[c.fp - 1]));
    }
    EXPECT_EQ(ModTAVRO::TestoFasciaRumore(QStringLiteral("A")),
              QStringLiteral("Esposizione al di sotto dei valori inferiori di azione"));
    EXPECT_EQ(ModTAVRO::TestoFasciaRumore(QStringLiteral("B")), QStringLiteral("Superamento dei Valori Inferiori di azione"));
    EXPECT_EQ(ModTAVRO::TestoFasciaRumore(QStringLiteral("C")), QStringLiteral("Superamento dei Valori Superiori di azione"));
    EXPECT_EQ(ModTAVRO::TestoFasciaRumore(QStringLiteral("D")), QStringLiteral("Superamento dei Valori Limite"));
    EXPECT_EQ(ModTAVRO::TestoFasciaRumore(QStringLiteral("E")), QString());
}

// A value equal to a border belongs to the higher band. A(8) has two borders, 2.5 and 5.0 for
// hand-arm, 0.5 and 1.0 for whole body. AbP has one, 20 or 1.5, and goes from A straight to C. The
// worse result wins, so 0.7 with 1.5 is C, and two zeros give no letter at all.
TEST(FasceVibrazioni, Bordi)
{
    const struct {
        bool mb;
        double a8, abp;
        const char* lettera;
    } casi[] = {
        {true, 2.49, 0, "A"},
        {true, 2.5, 0, "B"},
        {true, 4.99, 0, "B"},
        {true, 5.0, 0, "C"},
        {true, 0, 19.99, "A"},
        {true, 0, 20, "C"},
        {true, 0, 0, ""},
        {true, 0, 25, "C"},
        {true, 3, 0, "B"},
        {false, 0.49, 0, "A"},
        {false, 0.5, 0, "B"},
        {false, 0.99, 0, "B"},
        {false, 1.0, 0, "C"},
        {false, 0, 1.49, "A"},
        {false, 0, 1.5, "C"},
        {false, 0.7, 1.5, "C"},
        {false, 0, 0, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.mb).arg(c.a8).arg(c.abp).toStdString());
        const QString l = c.mb ? ModTAVRO::FasciaVibrazioniMB(c.a8, c.abp) : ModTAVRO::FasciaVibrazioniCI(c.a8, c.abp);
        EXPECT_EQ(l, QString::fromLatin1(c.lettera));
    }
}

// Codes 1 to 4 show zero to three decimals. Zero and non-numeric input become dashes, three for
// codes 1 and 2, four for codes 3 and 4; a code outside the range gives three dashes even for a
// good number. Halves round away from zero on the decimal value: 2.675 gives 2,68 although its
// binary form lies slightly below the half.
TEST(FormattaValore, CodiciEArrotondamento)
{
    // The expected texts carry a decimal comma. The default locale is process-wide, so it stays
    // Italian after this test.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const struct {
        QVariant v;
        long codice;
        const char* testo;
    } casi[] = {
        {0, 2, "---"},
        {0.0, 3, "----"},
        {0, 1, "---"},
        {0, 4, "----"},
        {12.25, 2, "12,3"},
        {12.25, 1, "12"},
        {-12.25, 2, "-12,3"},
        {0.125, 3, "0,13"},
        {2.675, 4, "2,675"},
        {2.675, 3, "2,68"},
        {1234.5, 2, "1234,5"},
        {136.5, 1, "137"},
        {QStringLiteral("87,9"), 2, "87,9"},
        {QStringLiteral("abc"), 2, "---"},
        {QVariant(), 3, "----"},
        {12.25, 5, "---"},
        {12.25, 0, "---"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.v.toString().toStdString() + " " + std::to_string(c.codice));
        // The function may overwrite its argument, so it gets a copy and the table stays const.
        QVariant v = c.v;
        EXPECT_EQ(ModTAVRO::FormattaValore(v, c.codice), QString::fromUtf8(c.testo));
    }
    // A value that is not a number becomes 0 in the caller's variable.
    QVariant testo = QStringLiteral("abc");
    ModTAVRO::FormattaValore(testo, 2);
    EXPECT_EQ(testo.toDouble(), 0);
}

class VibrazioniTest : public Esposizione {
protected:
    ModTAVRO::EsposizioneVibrazioni Calcola(qint32 id, const char* sistema)
    {
        return ModTAVRO::CalcolaVibrazioni(Ditta, id, QString::fromLatin1(sistema));
    }
};

// A(8) is the root of the summed (K·Aw)²·minutes/480, rounded to two decimals. For 3.0 over 120
// minutes and 6.0 over 60: (1080 + 2160)/480 = 6.75, whose root is 2.60. K scales Aw before
// squaring, so 5.0 with K 0.5 over 480 minutes gives 2.50.
TEST_F(VibrazioniTest, EsempiEFasce)
{
    const struct {
        const char* sistema;
        std::vector<std::array<double, 4>> righe; // Aw, AbP, minutes, K
        double a8, abp;
        long minuti;
        const char* lettera;
    } casi[] = {
        {"M", {{4.0, 0, 240, 1}}, 2.83, 0, 240, "B"},
        {"M", {{3.0, 0, 120, 1}, {6.0, 0, 60, 1}}, 2.60, 0, 180, "B"},
        {"M", {{5.0, 0, 480, 0.5}}, 2.50, 0, 480, "B"},
        {"M", {{30.0, 25, 0, 1}, {50.0, 30, 0, 1}}, 0, 0, 0, ""}, // sources not used
        {"M", {{4.0, 12, -10, 1}}, 0, 12, -10, "A"},              // negative minutes: AbP counts, A(8) not
        {"C", {{0.7, 0, 480, 1}}, 0.70, 0, 480, "B"},
        {"C", {{0.7, 1.5, 480, 1}}, 0.70, 1.5, 480, "C"},
        {"X", {{0.7, 1.5, 480, 1}}, 0, 0, 0, ""}, // links of no system
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.a8);
        // Rows of earlier cases stay in the database; a new worker for each case keeps their links
        // out of the result.
        const qint32 id = Lavoratore();
        const bool mb = QByteArray(c.sistema) == "M";
        for (const auto& r : c.righe) {
            // The columns of the other system hold 99, so reading the wrong pair would show at
            // once in the result.
            const qint32 s = mb ? SorgenteVibrazioni(r[0], r[1], 99, 99) : SorgenteVibrazioni(99, 99, r[0], r[1]);
            CollegaVibrazioni(id, s, c.sistema, int(r[2]), r[3]);
        }
        // The letter X is only stored in the link. The computation is then asked for C and must
        // find nothing.
        const auto e = Calcola(id, mb ? "M" : "C");
        EXPECT_DOUBLE_EQ(e.a8, c.a8);
        EXPECT_DOUBLE_EQ(e.abp, c.abp);
        EXPECT_EQ(e.minuti, c.minuti);
        EXPECT_EQ(mb ? ModTAVRO::FasciaVibrazioniMB(e.a8, e.abp) : ModTAVRO::FasciaVibrazioniCI(e.a8, e.abp),
                  QString::fromLatin1(c.lettera));
    }
}

TEST_F(VibrazioniTest, MemorizzaSoloIlSistemaEIlLavoratoreChiesti)
{
    const qint32 id = Lavoratore();
    const qint32 altro = Lavoratore(QStringLiteral("Bianchi"));
    // One source serves both systems with different values, so a mix-up between them would change
    // the stored numbers.
    const qint32 s = SorgenteVibrazioni(4.0, 21, 0.7, 1.2);
    CollegaVibrazioni(id, s, "M", 240);
    CollegaVibrazioni(id, s, "C", 480);
    CollegaVibrazioni(altro, s, "M", 480);
    {
        auto l = Leggi(id);
        // Marker values that the hand-arm computation must leave alone. They are saved before it
        // runs, and the row is read again afterwards.
        l->LavoA8CI = 9.99;
        l->LavoMinTotMB = 77;
        l->Aggiorna(QString::number(id), NomeUtente);
    }
    ModTAVRO::CalcolaEsposizioneVibrazioni(Ditta, id, QStringLiteral("M"));
    auto l = Leggi(id);
    // 4.0 over 240 of 480 minutes gives 2.83.
    EXPECT_DOUBLE_EQ(l->LavoA8MB, 2.83);
    EXPECT_DOUBLE_EQ(l->LavoAbpMB, 21);
    EXPECT_DOUBLE_EQ(l->LavoA8CI, 9.99); // the other system is untouched
    EXPECT_EQ(l->LavoMinTotMB, 77);      // minutes are the window's to store
    // This worker has 480 minutes at the same source, so a computation that reached him would have
    // stored 4.0 instead of 0.
    EXPECT_EQ(Leggi(altro)->LavoA8MB, 0);

    // "m" is not the hand-arm letter: it is the whole body.
    ModTAVRO::CalcolaEsposizioneVibrazioni(Ditta, id, QStringLiteral("m"));
    // The record in memory dates from before this computation, so the row has to be read again.
    l = Leggi(id);
    EXPECT_DOUBLE_EQ(l->LavoA8CI, 0.70);
    EXPECT_DOUBLE_EQ(l->LavoAbpCI, 1.2);

    // Without links both values are stored as 0; a missing worker is skipped quietly.
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM Lavoratori_Vibrazioni"));
    ModTAVRO::CalcolaEsposizioneVibrazioni(Ditta, id, QStringLiteral("M"));
    ModTAVRO::CalcolaEsposizioneVibrazioni(Ditta, 999, QStringLiteral("M"));
    l = Leggi(id);
    // The worker held 2.83 and 21 until now, so these zeros prove that a computation without links
    // writes the row rather than skipping it.
    EXPECT_EQ(l->LavoA8MB, 0);
    EXPECT_EQ(l->LavoAbpMB, 0);
    // Covers the whole test, including the call for worker 999: no dialog was shown.
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
