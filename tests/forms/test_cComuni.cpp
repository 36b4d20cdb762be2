// The municipality record, and through it the record base's operations:
// their outcome, their questions and hostile values kept out of statements.
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "forms/cComuni.h"
#include "tests/core/dbcore.h"

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

enum class Op { Leggi,
                LeggiNuovo,
                Elimina,
                Aggiorna };

// One table row: the state before the call, the call with its flag, the scripted answer and the
// expected result. risposta also fixes the number of boxes: 0 means none, any other value exactly
// one.
struct Caso {
    const char* nome;
    bool esiste; // the row is there before the operation
    Op op;
    // 1 lets the operation show its box; with 0 or -1 it goes ahead without asking. A delete that
    // finds no row still shows a box with 0.
    int flag;
    int risposta; // 0: no box expected
    // Null together with an answer stands for ModClassi::TestoRecordInesistente.
    const char* box;
    // Expected TipoOper and StatoOper. In the table TipoOper is 0 with no record, 1 for an
    // accepted creation, 2 for a loaded row and 3 for a delete; StatoOper is 0 for success, 1 for
    // a row that vanished, 2 for a refusal and 3 for a row not found.
    int tipo, stato;
    bool rimane; // the row is there afterwards
};

class ModClassiTest : public DbCore {};

class RecordTest : public DbCore {
protected:
    // Takes a snapshot of the table, one string per row with the columns joined by a bar. The
    // fixed order lets two snapshots be compared directly, and the key comes first so that a row
    // can be recognised by its prefix.
    QStringList Righe()
    {
        QStringList out;
        auto rs = ConnessioneDati->Execute(
            QStringLiteral("SELECT ComuCod, ComuDes, ComuProv, ComuPreTel, ComuCap, ComuReg FROM Comuni ORDER BY ComuCod"));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList r;
            for (int i = 0; i < rs.FieldCount(); ++i) r << rs.Fields(i).toString();
            out << r.join(u'|');
        }
        return out;
    }
};

TEST_F(ModClassiTest, TipoEStatoDelleOperazioni)
{
    const QString inesistente = ModClassi::TestoRecordInesistente;
    const Caso casi[] = {
        {"lettura di un mancante, messaggio", false, Op::Leggi, 1, ui::vbOK, "Comune inesistente", 0, 3, false},
        {"lettura di un mancante, muta", false, Op::Leggi, 0, 0, nullptr, 0, 3, false},
        {"creazione accettata", false, Op::LeggiNuovo, 1, ui::vbYes, "Confermi la creazione del comune?", 1, 3, false},
        {"creazione rifiutata", false, Op::LeggiNuovo, 1, ui::vbNo, "Confermi la creazione del comune?", 0, 2, false},
        {"creazione senza domanda (0)", false, Op::LeggiNuovo, 0, 0, nullptr, 1, 3, false},
        {"creazione senza domanda (-1)", false, Op::LeggiNuovo, -1, 0, nullptr, 1, 3, false},
        {"lettura di un esistente", true, Op::Leggi, 1, 0, nullptr, 2, 0, true},
        {"cancellazione senza conferma (0)", true, Op::Elimina, 0, 0, nullptr, 3, 0, false},
        {"cancellazione senza conferma (-1)", true, Op::Elimina, -1, 0, nullptr, 3, 0, false},
        {"cancellazione rifiutata", true, Op::Elimina, 1, ui::vbNo,
         "Confermi la cancellazione del comune selezionato?", 2, 2, true},
        {"cancellazione di un record sparito", false, Op::Elimina, 0, ui::vbOK, nullptr, 3, 1, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // An earlier case may have left the row behind, so each case starts by removing it and
        // puts it back only if it needs it.
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM Comuni WHERE ComuCod = 'ZZ01'"));
        if (c.esiste)
            ConnessioneDati->Execute(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes) VALUES ('ZZ01', 'Prova')"));
        dialoghi.Azzera();
        cComuni com;
        if (c.op == Op::Elimina) {
            com.Leggi(QStringLiteral("ZZ01"), 0); // the object's own read before a delete
            // Queued after the silent read, so the answer is there for the delete's box.
            if (c.risposta) dialoghi.Rispondi(c.risposta);
            com.EliminaRecord(QStringLiteral("ZZ01"), NomeUtente, c.flag);
        } else {
            if (c.risposta) dialoghi.Rispondi(c.risposta);
            if (c.op == Op::Leggi)
                com.Leggi(QStringLiteral("ZZ01"), c.flag);
            else
                com.LeggiNuovo(QStringLiteral("ZZ01"), NomeUtente, c.flag, 1);
        }
        EXPECT_EQ(com.TipoOper, c.tipo);
        EXPECT_EQ(com.StatoOper(), c.stato);
        EXPECT_EQ(com.ComuCod, QStringLiteral("ZZ01"));
        // An accepted creation leaves no row either: LeggiNuovo only prepares the object, and
        // Inserisci does the writing.
        EXPECT_EQ(Conta(QStringLiteral("Comuni WHERE ComuCod = 'ZZ01'")), c.rimane ? 1 : 0);
        // An assertion that stops the test, because the text check below indexes the first box.
        ASSERT_EQ(dialoghi.Mostrati().size(), c.risposta ? 1u : 0u);
        if (c.risposta) {
            EXPECT_EQ(dialoghi.Mostrati()[0].testo, c.box ? QString::fromUtf8(c.box) : inesistente);
        }
    }
}

// The row disappears between the read and the update. The update must report state 1 with a box,
// and must not put the row back.
TEST_F(ModClassiTest, AggiornamentoDiUnRecordSparitoNonESuccesso)
{
    cComuni com;
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes) VALUES ('ZZ02', 'Prova')"));
    ASSERT_TRUE(com.Leggi(QStringLiteral("ZZ02"), 0));
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM Comuni WHERE ComuCod = 'ZZ02'")); // another user
    com.ComuDes = QStringLiteral("Nuova");
    dialoghi.Rispondi(ui::vbOK);
    com.Aggiorna(QStringLiteral("ZZ02"), NomeUtente);
    EXPECT_EQ(com.StatoOper(), 1);
    EXPECT_EQ(Testi(), QStringList{ModClassi::TestoRecordInesistente});
    EXPECT_EQ(Conta(QStringLiteral("Comuni WHERE ComuCod = 'ZZ02'")), 0);
}

