// The lookup window over the catalogue of lookup lists.
#include "tests/forms/test_lookup_fixture.h"
#include "tests/support/griglie_intere.h"

#include "core/ModClassi.h"
#include "forms/TestiTagliati.h"
#include "forms/frmLookUp.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/usrText.h"
#include "platform/settings/settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>

namespace tavro::test {
namespace {

// Converts twips to pixels at 15 twips each, rounding to the nearest for sizes that are not
// negative: 11500 is 766 * 15 + 10 and gives 767, 6800 is 453 * 15 + 5 and gives 453.
constexpr int Px(int twips) { return (twips + 7) / 15; }

// Adds to the fixture the steps the tests share: opening a window, reading headings and cells as
// text, and searching. The helpers that only read or drive a window are static, so the lambdas
// without captures given to AlModale can call them too.
class LookUp : public LookUpTest {
protected:
    // An open lookup window (load run), as the opener shows it.
    std::unique_ptr<frmLookUp> Apri(const QString& tabella, const QString& chiavi = QString())
    {
        // Table and keys are set before show(), because the load runs there. ModuloCorrente must
        // also have its value by then, as the columns of some lists depend on it.
        auto f = std::make_unique<frmLookUp>();
        f->strTabella = tabella;
        f->strMultiKey = chiavi;
        f->show();
        // An ASSERT cannot be used here: it returns without a value, and this method returns the
        // window. The test goes on after a failure at this point.
        EXPECT_TRUE(f->Caricato());
        return f;
    }

    static QStringList Intestazioni(frmLookUp& f)
    {
        QStringList h;
        // Goes through the model and not the view, so a hidden key column is included and column
        // numbers stay the same whether the key is shown or not.
        for (int i = 0; i < f.Grid->model()->columnCount(); ++i)
            h << f.Grid->model()->headerData(i, Qt::Horizontal).toString();
        return h;
    }

    static QStringList Colonna(frmLookUp& f, int c)
    {
        QStringList v;
        for (int r = 0; r < f.Grid->model()->rowCount(); ++r) v << TestoCella(f.Grid, r, c);
        return v;
    }

    // A search as the user makes it: field, operator, value, key release.
    static void Cerca(frmLookUp& f, int campo, const QString& criterio, const QString& valore)
    {
        f.cboCampi->setCurrentIndex(campo);
        // findText compares the whole text with its case, so "Inizia  Con" needs both of its
        // spaces. An unknown operator gives -1, and the ASSERT then leaves only Cerca, not the
        // calling test.
        const int c = f.cboCriteri->findText(criterio);
        ASSERT_GE(c, 0) << criterio.toStdString();
        f.cboCriteri->setCurrentIndex(c);
        f.txtValore->txtEDIT()->setText(valore);
        // Setting the text from code is not typing, so a key release follows to start the search.
        // Shift adds no character and leaves the value as it was set.
        QTest::keyRelease(f.txtValore->txtEDIT(), Qt::Key_Shift);
    }

