#pragma once
// The one system printer of the program, shared by every print and by the
// printer set-up dialog.
//
// `Printer()` is the printer as the program's code sees it: a scale unit,
// a current position, the font, the fore colour, the fill and the line
// style belong to it, so every object that prints sees what another one set.
// Positions are in the current scale unit from the corner of the printable
// area, as on the system printer. The document starts with the first thing
// drawn and ends with EndDoc (or is thrown away with KillDoc).
//
// Errors are platform::Errore with the program's numbers: 6 overflow,
// 380 invalid property value, 481 invalid picture, 482 printer error.
// A document is never begun on a printer that cannot take it: that is
// NessunaStampante, a 482 whose description tells the user what to do.
#include "platform/errore.h"

#include <QMarginsF>
#include <QString>

#include <memory>

class QImage;
class QPainter;
class QRectF;
class QPrinter;

namespace platform::printer {

// The shared system printer; the printer set-up dialog and every print
// work on it. Take it anew for each use: a failed start replaces it.
QPrinter& StampanteSistema();

// Why the system printer cannot take a document (no printer installed or
// chosen, or the chosen one gone), in plain Italian; empty when it can.
QString StampanteNonDisponibile();
// Puts a fresh system printer with the same settings in place of the
// current one: a printer whose start failed refuses any new setting.
void RinnovaStampante();

// 482: no document could start; Description() says why and what to do.
class NessunaStampante : public Errore {
public:
    explicit NessunaStampante(QString perche) : Errore(482, std::move(perche)) {}
};

// ScaleMode units.
enum : int { vbTwips = 1,
             vbPoints = 2,
             vbPixels = 3,
             vbInches = 5,
             vbMillimeters = 6,
             vbCentimeters = 7 };
// FillStyle: 0 solid, 1 transparent, 2..7 hatches.
enum : int { vbFSSolid = 0,
             vbFSTransparent = 1 };
// Device-capability indexes of GetDeviceCaps.
enum : int {
    HORZRES = 8,
    VERTRES = 10,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    PHYSICALWIDTH = 110,
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112,
    PHYSICALOFFSETY = 113,
};

class Stampante {
public:
    Stampante();
    ~Stampante();
    Stampante(const Stampante&) = delete;
    Stampante& operator=(const Stampante&) = delete;

    int ScaleMode() const;
    void ScaleMode(int unita);
    // Printable area in the current unit.
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX() const;
    void CurrentX(double x);
    double CurrentY() const;
    void CurrentY(double y);

    QString FontName() const;
    void FontName(const QString& nome); // 380 for a font the printer does not offer
    double FontSize() const;
    void FontSize(double punti);
    bool FontBold() const;
    void FontBold(bool b);
    bool FontItalic() const;
    void FontItalic(bool b);
    bool FontUnderline() const;
    void FontUnderline(bool b);
    int FontCount() const;
    QString Fonts(int indice) const;

    // Colours as the program keeps them: red in the low byte.
    long ForeColor() const;
    void ForeColor(long colore);
    int FillStyle() const;
    void FillStyle(int stile);
    long FillColor() const;
    void FillColor(long colore);
    int DrawStyle() const;
    void DrawStyle(int stile); // 0 solid .. 4 dash-dot-dot, 5 invisible, 6 inside solid
    int DrawWidth() const;
    void DrawWidth(int pixel);

    int PaperSize() const; // printer-setting paper codes: 8 A3, 9 A4, ...
    void PaperSize(int codice);
    int Orientation() const; // 1 portrait, 2 landscape
    void Orientation(int o);
    int Copies() const;
    void Copies(int n);
    int PrintQuality() const;
    void PrintQuality(int q);
    int ColorMode() const; // 1 monochrome, 2 colour
    void ColorMode(int m);

    int GetDeviceCaps(int indice) const;

    double TextWidth(const QString& testo) const;
    double TextHeight(const QString& testo) const;
    // Text with its top-left corner at the current position; the position
    // then moves to the start of the next line.
    void Print(const QString& testo);
    // Straight line; the current position becomes the end point.
    void Line(double x1, double y1, double x2, double y2);
    // Rectangle between two corners, outlined and filled with the printer's
    // fill; a zero width or height is a line. The position becomes (x2, y2).
    void LineBox(double x1, double y1, double x2, double y2);
    // Arc of a circle, angles in radians counter-clockwise from the positive
    // x axis as seen on the page; the position becomes the centre.
    void Circle(double cx, double cy, double raggio, double inizio, double fine);
    // Picture with its top-left corner at (x, y); a width or height of 0 keeps
    // the picture's own size along that axis.
    void PaintPicture(const QImage& immagine, double x, double y, double larghezza = 0, double altezza = 0);

    // The painter of the document (begun if need be) on the current page, for
    // code that draws a whole page itself; its origin is the printable
    // area's corner. Foglio is the sheet in the painter's coordinates.
    QPainter& Pittore();
    QRectF Foglio() const;

    int Page() const;
    // The page break takes effect with the next thing drawn, so a break
    // after the last page adds no blank page.
    void NewPage();
    void EndDoc();
    void KillDoc();

    // Back to the state of a printer just selected: no document, defaults.
    void Azzera();

private:
    struct Dati;
    std::unique_ptr<Dati> d;
};

Stampante& Printer();

// Sends the system printer's output to a PDF file (tests, print to file).
// The margins stand for the unprintable border of a physical printer.
// The printer is reset (Azzera) and the paper set to A4 portrait.
void StampaSuPdf(const QString& file, const QMarginsF& nonStampabileMm = QMarginsF());

} // namespace platform::printer
