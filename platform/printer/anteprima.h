#pragma once
// The print preview of a fixed report: a modal window that shows the pages
// as they will print and prints them on the system printer when the user
// asks. Tests replace the window with their own receiver of the drawing.
#include <QPageLayout>
#include <QString>

#include <functional>

class QImage;
class QPainter;
class QPrinter;

namespace platform::printer {

// Draws the whole document on the printer it is given (the painter begun on
// it, newPage between pages).
using DisegnoDocumento = std::function<void(QPrinter&)>;

// Shows the document titled `titolo` in the preview, modally.
void Anteprima(const QString& titolo, const DisegnoDocumento& disegno);

// Replaces the preview window (tests); an empty function restores it.
void ImpostaAnteprima(std::function<void(const QString&, const DisegnoDocumento&)> sostituto);

// A report of A4 pages that paints each page itself: the painter's units are
// millimetres from the corner of the sheet (not of the printable area), the
// same on the preview, the printer and an image.
struct Documento {
    QString titolo; // caption of the preview window
    int pagine = 1;
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    // Paints page `pagina` (0-based) on a sheet of `larghezzaMm` x `altezzaMm`.
    std::function<void(QPainter& p, double larghezzaMm, double altezzaMm, int pagina)> disegna;
};

// Shows the document in the preview above, on A4 in its orientation.
void Anteprima(const Documento& documento);
// One page painted on a white image at `dpi` (A4 in the document's orientation).
QImage PaginaInImmagine(const Documento& documento, int pagina, double dpi);
// Receives the page document in place of the preview (tests); an empty
// function restores the preview.
void ImpostaAnteprimaDocumento(std::function<void(const Documento&)> gestore);

} // namespace platform::printer
