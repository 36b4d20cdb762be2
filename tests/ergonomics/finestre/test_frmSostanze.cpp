// The substance window, offscreen: the chemical-risk computations through
// its choices, the checks, the save with its severity rows and its failures.
#include "ergonomics/dati/cSostanze.h"
#include "core/Globali.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/finestre/RegistraFinestre.h"
#include "ergonomics/finestre/frmSostanze.h"
#include "forms/usrText.h"
#include "tests/ergonomics/dati/ergo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <sqlite3.h>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// The code recurs as a literal in expected rows such as "5|R 36 - ..." and in the SostDittaCod = 5
// condition, so a change here has to reach those strings too.
constexpr qint32 Ditta = 5;

// Positions of the six estimated lists: quantity, state, plant, process,
// devices, skin contact.
using Stimati = std::array<int, 6>;
// GAS, confined, in pressure, maintenance plan, no skin contact, <= 0,1 kg.
constexpr Stimati EsempioStimato{0, 0, 0, 0, 0, 1};

// Shared base of the tests below. Apri puts one window in f and listens to RischioCalcolato, the
// small helpers work its controls as a user would, and the tests then read the figures from the
// record, from pannello or from the database.
class SostanzeFinestra : public ErgoTest {
protected:
    void TearDown() override
    {
        // The window goes before the base fixture is torn down. Deleting is harmless when no
        // window was opened, since f then holds null.
        delete f.data();
        ErgoTest::TearDown();
    }

    // Opened as the company window does: members set by name, then shown.
    frmSostanze* Apri(qint32 sostId = 0)
    {
        // A second Apri in one test replaces the first window, so tree items or widgets taken from
        // the old one must not be used afterwards.
        delete f.data();
        f = new frmSostanze;
        // Properties are set by name, so the compiler does not check them: Qt accepts an
        // undeclared name as a new dynamic property, and a renamed member would show only through
        // a failing expectation.
        f->setProperty("DittaCod", Ditta);
        f->setProperty("SostId", sostId);
        // Connected before show, so the figures a window computes while it opens are caught too.
        // With the window as context object the connection ends together with it. Apri does not
        // clear pannello, which keeps the previous texts until the new window emits.
        QObject::connect(f.data(), &frmSostanze::RischioCalcolato, f.data(),
                         [this](const QString& a, const QString& b, const QString& c, const QString& d,
                                const QString& e) { pannello = {a, b, c, d, e}; });
        f->show();
        return f;
    }
    // Finds a parameter by the start of its text and returns the first match. Callers keep the
    // space after the code, because "R 20" alone would also match "R 20/21 ...". When nothing
    // matches the test is marked as failed but goes on, with null as the result.
    QTreeWidgetItem* Parametro(const QString& inizio) const
    {
        for (int i = 0; i < f->LView->topLevelItemCount(); ++i)
            if (f->LView->topLevelItem(i)->text(0).startsWith(inizio)) return f->LView->topLevelItem(i);
        ADD_FAILURE() << inizio.toStdString();
        return nullptr;
    }
    // Changing the check state makes the tree emit itemChanged, as a click on the box does, so the
    // window can react without a direct call. A missing parameter is skipped here, having already
    // been reported by Parametro.
    void Spunta(const QString& inizio, bool si = true)
    {
        if (QTreeWidgetItem* r = Parametro(inizio)) r->setCheckState(0, si ? Qt::Checked : Qt::Unchecked);
    }
    // Chooses the estimated method first and then sets its six lists by position. A position of -1
    // leaves that list without a choice, which the checks on the exposure tab rely on.
    void Stima(const Stimati& p)
    {
        f->OptRischio[0]->click();
        // The order must be that of Stimati, since the positions are paired with the lists by
        // index alone.
        QComboBox* liste[] = {f->cmbIle, f->cmbSf, f->cmbTi, f->cmbTp, f->cmbDpt, f->cmbPcc};
        for (size_t i = 0; i < p.size(); ++i) liste[i]->setCurrentIndex(p[i]);
    }
    // Chooses the measured method and then one entry of its list. The argument is a position, not
    // a level: position 0 stands for 0,5, while positions 3, 4 and 5 give levels 3, 4 and 5.
    void Misura(int posizione)
    {
        f->OptRischio[1]->click();
        f->cmbLivMisurato->setCurrentIndex(posizione);
    }
    // Fills in enough for the save to pass: description, frequency, all six lists and two
    // parameters. R 29 is worth 3 and R 36 2,5, so the severity is 3 and the index 0,5 x 4 x 3 =
    // 6. The save tests count on exactly these two severity rows.
    void Compila(const QString& des)
    {
        f->txtSostDes->LetText(des);
        f->txtProduttore->LetText(QStringLiteral("Chimica Sud"));
        f->optIfu[4]->click();
        Stima(EsempioStimato);
        Spunta(QStringLiteral("R 29 "));
        Spunta(QStringLiteral("R 36 "));
    }
    // Returns the stored rows as "company|parameter|value", sorted by parameter so that lists can
    // be compared whole. Plain arg formats numbers without the regional settings, hence 2.5 with a
    // point here and 2,5 with a comma in the window.
    QStringList Gravita(qint32 sostId)
    {
        QStringList out;
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT SoigDittaCod, SoigIg, SoigIgVal FROM Sostanze_IndGrav "
                                                          "WHERE SoigSostId = ? ORDER BY SoigIg"),
                                           QVariantList{sostId});
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1|%2|%3").arg(rs.Fields(0).toInt()).arg(rs.Fields(1).toString()).arg(rs.Fields(2).toDouble());
        return out;
    }
    // Runs SQL straight on the SQLite handle, for schema changes and rows that the window would
    // not write itself. A failed ASSERT leaves this helper but not the test that called it.
    void Esegui(const QString& sql)
    {
        char* errore = nullptr;
        ASSERT_EQ(sqlite3_exec(ConnessioneDati->Handle(), sql.toUtf8().constData(), nullptr, nullptr, &errore),
                  SQLITE_OK)
            << (errore ? errore : "");
    }

    // Turns null by itself when the window is destroyed, whoever destroys it, so TearDown and Apri
    // can delete through it without keeping track.
    QPointer<frmSostanze> f;
    // The last five texts sent by RischioCalcolato, in this order: frequency value, exposure
    // level, severity, index, class.
    QStringList pannello;
};

