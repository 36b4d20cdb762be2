// The site window's companies, their workers and equipment, activities,
// detail panes and deletions, checked in the database.
#include "company/dati/IAmbienti.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/FinestraArchivio.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmAssociaImprese.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Attrezzature.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"
#include "siteplan/finestre/frmSchedeRischio.h"
#include "tests/site/finestre/frmCantieriTest.h"
#include "tests/support/clic.h"
#include "tests/support/database_programma.h"
#include "tests/support/scheda_attivita_finta.h"
#include "tests/support/servizi_finti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <sqlite3.h>
#include <utility>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Stands in for the environment window: the company it is opened on and the
// key it hands back, as properties a test sets and reads.
class AmbientiFinti : public QDialog, public IAmbienti {
public:
    // Kept as a dynamic property because the function that shows the window receives a plain
    // QWidget and can read it there by name.
    void ImpostaDitta(qint32 DittaCod) override { setProperty("DittaCod", DittaCod); }
    // A property never set is an invalid QVariant, whose toInt() is 0, so closing the window
    // without making an environment hands back 0.
    qint32 AmbienteRegistrato() const override { return property("AmbiId").toInt(); }
};

// Fixture for the tests on the site window. The usual order is: insert rows with Sito, Azienda,
// Lavoratore, Attrezzo and Lega, open the window with Apri, read the site with Leggi, then choose
// a tab. Answers to messages, lookups and modal windows are prepared before the click that needs
// them, because that click returns when the dialogs are over.
class ImpreseCantiere : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // Scegli replaces this shared function, so the current one is kept here for TearDown to
        // put back.
        lookUp_ = tavro::test::Servizi().LookUp;
    }
    void TearDown() override
    {
        tavro::test::Servizi().LookUp = lookUp_;
        // The window goes before the base fixture is torn down, so its destructor still finds what
        // the base set up. Deleting a null pointer does nothing, which covers tests that never
        // call Apri.
        delete f.data();
        // These two names are registered by some tests with lambdas that capture the test's
        // locals; taking them out here keeps them from reaching the next test.
        for (const char* n : {"frmSchedeRischio", "frmAmbienti"}) RegistroFinestre::Rimuovi(QString::fromLatin1(n));
        DatabaseProgramma::TearDown();
    }
    // Opens a new window in the given module and returns it. The fixture keeps ownership, so
    // callers must not delete it. It can be called more than once in a test, as the loop over
    // modules 13 and 14 does.
    frmCantieri* Apri(int modulo)
    {
        // The QPointer becomes null by itself when its window dies, so this does nothing on the
        // first call and closes the previous window on later ones.
        delete f.data();
        // The module is global state and must be in place before the window is built and loaded.
        ModuloCorrente = modulo;
        f = new frmCantieri;
        f->Form_Load();
        return f;
    }
    void Sql(const QString& s) { ConnessioneDati->Execute(s); }
    // A fresh database whose trigger refuses what `quando` describes.
    void ConRifiuto(const char* evento, const char* quando)
    {
        // With "BEFORE DELETE ON Demolizioni" and "OLD.DemoImprCod = 8" the trigger fires for that
        // company's rows alone. RAISE(ABORT) undoes just the statement that fired it: earlier
        // writes of the same transaction stay until the program rolls them back, which is what the
        // tests using it check. Rows inserted before this call are not in the new database, so it
        // comes first or is followed by a new fill.
        ApriDatabase(QStringLiteral("rifiuto.sql"),
                     QByteArray("CREATE TRIGGER Rifiuta ") + evento + " WHEN " + quando +
                         " BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END;\n");
    }
    // Types the site code as a user would and checks that the site was found, so Sito must have
    // stored it before. An ASSERT that fails here leaves this helper but not the calling test.
    void Leggi(int codice)
    {
        bool cancel = false;
        frmCantieriTest::CodiceDigitato(*f, QString::number(codice), cancel);
        ASSERT_FALSE(cancel);
        ASSERT_EQ(f->Cantiere().TipoOper, ModClassi::tipoTrovato);
    }
    // The site has a principal only if one is given; 0 stands for none.
    void Sito(int codice, int principale = 0)
    {
        Sql(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantImprPrinc) VALUES (%1, 'Scuola', %2)")
                .arg(codice)
                .arg(principale));
    }
    void Azienda(int codice, const QString& nome)
    {
        Sql(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (%1, '%2')").arg(codice).arg(nome));
    }
    // Only the worker is stored: he appears on a site once Lega links him. The company code is not
    // checked here, and one test uses a worker of company 8 before that company exists.
    void Lavoratore(int id, int ditta, const QString& nome)
    {
        Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso) VALUES (%1, %2, '%3')")
                .arg(id)
                .arg(ditta)
                .arg(nome));
    }
    // By default the equipment carries the letters S and O, which the grid shows as "Si" and
    // "Omologazione". Other values of `ce` let a test try the remaining letters and values that
    // are not letters at all.
    void Attrezzo(int id, int ditta, const QString& des, const QString& ce = QStringLiteral("S"))
    {
        Sql(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrId, AttrDittaCod, AttrDes, AttrMarchioCE, "
                           "AttrVerifichePer) VALUES (%1, %2, '%3', '%4', 'O')")
                .arg(id)
                .arg(ditta)
                .arg(des)
                .arg(ce));
    }
    // A row links either a worker or a piece of equipment, with 0 in the other place: Lega(1, 5,
    // 7, 3, 0) puts worker 3 of company 7 on site 1 under principal 5, Lega(1, 5, 7, 0, 1) puts
    // equipment 1 there.
    void Lega(int cantiere, int principale, int impresa, int lavoro, int attrezzo)
    {
        Sql(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, "
                           "RelaAttrId) VALUES (%1, %2, %3, %4, %5)")
                .arg(cantiere)
                .arg(principale)
                .arg(impresa)
                .arg(lavoro)
                .arg(attrezzo));
    }
    // Every row of a table as text, in key order: to compare before and after.
    QStringList Righe(const QString& tabella)
    {
        QStringList out;
        // The text is pasted after FROM, so a caller may add a WHERE clause to the table name.
        platform::db::Recordset rs = ConnessioneDati->Execute(QStringLiteral("SELECT * FROM ") + tabella);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList r;
            // Fields are joined in column order with their converted values, so a flag stored as
            // -1 or 0 reads "true" or "false": "1|5|7|false".
            for (int i = 0; i < rs.FieldCount(); ++i) r << rs.Fields(i).toString();
            out << r.join(u'|');
        }
        // The SELECT has no ORDER BY, so the rows are sorted here to make two readings comparable.
        // The order is that of text: "10|" comes before "2|". Rows deleted and written again alike
        // therefore compare equal.
        out.sort();
        return out;
    }
    // The lookup answers `codice`.
    void Scegli(const QString& codice)
    {
        // The code is captured by value because the function outlives this call. It ignores what
        // is being looked up and gives the same answer until the next Scegli or TearDown.
        tavro::test::Servizi().LookUp = [codice](const QString&, const QString&) { return std::optional<QString>(codice); };
    }
    // Runs `azione` on the modal window once it is shown, then closes it.
    static void AlModale(std::function<void(QWidget*)> azione = {})
    {
        // The click that opens a modal window does not return until the window closes, so a timer
        // has to act from inside its event loop. Call this before the click, once for each window
        // expected: the timer serves the first modal window it finds and then ends.
        auto* t = new QTimer;
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [t, azione] {
            QWidget* w = QApplication::activeModalWidget();
            // Ticks that come too early, with no modal window or one not yet shown, are skipped
            // and the next one tries again.
            if (!w || !w->isVisible()) return;
            // Stopped before the action runs, since the action may process events and a further
            // tick would start it again. The timer is inside its own signal here, hence
            // deleteLater rather than delete.
            t->stop();
            t->deleteLater();
            if (azione) azione(w);
            // The action may have closed the window itself.
            if (w->isVisible()) w->close();
        });
        t->start();
    }
    // Text of the latest message shown, or an empty string if there has been none. Messages pile
    // up during a test, so some checks compare the count before and after instead.
    QString UltimoTesto() const { return dialoghi.Mostrati().empty() ? QString() : dialoghi.Mostrati().back().testo; }
    // The displayed texts of one column from top to bottom, so comparing them also checks the
    // order of the rows. A grid without a model gives an empty list.
    QStringList Colonna(QTableView* g, int c)
    {
        QStringList out;
        for (int r = 0; g->model() && r < g->model()->rowCount(); ++r) out << g->model()->index(r, c).data().toString();
        return out;
    }
    // Moves the current row as a click would, which is what fills the detail fields. Choosing the
    // row that is already current changes nothing and sends no signal.
    void Riga(QTableView* g, int r) { g->setCurrentIndex(g->model()->index(r, 0)); }

    // A QPointer rather than a plain pointer, so that it turns null if the window is destroyed by
    // someone else.
    QPointer<frmCantieri> f;
    decltype(tavro::test::ServiziFinti::LookUp) lookUp_;
};

