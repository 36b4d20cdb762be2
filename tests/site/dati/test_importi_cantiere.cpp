/*
 * Checks the money and man-day calculations of ModCantieri, the count of a principal's activities,
 * and the statements that delete a site. The man-day cases need no database, so they run as a
 * plain test, while the sums and the deletions run against the fixture's tables.
 */
#include "core/Globali.h"
#include "site/dati/EliminaCantiere.h"
#include "site/dati/ImportiCantiere.h"
#include "tests/support/database_programma.h"

using namespace tavro::test;

namespace {

TEST(ImportiCantiere, UominiGiorno)
{
    using U = ModCantieri::UominiGiorno;
    struct Caso {
        double importo, percentuale, costo, lavoratori;
        U::Esito esito;
        qint32 giorni;
    };
    // The days are importo * percentuale / 100 / costo, rounded: 100000 * 35 / 100 / 250 = 140.
    // The number of workers does not divide the result but must not be 0. 10.5 becomes 10 and 11.5
    // becomes 12; 99999.5 rounds to 100000, past the limit of 99999.
    const Caso casi[] = {
        {100000, 35, 250, 4, U::Calcolati, 140}, // the share is a percentage
        {500, 30, 150, 4, U::Calcolati, 1},
        {1000, 25, 300, 1, U::Calcolati, 1},
        {1050, 100, 100, 1, U::Calcolati, 10}, // halves to even
        {1150, 100, 100, 1, U::Calcolati, 12},
        {99999.49, 100, 1, 1, U::Calcolati, 99999},
        {99999.5, 100, 1, 1, U::Eccessivi, 0},
        {1e12, 100, 0.01, 1, U::Eccessivi, 0},
        {500, 30, 150, 0, U::Nessuno, 0}, // the workers must be given
        {0, 30, 150, 4, U::Nessuno, 0},
        {500, 0, 150, 4, U::SenzaOpzioni, 0},
        {500, 30, 0, 4, U::SenzaOpzioni, 0},
        {0, 0, 0, 0, U::SenzaOpzioni, 0}, // the options first: nothing else can help
    };
    for (const Caso& c : casi) {
        const U u = ModCantieri::EntitaUominiGiorno(c.importo, c.percentuale, c.costo, c.lavoratori);
        EXPECT_EQ(u.esito, c.esito) << c.importo << " " << c.costo << " " << c.lavoratori;
        EXPECT_EQ(u.giorni, c.giorni) << c.importo << " " << c.costo << " " << c.lavoratori;
    }
}

class ImportiCantiereDb : public DatabaseProgramma {};

TEST_F(ImportiCantiereDb, OneriEAttivitaDelPrincipale)
{
    auto sql = [](const QString& s) { ConnessioneDati->Execute(s); };
    EXPECT_EQ(ModCantieri::OneriContratto(1, 3), 0.0);
    EXPECT_EQ(ModCantieri::ContaAttivita(1, 3), 0);
    for (const char* riga : {"1, 3, 10.25", "1, 3, 5", "1, 4, 7", "2, 3, 9"})
        sql(QStringLiteral("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainCosto) VALUES (%1)")
                .arg(QLatin1String(riga)));
    for (const char* riga : {"1, 3", "1, 3", "1, 0"})
        sql(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc) VALUES (%1)")
                .arg(QLatin1String(riga)));
    // Site and principal must both match: 10.25 + 5, without the 7 of principal 4 and the 9 of
    // site 2.
    EXPECT_EQ(ModCantieri::OneriContratto(1, 3), 15.25);
    EXPECT_EQ(ModCantieri::ContaAttivita(1, 3), 2);
    EXPECT_EQ(ModCantieri::ContaAttivita(1, 0), 1);
}

TEST_F(ImportiCantiereDb, OgniTabellaDelCantiereHaLaSuaIstruzione)
{
    // Each statement names a table of the schema and its site column.
    const QStringList istruzioni = ModCantieri::IstruzioniEliminaCantiere(42);
    EXPECT_EQ(istruzioni.size(), 13);
    for (const QString& s : istruzioni) {
        EXPECT_TRUE(s.endsWith(QStringLiteral(" = 42"))) << s.toStdString();
        // Running each one proves that its table and column exist; site 42 has no rows, so nothing
        // is deleted.
        EXPECT_NO_THROW(ConnessioneDati->Execute(s)) << s.toStdString();
    }
}

} // namespace
