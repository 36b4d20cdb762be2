// Site data holding the text of a placeholder (an address with
// "<vv_DataStampa>", a principal named after "<vv_Committente>", a
// contractor with "<vv_dirlavori>", a scaffolding make with "<vv_Des01>")
// is printed as typed in every site document, whatever is replaced after it.
#include "sitedocs/dati/DocumentoCantiere.h"

#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QFile>

using namespace sitedocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

class ValoriCantiere : public tavro::test::DatabaseProgramma {
protected:
    // Values travel as bound parameters, so a text such as "<vv_DataStampa>" needs no quoting
    // inside the SQL.
    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
};

// One site is filled with marked values, five documents are built from it, and the values found in
// each are gathered. A value need not appear in every document, but must appear in at least one.
TEST_F(ValoriCantiere, SegnapostoNeiDatiStampatiComeScritti)
{
    ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/10/MO02.dat")) << "modelli non costruiti";
    // The first two words of each value are found nowhere else.
    const QString indirizzo = "Via Zefiro <vv_DataStampa> 3", committente = "Ente Borea <vv_Indir_cantiere>",
                  direttore = "Ing. Libeccio <vv_dirlavori>", opera = "Scuola Maestrale <vv_impresa>",
                  principale = "Principale Grecale <vv_Committente>", impresa = "Edil Scirocco <vv_dirlavori>",
                  legale = "Legale Ostro <vv_rspp>", marca = "Marca Tramontana <vv_Des01>",
                  sito = "Sito Levante <vv_Des02>";
    // The four parameters fill, in order, CantInd, CantCommitt, CantDirLavori and CantDesAttivita.
    // The last column makes company 3 the principal.
    Esegui("INSERT INTO Cantieri (CantCod, CantInd, CantCitta, CantProv, CantCommitt, CantDirLavori, CantDesAttivita, "
           "CantDesOpere, CantDesRelaInte, CantDesLavAppalto, CantImpLavori, CantImprPrinc) VALUES (7, ?, 'Asti', "
           "'AT', ?, ?, ?, 'Struttura in cemento', 'Relazione', 'Opere murarie', 1000, 3)",
           {indirizzo, committente, direttore, opera});
    const QStringList ditte{principale, impresa, "Scavi Sud"};
    // Codes are the list index plus 3: 3 is the principal, 4 the contractor under test, 5 "Scavi
    // Sud". The rows below and the pairs in moduli rely on these codes.
    for (int i = 0; i < 3; ++i) {
        // Only company 4 gets the marked legal representative; the other two get "Legale 0" and
        // "Legale 2".
        Esegui("INSERT INTO Aziende (DittaCod, DittaRaso, DittaCitta, DittaRapprLegale) VALUES (?, ?, 'Asti', ?)",
               {i + 3, ditte[i], i == 1 ? legale : QString("Legale %1").arg(i)});
        // No column list, so the values follow the table's own column order. The principal is also
        // entered under itself, as 7, 3, 3, -1; the others end in 0.
        Esegui("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (7, 3, ?, ?)", {i + 3, i == 0 ? -1 : 0});
    }
    Esegui("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, AttiDataIni, "
           "AttiDataFine, AttiPonteggio) VALUES (7, 3, 4, 'Murature', #2024-05-02#, #2024-05-09#, -1)");
    Esegui("INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontTipo, PontMontaggio, PontMarca, PontCarSito) VALUES "
           "(7, 4, 2, 1, ?, ?)",
           {marca, sito});
    // Demolition goes to company 5, the one module 14 is built for, while the scaffolding above
    // belongs to company 4, used by module 13.
    Esegui("INSERT INTO Demolizioni (DemoCantCod, DemoImprCod, DemoDes) VALUES (7, 5, 'Capannone')");

    const QStringList valori{indirizzo, committente, direttore, opera, principale, impresa, legale, marca, sito};
    QStringList visti;
    const std::pair<int, int> moduli[] = {{2, 0}, {10, 0}, {12, 4}, {13, 4}, {14, 5}};
    for (auto [modulo, ditta] : moduli) {
        Richiesta r;
        r.modulo = modulo;
        r.cantiere = 7;
        r.principale = 3;
        r.impresa = ditta;
        // A fresh report for each module, so a failure prints only that build's messages.
        RapportoProva rapporto;
        auto doc = GeneraDocumentoCantiere(r, CartellaBinCostruita(), rapporto);
        ASSERT_TRUE(doc) << modulo << ": " << rapporto.messaggi.join("\n").toStdString();
        const QString docx = Percorso(NomeProposto(modulo, 7));
        doc->SalvaCome(docx);
        const QStringList presenti = tavro::test::ValoriComeScritti(
            tavro::test::TestoConIntestazioni(docx), valori, "modulo " + std::to_string(modulo));
        // the site address heads every page
        EXPECT_TRUE(presenti.contains(indirizzo)) << modulo;
        visti += presenti;
    }
    // Without this check, a value that no document prints would go unnoticed.
    for (const QString& v : valori)
        EXPECT_TRUE(visti.contains(v)) << "in nessun documento: " << v.toStdString();
}

} // namespace
