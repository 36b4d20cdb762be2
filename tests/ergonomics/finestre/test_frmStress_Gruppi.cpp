// The stress window's groups and questionnaires tabs, and the blank
// questionnaire printed from the module's template.
#include "ergonomics/dati/IQuestionario.h"
#include "ergonomics/dati/ModTAVRO_Questionario.h"
#include "ergonomics/dati/ModTAVRO_Stress.h"
#include "ergonomics/dati/cGruppi.h"
#include "forms/TestoMessaggio.h"
#include "platform/shell/shell.h"
#include "platform/wordproc/modelli.h"
#include "platform/wordproc/wordproc.h"
#include "tests/ergonomics/finestre/stress_fixture.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace tavro::test;
namespace ui = platform::ui;
namespace wp = platform::wordproc;

namespace {

// Keeps what the stress window hands the questionnaire window as properties.
class QuestionarioFinto : public QWidget, public IQuestionario {
public:
    // The values become dynamic properties because the callback passed to Registra receives a
    // plain QWidget* and can read them back by name without knowing this class.
    void ImpostaQuestionario(qint32 DittaCod, qint32 GrupId, qint32 QuestId) override
    {
        setProperty("DittaCod", DittaCod);
        setProperty("GrupId", GrupId);
        setProperty("QuestId", QuestId);
    }
};

// The helpers reach the data in two ways: NuovoGruppo works through the window, while Questionario
// inserts straight into the table. After a direct insert the counts kept on the group's row are
// stale until ModTAVRO::AggiornaGruppo runs.
class StressGruppi : public FinestraStress {
protected:
    // A questionnaire of group `gruppo` with `no` negative answers.
    void Questionario(qint32 gruppo, int no, int ditta = 5)
    {
        // %3 appears twice, and one arg() call fills both places: with `no` = 5 the row gets 'Rif
        // 5', 5 negative answers and 19 - 5 = 14 positive ones.
        Sql(QStringLiteral("INSERT INTO Questionari (QuestDittaCod, QuestGrupId, QuestMansione, QuestTotRispNeg, "
                           "QuestTotRispPos) VALUES (%1, %2, 'Rif %3', %3, %4)")
                .arg(ditta)
                .arg(gruppo)
                .arg(no)
                .arg(19 - no));
    }
    // Reads the group's row from the database into a fresh cGruppi, so it shows what was stored
    // and not what the window displays. An empty level leaves the string ending in a bar.
    QString Gruppo(qint32 id)
    {
        cGruppi g;
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile
        // in a function returning QString.
        EXPECT_TRUE(g.Leggi(QString::number(id), 0));
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(g.GrupDes)
            .arg(g.GrupTotQuest)
            .arg(g.GrupRispNegA)
            .arg(g.GrupRispNegB)
            .arg(g.GrupRispNegC)
            .arg(g.GrupLivelloStress);
    }
    // A group made through its tab.
    void NuovoGruppo(const QString& descrizione)
    {
        // The tab must be chosen first, because cmdNuovoDett is shared: on the questionnaires tab
        // the same button opens the questionnaire window.
        Scheda(frmStress::SchedaGruppi);
        f->cmdNuovoDett->click();
        f->txtGrupDes->LetText(descrizione);
        f->cmdSalvaDett->click();
    }
};

TEST_F(StressGruppi, GruppiCreatiModificatiSenzaToccareIConteggi)
{
    Leggi(5);
    // Without groups the questionnaires tab refuses.
    dialoghi.Rispondi(ui::vbOK);
    // The reply is queued before this call because the message comes up during the tab change
    // itself.
    Scheda(frmStress::SchedaQuestionari);
    EXPECT_EQ(Testi().last(), ModSicurCant::TestoMessaggio(119));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Gestione azienda"));
    EXPECT_EQ(f->SSTab->currentIndex(), frmStress::SchedaDati);

    NuovoGruppo(QStringLiteral("Magazzino"));
    ASSERT_EQ(Righe(f->GridGruppi), 1);
    const qint32 id = Cella(f->GridGruppi, 0, 0).toInt();
    EXPECT_EQ(Gruppo(id), QStringLiteral("Magazzino|0|0|0|0|"));
    // Each of the three falls in a different counter, so the recount has to give 1|1|1 and a total
    // of 3.
    for (int no : {5, 8, 15}) Questionario(id, no);
    // Needed because the rows above went in behind the window's back: without the recount the
    // group would still read 0|0|0|0.
    ASSERT_EQ(ModTAVRO::AggiornaGruppo(id, 5), 0);

    // Editing the description keeps the counts and the level.
    Riga(f->GridGruppi, 0);
    f->GridGruppi_DblClick();
    EXPECT_EQ(f->lblNumQuest->text(), QStringLiteral("3"));
    EXPECT_EQ(f->lblLivRischioStress->text(), QStringLiteral("Rischio Medio"));
    f->txtGrupDes->LetText(QStringLiteral("Deposito"));
    f->cmdSalvaDett->click();
    // Read back from the table. A save that rebuilt the row from the description alone would have
    // brought the counts to 0 and emptied the level.
    EXPECT_EQ(Gruppo(id), QStringLiteral("Deposito|3|1|1|1|Rischio Medio"));
    EXPECT_EQ(Cella(f->GridGruppi, 0, 3), QStringLiteral("3"));
}

TEST_F(StressGruppi, QuestionariDelGruppoEliminatiConIlRiconteggio)
{
    Leggi(5);
    NuovoGruppo(QStringLiteral("Magazzino"));
    NuovoGruppo(QStringLiteral("Uffici"));
    const qint32 primo = Cella(f->GridGruppi, 0, 0).toInt();
    const qint32 secondo = Cella(f->GridGruppi, 1, 0).toInt();
    for (int no : {5, 8}) Questionario(primo, no);
    Questionario(secondo, 15);
    // It carries the same group id under company 6, so a query filtering by group alone would
    // count it: the totals below would be 3 and not 2.
    Questionario(primo, 3, 6); // another company's
    ModTAVRO::AggiornaGruppo(primo, 5);

    Scheda(frmStress::SchedaQuestionari);
    EXPECT_EQ(f->lblGruppo->text(), QStringLiteral("Magazzino"));
    EXPECT_EQ(f->lblTotaleQuest->text(), QStringLiteral("2"));
    EXPECT_EQ(Cella(f->GridQuest, 0, 1), QStringLiteral("Magazzino"));
    // Nothing is selected yet on entering the tab, so there is nothing to delete; picking a row
    // enables the button.
    EXPECT_FALSE(f->cmdEliminaDett->isEnabled());

    Riga(f->GridQuest, 1);
    EXPECT_TRUE(f->cmdEliminaDett->isEnabled());
    EXPECT_EQ(f->lblRispNeg->text(), QStringLiteral("8"));
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDett->click();
    EXPECT_EQ(Testi().last(), QStringLiteral("Confermi la cancellazione del questionario selezionato?"));
    // The deletion recounts by itself, with no call to AggiornaGruppo here: the questionnaire with
    // 5 negative answers remains, counted in the first band, and the level drops to low.
    EXPECT_EQ(Gruppo(primo), QStringLiteral("Magazzino|1|1|0|0|Rischio Basso"));
    EXPECT_EQ(f->lblTotaleQuest->text(), QStringLiteral("1"));
    // The selection goes away with the deleted row, so a second click cannot act on another
    // questionnaire.
    EXPECT_FALSE(f->cmdEliminaDett->isEnabled());

    // The last questionnaire of a group: counts back to zero, no level.
    Riga(f->GridQuest, 0);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDett->click();
    EXPECT_EQ(Gruppo(primo), QStringLiteral("Magazzino|0|0|0|0|"));

    // Every questionnaire of the company; the groups list and buttons rest.
    f->chkTuttiQuest->click();
    // What is left for company 5 is the one with 15 negative answers in the second group. The row
    // of company 6 stays out of this view too.
    EXPECT_EQ(f->lblTotaleQuest->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->GridGruppi->isEnabled());
    EXPECT_FALSE(f->fraTastiDett->isEnabled());
    // Back to the view by group, since the next steps need the groups list enabled again.
    f->chkTuttiQuest->click();

    // A group deleted takes its questionnaires with it.
    Scheda(frmStress::SchedaGruppi);
    Riga(f->GridGruppi, 1);
    f->GridGruppi_DblClick();
    dialoghi.Rispondi(ui::vbYes);
    // The same button as on the questionnaires tab; here it deletes the group loaded by the double
    // click, as the different question shows.
    f->cmdEliminaDett->click();
    EXPECT_EQ(Testi().last(), QStringLiteral("Confermi la cancellazione del gruppo selezionato?"));
    EXPECT_EQ(Conta(QStringLiteral("Gruppi_Stress WHERE GrupId = %1").arg(secondo)), 0);
    EXPECT_EQ(Conta(QStringLiteral("Questionari WHERE QuestGrupId = %1").arg(secondo)), 0);
    // The survivor is company 6's row, which the deletions made for company 5 must not touch.
    EXPECT_EQ(Conta(QStringLiteral("Questionari")), 1);
}

TEST_F(StressGruppi, IlQuestionarioSiApreNellaSuaFinestraPerIlGruppoScelto)
{
    Leggi(5);
    NuovoGruppo(QStringLiteral("Magazzino"));
    NuovoGruppo(QStringLiteral("Uffici"));
    const qint32 secondo = Cella(f->GridGruppi, 1, 0).toInt();
    Questionario(secondo, 4);
    // The callback below writes here by reference, at each opening of the questionnaire window.
    QVariantList membri;
    // Stands in for the questionnaire window: stores one questionnaire.
    Registra(
        QStringLiteral("frmQuestionario"), [] { return new QuestionarioFinto; },
        [this, &membri](QWidget* w) {
            // The order is company, group, questionnaire: the checks below rely on it, membri[2]
            // being the questionnaire's id.
            membri = {w->property("DittaCod"), w->property("GrupId"), w->property("QuestId")};
            Questionario(w->property("GrupId").toInt(), 10);
        });
    Scheda(frmStress::SchedaQuestionari);
    Riga(f->GridGruppi, 1);
    EXPECT_EQ(f->lblGruppo->text(), QStringLiteral("Uffici"));
    EXPECT_EQ(f->lblTotaleQuest->text(), QStringLiteral("1"));

    f->cmdNuovoDett->click();
    // A questionnaire id of 0 asks for a new one; the group is the one selected in the list, not
    // the first.
    EXPECT_EQ(membri, (QVariantList{5, secondo, 0}));
    // From 1 to 2: the row inserted by the callback shows up because the window reads the list
    // again once the questionnaire window has closed.
    EXPECT_EQ(f->lblTotaleQuest->text(), QStringLiteral("2"));

    Riga(f->GridQuest, 0);
    f->GridQuest_DblClick();
    // The callback inserts one more row at this opening as well; the comparison counts on that row
    // not taking the first place in the grid.
    EXPECT_EQ(membri[2].toInt(), Cella(f->GridQuest, 0, 0).toInt());
    EXPECT_TRUE(f->txtQuestId->text().isEmpty());
}

// Builds a small program tree under the test's own folder, points the global DirDati at it and
// records the documents given to the shell. TearDown undoes the two global changes, so later tests
// do not see them.
class QuestionarioVuoto : public FinestraStress {
protected:
    void SetUp() override
    {
        FinestraStress::SetUp();
        // The program folder: Dati/ beside Bin/22/ with the built template.
        ASSERT_TRUE(QDir().mkpath(Percorso(QStringLiteral("Dati"))));
        ASSERT_TRUE(QDir().mkpath(Percorso(QStringLiteral("Bin/22"))));
        ASSERT_TRUE(QDir().mkpath(Percorso(QStringLiteral("Documenti"))));
        // Kept so that TearDown can put the global back.
        dirDati_ = DirDati;
        DirDati = Percorso(QStringLiteral("Dati")) + u'/';
        QFile sorgente(CartellaSorgenti() + QStringLiteral("/companydocs/templates/22/Questionario.doc.tmpl"));
        ASSERT_TRUE(sorgente.open(QIODevice::ReadOnly));
        modello_ = Percorso(QStringLiteral("Bin/22/Questionario.doc"));
        // The template is built from the real source text in the source tree, so the checks on the
        // header follow any change made to it.
        wp::CompilaModello(QString::fromUtf8(sorgente.readAll()), modello_);
        // The user's documents folder, as the desktop names it.
        QFile cartelle(Percorso(QStringLiteral("config/user-dirs.dirs")));
        ASSERT_TRUE(QDir().mkpath(Percorso(QStringLiteral("config"))));
        ASSERT_TRUE(cartelle.open(QIODevice::WriteOnly));
        cartelle.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(Percorso(QStringLiteral("Documenti"))).toUtf8());
        // Closed at once so that the line is on disk before the window looks up the documents
        // folder.
        cartelle.close();
        osservatore_.apriDocumento = [this](const QString& p) {
            aperti << p;
            return true;
        };
        // The shell is given the address of a member of this fixture, so TearDown has to withdraw
        // it before the fixture is destroyed.
        platform::shell::ImpostaOsservatore(&osservatore_);
    }
    void TearDown() override
    {
        platform::shell::ImpostaOsservatore(nullptr);
        DirDati = dirDati_;
        FinestraStress::TearDown();
    }
    // SHA-256 of the content. A file that cannot be opened gives an empty array, which never
    // equals a real digest.
    static QByteArray Impronta(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }
    // Whether the page header of a document holds the text.
    static bool NellIntestazione(const QString& file, const QString& testo)
    {
        wp::Application app;
        wp::Document d = app.Documents().Open(file, true);
        // Moves the selection into the page header, so that Find searches there and not in the
        // body of the document.
        d.ActiveWindow().View().SetSeekView(wp::wdSeekCurrentPageHeader);
        wp::Find trova = d.ActiveWindow().Selection().Find();
        trova.SetText(testo);
        trova.SetMatchCase(true);
        return trova.Execute();
    }

