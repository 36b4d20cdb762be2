// The safety-cost estimate: item totals, the site total after each save and
// delete into the window, the site window and the site row, the catalogue
// pick, the refusals, and the report rendered to PDF.
#include "core/Globali.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/printer/anteprima.h"
#include "platform/printer/stampante.h"
#include "siteplan/finestre/frmStimaCosti.h"
#include "forms/TestiTagliati.h"
#include "tests/core/dbcore.h"
#include "tests/support/cantiere_aperto_finto.h"
#include "tests/support/digita.h"
#include "tests/support/griglie_intere.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace tavro::test;
namespace ui = platform::ui;
namespace fw = ModSicurCant;

namespace {

// The site window with the amount field the estimate fills, formatted as there.
class CantiereConImporto : public CantiereApertoFinto {
public:
    // Created with the window as its parent, so findChild reaches it and it is destroyed with the
    // window.
    usrText* sic = new usrText(this);
    // The amount arrives as ready text, so whatever ImportoSito reads back is the string the
    // estimate sent, after this field's own formatting.
    void MostraCostiSicurezza(const QString& importo) override { sic->LetText(importo); }
};

// Each test starts from site 7 in the database. The site window is optional: tests that need it
// call SitoAperto before Apri, and both windows are held by QPointer so a test may delete one
// early.
class StimaCostiTest : public DbCore {
protected:
    void SetUp() override
    {
        // The base class goes first because the insert below already needs ConnessioneDati.
        DbCore::SetUp();
        // 999 is a marker that no total in these tests produces, so reading it back proves that
        // the site row was not written.
        ConnessioneDati->Execute(
            QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantImpLavoriSic) VALUES (7, 'Scuola media', 999)"));
    }
    void TearDown() override
    {
        // A QPointer turns null when its object is deleted, and deleting null does nothing, so
        // this also holds for tests that never opened a window or already closed it. The estimate
        // goes before the site window it writes into.
        delete f.data();
        delete cantiere.data();
        // The PDF test installs a callback that captures its own local variables by reference. It
        // has to be removed before another test could call it with those variables gone.
        platform::printer::ImpostaAnteprima({});
        // The recordset is global, so it is emptied here, before the base class teardown, and does
        // not carry rows from one test into the next.
        fw::RecordsetForm = platform::db::Recordset();
        DbCore::TearDown();
    }
    // The site window's two controls the estimate uses.
    void SitoAperto()
    {
        auto* aperto = new CantiereConImporto;
        cantiere = aperto;
        usrText* sic = aperto->sic;
        // ImportoSito looks the field up by this name; a different name would make findChild
        // return null.
        sic->setObjectName(QStringLiteral("txtImpLavoriSic"));
        modTextEditBox::Campo c;
        c.lunghezzaMax = 14;
        c.gesData = modTextEditBox::PresetDecimale;
        c.formato = modTextEditBox::FormatoImporto;
        c.decimali = 2;
        modTextEditBox::ImpostaCampo(*sic, c);
        aperto->nome = QStringLiteral("Scuola media di via Roma");
        cantiere->show();
    }
    // Needs SitoAperto first, since both the window and the field found in it are dereferenced
    // without a check.
    QString ImportoSito() const { return cantiere->findChild<usrText*>(QStringLiteral("txtImpLavoriSic"))->text(); }
    // Reads the site row itself, independently of both windows, so a test can tell a total that
    // was stored from one that is merely displayed.
    double Memorizzato() const
    {
        return ConnessioneDati->Execute(QStringLiteral("SELECT CantImpLavoriSic FROM Cantieri WHERE CantCod = 7"))
            .Fields(0)
            .toDouble();
    }
    // The site code must be set as a property before Form_Load, which loads that site's items. An
    // earlier estimate is not deleted here, so a test that opens a second one deletes the first
    // itself.
    frmStimaCosti* Apri(long cantCod = 7)
    {
        f = new frmStimaCosti;
        f->setProperty("CantCod", QVariant::fromValue(cantCod));
        f->Form_Load();
        f->show();
        return f;
    }
    // Starts a new item with button 4 and fills it without leaving the fields, so no validation
    // runs and the item total is not brought up to date before the save. Nothing is stored until
    // button 0 is clicked; button 1 drops the item.
    void Voce(const QString& des, const QString& qta, const QString& prezzo)
    {
        f->cmdOper[4]->click();
        f->txtDes->setText(des);
        f->txtQta->LetText(qta);
        f->txtImpUni->LetText(prezzo);
    }
    // Makes the row current and then calls the reading method directly, so the fields are loaded
    // without simulating a mouse click.
    void Riga(int r)
    {
        f->Grid->setCurrentIndex(f->Grid->model()->index(r, 0));
        f->LeggiRigaGriglia();
    }
    QPointer<frmStimaCosti> f;
    QPointer<QWidget> cantiere;
};

// One sequence in which every step builds on the rows left by the one before: empty site, first
// item, catalogue item, a dropped item, then the deletions down to an empty site again.
TEST_F(StimaCostiTest, VociTotaliDopoRegistraEdElimina)
{
    SitoAperto();
    Apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stima dei costi della sicurezza"));
    EXPECT_LE(f->width(), 1024);
    EXPECT_LE(f->height(), 768);
    // No items: the total shows 0, printing is off; the site window gets the
    // total at once, the site row is not written by opening.
    EXPECT_EQ(f->lblImpTotCostiSicurezza->text(), QStringLiteral("0,00"));
    EXPECT_EQ(ImportoSito(), QString());
    EXPECT_FALSE(f->cmdStampa->isEnabled());
    EXPECT_FALSE(f->Grid->isEnabled());
    EXPECT_EQ(Memorizzato(), 999.0);

    // 3 x 12,5 = 37,5, recomputed before the save even with no validation.
    Voce(QStringLiteral("Recinzione di cantiere"), QStringLiteral("3"), QStringLiteral("12,5"));
    // The item is typed but not yet saved, so there is still nothing to print.
    EXPECT_FALSE(f->cmdStampa->isEnabled());
    f->cmdOper[0]->click();
    EXPECT_EQ(f->FlagOper, fw::OperChiave);
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT * FROM Costi_Cantiere"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(QStringLiteral("CocaCantCod")).toLongLong(), 7);
    EXPECT_EQ(rs.Fields(QStringLiteral("CocaQta")).toDouble(), 3.0);
    EXPECT_EQ(rs.Fields(QStringLiteral("CocaImpUni")).toDouble(), 12.5);
    EXPECT_EQ(rs.Fields(QStringLiteral("CocaImpTot")).toDouble(), 37.5);
    EXPECT_EQ(f->lblImpTotCostiSicurezza->text(), QStringLiteral("37,50"));
    EXPECT_EQ(ImportoSito(), QStringLiteral("37,50"));
    EXPECT_EQ(Memorizzato(), 37.5);
    EXPECT_TRUE(f->cmdStampa->isEnabled());

    // A catalogue item: a quantity already typed stays, the price comes with
    // its cents, the item total follows the pick at once.
    f->cmdOper[4]->click();
    f->txtQta->LetText(QStringLiteral("2"));
    // Stands for the row chosen in the catalogue: code, description and price. It is global and
    // must be filled before the handler that reads it is called.
    fw::RigaScelta = {QStringLiteral("4"), QStringLiteral("Cartellonistica"), QStringLiteral("10,257")};
    f->txtCosiId_DisplayDes();
    EXPECT_EQ(f->txtQta->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtImpUni->text(), QStringLiteral("10,26"));
    // The price is rounded before it is multiplied: 2 x 10,26 = 20,52. Multiplying the unrounded
    // 10,257 would give 20,514 and show 20,51.
    EXPECT_EQ(f->txtTotCosto->text(), QStringLiteral("20,52"));
    f->cmdOper[0]->click();
    EXPECT_EQ(Conta(QStringLiteral("Costi_Cantiere WHERE CocaCosiId = 4 AND CocaImpTot = 20.52")), 1);
    // 37,50 of the first item plus 20,52 of this one.
    EXPECT_EQ(f->lblImpTotCostiSicurezza->text(), QStringLiteral("58,02"));
    EXPECT_EQ(Memorizzato(), 58.02);

    // With no quantity the pick gives 1.
    f->cmdOper[4]->click();
    fw::RigaScelta = {QStringLiteral("5"), QStringLiteral("Estintore"), QString()};
    f->txtCosiId_DisplayDes();
    EXPECT_EQ(f->txtQta->text(), QStringLiteral("1"));
    // Dropping this item keeps the site at two rows, which the counts further down rely on.
    f->cmdOper[1]->click();

    // Delete answered No: the row stays, the total is stored again all the same.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Cantieri SET CantImpLavoriSic = 1 WHERE CantCod = 7"));
    // The site row was just set to 1, a wrong total on purpose, so that a later 58.02 can come
    // from nothing but a new write.
    Riga(0);
    EXPECT_EQ(f->FlagOper, fw::OperMostrato);
    EXPECT_EQ(f->txtDes->text(), QStringLiteral("Recinzione di cantiere"));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    dialoghi.Rispondi(ui::vbNo);
    f->cmdOper[2]->click();
    EXPECT_EQ(f->FlagOper, fw::OperMostrato);
    EXPECT_EQ(Conta(QStringLiteral("Costi_Cantiere")), 2);
    EXPECT_EQ(Memorizzato(), 58.02);
    // Yes: the remaining item; deleting the last one stores 0.
    dialoghi.Rispondi(ui::vbYes);
    // The first item is still the one shown after the No, so it is the one deleted: 58,02 - 37,50
    // leaves 20,52.
    f->cmdOper[2]->click();
    EXPECT_EQ(Memorizzato(), 20.52);
    EXPECT_EQ(ImportoSito(), QStringLiteral("20,52"));
    // The remaining item has moved up to row 0 and has to be loaded again before it can be
    // deleted.
    Riga(0);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdOper[2]->click();
    EXPECT_EQ(Memorizzato(), 0.0);
    EXPECT_EQ(f->lblImpTotCostiSicurezza->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(f->cmdStampa->isEnabled());
}

// Runs without a site window, so it also shows that saving and totalling do not depend on one
// being open.
TEST_F(StimaCostiTest, RifiutiESitoZero)
{
    Apri();
    struct Caso {
        const char *des, *qta, *prezzo;
    };
    // Each case breaks one requirement: no price, a price of zero, no quantity, no description.
    // All four must end in the same refusal.
    const Caso casi[] = {{"Ponteggio", "2", ""}, {"Ponteggio", "2", "0"}, {"Ponteggio", "", "5"}, {"", "2", "5"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.des + std::string("|") + c.qta + "|" + c.prezzo);
        Voce(QString::fromUtf8(c.des), QString::fromUtf8(c.qta), QString::fromUtf8(c.prezzo));
        // Clears the messages of the previous case, so that the check for exactly one message
        // counts this case alone.
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        f->cmdOper[0]->click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        // Text and title are compared with the shared message table, so rewording an entry there
        // does not break this test.
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, fw::TestoMessaggio(100));
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, fw::TestoMessaggio(101));
        EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbExclamation);
        EXPECT_EQ(f->FlagOper, fw::OperNuovo);
        // The refused item is still being entered; it is dropped so the next case starts from a
        // new one.
        f->cmdOper[1]->click();
    }
    EXPECT_EQ(Conta(QStringLiteral("Costi_Cantiere")), 0);
    // Apri overwrites the pointer without deleting, so the first window is closed here.
    delete f.data();

    // Site 0: its rows are shown and totalled, no site row is written.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantImpLavoriSic) VALUES (0, 5)"));
    Apri(0);
    Voce(QStringLiteral("Segnaletica"), QStringLiteral("1"), QStringLiteral("4"));
    f->cmdOper[0]->click();
    EXPECT_EQ(f->lblImpTotCostiSicurezza->text(), QStringLiteral("4,00"));
    // The 5 stored beforehand is still there after a save that brought the displayed total to
    // 4,00.
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 0 AND CantImpLavoriSic = 5")), 1);
}

