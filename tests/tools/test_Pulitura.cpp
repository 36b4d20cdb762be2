/*
 * Fills the settings store, runs the reset tool and checks what was removed, what was kept and
 * which message appeared. The single test goes through its outcomes in order: settings removed,
 * nothing left to remove, removal failed. The second relies on the first having removed the
 * section, so the stages cannot be swapped.
 */
#include "platform/settings/settings.h"
#include "tests/support/fixture.h"
#include "tools/reset/Pulitura.h"

using namespace tavro::test;
namespace ui = platform::ui;
namespace settings = platform::settings;

namespace {

// Adds nothing to TestBase but the suite name; the base redirects the configuration folder, so the
// test starts from an empty one.
class Pulitura : public TestBase {};

// The three outcomes, each in its one box.
TEST_F(Pulitura, TreEsiti)
{
    // The main program's data settings, and sections that must stay.
    settings::SaveSetting(QStringLiteral("Davenor\\TAVRO"), QStringLiteral("OpzioniDati"), QStringLiteral("DirDati"),
                          QStringLiteral("/dati/"));
    settings::SaveSetting(QStringLiteral("Davenor\\TAVRO"), QStringLiteral("OpzioniDati"), QStringLiteral("DataBase"),
                          QStringLiteral("Tavro.Mdb"));
    // Same application key but another section: it must survive, which shows that the removal is
    // limited to OpzioniDati.
    settings::SaveSetting(QStringLiteral("Davenor\\TAVRO"), QStringLiteral("Indici"), QStringLiteral("Campo"),
                          QStringLiteral("2"));
    // A key nested below the application's own must survive as well, so removing the whole branch
    // would fail the test.
    settings::SaveSetting(QStringLiteral("Davenor\\TAVRO\\frmAziende"), QStringLiteral("Posizioni"),
                          QStringLiteral("Top"), QStringLiteral("120"));

    // The answer is queued before the call because the box asks for it while Esegui runs; one left
    // unused would fail TearDown.
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_EQ(Tavroreset::Esegui(), 0);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Operazione di pulitura effettuata con successo."));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbInformation);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Tavroreset"));
    EXPECT_FALSE(settings::EsisteSezione(QStringLiteral("Davenor\\Tavro"), QStringLiteral("OpzioniDati")));
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Davenor\\TAVRO"), QStringLiteral("Indici"), QStringLiteral("Campo")),
              QStringLiteral("2"));
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Davenor\\TAVRO\\frmAziende"), QStringLiteral("Posizioni"),
                                   QStringLiteral("Top")),
              QStringLiteral("120"));

    // A second run finds nothing to remove.
    dialoghi.Azzera();
    // Azzera has emptied the record of boxes, so the size is 1 again and index 0 is the box of
    // this run.
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_EQ(Tavroreset::Esegui(), 1);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QStringLiteral("Impostazioni iniziali non presenti, impossibile effettuare la pulitura."));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbCritical);

    // A settings file that could not be rewritten (a root user writes any
    // file, so the outcome is given here).
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    // The outcome is passed straight to the step that shows it, so no settings are touched. The
    // return code is 1 as for missing settings; only the text tells the two apart.
    EXPECT_EQ(Tavroreset::MostraEsito(modRegedit::EsitoCancellazione::NonCancellata), 1);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Si sono verificati errori durante l'operazione di pulitura.\n"
                                                           "Contattare il fornitore del software."));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbCritical);
}

} // namespace
