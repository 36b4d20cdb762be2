// The contents of the site documents give the pages a reader finds in
// LibreOffice's layout, as the company documents' do.
#include "sitedocs/dati/PianiCantiere.h"

#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QFile>

using namespace sitedocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

// Builds two documents of one site with pagination by LibreOffice switched on, has LibreOffice lay
// them out again and compares each contents entry with the page where its heading is found. Popola
// supplies the text, the loop over the modules builds and saves the files, and a single conversion
// then returns their texts in the same order. The test skips itself where the programs are not
// installed.
class IndiceCantiere : public tavro::test::DatabaseProgramma {
protected:
    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }

    // Site 7 under principal 3 with two contractors, their workers and a
    // dozen activities: enough text for the chapters to run over pages.
    void Popola()
    {
        Esegui("INSERT INTO Cantieri (CantCod, CantInd, CantCitta, CantProv, CantCommitt, CantDesAttivita, "
               "CantDesOpere, CantImprPrinc) VALUES (7, 'Via Po 3', 'Asti', 'AT', 'Comune di Asti', 'Nuova scuola', "
               "'Struttura in cemento armato su tre piani', 3)");
        for (auto [cod, raso] : {std::pair{3, "Principale Spa"}, {4, "Edil Nord"}, {5, "Scavi Sud"}}) {
            Esegui("INSERT INTO Aziende (DittaCod, DittaRaso, DittaRapprLegale) VALUES (?, ?, ?)",
                   {cod, raso, QString("Legale ") + raso});
            Esegui("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (7, 3, ?, ?)", {cod, cod == 3 ? -1 : 0});
        }
        // Odd numbers go to contractor 4 and even ones to 5, so both have six activities.
        for (int i = 1; i <= 12; ++i)
            Esegui("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, AttiDataIni, "
                   "AttiDataFine, AttiNote) VALUES (7, 3, ?, ?, #2024-05-01#, #2024-06-30#, ?)",
                   {i % 2 ? 4 : 5, QStringLiteral("Lavorazione %1").arg(i),
                    QStringLiteral("Note della lavorazione %1").arg(i)});
    }
};

TEST_F(IndiceCantiere, NumeriDiPaginaDaLibreOffice)
{
    if (platform::wordproc::ProgrammaImpaginazione().isEmpty())
        GTEST_SKIP() << "LibreOffice non installato";
    ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/10/MO10.dat")) << "modelli non costruiti";
    // A named object, so it lives until the test ends and covers both builds; the log line checked
    // in the loop shows that the layout step ran.
    const tavro::test::Ambiente impagina("TAVRO_IMPAGINAZIONE", "1");
    Popola();
    QStringList docx;
    for (int modulo : {10, 2}) {
        Richiesta richiesta;
        richiesta.modulo = modulo;
        richiesta.cantiere = 7;
        richiesta.principale = 3;
        RapportoProva rapporto;
        auto doc = GeneraDocumentoCantiere(richiesta, CartellaBinCostruita(), rapporto);
        ASSERT_TRUE(doc) << modulo << ": " << rapporto.messaggi.join("\n").toStdString();
        EXPECT_TRUE(rapporto.log.contains(" Impaginazione del documento con LibreOffice .....")) << modulo;
        // The proposed name differs by module, so the second document does not overwrite the first
        // before both are converted.
        docx << Percorso(NomeProposto(modulo, 7));
        doc->SalvaCome(docx.last());
    }
    bool saltato = false;
    const QStringList testi = tavro::test::TestiDaLibreOffice(docx, Percorso(""), saltato);
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    for (int i = 0; i < testi.size(); ++i) {
        int voci = 0;
        const QStringList errate = tavro::test::VociIndiceErrate(testi[i], voci);
        // An empty contents list would have no wrong entries and pass the next check, so a minimum
        // number of entries is required first. voci is filled in by the call above.
        EXPECT_GT(voci, 5) << docx[i].toStdString();
        EXPECT_TRUE(errate.isEmpty()) << docx[i].toStdString() << ":\n" << errate.join("\n").toStdString();
    }
}

} // namespace
