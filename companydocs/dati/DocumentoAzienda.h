#pragma once
// The company documents (risk-assessment documents of modules 1, 3-9, 19,
// 20, 22) on the document layer's builder (documents/dati/Costruttore.h,
// read it first).
//
// A module's document is its main template in Bin/NN/ (ImpostaModello)
// filled by the chapters of the module -> chapters table (Capitoli.h,
// CapitoliModulo.cpp), in order; the contents and the page header (company
// name, latest revision of the module) complete it. GeneraDocumento builds
// it for a company without any window: the document window, the tests and
// the benchmark call it with their own Rapporto.
#include "companydocs/dati/NomiTabelle.h"
#include "documents/dati/Costruttore.h"

class cAziende;

namespace companydocs {

// The chapters are written in the document layer's vocabulary (Costruttore,
// Elenco, Rapporto, the error codes ...).
using namespace documents;

// The tables the manifests of companydocs/templates/NN name, written by the
// build.
extern const TabelleModelli TabelleNominate;

// One row of the per-module table.
struct ModelloModulo {
    int modulo;
    const char* nomeModello;  // main template in Bin/NN/
    const char* prefissoFile; // proposed output name: prefix + company code in five digits
    int massimo;              // progress maximum
};
// The module's row, nullptr for a module without a document.
const ModelloModulo* ImpostaModello(int modulo);
// Proposed file name of the saved document ("Rischio_Master_00012.docx").
QString NomeProposto(int modulo, qint32 dittaCod);

// The builder of a company document: the company (the caller keeps it) and
// the module besides the shared state.
class Documento : public Costruttore {
public:
    Documento(const cAziende& azienda, int modulo, const QString& cartellaModelli, Rapporto& rapporto);

    const cAziende& Azienda() const { return azienda_; }
    qint32 Ditta() const;
    int Modulo() const { return modulo_; }

    // The page header of the section of "book_Indice": "<vv_NomeAzienda>",
    // and "<ReviN>" (two digits) and "<ReviD>" (DD.MM.YY) of the module's
    // latest revision, which stay as they are when it has none.
    void CompilaIntestazione();

private:
    const cAziende& azienda_;
    int modulo_;
};

// Builds the document of `modulo` for the company from the templates of
// `cartellaBin`/NN. Returns the document, or nullptr when the build did not
// complete (the error was reported, or the user cancelled).
std::unique_ptr<DocumentoCostruito> GeneraDocumento(const cAziende& azienda, int modulo, const QString& cartellaBin,
                                                    Rapporto& rapporto);

} // namespace companydocs