    QString modello_;
    QStringList aperti;

private:
    QString dirDati_;
    platform::shell::Osservatore osservatore_;
};

TEST_F(QuestionarioVuoto, UnaCopiaConIlNomeDellAziendaSiApreEIlModelloResta)
{
    EXPECT_EQ(ModTAVRO::ModelloQuestionario(22), modello_);
    const QByteArray prima = Impronta(modello_);
    // The ampersand, angle brackets and quotes are all markup characters in the XML of a .docx, so
    // the name arrives whole only if it is escaped. It must hold no apostrophe, since it goes into
    // a quoted SQL literal below.
    const QString nome = QStringLiteral("Rossi & Figli <Srl> \"Sede\"");
    NuovaAzienda(5, QStringLiteral("x"));
    Sql(QStringLiteral("UPDATE Aziende SET DittaRaso = '%1' WHERE DittaCod = 5").arg(nome));
    Apri();
    ASSERT_TRUE(Codice(QStringLiteral("5")));

    f->cmdStampaQuest->click();
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti[0], QDir(Percorso(QStringLiteral("Documenti"))).filePath(QStringLiteral("Questionario.docx")));
    EXPECT_TRUE(NellIntestazione(aperti[0], nome + QStringLiteral(" - Questionario")));
    EXPECT_FALSE(NellIntestazione(aperti[0], QStringLiteral("vv_Azienda")));
    // The placeholder must still be in the template, or the next copy would have nowhere to put
    // the name.
    EXPECT_TRUE(NellIntestazione(modello_, QStringLiteral("vv_Azienda")));
    EXPECT_EQ(Impronta(modello_), prima);

    // A copy still open is never replaced; with no company, no name.
    f->cmdAnnulla->click();
    f->cmdStampaQuest->click();
    ASSERT_EQ(aperti.size(), 2);
    // The first file still exists under the plain name, so the second copy takes a number.
    EXPECT_TRUE(aperti[1].endsWith(QStringLiteral("Questionario (2).docx")));
    EXPECT_TRUE(NellIntestazione(aperti[0], nome));
    EXPECT_FALSE(NellIntestazione(aperti[1], QStringLiteral("vv_Azienda")));
}

