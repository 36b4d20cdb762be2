// The texts of a machine's CE marking and periodic-check codes: the lookup and
// the statement expression the grids and the site documents read agree.
#include "company/dati/cMacchinari.h"
#include "tests/core/dbcore.h"

using namespace tavro::test;

namespace {

using MacchinariTest = DbCore;

TEST_F(MacchinariTest, TestiDeiCodiciUgualiNelCodiceENelleIstruzioni)
{
    struct Caso {
        const char* codice;
        const char* marchio;
        const char* verifiche;
        const char* entrambi;
    };
    // The lookup is case-sensitive, so "s" has no text here. "C" has a text only as a marking and
    // "O" only as a check; Entrambi knows both, and an unknown or empty code gives an empty text.
    const Caso casi[] = {
        {"S", "Si", "Si", "Si"},
        {"N", "No", "No", "No"},
        {"C", "Conforme R.E.S.", "", "Conforme R.E.S."},
        {"O", "", "Omologazione", "Omologazione"},
        {"s", "", "", ""},
        {"X", "", "", ""},
        {"", "", "", ""},
    };
    // The statement ends at "AttrId = " so that the loop can append the key of the row it has just
    // stored. The marking text comes back as field 0 and the check text as field 1.
    const QString sql = QStringLiteral("SELECT ") +
                        SqlTestoCodiceAttrezzatura(QStringLiteral("AttrMarchioCE"), CodiciAttrezzatura::MarchioCE) +
                        QStringLiteral(" AS DesCe, ") +
                        SqlTestoCodiceAttrezzatura(QStringLiteral("AttrVerifichePer"), CodiciAttrezzatura::VerifichePer) +
                        QStringLiteral(" AS DesVer FROM Attrezzature_Macchinari WHERE AttrId = ");
    for (const Caso& c : casi) {
        const QString codice = QString::fromLatin1(c.codice);
        EXPECT_STREQ(TestoCodiceAttrezzatura(codice, CodiciAttrezzatura::MarchioCE), c.marchio) << c.codice;
        EXPECT_STREQ(TestoCodiceAttrezzatura(codice, CodiciAttrezzatura::VerifichePer), c.verifiche) << c.codice;
        EXPECT_STREQ(TestoCodiceAttrezzatura(codice, CodiciAttrezzatura::Entrambi), c.entrambi) << c.codice;

        // The same code goes into both columns of a new row, and the key that Inserisci leaves in
        // AttrId selects exactly that row.
        cMacchinari m;
        m.AttrDittaCod = 1;
        m.AttrDes = QStringLiteral("Sega");
        m.AttrMarchioCE = codice;
        m.AttrVerifichePer = codice;
        m.Inserisci();
        ASSERT_EQ(m.StatoOper(), 0);
        auto rs = ConnessioneDati->Execute(sql + QString::number(m.AttrId));
        ASSERT_FALSE(rs.Eof());
        // The database compares texts without case: a grid reads "s" as "S".
        const QString maiuscolo = codice.toUpper();
        // The expected text comes from the upper-case code. For "s" the lookup above gave an empty
        // text, but the statement must give "Si", as it does for "S".
        EXPECT_EQ(rs.Fields(0).toString(),
                  QString::fromUtf8(TestoCodiceAttrezzatura(maiuscolo, CodiciAttrezzatura::MarchioCE)))
            << c.codice;
        EXPECT_EQ(rs.Fields(1).toString(),
                  QString::fromUtf8(TestoCodiceAttrezzatura(maiuscolo, CodiciAttrezzatura::VerifichePer)))
            << c.codice;
    }
    // The lists keep the order of the table above and leave out the code that belongs to the other
    // column: no "Omologazione" among the markings, no "Conforme R.E.S." among the checks.
    EXPECT_EQ(TestiCodiciAttrezzatura(CodiciAttrezzatura::MarchioCE),
              (QStringList{QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("Conforme R.E.S.")}));
    EXPECT_EQ(TestiCodiciAttrezzatura(CodiciAttrezzatura::VerifichePer),
              (QStringList{QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("Omologazione")}));
}

} // namespace
