// The multiple-assignment dialog, offscreen, for its four kinds.
#include "ergonomics/dati/AggiornaLavoratoriChimico.h"
#include "core/Globali.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/dati/DuplicaValutazioni.h"
#include "exposure/finestre/RegistraFinestre.h"
#include "exposure/finestre/frmAssociaValori.h"
#include "tests/ergonomics/dati/ergo.h"

#include "tests/support/griglie_intere.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Drives the dialog against a seeded database. Apart from the check for clipped text, the tests
// open it for one kind of link, tick rows or use the select buttons, press confirm or cancel, and
// then read the link tables back with SQL. A confirm replaces the worker's links of the open kind
// with the ticked rows, and for substances also stores the risk class derived from them.
// Cancelling or a failed write must leave links and class as they were. The seed includes a second
// worker and another company, whose rows must neither change nor be listed.
constexpr qint32 Ditta = 3;
// The same worker is written as a literal 7 in the seed and in the queries of Collegati and
// Classe; change them together.
constexpr qint32 Lavoratore = 7;

// Holds one dialog at a time in f. Tests that open it by name hand the widget over to f, so
// cleanup is the same for both ways.
class AssociaValori : public ErgoTest {
protected:
    void SetUp() override
    {
        ErgoTest::SetUp();
        // The stored class agrees with his single link, Acetone, so a test can tell an untouched
        // class from a recomputed one.
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso, LavoRischioChimico) "
            "VALUES (7, 3, 'Rossi Mario', 'Basso')");
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso) VALUES (8, 3, 'Bianchi Anna')");
        // Substances 1-3 of the company, 4 of another.
        Sql("INSERT INTO Sostanze (SostId, SostDittaCod, SostDes, SostClasseRischio) VALUES "
            "(1, 3, 'Acetone', 'Basso'), (2, 3, 'Benzene', 'Cancerogeno'), (3, 3, 'Toluene', 'Non Basso'), "
            "(4, 9, 'Altrui', 'Basso')");
        // Worker 8 is linked to Benzene only to show that a confirm for worker 7 leaves other
        // workers' rows alone.
        Sql("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES (3, 7, 1), (3, 8, 2)");
        // Noise sources 1-3 of the company, 4 of another.
        Sql("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes) VALUES "
            "(1, 3, 'Pressa'), (2, 3, 'Tornio'), (3, 3, 'Sega'), (4, 9, 'Altrui')");
        // Vibration sources: 1 hand-arm, 2 both systems, 3 whole body only.
        Sql("INSERT INTO SorgentiVibrazioni (SoviId, SoviDittaCod, SoviDes, SoviMb, SoviCi) VALUES "
            "(1, 3, 'Trapano', -1, 0), (2, 3, 'Muletto', -1, -1), (3, 3, 'Camion', 0, -1)");
        Sql("INSERT INTO Postazioni_VDT (VdtId, VdtDittaCod, VdtDes) VALUES (1, 3, 'Ufficio 1'), (2, 3, 'Ufficio 2')");
    }
    void TearDown() override
    {
        // The dialog goes before the base fixture is torn down. The QPointer is null if the dialog
        // is already gone, and deleting null does nothing.
        delete f.data();
        ErgoTest::TearDown();
    }
    // Replaces any earlier dialog and loads a new one without showing it or entering an event
    // loop, so the caller can click its buttons directly. The fixture keeps ownership of the
    // returned pointer.
    frmAssociaValori* Apri(qint16 tipo, const QString& tipoAw = QString())
    {
        delete f.data();
        f = new frmAssociaValori;
        f->TipoAssociazione = tipo;
        f->DittaCod = Ditta;
        f->LavoId = Lavoratore;
        f->TipoAw = tipoAw;
        // Has to come after the properties: loading fills and ticks the list for the kind,
        // company, worker and system set above.
        f->Form_Load();
        return f;
    }
    // Names in the order the list shows them, so comparisons with it check the sorting as well as
    // the content.
    QStringList Righe() const
    {
        QStringList r;
        for (int i = 0; i < f->LvElenco->topLevelItemCount(); ++i) r << f->LvElenco->topLevelItem(i)->text(0);
        return r;
    }
    // The ticked subset of Righe, in the same order.
    QStringList Spuntate() const
    {
        QStringList r;
        for (int i = 0; i < f->LvElenco->topLevelItemCount(); ++i)
            if (f->LvElenco->topLevelItem(i)->checkState(0) == Qt::Checked) r << f->LvElenco->topLevelItem(i)->text(0);
        return r;
    }
    // Ticks or clears a row as the user does.
    void Spunta(const QString& testo, bool si = true)
    {
        const auto trovate = f->LvElenco->findItems(testo, Qt::MatchExactly, 0);
        // A failed ASSERT leaves only this helper, not the test that called it. Requiring exactly
        // one match also catches a row that is not listed.
        ASSERT_EQ(trovate.size(), 1) << testo.toStdString();
        // Changing the state emits itemChanged as a click does, so the dialog reacts by
        // recomputing the class.
        trovate.first()->setCheckState(0, si ? Qt::Checked : Qt::Unchecked);
    }
    // "a,b,..." of one column of a link table for the worker, by key.
    QString Collegati(const QString& tabella, const QString& colonna, const QString& lavoro, const QString& altro = {})
    {
        // The column may be an SQL expression, and the last argument a further AND condition.
        // Sorting by the selected column makes the result independent of the order in which links
        // were written. No rows give an empty string.
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM ") + tabella +
                                           QStringLiteral(" WHERE ") + lavoro + QStringLiteral(" = 7 ") + altro +
                                           QStringLiteral(" ORDER BY 1"));
        QStringList v;
        for (; !rs.Eof(); rs.MoveNext()) v << rs.Fields(0).toString();
        return v.join(u',');
    }
    QString Classe()
    {
        return ConnessioneDati->Execute(QStringLiteral("SELECT LavoRischioChimico FROM Lavoratori_Tavro WHERE LavoId = 7"))
            .Fields(0)
            .toString();
    }

    // Clears itself when the dialog is destroyed, which keeps the delete in Apri and TearDown from
    // running twice on one object.
    QPointer<frmAssociaValori> f;
};

