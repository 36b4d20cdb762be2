#pragma once
// The last step of a build (Costruisci): the contents' page numbers from
// LibreOffice's layout of the saved document, when LibreOffice is installed.
// Without it the numbers stay those counted from the page breaks, the
// document asks the word processor to refresh them on opening, and the log
// says so. The environment variable TAVRO_IMPAGINAZIONE=0 leaves the step
// out (the benchmarks of building time and the tests that do not look at
// pages set it).
#include "documents/dati/Costruttore.h"

#include <functional>

namespace documents {

// True when the step will run LibreOffice (installed, not switched off).
bool ImpaginazioneAttiva();

// Writes the laid-out page numbers into the page references of `file` (the
// saved document) and saves it again. `massimo` is the progress maximum of
// the build: while LibreOffice works the bar shows it is busy, then it is
// full. `eventi` runs while waiting (a confirmed cancellation throws from
// it and stops LibreOffice). A failure of LibreOffice is logged and leaves
// the estimated numbers: the document is complete either way.
void ImpaginaIndice(const QString& file, Rapporto& rapporto, int massimo, const std::function<void()>& eventi);

} // namespace documents
