/*
 * Runs the component check against the libraries installed on the machine and compares its return
 * code, log lines and dialogs. One test takes the required list as it stands; the other alters two
 * entries, so that both kinds of failure appear in a single run. The log goes into the fixture's
 * temporary folder.
 */
#include "tests/support/fixture.h"
#include "tools/comp/Componenti.h"

#include <QFile>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class Componenti : public TestBase {
protected:
    QStringList Righe(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        // Skipping empty parts keeps the newline after the last entry from counting as one more
        // line.
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(Componenti, TuttiPresentiNessunMessaggio)
{
    const QString log = Percorso(QStringLiteral("Setup99.log"));
    EXPECT_EQ(Tavrocomp::Esegui(Tavrocomp::ComponentiRichiesti(), log), 0);
    const QStringList r = Righe(log);
    // Two opening lines, one for each of the three components and a closing one. It is an ASSERT
    // because the checks below index into the list.
    ASSERT_EQ(r.size(), 6) << r.join(u'|').toStdString();
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("Versione sistema: "))) << r[0].toStdString();
    EXPECT_EQ(r[1], QStringLiteral("Lettura versione componenti"));
    EXPECT_TRUE(r[2].startsWith(QStringLiteral("SQLite: 3."))) << r[2].toStdString();
    EXPECT_TRUE(r[3].startsWith(QStringLiteral("libzip: 1."))) << r[3].toStdString();
    EXPECT_EQ(r[4], QStringLiteral("pugixml: presente"));
    EXPECT_EQ(r[5], QStringLiteral("Componenti presenti"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // Every run appends.
    EXPECT_EQ(Tavrocomp::Esegui(Tavrocomp::ComponentiRichiesti(), log), 0);
    EXPECT_EQ(Righe(log).size(), 12);
}

TEST_F(Componenti, MancantiOVecchiNominanoIlPacchetto)
{
    QList<Tavrocomp::Componente> c = Tavrocomp::ComponentiRichiesti();
    // An installed SQLite loads but cannot reach 99.0.0, so it fails on its version, while the
    // library name given to the third entry fails on loading. libzip, left alone between them,
    // shows that a failure does not stop the loop.
    c[0].versioneMinima = QStringLiteral("99.0.0");
    c[2].libreria = QStringLiteral("tavro_assente");
    const QString log = Percorso(QStringLiteral("Setup99.log"));
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_EQ(Tavrocomp::Esegui(c, log), 1);
    const QStringList r = Righe(log);
    ASSERT_EQ(r.size(), 6) << r.join(u'|').toStdString();
    EXPECT_TRUE(r[2].startsWith(QStringLiteral("SQLite: versione 3."))) << r[2].toStdString();
    EXPECT_TRUE(r[2].endsWith(QStringLiteral(", richiesta almeno la 99.0.0"))) << r[2].toStdString();
    EXPECT_TRUE(r[3].startsWith(QStringLiteral("libzip: 1."))) << r[3].toStdString();
    EXPECT_EQ(r[4], QStringLiteral("pugixml: non trovato"));
    // Only the packages of the two failed components are named, in list order and separated by
    // spaces as apt takes them.
    EXPECT_EQ(r[5], QStringLiteral("Componenti non aggiornati, installare: libsqlite3-0 libpugixml1v5"));

    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    const auto& box = dialoghi.Mostrati()[0];
    EXPECT_EQ(box.titolo, QStringLiteral("Tavrocomp"));
    EXPECT_EQ(box.flags, ui::vbExclamation);
    EXPECT_TRUE(box.testo.contains(QStringLiteral("SQLite, pugixml"))) << box.testo.toStdString();
    EXPECT_TRUE(box.testo.contains(QStringLiteral("sudo apt install libsqlite3-0 libpugixml1v5"))) << box.testo.toStdString();
}

} // namespace
