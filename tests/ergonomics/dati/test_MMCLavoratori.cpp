/*
 * Runs a cMMCLavoratori record through its whole life on a database table: insert, read, update,
 * copy between workers and delete, plus its index checks and rounding. One helper fills a record
 * and lists what each column should then hold, another gives the insert text of a cleared record,
 * and comparing insert texts stands in for comparing records property by property. Outcomes are
 * read from StatoOper: 0 done, 2 refused by the user, 3 no such row. Where a call opens a message
 * box, its answer is set beforehand with Rispondi.
 */
#include "ergonomics/dati/cMMCLavoratori.h"
#include "core/ModClassi.h"
#include "tests/core/dbcore.h"

#include <functional>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class MMCTest : public DbCore {
protected:
    // One distinct value in every property, with the column it must land in.
    static QList<std::pair<QString, QVariant>> Riempi(cMMCLavoratori& m)
    {
        // Pairs are appended in the order of the table's columns, because the round trip test
        // compares names by position. A property added to the record needs its line here at the
        // place its column has in the table.
        QList<std::pair<QString, QVariant>> attesi;
        // The three helpers take a reference, so each binds only to a property of exactly that
        // type. The two ids and LammOcraDurataLavori are therefore assigned directly and appended
        // by hand.
        auto i16 = [&](qint16& p, const char* col, int v) { p = qint16(v); attesi.append({col, v}); };
        auto dbl = [&](double& p, const char* col, double v) { p = v; attesi.append({col, v}); };
        auto txt = [&](QString& p, const char* col, const QString& v) { p = v; attesi.append({col, v}); };
        m.LammLavoId = 12;
        attesi.append({"LammLavoId", 12});
        m.LammDittaCod = 7;
        attesi.append({"LammDittaCod", 7});
        i16(m.LammSessoEta, "LammSessoEta", 2);
        i16(m.LammAltezza, "LammAltezza", 75);
        i16(m.LammDislocaVert, "LammDislocaVert", 40);
        i16(m.LammDistOrizz, "LammDistOrizz", 30);
        i16(m.LammAngolo, "LammAngolo", 45);
        i16(m.LammGiudizio, "LammGiudizio", 1);
        dbl(m.LammNumGesti, "LammNumGesti", 2.5);
        dbl(m.LammFreqDurata, "LammFreqDurata", 90);
        i16(m.LammFattPeso, "LammFattPeso", 25);
        dbl(m.LammFattAltezza, "LammFattAltezza", 0.93);
        dbl(m.LammFattDislocaVert, "LammFattDislocaVert", 0.91);
        dbl(m.LammFattDistOrizz, "LammFattDistOrizz", 0.83);
        dbl(m.LammFattAngolo, "LammFattAngolo", 0.86);
        dbl(m.LammFattGiudizio, "LammFattGiudizio", 0.95);
        dbl(m.LammFattFrequenza, "LammFattFrequenza", 0.45);
        dbl(m.LammPesoSollevato, "LammPesoSollevato", 12.5);
        dbl(m.LammPesoRaccNiosh, "LammPesoRaccNiosh", 7.25);
        dbl(m.LammIndiceNiosh, "LammIndiceNiosh", 1.25);
        // Indices 1, 2 and 3 stand for the column suffixes S, T and P: LammDistanza(2) gets 12 and
        // must land in LammDistanzaT. P has only the first three columns, so the loop leaves
        // before the force columns, whose accessors stop at 2.
        const char* suff[] = {"S", "T", "P"};
        for (int i = 1; i <= 3; ++i) {
            const QByteArray s(suff[i - 1]);
            auto col = [&](const char* b) { return (QByteArray(b) + s); };
            i16(m.LammSessoMani(i), col("LammSessoMani"), i);
            i16(m.LammDistanza(i), col("LammDistanza"), 10 + i);
            i16(m.LammFrequenza(i), col("LammFrequenza"), 20 + i);
            if (i == 3) break;
            dbl(m.LammFiApplicata(i), col("LammFiApplicata"), 30.5 + i);
            dbl(m.LammFmApplicata(i), col("LammFmApplicata"), 40.5 + i);
            dbl(m.LammFiRaccomandata(i), col("LammFiRaccomandata"), 50.5 + i);
            dbl(m.LammFmRaccomandata(i), col("LammFmRaccomandata"), 60.5 + i);
            dbl(m.LammFiIndRischio(i), col("LammFiIndRischio"), 0.75 + i);
            dbl(m.LammFmIndRischio(i), col("LammFmIndRischio"), 0.125 + i);
        }
        dbl(m.LammPesoTrasportato, "LammPesoTrasportato", 18.5);
        dbl(m.LammPesoRaccomandato, "LammPesoRaccomandato", 16);
        dbl(m.LammPesoIndRischio, "LammPesoIndRischio", 1.15625);
        dbl(m.LammIndiceMaxSnook, "LammIndiceMaxSnook", 2.75);
        txt(m.LammAreaNiosh, "LammAreaNiosh", QStringLiteral("Area Rossa"));
        // The trailing space is part of the text and has to survive the round trip; a trimmed
        // value would fail the later comparison.
        txt(m.LammAreaSnook, "LammAreaSnook", QStringLiteral("Area Gialla "));
        txt(m.LammAreaOcra, "LammAreaOcra", QStringLiteral("Area Verde"));
        dbl(m.LammOcraValore, "LammOcraValore", 14.5);
        m.LammOcraDurataLavori = 6;
        attesi.append({"LammOcraDurataLavori", 6});
        dbl(m.LammOcraFattMoltiplica, "LammOcraFattMoltiplica", 0.95);
        dbl(m.LammIndiceOcra, "LammIndiceOcra", 13.775);
        // The apostrophe checks the quoting: the SQL text must carry it doubled, and the value
        // read back must have it single again.
        txt(m.LammOcraAttivita, "LammOcraAttivita", QStringLiteral("Montaggio dell'asse"));
        // Names in index order for an accessor that counts from 1: LammIndSchede(3) gets 103 and
        // belongs to LammOcraForzaA, at position 2 here.
        const char* schede[] = {"LammOcraRecupero", "LammOcraFrequenza", "LammOcraForzaA", "LammOcraForzaB",
                                "LammOcraForzaC", "LammOcraPosturaA", "LammOcraPosturaB", "LammOcraPosturaC",
                                "LammOcraPosturaD", "LammOcraPosturaE", "LammOcraComplementA", "LammOcraComplementB",
                                "LammOcraIndForzaA", "LammOcraIndForzaB", "LammOcraIndForzaC", "LammOcraIndPostura"};
        for (int i = 1; i <= 16; ++i) i16(m.LammIndSchede(i), schede[i - 1], 100 + i);
        // Twelve values against the sixteen indices above, since the LammOcraInd columns have no
        // value of their own. LammValSchede(12) gets 12.5, which the update text is later expected
        // to show for LammOcraValComplementB.
        const char* valori[] = {"LammOcraValRecupero", "LammOcraValFrequenza", "LammOcraValForzaA",
                                "LammOcraValForzaB", "LammOcraValForzaC", "LammOcraValPosturaA",
                                "LammOcraValPosturaB", "LammOcraValPosturaC", "LammOcraValPosturaD",
                                "LammOcraValPosturaE", "LammOcraValComplementA", "LammOcraValComplementB"};
        for (int i = 1; i <= 12; ++i) dbl(m.LammValSchede(i), valori[i - 1], i + 0.5);
        return attesi;
    }

    // The cleared record as the statement the record would insert.
    static QString Azzerato(qint32 id, qint32 ditta)
    {
        cMMCLavoratori z;
        z.Reimposta();
        // The ids are set after Reimposta, so the clearing cannot overwrite them.
        z.LammLavoId = id;
        z.LammDittaCod = ditta;
        return z.TestoInsert();
    }
};