// Without a documents folder the copy goes to the temporary folder, shared
// by every user: a file of its own readable by the user alone, under a name
// of this process, never one found there (a link planted under the usual
// name stays as it was, and so does the file it points to).
TEST_F(QuestionarioVuoto, NellaCartellaTemporaneaUnFilePrivatoDiQuestoProcesso)
{
    const QByteArray tmpdir = qgetenv("TMPDIR");
    const QString temporanea = Percorso(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporanea));
    // On Unix the temporary folder is looked up through TMPDIR, so this keeps the test out of the
    // real one.
    qputenv("TMPDIR", QFile::encodeName(temporanea));
    ASSERT_TRUE(QDir(Percorso(QStringLiteral("Documenti"))).removeRecursively());
    const QString bersaglio = Percorso(QStringLiteral("bersaglio.txt"));
    {
        QFile b(bersaglio);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("altrui");
    }
    const QString trappola = QDir(temporanea).filePath(QStringLiteral("Questionario.docx"));
    // The link sits under the plain name that a copy in the documents folder would take; writing
    // through it would overwrite bersaglio.txt.
    ASSERT_TRUE(QFile::link(bersaglio, trappola));
    NuovaAzienda(5, QStringLiteral("x"));
    Apri();
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    f->cmdStampaQuest->click();
    f->cmdStampaQuest->click();
    // qgetenv gives a null array for a variable that was not set, and then it must be removed
    // again, not set to empty. This comes before the checks below, whose ASSERT lines can leave
    // the test early.
    if (tmpdir.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpdir);
    ASSERT_EQ(aperti.size(), 2);
    EXPECT_NE(aperti[0], aperti[1]);
    // For process 4321 a matching name is Questionario_4321-aB3xY9.docx: the six random characters
    // keep two copies of one process apart.
    const QRegularExpression forma(QStringLiteral("^Questionario_%1-[A-Za-z0-9]{6}\\.docx$").arg(QCoreApplication::applicationPid()));
    for (const QString& a : aperti) {
        SCOPED_TRACE(a.toStdString());
        EXPECT_EQ(QFileInfo(a).absolutePath(), QFileInfo(temporanea).absoluteFilePath());
        EXPECT_TRUE(forma.match(QFileInfo(a).fileName()).hasMatch());
        // On Unix Qt reports the current user's rights next to the owner's. With the user's read
        // and write bits masked out, mode 0600 leaves exactly these two; any right for group or
        // others would remain and fail the check.
        EXPECT_EQ(QFile::permissions(a) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_FALSE(NellIntestazione(a, QStringLiteral("vv_Azienda")));
    }
    EXPECT_TRUE(QFileInfo(trappola).isSymLink());
    QFile b(bersaglio);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("altrui"));
}

