// The company window's noise and vibration sources, substances and
// workstations: live statistics, the workers recomputed when a source
// changes, the vibration import and multi-row delete, the substance window.
#include "core/RegistroFinestre.h"
#include "ergonomics/dati/IValutazioneSostanza.h"
#include "forms/ModTAVRO_Lookup.h"
#include "platform/regional/regional.h"
#include "tests/company/finestre/finestre_finte.h"
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/support/clic.h"
#include "tests/support/servizi_finti.h"

#include <QDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// The tests share one pattern: rows go into the database first, ApriDitta then loads the company
// and shows a tab, the test works the window through f, and the outcome is read back with Valore
// or Conta. Rows inserted after ApriDitta would not be in the grids it has filled. Lavoratore
// writes company 5, which ApriDitta also opens by default.
class SorgentiAzienda : public FinestraAziende {
protected:
    // The callbacks some tests register capture local variables by reference, so a registration
    // that outlived its test would write to variables that no longer exist. Both names are removed
    // after each test, whether or not it registered them.
    void TearDown() override
    {
        for (const char* n : {"frmSostanze", "frmSorgVibra"}) RegistroFinestre::Rimuovi(QString::fromLatin1(n));
        FinestraAziende::TearDown();
    }
    QVariant Valore(const QString& sql)
    {
        auto rs = ConnessioneDati->Execute(sql);
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }
    // Module m with company `ditta` loaded and tab t shown.
    void ApriDitta(int m, int t, int ditta = 5)
    {
        // Some tests call this more than once, so the earlier window goes before Apri makes the
        // next one. Deleting a null pointer does nothing.
        delete f.data();
        Apri(m);
        // A failed ASSERT leaves this helper and not the test: the tab is not shown, but the
        // calling test goes on with its next line.
        ASSERT_TRUE(Codice(QString::number(ditta)));
        Scheda(t);
    }
    // The four results start at -1, a mark the tests look for later: a worker still at -1 was not
    // recomputed. In valRumore, S is the worker evaluated by the week and G by the day. The id
    // fills both places of %1, so worker 1 is also named L1.
    void Lavoratore(int id, const char* valRumore = "S")
    {
        Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso, LavoValRumore, LavoLexw, "
                           "LavoLexD1, LavoA8MB, LavoA8CI) VALUES (%1, 5, 'L%1', '%2', -1, -1, -1, -1)")
                .arg(id)
                .arg(QLatin1String(valRumore)));
    }
    void Riga(QTableView* g, int r) { g->setCurrentIndex(g->model()->index(r, 0)); }
    // The callers use the pointer without testing it, so the name must be that of a button in the
    // open window; findChild gives null for an unknown one.
    QPushButton* Bottone(const char* nome) { return f->findChild<QPushButton*>(QString::fromLatin1(nome)); }
    // Types a value into a field and leaves it.
    void Digita(usrText* campo, const QString& testo)
    {
        // LetText alone sets the text; Valida stands for leaving the field. The tests send
        // measurements and peaks through here and set descriptions with LetText alone.
        campo->LetText(testo);
        ASSERT_TRUE(campo->Valida());
    }
};

