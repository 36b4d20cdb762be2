#pragma once
// A fixed report shown in a print preview, from which the user prints it on
// the system printer. The report paints its pages itself: the painter's
// units are millimetres from the corner of the sheet (not of the printable
// area), the same on the preview, the printer and an image.
#include <QPageLayout>
#include <QString>
#include <functional>

class QImage;
class QPainter;

namespace platform::printer {

struct Documento {
    QString titolo; // caption of the preview window
    int pagine = 1;
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    // Paints page `pagina` (0-based) on a sheet of `larghezzaMm` x `altezzaMm`.
    std::function<void(QPainter& p, double larghezzaMm, double altezzaMm, int pagina)> disegna;
};

// Shows the document modally in a print preview on the system printer (A4).
void Anteprima(const Documento& documento);
// One page painted on a white image at `dpi` (A4 in the document's orientation).
QImage PaginaInImmagine(const Documento& documento, int pagina, double dpi);
// Replaces the preview (tests: the preview is then handed to `gestore` and
// nothing is shown); an empty function restores the real one.
void ImpostaAnteprima(std::function<void(const Documento&)> gestore);

} // namespace platform::printer
