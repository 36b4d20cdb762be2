#pragma once
// A worker's weekly hours at display-screen workstations and the class they
// give. No window here: the display-screen window, the records and the
// documents share it.
#include <QString>
#include <optional>

namespace CalcoliVdt {

inline const QString Esposto = QStringLiteral("Esposto");
inline const QString NonEsposto = QStringLiteral("Non Esposto");
// Colours, red in the lowest byte.
constexpr long ColoreEsposto = 255;
constexpr long ColoreNonEsposto = 0;

// Above these hours a week the worker is exposed.
constexpr int OreLimite = 20;
// Most hours a week that one workstation link may hold.
constexpr int OreMassime = 120;

// The hours of all the worker's workstation links, whatever their company,
// rounded to a whole number (halves to even); 0 without rows. No value when
// the database could not be read.
std::optional<int> OreSettimanali(qint32 lavoId);
// "Esposto" above 20 hours, "Non Esposto" from 1 to 20, empty for none.
QString Classe(int ore);
long Colore(int ore);

} // namespace CalcoliVdt