TEST_F(MMCTest, OgniColonnaScrittaERilettaUguale)
{
    cMMCLavoratori m;
    const auto attesi = Riempi(m);
    // 20 single columns up to LammIndiceNiosh, 9 + 12 from the suffix loop, 12 more single ones,
    // then 16 and 12 for the two indexed groups: 81.
    ASSERT_EQ(attesi.size(), 81);
    m.Inserisci();
    ASSERT_EQ(m.StatoOper(), 0);

    // Each property went to its own column.
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT * FROM Lavoratori_MMC"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.FieldCount(), 81);
    // The table's order is not that of the update text, which starts with LammDittaCod and puts
    // LammOcraValore after the indexed values.
    for (int i = 0; i < rs.FieldCount(); ++i)
        EXPECT_EQ(rs.FieldInfo(i).Name, attesi[i].first) << "column order, position " << i + 1;
    // Reading the columns without Leggi matters: if Inserisci and Leggi swapped the same two
    // columns, the record would still come back equal and only this loop would notice.
    for (const auto& [col, valore] : attesi) {
        const QVariant v = rs.Fields(col);
        if (valore.typeId() == QMetaType::QString)
            EXPECT_EQ(v.toString(), valore.toString()) << qPrintable(col);
        else
            EXPECT_DOUBLE_EQ(v.toDouble(), valore.toDouble()) << qPrintable(col);
    }

    // Read back: every property as written (the insert statement shows them all).
    cMMCLavoratori l;
    // With 1 as second argument a missing row is reported in a message box, with 0 it is silent. A
    // row that is found sets TipoOper to 2.
    ASSERT_TRUE(l.Leggi(QStringLiteral("12"), 1));
    EXPECT_EQ(l.TipoOper, 2);
    EXPECT_EQ(l.TestoInsert(), m.TestoInsert());
    EXPECT_DOUBLE_EQ(l.LammNumGesti, 2.5);
    EXPECT_EQ(l.LammAreaSnook, QStringLiteral("Area Gialla "));
    EXPECT_EQ(l.LammOcraAttivita, QStringLiteral("Montaggio dell'asse"));
    // Decimals need a point in the SQL text; a comma would split 1.25 into two values.
    EXPECT_TRUE(m.TestoInsert().contains(QStringLiteral(", 1.25, ")));

    // An update of the loaded row touches that row only and keeps its key.
    cMMCLavoratori altro;
    // The second row starts with the same 1.25 and 6 as the first, so an update without its
    // condition would make the count for 0.5 come out as 2.
    Riempi(altro);
    altro.LammLavoId = 13;
    altro.Inserisci();
    l.LammIndiceNiosh = 0.5;
    l.LammOcraDurataLavori = 2;
    l.Aggiorna(QStringLiteral("12"), NomeUtente);
    ASSERT_EQ(l.StatoOper(), 0);
    EXPECT_EQ(l.LammLavoId, 12);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC WHERE LammIndiceNiosh = 0.5")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC WHERE LammLavoId = 12 AND LammOcraDurataLavori = 2")), 1);
    // The key is among the assigned columns, so the record's own LammLavoId goes into the text.
    // With a null argument the text ends at the last assignment, with no WHERE clause.
    EXPECT_TRUE(l.TestoUpdate(QString()).startsWith(
        QStringLiteral("UPDATE Lavoratori_MMC SET LammDittaCod = 7, LammLavoId = 12, LammSessoEta = 2, ")));
    EXPECT_TRUE(l.TestoUpdate(QString()).endsWith(QStringLiteral(
        "LammOcraValComplementB = 12.5, LammOcraValore = 14.5, LammOcraDurataLavori = 2, LammOcraFattMoltiplica = 0.95, "
        "LammIndiceOcra = 13.775, LammOcraAttivita = 'Montaggio dell''asse'")));
}

