// The deletion cascades of the company window: deleting a substance, a noise
// source or a vibration source recomputes its workers, in one transaction
// with the delete.
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "ergonomics/dati/AggiornaLavoratoriChimico.h"
#include "exposure/dati/AggiornaLavoratori.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/support/istruzioni_osservate.h"

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// The insert statements below write company code 5 as a literal, so this constant and those
// strings have to change together.
constexpr int Ditta = 5;

// Fixture that puts company 5 on screen and reads and writes the same database behind the window.
// Workers are inserted with recognisable old results, so a test can tell a recomputed row from one
// the cascade left alone.
class Cascate : public FinestraAziende {
protected:
    void TearDown() override
    {
        // The statement hook is removed before the base teardown, so one left by a test cannot
        // fire on whatever runs there. The null check covers a test that ended without a
        // connection.
        if (ConnessioneDati) ConnessioneDati->PrimaDiOgniIstruzione(nullptr);
        FinestraAziende::TearDown();
    }
    // The company row is inserted before its code is entered, because an unknown code brings up
    // the creation question instead of loading data. The return type has to stay void for
    // ASSERT_TRUE to compile here.
    void Carica(int modulo, int scheda)
    {
        Apri(modulo);
        NuovaAzienda(Ditta, QStringLiteral("Ditta prova"));
        ASSERT_TRUE(Codice(QString::number(Ditta)));
        Scheda(scheda);
    }
    // The id belongs to the last insert on this connection, so no other insert may come between
    // these two statements.
    qint64 Inserisci(const QString& sql)
    {
        Sql(sql);
        return ConnessioneDati->UltimoId();
    }
    // Returns the first column of the first row. The marker text keeps a missing row distinct from
    // a row holding an empty value, which would otherwise both read as an empty string.
    QVariant Valore(const QString& sql)
    {
        auto rs = ConnessioneDati->Execute(sql);
        return rs.Eof() ? QVariant(QStringLiteral("<nessuna riga>")) : rs.Fields(0);
    }
    // Seeds the results with values no test expects from a recomputation: class 'vecchia', noise
    // levels 99 and vibration values 9. Finding them later means the row was not rewritten, or
    // that the rewrite was rolled back. Without an argument the noise evaluation mode is stored as
    // an empty string.
    qint64 Lavoratore(const QString& valRumore = QString())
    {
        return Inserisci(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, "
                                        "LavoValRumore, LavoRischioChimico, LavoLexw, LavoLexD1, LavoA8MB, LavoA8CI) "
                                        "VALUES (5, 1, 'L', '%1', 'vecchia', 99, 99, 9, 9)")
                             .arg(valRumore));
    }
    // The class is placed between the quotes as it comes, so it must not contain an apostrophe.
    qint64 Sostanza(const QString& classe)
    {
        return Inserisci(QStringLiteral("INSERT INTO Sostanze (SostDittaCod, SostDes, SostClasseRischio) "
                                        "VALUES (5, 'S', '%1')")
                             .arg(classe));
    }
    void Lega(qint64 lavoratore, qint64 sostanza)
    {
        Sql(QStringLiteral("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES (5, %1, %2)")
                .arg(lavoratore)
                .arg(sostanza));
    }
    QString Classe(qint64 lavoratore)
    {
        return Valore(QStringLiteral("SELECT LavoRischioChimico FROM Lavoratori_Tavro WHERE LavoId = %1").arg(lavoratore))
            .toString();
    }
    // Deletes the substance through the delete command of its tab.
    void EliminaSostanza(qint64 sostanza)
    {
        // The delete command takes its target from this id field, so the field is filled first.
        // Calling the handler directly leaves the button's enabled state out of these tests.
        f->Sostanze->txtSostId->LetText(QString::number(sostanza));
        f->cmdEliminaDett_Click();
    }
};

