// Search conditions and the search controls of the pick-list windows.
#include "tests/forms/test_framework.h"

#include "platform/settings/settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace fw = ModSicurCant;

namespace {

using tavro::test::FrameworkTest;

// Loads known rows on top of the empty tables of FrameworkTest. The expected key lists of the
// condition test depend on the insertion order here, so a row added in the middle shifts every key
// after it.
class RicercaTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        // The base call opens the connection and creates the tables, so it has to precede the
        // inserts.
        FrameworkTest::SetUp();
        // Keys run from 1 to 9 in this order. Some texts come in pairs so that an unescaped
        // wildcard would show: 50% would also find 500, a_b would also find axb, and * would also
        // find star. The texts are bound to the ? marker, so their quotes are stored as they
        // stand.
        for (const char* t : {"'; DROP TABLE Compatibilita; --", "50%", "500", "a_b", "axb", "*", "star", "L'acqua", "abc"})
            ConnessioneDati->Execute(QStringLiteral("INSERT INTO Compatibilita (CompDes) VALUES (?)"), {QString::fromUtf8(t)});
        ConnessioneDati->Execute(QStringLiteral(
            "INSERT INTO ProvaCampi (Testo, Numero, Data, Flag) VALUES ('a''b', 5, #12/31/2009#, True)"));
        ConnessioneDati->Execute(QStringLiteral(
            "INSERT INTO ProvaCampi (Testo, Numero, Data, Flag) VALUES ('c', 7.5, #01/15/2010#, False)"));
        // Data is left out and stays null, so no date comparison can find row 3.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO ProvaCampi (Testo, Numero, Flag) VALUES ('d', 9, False)"));
    }
};