// Follows one site through module 2, where companies stand on two levels: principals on tab 2 and
// their contractors on tab 3. The steps build on one another, from no principal, to company 5 as
// principal, to company 7 as its contractor.
TEST_F(ImpreseCantiere, Modulo2PrincipaleEAppaltatrici)
{
    Sito(1);
    Azienda(5, QStringLiteral("Committente Spa"));
    Azienda(7, QStringLiteral("Edil Rossi"));
    Apri(2);
    Leggi(1);
    f->SSTab->setCurrentIndex(2);
    ASSERT_EQ(f->SSTab->currentIndex(), 2);
    // A principal picked on tab 2: its row, then the association dialog.
    Scegli(QStringLiteral("5"));
    QString titoloDialogo;
    // Closing the association dialog without confirming does not undo the company's row, which was
    // stored before the dialog opened.
    AlModale([&](QWidget* w) { titoloDialogo = w->windowTitle(); });
    f->cmdCall_Click();
    EXPECT_EQ(titoloDialogo, QStringLiteral("Associa Imprese al Cantiere"));
    // The columns are site, principal, company and flag. A principal is stored under itself, with
    // the flag set.
    EXPECT_EQ(Righe(QStringLiteral("Rel_Cantieri_Impr_Sub")), QStringList{QStringLiteral("1|5|5|true")});
    EXPECT_EQ(Colonna(f->Imprese->GridImpr, 0), QStringList{QStringLiteral("5")});
    // Picked again: refused, nothing written.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCall_Click();
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Impresa già presente"));
    EXPECT_EQ(Conta(QStringLiteral("Rel_Cantieri_Impr_Sub")), 1);

    // Made the principal: No changes nothing, Yes stores it.
    Riga(f->Imprese->GridImpr, 0);
    dialoghi.Rispondi(ui::vbNo);
    frmCantieriTest::DoppioClicImprese(*f);
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Considero l'azienda come azienda principale?"));
    // Listing company 5 on the principals' tab did not make it the current principal; that takes
    // the double click and a Yes.
    EXPECT_EQ(f->CodicePrincipale(), 0);
    dialoghi.Rispondi(ui::vbYes);
    frmCantieriTest::DoppioClicImprese(*f);
    EXPECT_EQ(f->CodicePrincipale(), 5);
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 1 AND CantImprPrinc = 5")), 1);
    EXPECT_EQ(f->lblPrincDes->text(), QStringLiteral("Committente Spa"));
    // The principal itself asks nothing.
    const size_t prima = dialoghi.Mostrati().size();
    frmCantieriTest::DoppioClicImprese(*f);
    EXPECT_EQ(dialoghi.Mostrati().size(), prima);

    // Contractors of that principal on tab 3; the principal is not one.
    f->SSTab->setCurrentIndex(3);
    ASSERT_EQ(f->SSTab->currentIndex(), 3);
    // The lookup still answers 5, now on the contractors' tab: the current principal is refused as
    // its own contractor with the same message as a duplicate.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCall_Click();
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Impresa già presente"));
    Scegli(QStringLiteral("7"));
    // No action is needed this time; the association dialog is just closed.
    AlModale();
    f->cmdCall_Click();
    // Company 7 is stored under principal 5 with the flag off. The flag separates the two tabs:
    // this row shows on tab 3, the one with "true" on tab 2.
    EXPECT_EQ(Righe(QStringLiteral("Rel_Cantieri_Impr_Sub")),
              (QStringList{QStringLiteral("1|5|5|true"), QStringLiteral("1|5|7|false")}));
    EXPECT_EQ(Colonna(f->Imprese->GridImpr, 0), QStringList{QStringLiteral("7")});
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCall_Click();
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Impresa già presente"));
    EXPECT_EQ(Conta(QStringLiteral("Rel_Cantieri_Impr_Sub")), 2);
    // Back on tab 2 only the principal is listed.
    f->SSTab->setCurrentIndex(2);
    EXPECT_EQ(Colonna(f->Imprese->GridImpr, 0), QStringList{QStringLiteral("5")});
}

// The statements the database runs, by the table or column that tells them
// apart, while a tab is chosen.
class Letture {
public:
    // The callback receives this object's address, so the object must stay where it is and end
    // before the connection does; a local variable in the test meets both. SQLite keeps one trace
    // callback for each connection.
    Letture() { sqlite3_trace_v2(ConnessioneDati->Handle(), SQLITE_TRACE_STMT, &Letture::Traccia, this); }
    // An empty mask and a null callback switch tracing off, so no later statement reaches a
    // destroyed object.
    ~Letture() { sqlite3_trace_v2(ConnessioneDati->Handle(), 0, nullptr, nullptr); }
    // Counts the statements that contain the text, ignoring case. A statement counts once, however
    // often the text occurs in it.
    int Quante(const char* testo) const
    {
        int n = 0;
        for (const QString& s : istruzioni_) n += s.contains(QString::fromLatin1(testo), Qt::CaseInsensitive);
        return n;
    }
    void Azzera() { istruzioni_.clear(); }

private:
    // SQLite calls this as a statement starts to run. For this kind of event the last argument is
    // the SQL text in UTF-8; the third, unused here, is the prepared statement.
    static int Traccia(unsigned, void* io, void*, void* sql)
    {
        static_cast<Letture*>(io)->istruzioni_ << QString::fromUtf8(static_cast<const char*>(sql));
        return 0;
    }
    // Statements run since the object was made or last emptied.
    QStringList istruzioni_;
};

