/*
 * Checks that the worker and equipment ids linked to a subcontractor come back as comma-separated
 * text in ascending order. A link row names a site, a principal, a subcontractor and either a
 * worker or a piece of equipment, with 0 in the column not used. Most link rows are near misses,
 * so a condition dropped from the query would show up as an extra id.
 */
#include "core/ModStaTabelle.h"
#include "tests/core/dbcore.h"

using namespace tavro::test;

namespace {

class ModStaTabelleTest : public DbCore {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the statements below already use the
        // connection.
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

TEST_F(ModStaTabelleTest, IdGiaCollegatiAlSubappaltatore)
{
    // All four belong to company 50, so a missing 20 in the first list can only come from the link
    // rows, not from the worker's company.
    for (int id : {3, 7, 12, 20}) Esegui(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod) VALUES (%1, 50)").arg(id));
    Esegui(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod) VALUES (30, 51)"));
    const char* link[] = {
        "1, 10, 50, 7, 0", "1, 10, 50, 3, 0", "1, 10, 50, 12, 0",
        "1, 10, 50, 99, 0", // worker deleted meanwhile
        "1, 11, 50, 20, 0", // another principal
        "1, 10, 50, 30, 0", // a worker of another company
        "2, 10, 50, 20, 0", // another site
        "1, 10, 50, 0, 5",  // an equipment row
    };
    for (const char* v : link)
        Esegui(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) "
                              "VALUES (%1)")
                   .arg(QString::fromLatin1(v)));
    Esegui(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrId, AttrDittaCod) VALUES (5, 50)"));
    // an equipment row numbered 0: the worker links (no equipment, 0) must not reach it
    Esegui(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrId, AttrDittaCod) VALUES (0, 50)"));

    // Links 7, 3 and 12 match and come out sorted, not in the order they were inserted.
    EXPECT_EQ(ModStaTabelle::ElencoLavoratoriImpresa(1, 10, 50), QStringLiteral("3,7,12"));
    EXPECT_EQ(ModStaTabelle::ElencoLavoratoriImpresa(1, 11, 50), QStringLiteral("20"));
    EXPECT_EQ(ModStaTabelle::ElencoLavoratoriImpresa(1, 10, 60), QString());
    // The result is "5" and not "0,5", although equipment 0 exists for the same company.
    EXPECT_EQ(ModStaTabelle::ElencoAttrezzatureImpresa(1, 10, 50), QStringLiteral("5"));
}

} // namespace
