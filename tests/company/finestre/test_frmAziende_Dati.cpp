// The company's own data in the company window: code entry, lookups, save,
// cancel and delete, with the database checked.
#include "company/dati/cAziende.h"
#include "platform/regional/regional.h"
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/support/clic.h"

#include "forms/SchedaAzienda.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "tests/support/servizi_finti.h"

#include <QDate>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Fixture for the company sheet. TabelleDellaDitta reads from the schema which tables belong to a
// company, and RigheDi, Ognuna and AziendaCompleta build on that list, so the delete tests compare
// whole maps of row counts without a fixed list of tables.
class DatiAzienda : public FinestraAziende {
protected:
    static QString Oggi() { return platform::regional::DataATesto(QDate::currentDate()); }
    // Reads a single value as text. The marker for a missing row differs from an empty string, so
    // a test that expects an empty column fails if the row itself is absent.
    QString Valore(const QString& sql)
    {
        auto rs = ConnessioneDati->Execute(sql);
        return rs.Eof() ? QStringLiteral("<nessuna riga>") : rs.Fields(0).toString();
    }
    QStringList Testi() const
    {
        QStringList t;
        for (const auto& b : dialoghi.Mostrati()) t << b.testo;
        return t;
    }
    // Every table with a company code column, read from the schema: a table
    // added later that the delete forgets fails the delete tests.
    QList<QPair<QString, QString>> TabelleDellaDitta()
    {
        QList<QPair<QString, QString>> out;
        auto t = ConnessioneDati->Execute(QStringLiteral(
            "SELECT name AS N FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
        for (; !t.Eof(); t.MoveNext()) {
            const QString tabella = t.Fields(0).toString();
            auto c = ConnessioneDati->Execute(QStringLiteral("SELECT name AS N FROM pragma_table_info('%1')").arg(tabella));
            // Column names carry a prefix for their table, so the ending is compared:
            // LavoDittaCod, ReviDittaCod and the plain DittaCod of Aziende are all accepted,
            // whatever their case.
            for (; !c.Eof(); c.MoveNext())
                if (c.Fields(0).toString().endsWith(QStringLiteral("DittaCod"), Qt::CaseInsensitive))
                    out.append({tabella, c.Fields(0).toString()});
        }
        return out;
    }
    // Rows of a company in each of those tables.
    QMap<QString, long> RigheDi(int ditta)
    {
        QMap<QString, long> out;
        // Conta receives the text that follows FROM, so the table name and its condition are
        // passed as one string.
        for (const auto& [t, c] : TabelleDellaDitta())
            out[t] = Conta(t + QStringLiteral(" WHERE ") + c + QStringLiteral(" = ") + QString::number(ditta));
        return out;
    }
    // `n` rows in each of them.
    QMap<QString, long> Ognuna(long n)
    {
        // Has the same keys as RigheDi, so the two maps can be compared directly and a failure
        // shows which table differs.
        QMap<QString, long> out;
        for (const auto& t : TabelleDellaDitta()) out[t.first] = n;
        return out;
    }
    // A company with one row in each of those tables (and revisions of two modules).
    void AziendaCompleta(int ditta)
    {
        NuovaAzienda(ditta, QStringLiteral("Ditta %1").arg(ditta));
        for (const auto& [t, c] : TabelleDellaDitta()) {
            // The company row already exists from NuovaAzienda, and the revisions are added after
            // the loop with their module numbers.
            if (t == QStringLiteral("Aziende") || t == QStringLiteral("Revisioni_Tavro")) continue;
            // This table also gets a worker id. The company code serves for both columns, since %1
            // is replaced at each place it occurs, and so two companies receive different worker
            // ids.
            if (t == QStringLiteral("Lavoratori_MMC"))
                Sql(QStringLiteral("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod) VALUES (%1, %1)").arg(ditta));
            else
                Sql(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + c + QStringLiteral(") VALUES (%1)").arg(ditta));
        }
        // Two revision rows per company, for modules 1 and 4, which is why the delete test expects
        // 2 in this table and 1 in the others. The date literal puts the month first: 15 January.
        for (int modulo : {1, 4})
            Sql(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) "
                               "VALUES (%1, %2, 0, 'Emissione', #01/15/2024#)")
                    .arg(ditta)
                    .arg(modulo));
    }
};