// Guards against a tab reading its grids twice, or reading those of other tabs. The fixture has
// one contractor with one worker and one piece of equipment, so that no query is skipped for want
// of a company.
TEST_F(ImpreseCantiere, OgniSchedaLeggeLeSueGriglieUnaVolta)
{
    Sito(1);
    Azienda(7, QStringLiteral("Edil Rossi"));
    // No column names are given, so the values follow the table's order: site, principal, company,
    // flag.
    Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 0, 7, 0)"));
    Lavoratore(11, 7, QStringLiteral("Bianchi"));
    Attrezzo(21, 7, QStringLiteral("Betoniera"));
    Lega(1, 0, 7, 11, 0);
    Lega(1, 0, 7, 0, 21);
    Apri(10);
    Leggi(1);
    Letture letture;
    struct Caso {
        int scheda;
        int imprese, lavoratori, conteggi, attrezzature;
    };
    // Expected reads by tab: 3 reads the companies alone, 4 adds the workers and their total, 5
    // the companies and the equipment. Caso{4, 1, 1, 1, 0} means one read of companies, one of
    // workers, one total and none of equipment.
    for (const Caso& c : {Caso{3, 1, 0, 0, 0}, Caso{4, 1, 1, 1, 0}, Caso{5, 1, 0, 0, 1}}) {
        // Going back to tab 0 gives the cases the same starting point. What that change reads is
        // then discarded, so the counts cover the tab under test alone.
        f->SSTab->setCurrentIndex(0);
        letture.Azzera();
        f->SSTab->setCurrentIndex(c.scheda);
        ASSERT_EQ(f->SSTab->currentIndex(), c.scheda);
        // The searched texts are pieces of the program's own queries. Apart from letter case they
        // must match to the character, so rewording a query calls for the same change here.
        EXPECT_EQ(letture.Quante("FROM Rel_Cantieri_Impr_Sub INNER JOIN Aziende"), c.imprese) << c.scheda;
        EXPECT_EQ(letture.Quante("Select LavoId, LavoRaso"), c.lavoratori) << c.scheda;
        EXPECT_EQ(letture.Quante("TotLavoratori"), c.conteggi) << c.scheda;
        EXPECT_EQ(letture.Quante("Select AttrId"), c.attrezzature) << c.scheda;
    }
    // The loop ends on tab 5, whose grid is still filled. Checking the contents shows that a
    // single read was enough to load the right rows.
    EXPECT_EQ(Colonna(f->Attrezzature->GridAttr, 1), QStringList{QStringLiteral("Betoniera")});
    f->SSTab->setCurrentIndex(4);
    EXPECT_EQ(Colonna(f->Lavoratori->GridLavo, 1), QStringList{QStringLiteral("Bianchi")});
    EXPECT_EQ(f->Lavoratori->lblTotaleLav->text(), QStringLiteral("1"));
}

// In module 10 a contractor is added with no principal chosen. It is stored under principal 0, and
// the check for duplicates must work with that 0 as well.
TEST_F(ImpreseCantiere, FuoriDalModulo2LaAppaltatriceNonHaPrincipale)
{
    Sito(1);
    Azienda(7, QStringLiteral("Edil Rossi"));
    Apri(10);
    Leggi(1);
    f->SSTab->setCurrentIndex(3);
    Scegli(QStringLiteral("7"));
    AlModale();
    f->cmdCall_Click();
    EXPECT_EQ(Righe(QStringLiteral("Rel_Cantieri_Impr_Sub")), QStringList{QStringLiteral("1|0|7|false")});
    dialoghi.Rispondi(ui::vbOK);
    f->cmdCall_Click();
    EXPECT_EQ(UltimoTesto(), QStringLiteral("Impresa già presente"));
    EXPECT_EQ(Conta(QStringLiteral("Rel_Cantieri_Impr_Sub")), 1);
}

// Fixture for the association dialog, opened on its own for company 7 on site 1 under principal 5.
// At the start workers 1 and 3 and the crane are linked; worker 2 and the second piece of
// equipment are not.
class AssociaImprese : public ImpreseCantiere {
protected:
    void SetUp() override
    {
        ImpreseCantiere::SetUp();
        Popola();
    }
    // Separate from SetUp because ConRifiuto replaces the database, and a test that uses it has to
    // fill the new one.
    void Popola()
    {
        Azienda(7, QStringLiteral("Edil Rossi"));
        for (int i = 1; i <= 3; ++i) Lavoratore(i, 7, QStringLiteral("Operaio %1").arg(i));
        // Belongs to company 8, so he must not appear in company 7's list.
        Lavoratore(4, 8, QStringLiteral("Altrui"));
        Attrezzo(1, 7, QStringLiteral("Gru"));
        Attrezzo(2, 7, QStringLiteral("Betoniera"));
        // Workers 1 and 3 and the crane on site 1 under principal 5; worker 1
        // under another principal too.
        Lega(1, 5, 7, 1, 0);
        Lega(1, 5, 7, 3, 0);
        Lega(1, 5, 7, 0, 1);
        Lega(1, 6, 7, 1, 0);
    }
    // The three keys are set before Form_Load, which needs them to load the company. The dialog is
    // not shown: most tests call its handlers directly. The caller owns it, so it is destroyed
    // before TearDown.
    std::unique_ptr<frmAssociaImprese> Dialogo()
    {
        auto d = std::make_unique<frmAssociaImprese>();
        d->CantCod = 1;
        d->ImprPrinc = 5;
        d->ImprSub = 7;
        d->Form_Load();
        return d;
    }
    // The ticks in list order: at the start {true, false, true} for the three workers and {true,
    // false} for the two pieces of equipment.
    static QList<bool> Spunte(QTreeWidget* l)
    {
        QList<bool> out;
        for (int i = 0; i < l->topLevelItemCount(); ++i) out << (l->topLevelItem(i)->checkState(0) == Qt::Checked);
        return out;
    }
};

TEST_F(AssociaImprese, AllaSceltaSoloLaListaPrendeIlSuoPosto)
{
    // Before a choice the frame and the buttons sit where they stay after it.
    auto d = Dialogo();
    d->show();
    // Showing a window only queues its layout; the events must run before positions can be
    // measured.
    QCoreApplication::processEvents();
    const QWidget* archivi = d->findChild<QWidget*>(QStringLiteral("fraArchivi"));
    // The frame is found by its object name, and a null pointer would be used on the next line.
    ASSERT_TRUE(archivi);
    const QRect riquadro = archivi->geometry(), conferma = d->cmdConferma->geometry();
    // The frame takes no more than the height it asks for, so the space for the list is not given
    // to it while the list is hidden.
    EXPECT_LE(riquadro.height(), archivi->sizeHint().height());
    ASSERT_TRUE(ClicAlPosto(d->optAssocia[1]));
    QCoreApplication::processEvents();
    ASSERT_TRUE(d->LvElenco[1]->isVisible());
    EXPECT_EQ(archivi->geometry(), riquadro);
    EXPECT_EQ(d->cmdConferma->geometry(), conferma);
}

// Opening both lists and confirming without touching a tick must leave the same links. The rows
// are compared sorted, so the program may write them anew as long as the result is equal.
TEST_F(AssociaImprese, ConfermaSenzaModificheLasciaTuttoComEra)
{
    const QStringList prima = Righe(QStringLiteral("Rel_Lavo_Attr"));
    auto d = Dialogo();
    EXPECT_EQ(d->lblRaso->text(), QStringLiteral("Edil Rossi"));
    d->optAssocia_Click(1);
    d->optAssocia_Click(2);
    EXPECT_EQ(Spunte(d->LvElenco[1]), (QList<bool>{true, false, true}));
    EXPECT_EQ(Spunte(d->LvElenco[2]), (QList<bool>{true, false}));
    d->cmdConferma_Click();
    // The dialog was never executed, but accepting it still sets its result, which starts as
    // Rejected.
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(Righe(QStringLiteral("Rel_Lavo_Attr")), prima);
}

