/*
 * Checks how a site record is inserted, read, updated and deleted, how it numbers and validates
 * itself, how workers and equipment are tied to a site, and how a site's period is worked out from
 * its activities. The tests put rows in with raw SQL or with the record's own insert, call the
 * code, then count or read back the stored rows. Answers to messages are queued in dialoghi before
 * the call that shows them, and the shown messages are examined afterwards. ModuloCorrente is a
 * global, so the period test sets it and puts it back to 0.
 */
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "platform/regional/regional.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/dati/cCantieri.h"
#include "tests/support/cantiere_aperto_finto.h"
#include "tests/support/database_programma.h"

#include <QDate>
#include <QObject>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class CantieriTest : public DatabaseProgramma {
protected:
    // A text that is not a date gives an invalid QVariant instead of a made-up date, so
    // DateCantiere can pass "" for a missing start or end.
    static QVariant Data(const char* testo)
    {
        const auto d = platform::regional::TestoAData(QString::fromUtf8(testo));
        return d ? QVariant(d->date()) : QVariant();
    }
    static QString Oggi() { return platform::regional::DataATesto(QDate::currentDate()); }
    // Revision rows of a set, as "num|des|date", in ReviNum order.
    QStringList Revisioni(int cantiere, int modulo, int principale)
    {
        QStringList out;
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT ReviNum, ReviDes, ReviData FROM Revisioni WHERE "
                                                          "ReviCantCod = %1 AND ReviModulo = %2 AND ReviImprPrinc = %3 "
                                                          "ORDER BY ReviNum")
                                               .arg(cantiere)
                                               .arg(modulo)
                                               .arg(principale));
        for (; !rs.Eof(); rs.MoveNext())
            out << rs.Fields(0).toString() + u'|' + rs.Fields(1).toString() + u'|' +
                       platform::regional::DataATesto(rs.Fields(2).toDate());
        return out;
    }
    // The same principal goes into the site and into its revision set, because a later read takes
    // the set from the site's principal. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void NuovoCantiere(int codice, const QString& nome, int modulo = 10, int principale = 0)
    {
        cCantieri c;
        c.CantCod = codice;
        c.CantRaso = nome;
        c.CantImprPrinc = principale;
        c.ReviModulo = qint16(modulo);
        c.ReviImprPrinc = principale;
        c.Inserisci();
        ASSERT_EQ(c.StatoOper(), 0);
    }
};