// Removes the first linked substance in each case and expects the worker's class to be worked out
// again from the links that remain.
TEST_F(Cascate, SostanzaEliminataRicalcolaLaClassePeggiore)
{
    struct Caso {
        QStringList classi; // of the worker's substances; the first is deleted
        const char* attesa;
    };
    // With Cancerogeno, Basso and Non Basso linked, deleting the first leaves two, and Non Basso
    // wins in either link order. With no substance left the class becomes empty. The last case
    // shows that class names are matched by case: 'non basso' counts for nothing and also gives an
    // empty class.
    const Caso casi[] = {
        {{"Basso", "Cancerogeno"}, "Cancerogeno"},
        {{"Cancerogeno", "Basso"}, "Basso"},
        {{"Basso"}, ""},
        {{"Cancerogeno", "Basso", "Non Basso"}, "Non Basso"},
        {{"Cancerogeno", "Non Basso", "Basso"}, "Non Basso"},
        {{"Cancerogeno", "non basso"}, ""},
    };
    Carica(1, 7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.classi.join(u',').toStdString());
        // Rows from earlier passes stay in the tables, which is why the checks below filter by id
        // instead of counting whole tables.
        const qint64 l = Lavoratore();
        const qint64 altro = Lavoratore();
        QList<qint64> sostanze;
        for (const QString& k : c.classi) {
            sostanze << Sostanza(k);
            Lega(l, sostanze.back());
        }
        // Messages from earlier passes are dropped, so the size check below counts this deletion
        // alone.
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbYes);
        EliminaSostanza(sostanze.front());
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_TRUE(dialoghi.Mostrati().front().testo.startsWith(QStringLiteral("La sostanza che si intende")));
        EXPECT_EQ(Conta(QStringLiteral("Sostanze WHERE SostId = %1").arg(sostanze.front())), 0);
        EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Sostanze WHERE LasoSostId = %1").arg(sostanze.front())), 0);
        EXPECT_EQ(Classe(l), QString::fromLatin1(c.attesa));
        EXPECT_EQ(Classe(altro), QStringLiteral("vecchia")); // not linked: untouched
    }
}

// Covers the two paths that skip the recomputation: a substance without links is deleted straight
// away, and a No to the question leaves the substance, its link and the worker's class as they
// were.
TEST_F(Cascate, SostanzaSenzaLavoratoriOppureNoAllaDomanda)
{
    Carica(1, 7);
    const qint64 libera = Sostanza(QStringLiteral("Basso"));
    EliminaSostanza(libera);
    EXPECT_TRUE(dialoghi.Mostrati().empty()); // no question at all
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 0);

    const qint64 l = Lavoratore();
    const qint64 s = Sostanza(QStringLiteral("Cancerogeno"));
    Lega(l, s);
    dialoghi.Rispondi(ui::vbNo);
    EliminaSostanza(s);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Sostanze")), 1);
    EXPECT_EQ(Classe(l), QStringLiteral("vecchia"));
}

// Makes the cascade fail partway and expects the substance, the link and the old class to be
// present afterwards, so a partial delete cannot go unnoticed.
TEST_F(Cascate, GuastoDopoICollegamentiLasciaTuttoComEra)
{
    Carica(1, 7);
    const qint64 l = Lavoratore();
    const qint64 s = Sostanza(QStringLiteral("Cancerogeno"));
    Lega(l, s);
    // The fault is tied to the statement that clears the links. By then the question has been
    // answered and the cascade is under way, so the intact rows checked below depend on the
    // transaction.
    tavro::test::GuastoDopo(ModClassi::Connessione(), QStringLiteral("Delete * From Lavoratori_Sostanze"),
                            platform::Errore(3021, QStringLiteral("guasto")));
    // Answers are queued in the order the dialogs appear: first the confirmation, then the warning
    // about the failure.
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK); // the warning
    EliminaSostanza(s);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Sostanze")), 1);
    EXPECT_EQ(Classe(l), QStringLiteral("vecchia"));
    EXPECT_EQ(dialoghi.RisposteInattese(), 0u);
}

// ------------------------------------------------------------------ noise

