/*
 * Runs SQL batches through ModClassi on the fixture's database, then takes a small cRecord
 * subclass through insert, copy, read and update. A batch is one string cut at "[]", and it takes
 * effect as a whole or not at all. Replies to message boxes are queued in dialoghi before the call
 * that shows them. The tests check the returned code and also, through Conta, what really reached
 * the tables.
 */
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "tests/core/dbcore.h"

#include <QSet>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class ModClassiTest : public DbCore {};

TEST_F(ModClassiTest, UnLottoCheFallisceAlSecondoComandoNonLasciaNulla)
{
    const long prima = Conta(QStringLiteral("Comuni"));
    // 77 is a marker: a failed batch must leave the caller's key variable as it was.
    long chiave = 77;
    dialoghi.Rispondi(ui::vbOK);
    const int esito = ModClassi::EseguiSQL(
        *ConnessioneDati,
        QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes) VALUES ('ZZ03', 'Uno')[]INSERT INTO Inesistente VALUES (1)"),
        1, QStringLiteral("Comuni"), &chiave);
    EXPECT_EQ(esito, 1);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbExclamation);
    // The first INSERT is valid on its own, so an unchanged count shows that it was rolled back
    // together with the failing second one.
    EXPECT_EQ(Conta(QStringLiteral("Comuni")), prima);
    EXPECT_EQ(chiave, 77);
    // Level 0 means that the failure path closed the transaction it had opened.
    EXPECT_EQ(ConnessioneDati->LivelloTransazione(), 0);
}

TEST_F(ModClassiTest, LottiVuotiSeparatoriNeiTestiENuovaChiave)
{
    EXPECT_EQ(ModClassi::EseguiSQL(*ConnessioneDati, QString()), 0);
    // "[]" inside a literal is text, not a separator.
    EXPECT_EQ(ModClassi::EseguiSQL(*ConnessioneDati,
                                   QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes) VALUES ('ZZ04', 'a[]b')[]"
                                                  "UPDATE Comuni SET ComuProv = 'XX' WHERE ComuDes = 'a[]b'")),
              0);
    // One matching row proves that both statements ran and that the literal 'a[]b' reached the
    // database uncut.
    EXPECT_EQ(Conta(QStringLiteral("Comuni WHERE ComuDes = 'a[]b' AND ComuProv = 'XX'")), 1);
    // A separator at the end leaves an empty statement, which fails.
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_EQ(ModClassi::EseguiSQL(*ConnessioneDati, QStringLiteral("DELETE FROM Comuni WHERE ComuCod = 'ZZ04'[]")), 1);
    // The DELETE was valid, yet the row is still there: the failure of the empty last statement
    // undid it.
    EXPECT_EQ(Conta(QStringLiteral("Comuni WHERE ComuCod = 'ZZ04'")), 1);

    // The key is assigned by the database here, so EseguiSQL has to hand it back through the
    // pointer: 1 for the first row, 2 for the second.
    ConnessioneDati->Execute(QStringLiteral("CREATE TABLE Prove (ProvId INTEGER PRIMARY KEY AUTOINCREMENT, ProvDes TEXT(50))"));
    long chiave = 0;
    ASSERT_EQ(ModClassi::EseguiSQL(*ConnessioneDati, QStringLiteral("INSERT INTO Prove (ProvDes) VALUES ('x')"), 1,
                                   QStringLiteral("Prove"), &chiave),
              0);
    EXPECT_EQ(chiave, 1);
    ASSERT_EQ(ModClassi::EseguiSQL(*ConnessioneDati, QStringLiteral("INSERT INTO Prove (ProvDes) VALUES ('y')"), 1,
                                   QStringLiteral("Prove"), &chiave),
              0);
    EXPECT_EQ(chiave, 2);

    // A 16-bit statement counter: 32 768 statements run, one more fails before any runs.
    const QString uno = QStringLiteral("SELECT 1");
    // Counted from 0, the last of 32768 statements is number 32767, the highest a signed 16-bit
    // value holds; the INSERT put in front below makes one too many.
    QStringList lotto(32768, uno);
    EXPECT_EQ(ModClassi::EseguiSQL(*ConnessioneDati, lotto.join(QStringLiteral("[]"))), 0);
    lotto.prepend(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes) VALUES ('ZZ05', 'Troppi')"));
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_EQ(ModClassi::EseguiSQL(*ConnessioneDati, lotto.join(QStringLiteral("[]"))), 1);
    EXPECT_EQ(Conta(QStringLiteral("Comuni WHERE ComuCod = 'ZZ05'")), 0);

    // The doubled quote does not end the literal, so the "[]" after it is still text. Double
    // quotes protect it too, which leaves the one after b as the only separator.
    EXPECT_EQ(ModClassi::DividiBatch(QStringLiteral("a 'it''s []' b[]c \"[]\"")),
              (QStringList{QStringLiteral("a 'it''s []' b"), QStringLiteral("c \"[]\"")}));
}

