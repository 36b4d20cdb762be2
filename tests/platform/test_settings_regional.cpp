#include "platform/regional/regional.h"
#include "platform/settings/settings.h"
#include "platform/ui/dialoghi.h"
#include "tests/support/fixture.h"

#include <QFile>

using namespace platform;

namespace {

class Impostazioni : public tavro::test::TestBase {};

TEST_F(Impostazioni, NomiSenzaMaiuscoleEValoriTesto)
{
    settings::SaveSetting("Davenor\\TAVRO", "OpzioniDati", "DirDati", " /dati/ ");
    EXPECT_EQ(settings::GetSetting("davenor\\tavro", "opzionidati", "DIRDATI"), " /dati/ ");
    EXPECT_EQ(settings::GetSetting("Davenor\\TAVRO", "OpzioniDati", "Manca", "def"), "def");
    settings::SaveSetting("Davenor\\TAVRO\\frmAziende", "Posizioni", "Top", "120");
    EXPECT_EQ(settings::GetSetting("Davenor\\TAVRO\\FRMAZIENDE", "Posizioni", "Top"), "120");
    // Deleting a section leaves the others alone.
    settings::SaveSetting("Davenor\\TAVRO", "Indici", "Campo", "2");
    settings::DeleteSetting("Davenor\\TAVRO", "OpzioniDati");
    EXPECT_EQ(settings::GetSetting("Davenor\\TAVRO", "OpzioniDati", "DirDati"), "");
    EXPECT_EQ(settings::GetSetting("Davenor\\TAVRO", "Indici", "Campo"), "2");
    EXPECT_TRUE(settings::FileImpostazioni("Davenor\\TAVRO").startsWith(Percorso("config")));
}

TEST_F(Impostazioni, ConversioniRegionaliItaliane)
{
    EXPECT_EQ(regional::SeparatoreDecimale(), QChar(','));
    EXPECT_EQ(regional::SeparatoreData(), QChar('/'));
    EXPECT_EQ(regional::SeparatoreOra(), QChar(':'));
    EXPECT_EQ(regional::NumeroATesto(12.5), "12,5");
    EXPECT_EQ(regional::NumeroATesto(3), "3");
    EXPECT_EQ(regional::NumeroATesto(-0.25), "-0,25");

    struct {
        const char* testo;
        std::optional<double> atteso;
    } numeri[] = {
        {"12,5", 12.5},
        {"1.234,5", 1234.5},
        {" -3 ", -3.0},
        {",5", 0.5},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1,2,3", std::nullopt},
        {"0 OR 1=1", std::nullopt},
    };
    for (const auto& c : numeri) EXPECT_EQ(regional::TestoANumero(c.testo), c.atteso) << c.testo;

    struct {
        const char* testo;
        QDate atteso;
    } date[] = {
        {"05/03/2024", QDate(2024, 3, 5)},
        {"5/3/24", QDate(2024, 3, 5)},
        {"1/2/30", QDate(1930, 2, 1)},
        {"31/12/29", QDate(2029, 12, 31)},
        {"31/02/2024", QDate()},
        {"xx", QDate()},
    };
    for (const auto& c : date) {
        auto d = regional::TestoAData(c.testo);
        if (c.atteso.isValid()) {
            ASSERT_TRUE(d) << c.testo;
            EXPECT_EQ(d->date(), c.atteso) << c.testo;
        } else {
            EXPECT_FALSE(d) << c.testo;
        }
    }
    EXPECT_EQ(regional::DataATesto(QDate(2003, 2, 1)), "01/02/2003");
}

TEST(FiltroDialoghi, DalFormatoDelProgrammaAQt)
{
    EXPECT_EQ(ui::FiltroQt("DataBase Microsoft Access (*.mdb)|*.mdb|"), "DataBase Microsoft Access (*.mdb)");
    EXPECT_EQ(ui::FiltroQt("Documenti|*.doc;*.docx|Tutti|*.*"), "Documenti (*.doc *.docx);;Tutti (*.*)");
}

} // namespace
