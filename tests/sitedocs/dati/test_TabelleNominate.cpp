// The tables the site chapters name, against the manifest and the built
// templates of sitedocs/templates/10.
#include "sitedocs/dati/DocumentoCantiere.h"
#include "tests/documents/dati/tabelle_nominate.h"

TEST(TabelleNominate, DeiCantieriNelManifestoENeiModelli)
{
    tavro::test::VerificaTabelleNominate(QStringLiteral("sitedocs"), sitedocs::TabelleNominate);
}
