#pragma once
// Start-up of the program: the checks, the connection and the options.

namespace modAvvio {

void AvvioProgramma();
// Reads the options row into the program-wide options (ColoreInput, ...).
void CaricaOpzioni();

} // namespace modAvvio
