#pragma once
// Numbered texts that windows and record classes ask for by number and show
// in their own message boxes.
#include <QString>

namespace ModSicurCant {

// The text of a message number; "" for a number not in the catalogue.
QString TestoMessaggio(int codice);

} // namespace ModSicurCant
