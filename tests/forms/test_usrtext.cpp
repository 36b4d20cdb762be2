#include "core/Globali.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"
#include "tests/forms/frmDemoCampi.h"
#include "tests/support/fixture.h"
#include "tests/support/servizi_finti.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace modTextEditBox;
namespace ui = platform::ui;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& s, std::ostream* os) { *os << s.join(" | ").toStdString(); }

namespace {

class CampoTesto : public tavro::test::TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        f = std::make_unique<frmDemoCampi>();
        f->show();
        QApplication::setActiveWindow(f.get());
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    void TearDown() override
    {
        f.reset();
        tavro::test::Servizi().RigaCodice = nullptr;
        tavro::test::Servizi().DaChiave = nullptr;
        tavro::test::Servizi().Risposta = nullptr;
        ColoreInput = 0;
        TestBase::TearDown();
    }
    usrText* C(int preset) { return f->txtCampo[preset]; }
    // Puts the focus in a field with the given text, as typed earlier.
    void Entra(usrText* c, const QString& testo = QString())
    {
        c->SetFocus();
        c->LetFormattedText(testo);
        ASSERT_TRUE(c->txtEDIT()->hasFocus()) << c->objectName().toStdString();
    }
    // Typed keys; characters outside ASCII arrive as the key of an accented letter.
    void Digita(usrText* c, const QString& tasti)
    {
        for (QChar ch : tasti) {
            if (ch.unicode() < 128) {
                QTest::keyClick(c->txtEDIT(), ch.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Press, c->txtEDIT(), Qt::Key_Egrave, QString(ch), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, c->txtEDIT(), Qt::Key_Egrave, QString(ch), Qt::NoModifier);
            }
        }
    }
    // The key goes down in the field and comes up wherever the focus went.
    void Tab(usrText* c)
    {
        QTest::keyPress(c->txtEDIT(), Qt::Key_Tab);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QWidget* Fuoco() { return QApplication::focusWidget(); }
    bool HaFuoco(usrText* c) { return Fuoco() == c->txtEDIT(); }
    // A click delivered as the window system does, through the window.
    void ClicFinestra(QWidget* w)
    {
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, w->mapTo(f.get(), w->rect().center()));
    }
    void Configura(usrText* c, int preset, int tipoDato, const QString& max = QString(),
                   const QString& min = QString(), int formato = 0)
    {
        ImpostaCampo(*c, 0, preset, 0, 99, 1, 1, formato, tipoDato, 0, true, false, ColoreSfondoFinestra,
                     ColoreTestoFinestra, QString(), 0, max, min, false, QString(), true, 0, 0, QString(), QString(),
                     QString(), 0, QString(), nullptr, false, false, 9999, QString(), QString());
    }

    std::unique_ptr<frmDemoCampi> f;
};

TEST_F(CampoTesto, FiltroDeiTastiPerTipoDiValore)
{
    usrText* decimale = C(0);
    Configura(decimale, 20, 6);
    struct {
        usrText* campo;
        const char* tasti;
        const char* atteso;
    } casi[] = {
        {C(0), "-1.5.2x", "-1,52"}, // 6: "." becomes ",", one separator, "-" only first
        {C(0), "1-", "1"},
        {C(16), "aB3-,%", "aB3-,%"},    // 0: anything
        {C(1), "a1-\xc3\xa8_Z", "a1Z"}, // 1: digits and A-Z a-z only (no accented letters)
        {C(18), "12a.3", "123"},        // 2: digits
        {C(17), "ab1C\xc3\xa0", "abC"}, // 3: letters
        {C(8), "12aXx-", "12Xx"},       // 4: CarValidi, case matters
        {C(5), "-12-3", "-123"},        // 5: "-" only into an empty field
        {C(5), "1-2", "12"},
        {C(11), "01/02x2003", "01/022003"}, // 7: digits and "/"
        {C(12), "08:3a0", "08:30"},         // 8: digits and ":"
        {C(14), "1-2,3,4.5", "1-2,345"},    // 9: "-" anywhere, one separator, no "."
        {C(19), "1.5.6,7", "1,567"},        // 10: "." becomes ","
    };
    for (const auto& c : casi) {
        Entra(c.campo);
        Digita(c.campo, QString::fromUtf8(c.tasti));
        EXPECT_EQ(c.campo->text(), QString::fromUtf8(c.atteso)) << c.campo->objectName().toStdString() << " "
                                                                << c.tasti;
        c.campo->LetFormattedText("");
    }
}