TEST_F(MMCTest, LetturaSenzaRigaLasciaIlRecordAzzerato)
{
    cMMCLavoratori m;
    EXPECT_EQ(m.LammSessoEta, 0); // a new instance is not cleared
    // The record is filled first so that any value Leggi failed to clear would show in the
    // comparison.
    Riempi(m);
    EXPECT_FALSE(m.Leggi(QStringLiteral("57"), 0));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    // Both ids end at 0 too: after a failed Leggi the record does not keep the id that was asked
    // for.
    EXPECT_EQ(m.TestoInsert(), Azzerato(0, 0));
    EXPECT_EQ(m.LammSessoMani(3), -1);
    EXPECT_EQ(m.LammOcraAttivita, QStringLiteral("0"));
    EXPECT_TRUE(m.LammAreaOcra.isEmpty());
    EXPECT_EQ(m.TipoOper, 0);
    EXPECT_EQ(m.StatoOper(), 3);

    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(m.Leggi(QStringLiteral("57"), 1));
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Valutazione MMC inesistente")});

    // Unlike Leggi, RecordTrovato leaves the id it looked for in the record even when there is no
    // row.
    EXPECT_FALSE(m.RecordTrovato(QStringLiteral("57")));
    EXPECT_EQ(m.LammLavoId, 57);
    // The cleared values, as the evaluation window stores them for a new worker.
    m.Reimposta();
    m.LammLavoId = 57;
    m.LammDittaCod = 3;
    m.Inserisci();
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC WHERE LammSessoEta = -1 AND LammGiudizio = -1 AND "
                                   "LammSessoManiS = -1 AND LammDistanzaT = -1 AND LammFrequenzaP = -1 AND "
                                   "LammOcraAttivita = '0' AND LammAreaNiosh = '' AND LammIndiceOcra = 0")),
              1);
}

