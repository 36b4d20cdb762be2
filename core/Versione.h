#pragma once
// Version of the program as the windows show it.
#include <QString>

namespace Versione {
constexpr int Maggiore = 2;
constexpr int Minore = 4;
// "2.4"
inline QString Numero() { return QString::number(Maggiore) + u'.' + QString::number(Minore); }
} // namespace Versione