TEST_F(CantieriTest, InserisciLeggiAggiorna)
{
    cCantieri c;
    c.CantCod = 1500; // codes are not limited to three digits
    // Apostrophe, brackets and double quotes would break a statement built by pasting the text in,
    // so the name must come back unchanged from the read below.
    c.CantRaso = QStringLiteral("Scuola dell'Infanzia [] \"Il Girasole\"");
    c.CantDesRelaInte = QStringLiteral("Relazione con l'apostrofo");
    c.CantImpLavori = 125000.75;
    c.CantDataIniLav = QStringLiteral("01/03/2009");
    c.CantDataFineLav = QStringLiteral("31/02/2009"); // not a date: stored as Null
    c.CantGiorniCantiere = 31;
    c.CantImprPrinc = 7;
    c.CantDataIniLavDuvri = QStringLiteral("02/03/2009");
    c.CantGiorniCantiereDuvri = 4;
    // No revision is filled in here: the insert itself issues number 0, and these two values
    // together with the code decide which set it goes to.
    c.ReviModulo = 2;
    c.ReviImprPrinc = 7;
    c.Inserisci();
    ASSERT_EQ(c.StatoOper(), 0);
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 1500 AND CantDataFineLav IS NULL")), 1);
    EXPECT_EQ(Revisioni(1500, 2, 7), QStringList{QStringLiteral("0|Emissione|") + Oggi()});

    cCantieri r;
    // Only the module is given before the read; the principal of the revision set is taken from
    // the stored site, 7 here.
    r.ReviModulo = 2;
    ASSERT_TRUE(r.Leggi(QStringLiteral("1500"), 0));
    EXPECT_EQ(r.TipoOper, 2);
    EXPECT_EQ(r.CantRaso, c.CantRaso);
    EXPECT_EQ(r.CantDesRelaInte, c.CantDesRelaInte);
    EXPECT_DOUBLE_EQ(r.CantImpLavori, 125000.75);
    EXPECT_EQ(r.CantDataIniLav, QStringLiteral("01/03/2009"));
    EXPECT_EQ(r.CantDataFineLav, QString());
    EXPECT_EQ(r.CantDataIniLavDuvri, QStringLiteral("02/03/2009"));
    EXPECT_EQ(r.CantGiorniCantiereDuvri, 4);
    EXPECT_EQ(r.ReviImprPrinc, 7); // the set of the site's principal
    EXPECT_EQ(r.ReviDes(0), QStringLiteral("Emissione"));

    // The update writes into the row of the key passed; revisions rewritten.
    r.CantRaso = QStringLiteral("Scuola");
    r.ReviDes(1) = QStringLiteral("Variante");
    // Slot 1 needs a date to be stored; with slot 0 from the insert this makes the two rows
    // counted below.
    r.ReviData(1) = QStringLiteral("05/05/2030");
    r.Aggiorna(QStringLiteral("1500"), NomeUtente);
    ASSERT_EQ(r.StatoOper(), 0);
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantRaso = 'Scuola'")), 1);
    EXPECT_EQ(Revisioni(1500, 2, 7).size(), 2);

    // A key with letters after its digits reads the leading number; a key
    // that does not start with one reads site 0.
    EXPECT_TRUE(r.Leggi(QStringLiteral("1500x"), 0));
    EXPECT_FALSE(r.Leggi(QStringLiteral("ABC"), 0));
    EXPECT_EQ(r.CantCod, 0);
    EXPECT_EQ(r.StatoOper(), 3);
}

TEST_F(CantieriTest, PrimaLetturaCreaEmissionePerModuloEPrincipale)
{
    // Raw SQL leaves the site without revisions, while Inserisci would already have issued number
    // 0 and hidden what the read does.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantImprPrinc) VALUES (5, 'Cinque', 9)"));
    // A read that only looks at the site stores nothing.
    cCantieri lettura;
    lettura.ReviModulo = 2;
    ASSERT_TRUE(lettura.Leggi(QStringLiteral("5"), 0));
    EXPECT_EQ(Conta(QStringLiteral("Revisioni")), 0);
    EXPECT_TRUE(lettura.ReviDes(0).isEmpty());
    // The site window's read issues the first one.
    cCantieri c;
    c.PrimaRevisioneAllaLettura = true;
    c.ReviModulo = 2;
    ASSERT_TRUE(c.Leggi(QStringLiteral("5"), 0));
    EXPECT_EQ(c.ReviData(0), Oggi());
    EXPECT_EQ(Revisioni(5, 2, 9), QStringList{QStringLiteral("0|Emissione|") + Oggi()});
    // The same record now looks at another module's set. The first read issues its number 0 and
    // the second finds it, so the total is 2: one row for module 2 and one for module 10.
    c.ReviModulo = 10;
    ASSERT_TRUE(c.Leggi(QStringLiteral("5"), 0));
    ASSERT_TRUE(c.Leggi(QStringLiteral("5"), 0));
    EXPECT_EQ(Conta(QStringLiteral("Revisioni")), 2);
    EXPECT_EQ(Revisioni(5, 10, 9).size(), 1);

    // Slots after the first undated one are not stored.
    c.ReviDes(1) = QStringLiteral("Uno");
    c.ReviData(1) = QStringLiteral("01/01/2030");
    // Slot 0 is dated by the issue and slot 1 just above, slot 2 stays empty, so the dated slot 3
    // is dropped and two rows remain.
    c.ReviDes(3) = QStringLiteral("Tre");
    c.ReviData(3) = QStringLiteral("01/02/2030");
    c.Aggiorna(QStringLiteral("5"), NomeUtente);
    EXPECT_EQ(Revisioni(5, 10, 9).size(), 2);

    // Delete: the site and the set of the record's module; other modules stay.
    c.EliminaRecord(QStringLiteral("5"), NomeUtente, 0);
    EXPECT_EQ(c.StatoOper(), 0);
    EXPECT_EQ(c.TipoOper, 3);
    EXPECT_EQ(Conta(QStringLiteral("Cantieri")), 0);
    EXPECT_EQ(Revisioni(5, 10, 9).size(), 0);
    EXPECT_EQ(Revisioni(5, 2, 9).size(), 1);
    // With 0 as its last argument EliminaRecord asks nothing, hence no message here;
    // EliminaChiedeConferma passes 1 and gets the question.
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(CantieriTest, EliminaChiedeConferma)
{
    NuovoCantiere(8, QStringLiteral("Otto"));
    cCantieri c;
    c.ReviModulo = 10;
    ASSERT_TRUE(c.Leggi(QStringLiteral("8"), 0));
    dialoghi.Rispondi(ui::vbNo);
    c.EliminaRecord(QStringLiteral("8"), NomeUtente, 1);
    EXPECT_EQ(c.StatoOper(), 2);
    EXPECT_EQ(Conta(QStringLiteral("Cantieri")), 1);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Confermi la cancellazione del cantiere selezionato?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbDefaultButton2);
}