TEST_F(MMCTest, IndiciFuoriIntervalloDannoErrore9)
{
    cMMCLavoratori m;
    // The accessors return references, so the range check has to happen before the assignment;
    // each case is tried as a read and as a write. Valid indices start at 1 and end at 2, 3, 12 or
    // 16, depending on the property.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> casi = {
        {"LammSessoMani(0)", [&](bool s) { if (s) m.LammSessoMani(0) = 1; else (void)m.LammSessoMani(0); }},
        {"LammSessoMani(4)", [&](bool s) { if (s) m.LammSessoMani(4) = 1; else (void)m.LammSessoMani(4); }},
        {"LammFiApplicata(3)", [&](bool s) { if (s) m.LammFiApplicata(3) = 1; else (void)m.LammFiApplicata(3); }},
        {"LammFmIndRischio(0)", [&](bool s) { if (s) m.LammFmIndRischio(0) = 1; else (void)m.LammFmIndRischio(0); }},
        {"LammIndSchede(17)", [&](bool s) { if (s) m.LammIndSchede(17) = 1; else (void)m.LammIndSchede(17); }},
        {"LammValSchede(0)", [&](bool s) { if (s) m.LammValSchede(0) = 1; else (void)m.LammValSchede(0); }},
        {"LammValSchede(13)", [&](bool s) { if (s) m.LammValSchede(13) = 1; else (void)m.LammValSchede(13); }},
    };
    // Taken before the bad indices, to show that no refused write reached a neighbouring element.
    const QString prima = m.TestoInsert();
    for (const auto& [nome, prova] : casi) {
        for (bool scrittura : {false, true}) {
            try {
                prova(scrittura);
                // Reached only when the accessor did not throw.
                ADD_FAILURE() << nome << (scrittura ? " scrittura" : " lettura") << ": nessun errore";
            } catch (const platform::Errore& e) {
                EXPECT_EQ(e.Number(), 9) << nome;
            }
        }
    }
    EXPECT_EQ(m.TestoInsert(), prima);
    // The ends of each range are valid.
    m.LammSessoMani(1) = 4;
    m.LammFrequenza(3) = 5;
    m.LammFmRaccomandata(2) = 80;
    m.LammIndSchede(16) = 2;
    m.LammValSchede(12) = 3;
    EXPECT_TRUE(m.TestoInsert().contains(QStringLiteral("LammFmRaccomandataT")));
}