// Each case gets a company, an instrument and a source of its own and a newly opened window, so
// nothing typed in one case can show in the next.
TEST_F(SorgentiAzienda, StatisticheDelleMisureMentreVengonoAccettate)
{
    struct Caso {
        const char* nome;
        double errore;           // the company's instrument error
        // Five figures parted by commas, so a decimal is written with a point, which is also what
        // the SQL needs. The texts expected from the window carry a decimal comma instead.
        const char* memorizzate; // the source's stored M1..M3, Leq, E(Leq)
        const char* digitate;    // typed into M1, M2, ... ("" leaves a field alone)
        const char* picco;       // typed into Lpeak first ("" none)
        const char* leq;
        const char* eleq;
    };
    // For 85, 87 and 89 the expected 87,5 is neither the arithmetic mean, 87, nor the plain energy
    // average, about 87,3, so a change of formula shows in the first decimal. In the fourth case
    // the stored Leq of 70 deliberately disagrees with its measurements: retyping the same 85 must
    // leave 70,0, where a recalculation would replace it.
    const Caso casi[] = {
        {"tre misure, errore 0 diventa 0,7", 0, "0,0,0,0,0", "85,87,89", "", "87,5", "1,4"},
        {"una misura: E(Leq) è l'errore", 1.1, "0,0,0,0,0", "90", "", "90,0", "1,1"},
        {"tutte a zero: Leq e E(Leq) restano", 0, "80,0,0,80,0.7", "0", "", "80,0", "0,7"},
        {"lo stesso valore non ricalcola", 0, "85,87,89,70,3", "85", "", "70,0", "3,0"},
        {"il picco digitato resta", 0, "0,0,0,0,0", "85,87,89", "130", "87,5", "1,4"},
    };
    // Raised before use, so the five cases run on companies 11 to 15. The same number is the key
    // of the case's instrument.
    int ditta = 10;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++ditta;
        Sql(QStringLiteral("INSERT INTO Strumenti (StruId, StruTipo, StruErrore) VALUES (%1, 'R', %2)")
                .arg(ditta)
                .arg(c.errore));
        NuovaAzienda(ditta, QStringLiteral("Rossi"));
        // The error is written on the company too, beside the link to its instrument, so both
        // places hold the same figure.
        Sql(QStringLiteral("UPDATE Aziende SET DittaStruIdRu = %1, DittaErrStruRu = %2 WHERE DittaCod = %1")
                .arg(ditta)
                .arg(c.errore));
        const QStringList m = QString::fromLatin1(c.memorizzate).split(u',');
        Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruMis1, SoruMis2, SoruMis3, "
                           "SoruLeq, SoruELeq) VALUES (%1, 'Pressa', %2, %3, %4, %5, %6)")
                .arg(QString::number(ditta), m[0], m[1], m[2], m[3], m[4]));
        ApriDitta(4, 4, ditta);
        Riga(f->Rumore->GridSoru, 0);
        f->Rumore->GridSoru_DblClick();
        // A double click on the current row opens the source for editing. Without an enabled frame
        // the typing below would prove nothing, so the test stops here.
        ASSERT_TRUE(f->Rumore->FraSoru->isEnabled());
        // The peak goes in before the measurements, so the calculations they set off have a chance
        // to overwrite it. The check at the end of the loop shows that they do not.
        if (*c.picco) Digita(f->Rumore->txtLPeak, QString::fromLatin1(c.picco));
        const QStringList d = QString::fromLatin1(c.digitate).split(u',');
        // The measurement fields count from 1, the split list from 0.
        for (int i = 0; i < d.size(); ++i) Digita(f->Rumore->txtSoruMis[size_t(i + 1)], d[i]);
        EXPECT_EQ(f->Rumore->txtLeq->text(), QString::fromLatin1(c.leq));
        EXPECT_EQ(f->Rumore->txtEleq->text(), QString::fromLatin1(c.eleq));
        if (*c.picco) {
            EXPECT_EQ(f->Rumore->txtLPeak->text(), QString::fromLatin1(c.picco) + QStringLiteral(",0"));
        }
    }
}

