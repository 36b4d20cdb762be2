#pragma once
#include <QString>

namespace ModClassi {

// Window title of a module (ModuloDocumento); empty for an unknown module.
QString TitoloModulo(int modulo);

} // namespace ModClassi