TEST_F(SostanzeFinestra, CatalogoDiGravitaCaricato)
{
    Apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Sostanze / preparati"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    // The two trees run in parallel: row i of livApp holds the value of the parameter in row i of
    // LView. That is why the value of R 20/21 is looked up below through the index of its item.
    EXPECT_EQ(f->LView->topLevelItemCount(), 38);
    EXPECT_EQ(f->livApp->topLevelItemCount(), 38);
    QTreeWidgetItem* r = Parametro(QStringLiteral("R 20/21 "));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(1), QStringLiteral("4,35"));
    EXPECT_EQ(f->livApp->topLevelItem(f->LView->indexOfTopLevelItem(r))->text(0), QStringLiteral("4,35"));
    EXPECT_EQ(Parametro(QStringLiteral("R 29 "))->text(0),
              QStringLiteral("R 29 - A contatto con l'acqua libera gas tossici"));
    // isHidden asks for the widget's own state, so the answer also holds for a frame on a tab that
    // is not in front, where isVisible would be false either way.
    EXPECT_TRUE(f->lblMessSostanze->isHidden());
    EXPECT_TRUE(f->OptRischio[0]->isChecked());
    EXPECT_FALSE(f->fraStimato->isHidden());
    EXPECT_TRUE(f->fraMisurato->isHidden());
    // The window can be found by name in the registry only after this call.
    ergonomics::RegistraFinestre();
    EXPECT_TRUE(RegistroFinestre::Registrata(QStringLiteral("frmSostanze")));
}