// Three saves in a row: a new name, a new measurement and a new source. Only the second may touch
// the workers, and only those linked to the source that changed.
TEST_F(SorgentiAzienda, SalvareUnaSorgenteVariataRicalcolaSoloISuoiLavoratori)
{
    NuovaAzienda(5, QStringLiteral("Rossi"));
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes, SoruMis1, SoruMis2, SoruMis3, "
                       "SoruLeq, SoruELeq) VALUES (1, 5, 'Pressa', 85, 87, 89, 87.5, 1.4)"));
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes, SoruLeq) VALUES (2, 5, 'Tornio', 90)"));
    Lavoratore(1);
    Lavoratore(2, "G");
    Lavoratore(3);
    // Worker 2 is linked twice to source 1, 480 minutes each time, which must count as 960 minutes
    // and must not fail as a duplicate. Worker 3 uses source 2 alone and serves as the control.
    for (auto [lavoratore, sorgente] : {std::pair{1, 1}, {2, 1}, {2, 1}, {3, 2}})
        Sql(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) "
                           "VALUES (5, %1, %2, 480)")
                .arg(lavoratore)
                .arg(sorgente));
    ApriDitta(4, 4);
    Riga(f->Rumore->GridSoru, 0);
    f->Rumore->GridSoru_DblClick();
    // Unchanged, or changed only in its name: nobody is recomputed.
    f->Rumore->txtSoruDes->LetText(QStringLiteral("Pressa grande"));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(Valore(QStringLiteral("SELECT SoruDes FROM SorgentiRumore WHERE SoruId = 1")).toString(),
              QStringLiteral("Pressa grande"));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoLexw = -1 AND LavoLexD1 = -1")), 3);
    // Saving closes the detail, so the row has to be chosen and double-clicked again before the
    // next change.
    EXPECT_FALSE(f->Rumore->FraSoru->isEnabled());

    Riga(f->Rumore->GridSoru, 0);
    f->Rumore->GridSoru_DblClick();
    Digita(f->Rumore->txtSoruMis[1], QStringLiteral("95"));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT SoruMis1 FROM SorgentiRumore WHERE SoruId = 1")).toDouble(), 95);
    // Read back because the daily worker's level below is checked against the stored Leq. It must
    // exceed the earlier 87.5, since one measurement rose from 85 to 95.
    const double leq = Valore(QStringLiteral("SELECT SoruLeq FROM SorgentiRumore WHERE SoruId = 1")).toDouble();
    EXPECT_GT(leq, 87.5);
    // The weekly worker and the daily one of that source, each as he was
    // evaluated; the other source's worker untouched.
    EXPECT_EQ(Valore(QStringLiteral("SELECT LavoValRumore FROM Lavoratori_Tavro WHERE LavoId = 1")).toString(),
              QStringLiteral("S"));
    EXPECT_NE(Valore(QStringLiteral("SELECT LavoLexw FROM Lavoratori_Tavro WHERE LavoId = 1")).toDouble(), -1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT LavoValRumore FROM Lavoratori_Tavro WHERE LavoId = 2")).toString(),
              QStringLiteral("G"));
    // His two entries make 960 minutes, twice an eight-hour day, and 10 x log10(960 / 480) is
    // about 3 dB above the source's Leq. The tolerance of 0.11 leaves room for a result kept to
    // one decimal.
    EXPECT_NEAR(Valore(QStringLiteral("SELECT LavoLexD1 FROM Lavoratori_Tavro WHERE LavoId = 2")).toDouble(), leq + 3,
                0.11);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 3 AND LavoLexw = -1 AND LavoLexD1 = -1")), 1);

    // A new source is inserted and recomputes nobody (one measurement: the
    // advice, and the save all the same).
    Sql(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoLexw = -1, LavoLexD1 = -1"));
    // Both results were set back to -1 just before, because the previous save had filled them for
    // workers 1 and 2; otherwise the last count could not reach 3.
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    EXPECT_TRUE(f->Rumore->txtSoruMis[1]->text().isEmpty());
    f->Rumore->txtSoruDes->LetText(QStringLiteral("Sega"));
    Digita(f->Rumore->txtSoruMis[1], QStringLiteral("80"));
    // Answers are queued before the click, because the message box opens and wants its answer
    // while the click is still being handled.
    dialoghi.Rispondi(ui::vbOK);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Si consiglia di inserire almeno tre misurazioni")});
    // With a single measurement the Leq is that measurement, 80, and SoruNCamp counts one sample.
    EXPECT_EQ(Conta(QStringLiteral("SorgentiRumore WHERE SoruDes = 'Sega' AND SoruLeq = 80 AND SoruNCamp = 1")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoLexw = -1 AND LavoLexD1 = -1")), 3);
}

TEST_F(SorgentiAzienda, IlPiccoDigitatoArrivaConIlSuoDecimaleAllaGrigliaEAlRiepilogo)
{
    // A quiet day whose source peaks at 135,4 dB(C): band B by the peak alone,
    // in the worker grid and in the noise summary as in the evaluation window.
    NuovaAzienda(5, QStringLiteral("Rossi"));
    // Levels of 70 and a stored peak of 120 are the starting point; the test raises nothing but
    // the peak, so any change of band comes from it.
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes, SoruMis1, SoruMis2, SoruMis3, "
                       "SoruLeq, SoruELeq, SoruLpeak) VALUES (1, 5, 'Pressa', 70, 70, 70, 70, 0.5, 120)"));
    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (7, 5, 'Officina')"));
    Lavoratore(1, "G");
    Sql(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoAmbiId = 7"));
    Sql(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) "
                       "VALUES (5, 1, 1, 480)"));
    ApriDitta(4, 4);
    Riga(f->Rumore->GridSoru, 0);
    f->Rumore->GridSoru_DblClick();
    Digita(f->Rumore->txtLPeak, QStringLiteral("135,4"));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    // The measurements did not change, so a new peak alone is enough to have the worker
    // recomputed. The typed comma must arrive as a decimal: ignored, it would give 1354, and cut
    // off there, 135.
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT LavoLpeakMax FROM Lavoratori_Tavro WHERE LavoId = 1")).toDouble(),
                     135.4);

    Scheda(9);
    ASSERT_EQ(f->Lavoratori->GridLavo->model()->rowCount(), 1);
    // The grid writes numbers with the regional separator, so the expected text is built with it
    // and the test does not depend on the machine's settings.
    EXPECT_EQ(f->Lavoratori->TestoGrigliaLavo(0, 6),
              QStringLiteral("135") + platform::regional::SeparatoreDecimale() + QStringLiteral("4"));
    Scheda(10);
    EXPECT_EQ(f->Misure->VoceMisure, 1); // band B
    EXPECT_EQ(f->Misure->cmdFasciaRum[1]->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_TRUE(f->Misure->cmdFasciaRum[0]->property("Tag").toString().isEmpty());
}