TEST_F(ModClassiTest, VirgolaInPuntoEHaRighe)
{
    const struct {
        QVariant valore;
        const char* atteso;
    } casi[] = {{QString(), ""}, {QVariant(), ""}, {0, "0"}, {QStringLiteral("12,5"), "12.5"}, {12.5, "12.5"}, {3, "3"}, {-0.25, "-0.25"}};
    // Null and empty values give empty text, while the number 0 gives "0"; a decimal comma becomes
    // the point that SQL needs.
    for (const auto& c : casi) EXPECT_EQ(ModClassi::VirgolaInPunto(c.valore), QString::fromLatin1(c.atteso));
    EXPECT_FALSE(ModClassi::HaRighe(QString()));
    EXPECT_TRUE(ModClassi::HaRighe(QStringLiteral("SELECT * FROM Regioni")));
    // A statement that fails counts as having no rows, and no reply is queued for a message.
    EXPECT_FALSE(ModClassi::HaRighe(QStringLiteral("SELECT * FROM Nessuna")));
}

// A class with a key the database numbers and reads back, and a copy.
class cProve : public cRecord {
public:
    qint32 ProvId = 0;
    QString ProvDes;
    double ProvPrezzo = 0;
    QString ProvData;
    bool ProvSi = false;
    // Ties the members to their columns, so the inherited operations read and write the fields
    // directly and callers just assign them.
    cProve() : cRecord(QStringLiteral("Prove"), {QStringLiteral("Prova inesistente"), QStringLiteral("Creo?"), QStringLiteral("Cancello?")})
    {
        Chiave(ProvId, "ProvId", AutoNumero::Rileggi);
        Colonna(ProvDes, "ProvDes");
        Colonna(ProvPrezzo, "ProvPrezzo");
        // The member is a QString, so the type must be given: it is what makes an empty text go
        // out as Null and not as ''.
        Colonna(ProvData, "ProvData", Tipo::Data);
        Colonna(ProvSi, "ProvSi");
        // Names the column that Copia marks with "Copia di " in the new row.
        Descrizione(ProvDes);
    }
};

TEST_F(ModClassiTest, ChiaveNumerataDalDatabaseECopia)
{
    ConnessioneDati->Execute(QStringLiteral(
        "CREATE TABLE Prove (ProvId INTEGER PRIMARY KEY AUTOINCREMENT, ProvDes TEXT(50) COLLATE NOCASE, "
        "ProvPrezzo DOUBLE, ProvData DATETIME, ProvSi YESNO NOT NULL DEFAULT 0)"));
    cProve p;
    p.TipoOper = ModClassi::tipoNuovo;
    p.ProvDes = QStringLiteral("D'Angelo");
    p.ProvPrezzo = 12.5;
    p.ProvData = QStringLiteral("05/03/2024");
    p.ProvSi = true;
    p.Inserisci();
    ASSERT_EQ(p.StatoOper(), 0);
    EXPECT_EQ(p.ProvId, 1);
    EXPECT_EQ(p.TipoOper, 1);

    long nuova = 0;
    // Copia writes a second row and returns its key in nuova; p still holds record 1 with its own
    // description.
    p.Copia(QString(), nuova);
    EXPECT_EQ(nuova, 2);
    EXPECT_EQ(p.ProvId, 1);
    EXPECT_EQ(p.ProvDes, QStringLiteral("D'Angelo"));

    cProve q;
    ASSERT_TRUE(q.Leggi(QStringLiteral("2"), 0));
    EXPECT_EQ(q.ProvDes, QStringLiteral("Copia di D'Angelo"));
    EXPECT_DOUBLE_EQ(q.ProvPrezzo, 12.5);
    EXPECT_EQ(q.ProvData, QStringLiteral("05/03/2024"));
    EXPECT_TRUE(q.ProvSi);

    // Empty date and null values: written as Null, read as "" and 0.
    q.ProvData.clear();
    q.Aggiorna(QStringLiteral("2"), NomeUtente);
    ASSERT_EQ(q.StatoOper(), 0);
    EXPECT_EQ(Conta(QStringLiteral("Prove WHERE ProvId = 2 AND ProvData IS NULL")), 1);
    ConnessioneDati->Execute(QStringLiteral("UPDATE Prove SET ProvDes = NULL, ProvPrezzo = NULL WHERE ProvId = 2"));
    ASSERT_TRUE(q.Leggi(QStringLiteral("2"), 0));
    EXPECT_EQ(q.ProvDes, QString());
    EXPECT_EQ(q.ProvPrezzo, 0);
    EXPECT_TRUE(q.RecordTrovato(QStringLiteral("1")));
    EXPECT_FALSE(q.RecordTrovato(QStringLiteral("9")));
}

} // namespace