// The index is exposure level x frequency value x severity. Each case drives the controls, then
// compares the three figures in the record and the class, which must also reach the panel.
TEST_F(SostanzeFinestra, IndiceEClasseDiRischio)
{
    struct Caso {
        const char* nome;
        // When set, Stima is used and misurato is ignored, hence the -1 in those cases; when
        // empty, Misura takes the position in misurato.
        std::optional<Stimati> stimati; // else the measured position
        int misurato;
        // Index of the frequency button, not its value: button 0 counts 0,5, while buttons 1 to 4
        // count 1 to 4.
        int frequenza;
        std::vector<const char*> parametri;
        // Boxes to tick on the preliminary facts; box 0 stands apart, as it does not count as a
        // fact.
        std::vector<int> fatti;
        double livello, gravita, indice;
        const char* classe;
    };
    // The boundary lies between 10, still "Basso", and 10,5. Several ticked parameters count by
    // their maximum, not their sum: 5 x 3 x 7 = 105. R 45 and R 49 decide the class whatever the
    // index and add nothing to the severity, which is 2,5 from R 36 or stays at 1. A fact makes
    // the class "Non Basso", even over R 45, and leaves the figures alone; box 0 does not.
    const Caso casi[] = {
        // Sum -2: the level becomes 0,5; 0,5 x 4 x 3.
        {"esempio", EsempioStimato, -1, 4, {"R 28 "}, {}, 0.5, 3, 6, "Basso"},
        {"dieci", std::nullopt, 5, 2, {}, {}, 5, 1, 10, "Basso"},
        {"dieci e mezzo", std::nullopt, 3, 1, {"R 32 "}, {}, 3, 3.5, 10.5, "Non Basso"},
        {"massimo dei spuntati", Stimati{2, 5, 6, 1, 1, 0}, -1, 3, {"R 36 ", "R 23 ", "R 38 "}, {}, 5, 7, 105, "Non Basso"},
        {"R 45", std::nullopt, 0, 0, {"R 45 ", "R 36 "}, {}, 0.5, 2.5, 0.625, "Cancerogeno"},
        {"R 49 senza valore", std::nullopt, 0, 0, {"R 49 "}, {}, 0.5, 1, 0.25, "Cancerogeno"},
        {"R 45 con un fatto", std::nullopt, 0, 0, {"R 45 "}, {2}, 0.5, 1, 0.25, "Non Basso"},
        {"fatto 1", EsempioStimato, -1, 4, {"R 28 "}, {1}, 0.5, 3, 6, "Non Basso"},
        {"fatto 5", EsempioStimato, -1, 4, {"R 28 "}, {5}, 0.5, 3, 6, "Non Basso"},
        {"dati mancanti non conta", EsempioStimato, -1, 4, {"R 28 "}, {0}, 0.5, 3, 6, "Basso"},
    };
    for (const Caso& c : casi) {
        // The cases share the same expectations, so the name is what tells in a failure message
        // which of them broke.
        SCOPED_TRACE(c.nome);
        // A new window for each case, otherwise ticks and facts of the previous case would still
        // count.
        Apri();
        f->optIfu[size_t(c.frequenza)]->click();
        if (c.stimati) Stima(*c.stimati);
        else Misura(c.misurato);
        for (const char* p : c.parametri) Spunta(QString::fromUtf8(p));
        for (int i : c.fatti) f->chkVal[size_t(i)]->click();
        const cSostanze& s = f->Sostanza();
        EXPECT_DOUBLE_EQ(s.SostLivEsp, c.livello);
        EXPECT_DOUBLE_EQ(s.SostIGVal, c.gravita);
        EXPECT_DOUBLE_EQ(s.SostIndicaRischio, c.indice);
        EXPECT_EQ(s.SostClasseRischio, QString::fromUtf8(c.classe));
        // Must be fatal, because the next line reads the fifth text and would run past the end of
        // a shorter list.
        ASSERT_EQ(pannello.size(), 5);
        EXPECT_EQ(pannello[4], QString::fromUtf8(c.classe));
    }
    // The panel of the first case, in regional form.
    Apri();
    f->optIfu[4]->click();
    Stima(EsempioStimato);
    Spunta(QStringLiteral("R 28 "));
    EXPECT_EQ(pannello, (QStringList{"4", "0,5", "3", "6", "Basso"}));
    // Unticking takes the parameter out again.
    Spunta(QStringLiteral("R 28 "), false);
    // With nothing ticked the severity falls back to 1 rather than 0, so the index is 0,5 x 4 x 1
    // = 2.
    EXPECT_FALSE(f->GravitaPresente);
    EXPECT_DOUBLE_EQ(f->Sostanza().SostIGVal, 1);
    EXPECT_EQ(pannello[3], QStringLiteral("2"));
}