// The captions a field shows at its left, top to bottom: the labels of its
// frame beside it, with no other field between them and it.
QStringList Didascalie(const QWidget* campo)
{
    const QWidget* padre = campo->parentWidget();
    const QRect c = campo->geometry();
    QList<const QLabel*> etichette;
    // Just the direct children of the frame are examined, because widget geometry is relative to
    // the parent and positions from different parents cannot be compared.
    for (const QLabel* l : padre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = l->geometry();
        // Leaves out labels that share no vertical span with the field, and those that are not
        // entirely to its left.
        if (r.bottom() < c.top() || r.top() > c.bottom() || r.right() >= c.left()) continue;
        bool traIDue = false;
        for (const usrText* a : padre->findChildren<usrText*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = a->geometry();
            // True when another field lies between the label and this one on the same row. The
            // postcode field therefore gets no caption: the municipality code stands between it
            // and the shared label.
            traIDue |= a != campo && g.left() > r.right() && g.right() < c.left() && g.bottom() >= c.top() &&
                       g.top() <= c.bottom();
        }
        if (!traIDue) etichette << l;
    }
    // Children come in creation order, so sorting by height is what puts a caption split over two
    // labels into reading order.
    std::sort(etichette.begin(), etichette.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    QStringList out;
    for (const QLabel* l : etichette) out << l->text();
    return out;
}

// The company sheet, as both the company and the stress window show it:
// each field in its frame with its caption, byte for byte.
TEST_F(DatiAzienda, SchedaDellAziendaCampiRiquadriEDidascalie)
{
    Apri(4);
    const SchedaAzienda& s = *f->Scheda;
    // An empty list is an expectation too: postcode, city and province must find no caption of
    // their own, as they share the one in front of the municipality code. The double and trailing
    // spaces in the texts are part of the comparison.
    const struct {
        const usrText* campo;
        const QWidget* riquadro;
        QStringList didascalie;
    } casi[] = {
        {s.txtRaso, s.fraDett1, {"Ragione sociale"}},
        {s.txtInd[0], s.fraDett1, {"Indirizzo"}},
        {s.txtComuCod[0], s.fraDett1, {QString::fromUtf8("Comune-Cap-Città-Provincia")}},
        {s.txtCap[0], s.fraDett1, {}},
        {s.txtCitta[0], s.fraDett1, {}},
        {s.txtProv[0], s.fraDett1, {}},
        {s.txtInd[1], s.fraDett2, {"Indirizzo"}},
        {s.txtComuCod[1], s.fraDett2, {QString::fromUtf8("Comune-Cap-Città-Provincia")}},
        {s.txtProv[1], s.fraDett2, {}},
        {s.txtPiva, s.fraDett3, {"Partita Iva"}},
        {s.txtCofi, s.fraDett3, {"Codice fiscale"}},
        {s.txtTelFax, s.fraDett3, {"Telefono e Fax"}},
        {s.txtRapprLegale, s.Frame4, {"Datore di lavoro"}},
        {s.txtRespServPrev, s.Frame4, {"Responsabile del  servizio di ", "prevenzione e protezione"}},
        {s.txtAttivita, s.Frame4, {QString::fromUtf8("Descrizione attività")}},
        {s.txtMedico, s.Frame4, {"Medico competente"}},
        {s.txtRespLavSic, s.Frame4, {"Rappresentante lavoratori"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        EXPECT_EQ(c.campo->parentWidget(), c.riquadro);
        EXPECT_EQ(Didascalie(c.campo), c.didascalie);
    }
    EXPECT_EQ(s.fraDett1->title(), QStringLiteral("Dati legali"));
    EXPECT_EQ(s.fraDett2->title(), QStringLiteral("Sede operativa"));
}

// Follows a new code through refusal, acceptance, first save and second save. TipoOper tells the
// stage: 0 with nothing loaded, 1 for a new company, 2 for one read from the database.
TEST_F(DatiAzienda, CodiceNuovoConfermatoOppureRifiutato)
{
    Apri(4);
    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(Codice(QStringLiteral("12")));
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Confermi la creazione dell'azienda?")});
    EXPECT_EQ(f->Azienda().TipoOper, 0);
    EXPECT_TRUE(f->fraCodice->isEnabled());
    // Code 0 is refused without a question.
    EXPECT_FALSE(Codice(QStringLiteral("0")));
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);

    dialoghi.Rispondi(ui::vbYes);
    ASSERT_TRUE(Codice(QStringLiteral("12")));
    EXPECT_EQ(f->Azienda().TipoOper, 1);
    EXPECT_FALSE(f->fraCodice->isEnabled());
    EXPECT_TRUE(f->Scheda->fraDett1->isEnabled());
    // The apostrophe checks that the text survives being written through SQL, and the postcode
    // below checks that leading zeros are kept.
    f->Scheda->txtRaso->LetText(QStringLiteral("L'Officina"));
    f->Scheda->txtCap[0]->LetText(QStringLiteral("00184"));
    f->Scheda->txtDesAttivita->setPlainText(QStringLiteral("Tornitura"));
    f->Strumento->txtStruId->LetText(QStringLiteral("3"));
    f->cmdSalva->click();
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaRaso FROM Aziende WHERE DittaCod = 12")), QStringLiteral("L'Officina"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaCap FROM Aziende WHERE DittaCod = 12")), QStringLiteral("00184"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaDesAttivita FROM Aziende WHERE DittaCod = 12")),
              QStringLiteral("Tornitura"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdRu FROM Aziende WHERE DittaCod = 12")), QStringLiteral("3"));
    // Saving a new company also creates its first revision for the module the window was opened
    // with, here 4.
    EXPECT_EQ(Valore(QStringLiteral("SELECT ReviDes FROM Revisioni_Tavro WHERE ReviDittaCod = 12 AND ReviModulo = 4")),
              QStringLiteral("Emissione"));
    // Read back: a second save updates the same row.
    EXPECT_EQ(f->Azienda().TipoOper, 2);
    EXPECT_TRUE(f->cmdElimina->isEnabled());
    f->Scheda->txtRaso->LetText(QStringLiteral("Officina Due"));
    f->cmdSalva->click();
    EXPECT_EQ(Conta(QStringLiteral("Aziende")), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaRaso FROM Aziende WHERE DittaCod = 12")), QStringLiteral("Officina Due"));
    // Two messages in all, the refused and the accepted creation question, so neither save showed
    // anything.
    EXPECT_EQ(Testi().size(), 2);
}

TEST_F(DatiAzienda, NuovoCliccatoConIlFuocoNelCodice)
{
    // As a user does: the window active, the focus in the code field, then a
    // click on New, with the field empty or holding a code never confirmed.
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    Apri(1);
    f->activateWindow();
    // Keyboard focus requires an active window, so without this wait the focus check below could
    // fail for reasons unrelated to the form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.data()));
    for (const QString& codice : {QString(), QStringLiteral("5")}) {
        f->txtDittaCod->SetFocus();
        ASSERT_TRUE(f->txtDittaCod->txtEDIT()->hasFocus());
        // Real key events leave the code typed but unconfirmed, the state this test is about,
        // whereas Codice would go on to load the company.
        QTest::keyClicks(f->txtDittaCod->txtEDIT(), codice);
        // A simulated mouse press can take the focus away from the code field, which a plain
        // click() call does not do. The checks below require that leaving the field neither loads
        // company 5 nor asks a question.
        QTest::mouseClick(f->cmdNuovo, Qt::LeftButton);
        EXPECT_EQ(f->Azienda().TipoOper, ModClassi::tipoNuovo) << codice.toStdString();
        EXPECT_TRUE(f->txtDittaCod->text().isEmpty()) << codice.toStdString();
        EXPECT_TRUE(f->Scheda->txtRaso->text().isEmpty()) << codice.toStdString();
        EXPECT_TRUE(dialoghi.Mostrati().empty()) << codice.toStdString();
        // Cancelling returns the window to the state with no company, so the next pass starts from
        // the same point.
        f->cmdAnnulla->click();
        ASSERT_EQ(f->Azienda().TipoOper, ModClassi::tipoNessuna);
    }
    // The new company receives the next code, not the one left in the field.
    f->txtDittaCod->SetFocus();
    QTest::keyClicks(f->txtDittaCod->txtEDIT(), QStringLiteral("5"));
    QTest::mouseClick(f->cmdNuovo, Qt::LeftButton);
    f->Scheda->txtRaso->LetText(QStringLiteral("Nuova"));
    f->cmdSalva->click();
    // With company 5 present the new one is given 6. Had the typed 5 been used, the name of the
    // existing company would have been at risk, so both rows are checked.
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaRaso FROM Aziende WHERE DittaCod = 5")), QStringLiteral("Rossi Srl"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaRaso FROM Aziende WHERE DittaCod = 6")), QStringLiteral("Nuova"));
}

// On the revisions tab the detail commands differ from the other tabs: Save is available while New
// and Delete are disabled. The test then saves a wrong and a right pair of dates.
TEST_F(DatiAzienda, RegistraDelDettaglioSulleRevisioni)
{
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    Apri(1);
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    f->SSTab->setCurrentIndex(11);
    // isVisibleTo asks whether the button would show if the window were shown, so the result does
    // not depend on the window being on screen.
    ASSERT_TRUE(f->cmdSalvaDett->isVisibleTo(f));
    EXPECT_TRUE(f->cmdSalvaDett->isEnabled());
    EXPECT_FALSE(f->cmdNuovoDett->isEnabled());
    EXPECT_FALSE(f->cmdEliminaDett->isEnabled());

    // Dates out of order: message 104, nothing stored.
    f->Scheda->txtDesRev[0]->LetText(QStringLiteral("Emissione"));
    f->Scheda->txtDataRev[0]->LetText(platform::regional::DataATesto(QDate(2024, 5, 10)));
    f->Scheda->txtDesRev[1]->LetText(QStringLiteral("Prima revisione"));
    f->Scheda->txtDataRev[1]->LetText(platform::regional::DataATesto(QDate(2024, 2, 1)));
    dialoghi.Rispondi(ui::vbOK);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Date incongruenti"));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Controllo valori"));
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbCritical);
    EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro WHERE ReviDittaCod = 5 AND ReviDes = 'Prima revisione'")), 0);

    // In order: stored, and Save stays at hand for the next revision.
    f->Scheda->txtDataRev[1]->LetText(platform::regional::DataATesto(QDate(2024, 6, 1)));
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    // Still the one message from the refused save, so the accepted one was silent.
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro WHERE ReviDittaCod = 5 AND ReviDes = 'Prima revisione'")), 1);
    EXPECT_TRUE(f->cmdSalvaDett->isEnabled());

    // The workers' count has its caption.
    bool didascalia = false;
    for (const QLabel* l : f->findChildren<QLabel*>())
        didascalia = didascalia || l->text() == QStringLiteral("Totale lavoratori");
    EXPECT_TRUE(didascalia);
}