TEST_F(AssociaValori, SostanzeApertaPerNomeSpuntaEConferma)
{
    // The registry can create the window by name only once the exposure windows are registered.
    exposure::RegistraFinestre();
    const QString nome = QStringLiteral("frmAssociaValori");
    QPointer<QWidget> w = RegistroFinestre::Crea(nome);
    ASSERT_TRUE(w);
    // Set by property name, as a caller that knows only QWidget has to do; a renamed property
    // would go unnoticed here and show up as a wrong list below.
    w->setProperty("TipoAssociazione", 1);
    w->setProperty("DittaCod", Ditta);
    w->setProperty("LavoId", Lavoratore);
    f = qobject_cast<frmAssociaValori*>(w.data());
    ASSERT_TRUE(f);
    QStringList righe, spuntate;
    QString classe, intestazione;
    bool visibile = false;
    // Queued before the window is shown: showing it blocks until it closes, so the zero timer
    // fires inside its event loop, records what the user would see and clicks confirm. The checks
    // after the call then work on the recorded values.
    QTimer::singleShot(0, f, [&] {
        righe = Righe();
        spuntate = Spuntate();
        classe = f->lblValutazione->text();
        // Asks whether the label would be visible when the dialog is, so the answer does not
        // depend on the state of the parent window.
        visibile = f->lblValutazione->isVisibleTo(f);
        intestazione = f->LvElenco->headerItem()->text(1);
        Spunta(QStringLiteral("Toluene"));
        f->cmdConferma->click();
    });
    RegistroFinestre::ModoMostra(nome)(w);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Assegnazione multipla"));
    EXPECT_EQ(righe, (QStringList{"Acetone", "Benzene", "Toluene"}));
    // Acetone is the worker's only stored link; the Benzene of worker 8 must not appear ticked.
    EXPECT_EQ(spuntate, QStringList{"Acetone"});
    EXPECT_EQ(classe, QStringLiteral("Basso"));
    EXPECT_TRUE(visibile);
    EXPECT_EQ(intestazione, QStringLiteral("Classe di rischio"));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The worker's substances are the ticked ones; the other worker keeps his.
    EXPECT_EQ(Collegati("Lavoratori_Sostanze", "LasoSostId", "LasoLavoId"), QStringLiteral("1,3"));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Sostanze WHERE LasoLavoId = 8 AND LasoSostId = 2")), 1);
    // Acetone is Basso and Toluene Non Basso, and the higher of the two is stored.
    EXPECT_EQ(Classe(), QStringLiteral("Non Basso"));
}