TEST_F(SostanzeFinestra, CambioDiMetodoRicalcolaSubito)
{
    // No parameter is ticked until the save, so the severity stays at 1 and the index shows just
    // level x 4.
    Apri();
    f->optIfu[4]->click();
    Stima({2, 5, 6, 1, 1, 0}); // 2 + 1 + 1 + 0,5 - 0,5 + 1 = 5
    EXPECT_DOUBLE_EQ(f->Sostanza().SostLivEsp, 5);
    EXPECT_EQ(f->Sostanza().SostClasseRischio, QStringLiteral("Non Basso"));

    // Measured, nothing chosen there yet: the level of the measured method.
    f->OptRischio[1]->click();
    EXPECT_TRUE(f->fraStimato->isHidden());
    EXPECT_FALSE(f->fraMisurato->isHidden());
    // With no entry chosen the measured level counts as 0,5, so the index is 0,5 x 4 x 1 = 2. The
    // estimate of 5 must not linger from the other method.
    EXPECT_DOUBLE_EQ(f->Sostanza().SostLivEsp, 0.5);
    EXPECT_DOUBLE_EQ(f->Sostanza().SostIndicaRischio, 2);
    EXPECT_EQ(pannello[1], QStringLiteral("0,5"));
    f->cmbLivMisurato->setCurrentIndex(4);
    // Position 4 is level 4: 4 x 4 x 1 = 16.
    EXPECT_DOUBLE_EQ(f->Sostanza().SostIndicaRischio, 16);
    // Back to the estimate: its sum again, before any list is touched.
    f->OptRischio[0]->click();
    EXPECT_DOUBLE_EQ(f->Sostanza().SostLivEsp, 5);
    // 5 x 4 x 1 = 20: the six lists kept their choices while their frame was hidden.
    EXPECT_DOUBLE_EQ(f->Sostanza().SostIndicaRischio, 20);

    // Saved measured: the stored figures are the measured ones.
    f->OptRischio[1]->click();
    f->txtSostDes->LetText(QStringLiteral("Acetone"));
    Spunta(QStringLiteral("R 36 "));
    f->cmdRegistra->click();
    // A successful save closes the window without destroying it, so f can still be read. Only the
    // description was typed, which shows that the producer is not mandatory.
    ASSERT_FALSE(f->isVisible());
    auto rs = ConnessioneDati->Execute(
        QStringLiteral("SELECT SostCalcoloRischio, SostLiMi, SostLivEsp, SostIGVal, SostIndicaRischio, SostClasseRischio "
                       "FROM Sostanze"));
    ASSERT_FALSE(rs.Eof());
    // The method is stored as the index of its option button, 1 for measured, and SostLiMi below
    // as the position in the list.
    EXPECT_EQ(rs.Fields(0).toInt(), 1);
    EXPECT_EQ(rs.Fields(1).toInt(), 4);
    EXPECT_DOUBLE_EQ(rs.Fields(2).toDouble(), 4);
    EXPECT_DOUBLE_EQ(rs.Fields(3).toDouble(), 2.5);
    // Level 4 x frequency 4 x severity 2,5 from R 36 = 40, above 10 and so "Non Basso".
    EXPECT_DOUBLE_EQ(rs.Fields(4).toDouble(), 40);
    EXPECT_EQ(rs.Fields(5).toString(), QStringLiteral("Non Basso"));
}