TEST_F(QuestionarioVuoto, SenzaModelloLoDiceENonApreNulla)
{
    QFile::remove(modello_);
    Apri();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdStampaQuest->click();
    EXPECT_TRUE(aperti.isEmpty());
    ASSERT_FALSE(Testi().isEmpty());
    // Only the fixed opening is compared; what follows the two carriage returns is left open.
    EXPECT_TRUE(Testi().last().startsWith(
        QStringLiteral("Il documento non potrà essere aperto, errore in fase di inizializzazione.\r\r")));
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbExclamation);
}


// Ends the run with a failure when the test is still running after `limite`:
// a tab change that never returns must not hang the suite.
class Guardia {
public:
    explicit Guardia(std::chrono::seconds limite)
        : t_([this, limite] {
              std::unique_lock l(m_);
              // With the predicate, a spurious wake-up does not end the wait, and a flag set
              // before the wait begins is seen at once. False means that the time ran out.
              if (cv_.wait_for(l, limite, [this] { return finito_; })) return;
              std::fprintf(stderr, "bloccato da oltre %lld s\n", static_cast<long long>(limite.count()));
              std::fflush(stderr);
              // Ends the process without destructors or exit handlers, which could themselves wait
              // on the blocked thread. That is why stderr is flushed by hand just before.
              std::_Exit(1);
          })
    {
    }
    ~Guardia()
    {
        {
            // The flag changes under the mutex, so the change cannot slip in between the watcher's
            // test of it and its sleep, where the notification would be lost.
            std::lock_guard l(m_);
            finito_ = true;
        }
        cv_.notify_one();
        // A std::thread destroyed while still joinable terminates the program; joining also keeps
        // the mutex and the condition alive until the watcher has left them.
        t_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool finito_ = false;
    // Declared last on purpose: members are built in order of declaration, and the thread uses the
    // other three as soon as it starts.
    std::thread t_;
};

// A company without groups: clicking the questionnaires tab, from the data
// tab or from the groups tab, says why and leaves the user where he was.
TEST_F(StressGruppi, SenzaGruppiIlClicSuiQuestionariLoDiceESiResta)
{
    // A named local, so it watches until the test returns, also when an ASSERT leaves early.
    const Guardia guardia(std::chrono::seconds(30));
    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (7, 5, 'Officina')"));
    Leggi(5);
    f->show();
    QTabBar* barra = f->SSTab->tabBar();
    // A real mouse press at the centre of the tab, followed by the events it posted, so that a
    // change of tab put off to the event loop is over before the checks.
    auto clic = [&](int i) {
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
        QCoreApplication::processEvents();
    };
    for (const int da : {int(frmStress::SchedaDati), int(frmStress::SchedaGruppi)}) {
        SCOPED_TRACE(da);
        clic(da);
        ASSERT_EQ(f->SSTab->currentIndex(), da);
        const size_t prima = dialoghi.Mostrati().size();
        dialoghi.Rispondi(ui::vbOK);
        clic(frmStress::SchedaQuestionari);
        // Exactly one more: a refusal that switched tabs back and so triggered itself again would
        // show the message twice.
        ASSERT_EQ(dialoghi.Mostrati().size(), prima + 1);
        EXPECT_EQ(Testi().last(), ModSicurCant::TestoMessaggio(119));
        EXPECT_EQ(f->SSTab->currentIndex(), da);
    }
}

} // namespace