// Each list at 1024x768: headings and captions whole.
TEST_F(AssociaValori, NessunTestoTagliatoA1024x768)
{
    // Gathered over all four kinds, so a single failure lists every clipped text.
    QStringList tagli;
    const struct {
        qint16 tipo;
        const char* tipoAw;
    } casi[] = {{frmAssociaValori::assSostanze, ""},
                {frmAssociaValori::assRumori, ""},
                {frmAssociaValori::assVibrazioni, "M"},
                {frmAssociaValori::assPostazioni, ""}};
    for (const auto& c : casi) {
        Apri(c.tipo, QString::fromLatin1(c.tipoAw));
        f->show();
        // An empty list would have no rows to clip and would pass without proving anything.
        ASSERT_GT(f->LvElenco->topLevelItemCount(), 0) << c.tipo;
        f->LvElenco->setCurrentItem(f->LvElenco->topLevelItem(0));
        // The frame is included, since title bar and borders must fit on the screen too.
        EXPECT_LE(f->frameGeometry().width(), 1024);
        EXPECT_LE(f->frameGeometry().height(), 768);
        tagli << TagliVisibili(f, QStringLiteral("tipo %1").arg(c.tipo));
    }
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

TEST_F(AssociaValori, ClasseDiRischioDelleSostanzeSpuntate)
{
    namespace D = AggiornaLavoratoriChimico;
    // The most severe class wins in whichever order they come: Cancerogeno, then Non Basso, then
    // Basso. Unknown or differently cased names count for nothing, so the last row gives an empty
    // class, with the same colour as Basso.
    struct Caso {
        QStringList classi;
        const char* testo;
        long colore;
    } casi[] = {
        {{}, "", D::ColoreBasso},
        {{"Basso"}, "Basso", D::ColoreBasso},
        {{"Basso", "Non Basso"}, "Non Basso", D::ColoreNonBasso},
        {{"Non Basso", "Basso"}, "Non Basso", D::ColoreNonBasso},
        {{"Non Basso", "Cancerogeno", "Basso"}, "Cancerogeno", D::ColoreCancerogeno},
        {{"Cancerogeno", "Non Basso"}, "Cancerogeno", D::ColoreCancerogeno},
        {{"", "basso", "Alto"}, "", D::ColoreBasso},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.classi.join(u'|').toStdString());
        // No expected colour should be -1; an output left unwritten would therefore fail the
        // comparison.
        long colore = -1;
        EXPECT_EQ(D::ValutaClasseRischio(c.classi, colore), QString::fromUtf8(c.testo));
        EXPECT_EQ(colore, c.colore);
    }

    // In the window: ticks derive it, "Deseleziona tutti" empties it and a
    // confirm then stores it empty with no substance left.
    Apri(frmAssociaValori::assSostanze);
    // Acetone is already ticked from the stored link, so the two classes in play are Basso and
    // Cancerogeno.
    Spunta(QStringLiteral("Benzene"));
    EXPECT_EQ(f->lblValutazione->text(), QStringLiteral("Cancerogeno"));
    EXPECT_EQ(f->lblValutazione->property("ForeColor").toLongLong(), D::ColoreCancerogeno);
    f->cmdDeselTutti->click();
    EXPECT_EQ(f->lblValutazione->text(), QString());
    EXPECT_FALSE(f->cmdDeselTutti->isEnabled());
    EXPECT_TRUE(f->cmdSelTutti->isEnabled());
    EXPECT_TRUE(Spuntate().isEmpty());
    f->cmdConferma->click();
    EXPECT_EQ(Collegati("Lavoratori_Sostanze", "LasoSostId", "LasoLavoId"), QString());
    EXPECT_EQ(Classe(), QString());
}

