/*
 * Checks the company record against the test database: insert, read, update, delete, the input
 * check and the next free code. Tests write through the record or by plain SQL, then look at the
 * other side, its fields or the rows left in the tables. Revisions belong to a company and a
 * module, so ReviModulo has to be set before a read or an insert. Dialogs are answered in advance
 * through dialoghi, which also gives back what was shown.
 */
#include "company/dati/cAziende.h"
#include "core/ModClassi.h"
#include "platform/regional/regional.h"
#include "tests/core/dbcore.h"

#include <QDate>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class AziendeTest : public DbCore {
protected:
    static QString Oggi() { return platform::regional::DataATesto(QDate::currentDate()); }
    // Revision rows of a company and module, as "num|des|date", in ReviNum order.
    QStringList Revisioni(int ditta, int modulo)
    {
        QStringList out;
        auto rs = ConnessioneDati->Execute(
            QStringLiteral("SELECT ReviNum, ReviDes, ReviData FROM Revisioni_Tavro WHERE ReviDittaCod = %1 AND "
                           "ReviModulo = %2 ORDER BY ReviNum")
                .arg(ditta)
                .arg(modulo));
        // With no rows the cursor is at its end from the start, so the result is an empty list;
        // the delete test relies on that.
        for (; !rs.Eof(); rs.MoveNext())
            out << rs.Fields(0).toString() + u'|' + rs.Fields(1).toString() + u'|' +
                       platform::regional::DataATesto(rs.Fields(2).toDate());
        return out;
    }
    // The revision slots stay empty, so Inserisci also stores row 0 "Emissione" for the module,
    // and later row counts include it. A failed ASSERT here leaves this helper, not the calling
    // test.
    void NuovaAzienda(int codice, const QString& nome, int modulo = 4)
    {
        cAziende a;
        a.DittaCod = codice;
        a.DittaRaso = nome;
        a.ReviModulo = qint16(modulo);
        a.Inserisci();
        ASSERT_EQ(a.StatoOper(), 0);
    }
};

TEST_F(AziendeTest, InserisciLeggiConTestiEDate)
{
    cAziende a;
    a.DittaCod = 1234; // codes are not limited to three digits
    a.DittaRaso = QStringLiteral("L'Officina [] di Rossi");
    // The leading zero has to survive the round trip, which it does as text but not as a number.
    a.DittaCap = QStringLiteral("00184");
    a.DittaAttivita = QString(400, u'x');
    a.DittaDataMisureRu = QStringLiteral("07/03/2024");
    a.DittaDataMisureVi = QStringLiteral("31/02/2024"); // not a date: stored as Null
    a.DittaErrStruRu = 0.7;
    a.DittaStruIdRu = 12;
    a.ReviModulo = 4;
    a.Inserisci();
    ASSERT_EQ(a.StatoOper(), 0);
    EXPECT_EQ(Conta(QStringLiteral("Aziende WHERE DittaCod = 1234 AND DittaDataMisureVi IS NULL")), 1);
    // Slot 0 empty: row 0 "Emissione" dated today.
    EXPECT_EQ(Revisioni(1234, 4), QStringList{QStringLiteral("0|Emissione|") + Oggi()});

    // A second object, so that the values checked come from the database and not from what was
    // assigned above.
    cAziende r;
    r.ReviModulo = 4;
    ASSERT_TRUE(r.Leggi(QStringLiteral("1234"), 0));
    EXPECT_EQ(r.DittaRaso, a.DittaRaso);
    EXPECT_EQ(r.DittaCap, QStringLiteral("00184"));
    EXPECT_EQ(r.DittaAttivita.size(), 400);
    EXPECT_EQ(r.DittaDataMisureRu, QStringLiteral("07/03/2024"));
    // The Null date comes back as an empty string.
    EXPECT_EQ(r.DittaDataMisureVi, QString());
    EXPECT_DOUBLE_EQ(r.DittaErrStruRu, 0.7);
    EXPECT_EQ(r.DittaStruIdRu, 12);
    EXPECT_EQ(r.ReviDes(0), QStringLiteral("Emissione"));

    // Aggiorna writes into the row of the key passed and takes its code.
    cAziende b;
    // Company 12 exists to be overwritten: r still holds the values read from 1234.
    b.DittaCod = 12;
    b.DittaRaso = QStringLiteral("Dodici");
    b.Inserisci();
    r.Aggiorna(QStringLiteral("12"), NomeUtente);
    ASSERT_EQ(r.StatoOper(), 0);
    EXPECT_EQ(r.DittaCod, 12);
    EXPECT_EQ(Conta(QStringLiteral("Aziende WHERE DittaCod = 12 AND DittaRaso = 'L''Officina [] di Rossi'")), 1);
}

