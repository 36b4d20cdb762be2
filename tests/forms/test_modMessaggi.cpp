/*
 * Runs RiempiOperatoriFiltro over a table of field types and formats, then reads back the
 * operators listed and the state of the value field. One combo and one field serve all the cases
 * in turn, so a call must also undo what the previous one left.
 */
#include "forms/modMessaggi.h"
#include "forms/usrText.h"
#include "tests/support/fixture.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

class OperatoriFiltro : public tavro::test::TestBase {};

TEST_F(OperatoriFiltro, PerTipoDiCampo)
{
    QComboBox operatori;
    usrText valore;
    const struct {
        short tipo;
        const char* formato;
        QStringList attesi;
        bool abilitato;
        short allineamento; // left to the preset: numbers right, text left
        bool visibile;
    } casi[] = {
        {0, "", {"Inizia  Con", "Termina Con", "Contiene", "Diverso da", "=", ">", ">=", "<", "<=", "Compreso"}, true, 0, true},
        {4, "", {"Si", "No", "Tutti"}, false, 0, true},
        {1, "dd/mm/yyyy", {"=", ">", ">=", "<", "<="}, true, 0, true},
        {1, "#,##0", {"=", ">", ">=", "<", "<="}, true, 1, true},
        {1, "#,##0.00", {"=", ">", ">=", "<", "<="}, true, 1, true},
        {1, "", {}, false, 0, false}, // a format with no recognised sign
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.formato);
        modMessaggi::RiempiOperatoriFiltro(&operatori, &valore, c.tipo, QString::fromLatin1(c.formato));
        QStringList voci;
        for (int i = 0; i < operatori.count(); ++i) voci << operatori.itemText(i);
        EXPECT_EQ(voci, c.attesi);
        // A filled list starts on its first operator. An empty one has no current entry, which Qt
        // reports as -1.
        EXPECT_EQ(operatori.currentIndex(), c.attesi.isEmpty() ? -1 : 0);
        EXPECT_EQ(valore.Visible(), c.visibile);
        // With the field hidden, its enabled state and alignment are left unchecked.
        if (!c.visibile) continue;
        EXPECT_EQ(valore.Enabled(), c.abilitato);
        EXPECT_EQ(valore.alignment(), c.allineamento);
    }
}

} // namespace
