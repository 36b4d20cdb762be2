// The vibration evaluation window, offscreen: results and messages, grid
// editing, links added through a scripted lookup and deleted, the other
// factors and the closing question.
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "exposure/finestre/RegistraFinestre.h"
#include "exposure/finestre/frmValVibrazioni.h"
#include "forms/usrText.h"
#include "tests/exposure/dati/esposizione.h"
#include "tests/support/servizi_finti.h"
#include "tests/support/valori_finti.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Each test starts with one worker, links vibration sources to it, opens the window through Apri,
// and compares what the labels show with what Colonna and Link read back from the tables.
class ValVibrazioni : public Esposizione {
protected:
    void SetUp() override
    {
        Esposizione::SetUp();
        // The worker is a database row, so the base fixture has to be set up before it is created.
        lavoro = Lavoratore(QStringLiteral("Rossi Mario"));
    }
    void TearDown() override
    {
        // f is null when a test opened no window, as in RegistrataPerNome. The window goes before
        // the base fixture, because saving on the way out still needs the connection.
        if (f) {
            // Nothing pending, so no question on the way out.
            f->cmdRegistra_Click();
            delete f.data();
        }
        // InserimentoMultiploPerNome registers functions that capture its local variables by
        // reference, so they must not outlive that test in the registry. The call runs after every
        // test, also when nothing was registered.
        RegistroFinestre::Rimuovi(QStringLiteral("frmAssociaValori"));
        Esposizione::TearDown();
    }
    // Worker and company are set before Form_Load, because loading already computes and stores
    // that worker's results. A window left by an earlier call is deleted first, so links changed
    // between two calls are read afresh. Without show() the isVisible() checks would always be
    // false.
    frmValVibrazioni* Apri()
    {
        delete f.data();
        f = new frmValVibrazioni;
        f->LavoId = lavoro;
        f->DittaCod = Ditta;
        f->Form_Load();
        f->show();
        return f;
    }
    // Reads the stored result of the test's worker, independently of the window. A column name
    // cannot be a bound parameter, so it is joined into the text; the key is bound.
    QVariant Colonna(const char* colonna)
    {
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                                               QStringLiteral(" FROM Lavoratori_Tavro WHERE LavoId = ?"),
                                           {lavoro});
        return rs.Fields(0);
    }
    // Counts rows from 0 in order of LaviId, with both systems mixed and no filter on the worker.
    // riga must be below the number of links, since the end of the recordset is not checked.
    QVariant Link(const char* colonna, qint32 riga = 0)
    {
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                                           QStringLiteral(" FROM Lavoratori_Vibrazioni ORDER BY LaviId"));
        for (int i = 0; i < riga; ++i) rs.MoveNext();
        return rs.Fields(0);
    }
    // The label carries its colour as a number in the property ForeColor; a label without that
    // property would read as 0.
    static long Colore(const QLabel* l) { return long(l->property("ForeColor").toLongLong()); }

    qint32 lavoro = 0;
    // Becomes null by itself when the window is destroyed, so the deletes in Apri and TearDown
    // cannot hit the same window twice.
    QPointer<frmValVibrazioni> f;
};

