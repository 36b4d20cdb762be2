#pragma once
// The print preview of a fixed report: a modal window that shows the pages
// as they will print and prints them on the system printer when the user
// asks. Tests replace the window with their own receiver of the drawing.
#include <QString>

#include <functional>

class QPrinter;

namespace platform::printer {

// Draws the whole document on the printer it is given (the painter begun on
// it, newPage between pages).
using DisegnoDocumento = std::function<void(QPrinter&)>;

// Shows the document titled `titolo` in the preview, modally.
void Anteprima(const QString& titolo, const DisegnoDocumento& disegno);

// Replaces the preview window (tests); an empty function restores it.
void ImpostaAnteprima(std::function<void(const QString&, const DisegnoDocumento&)> sostituto);

} // namespace platform::printer
