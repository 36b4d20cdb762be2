#include "core/ModStaTabelle.h"
#include "forms/modMessaggi.h"
#include "forms/usrText.h"
#include "tests/core/dbcore.h"

#include <QComboBox>

using namespace tavro::test;

namespace {

class ListeIdTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        // The owning subsystems' tables, when their schema does not have them yet.
        for (const char* ddl : {"CREATE TABLE IF NOT EXISTS Rel_Lavo_Attr (RelaCodCant INTEGER, RelaImprPrinc INTEGER, "
                                "RelaImprSub INTEGER, RelaLavoId INTEGER, RelaAttrId INTEGER)",
                                "CREATE TABLE IF NOT EXISTS Lavoratori_Tavro (LavoId INTEGER PRIMARY KEY, LavoDittaCod INTEGER)",
                                "CREATE TABLE IF NOT EXISTS Attrezzature_Macchinari (AttrId INTEGER PRIMARY KEY, AttrDittaCod INTEGER)"})
            ConnessioneDati->Execute(QString::fromLatin1(ddl));
    }
    void Esegui(const QString& sql) { ConnessioneDati->Execute(sql); }
};

TEST_F(ListeIdTest, IdGiaCollegatiAlSubappaltatore)
{
    for (int id : {3, 7, 12, 20}) Esegui(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod) VALUES (%1, 50)").arg(id));
    Esegui(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod) VALUES (30, 51)"));
    const char* link[] = {
        "1, 10, 50, 7, 0", "1, 10, 50, 3, 0", "1, 10, 50, 12, 0",
        "1, 10, 50, 99, 0",  // worker deleted meanwhile
        "1, 11, 50, 20, 0",  // another principal
        "1, 10, 50, 30, 0",  // a worker of another company
        "2, 10, 50, 20, 0",  // another site
        "1, 10, 50, 0, 5",   // an equipment row
    };
    for (const char* v : link)
        Esegui(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) "
                              "VALUES (%1)").arg(QString::fromLatin1(v)));
    Esegui(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrId, AttrDittaCod) VALUES (5, 50)"));

    EXPECT_EQ(ModStaTabelle::ElencoLavoratoriImpresa(1, 10, 50), QStringLiteral("3,7,12"));
    EXPECT_EQ(ModStaTabelle::ElencoLavoratoriImpresa(1, 11, 50), QStringLiteral("20"));
    EXPECT_EQ(ModStaTabelle::ElencoLavoratoriImpresa(1, 10, 60), QString());
    EXPECT_EQ(ModStaTabelle::ElencoAttrezzatureImpresa(1, 10, 50), QStringLiteral("5"));
    EXPECT_TRUE(TestoSQL.contains(QStringLiteral("RelaAttrId <> 0")));
}

TEST_F(ListeIdTest, OperatoriDelFiltroPerTipoDiCampo)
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
        {0, "", {"Inizia  Con", "Termina Con", "Contiene", "Diverso da", "=", ">", ">=", "<", "<=", "Compreso"},
         true, 0, true},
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
        EXPECT_EQ(operatori.currentIndex(), c.attesi.isEmpty() ? -1 : 0);
        EXPECT_EQ(valore.Visible(), c.visibile);
        if (!c.visibile) continue;
        EXPECT_EQ(valore.Enabled(), c.abilitato);
        EXPECT_EQ(valore.alignment(), c.allineamento);
    }
}

} // namespace
