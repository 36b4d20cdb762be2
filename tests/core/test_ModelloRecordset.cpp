/*
 * Reloads a table view through CaricaGriglia while rows are added and deleted, and checks which
 * row is current afterwards and whether the grid is enabled. The third argument selects how the
 * current row is chosen. The steps form a chain: each starts from the current row and the table
 * contents left by the one before.
 */
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "tests/core/dbcore.h"

#include <QTableView>

using namespace tavro::test;

namespace {

class GriglieTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        ConnessioneDati->Execute(QStringLiteral("CREATE TABLE G (Id INTEGER PRIMARY KEY, Des TEXT(10))"));
        for (int i = 1; i <= 10; ++i) ConnessioneDati->Execute(QStringLiteral("INSERT INTO G VALUES (%1, 'r%1')").arg(i));
    }
    // Counts from 1, so a grid without a current cell, whose Qt row is -1, gives 0.
    int Riga() const { return griglia.currentIndex().row() + 1; }
    void Vai(int riga) { griglia.setCurrentIndex(griglia.model()->index(riga - 1, 0)); }
    const QString sql = QStringLiteral("SELECT * FROM G ORDER BY Id");
    QTableView griglia;
};

TEST_F(GriglieTest, LaRigaCorrenteSopravviveAlRicaricamento)
{
    ModClassi::CaricaGriglia(&griglia, sql, 0);
    EXPECT_EQ(Riga(), 1);
    EXPECT_TRUE(griglia.isEnabled());
    EXPECT_FALSE(ModClassi::CaricamentoGriglia);

    Vai(5);
    ModClassi::CaricaGriglia(&griglia, sql, 2);
    EXPECT_EQ(Riga(), 5);

    ConnessioneDati->Execute(QStringLiteral("INSERT INTO G VALUES (11, 'nuova')"));
    // With 1 the last row becomes current, here the one just inserted.
    ModClassi::CaricaGriglia(&griglia, sql, 1);
    EXPECT_EQ(Riga(), 11);

    ConnessioneDati->Execute(QStringLiteral("DELETE FROM G WHERE Id = 11"));
    // Row 11 was current and no longer exists, so the position falls back to the last row, 10.
    ModClassi::CaricaGriglia(&griglia, sql, 3);
    EXPECT_EQ(Riga(), 10);
    Vai(3);
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM G WHERE Id = 3"));
    ModClassi::CaricaGriglia(&griglia, sql, 3);
    // The position is kept, not the record: row 3 now shows Id 4.
    EXPECT_EQ(Riga(), 3);

    ConnessioneDati->Execute(QStringLiteral("DELETE FROM G"));
    ModClassi::CaricaGriglia(&griglia, sql, 3);
    EXPECT_FALSE(griglia.isEnabled());
    // A failing statement: no message, an empty disabled grid, the flag cleared.
    ModClassi::CaricaGriglia(&griglia, QStringLiteral("SELECT * FROM Nessuna"), 0);
    EXPECT_FALSE(griglia.isEnabled());
    EXPECT_FALSE(ModClassi::CaricamentoGriglia);
}

} // namespace