// The save checks in a fixed order: description, severity, frequency, exposure. Each step here
// supplies what the last message asked for, and the next refusal must name the following tab.
TEST_F(SostanzeFinestra, FattiPreliminariEControlli)
{
    Apri();
    // Expects the save to be refused with exactly one message. The list of shown messages is
    // emptied first so that the count starts from zero, and the OK is queued before the click
    // because the message appears during it.
    auto rifiuto = [&](const char* testo) {
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        f->cmdRegistra->click();
        ASSERT_TRUE(f->isVisible());
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, QString::fromUtf8(testo));
        EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbInformation);
    };
    rifiuto("Inserire la descrizione della sostanza ");
    // A description made of blanks counts as missing.
    f->txtSostDes->LetText(QStringLiteral("  "));
    rifiuto("Inserire la descrizione della sostanza ");
    f->txtSostDes->LetText(QStringLiteral("Toluene"));
    rifiuto("Valori mancanti nella scheda 'Fattori di gravità'.");
    Spunta(QStringLiteral("R 20 "));
    rifiuto("Valori mancanti nella scheda 'Frequenza d'uso'.");
    f->optIfu[0]->click();
    rifiuto("Valori mancanti nella scheda 'Livelli di Esposizione'.");
    // Five of the six lists are set and the last is not: one missing choice is enough for a
    // refusal.
    Stima({0, 0, 0, 0, 0, -1});
    rifiuto("Valori mancanti nella scheda 'Livelli di Esposizione'.");
    // The computation takes an unchosen measured level as 0,5, but the save does not accept it.
    f->OptRischio[1]->click();
    rifiuto("Valori mancanti nella scheda 'Livelli di Esposizione'.");

    // Box 0 clears and locks the others; unticked, they are free and clear.
    f->chkVal[3]->click();
    // Box 3 is ticked first so that box 0 has something to clear.
    f->chkVal[0]->click();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(f->chkVal[size_t(i)]->isChecked()) << i;
        EXPECT_FALSE(f->chkVal[size_t(i)]->isEnabled()) << i;
    }
    EXPECT_TRUE(f->lblMessSostanze->isHidden());
    f->chkVal[0]->click();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(f->chkVal[size_t(i)]->isEnabled()) << i;
    // Releasing the others does not bring back the tick that box 0 removed.
    EXPECT_FALSE(f->chkVal[3]->isChecked());

    // A fact: the other tabs are closed and the description is enough.
    f->chkVal[1]->click();
    EXPECT_FALSE(f->lblMessSostanze->isHidden());
    for (int t = 1; t <= 3; ++t) EXPECT_FALSE(f->SSTab1->isTabEnabled(t)) << t;
    f->chkVal[1]->click();
    EXPECT_TRUE(f->lblMessSostanze->isHidden());
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(f->SSTab1->isTabEnabled(t)) << t;
    f->chkVal[1]->click();
    // Leaves the severity tab empty, and no exposure level is chosen either, so the save can pass
    // only because a fact is ticked.
    Spunta(QStringLiteral("R 20 "), false);
    dialoghi.Azzera();
    f->cmdRegistra->click();
    EXPECT_FALSE(f->isVisible());
    // Box 1 is stored in SostValPrev2, and a ticked box is stored as -1.
    EXPECT_EQ(Conta(QStringLiteral("Sostanze WHERE SostDes = 'Toluene' AND SostValPrev2 = -1 AND "
                                   "SostClasseRischio = 'Non Basso'")),
              1);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze_IndGrav")), 0);
}

TEST_F(SostanzeFinestra, SalvataggioERiletturaConLeRigheDiGravita)
{
    Apri();
    Compila(QStringLiteral("Ammoniaca"));
    f->cmdRegistra->click();
    ASSERT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // After the save the window's own SostId holds the number given to the new row.
    const qint32 id = f->SostId;
    EXPECT_EQ(id, 1);
    // The apostrophe is kept, the value is the catalogue's number.
    EXPECT_EQ(Gravita(id), (QStringList{"5|R 29 - A contatto con l'acqua libera gas tossici|3",
                                        "5|R 36 - Irritante per gli occhi|2.5"}));
    // The index is stored next to its factors: 0,5 x 4 x 3 = 6. SostPcc is the list position, the
    // last value of EsempioStimato.
    EXPECT_EQ(Conta(QStringLiteral("Sostanze WHERE SostDittaCod = 5 AND SostProduttore = 'Chimica Sud' AND "
                                   "SostIfu = 4 AND SostIfuVal = 4 AND SostPcc = 1 AND SostLivEsp = 0.5 AND "
                                   "SostIGVal = 3 AND SostIndicaRischio = 6 AND SostClasseRischio = 'Basso'")),
              1);

    // A stored parameter that the catalogue no longer has is dropped at the next save.
    Esegui(QStringLiteral("INSERT INTO Sostanze_IndGrav VALUES (5, 1, 'R 99 - Non più in elenco', 9)"));
    Apri(id);
    EXPECT_EQ(f->txtSostDes->text(), QStringLiteral("Ammoniaca"));
    EXPECT_TRUE(f->optIfu[4]->isChecked());
    // Loading must set this flag along with the button, since the save requires a chosen
    // frequency.
    EXPECT_TRUE(f->FrequenzaScelta);
    EXPECT_EQ(f->cmbPcc->currentIndex(), 1);
    EXPECT_EQ(Parametro(QStringLiteral("R 29 "))->checkState(0), Qt::Checked);
    // The tick is kept twice, as the check state and as a number under RuoloSpuntato, and both
    // must agree after loading.
    EXPECT_EQ(Parametro(QStringLiteral("R 29 "))->data(0, frmSostanze::RuoloSpuntato).toInt(), 1);
    EXPECT_DOUBLE_EQ(f->Sostanza().SostIndicaRischio, 6);
    // Nothing has been touched yet, so these texts come from the computation made while the window
    // opened.
    EXPECT_EQ(pannello, (QStringList{"4", "0,5", "3", "6", "Basso"}));
    Spunta(QStringLiteral("R 29 "), false);
    f->cmbTi->setCurrentIndex(6); // 1 + 1 + 0,5 - 1 + 0 + 0,5 = 2
    f->cmdRegistra->click();
    ASSERT_FALSE(f->isVisible());
    EXPECT_EQ(f->SostId, id);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 1);
    // R 29 was unticked and R 99 is not in the catalogue, so R 36 alone is left.
    EXPECT_EQ(Gravita(id), QStringList{"5|R 36 - Irritante per gli occhi|2.5"});
    // With R 29 gone the severity is 2,5, and 2 x 4 x 2,5 = 20.
    EXPECT_EQ(Conta(QStringLiteral("Sostanze WHERE SostTi = 6 AND SostLivEsp = 2 AND SostIndicaRischio = 20")), 1);

    // An id not found opens an empty evaluation that is saved as new.
    Apri(77);
    EXPECT_TRUE(f->txtSostDes->text().isEmpty());
    Compila(QStringLiteral("Cloro"));
    f->cmdRegistra->click();
    // The new row takes the next free number and not the 77 asked for.
    EXPECT_EQ(f->SostId, 2);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 2);
}