TEST_F(AziendeTest, LetturaSenzaRevisioniCreaEmissione)
{
    // Plain SQL goes round Inserisci, so company 5 starts with no revision and the read itself has
    // to create the first one.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (5, 'Cinque')"));
    cAziende a;
    a.ReviModulo = 3;
    ASSERT_TRUE(a.Leggi(QStringLiteral("5"), 0));
    EXPECT_EQ(a.ReviDes(0), QStringLiteral("Emissione"));
    EXPECT_EQ(a.ReviData(0), Oggi());
    EXPECT_EQ(Revisioni(5, 3), QStringList{QStringLiteral("0|Emissione|") + Oggi()});
    // The second read finds the row stored by the first and must not add another.
    ASSERT_TRUE(a.Leggi(QStringLiteral("5"), 0));
    EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro")), 1);
}

TEST_F(AziendeTest, EmissioneDatataAncheSenzaLocaleDiSistema)
{
    // A machine with the C locale: the program keeps the Italian conventions
    // and the automatic first revision carries its date.
    platform::regional::ImpostaConvenzioni(QLocale::c());
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (6, 'Sei')"));
    cAziende a;
    a.ReviModulo = 3;
    ASSERT_TRUE(a.Leggi(QStringLiteral("6"), 0));
    // The format is written out here instead of calling Oggi(), which goes through the very
    // conventions being tested.
    EXPECT_EQ(a.ReviData(0), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro WHERE ReviDittaCod = 6 AND ReviData IS NOT NULL")), 1);
}

TEST_F(AziendeTest, RevisioniAndataERitorno)
{
    NuovaAzienda(1, QStringLiteral("Uno"));
    NuovaAzienda(2, QStringLiteral("Due"));
    cAziende a;
    a.ReviModulo = 4;
    ASSERT_TRUE(a.Leggi(QStringLiteral("1"), 0));
    // Two equal dates and then rising ones: the order ControllaDati accepts.
    const QString date[] = {"01/02/2023", "01/02/2023", "15/06/2023", "01/01/2024"};
    for (int i = 0; i < 4; ++i) {
        a.ReviDes(i) = QStringLiteral("Rev. %1 dell'anno [] ").arg(i);
        a.ReviData(i) = date[i];
    }
    ASSERT_TRUE(a.ControllaDati());
    a.Salva(QStringLiteral("1"), NomeUtente);
    ASSERT_EQ(a.StatoOper(), 0);
    EXPECT_EQ(Revisioni(1, 4).size(), 4);
    // The blank at the end of the description is stored, not trimmed.
    EXPECT_EQ(Revisioni(1, 4).at(3), QStringLiteral("3|Rev. 3 dell'anno [] |01/01/2024"));

    // Read in ReviNum order whatever order the rows were stored in.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, "
                                            "ReviData) VALUES (2, 4, 1, 'Seconda', #03/01/2024#)"));
    // Company 2, read after company 1 in the same record: slots 2..5 empty.
    ASSERT_TRUE(a.Leggi(QStringLiteral("2"), 0));
    EXPECT_EQ(a.ReviDes(0), QStringLiteral("Emissione"));
    EXPECT_EQ(a.ReviDes(1), QStringLiteral("Seconda"));
    // The SQL date literal puts the month first: #03/01/2024# is 1 March, shown as 01/03/2024.
    EXPECT_EQ(a.ReviData(1), QStringLiteral("01/03/2024"));
    for (int i = 2; i <= 5; ++i) EXPECT_TRUE(a.ReviDes(i).isEmpty() && a.ReviData(i).isEmpty()) << i;

    // A missing company after company 1: its creation does not carry company 1's revisions.
    ASSERT_TRUE(a.Leggi(QStringLiteral("1"), 0));
    dialoghi.Rispondi(ui::vbYes);
    // False means that company 3 was not found. After the Yes the record is ready for an insert,
    // TipoOper 1, and already holds code 3: DittaCod is not set below, yet the revision is looked
    // up under 3.
    EXPECT_FALSE(a.LeggiNuovo(QStringLiteral("3"), NomeUtente, 1, 0));
    EXPECT_EQ(a.TipoOper, 1);
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(a.ReviDes(i).isEmpty()) << i;
    a.DittaRaso = QStringLiteral("Tre");
    a.ReviModulo = 4;
    a.Inserisci();
    ASSERT_EQ(a.StatoOper(), 0);
    EXPECT_EQ(Revisioni(3, 4), QStringList{QStringLiteral("0|Emissione|") + Oggi()});
    ASSERT_TRUE(a.Leggi(QStringLiteral("1"), 0));
    // Pulisci resets the module too, so it has to be given again before the next read.
    a.Pulisci();
    EXPECT_EQ(a.ReviModulo, 0);
    EXPECT_TRUE(a.ReviDes(1).isEmpty());

    // More than six rows: the first six by number.
    for (int n = 4; n <= 7; ++n)
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, "
                                                "ReviData) VALUES (1, 4, %1, 'R%1', #03/01/2024#)")
                                     .arg(n));
    a.ReviModulo = 4;
    ASSERT_TRUE(a.Leggi(QStringLiteral("1"), 0));
    // Rows 0 to 3 come from Salva and 4 to 7 from the loop, eight in the table; slot 5 therefore
    // holds R5, and R6 and R7 are not loaded.
    EXPECT_EQ(a.ReviDes(5), QStringLiteral("R5"));

    // Slot 2 empty: rows 0 and 1 only; other companies and modules untouched.
    a.ReviDes(2).clear();
    a.ReviData(2).clear();
    // Writing stops at the first empty slot: slots 3 to 5 are still filled in the object, but
    // their rows go, and so do rows 6 and 7, which were not loaded.
    a.Aggiorna(QStringLiteral("1"), NomeUtente);
    EXPECT_EQ(Revisioni(1, 4).size(), 2);
    EXPECT_EQ(Revisioni(2, 4).size(), 2);

    // A delete removes the company and its revisions of the record's module only.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, "
                                            "ReviData) VALUES (1, 5, 0, 'Altro modulo', #03/01/2024#)"));
    // The question asked by LeggiNuovo is dropped, so the check at the end concerns the delete
    // alone.
    dialoghi.Azzera();
    // The row deleted is that of the record held, company 1, not of the key passed: 99 does not
    // exist. With 0 as last argument no confirmation is asked.
    a.EliminaRecord(QStringLiteral("99"), NomeUtente, 0);
    EXPECT_EQ(a.StatoOper(), 0);
    EXPECT_EQ(a.TipoOper, 3);
    EXPECT_EQ(Conta(QStringLiteral("Aziende WHERE DittaCod = 1")), 0);
    EXPECT_EQ(Revisioni(1, 4).size(), 0);
    EXPECT_EQ(Revisioni(1, 5).size(), 1);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(AziendeTest, EliminaChiedeConferma)
{
    NuovaAzienda(8, QStringLiteral("Otto"));
    cAziende a;
    a.ReviModulo = 4;
    ASSERT_TRUE(a.Leggi(QStringLiteral("8"), 0));
    dialoghi.Rispondi(ui::vbNo);
    a.EliminaRecord(QStringLiteral("8"), NomeUtente, 1);
    // State 2 marks an operation the user refused, as distinct from 0 for one carried out.
    EXPECT_EQ(a.StatoOper(), 2);
    EXPECT_EQ(Conta(QStringLiteral("Aziende")), 1);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Confermi la cancellazione dell'azienda selezionata?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbDefaultButton2);
}

