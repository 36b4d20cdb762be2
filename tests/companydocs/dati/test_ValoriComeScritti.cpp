// Company data holding the text of a placeholder is printed as typed in
// every company document, in cells written before the replacements and in
// values replaced before later chapters replace their own placeholders.
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QFile>
#include <QLocale>

using namespace companydocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

class ValoriAzienda : public tavro::test::DatabaseProgramma {};

TEST_F(ValoriAzienda, SegnapostoNeiDatiStampatiComeScritti)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/22/princ.dat")) << "modelli non costruiti";
    // The first two words of each value are found nowhere else.
    cAziende a;
    a.DittaCod = 12;
    a.DittaRaso = "Fonderie Zefiro <vv_RSPP>";
    a.DittaInd = "Via Borea <vv_DataStampa> 1";
    a.DittaCitta = "Brescia";
    a.DittaProv = "BS";
    a.DittaAttivita = "Fusione Libeccio <vv_persqua>";
    a.DittaRapprLegale = "Sig. Maestrale <vv_NomeAzienda>";
    a.DittaRespServPrev = "Dott. Grecale <vv_datamis>";
    a.DittaMedico = "Dott. Scirocco <ReviN>";
    a.DittaPersQualifRu = "Tecnico Ostro <vv_luogomis>";
    const QStringList valori{a.DittaRaso, a.DittaInd, a.DittaAttivita, a.DittaRapprLegale,
                             a.DittaRespServPrev, a.DittaMedico, a.DittaPersQualifRu};
    QStringList visti;
    for (int modulo : {1, 3, 4, 5, 6, 7, 8, 9, 19, 20, 22}) {
        RapportoProva rapporto;
        auto doc = GeneraDocumento(a, modulo, CartellaBinCostruita(), rapporto);
        ASSERT_TRUE(doc) << modulo << ": " << rapporto.messaggi.join("\n").toStdString();
        const QStringList presenti = tavro::test::ValoriComeScritti(
            tavro::test::TestoConIntestazioni(doc->Percorso()), valori, "modulo " + std::to_string(modulo));
        // the company's name heads every page
        EXPECT_TRUE(presenti.contains(a.DittaRaso)) << modulo;
        visti += presenti;
    }
    for (const QString& v : valori)
        EXPECT_TRUE(visti.contains(v)) << "in nessun documento: " << v.toStdString();
}

} // namespace