// The source and its workers are saved as one unit: when one worker's update fails, neither the
// source nor the other worker may keep a new value.
TEST_F(SorgentiAzienda, RicalcoloFallitoNonRegistraNemmenoLaSorgente)
{
    // The second worker cannot be updated.
    ApriDatabase(QStringLiteral("guasti.sql"),
                 "CREATE TRIGGER Bloccato BEFORE UPDATE ON Lavoratori_Tavro WHEN OLD.LavoId = 2 "
                 "BEGIN SELECT RAISE(ABORT, 'guasto'); END;\n");
    NuovaAzienda(5, QStringLiteral("Rossi"));
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes, SoruMis1, SoruMis2, SoruMis3, "
                       "SoruLeq, SoruELeq) VALUES (1, 5, 'Pressa', 85, 87, 89, 87.5, 1.4)"));
    // The trigger fires on updates alone, so both workers can still be inserted. Worker 1 can also
    // be updated, which makes him the one that shows whether finished work is undone.
    Lavoratore(1);
    Lavoratore(2);
    for (int l : {1, 2})
        Sql(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) "
                           "VALUES (5, %1, 1, 480)")
                .arg(l));
    ApriDitta(4, 4);
    Riga(f->Rumore->GridSoru, 0);
    f->Rumore->GridSoru_DblClick();
    Digita(f->Rumore->txtSoruMis[1], QStringLiteral("95"));
    dialoghi.Rispondi(ui::vbOK);
    // True here means that the click reached the button, not that the save succeeded; this save
    // fails and shows one message.
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT SoruMis1 FROM SorgentiRumore")).toDouble(), 85);
    // Both workers are still at -1, including worker 1, whom the trigger does not block.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoLexw = -1")), 2);
    // What was typed stays, to be saved again.
    EXPECT_TRUE(f->Rumore->FraSoru->isEnabled());
    EXPECT_EQ(f->Rumore->txtSoruMis[1]->text(), QStringLiteral("95,0"));
}