// Starts from code 999 so that the next one needs four digits, then cancels and loads 1000 again
// to check that the code field accepts and finds it.
TEST_F(DatiAzienda, NuovaSenzaCodiceRiceveIlSuccessivoAncheOltreNovecentonovantanove)
{
    NuovaAzienda(999, QStringLiteral("Prima"));
    Apri(1);
    f->cmdNuovo->click();
    EXPECT_TRUE(f->txtDittaCod->text().isEmpty());
    f->Scheda->txtRaso->LetText(QStringLiteral("Seconda"));
    f->cmdSalva->click();
    EXPECT_EQ(f->txtDittaCod->text(), QStringLiteral("1000"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaRaso FROM Aziende WHERE DittaCod = 1000")), QStringLiteral("Seconda"));
    EXPECT_EQ(f->Azienda().TipoOper, 2);
    EXPECT_EQ(Valore(QStringLiteral("SELECT ReviDes FROM Revisioni_Tavro WHERE ReviDittaCod = 1000 AND ReviModulo = 1")),
              QStringLiteral("Emissione"));

    // Codes of four digits and more are typed, found and shown.
    f->cmdAnnulla->click();
    ASSERT_TRUE(Codice(QStringLiteral("1000")));
    EXPECT_EQ(f->Scheda->txtRaso->text(), QStringLiteral("Seconda"));
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Seconda"));
    EXPECT_EQ(f->Scheda->txtDesRev[0]->text(), QStringLiteral("Emissione"));
    // The first revision is dated on the day of the save, shown in the regional format, so the
    // expected text is built with the same formatter.
    EXPECT_EQ(f->Scheda->txtDataRev[0]->text(), Oggi());
    // An unchanged company is let go without a question.
    f->cmdAnnulla->click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(f->Azienda().TipoOper, 0);
}

// Loads a company with a production description and an instrument error, cancels, and creates
// another. Values left in the window would be saved into the new row, so both the cleared field
// and the stored columns are checked.
TEST_F(DatiAzienda, UnaNuovaAziendaNonEreditaIlCicloProduttivoNeLErroreDellaPrecedente)
{
    Sql(QStringLiteral("INSERT INTO Strumenti (StruId, StruTipo, StruErrore) VALUES (1, 'R', 0.8)"));
    Sql(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso, DittaDesAttivita, DittaStruIdRu, DittaErrStruRu) "
                       "VALUES (5, 'Rossi', 'Saldatura', 1, 0.8)"));
    Apri(4);
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    EXPECT_EQ(f->Scheda->txtDesAttivita->toPlainText(), QStringLiteral("Saldatura"));
    // The stored 0.8 is displayed with a decimal comma.
    EXPECT_EQ(f->Strumento->lblErrStru->text(), QStringLiteral("0,8"));
    f->cmdAnnulla->click();
    EXPECT_TRUE(f->Scheda->txtDesAttivita->toPlainText().isEmpty());
    f->cmdNuovo->click();
    f->Scheda->txtRaso->LetText(QStringLiteral("Bianchi"));
    f->cmdSalva->click();
    // A null QString compares equal to an empty one, so this accepts an empty column, while a
    // missing row would return the marker and fail.
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaDesAttivita FROM Aziende WHERE DittaCod = 6")), QString());
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaErrStruRu FROM Aziende WHERE DittaCod = 6")), QStringLiteral("0"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(DatiAzienda, SalvataggioFallitoLasciaFinestraEDatabaseComeErano)
{
    Apri(1);
    // Renaming the table makes the revision part of the save fail. No company may remain without
    // its first revision, so the count of companies has to be 0.
    Sql(QStringLiteral("ALTER TABLE Revisioni_Tavro RENAME TO Revisioni_Altrove"));
    f->cmdNuovo->click();
    f->Scheda->txtRaso->LetText(QStringLiteral("Nuova"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva->click();
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(Conta(QStringLiteral("Aziende")), 0);
    // The code field has to be empty again after the failure: the code given during the save was
    // not kept, and the retry asks for a new one.
    EXPECT_TRUE(f->txtDittaCod->text().isEmpty());
    EXPECT_EQ(f->Scheda->txtRaso->text(), QStringLiteral("Nuova"));
    EXPECT_EQ(f->Azienda().TipoOper, 1);
    Sql(QStringLiteral("ALTER TABLE Revisioni_Altrove RENAME TO Revisioni_Tavro"));
    f->cmdSalva->click();
    // The retry receives code 1, as in an empty table, so the failed attempt used up no number.
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaRaso FROM Aziende WHERE DittaCod = 1")), QStringLiteral("Nuova"));

    // Revision rows out of order are refused before anything is written.
    f->Scheda->txtDesRev[0]->LetText(QStringLiteral("Emissione"));
    f->Scheda->txtDataRev[0]->LetText(platform::regional::DataATesto(QDate(2024, 2, 1)));
    // Row 1 is left blank and row 2 filled. The dates, 1 February and 1 March, are in order, so it
    // is the gap that causes the refusal.
    f->Scheda->txtDesRev[2]->LetText(QStringLiteral("Terza"));
    f->Scheda->txtDataRev[2]->LetText(QStringLiteral("01/03/2024"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Date incongruenti"));
    EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro WHERE ReviDes = 'Terza'")), 0);
}

TEST_F(DatiAzienda, ControlloDelleRigheDiRevisione)
{
    Apri(1);
    struct Caso {
        const char* des[3];
        const char* date[3];
        bool valido;
        bool messaggio;
    };
    // Equal dates are accepted, and so are three blank rows. A gap or a date earlier than the
    // previous one is refused with a message. A description of spaces beside a date, or a day that
    // does not exist such as 31/02, is refused without one.
    const Caso casi[] = {
        {{"Emissione", "Seconda", ""}, {"01/02/2024", "01/02/2024", ""}, true, false},
        {{"Emissione", "", "Terza"}, {"01/02/2024", "", "01/03/2024"}, false, true},
        {{"Emissione", "Seconda", ""}, {"01/03/2024", "01/02/2024", ""}, false, true},
        {{"Emissione", "  ", ""}, {"01/02/2024", "01/03/2024", ""}, false, false},
        {{"Emissione", "Seconda", ""}, {"01/02/2024", "31/02/2024", ""}, false, false},
        {{"", "", ""}, {"", "", ""}, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.des[1]);
        // All three rows are rewritten on each pass, blanks included, so nothing from the previous
        // case remains.
        for (int i = 0; i < 3; ++i) {
            f->Scheda->txtDesRev[size_t(i)]->LetText(QString::fromUtf8(c.des[i]));
            f->Scheda->txtDataRev[size_t(i)]->LetText(QString::fromUtf8(c.date[i]));
        }
        if (c.messaggio) dialoghi.Rispondi(ui::vbOK);
        // Messages add up over the cases, so the check measures the increase and not the total.
        const size_t prima = dialoghi.Mostrati().size();
        // Calls the check directly through the test accessor, so the cases do not depend on a
        // save.
        EXPECT_EQ(frmAziendeTest::ControllaRevisioni(*f), c.valido);
        EXPECT_EQ(dialoghi.Mostrati().size(), prima + (c.messaggio ? 1 : 0));
        if (c.messaggio) {
            EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Controllo valori"));
            EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbCritical);
        }
    }
}

TEST_F(DatiAzienda, CodiceComuneRiempieCapCittaEProvincia)
{
    Sql(QStringLiteral("UPDATE Comuni SET ComuCap = '35031' WHERE ComuCod = 'A001'"));
    Apri(1);
    f->cmdNuovo->click();
    // Setting the text and validating it are separate steps; the result says whether the field
    // accepts the code. Index 0 is the registered seat and 1 the operating one.
    auto comune = [this](int i, const QString& codice) {
        f->Scheda->txtComuCod[size_t(i)]->LetText(codice);
        return f->Scheda->txtComuCod[size_t(i)]->Valida();
    };
    // The code is typed in lower case and must come back as A001. The fields of seat 0 have to
    // stay empty, which shows that the lookup fills its own seat.
    EXPECT_TRUE(comune(1, QStringLiteral("a001")));
    EXPECT_EQ(f->Scheda->txtComuCod[1]->text(), QStringLiteral("A001"));
    EXPECT_EQ(f->Scheda->txtCap[1]->text(), QStringLiteral("35031"));
    EXPECT_EQ(f->Scheda->txtCitta[1]->text(), QStringLiteral("Abano Terme"));
    EXPECT_EQ(f->Scheda->txtProv[1]->text(), QStringLiteral("PD"));
    EXPECT_TRUE(f->Scheda->txtCap[0]->text().isEmpty());
    // The same code again is not looked up again.
    f->Scheda->txtCitta[1]->LetText(QStringLiteral("Abano"));
    // The city was shortened by hand just above. A second lookup of the same code would overwrite
    // that edit with Abano Terme.
    EXPECT_TRUE(comune(1, QStringLiteral("A001")));
    EXPECT_EQ(f->Scheda->txtCitta[1]->text(), QStringLiteral("Abano"));
    // An unknown code is kept and empties the three.
    EXPECT_TRUE(comune(1, QStringLiteral("Z999")));
    EXPECT_EQ(f->Scheda->txtComuCod[1]->text(), QStringLiteral("Z999"));
    EXPECT_TRUE(f->Scheda->txtCap[1]->text().isEmpty());
    EXPECT_TRUE(f->Scheda->txtCitta[1]->text().isEmpty());
    EXPECT_TRUE(f->Scheda->txtProv[1]->text().isEmpty());

    // The list button of the registered seat.
    QString tabella;
    tavro::test::Servizi().LookUp = [&tabella](const QString& t, const QString&) {
        tabella = t;
        return std::optional<QString>(QStringLiteral("A001"));
    };
    f->cmdLook_Click(0);
    EXPECT_EQ(tabella, QStringLiteral("Comuni"));
    EXPECT_EQ(f->Scheda->txtCitta[0]->text(), QStringLiteral("Abano Terme"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(DatiAzienda, ElencoAziendeCaricaLaScelta)
{
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    Apri(1);
    QString tabella;
    tavro::test::Servizi().LookUp = [&tabella](const QString& t, const QString&) {
        tabella = t;
        return std::optional<QString>(QStringLiteral("5"));
    };
    // Index 2 opens the list of companies, and the chosen code is loaded as if it had been typed,
    // which leaves TipoOper at 2.
    f->cmdLook_Click(2);
    EXPECT_EQ(tabella, QStringLiteral("Aziende"));
    EXPECT_EQ(f->Azienda().TipoOper, 2);
    EXPECT_EQ(f->Scheda->txtRaso->text(), QStringLiteral("Rossi Srl"));
    EXPECT_FALSE(f->cmdLook[2]->isEnabled());
    EXPECT_EQ(Selezionabili(), Visibili());
}

// Fills two companies in every table that has a company code, deletes one, and expects zero rows
// for it and unchanged counts for the other.
TEST_F(DatiAzienda, EliminaTuttiIDatiDellAziendaELasciaQuelliDelleAltre)
{
    AziendaCompleta(5);
    AziendaCompleta(6);
    // A minimum number of tables guards against a schema query that finds few or none, in which
    // case the map comparisons would pass without checking much.
    ASSERT_GE(TabelleDellaDitta().size(), 19);
    QMap<QString, long> revisioni = Ognuna(1);
    revisioni[QStringLiteral("Revisioni_Tavro")] = 2;
    ASSERT_EQ(RigheDi(5), revisioni);
    Apri(4);
    ASSERT_TRUE(Codice(QStringLiteral("5")));

    dialoghi.Rispondi(ui::vbNo);
    f->cmdElimina->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("La procedura cancellerà tutti i dati relativi all'azienda in gestione. \n"
                             " Confermi l'eliminazione della Ditta selezionata? "));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion);
    // After a No the counts must match the initial ones, so nothing may be deleted before the
    // answer.
    EXPECT_EQ(RigheDi(5), revisioni);

    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    EXPECT_EQ(RigheDi(5), Ognuna(0));
    EXPECT_EQ(RigheDi(6), revisioni);
    EXPECT_EQ(f->Azienda().TipoOper, 0);
    EXPECT_TRUE(f->txtDittaCod->text().isEmpty());
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
}

// Makes one table unreachable during the delete, then restores it and expects the rows of every
// table to be present.
TEST_F(DatiAzienda, EliminazioneConUnaIstruzioneFallitaNonTogliNulla)
{
    AziendaCompleta(5);
    // Counts are taken before the failure so that the later comparison covers each table, the
    // renamed one included.
    const QMap<QString, long> prima = RigheDi(5);
    Apri(4);
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    // The fourth table of the delete cannot be reached.
    Sql(QStringLiteral("ALTER TABLE Lavoratori_Tavro RENAME TO Lavoratori_Altrove"));
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdElimina->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Eliminazione ditta"));
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbCritical);
    // The name has to be restored before counting, because RigheDi takes table names from the
    // schema and would otherwise have a different key. Renaming keeps the rows.
    Sql(QStringLiteral("ALTER TABLE Lavoratori_Altrove RENAME TO Lavoratori_Tavro"));
    EXPECT_EQ(RigheDi(5), prima);
    // The window still shows the company, which can be deleted now.
    EXPECT_EQ(f->Azienda().TipoOper, 2);
    EXPECT_EQ(f->Scheda->txtRaso->text(), QStringLiteral("Ditta 5"));
    EXPECT_TRUE(f->cmdElimina->isEnabled());
    // A second attempt on the same window must succeed, which shows that the failed delete left
    // the connection usable and the company still selected.
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    EXPECT_EQ(RigheDi(5), Ognuna(0));
}

} // namespace