class CascataRumore : public Cascate {
protected:
    // The sources share every value but the level, so differences between results come from leq
    // and from the links.
    qint64 Sorgente(double leq)
    {
        return Inserisci(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruLeq, SoruELeq, SoruLpeak) "
                                        "VALUES (5, 'R', %1, 1, 120)")
                             .arg(leq));
    }
    // Hides the substance version of the same name, so in the noise tests a link goes to
    // Lavoratori_Rumori. Each link has the same five times of 240.
    void Lega(qint64 lavoratore, qint64 sorgente)
    {
        Sql(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, SolaTempo2, "
                           "SolaTempo3, SolaTempo4, SolaTempo5) VALUES (5, %1, %2, 240, 240, 240, 240, 240)")
                .arg(lavoratore)
                .arg(sorgente));
    }
    // Joins the mode and the two levels into one string so they can be compared together. Here &
    // concatenates: a worker just created with mode S reads S|99|99.
    QString Riepilogo(qint64 l)
    {
        return Valore(QStringLiteral("SELECT LavoValRumore & '|' & LavoLexw & '|' & LavoLexD1 FROM Lavoratori_Tavro "
                                     "WHERE LavoId = %1")
                          .arg(l))
            .toString();
    }
    // What the engine gives for the worker now, stored again.
    QString Ricalcolato(qint64 l)
    {
        cLavoratori w;
        w.Leggi(QString::number(l), 0);
        double u = 0;
        // The last argument is true for daily evaluation, mode G, and false for the others. It is
        // taken from the row just read, so the engine runs in the mode the cascade left there.
        ModTAVRO::CalcolaEsposizioneRumore(w, u, w.LavoValRumore == QLatin1String("G"));
        return Riepilogo(l);
    }
};

// Deletes the 95 source while the 80 one stays linked, and checks workers evaluated daily, weekly
// and not yet evaluated, plus one who has no link to the deleted source.
TEST_F(CascataRumore, SorgenteEliminataRicalcolaISuoiLavoratori)
{
    Carica(4, 4);
    const qint64 forte = Sorgente(95), debole = Sorgente(80);
    const qint64 giornaliero = Lavoratore(QStringLiteral("G"));
    const qint64 settimanale = Lavoratore(QStringLiteral("S"));
    const qint64 mai = Lavoratore();
    const qint64 estraneo = Lavoratore(QStringLiteral("S"));
    for (qint64 l : {giornaliero, settimanale, mai}) {
        Lega(l, forte);
        Lega(l, debole);
    }
    Lega(giornaliero, forte); // linked twice: recomputed twice, same result
    Lega(estraneo, debole);

    f->Rumore->txtSoruId->LetText(QString::number(forte));
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDett_Click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(dialoghi.Mostrati().front().testo.startsWith(QStringLiteral("La sorgente di rumore")));
    EXPECT_EQ(Conta(QStringLiteral("SorgentiRumore WHERE SoruId = %1").arg(forte)), 0);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori WHERE SolaSoruId = %1").arg(forte)), 0);

    // These summaries are read before Ricalcolato rewrites the rows, so they hold what the cascade
    // itself stored.
    const QString g = Riepilogo(giornaliero), s = Riepilogo(settimanale), m = Riepilogo(mai);
    EXPECT_TRUE(g.startsWith(QStringLiteral("G|"))) << g.toStdString();
    EXPECT_TRUE(s.startsWith(QStringLiteral("S|"))) << s.toStdString();
    EXPECT_TRUE(m.startsWith(QStringLiteral("S|"))) << m.toStdString(); // never evaluated: weekly
    for (qint64 l : {giornaliero, settimanale, mai}) {
        // The search text has no closing bar, so it finds an old 99 in either of the two levels.
        EXPECT_FALSE(Riepilogo(l).contains(QStringLiteral("|99"))) << l;
        EXPECT_EQ(Riepilogo(l), Ricalcolato(l)) << l;
    }
    EXPECT_TRUE(Riepilogo(estraneo).contains(QStringLiteral("|99|"))); // not linked: untouched
}

