#pragma once
// Version of the program as the windows show it.
namespace Versione {
constexpr int Maggiore = 2;
constexpr int Minore = 4;
} // namespace Versione
