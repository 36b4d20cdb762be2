#pragma once
// Deleting a company's data: the whole company, one environment, one worker.
// Each deletion is one transaction that takes every dependent row with it or
// leaves everything as it was: a row left behind would pass to the next
// company given the same code, or point at a key that is gone.
#include <QString>

class cAziende;
class cAmbienti;
class cLavoratori;

namespace ModAziende {

// The loaded company (its DittaCod), its revisions of every module and its
// rows in every table that carries its code, without a question (the window
// asks). False when nothing was removed: a code below 1 (0 owns the library
// rows) or a failure, shown once under "Eliminazione ditta"; the object then
// keeps its TipoOper.
bool EliminaAzienda(cAziende& azienda);

// The environment of `chiave`, refused with a notice while workers belong to
// it; with conferma 1 its record class asks first. Its risk factors and
// measure texts go with it. The outcome, also in the object's StatoOper:
// 0 deleted, 2 declined or refused, 1 failed (shown).
int EliminaAmbiente(cAmbienti& ambiente, const QString& chiave, const QString& utente, int conferma);

// The worker of `chiave` (with conferma 1 his record class asks first) with
// his noise, vibration, substance and display-screen links and his
// manual-handling row. Outcome as EliminaAmbiente.
int EliminaLavoratore(cLavoratori& lavoratore, const QString& chiave, const QString& utente, int conferma);

// The notice of an environment that still has workers.
QString TestoAmbienteConLavoratori();

} // namespace ModAziende