TEST_F(StimaCostiTest, IlRapportoInPdf)
{
    // The text of the PDF is read back with an external program; where it is not installed the
    // test is skipped, not failed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) non installato";
    // Sixty rows are enough to spill onto a second page, and 60 x 2.469,00 gives the expected
    // total of 148.140,00. They are inserted before Apri so that the window finds them on loading.
    for (int i = 1; i <= 60; ++i)
        ConnessioneDati->Execute(
            QStringLiteral("INSERT INTO Costi_Cantiere (CocaCantCod, CocaDes, CocaQta, CocaImpUni, CocaImpTot) "
                           "VALUES (7, 'Voce %1', 2, 1234.5, 2469)")
                .arg(i));
    SitoAperto();
    Apri();
    const QString pdf = Percorso(QStringLiteral("costi.pdf"));
    QString titolo;
    // Takes the place of the preview window: it keeps the title, directs the printer to a PDF file
    // and only then runs the drawing function, which would otherwise draw before the output was
    // chosen.
    platform::printer::ImpostaAnteprima([&](const QString& t, const platform::printer::DisegnoDocumento& d) {
        titolo = t;
        platform::printer::StampaSuPdf(pdf);
        d(platform::printer::StampanteSistema());
    });
    f->cmdStampa->click();
    EXPECT_EQ(titolo, QStringLiteral("Elenco spese oneri "));
    QProcess p;
    // The layout option keeps the columns of a row on one text line, which the row pattern below
    // needs, and the dash sends the text to standard output.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    // The blank after "Voce 1" keeps it from matching "Voce 10" to "Voce 19".
    for (const char* atteso : {"Elenco oneri per la sicurezza", "Scuola media di via Roma", "Descrizione spese",
                               "Quantità", "Imp. unitario", "Totale spesa", "Voce 1 ", "Voce 60", "1.234,50",
                               "2.469,00", "Importo totale costi", "148.140,00"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    // The heading is repeated on both pages, while the total further down may appear once, at the
    // end.
    EXPECT_EQ(testo.count(QStringLiteral("Elenco oneri per la sicurezza")), 2);
    // The word boundaries stop a longer number from matching, and the optional blanks accept both
    // "1/2" and "1 / 2".
    EXPECT_EQ(testo.count(QRegularExpression(QStringLiteral("\\b1 ?/ ?2\\b"))), 1);
    EXPECT_EQ(testo.count(QRegularExpression(QStringLiteral("\\b2 ?/ ?2\\b"))), 1);
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Voce 1 +2 +1\\.234,50 +2\\.469,00"))));
    EXPECT_EQ(testo.count(QStringLiteral("Importo totale costi")), 1);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// The estimate at 1024x768, with an item loaded: every heading whole.
TEST_F(StimaCostiTest, NessunTestoTagliatoA1024x768)
{
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Costi_Cantiere (CocaCantCod, CocaDes, CocaQta, CocaImpUni, "
                                            "CocaImpTot) VALUES (7, 'Recinzione di cantiere', 2, 10.5, 21)"));
    SitoAperto();
    Apri();
    // Checked first because an empty grid would not exercise the columns with a row loaded.
    ASSERT_EQ(f->Grid->model()->rowCount(), 1);
    QStringList tagli = GriglieOltreIlBordo(f);
    // Cut texts are gathered into the same list as the grid findings, so a failure prints all of
    // them at once.
    for (const auto& t : TestiTagliati::Cerca(f)) tagli << TestiTagliati::Descrizione(t);
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

// Amounts of a million and more typed as a user types them: shown with
// every digit, the total computed from the numbers and stored with its
// cents, up to the largest amount; one beyond it refused saying why, and a
// total beyond it never stored, for the item or for the site.
TEST_F(StimaCostiTest, ImportiGrandiInteriFinoAlMassimo)
{
    SitoAperto();
    Apri();
    // Unlike Voce, this clicks and types through real events, so focus changes and field
    // validation take part. It returns the text the price field shows once confirmed.
    const auto nuova = [this](const QString& des, const QString& qta, const QString& prezzo) {
        EXPECT_TRUE(ClicAlPosto(f->cmdOper[4]));
        EXPECT_TRUE(ClicAlPosto(f->txtDes));
        QTest::keyClicks(f->txtDes, des);
        Digita(f->txtQta, qta);
        return Digita(f->txtImpUni, prezzo);
    };
    EXPECT_EQ(nuova(QStringLiteral("Ponteggio"), QStringLiteral("1"), QStringLiteral("1234567,89")),
              QStringLiteral("1.234.567,89"));
    EXPECT_EQ(f->txtTotCosto->text(), QStringLiteral("1.234.567,89"));
    for (usrText* c : {f->txtImpUni, f->txtTotCosto}) EXPECT_EQ(PixelOltre(c), 0) << qPrintable(c->objectName());
    EXPECT_TRUE(ClicAlPosto(f->cmdOper[0]));
    EXPECT_EQ(Conta(QStringLiteral("Costi_Cantiere WHERE CocaImpUni = 1234567.89 AND CocaImpTot = 1234567.89")), 1);
    EXPECT_EQ(Memorizzato(), 1234567.89);
    EXPECT_EQ(ImportoSito(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(f->lblImpTotCostiSicurezza->text(), QStringLiteral("1.234.567,89"));

    // The largest amount, either sign, whole; one cent more is refused.
    for (const char* prezzo : {"-999999999,99", "999999999,99"}) {
        SCOPED_TRACE(prezzo);
        EXPECT_EQ(nuova(QStringLiteral("Gru"), QStringLiteral("1"), QString::fromLatin1(prezzo)),
                  modTextEditBox::FormattaNumero(QString::fromLatin1(prezzo).replace(u',', u'.').toDouble(),
                                                 QStringLiteral("#,##0.00")));
        EXPECT_EQ(f->txtTotCosto->text(), f->txtImpUni->text());
        for (usrText* c : {f->txtImpUni, f->txtTotCosto}) EXPECT_EQ(PixelOltre(c), 0) << qPrintable(c->objectName());
        // Both amounts are dropped, so the site keeps its single stored item of 1.234.567,89 for
        // the checks below.
        EXPECT_TRUE(ClicAlPosto(f->cmdOper[1]));
    }
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    nuova(QStringLiteral("Gru"), QStringLiteral("1"), QStringLiteral("1000000000"));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Il valore deve essere compreso tra -999999999,99 e 999999999,99."));
    // The refused field keeps the focus, so the user can correct the amount at once.
    EXPECT_TRUE(f->txtImpUni->txtEDIT()->hasFocus());
    EXPECT_TRUE(ClicAlPosto(f->cmdOper[1]));

    // An item total beyond the largest amount is shown whole and not stored;
    // so is one that would take the site total beyond it.
    struct Caso {
        const char *qta, *prezzo, *rifiuto;
    };
    const Caso casi[] = {
        {"3", "999999999,99",
         "Il totale della voce (2.999.999.999,97) supera l'importo massimo di 999.999.999,99: ridurre la quantità o "
         "l'importo unitario."},
        {"1", "999999999,99",
         "Con questa voce il totale dei costi del cantiere (1.001.234.567,88) supererebbe l'importo massimo di "
         "999.999.999,99."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.qta);
        nuova(QStringLiteral("Gru"), QString::fromLatin1(c.qta), QString::fromLatin1(c.prezzo));
        EXPECT_EQ(PixelOltre(f->txtTotCosto), 0);
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        EXPECT_TRUE(ClicAlPosto(f->cmdOper[0]));
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, QString::fromUtf8(c.rifiuto));
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
        // After the refusal the window is still entering the new item, so what was typed can be
        // corrected.
        EXPECT_EQ(f->FlagOper, fw::OperNuovo);
        EXPECT_TRUE(ClicAlPosto(f->cmdOper[1]));
    }
    EXPECT_EQ(Conta(QStringLiteral("Costi_Cantiere")), 1);
    EXPECT_EQ(Memorizzato(), 1234567.89);

    // The stored item itself may take the site up to the largest amount.
    Riga(0);
    Digita(f->txtImpUni, QStringLiteral("999999999,99"));
    // The check must leave out the old amount of the item being changed. Adding the new price to
    // the old 1.234.567,89 would exceed the limit and refuse a valid save.
    EXPECT_TRUE(ClicAlPosto(f->cmdOper[0]));
    EXPECT_EQ(Memorizzato(), 999999999.99);
    EXPECT_EQ(ImportoSito(), QStringLiteral("999.999.999,99"));
    // The grid shows both amounts of the row whole.
    const QFontMetrics fm(f->Grid->font());
    for (int colonna : {2, 4}) {
        const QModelIndex i = f->Grid->model()->index(0, colonna);
        QAbstractItemDelegate* d = f->Grid->itemDelegateForIndex(i);
        // The width is measured on the text the delegate paints, separators included, not on the
        // raw value in the model. The cast is unchecked, so these columns must keep a
        // QStyledItemDelegate.
        const QString testo = static_cast<QStyledItemDelegate*>(d)->displayText(i.data(), QLocale());
        EXPECT_TRUE(testo.startsWith(QStringLiteral("999"))) << qPrintable(testo);
        // The 8 pixels leave room for the cell's margins around the text.
        EXPECT_GE(f->Grid->columnWidth(colonna), fm.horizontalAdvance(testo) + 8) << colonna;
    }
}

} // namespace
