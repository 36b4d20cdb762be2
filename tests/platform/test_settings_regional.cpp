/*
 * Exercises stored settings, Italian number and date conversion, dialog filters and the
 * single-instance lock. The settings tests write through SaveSetting or SaveSettings and read back
 * with GetSetting, going to the file itself when the question is whether a write took place. The
 * conversions run through tables where an empty optional or an invalid date stands for text that
 * must be refused. The lock test opens the lock file a second time to prove that it is held.
 */
#include "platform/regional/regional.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace platform;

namespace {

class Impostazioni : public tavro::test::TestBase {};

TEST_F(Impostazioni, NomiSenzaMaiuscoleEValoriTesto)
{
    settings::SaveSetting("Davenor\\TAVRO", "OpzioniDati", "DirDati", " /dati/ ");
    // Application, section and key all match whatever their case, while the value comes back
    // exact, with its outer spaces.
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

TEST_F(Impostazioni, PiuChiaviInUnaScritturaENessunaSeNienteCambia)
{
    const QString file = settings::FileImpostazioni("Davenor\\TAVRO\\frmMain");
    settings::SaveSettings("Davenor\\TAVRO\\frmMain", "Posizioni", {"Top", "120", "Left", "300"});
    EXPECT_EQ(settings::GetSetting("Davenor\\TAVRO\\frmMain", "Posizioni", "Top"), "120");
    EXPECT_EQ(settings::GetSetting("Davenor\\TAVRO\\frmMain", "Posizioni", "Left"), "300");
    // The same values again leave the file as it was: a comment added by
    // hand stays (a rewrite drops it).
    QFile f(file);
    // The marker works as a probe: a rewrite would drop it, so finding it at the end proves the
    // file was not written. Closing flushes it before the next save looks at the file.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("; segno\n");
    f.close();
    settings::SaveSettings("Davenor\\TAVRO\\frmMain", "Posizioni", {"Top", "120", "Left", "300"});
    settings::SaveSetting("Davenor\\TAVRO\\frmMain", "Posizioni", "Top", "120");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("; segno\n"));
    f.close();
    // One changed value writes the file.
    settings::SaveSettings("Davenor\\TAVRO\\frmMain", "Posizioni", {"Top", "120", "Left", "310"});
    EXPECT_EQ(settings::GetSetting("Davenor\\TAVRO\\frmMain", "Posizioni", "Left"), "310");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().endsWith("; segno\n"));
}

TEST_F(Impostazioni, ConversioniRegionaliItaliane)
{
    EXPECT_EQ(regional::SeparatoreDecimale(), QChar(','));
    EXPECT_EQ(regional::SeparatoreData(), QChar('/'));
    EXPECT_EQ(regional::SeparatoreOra(), QChar(':'));
    EXPECT_EQ(regional::NumeroATesto(12.5), "12,5");
    EXPECT_EQ(regional::NumeroATesto(3), "3");
    EXPECT_EQ(regional::NumeroATesto(-0.25), "-0,25");

    // The whole text must be one number: a dot groups thousands, so "1.234,5" gives 1234.5, but a
    // second comma or trailing words give no value instead of the leading part.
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

    // Day comes before month. Two-digit years split between 29 and 30: "31/12/29" is 2029,
    // "1/2/30" is 1930. An impossible day such as 31/02 is refused, not rolled into March.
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
            // Stops the test before an empty optional is dereferenced below.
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
    // The input alternates description and patterns between bars. A description already showing
    // its pattern is not given it twice, and the closing bar adds no empty filter.
    EXPECT_EQ(ui::FiltroQt("DataBase Microsoft Access (*.mdb)|*.mdb|"), "DataBase Microsoft Access (*.mdb)");
    EXPECT_EQ(ui::FiltroQt("Documenti|*.doc;*.docx|Tutti|*.*"), "Documenti (*.doc *.docx);;Tutti (*.*)");
}

TEST_F(Impostazioni, UnaSolaIstanza)
{
    // Must be set before the first IstanzaGiaAttiva call, so that the lock file is created in this
    // folder.
    qputenv("XDG_RUNTIME_DIR", Percorso("run").toLocal8Bit());
    QDir().mkpath(Percorso("run"));
    QFile::setPermissions(Percorso("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(shell::IstanzaGiaAttiva(QStringLiteral("ProvaIstanza")));
    // Held: another instance (another open of the file) cannot take it.
    const QByteArray file = QFile::encodeName(Percorso("run") + QStringLiteral("/ProvaIstanza.lock"));
    const int fd = ::open(file.constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file description, so this second open conflicts even within one
    // process; LOCK_NB makes it fail instead of waiting.
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    // The holder asking again is not another instance.
    EXPECT_FALSE(shell::IstanzaGiaAttiva(QStringLiteral("ProvaIstanza")));
}

} // namespace
