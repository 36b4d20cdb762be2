#include "forms/CifreControllo.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"
#include "tests/support/fixture.h"

using namespace modTextEditBox;
namespace ui = platform::ui;

namespace {

class Cifre : public tavro::test::TestBase {
protected:
    // A field set up with a preset and the neutral values.
    void Imposta(usrText& c, int preset, usrText* collegato = nullptr, int lunghezzaMax = 0)
    {
        ImpostaCampo(c, lunghezzaMax, preset, 0, 99, 1, 1, 0, 0, 0, true, false, ColoreSfondoFinestra,
                     ColoreTestoFinestra, QString(), 0, QString(), QString(), false, QString(), true, 0, 0,
                     QString(), QString(), QString(), 0, QString(), collegato, false, false, 9999, QString(),
                     QString());
    }
    void VerificaDomanda(int numero)
    {
        ASSERT_FALSE(dialoghi.Mostrati().empty());
        const auto& b = dialoghi.Mostrati().back();
        EXPECT_EQ(b.testo, numero == 114 ? "Partita IVA errata. Forzare inserimento?"
                                         : "Codice fiscale errato. Forzare inserimento?");
        EXPECT_EQ(b.titolo, "Richiesta");
        EXPECT_EQ(b.flags, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1);
    }
};

TEST_F(Cifre, CodiceFiscaleConTabelleUfficiali)
{
    struct {
        const char* codice;
        bool valido;
    } casi[] = {
        {"RSSMRA80A01H501U", true},
        {"RSSMRA85T10A562S", true},
        {"BNCGNN72M41F205R", true},
        {"rssmra80a01h501u", true},  // checked in capitals
        {"RSSMRA80A01H50MM", true},  // omocodia: the last digit 1 written M
        {"RSSMRA80A01H501V", false}, // wrong check letter
        {"RSSMRA80A01H502U", false}, // a changed digit
        {"RSSMRA80A01H501", false},  // 15 characters: the check letter is missing
        {"RSSMRA80A01H", false},
        {"RSSMRA80A01H5-1U", false}, // a sign outside the tables
    };
    for (const auto& c : casi) {
        bool chiedi = false;
        EXPECT_EQ(ControllaCodiceFiscale(c.codice, chiedi), c.valido) << c.codice;
    }
    EXPECT_EQ(CarattereControlloCodiceFiscale("ABCDEF12G34H567"), QChar('S'));
    EXPECT_EQ(CarattereControlloCodiceFiscale("AAAAAA00A00A000"), QChar('I'));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(Cifre, PartitaIva)
{
    struct {
        const char* numero;
        bool valido;
    } casi[] = {
        {"01234567897", true},
        {"12345678903", true},
        {"00000000000", true},
        {"01234567890", false}, // wrong check digit
        {"01234567997", false}, // a changed digit
        {"0123456789", false},  // ten digits
        {"0000000000A", false}, // a letter where the check digit goes is not a zero
        {"ABCDEFGHIJK", false}, // letters only
        {"0123A567897", false},
    };
    for (const auto& c : casi) {
        bool chiedi = false;
        EXPECT_EQ(ControllaPartitaIva(c.numero, chiedi), c.valido) << c.numero;
    }
    EXPECT_EQ(CifraControlloPartitaIva("0123456789"), 7);
    EXPECT_EQ(CifraControlloPartitaIva("1234567890"), 3);
}

TEST_F(Cifre, DomandaDiForzaturaSiTieneIlValore)
{
    bool chiedi = true;
    dialoghi.Rispondi(ui::vbYes);
    EXPECT_TRUE(ControllaPartitaIva("01234567890", chiedi));
    VerificaDomanda(114);
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(ControllaPartitaIva("01234567890", chiedi));
    dialoghi.Rispondi(ui::vbYes);
    EXPECT_TRUE(ControllaCodiceFiscale("RSSMRA80A01H501V", chiedi));
    VerificaDomanda(115);
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(ControllaCodiceFiscale("RSSMRA80A01H501V", chiedi));
    EXPECT_EQ(dialoghi.Mostrati().size(), 4u);
}

TEST_F(Cifre, SceltaDelControlloSecondoIlPreset)
{
    usrText cf, iva;
    Imposta(cf, 3);
    Imposta(iva, 4);
    // Eleven characters in the fiscal-code field are a VAT number: message 114.
    cf.LetFormattedText("01234567890");
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(ControllaCodice(cf));
    VerificaDomanda(114);
    // Twelve to fifteen characters fail as a fiscal code: message 115.
    cf.LetFormattedText("RSSMRA80A01H");
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(ControllaCodice(cf));
    VerificaDomanda(115);
    cf.LetFormattedText("rssmra80a01h501u");
    EXPECT_TRUE(ControllaCodice(cf));
    iva.LetFormattedText("01234567897");
    EXPECT_TRUE(ControllaCodice(iva));
    iva.LetFormattedText("01234567891");
    dialoghi.Rispondi(ui::vbYes);
    EXPECT_TRUE(ControllaCodice(iva));
    VerificaDomanda(114);
    EXPECT_EQ(dialoghi.Mostrati().size(), 3u);
}

TEST_F(Cifre, Ean13EIsbnCollegato)
{
    usrText ean7, isbn7, ean16, isbn16;
    Imposta(ean7, 7, &isbn7);
    Imposta(ean16, 16, &isbn16);
    EXPECT_EQ(isbn7.MaxLength(), 15);
    EXPECT_EQ(isbn7.gesData(), 0);

    ean7.LetFormattedText("9780306406157");
    EXPECT_TRUE(ControllaCodice(ean7));
    EXPECT_EQ(isbn7.text(), "0306406152");
    ean7.LetFormattedText("9780306406158"); // last digit changed
    EXPECT_FALSE(ControllaCodice(ean7));
    ean7.LetFormattedText("9780306406167"); // a digit changed
    EXPECT_FALSE(ControllaCodice(ean7));
    ean7.LetFormattedText("4006381333931"); // not a book: its nine digits still give a code
    EXPECT_TRUE(ControllaCodice(ean7));

    ean16.LetFormattedText("9780804429573");
    EXPECT_TRUE(ControllaCodice(ean16));
    EXPECT_EQ(isbn16.text(), "080442957X");
    ean16.LetFormattedText("978030640615"); // 12 digits: passes and empties the linked field
    EXPECT_TRUE(ControllaCodice(ean16));
    EXPECT_EQ(isbn16.text(), "");
    isbn16.LetFormattedText("x");
    ean16.LetFormattedText("97803064061A7");
    EXPECT_TRUE(ControllaCodice(ean16));
    EXPECT_EQ(isbn16.text(), "");
    ean16.LetFormattedText("9780306406158"); // 13 digits, wrong: refused
    EXPECT_FALSE(ControllaCodice(ean16));
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // A remainder of 0 gives the check 0, never 11.
    EXPECT_EQ(CarattereIsbn10("9780000000002"), "0000000000");
    EXPECT_EQ(CarattereIsbn10("9781000000009"), "1000000001");
    EXPECT_EQ(CarattereIsbn10("9781234567897"), "123456789X");
    EXPECT_EQ(CifraControlloEan13("400638133393"), 1);
}

TEST_F(Cifre, Isbn10XSoloComeCarattereDiControllo)
{
    struct {
        const char* codice;
        bool valido;
    } casi[] = {
        {"0306406152", true},
        {"080442957X", true},
        {"080442957x", true},
        {"0306406153", false}, // check changed
        {"0306416152", false}, // a digit changed
        {"030640615", false},  // nine characters
        {"X00000000X", false}, // 110 with X worth 10 anywhere: X is a check character only
        {"0X00000009", false},
        {"0000000000", true},
    };
    for (const auto& c : casi) EXPECT_EQ(ControllaIsbn10(c.codice), c.valido) << c.codice;
}

} // namespace
