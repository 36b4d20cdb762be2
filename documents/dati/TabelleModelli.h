#pragma once
// The tables of the templates by the names their folders' manifests declare
// ("table 7 name=sorgenti ..." under "[princ.dat]" of templates/04/manifest.txt).
// The build writes, per subsystem, from its manifests (tavro_modelli
// --tabelle), the list of them and, per template, one type holding its
// names: <namespace>::tabelle::m04_princ::sorgenti. A chapter names a table
// of the template it writes into by that type, so that a name the template
// lacks does not compile; a chapter several modules share takes the type of
// each module's template. The builder still resolves a name against the
// active document at run time.
#include <QString>
#include <vector>

namespace documents {

// A table's name as a manifest declares it. Only the types the build writes
// from the manifests (NomiDelModello) make one: no chapter names a table by
// hand.
class NomeTabella {
public:
    const char* nome;

private:
    explicit constexpr NomeTabella(const char* n) : nome(n) {}
    friend struct NomiDelModello;
};

// Base of the generated type of a template's names.
struct NomiDelModello {
protected:
    static constexpr NomeTabella Nome(const char* n) { return NomeTabella(n); }
};

struct TabellaModello {
    const char* cartella; // the template folder, "04"
    const char* file;     // the template file, "princ.dat"
    NomeTabella tabella;  // the name the chapters use
    int indice;           // its position in the template
};
using TabelleModelli = std::vector<TabellaModello>;

// The position of table `nome` of template `file` in folder `cartella`
// (file names compare without case, as the file system of the templates'
// first users did); 0 when the manifest does not declare it.
int IndiceTabella(const TabelleModelli& tabelle, const QString& cartella, const QString& file, const QString& nome);

} // namespace documents
