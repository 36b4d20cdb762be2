#include "core/modAvvio.h"

namespace modAvvio {

// Filled in with the options record class.
void CaricaOpzioni() {}

} // namespace modAvvio