// Unticks the three workers and ticks the second piece of equipment, then confirms both lists
// together. Under principal 5 no worker link may remain, while the equipment links grow from one
// to two.
TEST_F(AssociaImprese, DeselezionaTuttiToglieSoloILavoratori)
{
    auto d = Dialogo();
    d->optAssocia_Click(1);
    d->cmdDeselTutti_Click();
    // With nothing left ticked there is nothing to untick, so this button goes off while its
    // opposite stays on.
    EXPECT_FALSE(d->cmdDeselTutti->isEnabled());
    EXPECT_TRUE(d->cmdSelTutti->isEnabled());
    // Ticks survive the switch to the other list and back.
    d->optAssocia_Click(2);
    d->LvElenco[2]->topLevelItem(1)->setCheckState(0, Qt::Checked);
    d->optAssocia_Click(1);
    EXPECT_EQ(Spunte(d->LvElenco[1]), (QList<bool>{false, false, false}));
    // The dialog is not on the screen, so isVisible() would be false for both lists; isVisibleTo()
    // tells whether a list would show along with its dialog.
    EXPECT_TRUE(d->LvElenco[1]->isVisibleTo(d.get()) && !d->LvElenco[2]->isVisibleTo(d.get()));
    d->cmdConferma_Click();
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaCodCant = 1 AND RelaImprPrinc = 5 AND RelaLavoId <> 0")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaImprPrinc = 5 AND RelaAttrId <> 0")), 2);
    // Another principal's link stays.
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaImprPrinc = 6")), 1);
}

// The workers' list is never opened here. An unopened list has no ticks to go by and must not be
// taken as all unticked: the links of workers 1 and 3 stay, while the equipment goes from one link
// to two.
TEST_F(AssociaImprese, SoloLeAttrezzatureScritteSeSoloQuelleAperte)
{
    auto d = Dialogo();
    d->optAssocia_Click(2);
    d->cmdSelTutti_Click();
    d->cmdConferma_Click();
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaImprPrinc = 5 AND RelaAttrId <> 0")), 2);
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaImprPrinc = 5 AND RelaLavoId <> 0")), 2);
}

TEST_F(AssociaImprese, UnErroreNonScriveNullaELasciaApertoIlDialogo)
{
    // The equipment's writes fail after the workers' have been made.
    ConRifiuto("BEFORE INSERT ON Rel_Lavo_Attr", "NEW.RelaAttrId = 2");
    // ConRifiuto has opened a new database, so the rows from SetUp are needed again. Popola links
    // equipment 1 and not 2, so the trigger lets it through.
    Popola();
    const QStringList prima = Righe(QStringLiteral("Rel_Lavo_Attr"));
    auto d = Dialogo();
    d->optAssocia_Click(1);
    d->optAssocia_Click(2);
    // Worker 2 gets a tick so that the workers' part has a real change to be undone when the
    // equipment's part fails.
    d->LvElenco[1]->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // Acts on the list opened last, the equipment: it ticks item 2, whose insert the trigger
    // refuses.
    d->cmdSelTutti_Click();
    dialoghi.Rispondi(ui::vbOK);
    d->cmdConferma_Click();
    EXPECT_TRUE(UltimoTesto().contains(QStringLiteral("scrittura rifiutata")));
    // Not accepted, so the user still has the dialog and his ticks to try again.
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_EQ(Righe(QStringLiteral("Rel_Lavo_Attr")), prima);
}

// Looks at the workers' and equipment tabs of a site with two contractors: what the grids list,
// when the detail can be edited, and how stored letters become words and combo positions.
TEST_F(AssociaImprese, GriglieDeiLavoratoriEDelleAttrezzature)
{
    Sito(1, 5);
    Azienda(5, QStringLiteral("Committente"));
    Azienda(8, QStringLiteral("Scavi Bianchi"));
    // Company 5 is the principal under itself, with the flag on; 7 and 8 are its contractors.
    Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 5, 5, -1), (1, 5, 7, 0), (1, 5, 8, 0)"));
    Lega(1, 5, 8, 4, 0);
    // C is one of the known letters, X on the next line is not.
    Attrezzo(3, 7, QStringLiteral("Sega"), QStringLiteral("C"));
    Attrezzo(4, 7, QStringLiteral("Scala"), QStringLiteral("X"));
    Lega(1, 5, 7, 0, 3);
    Lega(1, 5, 7, 0, 4);
    // Stored values that are not one of the letters, whatever they begin with.
    for (const auto& [id, ce] : {std::pair{5, "Si"}, std::pair{6, " S"}, std::pair{7, "NO"}}) {
        Attrezzo(id, 7, QStringLiteral("Attrezzo %1").arg(id), QString::fromLatin1(ce));
        Lega(1, 5, 7, 0, id);
    }
    Apri(2);
    Leggi(1);
    f->SSTab->setCurrentIndex(4);
    ASSERT_EQ(f->SSTab->currentIndex(), 4);
    PaginaCantiereLavoratori& l = *f->Lavoratori;
    PaginaCantiereAttrezzature& a = *f->Attrezzature;
    // No contractor has been chosen by the test: the first of the grid, company 7, is already
    // current and its workers are shown.
    EXPECT_EQ(Colonna(l.GridLavo, 0), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(l.lblTotaleLav->text(), QStringLiteral("2"));
    // Every contractor's workers: by contractor, then worker; looking only.
    l.chkTuttiLavo->click();
    // Workers 1 and 3 come from company 7, worker 4 from company 8.
    EXPECT_EQ(Colonna(l.GridLavo, 0), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(l.lblTotaleLav->text(), QStringLiteral("3"));
    EXPECT_FALSE(f->Imprese->GridImpr->isEnabled());
    EXPECT_FALSE(f->cmdNuovoDett->isEnabled());
    frmCantieriTest::DoppioClicLavoratori(*f);
    // The detail's state is 0 when nothing is being edited, 1 for a new entry and 2 for an
    // existing one. With the workers of both contractors listed, a double click must leave it at
    // 0.
    EXPECT_EQ(frmCantieriTest::StatoDettaglio(*f), 0);
    l.chkTuttiLavo->click();
    EXPECT_TRUE(f->Imprese->GridImpr->isEnabled());
    // A double click brings the worker into the detail for editing.
    Riga(l.GridLavo, 1);
    frmCantieriTest::DoppioClicLavoratori(*f);
    EXPECT_EQ(frmCantieriTest::StatoDettaglio(*f), 2);
    EXPECT_EQ(l.txtNomi->text(), QStringLiteral("Operaio 3"));
    EXPECT_TRUE(l.fraLavo->isEnabled());
    // Unlinked on delete: the worker himself stays.
    f->cmdEliminaDett_Click();
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaImprPrinc = 5 AND RelaLavoId = 3")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 3")), 1);
    EXPECT_EQ(Colonna(l.GridLavo, 0), QStringList{QStringLiteral("1")});
    EXPECT_EQ(frmCantieriTest::StatoDettaglio(*f), 0);

    // Equipment: the letters in words, and in the combos by position.
    f->SSTab->setCurrentIndex(5);
    ASSERT_EQ(f->SSTab->currentIndex(), 5);
    // The rows are equipment 1, 3, 4, 5, 6 and 7; number 2 is not linked. S and C have words,
    // while X, "Si", " S" and "NO" give empty cells: the whole stored value must be the letter,
    // with no trimming and no look at its first character alone.
    EXPECT_EQ(Colonna(a.GridAttr, 2), (QStringList{QStringLiteral("Si"), QStringLiteral("Conforme R.E.S."), QString(),
                                                   QString(), QString(), QString()}));
    EXPECT_EQ(Colonna(a.GridAttr, 3), (QStringList(6, QStringLiteral("Omologazione"))));
    Riga(a.GridAttr, 1);
    // Row 1 is equipment 3: its C stands at position 2 of the first combo, and its O at position 2
    // of the second.
    EXPECT_EQ(a.cboMarchioCE->currentIndex(), 2);
    EXPECT_EQ(a.cboVerifichePer->currentIndex(), 2);
    for (int riga : {2, 3, 4, 5}) {
        SCOPED_TRACE(riga);
        // Passing through row 0 first puts a valid choice in the combos. The -1 that follows must
        // then come from the row under test and not be left over from the one before.
        Riga(a.GridAttr, 0);
        Riga(a.GridAttr, riga);
        EXPECT_EQ(a.cboMarchioCE->currentIndex(), -1);
        EXPECT_EQ(a.cboVerifichePer->currentIndex(), 2);
    }
}

