#pragma once
// Start-up of the program: the checks, the connection and the options.

namespace modAvvio {

void AvvioProgramma();
// Before the main window is built: the start-up's database starts opening
// on a thread of its own while the window is made.
void AnticipaAvvio();
// Reads the options row into the program-wide options (ColoreInput, ...).
// A Yes to the creation question makes the row with the defaults of the
// options window: the window background as input colour, "A3", zeros.
void CaricaOpzioni();
// A colour as the options row keeps it (red in the low byte): a system
// colour code is stored as the colour it stands for.
long ColoreDaRegistrare(long colore);

} // namespace modAvvio