// Repeats for noise the two substance checks: a source without links goes without a question, and
// a failure during the cascade leaves the source, its link and the worker's levels in place.
TEST_F(CascataRumore, SorgenteLiberaSenzaDomandaEGuastoSenzaEffetti)
{
    Carica(4, 4);
    const qint64 libera = Sorgente(85);
    f->Rumore->txtSoruId->LetText(QString::number(libera));
    f->cmdEliminaDett_Click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(Conta(QStringLiteral("SorgentiRumore")), 0);

    const qint64 s = Sorgente(90);
    const qint64 l = Lavoratore(QStringLiteral("S"));
    Lega(l, s);
    tavro::test::GuastoDopo(ModClassi::Connessione(), QStringLiteral("Delete * From Lavoratori_Rumori"),
                            platform::Errore(3021, QStringLiteral("guasto")));
    f->Rumore->txtSoruId->LetText(QString::number(s));
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdEliminaDett_Click();
    EXPECT_EQ(Conta(QStringLiteral("SorgentiRumore")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori")), 1);
    EXPECT_TRUE(Riepilogo(l).contains(QStringLiteral("|99|")));
    EXPECT_EQ(dialoghi.RisposteInattese(), 0u);
}

// --------------------------------------------------------------- vibration

TEST_F(Cascate, SorgenteVibrazioniRicalcolaEntrambiISistemi)
{
    Carica(5, 5);
    // Over 120 of 480 minutes, 6 contributes 6 × √0.25 = 3 and the 4 of the second source
    // contributes 2. Together they would give √(9 + 4), about 3.6, so a result of 2 shows that
    // this source has left the sum.
    const qint64 s1 = Inserisci(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes, SoviAwMb, SoviAwCi) "
                                               "VALUES (5, 'Trapano', 6, 0)"));
    const qint64 s2 = Inserisci(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes, SoviAwMb, SoviAwCi) "
                                               "VALUES (5, 'Smeriglio', 4, 0)"));
    const qint64 l = Lavoratore();
    for (qint64 s : {s1, s2})
        Sql(QStringLiteral("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, "
                           "LaviTempo, LaviCostante) VALUES (5, %1, %2, 'M', 120, 1)")
                .arg(l)
                .arg(s));
    // Builds the callback that performs the delete. The id is captured by value because the
    // callback is used after this lambda has returned, and its true result reports success.
    auto elimina = [&](qint64 s) {
        return [this, s] {
            Sql(QStringLiteral("DELETE FROM SorgentiVibrazioni WHERE SoviId = %1").arg(s));
            return true;
        };
    };
    EXPECT_TRUE(f->Vibrazioni->AggiornaLavoratoriSorgenteVibrazioni(ModClassi::tipoCancellato, qint32(s1), elimina(s1)));
    EXPECT_TRUE(dialoghi.Mostrati().empty()); // its caller asks
    // The callback deletes just the source row, so removing the link is left to the method under
    // test.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni")), 1);
    // 4 m/s² for 120 of 480 minutes: A(8) 2; no whole-body links: 0.
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT LavoA8MB FROM Lavoratori_Tavro")).toDouble(), 2.0);
    // The worker was created with 9 here, so 0 shows that the whole-body value is rewritten even
    // though both links are hand-arm ones.
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT LavoA8CI FROM Lavoratori_Tavro")).toDouble(), 0.0);

    // A delete that fails undoes the links' removal and the recomputation.
    Sql(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoA8MB = 9"));
    EXPECT_FALSE(f->Vibrazioni->AggiornaLavoratoriSorgenteVibrazioni(ModClassi::tipoCancellato, qint32(s2), [] { return false; }));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni")), 1);
    // Without the second source the recomputed value would be 0, so the 9 written just above shows
    // that the update was undone.
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT LavoA8MB FROM Lavoratori_Tavro")).toDouble(), 9.0);
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 1);
}

} // namespace