TEST_F(SorgentiAzienda, ImportazioneDallaLibreriaSenzaDoppioni)
{
    NuovaAzienda(5, QStringLiteral("Rossi"));
    NuovaAzienda(6, QStringLiteral("Bianchi"));
    // Emptied so that the two types can take keys 1 and 2 whatever the table held.
    Svuota(QStringLiteral("Tipologie_Sorg_Vibra"));
    Sql(QStringLiteral("INSERT INTO Tipologie_Sorg_Vibra (TiviId, TiviDes) VALUES (1, 'Martelli'), (2, 'Seghe')"));
    // Company 0 is the library. Company 5 already owns a source with the library's description but
    // of type 2, and the row of company 6 must stay out of its grid.
    Sql(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviId, SoviDittaCod, SoviDes, SoviTiviId, SoviAwMb, "
                       "SoviTipoAwMb) VALUES (1, 0, 'Martello d''urto', 1, 7.5, 'C'), "
                       "(2, 5, 'Martello d''urto', 2, 3, 'M'), (3, 6, 'Segatrice', 2, 1, 'A')"));
    ApriDitta(5, 5);
    EXPECT_EQ(f->Vibrazioni->GridSovi->model()->rowCount(), 1);
    QString chiesta;
    // Stands in for the selection list: it records the key it was asked with and answers as if row
    // 1 had been picked. It holds chiesta by reference and is replaced further down.
    tavro::test::Servizi().LookUp = [&](const QString& tabella, const QString& multiKey) -> std::optional<QString> {
        EXPECT_EQ(tabella, QStringLiteral("SorgentiVibrazioni"));
        chiesta = multiKey;
        return QStringLiteral("1");
    };
    // A description with an apostrophe, of another type than the company's.
    Bottone("cmdCallSorgVibra")->click();
    EXPECT_EQ(chiesta, QStringLiteral("T;5"));
    // The import goes through although the description is already there under type 2, so an equal
    // description alone does not make a duplicate.
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni WHERE SoviDittaCod = 5 AND SoviTiviId = 1 "
                                   "AND SoviDes = 'Martello d''urto' AND SoviAwMb = 7.5 AND SoviTipoAwMb = 'C'")),
              1);
    EXPECT_EQ(f->Vibrazioni->GridSovi->model()->rowCount(), 2);
    // Again: the company has it now, nothing added and nothing said.
    Bottone("cmdCallSorgVibra")->click();
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni WHERE SoviDittaCod = 5")), 2);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    // A key that is not there imports nothing.
    tavro::test::Servizi().LookUp = [](const QString&, const QString&) -> std::optional<QString> { return QStringLiteral("99"); };
    Bottone("cmdCallSorgVibra")->click();
    // Three rows inserted by the test and one imported make four, over all companies.
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 4);

    // From the library window: its key comes back; closed without one, nothing.
    long restituita = 1;
    QString chiamata;
    // The callback first notes what the company window passed in, then writes SoviId as the user's
    // choice. The text reads call type, company, slash, key: G0/0 is type G, company 0, no source.
    // Since restituita is captured by reference, changing it changes the answer of the next
    // opening. The cast is there because QVariant has no constructor for long.
    RegistroFinestre::Registra(
        QStringLiteral("frmSorgVibra"), [] { return new FinestraFinta; },
        [&](QWidget* w) {
            chiamata = w->property("TipoChiamata").toString() + w->property("DittaCod").toString() + u'/' +
                       w->property("SoviId").toString();
            w->setProperty("SoviId", qlonglong(restituita));
        });
    // Takes away the copy imported above, which got a key after the three inserted ones. Left in
    // place, it would count as already owned and the next import would add nothing.
    Sql(QStringLiteral("DELETE FROM SorgentiVibrazioni WHERE SoviId > 3"));
    Bottone("cmdTabellaSorgVibra")->click();
    EXPECT_EQ(chiamata, QStringLiteral("G0/0"));
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni WHERE SoviDittaCod = 5")), 2);
    restituita = 0;
    Bottone("cmdTabellaSorgVibra")->click();
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni WHERE SoviDittaCod = 5")), 2);
    // The company's own sources are edited, and new ones made, in that window.
    f->Vibrazioni->GridSovi->setCurrentIndex(f->Vibrazioni->GridSovi->model()->index(1, 0));
    f->Vibrazioni->GridSovi_DblClick();
    // The key is read from column 0 of the grid, because that of an imported row is given by the
    // database and not by the test.
    EXPECT_EQ(chiamata, QStringLiteral("G5/") + f->Vibrazioni->GridSovi->model()->index(1, 0).data().toString());
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    EXPECT_EQ(chiamata, QStringLiteral("G5/0"));
    // A row is copied with the detail commands of the tab.
    f->Vibrazioni->GridSovi->setCurrentIndex(f->Vibrazioni->GridSovi->model()->index(0, 0));
    // isVisibleTo asks whether the button would show if the window did, so the answer does not
    // depend on f being on screen.
    ASSERT_TRUE(f->cmdDuplicaDett->isVisibleTo(f));
    ASSERT_TRUE(f->cmdDuplicaDett->isEnabled());
    ASSERT_TRUE(ClicAlPosto(f->cmdDuplicaDett));
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni WHERE SoviDittaCod = 5 AND SoviDes LIKE 'Copia di %'")), 1);
}

// Checks the list behind the import: the statement for T;5, the same key the import asks with,
// must offer the rows of company 0 and company 5 and leave out those of company 6.
TEST_F(SorgentiAzienda, LElencoDaImportareHaLaLibreriaELaDittaSoltanto)
{
    Sql(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes) VALUES (0, 'Libreria'), (5, 'Propria'), "
                       "(6, 'Altrui')"));
    const ModTAVRO::ElencoLookUp e = ModTAVRO::DefinisciElencoLookup(QStringLiteral("SorgentiVibrazioni"),
                                                                     QStringLiteral("T;5"));
    QStringList elencate;
    for (auto rs = ConnessioneDati->Execute(e.Statement); !rs.Eof(); rs.MoveNext())
        elencate << rs.Fields(QStringLiteral("SoviDes")).toString();
    // Sorted because the order of the statement's rows is not what is being checked.
    elencate.sort();
    EXPECT_EQ(elencate, (QStringList{QStringLiteral("Libreria"), QStringLiteral("Propria")}));
}