// A site with two contractors under no principal (module 10), each with
// workers, equipment, activities with sheets, scaffolding and demolition.
class RimozioneImprese : public ImpreseCantiere {
protected:
    void SetUp() override
    {
        ImpreseCantiere::SetUp();
        Popola();
    }
    // Kept apart from SetUp so that a test can fill the new database that ConRifiuto opens.
    void Popola()
    {
        Sito(1);
        Azienda(7, QStringLiteral("Edil Rossi"));
        Azienda(8, QStringLiteral("Scavi Bianchi"));
        Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 0, 7, 0), (1, 0, 8, 0)"));
        for (int ditta : {7, 8}) {
            // Worker, equipment and activity codes are the company's code times ten: 70 for
            // company 7 and 80 for company 8. The checks rely on this to tell the two apart in
            // tables that hold no company code.
            Lavoratore(ditta * 10, ditta, QStringLiteral("Operaio"));
            Lega(1, 0, ditta, ditta * 10, 0);
            Attrezzo(ditta * 10, ditta, QStringLiteral("Gru"));
            Lega(1, 0, ditta, 0, ditta * 10);
            // The dates are built from the company code: company 7 works from 1 to 9 March,
            // company 8 from 2 to 5 March.
            Sql(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiImprPrinc, AttiImprCod, "
                               "AttiDes, AttiDataIni, AttiDataFine) VALUES (%1, 1, 0, %2, 'Scavo', '2009-03-0%3', "
                               "'2009-03-0%4')")
                    .arg(ditta * 10)
                    .arg(ditta)
                    .arg(ditta - 6)
                    .arg(ditta == 7 ? 9 : 5));
            Sql(QStringLiteral("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) VALUES "
                               "(1, %1, 1)")
                    .arg(ditta * 10));
            Sql(QStringLiteral("INSERT INTO Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) VALUES "
                               "(1, %1, 1)")
                    .arg(ditta * 10));
            Sql(QStringLiteral("INSERT INTO Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) VALUES (1, %1, 1)")
                    .arg(ditta));
        }
        // Scaffolding and demolition belong to company 8 alone. That makes it the contractor that
        // modules 13 and 14 refuse to remove.
        Sql(QStringLiteral("INSERT INTO Ponteggi (PontCantCod, PontImprCod) VALUES (1, 8)"));
        Sql(QStringLiteral("INSERT INTO Demolizioni (DemoCantCod, DemoImprCod) VALUES (1, 8)"));
    }
    // The site's rows of every table the removal touches.
    QStringList Tutto()
    {
        // One string for each table, headed by its name, so a failed comparison shows which table
        // changed. Companies and workers are included because the removal must leave them as they
        // are.
        QStringList out;
        for (const char* t : {"Rel_Lavo_Attr", "Rel_Cantieri_Impr_Sub", "Attivita_di_cantiere", "Schede_Rischio_Cantiere",
                              "Schede_Grafici_Cantiere", "Ponteggi", "Demolizioni", "Demolizioni_Attivita", "Interferenze",
                              "Fattori_Interferenze", "Revisioni", "Cantieri", "Aziende", "Lavoratori_Tavro"})
            out << QString::fromLatin1(t) + QStringLiteral(": ") + Righe(QString::fromLatin1(t)).join(u';');
        return out;
    }
    // Shows contractor `riga` of tab 3 for editing.
    void MostraAppaltatrice(int riga)
    {
        // Row 0 is company 7 and row 1 company 8. The double click is what makes the contractor
        // the object of the next delete, so this is called again once the detail has been closed.
        f->SSTab->setCurrentIndex(3);
        ASSERT_EQ(f->SSTab->currentIndex(), 3);
        Riga(f->Imprese->GridImpr, riga);
        frmCantieriTest::DoppioClicImprese(*f);
        ASSERT_EQ(frmCantieriTest::StatoDettaglio(*f), 2);
    }
};

// Removes company 8 from the site, first answering No and then Yes. What it had on this site must
// go, its own record and its worker must stay, and company 7 must be left alone.
TEST_F(RimozioneImprese, LAppaltatriceRimossaPortaViaTuttoIlSuoELaDittaResta)
{
    Apri(10);
    Leggi(1);
    MostraAppaltatrice(1);
    EXPECT_EQ(f->Imprese->txtImprRaso->text(), QStringLiteral("Scavi Bianchi"));
    // No keeps everything.
    const QStringList prima = Tutto();
    dialoghi.Rispondi(ui::vbNo);
    f->cmdEliminaDett_Click();
    EXPECT_EQ(Tutto(), prima);
    EXPECT_EQ(frmCantieriTest::StatoDettaglio(*f), 0);
    // Answering No also closed the detail, so the contractor has to be shown again.
    MostraAppaltatrice(1);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDett_Click();
    // The sheets carry the activity's code and not the company's: 80 was company 8's activity.
    // Ponteggi and Demolizioni are counted whole, since company 8 had their only rows.
    for (const char* t : {"Rel_Lavo_Attr WHERE RelaImprSub = 8", "Rel_Cantieri_Impr_Sub WHERE CaisImprSub = 8",
                          "Attivita_di_cantiere WHERE AttiImprCod = 8", "Schede_Rischio_Cantiere WHERE SricAttiCod = 80",
                          "Schede_Grafici_Cantiere WHERE SgrcAttiCod = 80", "Ponteggi", "Demolizioni",
                          "Demolizioni_Attivita WHERE DeatImprCod = 8"})
        EXPECT_EQ(Conta(QString::fromLatin1(t)), 0) << t;
    // At least one rather than exactly one, because company 7 has two rows in Rel_Lavo_Attr, one
    // for its worker and one for its equipment.
    for (const char* t : {"Aziende WHERE DittaCod = 8", "Lavoratori_Tavro WHERE LavoId = 80",
                          "Rel_Lavo_Attr WHERE RelaImprSub = 7", "Attivita_di_cantiere WHERE AttiImprCod = 7",
                          "Schede_Rischio_Cantiere WHERE SricAttiCod = 70", "Demolizioni_Attivita WHERE DeatImprCod = 7"})
        EXPECT_GE(Conta(QString::fromLatin1(t)), 1) << t;
    EXPECT_EQ(Colonna(f->Imprese->GridImpr, 0), QStringList{QStringLiteral("7")});
    // The site's period now comes from the other contractor's activity alone.
    EXPECT_EQ(f->Generali->lblDataIniLav->text(), QStringLiteral("01/03/2009"));
    // From 1 to 9 March with both ends counted is 9 days. The figure must be on the page and also
    // stored with the site.
    EXPECT_EQ(f->Generali->lblGiorniCantiere->text(), QStringLiteral("9"));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantGiorniCantiere = 9")), 1);
}

