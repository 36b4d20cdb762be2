// Compiled by the tests alone (tests/CMakeLists.txt, NomiTabelle.*), one case
// at a time: the compiler checks the tables the chapters name. A table of its
// template compiles; a name only another template of the set declares, a
// shared chapter run for a template without its table, and a name written
// by hand do not.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

namespace tabelle = companydocs::tabelle;

#if defined(CASO_DEL_MODELLO)
constexpr documents::NomeTabella nome = tabelle::m05_princ::accelerazioni_ci;
constexpr companydocs::Capitolo capitolo = companydocs::CompilaAmbienti<tabelle::m08_princ>;
#elif defined(CASO_DI_UN_ALTRO_MODELLO)
// "sorgenti": a table of 04/princ.dat and of 05/espvMb.dat, not of 05/princ.dat.
constexpr documents::NomeTabella nome = tabelle::m05_princ::sorgenti;
#elif defined(CASO_CAPITOLO_COMUNE)
// The environments list is a table of 01/princ.dat and 08/princ.dat only.
constexpr companydocs::Capitolo capitolo = companydocs::CompilaAmbienti<tabelle::m04_princ>;
#elif defined(CASO_A_MANO)
constexpr documents::NomeTabella nome("accelerazioni_ci");
#endif