TEST_F(SorgentiAzienda, EliminazioneDiPiuRigheConLaCascata)
{
    NuovaAzienda(5, QStringLiteral("Rossi"));
    Sql(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviId, SoviDittaCod, SoviDes, SoviAwMb, SoviAwCi, SoviAbpMb) "
                       "VALUES (1, 5, 'Martello', 4, 0, 30), (2, 5, 'Trapano', 2, 0, 0), (3, 5, 'Carrello', 0, 1, 0)"));
    Lavoratore(1);
    Lavoratore(2);
    // Worker 1 uses all three sources, worker 2 only the third, which is not deleted. This
    // separates the workers to be recomputed from those to be left alone.
    Sql(QStringLiteral("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, LaviTempo, "
                       "LaviCostante) VALUES (5, 1, 1, 'M', 480, 1), (5, 1, 2, 'M', 120, 1), (5, 1, 3, 'C', 480, 1), "
                       "(5, 2, 3, 'C', 480, 1)"));
    ApriDitta(5, 5);
    QTableView* g = f->Vibrazioni->GridSovi;
    ASSERT_EQ(g->model()->rowCount(), 3);
    EXPECT_FALSE(Bottone("cmdEliminaSorgVibra")->isEnabled());
    QItemSelectionModel* s = g->selectionModel();
    // Adds a row to the selection without moving the current one. The difference matters, since a
    // change of current row disables the delete button.
    const auto seleziona = [&](int r) { s->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows); };

    // Selecting enables the button; Esc and a row change disable it.
    seleziona(0);
    EXPECT_TRUE(Bottone("cmdEliminaSorgVibra")->isEnabled());
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_FALSE(Bottone("cmdEliminaSorgVibra")->isEnabled());
    seleziona(1);
    EXPECT_TRUE(Bottone("cmdEliminaSorgVibra")->isEnabled());
    // NoUpdate moves the current row and leaves the selection model's selection as it is, so it is
    // the window itself that disables the button.
    s->setCurrentIndex(g->model()->index(2, 0), QItemSelectionModel::NoUpdate);
    EXPECT_FALSE(Bottone("cmdEliminaSorgVibra")->isEnabled());
    EXPECT_EQ(f->Vibrazioni->txtSoviDes->text(), QStringLiteral("Carrello"));

    // No: nothing deleted, the selection gone.
    s->clearSelection();
    seleziona(0);
    seleziona(1);
    ASSERT_TRUE(Bottone("cmdEliminaSorgVibra")->isEnabled());
    dialoghi.Rispondi(ui::vbNo);
    Bottone("cmdEliminaSorgVibra")->click();
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 3);
    EXPECT_FALSE(s->hasSelection());
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Confermi l'eliminazione delle righe selezionate?"));

    // Yes: both rows with their links, the worker's hand-arm results from
    // what he still uses (nothing) and his whole-body ones as they were.
    seleziona(0);
    seleziona(1);
    dialoghi.Rispondi(ui::vbYes);
    Bottone("cmdEliminaSorgVibra")->click();
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 1);
    // Four links less the two of the deleted sources leave one for each worker, both to source 3.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni")), 2);
    // LavoA8CI was inserted as -1, so this 1 has been calculated: source 3 has a whole-body value
    // of 1 and he uses it for 480 minutes, a full day.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 1 AND LavoA8MB = 0 AND LavoAbpMB = 0 "
                                   "AND LavoA8CI = 1")),
              1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 2 AND LavoA8MB = -1")), 1);
    EXPECT_EQ(g->model()->rowCount(), 1);
    EXPECT_FALSE(Bottone("cmdEliminaSorgVibra")->isEnabled());
}

// Each source is deleted as a unit of its own: a failure undoes that source with its link and
// result, but not the ones already deleted.
TEST_F(SorgentiAzienda, EliminazioneFallitaLasciaSorgenteECollegamenti)
{
    // The second source's row cannot be deleted.
    ApriDatabase(QStringLiteral("guasti.sql"),
                 "CREATE TRIGGER NonCancellabile BEFORE DELETE ON SorgentiVibrazioni WHEN OLD.SoviId = 2 "
                 "BEGIN SELECT RAISE(ABORT, 'guasto'); END;\n");
    NuovaAzienda(5, QStringLiteral("Rossi"));
    Sql(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviId, SoviDittaCod, SoviDes, SoviAwMb) VALUES "
                       "(1, 5, 'Martello', 4), (2, 5, 'Trapano', 2)"));
    Lavoratore(1);
    Sql(QStringLiteral("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, LaviTempo, "
                       "LaviCostante) VALUES (5, 1, 1, 'M', 480, 1), (5, 1, 2, 'M', 480, 1)"));
    ApriDitta(5, 5);
    for (int r : {0, 1})
        f->Vibrazioni->GridSovi->selectionModel()->select(f->Vibrazioni->GridSovi->model()->index(r, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The first answer confirms the deletion, the second closes the error message; they are used
    // in this order.
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    Bottone("cmdEliminaSorgVibra")->click();
    // The first went with its link and the worker's result; the second, its
    // link and the result computed without it stayed as they were.
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni WHERE LaviSoviId = 2")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni")), 1);
    // With source 1 gone, only source 2 counts, a value of 2 for a full 480 minutes, which gives
    // 2. Had the failed deletion left its result behind, this would be 0.
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT LavoA8MB FROM Lavoratori_Tavro")).toDouble(), 2);
    EXPECT_EQ(f->Vibrazioni->GridSovi->model()->rowCount(), 1);
}