// A substance and its severity rows are stored together or not at all. Rifiuta makes the database
// refuse one kind of write on one table through a trigger named Rifiuta_table_operation, the name
// the later DROP statements use.
TEST_F(SostanzeFinestra, UnSalvataggioCheFallisceNonLasciaNullaELaFinestraResta)
{
    Apri();
    Compila(QStringLiteral("Benzene"));
    // The severity rows cannot be written: the substance is taken back too.
    Rifiuta(QStringLiteral("Sostanze_IndGrav"), QStringLiteral("INSERT"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(Testi().size(), 1);
    EXPECT_TRUE(Testi()[0].contains(QStringLiteral("scrittura rifiutata"))) << Testi()[0].toStdString();
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 0);
    // The id must go back to 0 in the window and in the record, otherwise the retry would try to
    // update a row that was taken back.
    EXPECT_EQ(f->SostId, 0);
    EXPECT_EQ(f->Sostanza().SostId, 0);
    EXPECT_EQ(f->txtSostDes->text(), QStringLiteral("Benzene"));

    // The substance row itself refused: shown by the record, nothing kept.
    Esegui(QStringLiteral("DROP TRIGGER Rifiuta_Sostanze_IndGrav_INSERT"));
    Rifiuta(QStringLiteral("Sostanze"), QStringLiteral("INSERT"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    EXPECT_TRUE(f->isVisible());
    // Two in all, so this failure added a single message.
    EXPECT_EQ(Testi().size(), 2);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze_IndGrav")), 0);

    // Once the database takes it, the same window saves it once.
    Esegui(QStringLiteral("DROP TRIGGER Rifiuta_Sostanze_INSERT"));
    f->cmdRegistra->click();
    EXPECT_FALSE(f->isVisible());
    // The two refused attempts used up no number.
    EXPECT_EQ(f->SostId, 1);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze_IndGrav WHERE SoigSostId = 1")), 2);

    // An update refused keeps the stored substance and its rows as they were.
    Apri(1);
    // One parameter less than stored: if the rows were rewritten although the update failed, the
    // count below would be 1 instead of 2.
    Spunta(QStringLiteral("R 29 "), false);
    f->txtSostDes->LetText(QStringLiteral("Benzolo"));
    Rifiuta(QStringLiteral("Sostanze"), QStringLiteral("UPDATE"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Conta(QStringLiteral("Sostanze WHERE SostDes = 'Benzene'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze_IndGrav WHERE SoigSostId = 1")), 2);
    // Cancel: nothing asked, nothing stored.
    f->cmdAnnulla->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Conta(QStringLiteral("Sostanze WHERE SostDes = 'Benzene'")), 1);
}

} // namespace
