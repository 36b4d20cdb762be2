/*
 * Shows a drawing or a paged document in a print preview, and can also paint one page into an
 * image. A document is turned into a drawing for a printer and handed to the general preview,
 * which opens a dialog on the system printer. A handler installed beforehand for either kind takes
 * the place of that path, and an empty one restores it. Pages are drawn in millimetres from the
 * sheet's corner in both outputs, so the same drawing code serves the printer and the image.
 */
#include "platform/printer/anteprima.h"

#include "platform/printer/stampante.h"

#include <QApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

namespace platform::printer {

namespace {

std::function<void(const QString&, const DisegnoDocumento&)>& Sostituto()
{
    // Held inside the function, so it exists at first use whatever the order of static
    // initialisation.
    static std::function<void(const QString&, const DisegnoDocumento&)> s;
    return s;
}

std::function<void(const Documento&)>& Gestore()
{
    static std::function<void(const Documento&)> g;
    return g;
}

// Paints every page on a printer (the preview's or the real one).
void DisegnaSuStampante(const Documento& d, QPrinter& stampante)
{
    QPainter p;
    if (!p.begin(&stampante)) return;
    const QPageLayout layout = stampante.pageLayout();
    const QRectF foglio = layout.fullRect(QPageLayout::Millimeter);
    const QRectF stampabile = layout.paintRect(QPageLayout::Millimeter);
    // Dots per millimetre, from 25.4 mm to the inch: 300 dpi gives about 11.8.
    const double scala = stampante.resolution() / 25.4;
    for (int i = 0; i < d.pagine; ++i) {
        // The printer starts on its first page, so a new one is asked for only between pages.
        if (i > 0) stampante.newPage();
        p.save();
        // The painter starts at the printable area's corner: the sheet's
        // corner lies up and left of it.
        p.scale(scala, scala);
        p.translate(-stampabile.left(), -stampabile.top());
        if (d.disegna) d.disegna(p, foglio.width(), foglio.height(), i);
        p.restore();
    }
    p.end();
}

} // namespace

void ImpostaAnteprima(std::function<void(const QString&, const DisegnoDocumento&)> sostituto)
{
    Sostituto() = std::move(sostituto);
}

void Anteprima(const QString& titolo, const DisegnoDocumento& disegno)
{
    if (Sostituto()) {
        Sostituto()(titolo, disegno);
        return;
    }
    {
        // The inner block destroys the dialog, which uses the system printer, before that printer
        // may be renewed below.
        QPrintPreviewDialog anteprima(&StampanteSistema(), QApplication::activeWindow());
        anteprima.setWindowTitle(titolo);
        QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                         [&disegno](QPrinter* p) { disegno(*p); });
        anteprima.resize(900, 700);
        // Blocks until the dialog closes, so the drawing captured by reference is still alive at
        // each repaint.
        anteprima.exec();
    }
    // A print from the preview that could not start leaves the printer
    // refusing every new setting.
    const QPrinter::PrinterState stato = StampanteSistema().printerState();
    if (stato == QPrinter::Active || stato == QPrinter::Error) RinnovaStampante();
}

void ImpostaAnteprimaDocumento(std::function<void(const Documento&)> gestore) { Gestore() = std::move(gestore); }

void Anteprima(const Documento& documento)
{
    if (Gestore()) {
        Gestore()(documento);
        return;
    }
    QPrinter& stampante = StampanteSistema();
    // Size and orientation are set before the dialog opens, since its first layout comes from the
    // printer.
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setPageOrientation(documento.orientamento);
    Anteprima(documento.titolo, [&documento](QPrinter& s) { DisegnaSuStampante(documento, s); });
}

QImage PaginaInImmagine(const Documento& documento, int pagina, double dpi)
{
    QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    if (documento.orientamento == QPageLayout::Landscape) mm.transpose();
    const double scala = dpi / 25.4;
    // Adding 0.5 rounds to the nearest pixel: A4 at 100 dpi is 827 by 1169.
    QImage immagine(QSize(int(mm.width() * scala + 0.5), int(mm.height() * scala + 0.5)), QImage::Format_RGB32);
    immagine.fill(Qt::white);
    // Set before the painter starts, so that font sizes in points follow the same dpi as the
    // millimetre scale.
    immagine.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    immagine.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    QPainter p(&immagine);
    p.scale(scala, scala);
    if (documento.disegna) documento.disegna(p, mm.width(), mm.height(), pagina);
    return immagine;
}

} // namespace platform::printer
