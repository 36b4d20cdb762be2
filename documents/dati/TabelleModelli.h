#pragma once
// The tables of the templates by the names their folders' manifests declare
// ("table 7 name=sorgenti ..." under "[princ.dat]" of templates/04/manifest.txt).
// The build writes, per subsystem, from its manifests (tavro_modelli
// --tabelle), the list of them and one constant per name in
// <namespace>::tabelle, which the chapters use: a name no manifest declares
// does not compile. The builder resolves a name against the active document.
#include <QString>
#include <vector>

namespace documents {

// A table's name as a manifest declares it.
struct NomeTabella {
    explicit constexpr NomeTabella(const char* n) : nome(n) {}
    const char* nome;
};

struct TabellaModello {
    const char* cartella; // the template folder, "04"
    const char* file;     // the template file, "princ.dat"
    const char* nome;     // the name the chapters use
    int indice;           // its position in the template
};
using TabelleModelli = std::vector<TabellaModello>;

// The position of table `nome` of template `file` in folder `cartella`
// (file names compare without case, as the file system of the templates'
// first users did); 0 when the manifest does not declare it.
int IndiceTabella(const TabelleModelli& tabelle, const QString& cartella, const QString& file, const QString& nome);

} // namespace documents
