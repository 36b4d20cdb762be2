#pragma once
// The main window's status bar panels.

namespace modFunzioni {

// Panel 1: computer and user; panel 2: the database path.
void AggiornaBarraStato(int pannello);

} // namespace modFunzioni