TEST_F(MMCTest, DurataArrotondataAlPariEForzeRaccomandate)
{
    cMMCLavoratori m;
    struct Caso {
        double scritto;
        double letto;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding up would give 3
    // and 4 and truncation 2 and 3.
    for (const Caso& c : {Caso{2.5, 2}, Caso{3.5, 4}, Caso{2.4, 2}, Caso{-0.5, 0}, Caso{7, 7}}) {
        m.LammOcraDurataLavori = c.scritto;
        EXPECT_EQ(double(m.LammOcraDurataLavori), c.letto) << c.scritto;
    }
    m.Reimposta();
    m.LammLavoId = 4;
    m.LammFiRaccomandata(1) = 120;
    m.LammFmRaccomandata(1) = 80;
    m.Inserisci();
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC WHERE LammFiRaccomandataS = 120 AND LammFmRaccomandataS = 80")), 1);
}

TEST_F(MMCTest, CopiaValutazioneTraLavoratori)
{
    cMMCLavoratori m;
    Riempi(m);
    m.Inserisci(); // worker 12, company 7
    ASSERT_EQ(m.StatoOper(), 0);

    cMMCLavoratori c;
    EXPECT_EQ(c.CopiaValutazione(12, 57), 0);
    cMMCLavoratori sorgente, copia;
    ASSERT_TRUE(sorgente.Leggi(QStringLiteral("12"), 0));
    ASSERT_TRUE(copia.Leggi(QStringLiteral("57"), 0));
    EXPECT_EQ(copia.LammDittaCod, 7);
    // The worker id is the one permitted difference; once it is levelled, the two insert texts
    // must match, company included.
    copia.LammLavoId = 12;
    EXPECT_EQ(copia.TestoInsert(), sorgente.TestoInsert());

    // A target that already has its row: the key refuses, the row stays.
    dialoghi.Rispondi(ui::vbOK);
    // Worker 57 got its row from the first copy, so this insert hits an existing key and the
    // result is 1.
    EXPECT_EQ(c.CopiaValutazione(12, 57), 1);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC")), 2);

    // A source without a row: nothing is inserted for the target.
    const qint32 senza = 99, nuovo = 58;
    // A failed read leaves a cleared record, so going on to the insert would store an empty
    // evaluation for worker 58.
    EXPECT_EQ(c.CopiaValutazione(senza, nuovo), 3);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC WHERE LammLavoId = 58")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC")), 2);
}

TEST_F(MMCTest, EliminaSenzaDomandaEConDomanda)
{
    cMMCLavoratori m;
    Riempi(m);
    m.Inserisci();
    dialoghi.Rispondi(ui::vbNo);
    // The last argument decides whether the user is asked: 1 asks and a No ends with state 2, 0
    // deletes at once.
    m.EliminaRecord(QStringLiteral("12"), NomeUtente, 1);
    EXPECT_EQ(m.StatoOper(), 2);
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Confermi la cancellazione della valutazione MMC?")});
    m.EliminaRecord(QStringLiteral("12"), NomeUtente, 0);
    EXPECT_EQ(m.StatoOper(), 0);
    EXPECT_EQ(m.TipoOper, 3);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC")), 0);
    // A worker never evaluated: nothing to delete, nothing shown.
    m.EliminaRecord(QStringLiteral("31"), NomeUtente, 0);
    // Deleting no row counts as done, unlike reading one that is missing, which gives 3.
    EXPECT_EQ(m.StatoOper(), 0);
    // Still the one box from the refused deletion; both silent calls added none.
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
}

} // namespace