// The chemical-risk window as the company window sees it: through its
// interface, with the figures handed back.
class SostanzeFinta : public QWidget, public IValutazioneSostanza {
    Q_OBJECT

public:
    // Kept as properties so that the registered callback can read them from a plain QWidget.
    void ImpostaSostanza(qint32 DittaCod, qint32 SostId) override
    {
        setProperty("DittaCod", DittaCod);
        setProperty("SostId", SostId);
    }
    // Only stored here; the figures are handed back later, when Valuta runs.
    void AlRischioCalcolato(Rischio rischio) override { rischio_ = std::move(rischio); }
    void Valuta()
    {
        // The class is stored before the figures are handed back, because the workers' classes are
        // worked out from the stored ones and a reader in the callback must find the new value.
        // For a new substance SostId is 0 and no row is changed.
        ConnessioneDati->Execute(QStringLiteral("UPDATE Sostanze SET SostClasseRischio = 'Cancerogeno' WHERE SostId = %1")
                                     .arg(property("SostId").toLongLong()));
        if (rischio_)
            rischio_(QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("3"), QStringLiteral("7,5"),
                     QStringLiteral("Cancerogeno"));
    }

private:
    Rischio rischio_;
};

TEST_F(SorgentiAzienda, SostanzaValutataNellaSuaFinestraEClasseDeiLavoratori)
{
    NuovaAzienda(5, QStringLiteral("Rossi"));
    Sql(QStringLiteral("INSERT INTO Sostanze (SostId, SostDittaCod, SostDes, SostClasseRischio) VALUES "
                       "(1, 5, 'Solvente', 'Basso'), (2, 5, 'Vernice', 'Non Basso'), (3, 5, 'Colla', 'Basso')"));
    Lavoratore(1);
    Lavoratore(2);
    Lavoratore(3);
    Sql(QStringLiteral("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES "
                       "(5, 1, 1), (5, 1, 2), (5, 2, 1), (5, 3, 3)"));
    // A value no evaluation gives, used like the -1 of the noise results: a worker who still has
    // it was not recomputed.
    Sql(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoRischioChimico = 'x'"));
    QString membri;
    // The cast relies on the factory beside it, which makes a SostanzeFinta. Valuta runs on each
    // opening, as if the user had completed the evaluation at once.
    RegistroFinestre::Registra(
        QStringLiteral("frmSostanze"), [] { return new SostanzeFinta; },
        [&](QWidget* w) {
            membri = w->property("DittaCod").toString() + u'/' + w->property("SostId").toString();
            static_cast<SostanzeFinta*>(w)->Valuta();
        });
    ApriDitta(3, 7);
    // The first row is current after the reload: a row change shows it.
    Riga(f->Sostanze->GridSost, 1);
    Riga(f->Sostanze->GridSost, 0);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblSostDes"))->text(), QStringLiteral("Solvente"));
    EXPECT_EQ(f->Sostanze->lblClasseRischio->text(), QStringLiteral("Basso"));
    f->Sostanze->GridSost_DblClick();
    EXPECT_EQ(membri, QStringLiteral("5/1"));
    // Of the five texts handed back, the fourth goes to lblIndicaRischio and the second to
    // lblLivEsp.
    EXPECT_EQ(f->Sostanze->lblIndicaRischio->text(), QStringLiteral("7,5"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblLivEsp"))->text(), QStringLiteral("2,5"));
    // Its workers only, each with the worst class of his substances.
    EXPECT_EQ(Valore(QStringLiteral("SELECT LavoRischioChimico FROM Lavoratori_Tavro WHERE LavoId = 1")).toString(),
              QStringLiteral("Cancerogeno"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT LavoRischioChimico FROM Lavoratori_Tavro WHERE LavoId = 2")).toString(),
              QStringLiteral("Cancerogeno"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT LavoRischioChimico FROM Lavoratori_Tavro WHERE LavoId = 3")).toString(),
              QStringLiteral("x"));
    // The grid shows the new class; no detail editing in module 3.
    EXPECT_EQ(f->Sostanze->GridSost->model()->index(0, 5).data().toString(), QStringLiteral("Cancerogeno"));
    EXPECT_FALSE(f->Sostanze->fraSostanze->isEnabled());
    // A new substance is evaluated in that window too.
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    EXPECT_EQ(membri, QStringLiteral("5/0"));

    // The worst class when the substance is no longer carcinogenic.
    Sql(QStringLiteral("UPDATE Sostanze SET SostClasseRischio = 'Basso' WHERE SostId = 1"));
    f->Sostanze->txtSostId->LetText(QStringLiteral("1"));
    f->Sostanze->AggiornaLavoratoriSostanza(ModClassi::tipoTrovato, f->windowTitle());
    // The classes rank Cancerogeno, then Non Basso, then Basso. Worker 1 uses substances 1 and 2,
    // now Basso and Non Basso, and gets Non Basso; worker 2 uses only the first and falls to
    // Basso.
    EXPECT_EQ(Valore(QStringLiteral("SELECT LavoRischioChimico FROM Lavoratori_Tavro WHERE LavoId = 1")).toString(),
              QStringLiteral("Non Basso"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT LavoRischioChimico FROM Lavoratori_Tavro WHERE LavoId = 2")).toString(),
              QStringLiteral("Basso"));
}

// In modules 1 and 7 the detail is edited inside the company window, unlike the substance of
// module 3, which is evaluated in a window of its own.
TEST_F(SorgentiAzienda, SostanzeEPostazioniModificateNelDettaglio)
{
    NuovaAzienda(5, QStringLiteral("Rossi"));
    Sql(QStringLiteral("INSERT INTO Sostanze (SostId, SostDittaCod, SostDes) VALUES (1, 5, 'Solvente')"));
    ApriDitta(1, 7);
    Riga(f->Sostanze->GridSost, 0);
    f->Sostanze->GridSost_DblClick();
    EXPECT_TRUE(f->Sostanze->fraSostanze->isEnabled());
    // While a detail is open the grid is locked and another tab cannot be chosen, so the row being
    // edited stays the current one until it is saved.
    EXPECT_FALSE(f->Sostanze->GridSost->isEnabled());
    EXPECT_TRUE(f->cmdEliminaDett->isEnabled());
    EXPECT_FALSE(f->SchedaSelezionabile(3));
    f->Sostanze->txtProduttore->LetText(QStringLiteral("Chimica d'Italia"));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(Valore(QStringLiteral("SELECT SostProduttore FROM Sostanze WHERE SostId = 1")).toString(),
              QStringLiteral("Chimica d'Italia"));
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    // A new substance without a description is refused with one message and nothing is inserted.
    // The detail stays open, so adding the description and saving again completes the same new
    // row.
    dialoghi.Rispondi(ui::vbOK);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 1);
    f->Sostanze->txtSostDes->LetText(QStringLiteral("Diluente"));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(Conta(QStringLiteral("Sostanze WHERE SostDittaCod = 5")), 2);
    f->close();

    Sql(QStringLiteral("INSERT INTO Postazioni_VDT (VdtId, VdtDittaCod, VdtDes) VALUES (1, 5, 'Ufficio'), (2, 5, 'Sala')"));
    ApriDitta(7, 8);
    EXPECT_EQ(f->Postazioni->gridVdt->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrizione postazione VDT"));
    Riga(f->Postazioni->gridVdt, 1);
    // Going to the second row and back makes the first one arrive as a change of row, which is
    // what fills the detail fields.
    Riga(f->Postazioni->gridVdt, 0);
    EXPECT_EQ(f->Postazioni->txtVdtDes->text(), QStringLiteral("Ufficio"));
    f->Postazioni->gridVdt_DblClick();
    EXPECT_TRUE(f->Postazioni->fraVdt->isEnabled());
    // The accented letter must come back from the database unchanged, as the apostrophe did above.
    f->Postazioni->txtVdtAttivita->LetText(QStringLiteral("Contabilità"));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(Valore(QStringLiteral("SELECT VdtAttivita FROM Postazioni_VDT WHERE VdtId = 1")).toString(),
              QStringLiteral("Contabilità"));
}

} // namespace

#include "test_frmAziende_Sorgenti.moc"
