#pragma once
// Internals shared by the layer's own sources.
struct sqlite3;

namespace platform::db {

// Adds the triggers that keep Yes/No columns at -1 or 0 (idempotent).
void InstallaNormalizzazioneSiNo(sqlite3* db);

} // namespace platform::db
