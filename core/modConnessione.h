#pragma once
// The one database connection and the database chooser.
namespace modConnessione {

// Returns only with ConnessioneDati open; on failure the program ends here.
// A damaged database is told at once (after the integrity check, which is
// waited for), or by AvvisaSeDanneggiato when `avvisoSubito` is false; until
// then, or until the first write, the check does not start.
void ApriConnessione(bool avvisoSubito = true);
// Starts the integrity check of ConnessioneDati at the event loop's next
// turn and, once it has ended, tells the user that the database is damaged;
// nothing when it is sound. The start-up calls it with its main window shown.
void AvvisaSeDanneggiato();
// True when the user chose a file and the new settings were stored.
bool ScegliDatabase();

} // namespace modConnessione