TEST_F(CantieriTest, ControllaDati)
{
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> slot; // description, date
        const char* messaggio;                                 // nullptr: valid
    };
    const char* errati = "Dati revisioni errati o incongruenti";
    const char* date = "Date incongruenti";
    // The checks tell apart three failures: a missing name, a slot with only one valid half
    // (30/02/2024 counts as no date), and an order error. Dates may repeat but not go back, as
    // 02/01 followed by 01/01 does. In the last case the dates rise, yet the empty slot 2 before
    // the filled slot 3 is refused too.
    const std::vector<Caso> casi = {
        {"Cantiere", {{"Emissione", "01/01/2024"}, {"Rev 1", "01/01/2024"}}, nullptr}, // equal dates pass
        {"Cantiere", {{"Emissione", "01/01/2024"}, {"   ", ""}}, nullptr},             // blanks only: an empty row
        {"", {}, "Ragione sociale mancante."},
        {"Cantiere", {{"  ", "01/01/2024"}}, errati},
        {"Cantiere", {{"Emissione", ""}}, errati},
        {"Cantiere", {{"Emissione", "30/02/2024"}}, errati},
        {"Cantiere", {{"Emissione", "02/01/2024"}, {"Rev 1", "01/01/2024"}}, date},
        {"Cantiere", {{"Emissione", "01/01/2024"}, {"Rev 1", "02/01/2024"}, {"", ""}, {"Rev 3", "01/03/2024"}}, date},
    };
    for (const Caso& caso : casi) {
        cCantieri c;
        c.CantRaso = QString::fromUtf8(caso.nome);
        for (size_t i = 0; i < caso.slot.size(); ++i) {
            c.ReviDes(int(i)) = QString::fromUtf8(caso.slot[i].first);
            c.ReviData(int(i)) = QString::fromUtf8(caso.slot[i].second);
        }
        dialoghi.Azzera();
        if (caso.messaggio) dialoghi.Rispondi(ui::vbOK);
        EXPECT_EQ(c.ControllaDati(), caso.messaggio == nullptr) << caso.nome << caso.slot.size();
        if (caso.messaggio) {
            ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
            EXPECT_EQ(dialoghi.Mostrati()[0].testo, QString::fromUtf8(caso.messaggio));
            EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Controllo dati"));
        }
    }
    cCantieri c;
    // The slots run from 0 to 5, and the first index past them throws.
    EXPECT_THROW(c.ReviDes(6), platform::Errore);
}

