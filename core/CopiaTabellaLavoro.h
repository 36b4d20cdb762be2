#pragma once
// The work-table copy: the rows of a table that a filter selects are copied
// through a work table, given a new owner and new autonumber keys:
//   Select * into W From T Where <filtro>
//   Update W Set <assegnazioni>
//   Alter Table [W] Drop Column [<chiave>]
//   Insert into T select * from W        (columns matched by name)
//   Drop table W
// W is "Wk" + ddmmyy + hhmmss, named afresh for every table. A table of that
// name already there (left by an interrupted copy) is dropped first, never
// read. The steps run in the caller's transaction. A table keyed by its
// owner column (one row per owner) passes no key column: its key is the new
// owner, so no column is dropped.
#include "platform/db/db.h"
#include "platform/errore.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace ModClassi {

// The work table's name for a moment: 31/12/2024 23:59:59 gives Wk311224235959.
QString NomeTabellaLavoro(const QDateTime& quando = QDateTime::currentDateTime());

// Runs the five steps. The first failing step throws its platform::Errore,
// unless `ignora` accepts the error: then that step is skipped and the next
// one runs.
void CopiaTabellaLavoro(platform::db::Connection& cn, const QString& tabella, const QString& filtro,
                        const QString& assegnazioni, const QString& colonnaChiave,
                        const std::function<bool(const platform::Errore&)>& ignora = {});

// Numbers of the steps, as PassoTabellaLavoro receives them.
enum PassoCopia : int { passoCrea = 1,
                        passoProprietario,
                        passoChiave,
                        passoInserisci,
                        passoElimina };
// Called before each step with its number and statement (tests throw from it
// to make that step fail); unset in the program.
inline std::function<void(int passo, const QString& sql)> PassoTabellaLavoro;

} // namespace ModClassi
