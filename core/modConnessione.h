#pragma once
// The one database connection and the database chooser.
namespace modConnessione {

// Returns only with ConnessioneDati open; on failure the program ends here.
void ApriConnessione();
// True when the user chose a file and the new settings were stored.
bool ScegliDatabase();

} // namespace modConnessione