TEST_F(RecordTest, ComuniAndataERitornoConValoriOstili)
{
    const long prima = Conta(QStringLiteral("Comuni"));
    const QStringList fotografia = Righe();
    const QString ostili[] = {QStringLiteral("'; DROP TABLE Opzioni; --"), QStringLiteral("[]"),
                              QStringLiteral("O'Brien"), QStringLiteral("? = ?")};
    int n = 0;
    for (const QString& v : ostili) {
        SCOPED_TRACE(v.toStdString());
        // The counter keeps the keys distinct while the first character stays hostile: '0, [1, O2
        // and ?3.
        const QString chiave = v.left(1) + QString::number(n++); // every column, the key too
        cComuni c;
        dialoghi.Rispondi(ui::vbYes);
        // False even though the creation is accepted: the return value tells whether a stored
        // record was found.
        EXPECT_FALSE(c.LeggiNuovo(chiave, NomeUtente, 1, 1));
        c.ComuDes = c.ComuProv = c.ComuPreTel = c.ComuCap = c.ComuReg = v;
        c.Inserisci();
        ASSERT_EQ(c.StatoOper(), 0);

        // A fresh object, so the values compared come from the database and not from the one that
        // wrote them.
        cComuni l;
        ASSERT_TRUE(l.Leggi(chiave, 0));
        for (const QString* campo : {&l.ComuCod}) EXPECT_EQ(*campo, chiave);
        for (const QString* campo : {&l.ComuDes, &l.ComuProv, &l.ComuPreTel, &l.ComuCap, &l.ComuReg})
            EXPECT_EQ(*campo, v);

        l.ComuDes = v + v;
        l.Aggiorna(chiave, NomeUtente);
        ASSERT_EQ(l.StatoOper(), 0);
        cComuni r;
        ASSERT_TRUE(r.Leggi(chiave, 0));
        EXPECT_EQ(r.ComuDes, v + v);
    }
    EXPECT_EQ(Conta(QStringLiteral("Comuni")), prima + 4);
    EXPECT_EQ(Conta(QStringLiteral("Opzioni")), 0); // still there
    // No other row was touched.
    QStringList dopo = Righe();
    // Drops the four rows added above. The bar in each prefix ends the key, so O2| cannot match a
    // longer code such as O201.
    dopo.removeIf([](const QString& r) { return r.startsWith(QStringLiteral("'0|")) || r.startsWith(QStringLiteral("[1|")) ||
                                                r.startsWith(QStringLiteral("O2|")) || r.startsWith(QStringLiteral("?3|")); });
    EXPECT_EQ(dopo, fotografia);

    cComuni d;
    ASSERT_TRUE(d.Leggi(QStringLiteral("O2"), 0));
    // O2 is the key made from O'Brien. One row fewer than before shows that the delete kept to its
    // key.
    d.EliminaRecord(QStringLiteral("O2"), NomeUtente, 0);
    EXPECT_EQ(d.StatoOper(), 0);
    EXPECT_EQ(Conta(QStringLiteral("Comuni")), prima + 3);
}

TEST_F(RecordTest, LetturaDiUnMancanteSvuotaICampiTranneLaChiave)
{
    cComuni c;
    c.ComuDes = QStringLiteral("vecchio");
    // The failed read clears the old description but keeps the code asked for, which a creation
    // can then use.
    EXPECT_FALSE(c.Leggi(QStringLiteral("QQ99"), 0));
    EXPECT_EQ(c.ComuCod, QStringLiteral("QQ99"));
    EXPECT_TRUE(c.ComuDes.isEmpty());
    // The apostrophe is doubled for SQL, so L'A becomes 'L''A', and the leading space lets the
    // clause follow a table name.
    EXPECT_EQ(c.KeyRicerca(QStringLiteral("L'A")), QStringLiteral(" WHERE ComuCod = 'L''A'"));
    c.Pulisci();
    EXPECT_TRUE(c.ComuCod.isEmpty());
    EXPECT_EQ(c.TipoOper, 0);
}

} // namespace