// The daily value is K * aw * sqrt(minutes / 480). For the first row 4.0 * sqrt(240 / 480) =
// 2.828, shown as 2,8 and stored as 2.83; with K 0.5 a source of 5.0 over 480 minutes gives 2.5,
// which already counts as reaching the action value.
TEST_F(ValVibrazioni, RisultatiEMessaggi)
{
    // The rows sit on the thresholds. 4.96 is shown as 5,0 but still gives the action message, so
    // the comparison must not use the rounded text; likewise a peak of 1.46 is shown as 1,5
    // without reaching the limit. With 0 minutes even a peak of 25 is neither shown, reported nor
    // stored.
    struct Caso {
        const char* nome;
        double aw, abp;
        const char* sistema;
        int minuti;
        double k;
        const char *a8, *tempo, *abpTesto, *messaggio, *messaggioAbp;
        long colore;
        double a8Registrato, abpRegistrato;
    } casi[] = {
        {"azione", 4.0, 0, "M", 240, 1, "2,8", "240", "---", "Superamento Valori di Azione!!!", "", 33023, 2.83, 0},
        {"4,96 resta azione", 4.96, 0, "M", 480, 1, "5,0", "480", "---", "Superamento Valori di Azione!!!", "", 33023,
         4.96, 0},
        {"limite", 5.0, 20, "M", 480, 1, "5,0", "480", "20,0", "Superamento Valori Limite!!!",
         "Superamento Valori Limite!!!", 255, 5.0, 20},
        {"K dimezza", 5.0, 0, "M", 480, 0.5, "2,5", "480", "---", "Superamento Valori di Azione!!!", "", 33023, 2.5, 0},
        {"sotto azione", 2.0, 0, "M", 480, 1, "2,0", "480", "---", "", "", 0, 2.0, 0},
        {"corpo intero 1,46", 0.7, 1.46, "C", 480, 1, "0,7", "480", "1,5", "Superamento Valori di Azione!!!", "", 33023,
         0.7, 1.46},
        {"corpo intero limite", 1.0, 1.5, "C", 480, 1, "1,0", "480", "1,5", "Superamento Valori Limite!!!",
         "Superamento Valori Limite!!!", 255, 1.0, 1.5},
        {"nessun minuto", 4.0, 25, "M", 0, 1, "---", "---", "---", "", "", 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Links of the previous row would add to the result, so they are removed. The worker stays
        // the same, and its stored results are overwritten when the window loads.
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM Lavoratori_Vibrazioni"));
        const bool mb = QLatin1String(c.sistema) == QLatin1String("M");
        // The first two arguments are the values for system M, the last two those for C. The
        // unused pair stays 0.
        const qint32 s = mb ? SorgenteVibrazioni(c.aw, c.abp) : SorgenteVibrazioni(0, 0, c.aw, c.abp);
        CollegaVibrazioni(lavoro, s, c.sistema, c.minuti, c.k);
        Apri();
        // The label arrays hold system M at 0 and C at 1, so 1 - i is the other system.
        const size_t i = mb ? 0 : 1;
        EXPECT_EQ(f->lblA8[i]->text(), QString::fromUtf8(c.a8));
        EXPECT_EQ(f->lblTempo[i]->text(), QString::fromUtf8(c.tempo));
        EXPECT_EQ(f->lblAbP[i]->text(), QString::fromUtf8(c.abpTesto));
        EXPECT_EQ(f->lblErrA8[i]->text(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(f->lblErrAbp[i]->text(), QString::fromUtf8(c.messaggioAbp));
        // Rows without a message have colour 0 in the table and skip this check, because the
        // colour of an empty label is left open.
        if (c.colore) {
            EXPECT_EQ(Colore(f->lblErrA8[i]), c.colore);
        }
        // The peak message has a single level, so its colour is 255 even while the text is empty.
        EXPECT_EQ(Colore(f->lblErrAbp[i]), 255);
        // Stored with the decimals computed, not the one shown.
        EXPECT_DOUBLE_EQ(Colonna(mb ? "LavoA8MB" : "LavoA8CI").toDouble(), c.a8Registrato);
        EXPECT_DOUBLE_EQ(Colonna(mb ? "LavoAbpMB" : "LavoAbpCI").toDouble(), c.abpRegistrato);
        EXPECT_EQ(Colonna(mb ? "LavoMinTotMB" : "LavoMinTotCI").toInt(), c.minuti);
        // The other system has nothing.
        EXPECT_EQ(f->lblA8[1 - i]->text(), QStringLiteral("---"));
        EXPECT_EQ(f->lblErrA8[1 - i]->text(), QString());
    }
}

TEST_F(ValVibrazioni, SchedeESistemaGrigio)
{
    // The source has values for both systems but is linked for C alone. The window opens on M, so
    // its grid is empty while the C result is already there: 0.5 over the full 480 minutes stays
    // 0,5.
    CollegaVibrazioni(lavoro, SorgenteVibrazioni(4, 0, 0.5, 0), "C", 480);
    Apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestione scheda valutazione sorgenti di vibrazioni"));
    EXPECT_EQ(f->lblLavo->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f->TipoAw, QStringLiteral("M"));
    EXPECT_TRUE(f->lblA8[0]->isEnabled());
    EXPECT_FALSE(f->lblA8[1]->isEnabled());
    EXPECT_EQ(f->lblA8[1]->text(), QStringLiteral("0,5")); // computed at opening, shown greyed
    EXPECT_FALSE(f->cmdRegistra->isVisible());
    EXPECT_EQ(f->GridLavi->model()->rowCount(), 0);
    // No link of the system: adding several and copying open, deleting closed.
    EXPECT_TRUE(f->cmdInsMultiplo->isEnabled());
    EXPECT_FALSE(f->cmdEliminaSovi->isEnabled());

    // Changing tab switches TipoAw, the enabled labels, the visible columns and the rows of the
    // grid together. With one link present the buttons swap: adding several and copying close,
    // deleting opens.
    f->SSTab->setCurrentIndex(1);
    EXPECT_EQ(f->TipoAw, QStringLiteral("C"));
    EXPECT_TRUE(f->lblA8[1]->isEnabled());
    EXPECT_FALSE(f->lblA8[0]->isEnabled());
    EXPECT_EQ(f->GridLavi->model()->rowCount(), 1);
    EXPECT_TRUE(f->GridLavi->isColumnHidden(4));
    EXPECT_FALSE(f->GridLavi->isColumnHidden(7));
    EXPECT_EQ(f->GridLavi->model()->index(0, 7).data().toString(), QStringLiteral("0,50"));
    EXPECT_EQ(f->GridLavi->model()->index(0, 6).data().toString(), QStringLiteral("Altro"));
    EXPECT_FALSE(f->cmdInsMultiplo->isEnabled());
    EXPECT_FALSE(f->cmdCopiaLav->isEnabled());
    EXPECT_TRUE(f->cmdEliminaSovi->isEnabled());
    f->SSTab->setCurrentIndex(2);
    EXPECT_TRUE(f->cmdRegistra->isVisible());
    // The third tab belongs to neither system, so TipoAw keeps the one chosen last.
    EXPECT_EQ(f->TipoAw, QStringLiteral("C"));
}

TEST_F(ValVibrazioni, ModificaDelleCelle)
{
    CollegaVibrazioni(lavoro, SorgenteVibrazioni(4, 0), "M", 0);
    Apri();
    ASSERT_EQ(f->GridLavi->model()->rowCount(), 1);
    // Follows the order of a grid edit: start, check of the text, then storing, which is skipped
    // when the check refuses. A refused value therefore leaves the database as it was.
    auto cella = [this](int colonna, const char* testo) {
        f->InizioModificaCella(0, colonna);
        const QString t = QString::fromLatin1(testo);
        if (f->PrimaModificaCella(t)) f->DopoModificaCella(0, colonna, t);
    };
    // 30000 is the highest time accepted and 30001 the first refused. An empty text is accepted
    // and stored as 0, which turns the result back to dashes.
    cella(10, "30000");
    EXPECT_EQ(Link("LaviTempo").toInt(), 30000);
    dialoghi.Rispondi(ui::vbOK);
    cella(10, "30001");
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Valore non possibile"));
    EXPECT_EQ(Link("LaviTempo").toInt(), 30000);
    cella(10, "");
    EXPECT_EQ(Link("LaviTempo").toInt(), 0);
    EXPECT_EQ(f->lblTempo[0]->text(), QStringLiteral("---"));

    // Typed into the cell: letters and points are dropped, Enter stores.
    const QModelIndex t = f->GridLavi->model()->index(0, 10);
    f->GridLavi->setCurrentIndex(t);
    f->GridLavi->edit(t);
    auto* editor = f->GridLavi->findChild<QLineEdit*>(QStringLiteral("EditorCella"));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2a4.-0"));
    EXPECT_EQ(editor->text(), QStringLiteral("240"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Gives the event loop a turn after Enter before the stored value is read.
    QTest::qWait(0);
    EXPECT_EQ(Link("LaviTempo").toInt(), 240);
    EXPECT_EQ(f->lblA8[0]->text(), QStringLiteral("2,8"));
    EXPECT_EQ(f->lblTempo[0]->text(), QStringLiteral("240"));
    EXPECT_DOUBLE_EQ(Colonna("LavoA8MB").toDouble(), 2.83);

    cella(9, "0,5");
    EXPECT_DOUBLE_EQ(Link("LaviCostante").toDouble(), 0.5);
    EXPECT_EQ(f->GridLavi->model()->index(0, 9).data().toString(), QStringLiteral("0,5"));
    // K halves the earlier result: 0.5 * 4 * sqrt(240 / 480) = 1.41.
    EXPECT_DOUBLE_EQ(Colonna("LavoA8MB").toDouble(), 1.41);
    // The same value again writes nothing.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoA8MB = 9"));
    cella(9, "0,5");
    EXPECT_DOUBLE_EQ(Colonna("LavoA8MB").toDouble(), 9);
}

TEST_F(ValVibrazioni, AggiuntaDallElencoEdEliminazione)
{
    const qint32 a = SorgenteVibrazioni(4, 0);
    const qint32 b = SorgenteVibrazioni(3, 0);
    Apri();
    QStringList chiavi;
    QList<qint32> scelte{a, a, b};
    // Stands in for the list window: each call records the key it was asked with and hands out the
    // next choice, then nothing, which counts as cancelling. The three choices a, a, b thus take
    // four calls and leave two links.
    tavro::test::Servizi().LookUp = [&](const QString& tabella, const QString& k) -> std::optional<QString> {
        EXPECT_EQ(tabella, QStringLiteral("SorgentiVibrazioni"));
        chiavi << k;
        if (scelte.isEmpty()) return std::nullopt;
        return QString::number(scelte.takeFirst());
    };
    f->cmdLook_MouseDown(0);
    // Opened again after each choice until cancelled; the repeated source is ignored.
    EXPECT_EQ(chiavi, QStringList(4, QStringLiteral("M;1")));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni")), 2);
    EXPECT_EQ(Link("LaviRifAw").toString(), QStringLiteral("M"));
    EXPECT_DOUBLE_EQ(Link("LaviCostante").toDouble(), 1.0);
    EXPECT_EQ(Link("LaviTempo").toInt(), 0);
    EXPECT_EQ(f->GridLavi->model()->rowCount(), 2);
    EXPECT_FALSE(f->cmdInsMultiplo->isEnabled());
    // The same source once more on the other system.
    f->SSTab->setCurrentIndex(1);
    // A repeated source is refused per system, not per worker: a is already linked for M and is
    // still accepted for C.
    chiavi.clear();
    scelte = {a};
    f->cmdLook_MouseDown(0);
    EXPECT_EQ(chiavi.first(), QStringLiteral("C;1"));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni WHERE LaviRifAw = 'C'")), 1);

    // Delete: No clears the selection, Yes deletes the selected links and recomputes.
    f->SSTab->setCurrentIndex(0);
    ConnessioneDati->Execute(QStringLiteral("UPDATE Lavoratori_Vibrazioni SET LaviTempo = 480"));
    // The minutes were changed behind the window's back, so it has to recompute. Sources combine
    // as the root of the sum of squares: sqrt(4 * 4 + 3 * 3) = 5,0. Once the first link is
    // deleted, 3,0 remains.
    f->SettaValori();
    EXPECT_EQ(f->lblA8[0]->text(), QStringLiteral("5,0"));
    f->GridLavi->selectRow(0);
    dialoghi.Rispondi(ui::vbNo);
    f->cmdEliminaSovi->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Confermi l'eliminazione delle sorgenti di vibrazioni selezionate?"));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    EXPECT_TRUE(f->GridLavi->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni")), 3);
    // The row is selected again because the refusal cleared the selection.
    f->GridLavi->selectRow(0);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaSovi->click();
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni WHERE LaviRifAw = 'M'")), 1);
    EXPECT_EQ(f->lblA8[0]->text(), QStringLiteral("3,0"));
    EXPECT_DOUBLE_EQ(Colonna("LavoA8MB").toDouble(), 3.0);
    // Deleting removes links; the sources themselves stay in the archive.
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 2);
}

TEST_F(ValVibrazioni, InserimentoMultiploPerNome)
{
    const qint32 s = SorgenteVibrazioni(4, 0);
    QVariantList viste;
    // The second function replaces showing the window: it notes the properties set by the caller,
    // then inserts a link as the user's choice would. The final row count shows that the grid is
    // reloaded once the called window returns.
    RegistroFinestre::Registra(
        QStringLiteral("frmAssociaValori"), [] { return new ValoriFinti; }, [&](QWidget* w) {
        viste = {w->property("TipoAssociazione"), w->property("TipoAw"), w->property("DittaCod"), w->property("LavoId")};
        CollegaVibrazioni(lavoro, s, "M", 0); });
    Apri();
    f->cmdInsMultiplo->click();
    // Stops here if the window was never shown, as the list would be empty and the indexes below
    // invalid.
    ASSERT_EQ(viste.size(), 4);
    EXPECT_EQ(viste[0].toInt(), 3);
    EXPECT_EQ(viste[1].toString(), QStringLiteral("M"));
    EXPECT_EQ(viste[2].toInt(), Ditta);
    EXPECT_EQ(viste[3].toInt(), lavoro);
    EXPECT_EQ(f->GridLavi->model()->rowCount(), 1);
}

TEST_F(ValVibrazioni, FattoriRegistratiSoloDaRegistra)
{
    CollegaVibrazioni(lavoro, SorgenteVibrazioni(4, 0), "M", 0);
    Apri();
    EXPECT_FALSE(f->Modificato());
    EXPECT_FALSE(f->txtDesIntFattore[2]->isEnabled());
    f->SSTab->setCurrentIndex(2);
    f->chkIntFattore[2]->setChecked(true);
    EXPECT_TRUE(f->txtDesIntFattore[2]->isEnabled());
    f->txtDesIntFattore[2]->setText(QStringLiteral("turni lunghi"));
    EXPECT_TRUE(f->Modificato());
    // A recomputation stores the results only.
    f->SSTab->setCurrentIndex(0);
    f->InizioModificaCella(0, 10);
    // Called without the check made before storing, since 240 is within range. It must write the
    // minutes but leave the pending factor unsaved.
    f->DopoModificaCella(0, 10, QStringLiteral("240"));
    EXPECT_EQ(Colonna("LavoMinTotMB").toInt(), 240);
    EXPECT_FALSE(Colonna("LavoIntFattore2").toBool());

    // Closing asks; No keeps the window, Yes closes and discards.
    dialoghi.Rispondi(ui::vbNo);
    f->cmdUscita->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("Annullare le modifiche apportate alla scheda 'Interazione altri fattori?"));
    // The second button, No, is the default, so a hasty Enter keeps the changes.
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    dialoghi.Rispondi(ui::vbYes);
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Colonna("LavoIntFattore2").toBool());
    EXPECT_TRUE(Colonna("LavoDesFattore2").toString().isEmpty());

    // "&Registra" stores them, with the results.
    Apri();
    f->chkIntFattore[1]->setChecked(true);
    f->txtDesIntFattore[1]->setText(QStringLiteral("rumore"));
    f->cmdRegistra->click();
    EXPECT_FALSE(f->Modificato());
    EXPECT_TRUE(Colonna("LavoIntFattore1").toBool());
    EXPECT_EQ(Colonna("LavoDesFattore1").toString(), QStringLiteral("rumore"));
    EXPECT_DOUBLE_EQ(Colonna("LavoA8MB").toDouble(), 2.83);
    // After saving nothing is pending, so closing must not add a question to those already shown.
    const size_t box = dialoghi.Mostrati().size();
    f->close();
    EXPECT_EQ(dialoghi.Mostrati().size(), box);
}

// Other windows open these by name through the registry, so the strings must match exactly.
TEST_F(ValVibrazioni, RegistrataPerNome)
{
    exposure::RegistraFinestre();
    for (const char* nome : {"frmValVibrazioni", "frmSorgVibra", "frmStrumentiMisura"})
        EXPECT_TRUE(RegistroFinestre::Registrata(QString::fromLatin1(nome))) << nome;
}

} // namespace