// Every kind and operator: the condition text, and the rows it finds ("-"
// for no condition). Typed values never change the statement's shape.
TEST_F(RicercaTest, CondizioneDiRicercaPerOgniTipoEOperatore)
{
    struct Caso {
        const char* campo;
        int tipo;
        const char* formato;
        const char* operatore;
        const char* valore;
        // The exact text expected from CondizioneRicerca, empty when the input gives no condition.
        const char* condizione;
        // Keys found, in order and joined by commas. An empty string means that the query runs and
        // finds nothing, while "-" means that it isn't run.
        const char* righe;
    };
    // A range value is split at the semicolon and either end may be missing: "2;4" gives both
    // bounds, "s;" just the lower, ";1" just the upper, and "x;y" on a number column none at all.
    // An operator outside the known ones gives no condition, so its text can't reach the
    // statement.
    const Caso casi[] = {
        // text
        {"CompDes", 0, "", "Inizia  Con", "50%", "CompDes LIKE '50[%]%'", "2"},
        {"CompDes", 0, "", "Contiene", "a_b", "CompDes LIKE '%a[_]b%'", "4"},
        {"CompDes", 0, "", "Termina Con", "*", "CompDes LIKE '%[*]'", "6"},
        {"CompDes", 0, "", "=", "'; DROP TABLE Compatibilita; --", "CompDes = '''; DROP TABLE Compatibilita; --'", "1"},
        {"CompDes", 0, "", "Contiene", "'", "CompDes LIKE '%''%'", "1,8"},
        {"CompDes", 0, "", "Inizia  Con", "ABC", "CompDes LIKE 'ABC%'", "9"},
        {"CompDes", 0, "", "Diverso da", "500", "CompDes <> '500'", "1,2,4,5,6,7,8,9"},
        {"CompDes", 0, "", ">=", "s", "CompDes >= 's'", "7"},
        {"CompDes", 0, "", "<", "*", "CompDes < '*'", "1"},
        {"CompDes", 0, "", "Compreso", "a;b", "(CompDes >= 'a' And CompDes <= 'b')", "4,5,9"},
        {"CompDes", 0, "", "Compreso", "s;", "CompDes >= 's'", "7"},
        {"CompDes", 0, "", "Inizia  Con", "   ", "", "-"},
        {"CompDes", 0, "", "= 1 OR 1=1 --", "x", "", "-"},
        // numbers: the number the value begins with, read with the regional comma or a point
        {"CompId", 1, "0", "=", "2", "CompId = 2", "2"},
        {"CompId", 1, "0", "Diverso da", "5abc", "CompId <> 5", "1,2,3,4,6,7,8,9"},
        {"CompId", 1, "0", "=", "0 OR 1=1", "CompId = 0", ""},
        {"CompId", 1, "0", "=", "abc", "", "-"},
        {"CompId", 1, "#,##0.00", "<=", "2,9", "CompId <= 2.9", "1,2"},
        {"CompId", 1, "0.00E+00", "<", "2.5", "CompId < 2.5", "1,2"},
        {"CompId", 1, "\u20AC #,##0.00", ">", "-1", "CompId > -1", "1,2,3,4,5,6,7,8,9"},
        {"CompId", 1, "0", "Compreso", "2;4", "(CompId >= 2 And CompId <= 4)", "2,3,4"},
        {"CompId", 1, "0", "Compreso", ";1", "CompId <= 1", "1"},
        {"CompId", 1, "0", "Compreso", "x;y", "", "-"},
        // dates: month first between # signs
        {"Data", 1, "dd/mm/yyyy", ">=", "31/12/2009", "Data >= #12/31/2009#", "1,2"},
        {"Data", 1, "dd/mm/yyyy", "=", "32/12/2009", "", "-"},
        {"Data", 1, "dd/mm/yyyy", "<", "'); DROP TABLE ProvaCampi; --", "", "-"},
        {"Data", 1, "dd/mm/yyyy", "Compreso", "01/01/2010;31/01/2010", "(Data >= #01/01/2010# And Data <= #01/31/2010#)", "2"},
        // yes/no: True and False
        {"Flag", 5, "", "Si", "x", "Flag = True", "1"},
        {"Flag", 4, "", "No", "x", "Flag = False", "2,3"},
        {"Flag", 5, "", "Tutti", "x", "", "-"},
        {"Flag", 5, "", "Compreso", "x", "", "-"},
        // other kinds: equality with the quoted text
        {"Numero", 1, "0%", "=", "5", "Numero = '5'", "1"},
        {"Testo", 7, "", ">", "a'b", "Testo = 'a''b'", "1"},
    };
    for (const Caso& c : casi) {
        const QString cond = fw::CondizioneRicerca(QString::fromUtf8(c.campo), c.tipo, QString::fromUtf8(c.formato),
                                                   QString::fromUtf8(c.operatore), QString::fromUtf8(c.valore));
        SCOPED_TRACE(std::string(c.campo) + " " + c.operatore + " " + c.valore);
        EXPECT_EQ(cond, QString::fromUtf8(c.condizione));
        // With an empty condition the statement below would end its WHERE with nothing, so these
        // cases stop after the text comparison.
        if (QByteArray(c.righe) == "-") continue;
        // The field name picks the table: CompId and CompDes belong to Compatibilita, the other
        // fields to ProvaCampi.
        const bool compat = QByteArray(c.campo).startsWith("Comp");
        const QString chiave = compat ? QStringLiteral("CompId") : QStringLiteral("Id");
        const QString tabella = compat ? QStringLiteral("Compatibilita") : QStringLiteral("ProvaCampi");
        QStringList righe;
        try {
            // The three-argument arg fills its markers in one pass, so percent signs inside the
            // condition aren't taken for markers. Ordering by key makes the joined list
            // comparable.
            righe = Colonna(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1").arg(chiave, tabella, cond));
        } catch (const platform::Errore& e) {
            // Records the failure and goes on with the next case. Without it, a statement that
            // fails would pass where no rows are expected, because righe stays empty.
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(righe.join(u','), QString::fromUtf8(c.righe));
    }
    // Unchanged row counts show that none of the values holding DROP TABLE ran as a statement of
    // its own.
    EXPECT_EQ(Conta("Compatibilita"), 9);
    EXPECT_EQ(Conta("ProvaCampi"), 3);
}

TEST_F(RicercaTest, TipoDiColonnaDalFormato)
{
    struct Caso {
        int tipo;
        const char* formato;
        int campo, colonna;
    };
    // The format decides the code just for type 1; types 0, 4 and 5 come back unchanged, even with
    // a date or number format. The two functions differ on two rows: "#,##0" gives 18 for the
    // field and 17 for the column, and an empty format gives 19 and 18.
    const Caso casi[] = {
        {1, "#,##0.00", 17, 17},
        {1, "#,##0", 18, 17},
        {1, "", 19, 18},
        {1, "dd/mm/yyyy", 10, 10},
        {1, "\u20AC #,##0.00", 14, 14},
        {1, "hh:mm", 11, 11},
        {1, "HH", 11, 11},
        {1, "0%", 12, 12},
        {1, "0.00E+00", 13, 13},
        {1, "\u00A3 0", 15, 15},
        {1, "$0", 16, 16},
        {0, "dd/mm/yyyy", 0, 0},
        {5, "", 5, 5},
        {4, "0.00", 4, 4},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(fw::TipoFormato(c.tipo, QString::fromUtf8(c.formato)), c.campo) << c.formato;
        EXPECT_EQ(fw::TipoFormatoColonna(c.tipo, QString::fromUtf8(c.formato)), c.colonna) << c.formato;
    }
}

// The search controls of a pick-list window.
class frmProvaElenco : public QWidget {
    Q_OBJECT
public:
    QTableView* Grid;
    QComboBox *cmbRicerca, *cmbFiltro;
    QLineEdit* TxtValIni;
    // Counts the filter clicks that arrive while FiltroAttivo is set.
    int filtri = 0;

    frmProvaElenco()
    {
        // Same name as the last part of the settings path that the test writes to and reads from.
        setObjectName(QStringLiteral("frmHCompatibilita"));
        auto* l = new QVBoxLayout(this);
        l->addWidget(Grid = new QTableView(this));
        Grid->setObjectName(QStringLiteral("Grid"));
        l->addWidget(cmbRicerca = new QComboBox(this));
        // The framework calls receive just the form, so the object name is what tells this combo
        // box from cmbFiltro.
        cmbRicerca->setObjectName(QStringLiteral("cmbRicerca"));
        l->addWidget(cmbFiltro = new QComboBox(this));
        cmbFiltro->setObjectName(QStringLiteral("cmbFiltro"));
        l->addWidget(TxtValIni = new QLineEdit(this));
        TxtValIni->setObjectName(QStringLiteral("TxtValIni"));
        // CompDes appears twice: the second time with 6 as its last value, which is the column
        // that offers no search operators.
        fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("CompId"), 1, QStringLiteral("0"), 0},
                                         {QStringLiteral("Testo"), QStringLiteral("CompDes"), 0, QString(), 0},
                                         {QStringLiteral("Note"), QStringLiteral("CompDes"), 0, QString(), 6}});
        fw::AssociaGriglia(this, QStringLiteral("Compatibilita"), QString(), true, QStringLiteral("grid"));
    }

    Q_INVOKABLE void cmbRicerca_Click()
    {
        // Shared state holds the column index as text. It is set before the refill because the
        // operators depend on the column chosen.
        fw::ColonnaRicerca = QString::number(cmbRicerca->currentIndex());
        fw::RiempiOperatori(this);
    }
    Q_INVOKABLE void cmbFiltro_Click()
    {
        // Clicks raised while the combos are being refilled must find the flag off, or the count
        // would rise.
        if (fw::FiltroAttivo) ++filtri;
    }
    QStringList Operatori() const
    {
        QStringList out;
        for (int i = 0; i < cmbFiltro->count(); ++i) out << cmbFiltro->itemText(i);
        return out;
    }
    // Types a value and rebuilds the clause from the current column and operator. The result comes
    // back through the shared ClausolaFiltro, so each call replaces the clause of the one before.
    QString Filtra(const QString& valore)
    {
        TxtValIni->setText(valore);
        fw::CostruisciFiltro(this, QString(), true);
        return fw::ClausolaFiltro;
    }
};