TEST_F(RimozioneImprese, UnErroreAMetaLasciaTuttoComEra)
{
    // The demolition rows go after the links, the activities and the sheets.
    ConRifiuto("BEFORE DELETE ON Demolizioni", "OLD.DemoImprCod = 8");
    // The new database is empty of this fixture's rows, so they are inserted again before the
    // window opens.
    Popola();
    Apri(10);
    Leggi(1);
    MostraAppaltatrice(1);
    // Taken after the site has been read, because reading may itself store rows, such as a first
    // revision.
    const QStringList prima = Tutto();
    // Two messages are expected from one click: Yes goes to the question and OK to the error that
    // follows.
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdEliminaDett_Click();
    EXPECT_TRUE(UltimoTesto().contains(QStringLiteral("scrittura rifiutata")));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    // Links, activities and sheets were already deleted when the trigger stopped the work, so
    // equal rows mean the whole removal was rolled back.
    EXPECT_EQ(Tutto(), prima);
}

// In module 13 the contractor with the scaffolding, and in module 14 the one with the demolition,
// cannot be removed. Company 8 is both, so the same fixture serves the two modules with a
// different message.
TEST_F(RimozioneImprese, LImpresaDelPonteggioODellaDemolizioneResta)
{
    for (int modulo : {13, 14}) {
        SCOPED_TRACE(modulo);
        Apri(modulo);
        Leggi(1);
        const QStringList prima = Tutto();
        MostraAppaltatrice(1);
        // Just an OK is queued: the refusal is a plain message that comes in place of the usual
        // question.
        dialoghi.Rispondi(ui::vbOK);
        f->cmdEliminaDett_Click();
        EXPECT_EQ(UltimoTesto(), modulo == 13
                                     ? QStringLiteral("Impresa interessata per il Ponteggio. Operazione non possibile!")
                                     : QStringLiteral("Impresa interessata per la Demolizione. Operazione non possibile!"));
        EXPECT_EQ(Tutto(), prima);
    }
}

// Two principals of contract 1, principal 5 current with a contractor, an
// activity with a sheet, interferences with factors and revisions; the
// window on tab 2 with principal 5 shown.
class RimozioneCommittente : public ImpreseCantiere {
protected:
    // Called by the tests and not from SetUp, because a test that needs the trigger must open its
    // database first. It contains ASSERTs, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // if the preparation fails.
    void Prepara()
    {
        Sito(1, 5);
        Azienda(5, QStringLiteral("Committente"));
        Azienda(6, QStringLiteral("Altra committente"));
        Azienda(7, QStringLiteral("Edil Rossi"));
        Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 5, 5, -1), (1, 5, 7, 0), (1, 6, 6, -1)"));
        Lega(1, 5, 7, 1, 0);
        Lega(1, 6, 6, 2, 0);
        Sql(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiImprPrinc, AttiImprCod) VALUES "
                           "(1, 1, 5, 7), (2, 1, 6, 6)"));
        // The sheet hangs on activity 1, principal 5's, so after the removal its table must be
        // empty.
        Sql(QStringLiteral("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) VALUES (1, 1, 1)"));
        // Both principals have an interference number 1, and the factors below follow the same
        // pattern. Deleting by site and number without the principal would take the other one's
        // rows too.
        Sql(QStringLiteral("INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero) VALUES (1, 5, 1), (1, 6, 1)"));
        Sql(QStringLiteral("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId) VALUES (1, 5, 1), (1, 6, 1)"));
        Apri(2);
        Leggi(1);
        // Reading the contract stored principal 5's first revision of module 2.
        ASSERT_EQ(Conta(QStringLiteral("Revisioni WHERE ReviModulo = 2 AND ReviImprPrinc = 5")), 1);
        // Same site and same principal but another module: removing the principal in module 2 must
        // not take it.
        Sql(QStringLiteral("INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum) VALUES (10, 1, 5, 0)"));
        f->SSTab->setCurrentIndex(2);
        // Row 0 may already be current, and choosing it again would send no change. Going to row 1
        // and back makes sure that principal 5 is loaded in the detail.
        Riga(f->Imprese->GridImpr, 1);
        Riga(f->Imprese->GridImpr, 0);
        ASSERT_EQ(f->Imprese->txtImprCod->text(), QStringLiteral("5"));
        EXPECT_TRUE(f->cmdEliminaDett->isEnabled());
    }
};

// Removing the current principal takes its contractor's row, links, activities, sheets,
// interferences, factors and module 2 revisions, then leaves the site with no current principal.
// Principal 6 remains listed but is not promoted in its place.
TEST_F(RimozioneCommittente, PortaViaInterferenzeERevisioni)
{
    ASSERT_NO_FATAL_FAILURE(Prepara());
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDett_Click();
    for (const char* t : {"Rel_Cantieri_Impr_Sub WHERE CaisImprPrinc = 5", "Rel_Lavo_Attr WHERE RelaImprPrinc = 5",
                          "Attivita_di_cantiere WHERE AttiImprPrinc = 5", "Schede_Rischio_Cantiere",
                          "Interferenze WHERE InteImprPrinc = 5", "Fattori_Interferenze WHERE FainImprPrinc = 5",
                          "Revisioni WHERE ReviModulo = 2 AND ReviImprPrinc = 5"})
        EXPECT_EQ(Conta(QString::fromLatin1(t)), 0) << t;
    // The other principal's rows, the other module's revision and the
    // companies stay; the contract is left without a principal.
    for (const char* t : {"Rel_Cantieri_Impr_Sub WHERE CaisImprPrinc = 6", "Rel_Lavo_Attr WHERE RelaImprPrinc = 6",
                          "Attivita_di_cantiere WHERE AttiImprPrinc = 6", "Interferenze WHERE InteImprPrinc = 6",
                          "Fattori_Interferenze WHERE FainImprPrinc = 6", "Revisioni WHERE ReviModulo = 10",
                          "Aziende WHERE DittaCod = 5"})
        EXPECT_EQ(Conta(QString::fromLatin1(t)), 1) << t;
    // The stored code and the one the window holds must both be back to 0.
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantImprPrinc = 0")), 1);
    EXPECT_EQ(f->CodicePrincipale(), 0);
    EXPECT_EQ(Colonna(f->Imprese->GridImpr, 0), QStringList{QStringLiteral("6")});
}

