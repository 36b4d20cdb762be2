#pragma once
// The substance window (frmSostanze) and the display-screen window
// (frmValVdt), registered by name for the windows that open them.
namespace FinestreSostanzeVdt {
void Registra();
}
