/*
 * Checks how values become display text and how an entry field is set up, by comparing results
 * with tables of expected values. The formatting tests pass text or typed values with a pattern
 * straight to the formatting functions, while the setup tests run ImpostaCampo on a usrText and
 * read its properties back. Both rest on shared settings: the regional separators and
 * DecimaliFormato. A test that changes one of these puts it back before it ends, because the
 * expected strings elsewhere assume Italian separators and one decimal.
 */
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "tests/support/fixture.h"

#include <QDate>
#include <QTime>

using namespace modTextEditBox;

namespace {

class Formati : public tavro::test::TestBase {};

// Semicolons split a pattern into sections for positive, negative, zero and missing values. With
// "#,##0.00;-#,##0.00;#;#", "-1234.5" takes the second section and gives "-1.234,50", while "0"
// takes the third, whose lone # writes nothing for zero.
TEST_F(Formati, ModelliInItaliano)
{
    struct {
        const char* valore;
        const char* modello;
        const char* atteso;
    } casi[] = {
        // The examples of the formats table.
        {"12.5", "#,##0.0", "12,5"},
        {"1234.5", "#,##0.0", "1.234,5"},
        {"1234567.25", "#,##0.0", "1.234.567,3"},
        {"0", "#,##0.00;-#,##0.00;#;#", ""},
        {"-1234.5", "#,##0.00;-#,##0.00;#;#", "-1.234,50"},
        {"1234.5", "#,##0.00;-#,##0.00;#;#", "1.234,50"},
        {"123", "0000000;0000000;0000000;0000000", "0000123"},
        {"-123", "0000000;0000000;0000000;0000000", "0000123"}, // no sign where no section writes one
        {"0", "0000000;0000000;0000000;0000000", "0000000"},
        {"abc1", ">@", "ABC1"},
        {"ABC1", "<@", "abc1"},
        // Placeholders.
        {"0", "######", ""},
        {"0", "#####0", "0"},
        {"-5", "#####0", "-5"},
        {"1234567", "######", "1234567"}, // more digits than placeholders
        {"1234", "###,###", "1.234"},
        {"0", "###,##0", "0"},
        {"12", "######.##", "12,"}, // "." always writes the separator
        {"12.345", "######.##", "12,35"},
        {"2.675", "#####0.00", "2,68"},  // halves away from zero, on the decimal value
        {"-0.001", "#####0.00", "0,00"}, // rounds to zero: no sign
        {"1.5", "0.0#", "1,5"},
        {"1.25", "0.000", "1,250"},
        {"7", "\\N\\. 0", "N. 7"},
        {"7", "\"Cod.\" 00", "Cod. 07"},
        {"0.5", "0%", "50%"},
        {"1234567890", "00000000000", "01234567890"},
        {"8001234567890", "0000000000000", "8001234567890"},
        // Values that do not read as the pattern's kind come back unchanged.
        {"abc", "######", "abc"},
        {"", "#,##0.0", ""},
        {"31/02/2003", "dd/mm/yyyy", "31/02/2003"},
        // Dates and times.
        {"1/2/2003", "dd/mm/yyyy", "01/02/2003"},
        {"01/02/03", "dd/mm/yyyy", "01/02/2003"},
        {"01/02/30", "dd/mm/yyyy", "01/02/1930"},
        {"8:05", "hh:mm", "08:05"},
        {"08:30:15", "hh:nn:ss", "08:30:15"},
        {"1/2/2003", "d/m/yy", "1/2/03"},
        // Text.
        {"abc", "@@@@@", "  abc"},
        {"abc", "!@@@@@", "abc  "},
        {"abcdef", "@@@", "abcdef"},
        {"12345", "@@-@@@", "12-345"},
    };
    // Rows write decimals with a dot, and the replacement turns "1234.5" into "1234,5" before
    // Formatta reads it. It touches every dot in valore, so a row cannot hold a grouped number or
    // a dotted date.
    for (const auto& c : casi)
        EXPECT_EQ(Formatta(QString::fromUtf8(c.valore).replace('.', ','), c.modello), QString::fromUtf8(c.atteso))
            << c.valore << " | " << c.modello;
}

TEST_F(Formati, NumeriEDateDirettamente)
{
    EXPECT_EQ(FormattaNumero(12.5, FormatoDato(7)), "12,5");
    // Format 13 has a zero section of a single #, so zero shows as empty text rather than "0,00".
    EXPECT_EQ(FormattaNumero(0, FormatoDato(13)), "");
    EXPECT_EQ(FormattaNumero(123, FormatoDato(14)), "0000123");
    EXPECT_EQ(FormattaNumero(-0.5, "0.0"), "-0,5");
    // A negative section writes its own mark: -3 goes through "(0)" and gives "(3)", with no minus
    // sign added.
    EXPECT_EQ(FormattaNumero(-3, "0;(0)"), "(3)");
    EXPECT_EQ(FormattaNumero(0, "0;(0);\"zero\""), "zero");
    // A value near 1.8 times 10 to the 307th has 308 integer digits. They must be written out in
    // full, without an exponent or a cut.
    EXPECT_EQ(FormattaNumero(1.79769313486232E+307, "0").size(), 308);
    // The same moment passes through a date pattern and then a time pattern, and each shows just
    // its own part.
    EXPECT_EQ(FormattaData(QDateTime(QDate(2003, 2, 1), QTime(8, 5)), FormatoDato(11)), "01/02/2003");
    EXPECT_EQ(FormattaData(QDateTime(QDate(2003, 2, 1), QTime(8, 5)), FormatoDato(12)), "08:05");
    EXPECT_EQ(FormattaStringa("abc1", ">@"), "ABC1");
}

TEST_F(Formati, TabellaDeiFormati)
{
    // The position in this array is the format number, so the order matters. Entry 15 is an empty
    // pattern on purpose, and a preset given format 15 shows no pattern.
    const char* attesi[] = {
        "######",
        "#####0",
        "###,###",
        "###,##0",
        "######.##",
        "#####0.00",
        "###,###.##",
        "#,##0.0",
        "######.####",
        "#####0.0000",
        "###,###.####",
        "dd/mm/yyyy",
        "hh:mm",
        "#,##0.00;-#,##0.00;#;#",
        "0000000;0000000;0000000;0000000",
        "",
    };
    for (int n = 0; n < 16; ++n) EXPECT_EQ(FormatoDato(n), attesi[n]) << n;
    // Numbers just outside 0 to 15 give an empty pattern instead of reading past the table.
    EXPECT_EQ(FormatoDato(-1), "");
    EXPECT_EQ(FormatoDato(16), "");
    // Format 7 takes its decimals from this shared setting: 3 turns "#,##0.0" into "#,##0.000".
    // The old value is restored because other tests expect one decimal, and EXPECT rather than
    // ASSERT lets the restore run even after a mismatch.
    const quint8 prima = DecimaliFormato;
    DecimaliFormato = 3;
    EXPECT_EQ(FormatoDato(7), "#,##0.000");
    DecimaliFormato = prima;
}

TEST_F(Formati, SeparatoriRegionali)
{
    // The separators are stored values, so a new default locale shows up after this call and not
    // before. That is why it follows each setDefault below.
    LeggiSeparatoriRegionali();
    EXPECT_EQ(SeparatoreDecimale, ",");
    EXPECT_EQ(SeparatoreData, "/");
    EXPECT_EQ(SeparatoreOra, ":");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LeggiSeparatoriRegionali();
    EXPECT_EQ(SeparatoreDecimale, ".");
    EXPECT_EQ(SeparatoreData, "/");
    // German pairs a decimal comma with a dotted date, which shows that the two separators are
    // read independently of each other.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    LeggiSeparatoriRegionali();
    EXPECT_EQ(SeparatoreDecimale, ",");
    EXPECT_EQ(SeparatoreData, ".");
    // Goes back to Italian and reads the separators again, or the German date separator would leak
    // into later tests.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    LeggiSeparatoriRegionali();
}

// ImpostaCampo with the neutral values but for the given arguments.
struct Chiamata {
    // An alignment of 99 means none was given, so the preset decides: preset 2 then gives 1. An
    // explicit 0 is a real choice, and preset 6 with 0 stays at 0.
    int lunghezzaMax = 0, preset = 0, alfaCase = 0, allineamento = 99, formato = 0, tipoDato = 0,
        lunghezzaMin = 0;
    QString testo = QString(), password = QString();
};

void Imposta(usrText& c, const Chiamata& a)
{
    // The arguments are positional and many neighbours share a type, so a swapped pair would still
    // compile. Keeping the long call in one place lets the tables name just what they vary.
    ImpostaCampo(c, a.lunghezzaMax, a.preset, a.alfaCase, a.allineamento, 0, 1, a.formato, a.tipoDato, 0, true,
                 false, ColoreSfondoFinestra, ColoreTestoFinestra, a.testo, a.lunghezzaMin, QString(), QString(),
                 false, a.password, true, 0, 0, QString(), QString(), QString(), 0, QString(), nullptr, false,
                 false, 9999, QString(), QString());
}

TEST_F(Formati, Preimpostazioni)
{
    // The first member is the input and the rest is what the field must report. Format 0 leaves
    // the pattern to the preset, so preset 11 gives "dd/mm/yyyy", while format 15 asks for the
    // empty one. Presets 3 and 4 keep their own pattern even when given format 5 or 7.
    struct Caso {
        Chiamata a;
        int tipo, lunghezzaMax, lunghezzaMin;
        const char* formato;
        short allineamento;
    } casi[] = {
        {{.preset = 0}, 0, 0, 0, "", 0},
        {{.preset = 0, .formato = 3}, 0, 0, 0, "###,##0", 0},
        {{.preset = 1}, 1, 0, 0, ">@", 0},
        {{.preset = 1, .alfaCase = 1}, 1, 0, 0, "<@", 0},
        {{.preset = 1, .tipoDato = 2}, 2, 0, 0, ">@", 0},
        {{.preset = 2}, 5, 1, 0, "######", 1},
        {{.preset = 3, .formato = 5}, 1, 16, 11, ">@", 0},
        {{.preset = 4, .formato = 7}, 2, 11, 11, "00000000000", 0},
        {{.lunghezzaMax = 6, .preset = 5}, 5, 6, 0, "######", 1},
        {{.preset = 6, .allineamento = 0}, 5, 5, 0, "######", 0},
        {{.lunghezzaMax = 14, .preset = 7}, 2, 14, 13, "00000000000000", 0},
        {{.preset = 8}, 4, 10, 10, ">@", 0},
        {{.preset = 11}, 7, 10, 0, "dd/mm/yyyy", 0},
        {{.preset = 11, .formato = 15}, 7, 10, 0, "", 0},
        {{.preset = 12}, 8, 5, 0, "hh:mm", 0},
        {{.preset = 13}, 1, 0, 0, "", 0},
        {{.preset = 14}, 9, 0, 0, "#,##0.0", 1},
        {{.preset = 16}, 0, 0, 0, "######", 0},
        {{.preset = 17}, 3, 0, 0, "######", 0},
        {{.preset = 18, .formato = 15}, 2, 0, 0, "", 0},
        {{.preset = 19}, 10, 0, 0, "#,##0.0", 1},
        {{.preset = 20, .allineamento = 1, .formato = 2, .tipoDato = 6}, 6, 0, 0, "###,###", 1},
    };
    for (const auto& c : casi) {
        // A new field for each row keeps one preset's settings from hiding what the next one fails
        // to set.
        usrText f;
        Imposta(f, c.a);
        SCOPED_TRACE(c.a.preset);
        EXPECT_EQ(f.DataType(), c.tipo);
        EXPECT_EQ(f.MaxLength(), c.lunghezzaMax);
        EXPECT_EQ(f.MinLength(), c.lunghezzaMin);
        EXPECT_EQ(f.DataFormat(), c.formato);
        EXPECT_EQ(f.alignment(), c.allineamento);
        EXPECT_EQ(f.gesData(), c.a.preset);
        EXPECT_EQ(f.Index(), 9999);
    }
    EXPECT_TRUE(SeparatoriLetti);
}

TEST_F(Formati, PreimpostazioniParticolari)
{
    usrText isbn, pw, pw2, sola, data, dataData, ora;
    Imposta(isbn, {.preset = 8});
    // The last character of an ISBN may be an X, accepted here in either case.
    EXPECT_EQ(isbn.CarValidi(), "0123456789Xx");
    Imposta(pw, {.preset = 13});
    EXPECT_EQ(pw.PasswordChar(), "*");
    Imposta(pw2, {.preset = 13, .password = "#"});
    EXPECT_EQ(pw2.PasswordChar(), "#");
    // A numeric password stays as typed.
    pw.LetText("0123");
    EXPECT_EQ(pw.text(), "0123");

    // Preset 15 makes a display field: disabled, flat and grey.
    Imposta(sola, {.preset = 15, .allineamento = 99});
    EXPECT_FALSE(sola.Enabled());
    EXPECT_EQ(sola.Appearance(), 0);
    EXPECT_EQ(sola.BackColor(), 0xE0E0E0L);
    EXPECT_EQ(sola.alignment(), 0); // untouched

    Imposta(data, {.preset = 9});
    EXPECT_EQ(data.text(), QDate::currentDate().toString("dd/MM/yyyy"));
    // Preset 9 fills in today's date when no text is given, but a given text wins.
    Imposta(dataData, {.preset = 9, .testo = "01/02/2003"});
    EXPECT_EQ(dataData.text(), "01/02/2003");
    Imposta(ora, {.preset = 10});
    // The clock moves on, so the test asks for a valid HH:mm text and not for a certain time.
    EXPECT_TRUE(QTime::fromString(ora.text(), "HH:mm").isValid()) << ora.text().toStdString();

    // The initial text is stored unformatted; setting text formats it.
    usrText intero;
    Imposta(intero, {.preset = 5, .testo = "0"});
    EXPECT_EQ(intero.text(), "0");
    // Preset 5 uses "######", where zero has no digit to show, so setting the same "0" now leaves
    // the field empty.
    intero.LetText("0");
    EXPECT_EQ(intero.text(), "");
}

TEST_F(Formati, ArgomentiNellOrdine)
{
    usrText c, collegato;
    // Most values differ from the neutral ones, so an argument that lands in the wrong property
    // shows up below.
    ImpostaCampo(c, 20, 1, 1, 1, 1, 0, 15, 0, 2, true, true, 255, 0xFF0000L, "abc", 3, "9", "1", true, "", false,
                 0, 0, "", "", "[a-z]*", 42, "xyz", &collegato, true, true, 9999, "Comuni", "primo");
    EXPECT_EQ(c.ToolTipText(), ""); // argument 25 wins even when empty
    EXPECT_EQ(c.AlfaCase(), 1);
    EXPECT_FALSE(c.AutoSelect());
    EXPECT_EQ(c.Appearance(), 0);
    EXPECT_EQ(c.BackColor(), 255);
    EXPECT_EQ(c.ForeColor(), 0xFF0000L);
    EXPECT_EQ(c.BorderStyle(), 1);
    EXPECT_EQ(c.CarValidi(), "xyz");
    EXPECT_EQ(c.DataFormat(), ""); // format 15 given: the code preset keeps it
    EXPECT_EQ(c.DecimalDigits(), 2);
    EXPECT_TRUE(c.Locked());
    EXPECT_EQ(c.FormattedText(), "abc");
    EXPECT_EQ(c.MaxLength(), 20);
    EXPECT_EQ(c.MinLength(), 3);
    EXPECT_EQ(c.MaxValue(), "9");
    EXPECT_EQ(c.MinValue(), "1");
    EXPECT_TRUE(c.Obbligatorio());
    EXPECT_EQ(c.ValidMask(), "[a-z]*");
    EXPECT_EQ(c.WhatsThisHelpID(), 42);
    EXPECT_TRUE(c.CodKey());
    EXPECT_TRUE(c.Uscita());
    EXPECT_EQ(c.Tabella(), "Comuni");
    EXPECT_EQ(c.alignment(), 1);
    EXPECT_EQ(c.TxtLinked(), &collegato);
    // The linked field is set up by the same call but with its own values: length 15 and preset 0,
    // not the 20 and 1 given to the main field.
    EXPECT_EQ(collegato.MaxLength(), 15);
    EXPECT_EQ(collegato.gesData(), 0);
    EXPECT_EQ(collegato.DataType(), 0);
    EXPECT_TRUE(collegato.AutoSelect());
    EXPECT_EQ(collegato.Index(), 9999);

    // With both tooltip arguments filled, the one in position 25, counting the field itself, beats
    // the last one.
    usrText d;
    ImpostaCampo(d, 0, 0, 0, 99, 0, 1, 0, 0, 0, true, false, ColoreSfondoFinestra, ColoreTestoFinestra, "", 0, "",
                 "", false, "", true, 0, 0, "", "secondo", "", 0, "", nullptr, false, false, 9999, "", "primo");
    EXPECT_EQ(d.ToolTipText(), "secondo");
}

// The description's defaults are the neutral arguments of the windows' calls.
TEST_F(Formati, DescrizionePredefinitaComeArgomentiNeutri)
{
    // Runs the positional call and the description side by side. A default in Campo that drifts
    // from the neutral argument shows up as a difference under some preset.
    for (int preset = 0; preset < 20; ++preset) {
        usrText a, b;
        Imposta(a, Chiamata{.lunghezzaMax = 7, .preset = preset});
        ImpostaCampo(b, Campo{.lunghezzaMax = 7, .gesData = preset});
        EXPECT_EQ(b.alignment(), a.alignment()) << preset;
        EXPECT_EQ(b.DataType(), a.DataType()) << preset;
        EXPECT_EQ(b.DataFormat(), a.DataFormat()) << preset;
        EXPECT_EQ(b.MaxLength(), a.MaxLength()) << preset;
        EXPECT_EQ(b.MinLength(), a.MinLength()) << preset;
        EXPECT_EQ(b.BackColor(), a.BackColor()) << preset;
        EXPECT_EQ(b.Appearance(), a.Appearance()) << preset;
        EXPECT_EQ(b.BorderStyle(), a.BorderStyle()) << preset;
        EXPECT_EQ(b.AutoSelect(), a.AutoSelect()) << preset;
        EXPECT_EQ(b.Index(), a.Index()) << preset;
        EXPECT_EQ(b.isEnabled(), a.isEnabled()) << preset;
    }
}

} // namespace