// Stops the removal part way and checks the database and the window alike: the principal must
// still be there in the tables, in the code the window holds and in the label with its name.
TEST_F(RimozioneCommittente, UnErroreAMetaLasciaLaCommittente)
{
    // The factors go after the site row, the links, activities and interferences.
    ConRifiuto("BEFORE DELETE ON Fattori_Interferenze", "OLD.FainImprPrinc = 5");
    ASSERT_NO_FATAL_FAILURE(Prepara());
    QStringList prima;
    // Read after Prepara, whose opening of the site and later inserts change these tables. The
    // list below must name the same tables in the same order for the two snapshots to match.
    for (const char* t : {"Rel_Cantieri_Impr_Sub", "Rel_Lavo_Attr", "Attivita_di_cantiere", "Schede_Rischio_Cantiere",
                          "Interferenze", "Fattori_Interferenze", "Revisioni", "Cantieri"})
        prima << Righe(QString::fromLatin1(t));
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdEliminaDett_Click();
    EXPECT_TRUE(UltimoTesto().contains(QStringLiteral("scrittura rifiutata")));
    QStringList dopo;
    for (const char* t : {"Rel_Cantieri_Impr_Sub", "Rel_Lavo_Attr", "Attivita_di_cantiere", "Schede_Rischio_Cantiere",
                          "Interferenze", "Fattori_Interferenze", "Revisioni", "Cantieri"})
        dopo << Righe(QString::fromLatin1(t));
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(f->CodicePrincipale(), 5);
    EXPECT_EQ(f->lblPrincDes->text(), QStringLiteral("Committente"));
}
// Covers the activities tab in module 10: the order and wording of the grid, opening an activity
// through the window registry, and deleting one together with its sheets.
TEST_F(ImpreseCantiere, AttivitaElencateApertePerNomeEdEliminate)
{
    Sito(1);
    Azienda(7, QStringLiteral("Edil Rossi"));
    Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 0, 7, 0)"));
    // The four rows differ on purpose. The done flag is 0, 255 and NULL, expected as "No", "Si"
    // and "No", so a non-zero value counts as done and a missing one as not done. Activity 4
    // belongs to company 99, which does not exist, and must not be listed.
    Sql(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, "
                       "AttiDataIni, AttiDataFine, AttiEffettuata) VALUES "
                       "(1, 1, 0, 7, 'Tetto', '2009-03-03', '2009-03-31', 0), "
                       "(2, 1, 0, 7, 'Scavo', '2009-03-01', '2009-03-05', 255), "
                       "(3, 1, 0, 7, 'Muri', '2009-03-01', '2009-03-02', NULL), "
                       "(4, 1, 0, 99, 'Senza ditta', '2009-03-01', '2009-03-02', 0)"));
    Sql(QStringLiteral("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) VALUES (1, 2, 1)"));
    Sql(QStringLiteral("INSERT INTO Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) VALUES (1, 2, 1)"));
    Apri(10);
    Leggi(1);
    f->SSTab->setCurrentIndex(6);
    ASSERT_EQ(f->SSTab->currentIndex(), 6);
    QTableView* g = f->Attivita->GridAtti;
    // By start date: 3 and 2 both start on 1 March, with 3 listed first, and 1 starts on the 3rd.
    EXPECT_EQ(Colonna(g, 0), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(Colonna(g, 2), (QStringList{QStringLiteral("01/03/2009"), QStringLiteral("01/03/2009"),
                                          QStringLiteral("03/03/2009")}));
    EXPECT_EQ(Colonna(g, 5), (QStringList{QStringLiteral("No"), QStringLiteral("Si"), QStringLiteral("No")}));
    // The first row is current as soon as the tab opens, without a click.
    EXPECT_EQ(f->Attivita->txtAttiCod->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Attivita->lblDesAtti->text(), QStringLiteral(" Muri"));
    EXPECT_TRUE(f->cmdEliminaDett->isEnabled());

    // Opened by name with the site, the activity and the principal, and the
    // grid reloaded afterwards.
    QVariantList aperta;
    // The second function takes the place of showing the window. It notes the properties the
    // window was given and changes the description in the database, as a user might, then returns
    // at once so that no modal window is involved. It writes to a local of this test, so it must
    // not be used after the test ends.
    RegistroFinestre::Registra(
        QStringLiteral("frmSchedeRischio"), [] { return new SchedaAttivitaFinta; },
        [&](QWidget* w) {
            aperta = {w->property("CantCod"), w->property("AttiCod"), w->property("PrincCod")};
            ConnessioneDati->Execute(QStringLiteral("UPDATE Attivita_di_cantiere SET AttiDes = 'Muri portanti' "
                                                    "WHERE AttiCod = 3"));
        });
    frmCantieriTest::DoppioClicAttivita(*f);
    EXPECT_EQ(aperta, (QVariantList{1, 3, 0}));
    // The new text exists only in the database, so seeing it here means the page was read again
    // once the window was done.
    EXPECT_EQ(f->Attivita->lblDesAtti->text(), QStringLiteral(" Muri portanti"));
    f->cmdNuovoDett_Click();
    // For a new activity the code passed is 0, with the same site and principal.
    EXPECT_EQ(aperta, (QVariantList{1, 0, 0}));
    // The activity sheets window itself.
    RegistroFinestre::Registra(QStringLiteral("frmSchedeRischio"), Archivio::Crea<frmSchedeRischio>,
                               Archivio::MostraModale<frmSchedeRischio>);
    QStringList vista;
    // The window is now a real modal one, so its class and keys are read while it is open, and
    // then it is closed.
    AlModale([&](QWidget* w) {
        vista << QString::fromLatin1(w->metaObject()->className()) << w->property("CantCod").toString()
              << w->property("AttiCod").toString();
    });
    frmCantieriTest::DoppioClicAttivita(*f);
    EXPECT_EQ(vista, (QStringList{QStringLiteral("frmSchedeRischio"), QStringLiteral("1"), QStringLiteral("3")}));

    // Deleting activity 2: No keeps it, Yes takes its sheets too and the
    // site's period is computed again.
    Riga(g, 1);
    EXPECT_EQ(f->Attivita->txtAttiCod->text(), QStringLiteral("2"));
    dialoghi.Rispondi(ui::vbNo);
    f->cmdEliminaDett_Click();
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Anagrafica impresa"));
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiCod = 2")), 1);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDett_Click();
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiCod = 2")), 0);
    // Both sheets belonged to activity 2, so the two tables must now be empty.
    EXPECT_EQ(Conta(QStringLiteral("Schede_Rischio_Cantiere")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Schede_Grafici_Cantiere")), 0);
    EXPECT_EQ(Colonna(g, 0), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    // What remains runs from 1 March, when activity 3 starts, to 31 March, when activity 1 ends:
    // 31 days with both ends counted.
    EXPECT_EQ(f->Generali->lblGiorniCantiere->text(), QStringLiteral("31"));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantGiorniCantiere = 31")), 1);
}

// Takes a new worker through a missing environment, a write the database refuses and a successful
// save, all in the same open entry, and then adds a piece of equipment.
TEST_F(ImpreseCantiere, NuovoLavoratoreConAmbienteENuovaAttrezzatura)
{
    // Comes before the inserts, which have to land in the database it opens.
    ConRifiuto("BEFORE INSERT ON Lavoratori_Tavro", "NEW.LavoRaso = 'Rifiutato'");
    Sito(1);
    Azienda(7, QStringLiteral("Edil Rossi"));
    Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 0, 7, 0)"));
    Apri(10);
    Leggi(1);
    f->SSTab->setCurrentIndex(4);
    ASSERT_EQ(f->SSTab->currentIndex(), 4);
    PaginaCantiereLavoratori& l = *f->Lavoratori;
    PaginaCantiereAttrezzature& a = *f->Attrezzature;
    f->cmdNuovoDett_Click();
    EXPECT_EQ(frmCantieriTest::StatoDettaglio(*f), 1);
    // The window is not shown in this test, so visibility is asked relative to it.
    EXPECT_TRUE(l.cboAmbienti->isVisibleTo(f) && f->cmdAnnullaDett->isVisibleTo(f));
    // While an entry is open the other tabs cannot be chosen; they can again once it is saved.
    EXPECT_FALSE(f->SchedaSelezionabile(3));
    // A name but no environment: refused, the entry stays.
    l.txtNomi->LetText(QStringLiteral("Rifiutato"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalvaDett_Click();
    EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, ModSicurCant::TestoMessaggio(101));
    EXPECT_EQ(frmCantieriTest::StatoDettaglio(*f), 1);
    // A new environment made through its window is chosen at once.
    RegistroFinestre::Registra(
        QStringLiteral("frmAmbienti"), [] { return new AmbientiFinti; },
        [](QWidget* w) {
            // The key is worked out from the company the window was opened on: 7 times 10 is 70,
            // the key handed back below. Opened on another company, the row would get a different
            // key and the combo could not find "Cantiere nord" under 70.
            ConnessioneDati->Execute(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES "
                                                    "(%1, 7, 'Cantiere nord')")
                                         .arg(w->property("DittaCod").toInt() * 10));
            w->setProperty("AmbiId", 70);
        });
    f->Lavoratori->cmdNuovoAmbi_Click();
    EXPECT_EQ(l.cboAmbienti->currentText(), QStringLiteral("Cantiere nord"));
    // A failed insert writes no link and keeps the entry open.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalvaDett_Click();
    // The worker is written before his link, so when that write fails no link may be left behind.
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr")), 0);
    EXPECT_EQ(frmCantieriTest::StatoDettaglio(*f), 1);
    EXPECT_EQ(l.txtNomi->text(), QStringLiteral("Rifiutato"));
    l.txtNomi->LetText(QStringLiteral("Mario Bianchi"));
    // Same entry, with the name alone corrected: the environment chosen before is still there and
    // is stored as 70.
    f->cmdSalvaDett_Click();
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoRaso = 'Mario Bianchi' AND LavoAmbiId = 70 "
                                   "AND LavoDittaCod = 7")),
              1);
    // The link must carry the key of the worker just created, and 0 for the equipment.
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaCodCant = 1 AND RelaImprPrinc = 0 AND RelaImprSub = 7 "
                                   "AND RelaLavoId <> 0 AND RelaAttrId = 0")),
              1);
    EXPECT_EQ(frmCantieriTest::StatoDettaglio(*f), 0);
    EXPECT_EQ(Colonna(l.GridLavo, 1), QStringList{QStringLiteral("Mario Bianchi")});
    EXPECT_TRUE(f->SchedaSelezionabile(3));

    // Equipment: the first letters of the combos are stored.
    f->SSTab->setCurrentIndex(5);
    f->cmdNuovoDett_Click();
    a.txtAttrDes->LetText(QStringLiteral("Sega circolare"));
    // Position 2 is "Conforme R.E.S.", stored as C; in the next combo position 2 is stored as O.
    // These are the same pairs that the grid test reads in the other direction.
    a.cboMarchioCE->setCurrentIndex(2);
    a.cboVerifichePer->setCurrentIndex(2);
    f->cmdSalvaDett_Click();
    EXPECT_EQ(Righe(QStringLiteral("Rel_Lavo_Attr WHERE RelaAttrId <> 0")).size(), 1);
    EXPECT_EQ(Conta(QStringLiteral("Attrezzature_Macchinari WHERE AttrMarchioCE = 'C' AND AttrVerifichePer = 'O' "
                                   "AND AttrDittaCod = 7")),
              1);
    EXPECT_EQ(Colonna(a.GridAttr, 2), QStringList{QStringLiteral("Conforme R.E.S.")});
}

