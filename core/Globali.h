#pragma once
// Program-wide values of the running program. Set at start-up (and when the
// user picks another database); read everywhere.
#include "platform/db/db.h"

#include <QString>
#include <memory>

// Settings root under which every setting of the program lives.
inline QString RadiceImpostazioni = QStringLiteral("Davenor\\TAVRO");
inline QString DataBase = QStringLiteral("Tavro.Mdb"); // database file name
inline QString DirBase;                                // program folder + "/"
inline QString DirDati;                                // data folder + "/"
inline QString StringaConnessione;
// The one open database connection of the whole run.
inline std::unique_ptr<platform::db::Connection> ConnessioneDati;
inline QString NomeComputer;
inline QString NomeUtente; // the user argument of every record operation
// Background colour of the focused input field (option PersInputBackColor).
inline long ColoreInput = 0;
// Current module (picked index + 1): written by the main window's module
// pane before it opens the module's window, which reads it as it loads.
inline int ModuloCorrente = 0;