    // Reads the first column of the first row, so the statement should return a single number, as
    // Count(*) does.
    long Conta(const QString& sql) { return ConnessioneDati->Execute(sql).Fields(0).toLongLong(); }
};

TEST_F(LookUp, OgniElencoSiApreConTitoloColonneEFormatoFinestra)
{
    // The fixture's script does not create Comuni, so the expected number of rows is read from the
    // database and not written as a constant.
    const long comuni = Conta(QStringLiteral("SELECT Count(*) FROM Comuni"));
    struct Caso {
        const char* tabella;
        const char* chiavi;
        int modulo;
        const char* titolo;
        // All the model's headings in order, including that of a hidden key column; they are
        // compared exactly, as are the titles, so blanks at the ends count.
        QStringList intestazioni;
        bool chiaveVisibile;
        bool larga;
        long righe;
    };
    // The row counts follow from the fixture's rows. "R" finds instruments 1 and 3. "M;1" finds
    // source 1 and "C;1" source 2, both of company 1, while no keys give all three sources.
    // "1;1;2" gives three of the four workers of company 2 and two of its three machines, as
    // Rel_Lavo_Attr already ties worker 2 and machine 3 to those keys. Interference factors
    // without keys leave out the third row, which belongs to site 7.
    const Caso casi[] = {
        {"Aziende", "", 0, "Elenco Aziende", {"Codice", "Ragione sociale", "Indirizzo", "Città"}, true, true, 4},
        {"Cantieri", "", 2, "Elenco Cantieri", {"Codice", "Denominazione", "Indirizzo", "Città", "Data Inizio Lavori", "Data Fine Lavori"}, true, true, 2},
        {"Strumenti", "R", 4, "Elenco Strumenti - Fonometri ", {"Codice", "Marca", "Modello", "Matricola", "Data taratura", "Errore"}, false, true, 2},
        {"Strumenti", "V", 0, "Elenco Strumenti - Vibrometro ", {"Codice", "Marca", "Modello", "Matricola", "Data taratura"}, false, true, 1},
        {"Tipologie_Sorg_Vibra", "", 0, "Elenco Tipologie sorgenti vibrazioni", {"Codice", "Descrizione"}, true, false, 2},
        {"SorgentiVibrazioni", "M;1", 0, "Elenco Sorgenti di vibrazioni ", {"Codice", "Tipologia", "Marca - Modello", "A(w)sum", "A(w)max", "Abp MB", "Abp CI"}, false, true, 1},
        {"SorgentiVibrazioni", "C;1", 0, "Elenco Sorgenti di vibrazioni ", {"Codice", "Tipologia", "Marca - Modello", "A(w)sum", "A(w)max", "Abp MB", "Abp CI"}, false, true, 1},
        {"SorgentiVibrazioni", "", 0, "Elenco Sorgenti di vibrazioni ", {"Codice", "Tipologia", "Marca - Modello", "A(w)sum", "A(w)max", "Abp MB", "Abp CI"}, false, true, 3},
        {"Dispositivi_Attenuazione_Rumore", "", 0, "Elenco dispositivi di protezione per l'udito ", {"Codice", "Descrizione", "   H   ", "   M   ", "   L   ", "  SNR  "}, false, true, 1},
        {"SorgentiRumore", "1", 0, "Elenco Sorgenti di rumore ", {"Codice", "Descrizione", "Leq", "Eleq", "Lpeak"}, false, false, 1},
        {"SorgentiRumore", "X", 0, "Elenco Sorgenti di rumore ", {"Codice", "Descrizione", "Leq", "Eleq", "Lpeak"}, false, false, 1},
        {"Postazioni_VDT", "2", 0, "Elenco Postazioni VDT ", {"Codice", "Descrizione", "Attività"}, false, false, 1},
        {"MisurePrevenzioneProtezioneGen", "1;2;3", 0, "Elenco Misure di Prevenzione e Protezione ", {"Codice", "Testo"}, false, true, 1},
        {"Comuni", "", 0, "Elenco Comuni", {"Codice", "Comune", "Prov.", "Prefisso", "Cap", "Regione"}, true, true, comuni},
        {"Attrezzature_Macchinari", "1;1;2", 0, "Elenco Macchine ed attrezzature", {"Codice", "Macchinario"}, false, false, 2},
        {"Lavoratori_Tavro", "1;1;2", 0, "Elenco Lavoratori", {"Codice", "Anagrafica", "Mansione"}, false, true, 3},
        {"Lavoratori_Tavro", "", 0, "Elenco Lavoratori", {"Codice", "Anagrafica", "Mansione"}, false, true, 5},
        {"Fattori_Interferenze", "", 0, "Elenco Fattori di rischio da interferenze", {"Codice", "Fattore di rischio", "Misure per eliminare / ridurre rischio", "Costi"}, false, true, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + " [" + c.chiavi + "]");
        // Must come before Apri. Module 4, for example, adds the "Errore" column to the sound
        // level meters, which the vibration meter case, run with module 0, does not have.
        ModuloCorrente = c.modulo;
        auto f = Apri(QString::fromUtf8(c.tabella), QString::fromUtf8(c.chiavi));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titolo));
        EXPECT_EQ(Intestazioni(*f), c.intestazioni);
        EXPECT_EQ(f->Grid->isColumnHidden(0), !c.chiaveVisibile);
        EXPECT_EQ(f->width(), Px(c.larga ? 11500 : 5400));
        EXPECT_EQ(f->height(), Px(6800));
        EXPECT_EQ(f->Grid->model()->rowCount(), c.righe);
        // Grouped by thousands with the regional separator, no decimals.
        EXPECT_EQ(f->lblRecord->text(), QLocale().toString(qlonglong(c.righe)));
        // The field list holds the visible columns only.
        QStringList campi;
        for (int i = 0; i < f->cboCampi->count(); ++i) campi << f->cboCampi->itemText(i);
        QStringList visibili = c.intestazioni;
        // With the key hidden, the positions in the field list are one lower than the column
        // numbers: entry 0 is column 1. The field numbers given to Cerca count in this way.
        if (!c.chiaveVisibile) visibili.removeFirst();
        EXPECT_EQ(campi, visibili);
        f->reject();
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// The lists of measured values show every digit of their numbers at
// 1024x768, also a level with two decimals in the narrow window, on a row
// reached by scrolling below a page of sources not measured yet ("-").
TEST_F(LookUp, NessunValoreTagliatoNegliElenchiDiMisure)
{
    // Thirty rows of company 1, so that they pass the key "1" used below. arg() replaces both %1
    // marks, which makes each description different.
    for (int i = 10; i < 40; ++i)
        Esegui(QStringLiteral("INSERT INTO SorgentiRumore VALUES (%1, 'Da misurare %1', 0, 0, 0, 1)").arg(i));
    Esegui(QStringLiteral("INSERT INTO SorgentiRumore VALUES (50, 'Smerigliatrice angolare', 84.3, 2.68, 131.2, 1)"));
    Esegui(QStringLiteral("INSERT INTO Dispositivi_Attenuazione_Rumore VALUES (9, 'Cuffia', 27.5, 24.5, 18.5, 26.5)"));
    const struct {
        const char* tabella;
        const char* chiavi;
    } casi[] = {{"SorgentiRumore", "1"}, {"Dispositivi_Attenuazione_Rumore", ""}, {"SorgentiVibrazioni", ""}};
    // Cut texts are collected over all the lists and reported together, so one run shows every
    // place to correct and not just the first.
    QStringList tagli;
    for (const auto& c : casi) {
        auto f = Apri(QString::fromUtf8(c.tabella), QString::fromUtf8(c.chiavi));
        // An empty list would have no cell to measure and would pass without having checked
        // anything.
        ASSERT_GT(f->Grid->model()->rowCount(), 0) << c.tabella;
        tagli << TagliVisibili(f.get(), QString::fromUtf8(c.tabella));
        // The second measurement is needed because other rows are in view at the bottom, among
        // them possibly wider numbers than those on the first page.
        f->Grid->scrollToBottom();
        tagli << TagliVisibili(f.get(), QString::fromUtf8(c.tabella) + QStringLiteral(" in fondo"));
        f->reject();
    }
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

TEST_F(LookUp, CampiDiRicercaEIntestazioniInteri)
{
    // Every field name and criterion of the search lists fits them, as it
    // may be chosen; every heading fits its column, also when a long text
    // beside it takes all the room and the texts under it are short.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Fattori_Interferenze VALUES (4, '") +
                             QStringLiteral("Caduta di materiale dal tetto ").repeated(6) +
                             QStringLiteral("', 'Reti', 1, 0)"));
    // The row just added has site 0 and so belongs to the list without keys. Its factor is 30
    // characters repeated six times, 180 in all, which stays within the 255 declared for the
    // column.
    auto f = Apri(QStringLiteral("Fattori_Interferenze"));
    QStringList tagli;
    for (const auto& t : TestiTagliati::Cerca(f.get())) tagli << TestiTagliati::Descrizione(t);
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(u'\n'));
    // Four columns less the hidden key.
    EXPECT_EQ(f->cboCampi->count(), 3);
}

TEST_F(LookUp, ColonneSecondoModuloEFormati)
{
    // Site 1 has different dates in its two pairs of date columns, so the text in column 4 shows
    // which pair was read: 1 February under module 2, 10 January under module 10.
    ModuloCorrente = 2;
    auto cantieri = Apri(QStringLiteral("Cantieri"));
    EXPECT_EQ(cantieri->Definizione().Colonne.at(4).Campo, QStringLiteral("CantDataIniLavDuvri"));
    EXPECT_EQ(TestoCella(cantieri->Grid, 0, 4), QStringLiteral("01/02/2023"));
    EXPECT_EQ(TestoCella(cantieri->Grid, 1, 4), QString()); // Null
    cantieri->reject();

    ModuloCorrente = 10;
    cantieri = Apri(QStringLiteral("Cantieri"));
    EXPECT_EQ(TestoCella(cantieri->Grid, 0, 4), QStringLiteral("10/01/2023"));
    cantieri->reject();

    ModuloCorrente = 4;
    auto strumenti = Apri(QStringLiteral("Strumenti"), QStringLiteral("V"));
    EXPECT_EQ(strumenti->Definizione().Colonne.at(1).Campo, QStringLiteral("StruVibroMarca"));
    // Column 5 exists here only because the module is 4. Instrument 2, the only one of type V, has
    // the error 0.
    EXPECT_EQ(TestoCella(strumenti->Grid, 0, 5), QStringLiteral("-")); // a zero error is a dash
    strumenti->reject();

    auto fattori = Apri(QStringLiteral("Fattori_Interferenze"));
    // Cost 1234.5 is shown with a point for the thousands, a comma and two decimals, while zero is
    // a bare 0. The two blanks at the end belong to the text.
    EXPECT_EQ(Colonna(*fattori, 3), (QStringList{QStringLiteral("1.234,50  "), QStringLiteral("0  ")}));
    fattori->reject();
}

TEST_F(LookUp, UnaRicercaPerGenereDiColonna)
{
    struct Caso {
        const char* tabella;
        const char* chiavi;
        // Position in the field list, not a column number: for Fattori_Interferenze, 2 is the cost
        // in column 3, because the key is hidden.
        int campo;
        const char* criterio;
        const char* valore;
        QStringList chiaviTrovate; // column 0 of the rows, in order
    };
    // Each value would give other rows if it were read differently. "1,5" has a decimal comma and
    // leaves out only company 1. "01/03/2023" is 1 March: read as 3 January it would also find
    // site 1, which starts on 10 January. "Neri" must give 3 before 5, where an order by name
    // would put Neri Ezio, 5, first. "e" must find only Betoniera: Sega has the letter too, but
    // belongs to company 1, outside the keys.
    const Caso casi[] = {
        {"Aziende", "", 1, "Inizia  Con", "ro", {"1"}},
        {"Aziende", "", 1, "Contiene", "anna's", {"17"}},
        {"Aziende", "", 0, "=", "1234", {"1234"}},
        {"Aziende", "", 0, ">", "1,5", {"2", "17", "1234"}},
        {"Cantieri", "", 4, ">=", "01/03/2023", {"2"}},
        {"Fattori_Interferenze", "", 2, ">", "100", {"1"}},
        // The contractor lists keep their order by key behind the condition.
        {"Lavoratori_Tavro", "1;1;2", 0, "Inizia  Con", "Neri", {"3", "5"}},
        {"Attrezzature_Macchinari", "1;1;2", 0, "Contiene", "e", {"2"}},
        // The municipality code is text.
        {"Comuni", "", 0, "=", "A001", {"A001"}},
        {"Comuni", "", 0, "=", "a004", {"A004"}},
        {"Comuni", "", 1, "=", "aci sant'antonio", {"A029"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + " " + c.criterio + " " + c.valore);
        auto f = Apri(QString::fromUtf8(c.tabella), QString::fromUtf8(c.chiavi));
        // Kept before the search, so that the statement run after the value is blanked can be
        // compared with it.
        const QString base = f->UltimaIstruzione();
        Cerca(*f, c.campo, QString::fromUtf8(c.criterio), QString::fromUtf8(c.valore));
        // Column 0 can be read in every list, also where the view hides it. The order of the keys
        // is checked along with the keys themselves.
        EXPECT_EQ(Colonna(*f, 0), c.chiaviTrovate) << f->UltimaIstruzione().toStdString();
        // A blank value gives the base list back.
        f->txtValore->txtEDIT()->setText(QStringLiteral("  "));
        QTest::keyRelease(f->txtValore->txtEDIT(), Qt::Key_Shift);
        EXPECT_EQ(f->UltimaIstruzione(), base);
        f->reject();
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(LookUp, ValoriEChiaviOstiliNonAllarganoLElenco)
{
    struct Caso {
        const char* tabella;
        const char* chiavi;
        int campo; // -1: no search, the keys alone
        const char* criterio;
        const char* valore;
        long righe;
    };
    // Each count is the one due when the text is taken as a plain value, and differs from that of
    // a widened condition. No company has code 0 or one from 9999 up, and no name begins with a
    // percent sign, so those searches find nothing, where a widened one would give all four
    // companies. The worker keys must give three rows, as "1;1;2" does, and not five.
    const Caso casi[] = {
        {"Aziende", "", 0, "=", "0 OR 1=1", 0},
        {"Aziende", "", 0, ">=", "9999) OR (1=1", 0},
        {"Aziende", "", 1, "=", "x' OR '1'='1", 0},
        {"Aziende", "", 1, "Inizia  Con", "%", 0},
        {"Strumenti", "R' OR '1'='1", -1, "", "", 0},
        {"SorgentiRumore", "1 OR 1=1", -1, "", "", 1},
        {"Postazioni_VDT", "2; DELETE FROM Postazioni_VDT", -1, "", "", 1},
        {"SorgentiVibrazioni", "M;1 OR 1=1", -1, "", "", 1},
        {"MisurePrevenzioneProtezioneGen", "1;2;3 OR 1=1", -1, "", "", 1},
        {"Lavoratori_Tavro", "1;1;2) OR (1=1", -1, "", "", 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + " [" + c.chiavi + "] " + c.valore);
        auto f = Apri(QString::fromUtf8(c.tabella), QString::fromUtf8(c.chiavi));
        // With -1 the list stays as the load left it, so the count depends on the keys alone.
        if (c.campo >= 0) Cerca(*f, c.campo, QString::fromUtf8(c.criterio), QString::fromUtf8(c.valore));
        EXPECT_EQ(f->Grid->model()->rowCount(), c.righe) << f->UltimaIstruzione().toStdString();
        // A list without rows disables its grid, and one with rows must leave it enabled.
        EXPECT_EQ(f->Grid->isEnabled(), c.righe > 0);
        // A search that finds nothing says so.
        if (c.righe == 0) {
            EXPECT_EQ(f->lblRecord->text(), QStringLiteral("0"));
        }
        f->reject();
    }
    // Both workstations must still be there after the case whose keys contain a DELETE.
    EXPECT_EQ(Conta(QStringLiteral("SELECT Count(*) FROM Postazioni_VDT")), 2);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(LookUp, UnaIstruzioneRifiutataMostraLAvvisoELaFinestraResta)
{
    // A table without a list, and missing from the database.
    dialoghi.Rispondi(platform::ui::vbOK);
    // The load counts as run even when its statement is refused, so the check on Caricato() inside
    // Apri holds here too. The answer to the message is prepared beforehand because the message
    // appears during this call.
    auto f = Apri(QStringLiteral("Tabella_Inesistente"));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Grid->isEnabled());
    EXPECT_EQ(f->windowTitle(), QString());
    // Nothing to choose; the window still closes normally.
    f->ScegliRiga();
    // This flag must stay false when there is no row to take.
    EXPECT_FALSE(f->SwRecSelezionato);
    f->reject();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(LookUp, IntestazioneOrdinaAscendenteEDiscendenteInMemoria)
{
    auto f = Apri(QStringLiteral("Aziende"));
    const QString prima = f->UltimaIstruzione();
    const QStringList asc = {"Anna's Bar", "Bianchi Srl", "Rossi Costruzioni", "Verdi Impianti"};
    QStringList desc = asc;
    std::reverse(desc.begin(), desc.end());

    // The header's signal is emitted directly, which needs no mouse position. Four clicks on the
    // same column give ascending, descending, ascending and descending again.
    f->Grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(f->Direzione(), QStringLiteral("ASC"));
    EXPECT_EQ(Colonna(*f, 1), asc);
    f->Grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(Colonna(*f, 1), desc);
    f->Grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(Colonna(*f, 1), asc);
    f->Grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(f->Direzione(), QStringLiteral("DESC"));
    // Another header starts again ascending.
    f->Grid->horizontalHeader()->sectionClicked(3);
    // Column 3 is the city. The previous column was left descending, so an ascending result shows
    // that the direction was not carried over.
    EXPECT_EQ(Colonna(*f, 3), (QStringList{"Asti", "Milano", "Roma", "Torino"}));
    // Sorting runs no statement.
    EXPECT_EQ(f->UltimaIstruzione(), prima);
    f->reject();
}

TEST_F(LookUp, InvioODoppioClicRestituisconoLaChiaveComeTesto)
{
    QWidget host;
    auto* campo = new usrText(&host);
    auto* altro = new usrText(&host);
    altro->move(0, 40);
    host.show();

    // Enter on the company with code 1234: its digits, without grouping.
    AlModale([](QWidget* w) {
        // These steps run while CercaConLookUp is waiting inside the modal window, so AlModale has
        // to be called before it. A failed ASSERT leaves only the lambda; the window is then still
        // open, and AlModale reports and closes it.
        auto* f = qobject_cast<frmLookUp*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Elenco Aziende"));
        // The row is looked up by name, so the test does not depend on where the list puts that
        // company.
        for (int r = 0; r < f->Grid->model()->rowCount(); ++r)
            if (TestoCella(f->Grid, r, 1) == QLatin1String("Verdi Impianti"))
                f->Grid->setCurrentIndex(f->Grid->model()->index(r, 1));
        QTest::keyClick(f->Grid, Qt::Key_Return);
    });
    EXPECT_TRUE(ModClassi::CercaConLookUp(QStringLiteral("Aziende"), campo, QString(), 0, 0, nullptr));
    // A number formatted for display would come back as "1.234" and would not be the key.
    EXPECT_EQ(campo->text(), QStringLiteral("1234"));

    // A double click on a municipality: its text code unchanged.
    AlModale([](QWidget* w) {
        auto* f = qobject_cast<frmLookUp*>(w);
        ASSERT_NE(f, nullptr);
        // Reduces the list to one municipality, so row 0 is certain to be the one wanted. The
        // double click then falls on column 1, yet the field must receive the key from column 0.
        Cerca(*f, 1, QStringLiteral("="), QStringLiteral("Aci Sant'Antonio"));
        ASSERT_EQ(f->Grid->model()->rowCount(), 1);
        f->Grid->doubleClicked(f->Grid->model()->index(0, 1));
    });
    EXPECT_TRUE(ModClassi::CercaConLookUp(QStringLiteral("Comuni"), campo, QString(), 0, 0, nullptr));
    EXPECT_EQ(campo->text(), QStringLiteral("A029"));

    // Closed with its close button: nothing chosen, the field unchanged.
    AlModale([](QWidget* w) { w->close(); });
    EXPECT_FALSE(ModClassi::CercaConLookUp(QStringLiteral("Aziende"), campo, QString(), 0, 0, nullptr));
    // Still the code chosen in the previous step: closing without a choice must not clear the
    // field.
    EXPECT_EQ(campo->text(), QStringLiteral("A029"));
    // The field position is stored under a name that ends with the table. Choosing field 1 for
    // Comuni above therefore leaves the 0 of Aziende as it was.
    EXPECT_EQ(platform::settings::GetSetting(RadiceImpostazioni + QStringLiteral("\\Aziende"), QStringLiteral("Indici"),
                                             QStringLiteral("Campo")),
              QStringLiteral("0"));
}

TEST_F(LookUp, CampoCriterioEPosizioneRicordatiPerTabella)
{
    auto f = Apri(QStringLiteral("Aziende"));
    f->cboCampi->setCurrentIndex(1);
    f->cboCriteri->setCurrentIndex(2);
    f->move(150, 90);
    // The first window is closed before the second opens, so the values found below come from what
    // was remembered and not from a window still in use.
    f->reject();

    f = Apri(QStringLiteral("Aziende"));
    EXPECT_EQ(f->cboCampi->currentIndex(), 1);
    EXPECT_EQ(f->cboCriteri->currentIndex(), 2);
    EXPECT_EQ(f->cboCriteri->currentText(), QStringLiteral("Contiene"));
    EXPECT_EQ(f->pos(), QPoint(150, 90));
    f->reject();

    // Another table keeps its own choices.
    f = Apri(QStringLiteral("Cantieri"));
    EXPECT_EQ(f->cboCampi->currentIndex(), 0);
    f->reject();

    // A remembered field that the list does not have now is ignored.
    ModuloCorrente = 4;
    f = Apri(QStringLiteral("Strumenti"), QStringLiteral("R"));
    // The instruments' list shows Marca, Modello, Matricola, Data taratura and Errore, numbered 0
    // to 4. Under module 0 only 0 to 3 exist, so the remembered 4 has no entry and the first field
    // is used.
    f->cboCampi->setCurrentIndex(4); // "Errore", only in the noise module
    f->reject();
    ModuloCorrente = 0;
    f = Apri(QStringLiteral("Strumenti"), QStringLiteral("R"));
    EXPECT_EQ(f->cboCampi->currentIndex(), 0);
    // The remembered field must not disturb the load either: both instruments of type R are there.
    EXPECT_EQ(f->Grid->model()->rowCount(), 2);
    f->reject();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// Typing at once narrows the list; a header sort survives new searches and
// shows its arrow; Esc cancels; the list grows with the window.
TEST_F(LookUp, FuocoSulValoreOrdinamentoTenutoEdEsc)
{
    auto f = Apri(QStringLiteral("Aziende"));
    // focusWidget() gives the focus inside this window, so the check also holds when the desktop
    // has not made the window active.
    EXPECT_EQ(f->focusWidget(), f->txtValore->txtEDIT());
    // right() is the last pixel column inside the label. This check allows the label and its list
    // to share one column, the next one allows none.
    EXPECT_LE(f->lblCriterio->geometry().right(), f->cboCriteri->x());
    EXPECT_LT(f->lblCampo->geometry().right(), f->cboCampi->x());
    EXPECT_GE(f->lblCriterio->width(), f->lblCriterio->sizeHint().width());

    f->Grid->horizontalHeader()->sectionClicked(1);
    f->Grid->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(f->Grid->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(f->Grid->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(f->Grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    Cerca(*f, 1, QStringLiteral("Contiene"), QStringLiteral("i"));
    // Three of the four names contain an "i"; Anna's Bar does not. They come in descending order,
    // so the sort made before the search is applied to the new rows.
    EXPECT_EQ(Colonna(*f, 1), (QStringList{"Verdi Impianti", "Rossi Costruzioni", "Bianchi Srl"}));
    Cerca(*f, 1, QStringLiteral("Contiene"), QString());
    EXPECT_EQ(Colonna(*f, 1).first(), QStringLiteral("Verdi Impianti"));

    const int altezza = f->Grid->height(), larghezza = f->Grid->width();
    f->resize(f->width() + 100, f->height() + 120);
    EXPECT_GE(f->Grid->height(), altezza + 120);
    EXPECT_GE(f->Grid->width(), larghezza + 100);
    // The bottom of the grid is its last pixel row and the window's last is height() - 1, so the
    // margin is Px(60), which is 4 pixels. The right edge follows the same rule.
    EXPECT_EQ(f->Grid->geometry().bottom(), f->height() - 1 - Px(60));
    EXPECT_EQ(f->Grid->geometry().right(), f->width() - 1 - Px(60));
    EXPECT_EQ(f->fraRicerca->width(), f->Grid->width());

    QTest::keyClick(f->txtValore->txtEDIT(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(f->SwRecSelezionato);
}

// The focus goes back to the field only when its own text box can take it.
TEST_F(LookUp, UnCampoDisabilitatoLasciaIlFuocoAllAltro)
{
    QWidget host;
    auto* campo = new usrText(&host);
    auto* altro = new usrText(&host);
    auto* terzo = new QLineEdit(&host);
    altro->move(0, 40);
    terzo->move(0, 80);
    host.show();
    // Disabled, then hidden: its own text box cannot take the focus.
    for (int caso = 0; caso < 2; ++caso) {
        // First pass: disabled but visible. Second pass: enabled but hidden. Each condition is
        // tried alone, so each must be enough to send the focus to the other field.
        campo->LetEnabled(caso != 0);
        campo->LetVisible(caso == 0);
        // The focus starts on a box that is neither of the two candidates, so its arrival on one
        // of them can only come from the call.
        terzo->setFocus();
        ASSERT_EQ(host.focusWidget(), terzo);
        // Needed again before every call, because each request acts on one window only.
        AlModale([](QWidget* w) { w->close(); });
        EXPECT_FALSE(ModClassi::CercaConLookUp(QStringLiteral("Aziende"), campo, QString(), 0, 1, altro));
        EXPECT_EQ(host.focusWidget(), altro->txtEDIT()) << caso;
    }
    // Available: the field itself.
    campo->LetVisible(true);
    terzo->setFocus();
    AlModale([](QWidget* w) { w->close(); });
    ModClassi::CercaConLookUp(QStringLiteral("Aziende"), campo, QString(), 0, 1, altro);
    // After the loop the field was enabled but hidden, so showing it again was enough to make it
    // available. It then comes before the other field, which could take the focus as well.
    EXPECT_EQ(host.focusWidget(), campo->txtEDIT());
}

} // namespace
} // namespace tavro::test