// A new company typed on the contractors' tab: refused without a name, dropped on Cancel, and
// stored together with its link to the site when the name is there.
TEST_F(ImpreseCantiere, NuovaImpresaSenzaNomeRifiutataEConNomeLegata)
{
    Sito(1);
    Apri(10);
    Leggi(1);
    f->SSTab->setCurrentIndex(3);
    f->cmdNuovoDett_Click();
    EXPECT_TRUE(f->Imprese->FraImpr->isEnabled());
    // Spaces alone count as no name.
    f->Imprese->txtImprRaso->LetText(QStringLiteral("   "));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalvaDett_Click();
    EXPECT_EQ(UltimoTesto(), ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(Conta(QStringLiteral("Aziende")), 0);
    // Cancel stores nothing and asks nothing.
    const size_t prima = dialoghi.Mostrati().size();
    f->cmdAnnullaDett_Click();
    EXPECT_EQ(dialoghi.Mostrati().size(), prima);
    EXPECT_EQ(Conta(QStringLiteral("Aziende")), 0);
    EXPECT_FALSE(f->Imprese->FraImpr->isEnabled());
    f->cmdNuovoDett_Click();
    f->Imprese->txtImprRaso->LetText(QStringLiteral("Nuova Edile"));
    f->cmdSalvaDett_Click();
    // The company table was empty, so the new company gets code 1.
    EXPECT_EQ(Conta(QStringLiteral("Aziende WHERE DittaCod = 1 AND DittaRaso = 'Nuova Edile'")), 1);
    // Site 1, no principal, company 1, flag off: saving the company has also linked it to the
    // site.
    EXPECT_EQ(Righe(QStringLiteral("Rel_Cantieri_Impr_Sub")), QStringList{QStringLiteral("1|0|1|false")});
    EXPECT_EQ(Colonna(f->Imprese->GridImpr, 1), QStringList{QStringLiteral("Nuova Edile")});
}

// The report text has its own save button. If the write fails, the page must go on counting as
// changed, or the user could leave the tab and lose what he typed; a later successful save
// releases it.
TEST_F(ImpreseCantiere, RelazioneNonRegistrataRestaVariata)
{
    // Fires on this one text, so the update to 'Prima' below and the later save of 'Dopo' go
    // through.
    ConRifiuto("BEFORE UPDATE ON Cantieri", "NEW.CantDesRelaInte = 'Rifiutata'");
    Sito(1);
    Azienda(5, QStringLiteral("Committente"));
    Azienda(7, QStringLiteral("Edil Rossi"));
    Sql(QStringLiteral("UPDATE Cantieri SET CantImprPrinc = 5, CantDesRelaInte = 'Prima'"));
    Sql(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 5, 5, -1), (1, 5, 7, 0)"));
    Sql(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod) VALUES (1, 5, 5)"));
    Apri(2);
    Leggi(1);
    f->SSTab->setCurrentIndex(6);
    ASSERT_EQ(f->SSTab->currentIndex(), 6);
    f->Attivita->txtDesRelaInte->setPlainText(QStringLiteral("Rifiutata"));
    EXPECT_TRUE(f->CampiVariati);
    // Unsaved text keeps the user on this tab.
    EXPECT_FALSE(f->SchedaSelezionabile(0));
    dialoghi.Rispondi(ui::vbOK);
    f->Attivita->cmdSalvaRelazione->click();
    EXPECT_TRUE(f->CampiVariati);
    EXPECT_FALSE(f->SchedaSelezionabile(0));
    // The button must stay enabled for a second attempt: click() on a disabled button does
    // nothing.
    EXPECT_TRUE(f->Attivita->cmdSalvaRelazione->isEnabled());
    EXPECT_EQ(f->Attivita->txtDesRelaInte->toPlainText(), QStringLiteral("Rifiutata"));
    f->Attivita->txtDesRelaInte->setPlainText(QStringLiteral("Dopo"));
    f->Attivita->cmdSalvaRelazione->click();
    EXPECT_FALSE(f->CampiVariati);
    EXPECT_TRUE(f->SchedaSelezionabile(0));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantDesRelaInte = 'Dopo'")), 1);
}

} // namespace
