#include "core/modFunzioni.h"

#include <QFileInfo>

namespace modFunzioni {

bool EsisteFile(const QString& percorso)
{
    if (percorso.isEmpty()) return false;
    const QFileInfo fi(percorso);
    return fi.exists() && !fi.isDir();
}

} // namespace modFunzioni