TEST_F(AssociaValori, SorgentiEPostazioniSostituisconoICollegamentiDelTipo)
{
    // Existing links: noise 1 with minutes; vibration 1 and 3 hand-arm (3
    // has lost the hand-arm flag) and 3 whole body; workstation 2.
    Sql("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) VALUES (3, 7, 1, 120)");
    Sql("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, LaviTempo, LaviCostante) "
        "VALUES (3, 7, 1, 'M', 60, 2), (3, 7, 3, 'M', 30, 1), (3, 7, 3, 'C', 45, 1)");
    Sql("INSERT INTO Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId, LapvVdtId, LapvTempo) VALUES (3, 7, 2, 20)");
    // One kind per row: what is listed and ticked at first, the row to add, and where to look
    // afterwards. azzerati is an expression that gives 0 for a fresh link. For vibrations a new
    // link has time 0 and constant 1, so 0 + 1 - 1 = 0, while the old one would give 60 + 2 - 1 =
    // 61.
    struct Caso {
        qint16 tipo;
        const char* tipoAw;
        QStringList elenco, spuntate;
        const char* spunta;
        const char *tabella, *chiave, *lavoro, *altro, *dopo, *azzerati;
    } casi[] = {
        {frmAssociaValori::assRumori, "", {"Pressa", "Tornio", "Sega"}, {"Pressa"}, "Sega", "Lavoratori_Rumori", "SolaSoruId", "SolaLavoId", "", "1,3", "SolaTempo1 + SolaTempo7"},
        {frmAssociaValori::assVibrazioni, "M", {"Trapano", "Muletto"}, {"Trapano"}, "Muletto", "Lavoratori_Vibrazioni", "LaviSoviId", "LaviLavoId", "AND LaviRifAw = 'M'", "1,2", "LaviTempo + LaviCostante - 1"},
        {frmAssociaValori::assPostazioni, "", {"Ufficio 1", "Ufficio 2"}, {"Ufficio 2"}, "Ufficio 1", "Lavoratori_Postazioni_VDT", "LapvVdtId", "LapvLavoId", "", "1,2", "LapvTempo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tabella);
        Apri(c.tipo, QString::fromLatin1(c.tipoAw));
        // For hand-arm, Camion is not offered because its flag is off. Its old link cannot be
        // ticked and so disappears: 1 and 3 become 1 and 2.
        EXPECT_EQ(Righe(), c.elenco);
        EXPECT_EQ(Spuntate(), c.spuntate);
        // Only substances have a class. isHidden looks at the label's own state, which works
        // although the dialog is never shown here.
        EXPECT_TRUE(f->lblValutazione->isHidden());
        Spunta(QString::fromLatin1(c.spunta));
        // Counts closings, since without exec there is no return value to look at.
        QSignalSpy chiusa(f.data(), &QDialog::finished);
        f->cmdConferma->click();
        EXPECT_EQ(chiusa.size(), 1);
        EXPECT_EQ(Collegati(c.tabella, c.chiave, c.lavoro, c.altro), QString::fromLatin1(c.dopo));
        // New links start from nothing, old ones included.
        EXPECT_EQ(Collegati(c.tabella, c.azzerati, c.lavoro, c.altro), QStringLiteral("0,0"));
    }
    // Whole-body links stay; the substances and the class are not touched.
    EXPECT_EQ(Collegati("Lavoratori_Vibrazioni", "LaviSoviId || LaviTempo", "LaviLavoId", "AND LaviRifAw = 'C'"),
              QStringLiteral("345"));
    EXPECT_EQ(Collegati("Lavoratori_Sostanze", "LasoSostId", "LasoLavoId"), QStringLiteral("1"));
    EXPECT_EQ(Classe(), QStringLiteral("Basso"));

    // Whole body: the sources with that flag; nothing ticked confirms to none.
    Apri(frmAssociaValori::assVibrazioni, QStringLiteral("C"));
    EXPECT_EQ(Righe(), (QStringList{"Muletto", "Camion"}));
    // Camion keeps its tick because the hand-arm confirm above left its whole-body link alone.
    EXPECT_EQ(Spuntate(), QStringList{"Camion"});
    f->cmdDeselTutti->click();
    f->cmdConferma->click();
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni WHERE LaviRifAw = 'C'")), 0);
    // The two hand-arm links of the earlier round remain: replacing one system must not reach into
    // the other.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni WHERE LaviRifAw = 'M'")), 2);
}

TEST_F(AssociaValori, AnnullaNonScriveNulla)
{
    Apri(frmAssociaValori::assSostanze);
    // Selects all three substances of the company, so a confirm would clearly change both links
    // and class.
    f->cmdSelTutti->click();
    EXPECT_EQ(Spuntate().size(), 3);
    EXPECT_EQ(f->lblValutazione->text(), QStringLiteral("Cancerogeno"));
    EXPECT_FALSE(f->cmdSelTutti->isEnabled());
    f->cmdAnnulla->click();
    EXPECT_EQ(Collegati("Lavoratori_Sostanze", "LasoSostId", "LasoLavoId"), QStringLiteral("1"));
    EXPECT_EQ(Classe(), QStringLiteral("Basso"));
}

TEST_F(AssociaValori, UnErroreAMetaConfermaNonToccaNullaELasciaApertaLaFinestra)
{
    Sql("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) VALUES (3, 7, 1, 120)");
    // The second of three inserts fails: by the record class (noise), by the
    // dialog's own statement (substances), and the worker update.
    auto rifiuta = [&](const char* tabella, const char* evento, const char* quando) {
        // The trigger aborts a matching write with a known text, which the message is later
        // searched for. Its name comes from the table, so a table can take only one of them.
        const QString sql = QStringLiteral("CREATE TRIGGER Rifiuta_%1 BEFORE %2 ON %1 WHEN %3 BEGIN "
                                           "SELECT RAISE(ABORT, 'scrittura rifiutata'); END")
                                .arg(QString::fromLatin1(tabella), QString::fromLatin1(evento), QString::fromLatin1(quando));
        // Runs directly on the SQLite handle because the trigger body contains a semicolon of its
        // own and must arrive as it is.
        ASSERT_EQ(sqlite3_exec(ConnessioneDati->Handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
    };
    // Link 1 goes in before 2 is refused, so by then the old links are already being replaced and
    // only a rollback can bring them back.
    rifiuta("Lavoratori_Rumori", "INSERT", "NEW.SolaSoruId = 2");
    rifiuta("Lavoratori_Sostanze", "INSERT", "NEW.LasoSostId = 2");
    // prima prepares a further refusal before the dialog opens; prima_ is what must still be
    // stored afterwards. For noise it includes the minutes: 1/120 shows the original row, whereas
    // a link created again would read 1/0.
    struct Caso {
        qint16 tipo;
        std::function<void()> prima;
        const char *tabella, *chiave, *lavoro, *prima_;
    } casi[] = {
        {frmAssociaValori::assRumori, [] {}, "Lavoratori_Rumori", "SolaSoruId || '/' || SolaTempo1", "SolaLavoId",
         "1/120"},
        {frmAssociaValori::assSostanze, [] {}, "Lavoratori_Sostanze", "LasoSostId", "LasoLavoId", "1"},
        {frmAssociaValori::assSostanze, [&] { rifiuta("Lavoratori_Tavro", "UPDATE", "1"); }, "Lavoratori_Sostanze",
         "LasoSostId", "LasoLavoId", "1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tabella);
        c.prima();
        Apri(c.tipo);
        // With all three ticked, the confirm has to write number 2, the one the triggers refuse.
        f->cmdSelTutti->click();
        QSignalSpy chiusa(f.data(), &QDialog::finished);
        // Drops the messages of the previous round, so that the count of one below belongs to this
        // confirm alone.
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        f->cmdConferma->click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_TRUE(dialoghi.Mostrati()[0].testo.contains(QStringLiteral("scrittura rifiutata")))
            << dialoghi.Mostrati()[0].testo.toStdString();
        // Still open after the failure; together with the three ticks checked below, the user can
        // try again at once.
        EXPECT_EQ(chiusa.size(), 0);
        EXPECT_EQ(Collegati(c.tabella, c.chiave, c.lavoro), QString::fromLatin1(c.prima_));
        EXPECT_EQ(Classe(), QStringLiteral("Basso"));
        // The ticks stay for another try.
        EXPECT_EQ(Spuntate().size(), 3);
    }
}

} // namespace