TEST_F(CantieriTest, NuovoCodice)
{
    cCantieri c;
    // The next code is the highest stored one plus 1, not the first gap: with 3 and 1200 it is
    // 1201, and once 1200 is deleted it is 4 although 1 and 2 are free. An empty table gives 1.
    EXPECT_EQ(c.NuovoCodice(), 1);
    NuovoCantiere(3, QStringLiteral("Tre"));
    NuovoCantiere(1200, QStringLiteral("Milleduecento"));
    EXPECT_EQ(c.NuovoCodice(), 1201);
    ASSERT_TRUE(c.Leggi(QStringLiteral("1200"), 0));
    c.EliminaRecord(QStringLiteral("1200"), NomeUtente, 0);
    EXPECT_EQ(c.NuovoCodice(), 4);
    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Cantieri"));
    // A failing query gives 0, below the first code of 1, and shows no message, so the caller has
    // to test for it.
    EXPECT_EQ(c.NuovoCodice(), 0);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(CantieriTest, AssociaLavoratoriEAttrezzature)
{
    using namespace ModTAVRO;
    // The arguments are the site, the principal, the company, the item and the operation. Workers
    // and equipment share one table, where the id column of the other kind is 0.
    AssociaLavoratoriImpresa(1, 7, 7, 11, AssociaAggiungi);
    AssociaLavoratoriImpresa(1, 7, 8, 12, AssociaAggiungi);
    AssociaAttrezzatureImpresa(1, 7, 8, 11, AssociaAggiungi);
    AssociaLavoratoriImpresa(1, 7, 8, 13, 2); // any other operation does nothing
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaLavoId = 11 AND RelaAttrId = 0 AND RelaImprSub = 7")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr WHERE RelaLavoId = 0 AND RelaAttrId = 11 AND RelaImprSub = 8")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr")), 3);

    // Equipment 11 and worker 11 are different items.
    AssociaAttrezzatureImpresa(1, 7, 7, 11, AssociaElimina);
    // Company 7 has worker 11 but no equipment 11, so nothing matches and the worker's row
    // survives.
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr")), 3);
    AssociaLavoratoriImpresa(1, 7, 7, 11, AssociaElimina);
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr")), 2);
    // Id 0: every item of the company on the site under that principal.
    AssociaLavoratoriImpresa(2, 7, 8, 0, AssociaElimina);
    // Site 2 has no rows, so id 0 does not reach beyond the site given.
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr")), 2);
    // The two rows left are worker 12 and equipment 11 of company 8; id 0 removes both, although
    // this is the equipment function.
    AssociaAttrezzatureImpresa(1, 7, 8, 0, AssociaElimina);
    EXPECT_EQ(Conta(QStringLiteral("Rel_Lavo_Attr")), 0);

    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Rel_Lavo_Attr"));
    EXPECT_THROW(AssociaLavoratoriImpresa(1, 7, 7, 11, AssociaAggiungi), platform::Errore);
}