TEST_F(AziendeTest, ControllaDati)
{
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> slot; // description, date
        const char* messaggio;                                 // nullptr: valid
    };
    const char* errati = "Dati revisioni errati o incongruenti";
    const char* date = "Date incongruenti";
    // Slots not listed stay empty. A gap gives the date message even when the dates rise:
    // 01/01/2024 in slot 0, nothing in slot 1, 01/03/2024 in slot 2.
    const std::vector<Caso> casi = {
        {"Ditta", {{"Emissione", "01/01/2024"}, {"Rev 1", "01/01/2024"}}, nullptr}, // equal dates pass
        {"   ", {}, nullptr},                                                       // blanks are a name
        {"", {}, "Ragione sociale mancante."},
        {"Ditta", {{"  ", "01/01/2024"}}, errati},
        {"Ditta", {{"Emissione", ""}}, errati},
        {"Ditta", {{"Emissione", "01/01/2024"}, {"   ", ""}}, errati}, // blanks only: refused here, not on a site
        {"Ditta", {{"Emissione", "30/02/2024"}}, errati},
        {"Ditta", {{"Emissione", "02/01/2024"}, {"Rev 1", "01/01/2024"}}, date},
        {"Ditta", {{"Emissione", "01/01/2024"}, {"", ""}, {"Rev 2", "01/03/2024"}}, date},
        {"Ditta", {{"", ""}, {"Rev 1", "01/03/2024"}}, date},
    };
    for (const Caso& c : casi) {
        dialoghi.Azzera();
        // A new record for each case, so no slot keeps a value from the case before.
        cAziende a;
        a.DittaRaso = QString::fromLatin1(c.nome);
        for (size_t i = 0; i < c.slot.size(); ++i) {
            a.ReviDes(int(i)) = QString::fromLatin1(c.slot[i].first);
            a.ReviData(int(i)) = QString::fromLatin1(c.slot[i].second);
        }
        if (c.messaggio) dialoghi.Rispondi(ui::vbOK);
        // The name and the number of slots are printed on failure to tell which case it was.
        EXPECT_EQ(a.ControllaDati(), c.messaggio == nullptr) << c.nome << c.slot.size();
        if (c.messaggio) {
            ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
            EXPECT_EQ(dialoghi.Mostrati()[0].testo, QString::fromLatin1(c.messaggio));
            EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Controllo dati"));
            EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbInformation);
        }
    }
    cAziende a;
    EXPECT_THROW((void)a.ReviDes(6), platform::Errore);
    // The exception comes from asking for the slot, so the assignment is not reached; valid
    // indexes run from 0 to 5.
    EXPECT_THROW(a.ReviData(-1) = QString(), platform::Errore);
}

TEST_F(AziendeTest, NuovoCodice)
{
    cAziende a;
    EXPECT_EQ(a.NuovoCodice(), 1);
    for (const char* c : {"1", "2", "7"})
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (%1, 'x')").arg(QLatin1String(c)));
    // The highest code plus one: with 1, 2 and 7 stored the answer is 8, and the gap from 3 to 6
    // is not filled.
    EXPECT_EQ(a.NuovoCodice(), 8);
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (999, 'x')"));
    EXPECT_EQ(a.NuovoCodice(), 1000);
    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Aziende"));
    // With the table gone the query fails; 0 stands for no code, and no message is shown.
    EXPECT_EQ(a.NuovoCodice(), 0);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
