// The tables the company chapters name, against the manifests and the built
// templates of companydocs/templates.
#include "companydocs/dati/DocumentoAzienda.h"
#include "tests/documents/dati/tabelle_nominate.h"

TEST(TabelleNominate, DelleAziendeNeiManifestiENeiModelli)
{
    tavro::test::VerificaTabelleNominate(QStringLiteral("companydocs"), companydocs::TabelleNominate);
}