TEST_F(CantieriTest, DateCantiere)
{
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> attivita; // start, end ("" none)
        const char* inizio;
        const char* fine;
        int giorni;
    };
    // The period runs from the earliest start to the latest end, both days counted: 01/03 to 31/03
    // gives 30 + 1 = 31. Without an end the number of days is 0, even when a start is known.
    const std::vector<Caso> casi = {
        {"nessuna attività", {}, "", "", 0},
        {"un giorno", {{"10/03/2009", "10/03/2009"}}, "10/03/2009", "10/03/2009", 1},
        {"due attività", {{"01/03/2009", "05/03/2009"}, {"03/03/2009", "31/03/2009"}}, "01/03/2009", "31/03/2009", 31},
        // An undated activity does not blank the period of the others.
        {"una senza date", {{"", ""}, {"01/03/2009", "05/03/2009"}, {"02/03/2009", ""}}, "01/03/2009", "05/03/2009", 5},
        {"solo inizio", {{"01/03/2009", ""}}, "01/03/2009", "", 0},
    };
    // The contract's columns start with 99 days, a number that no case produces, so an unwanted
    // write would show.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantDataIniLavDuvri, "
                                            "CantGiorniCantiereDuvri) VALUES (1, 'Uno', #01/01/2000#, 99)"));
    // The site window's three period labels.
    struct Finestra : tavro::test::CantiereApertoFinto {
        QObject* etichette[3];
        Finestra()
        {
            for (QObject*& e : etichette) e = new QObject(this);
        }
        void MostraPeriodo(const Periodo& p) override
        {
            etichette[0]->setProperty("text", p.inizio);
            etichette[1]->setProperty("text", p.fine);
            etichette[2]->setProperty("text", p.giorni);
        }
    } finestra;
    QObject* const* etichette = finestra.etichette;
    ModuloCorrente = 10;
    for (const Caso& caso : casi) {
        // This also takes the row of principal 5, which is put back before the calculation on each
        // pass; the last one serves the call for principal 5 after the loop.
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM Attivita_di_cantiere"));
        for (const auto& [ini, fine] : caso.attivita)
            ConnessioneDati->Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, "
                                                    "AttiDataIni, AttiDataFine) VALUES (1, 0, ?, ?)"),
                                     {Data(ini), Data(fine)});
        // Another principal's activities do not count.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, "
                                                "AttiDataIni, AttiDataFine) VALUES (1, 5, #01/01/2001#, #12/31/2020#)"));
        const auto d = ModTAVRO::AggiornaDateCantiere(&finestra, 1, 0);
        EXPECT_EQ(d.inizio, QString::fromUtf8(caso.inizio)) << caso.nome;
        EXPECT_EQ(d.fine, QString::fromUtf8(caso.fine)) << caso.nome;
        EXPECT_EQ(d.giorni, caso.giorni) << caso.nome;
        EXPECT_EQ(etichette[0]->property("text").toString(), d.inizio) << caso.nome;
        EXPECT_EQ(etichette[2]->property("text").toString(), QString::number(caso.giorni)) << caso.nome;
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT CantDataIniLav, CantDataFineLav, CantGiorniCantiere, "
                                                          "CantDataIniLavDuvri, CantGiorniCantiereDuvri FROM Cantieri"));
        EXPECT_EQ(rs.Fields(0).isNull(), caso.inizio[0] == 0) << caso.nome;
        EXPECT_EQ(rs.Fields(1).isNull(), caso.fine[0] == 0) << caso.nome;
        EXPECT_EQ(rs.Fields(2).toInt(), caso.giorni) << caso.nome;
        EXPECT_EQ(rs.Fields(4).toInt(), 99) << caso.nome; // the contract's columns untouched
    }
    // Module 2 writes the contract's columns only.
    ModuloCorrente = 2;
    // A null window is accepted: the period is stored without being shown.
    ModTAVRO::AggiornaDateCantiere(nullptr, 1, 5);
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT CantGiorniCantiere, CantDataIniLavDuvri, "
                                                      "CantDataFineLavDuvri, CantGiorniCantiereDuvri FROM Cantieri"));
    // Still 0 from the last case of the loop, so the site's own columns were left alone.
    EXPECT_EQ(rs.Fields(0).toInt(), 0);
    EXPECT_EQ(rs.Fields(1).toDate(), QDate(2001, 1, 1));
    EXPECT_EQ(rs.Fields(2).toDate(), QDate(2020, 12, 31));
    EXPECT_EQ(rs.Fields(3).toInt(), QDate(2001, 1, 1).daysTo(QDate(2020, 12, 31)) + 1);
    ModuloCorrente = 0;
}

} // namespace
