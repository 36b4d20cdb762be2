#pragma once
// The one database connection and the database chooser.
namespace modConnessione {

// Returns only with ConnessioneDati open; on failure the program ends here.
// A damaged database is told at once (after the integrity check, which is
// waited for), or by AvvisaSeDanneggiato when `avvisoSubito` is false.
void ApriConnessione(bool avvisoSubito = true);
// Tells the user, once the integrity check of ConnessioneDati has ended and
// the event loop turns, that the database is damaged; nothing when it is
// sound. The start-up calls it with its main window shown.
void AvvisaSeDanneggiato();
// True when the user chose a file and the new settings were stored.
bool ScegliDatabase();

} // namespace modConnessione