TEST_F(RicercaTest, ColonneOperatoriEClausoleDiUnElenco)
{
    const QString app = RadiceImpostazioni + QStringLiteral("\\frmHCompatibilita");
    // Positions are saved before LeggiPosizione reads them: search column 1 is Testo, and sort
    // column 0 is Codice, hence the order by CompId below.
    platform::settings::SaveSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Ricerca"), QStringLiteral("1"));
    platform::settings::SaveSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Ordinamento"), QStringLiteral("0"));
    frmProvaElenco f;
    EXPECT_TRUE(f.Grid->isEnabled());
    EXPECT_EQ(f.Grid->model()->rowCount(), 9);
    EXPECT_EQ(f.Grid->model()->columnCount(), 3);
    fw::LeggiPosizione(&f, false, true);
    EXPECT_TRUE(fw::FiltroAttivo);
    EXPECT_EQ(f.filtri, 0); // no filtering while the combos are refilled
    ASSERT_EQ(f.cmbRicerca->count(), 3);
    EXPECT_EQ(f.cmbRicerca->currentText(), QStringLiteral("Testo"));
    // The order counts too, since later steps choose an operator by its index. "Inizia  Con" has
    // two spaces, as in the condition cases.
    EXPECT_EQ(f.Operatori(), (QStringList{"Inizia  Con", "Termina Con", "Contiene", "=", ">", ">=", "<", "<="}));
    EXPECT_EQ(f.cmbFiltro->currentText(), QStringLiteral("Inizia  Con"));

    EXPECT_EQ(f.Filtra(QStringLiteral("L'a")), QStringLiteral(" Where CompDes LIKE 'L''a%'"));
    EXPECT_EQ(fw::ClausolaOrdinamento, QStringLiteral(" Order By CompId ASC"));
    // Both clauses begin with a space, so they can be appended directly to the statement.
    EXPECT_EQ(Colonna(QStringLiteral("Select CompDes From Compatibilita") + fw::ClausolaFiltro + fw::ClausolaOrdinamento),
              QStringList{"L'acqua"});
    EXPECT_EQ(f.Filtra(QString()), QStringLiteral(" Where CompDes >= ''"));

    f.cmbRicerca->setCurrentIndex(0);
    f.cmbRicerca_Click();
    EXPECT_EQ(f.Operatori(), (QStringList{"=", ">", ">=", "<", "<="}));
    // Index 2 of the number operators is ">=".
    f.cmbFiltro->setCurrentIndex(2);
    EXPECT_EQ(f.Filtra(QStringLiteral("5abc")), QStringLiteral(" Where CompId >= 5"));
    // Text with no leading number gives no clause, whereas an empty box on the next line counts as
    // 0.
    EXPECT_EQ(f.Filtra(QStringLiteral("x")), QString());
    EXPECT_EQ(f.Filtra(QString()), QStringLiteral(" Where CompId >= 0"));

    f.cmbRicerca->setCurrentIndex(2);
    f.cmbRicerca_Click();
    EXPECT_EQ(f.Operatori(), QStringList{"(none)"});
    EXPECT_FALSE(f.cmbFiltro->isEnabled());
    EXPECT_FALSE(f.TxtValIni->isEnabled());
    EXPECT_EQ(f.Filtra(QStringLiteral("abc")), QString());
    // The sort clause follows its own column, so changing the search column leaves it alone.
    EXPECT_EQ(fw::ClausolaOrdinamento, QStringLiteral(" Order By CompId ASC"));

    fw::ColonnaOrdinamento = QStringLiteral("1");
    // Writes out the shared state: search column 2 from the last click and sort column 1 set just
    // above.
    fw::SalvaPosizione(&f, false, true);
    EXPECT_EQ(platform::settings::GetSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Ricerca")), QStringLiteral("2"));
    EXPECT_EQ(platform::settings::GetSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Ordinamento")),
              QStringLiteral("1"));

    // A remembered column the grid no longer has falls back to the first.
    platform::settings::SaveSetting(app, QStringLiteral("Posizioni"), QStringLiteral("Ricerca"), QStringLiteral("7"));
    // Index 7 is past the three columns. Both the combo and the shared ColonnaRicerca must return
    // to 0, or they would disagree on the column searched.
    fw::LeggiPosizione(&f, false, true);
    EXPECT_EQ(f.cmbRicerca->currentIndex(), 0);
    EXPECT_EQ(fw::ColonnaRicerca, QStringLiteral("0"));
}

} // namespace

#include "test_framework_ricerca.moc"