TEST_F(CampoTesto, LunghezzaMassimaEIncolla)
{
    usrText* cifre = C(18);
    cifre->LetMaxLength(5);
    Entra(cifre, "12345");
    cifre->txtEDIT()->setCursorPosition(5);
    Digita(cifre, "6");
    EXPECT_EQ(cifre->text(), "12345");
    cifre->txtEDIT()->selectAll();
    Digita(cifre, "9");
    EXPECT_EQ(cifre->text(), "9");
    // Pasted text passes the same filter as typed keys, up to the limit.
    QApplication::clipboard()->setText("1a2 b3\t45678");
    QTest::keyClick(cifre->txtEDIT(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cifre->text(), "91234");
    usrText* intero = C(5);
    Entra(intero, "12");
    intero->txtEDIT()->setCursorPosition(0);
    QApplication::clipboard()->setText("-3");
    QTest::keyClick(intero->txtEDIT(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(intero->text(), "312"); // "-" only into an empty field
    // Setting a longer text keeps the first MaxLength characters.
    cifre->LetFormattedText("123456789");
    EXPECT_EQ(cifre->text(), "12345");
}

TEST_F(CampoTesto, InvioPassaAlCampoSuccessivoComeTab)
{
    Entra(C(16), "abc");
    QTest::keyClick(C(16)->txtEDIT(), Qt::Key_Return);
    EXPECT_EQ(C(16)->text(), "abc");
    ASSERT_TRUE(Fuoco());
    EXPECT_EQ(Fuoco()->parentWidget()->objectName(), "txtIsbnDaEan");
    EXPECT_TRUE(HaFuoco(f->txtIsbnDaEan));
    QTest::keyClick(Fuoco(), Qt::Key_Enter);
    EXPECT_TRUE(HaFuoco(C(17)));
    QTest::keyClick(Fuoco(), Qt::Key_Backtab);
    EXPECT_TRUE(HaFuoco(f->txtIsbnDaEan));
    QTest::keyClick(Fuoco(), Qt::Key_Tab);
    EXPECT_TRUE(HaFuoco(C(17)));
}

TEST_F(CampoTesto, CompletamentoDiDateEOre)
{
    // The text after leaving, or after the refusal (the completion may have rewritten it).
    struct {
        int preset;
        const char* digitato;
        const char* testo;
        bool accettato;
    } casi[] = {
        {11, "010203", "01/02/2003", true},
        {11, "01022003", "01/02/2003", true},
        {11, "1/2/2003", "01/02/2003", true},
        {11, "010230", "01/02/1930", true},
        {11, "311229", "31/12/2029", true},
        {11, "29022004", "29/02/2004", true},
        {11, "1/2/03", "1/2/03", false},
        {11, "31/02/2003", "31/02/2003", false},
        {11, "0102031", "0102031", false},
        {11, "01/0203", "01/0203", false},
        {11, "01011699", "01/01/1699", false},
        {11, "", "", true},
        {12, "8", "8", false},
        {12, "08", "08:00", true},
        {12, "0830", "08:30", true},
        {12, "8:30", "8:30", false},
        {12, "08:30", "08:30", true},
        {12, "2400", "2400", false},
        {12, "2359", "23:59", true},
        {12, "0860", "0860", false},
    };
    for (const auto& c : casi) {
        usrText* campo = C(c.preset);
        Entra(campo);
        Digita(campo, c.digitato);
        // A refusal says why, once.
        if (!c.accettato) dialoghi.Rispondi(ui::vbOK);
        Tab(campo);
        SCOPED_TRACE(c.digitato);
        EXPECT_EQ(!HaFuoco(campo), c.accettato);
        EXPECT_EQ(campo->text(), c.testo);
        campo->LetFormattedText("");
        Tab(campo);
    }
    EXPECT_EQ(dialoghi.RisposteInattese(), 0u);
    // A refused date or time names its field.
    for (const auto& b : dialoghi.Mostrati())
        EXPECT_TRUE(b.testo == QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti\n"
                                              "Campo \"11 - Data\".") ||
                    b.testo == QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti\n"
                                              "Campo \"12 - Ora\"."))
            << b.testo.toStdString();
}

TEST_F(CampoTesto, SenzaLocaleDiSistemaLeConvenzioniItaliane)
{
    // The suite runs once more under LANG=C.UTF-8: the machine's own locale
    // gives the Italian conventions when it is C or POSIX.
    platform::regional::ImpostaConvenzioni();
    if (QLocale::system().language() == QLocale::C) EXPECT_EQ(QLocale().language(), QLocale::Italian);
    struct {
        QLocale sistema;
        QChar decimale, data;
    } casi[] = {
        {QLocale::c(), ',', '/'},
        {QLocale(QLocale::Italian, QLocale::Switzerland), '.', '.'},
        {QLocale(QLocale::German, QLocale::Germany), ',', '.'},
    };
    for (const auto& c : casi) {
        platform::regional::ImpostaConvenzioni(c.sistema);
        EXPECT_EQ(platform::regional::SeparatoreDecimale(), c.decimale) << c.sistema.name().toStdString();
        EXPECT_EQ(platform::regional::SeparatoreData(), c.data) << c.sistema.name().toStdString();
    }
    // Under C a date and a decimal are typed as in Italy and accepted.
    platform::regional::ImpostaConvenzioni(QLocale::c());
    LeggiSeparatoriRegionali();
    Configura(C(0), 20, 6);
    struct {
        usrText* campo;
        const char* digitato;
        const char* testo;
    } digitati[] = {{C(11), "01/02/2003", "01/02/2003"}, {C(11), "010203", "01/02/2003"}};
    Entra(C(0));
    Digita(C(0), "12.5");
    EXPECT_EQ(C(0)->text(), "12,5");
    C(0)->LetFormattedText("");
    for (const auto& d : digitati) {
        Entra(d.campo);
        Digita(d.campo, d.digitato);
        Tab(d.campo);
        EXPECT_FALSE(HaFuoco(d.campo)) << d.digitato;
        EXPECT_EQ(d.campo->text(), d.testo);
        d.campo->LetFormattedText("");
    }
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    LeggiSeparatoriRegionali();
}

TEST_F(CampoTesto, DecimaliEIntervalli)
{
    usrText* dec = C(0);
    Configura(dec, 20, 6, "99,99", "-1", 15);
    Entra(dec);
    Digita(dec, ",5");
    Tab(dec);
    EXPECT_FALSE(HaFuoco(dec));
    EXPECT_EQ(dec->text(), "0,5");

    int conferme = 0, rivalidate = 0;
    QObject::connect(dec, &usrText::Conferma, [&] { ++conferme; });
    QObject::connect(dec, &usrText::RiValidate, [&](bool&) { ++rivalidate; });
    // The upper bound reads with a point as decimal mark: "99,99" is 99.
    struct {
        const char* valore;
        bool accettato;
    } casi[] = {
        {"99", true},
        {"99,5", false},
        {"-1", true},
        {"-1,5", false},
        {"-", false},
        {"0", true},
    };
    for (const auto& c : casi) {
        Entra(dec, c.valore);
        if (!c.accettato) dialoghi.Rispondi(ui::vbOK);
        Tab(dec);
        EXPECT_EQ(!HaFuoco(dec), c.accettato) << c.valore;
    }
    // The range as the field reads it; a text that is no number gets message 100.
    ASSERT_EQ(dialoghi.Mostrati().size(), 3u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Il valore deve essere compreso tra -1 e 99."));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Controllo valori"));
    EXPECT_EQ(dialoghi.Mostrati()[2].testo, QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
    dialoghi.Azzera();
    // Refused values got neither Conferma nor RiValidate, and the host was not asked to refuse them.
    EXPECT_EQ(conferme, 3);
    EXPECT_EQ(rivalidate, 3);

    usrText* intero = C(5);
    Configura(intero, 5, 0, "100", "1");
    struct {
        const char* valore;
        bool accettato;
    } interi[] = {
        {"150", false},
        {"0", false},
        {"1", true},
        {"100", true},
        {"99999999999", false},
    };
    for (const auto& c : interi) {
        Entra(intero, c.valore);
        if (!c.accettato) dialoghi.Rispondi(ui::vbOK);
        Tab(intero);
        EXPECT_EQ(!HaFuoco(intero), c.accettato) << c.valore;
    }
    ASSERT_EQ(dialoghi.Mostrati().size(), 3u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Il valore deve essere compreso tra 1 e 100."));
    intero->LetFormattedText("50");
    Tab(intero);
    usrText* senzaLimiti = C(6);
    Configura(senzaLimiti, 20, 5);
    for (const char* v : {"2147483647", "-2147483648"}) {
        Entra(senzaLimiti, v);
        Tab(senzaLimiti);
        EXPECT_FALSE(HaFuoco(senzaLimiti)) << v;
    }
    Entra(senzaLimiti, "2147483648");
    dialoghi.Rispondi(ui::vbOK);
    Tab(senzaLimiti);
    EXPECT_TRUE(HaFuoco(senzaLimiti));
    senzaLimiti->LetFormattedText("1");
    Tab(senzaLimiti);

    // One bound alone; a typed point in a decimal field is the regional separator.
    usrText* soloMassimo = C(14);
    Configura(soloMassimo, 14, 9, "100");
    Entra(soloMassimo);
    Digita(soloMassimo, "12.5");
    EXPECT_EQ(soloMassimo->text(), "12,5");
    Tab(soloMassimo);
    EXPECT_FALSE(HaFuoco(soloMassimo));
    Entra(soloMassimo);
    QTest::keyClick(soloMassimo->txtEDIT(), '1');
    QTest::keyClick(soloMassimo->txtEDIT(), Qt::Key_Period, Qt::KeypadModifier);
    Digita(soloMassimo, "5");
    EXPECT_EQ(soloMassimo->text(), "1,5");
    soloMassimo->LetFormattedText("100,5");
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    Tab(soloMassimo);
    EXPECT_TRUE(HaFuoco(soloMassimo));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QString::fromUtf8("Il valore non può essere superiore a 100."));
    soloMassimo->LetFormattedText("100");
    Tab(soloMassimo);
    EXPECT_FALSE(HaFuoco(soloMassimo));
}

TEST_F(CampoTesto, ObbligatorioLunghezzaMinimaEMaschera)
{
    usrText* c = C(16);
    c->LetMinLength(11);
    Entra(c);
    Tab(c);
    EXPECT_FALSE(HaFuoco(c)); // blank and not mandatory: accepted
    Entra(c, "abcde");
    dialoghi.Rispondi(ui::vbOK);
    Tab(c);
    EXPECT_TRUE(HaFuoco(c));
    c->LetObbligatorio(true);
    c->LetMinLength(0);
    Entra(c, "   ");
    dialoghi.Rispondi(ui::vbOK);
    Tab(c);
    EXPECT_TRUE(HaFuoco(c));
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
    dialoghi.Azzera();
    c->LetValidMask("[A-C]#?*[!x]");
    struct {
        const char* valore;
        bool ok;
    } maschere[] = {
        {"A1zzzy", true},
        {"B9-a", true},
        {"D1zz", false},
        {"A1zx", false},
        {"a1zy", false},
        {"A1", false},
    };
    for (const auto& m : maschere) {
        Entra(c, m.valore);
        if (!m.ok) dialoghi.Rispondi(ui::vbOK);
        Tab(c);
        EXPECT_EQ(!HaFuoco(c), m.ok) << m.valore;
    }
    EXPECT_EQ(dialoghi.RisposteInattese(), 0u);
}

TEST_F(CampoTesto, ValoreErratoTieneIlFuocoControClicEScorciatoie)
{
    usrText* data = C(11);
    Entra(data, "310203x");
    // Each refused attempt below says why, once.
    for (int i = 0; i < 6; ++i) dialoghi.Rispondi(ui::vbOK);
    // A click on a button (through the window, as the system delivers it)
    // does not press it, and the focus stays.
    ClicFinestra(f->cmdConferma);
    EXPECT_EQ(f->Premuto, 0);
    EXPECT_TRUE(HaFuoco(data));
    // A click on another field does not move there.
    ClicFinestra(C(16)->txtEDIT());
    EXPECT_TRUE(HaFuoco(data));
    // The same clicks delivered straight to the widgets.
    QTest::mouseClick(f->cmdConferma, Qt::LeftButton);
    EXPECT_EQ(f->Premuto, 0);
    EXPECT_TRUE(HaFuoco(data));
    QTest::mouseClick(C(16)->txtEDIT(), Qt::LeftButton);
    EXPECT_TRUE(HaFuoco(data));
    // The button's shortcut does not act either.
    QTest::keyClick(data->txtEDIT(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(f->Premuto, 0);
    EXPECT_TRUE(HaFuoco(data));
    // Moving the focus from code: it comes back.
    C(16)->SetFocus();
    EXPECT_TRUE(HaFuoco(data));
    EXPECT_EQ(data->text(), "310203x");
    EXPECT_EQ(dialoghi.Mostrati().size(), 6u);
    EXPECT_EQ(dialoghi.RisposteInattese(), 0u);

    // Once the value is right, the click acts and the value is completed.
    data->LetFormattedText("310103");
    ClicFinestra(f->cmdConferma);
    EXPECT_EQ(f->Premuto, 1);
    EXPECT_EQ(Fuoco(), f->cmdConferma);
    EXPECT_EQ(data->text(), "31/01/2003");
    Entra(data, "010203");
    QTest::mouseClick(C(16)->txtEDIT(), Qt::LeftButton);
    EXPECT_TRUE(HaFuoco(C(16)));
    EXPECT_EQ(data->text(), "01/02/2003");
}

// The refusal's message box may take the release of the refused click: the
// next click must still act.
TEST_F(CampoTesto, DopoIlMessaggioIlClicSuccessivoAgisce)
{
    usrText* data = C(11);
    Entra(data, "310203x");
    dialoghi.Rispondi(ui::vbOK);
    const QPoint punto = f->cmdConferma->mapTo(f.get(), f->cmdConferma->rect().center());
    QTest::mousePress(f->windowHandle(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(HaFuoco(data));
    data->LetFormattedText("310103");
    QTest::mousePress(f->windowHandle(), Qt::LeftButton, {}, punto);
    QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(f->Premuto, 1);
}

TEST_F(CampoTesto, UnPulsanteCheNonValidaAgisceAncheConUnValoreErrato)
{
    // A cancel button must always let the user abandon an entry.
    f->cmdConferma->setProperty("CausesValidation", false);
    usrText* data = C(11);
    Entra(data, "310203x");
    ClicFinestra(f->cmdConferma);
    EXPECT_EQ(f->Premuto, 1);
    // Any other control still meets the validation.
    Entra(data, "310203x");
    dialoghi.Rispondi(ui::vbOK);
    ClicFinestra(C(16)->txtEDIT());
    EXPECT_TRUE(HaFuoco(data));
}

TEST_F(CampoTesto, EventiNellOrdine)
{
    usrText* c = C(1);
    c->LetTabella("Comuni");
    QStringList eventi;
    bool trovato = true, valido = true, annulla = false;
    tavro::test::Servizi().RigaCodice = [&](QWidget* finestra, const QString& tabella, usrText& campo,
                                            const QString& codice) {
        EXPECT_EQ(finestra, f.get());
        EXPECT_EQ(tabella, "Comuni");
        EXPECT_EQ(&campo, c);
        EXPECT_EQ(codice, "");
        eventi << "LeggiRigaCodice";
        return trovato;
    };
    QObject::connect(c, &usrText::DisplayDes, [&] { eventi << "DisplayDes"; });
    QObject::connect(c, &usrText::Conferma, [&] { eventi << "Conferma"; });
    QObject::connect(c, &usrText::RiValidazione, [&](bool& v) {
        EXPECT_TRUE(v);
        eventi << "RiValidazione";
        v = valido;
    });
    QObject::connect(c, &usrText::RiValidate, [&](bool& a) {
        EXPECT_FALSE(a);
        eventi << "RiValidate";
        a = annulla;
    });
    QObject::connect(c, &usrText::Cambia, [&] { eventi << "Cambia"; });
    QObject::connect(c, &usrText::MouseUp, [&](short b, short s, float x, float y) {
        eventi << QStringLiteral("MouseUp %1 %2").arg(b).arg(s);
        EXPECT_GT(x, 0);
        EXPECT_GT(y, 0);
    });

    Entra(c);
    Digita(c, "ab");
    QTest::keyClick(c->txtEDIT(), Qt::Key_CapsLock);
    QTest::mouseClick(c->txtEDIT(), Qt::RightButton, Qt::ShiftModifier);
    Tab(c);
    EXPECT_EQ(eventi, QStringList({"Cambia", "Cambia", "MouseUp 2 1", "RiValidazione", "LeggiRigaCodice",
                                   "DisplayDes", "Conferma", "RiValidate"}));
    EXPECT_EQ(c->text(), "AB"); // code format on leaving
    EXPECT_EQ(c->ForeColor(), ColoreTestoFinestra);

    // A code not found is shown in red and refused, the message naming the field.
    eventi.clear();
    trovato = false;
    Entra(c, "zz");
    dialoghi.Rispondi(ui::vbOK);
    Tab(c);
    EXPECT_TRUE(HaFuoco(c));
    EXPECT_EQ(c->ForeColor(), 255);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().testo.toStdString(),
              QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti\n"
                             "Campo \"1 - Codice\": il codice zz non esiste nell'elenco.")
                  .toStdString());
    c->LetFormattedText("");

    // The host refuses in RiValidazione: no lookup, no Conferma.
    eventi.clear();
    trovato = true;
    valido = false;
    Entra(c, "x");
    Tab(c);
    EXPECT_TRUE(HaFuoco(c));
    EXPECT_EQ(eventi, QStringList({"RiValidazione", "Cambia"})); // Tab comes up in the field
    // ... or in RiValidate.
    eventi.clear();
    valido = true;
    annulla = true;
    Tab(c);
    EXPECT_TRUE(HaFuoco(c));
    EXPECT_EQ(eventi,
              QStringList({"RiValidazione", "LeggiRigaCodice", "DisplayDes", "Conferma", "RiValidate", "Cambia"}));
    annulla = false;
    Tab(c);
    EXPECT_FALSE(HaFuoco(c));
}

TEST_F(CampoTesto, CampoChiave)
{
    usrText* c = C(1);
    c->LetCodKey(true);
    int risposta = 0, letture = 0;
    tavro::test::Servizi().DaChiave = [&](QWidget* finestra) {
        EXPECT_EQ(finestra, f.get());
        ++letture;
    };
    tavro::test::Servizi().Risposta = [&] { return risposta; };
    bool conferma = false, rivalidate = false;
    QObject::connect(c, &usrText::Conferma, [&] { conferma = true; });
    QObject::connect(c, &usrText::RiValidate, [&](bool&) { rivalidate = true; });

    Entra(c);
    Tab(c); // blank key without Uscita
    EXPECT_TRUE(HaFuoco(c));
    risposta = 7; // creation refused
    Entra(c, "K1");
    Tab(c);
    EXPECT_TRUE(HaFuoco(c));
    risposta = 6;
    Tab(c);
    EXPECT_FALSE(HaFuoco(c));
    EXPECT_TRUE(HaFuoco(C(2)));
    EXPECT_FALSE(c->Enabled()); // an accepted key can no longer be edited
    EXPECT_FALSE(conferma || rivalidate);
    EXPECT_EQ(letture, 3);

    // With Uscita, a key read without a question stays editable.
    c->LetEnabled(true);
    c->LetUscita(true);
    risposta = 0;
    Entra(c, "K2");
    Tab(c);
    EXPECT_TRUE(HaFuoco(C(2)));
    EXPECT_TRUE(c->Enabled());
}

TEST_F(CampoTesto, ColoreDiInputEFormatoAllUscita)
{
    ColoreInput = 0x80FFFF; // light yellow, red in the low byte
    usrText* c = C(14);
    EXPECT_EQ(c->BackColor(), ColoreSfondoFinestra);
    Entra(c);
    EXPECT_EQ(c->BackColor(), 0x80FFFFL);
    EXPECT_EQ(c->txtEDIT()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    Digita(c, "-1234,56");
    Tab(c);
    EXPECT_EQ(c->BackColor(), ColoreSfondoFinestra);
    EXPECT_EQ(c->text(), "-1.234,6");
    // A message box in between is not a new entry: the selection stays.
    QTest::keyClick(Fuoco(), Qt::Key_Backtab);
    ASSERT_TRUE(HaFuoco(c));
    c->LetSelStart(1);
    QWidget altra;
    altra.show();
    QApplication::setActiveWindow(&altra);
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    QApplication::setActiveWindow(f.get());
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    ASSERT_TRUE(HaFuoco(c));
    EXPECT_EQ(c->SelLength(), 0);
    EXPECT_EQ(c->BackColor(), 0x80FFFFL);
    Tab(c);
    // The first field of a window that opens is entered like any other.
    frmDemoCampi seconda;
    seconda.show();
    QApplication::setActiveWindow(&seconda);
    seconda.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&seconda));
    ASSERT_EQ(QApplication::focusWidget(), seconda.txtCampo[0]->txtEDIT());
    EXPECT_EQ(seconda.txtCampo[0]->BackColor(), 0x80FFFFL);
    seconda.close();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // AutoSelect selects the whole text on entry.
    QTest::keyClick(Fuoco(), Qt::Key_Backtab);
    ASSERT_TRUE(HaFuoco(c));
    EXPECT_EQ(c->SelLength(), c->text().size());
    // By a click too: what is typed replaces the "0", it is not added to it.
    c->LetFormattedText("0");
    Tab(c);
    ASSERT_FALSE(HaFuoco(c));
    ClicFinestra(c->txtEDIT());
    ASSERT_TRUE(HaFuoco(c));
    EXPECT_EQ(c->SelLength(), c->text().size());
    Digita(c, "480");
    EXPECT_EQ(c->text(), "480");
}

TEST_F(CampoTesto, CodiceFiscaleEPartitaIvaNellaFinestra)
{
    usrText* cf = C(3);
    Entra(cf);
    Digita(cf, "rssmra80a01h501v");
    dialoghi.Rispondi(ui::vbNo);
    Tab(cf);
    EXPECT_TRUE(HaFuoco(cf));
    EXPECT_EQ(dialoghi.Mostrati().back().testo, "Codice fiscale errato. Forzare inserimento?");
    dialoghi.Rispondi(ui::vbYes);
    Tab(cf);
    EXPECT_FALSE(HaFuoco(cf));
    EXPECT_EQ(cf->text(), "RSSMRA80A01H501V"); // kept as typed, shown in capitals
    // A click on the button asks once; No keeps the focus and the button does not act.
    Entra(cf, "rssmra80a01h501v");
    dialoghi.Rispondi(ui::vbNo);
    ClicFinestra(f->cmdConferma);
    EXPECT_TRUE(HaFuoco(cf));
    dialoghi.Rispondi(ui::vbNo);
    QTest::mouseClick(f->cmdConferma, Qt::LeftButton);
    EXPECT_TRUE(HaFuoco(cf));
    EXPECT_EQ(f->Premuto, 0);
    EXPECT_EQ(dialoghi.Mostrati().size(), 4u);
    dialoghi.Azzera();
    Entra(cf, "rssmra80a01h501u");
    Tab(cf);
    EXPECT_FALSE(HaFuoco(cf));
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    usrText* iva = C(4);
    Entra(iva);
    Digita(iva, "01234567890");
    dialoghi.Rispondi(ui::vbNo);
    Tab(iva);
    EXPECT_TRUE(HaFuoco(iva));
    EXPECT_EQ(dialoghi.Mostrati().back().testo, "Partita IVA errata. Forzare inserimento?");
    iva->LetFormattedText("01234567897");
    Tab(iva);
    EXPECT_FALSE(HaFuoco(iva));
    EXPECT_EQ(iva->text(), "01234567897");

    // EAN-13 into the linked ten-character field; a wrong EAN is refused silently.
    usrText* ean = C(7);
    Entra(ean, "9780306406158");
    Tab(ean);
    EXPECT_TRUE(HaFuoco(ean));
    ean->LetFormattedText("9780306406157");
    Tab(ean);
    EXPECT_EQ(f->txtIsbnDaEan7->text(), "0306406152");
    usrText* isbn = C(8);
    Entra(isbn);
    Digita(isbn, "080442957x");
    Tab(isbn);
    EXPECT_FALSE(HaFuoco(isbn));
    EXPECT_EQ(isbn->text(), "080442957X");
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
}

TEST_F(CampoTesto, AspettoEDisposizione)
{
    usrText c(f.get());
    c.setGeometry(0, 0, 200, 24);
    c.show();
    const int striscia = qMax(1, qRound(25.0 * c.logicalDpiX() / 1440.0));
    EXPECT_EQ(c.txtEDIT()->geometry(), QRect(striscia, 0, 200 - striscia, 24));
    c.LetAppearance(0);
    EXPECT_EQ(c.txtEDIT()->geometry(), QRect(0, 0, 200, 24));
    // Every preset of the window is set up; the read-only one is grey and disabled.
    EXPECT_FALSE(C(15)->Enabled());
    EXPECT_EQ(C(15)->BackColor(), 0xE0E0E0L);
    EXPECT_EQ(C(13)->txtEDIT()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(C(9)->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(f->txtIsbnDaEan->MaxLength(), 15);
}

TEST_F(CampoTesto, FinestraDelCampoAncheInUnaFinestraFiglia)
{
    QMdiArea area;
    auto* form = new QWidget;
    auto* riquadro = new QWidget(form);
    auto* c = new usrText(riquadro);
    area.addSubWindow(form);
    EXPECT_EQ(c->Parent(), form);
    EXPECT_EQ(C(3)->Parent(), f.get());
}

} // namespace
