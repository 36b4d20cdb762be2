/*
 * Prints text, shapes and images on the shared system printer, with positions in millimetres from
 * the sheet's corner. Positions pass through SuStampanteX and SuStampanteY, which add the negative
 * margins measured by the constructor; the position getters subtract them again. The text methods
 * all end in StampaTesto, which splits, cuts and aligns the lines. Drawing runs inside Intrappola,
 * so its errors become a message box, while the plain setters and getters let theirs reach the
 * caller, except for a refused font name or colour.
 */
#include "forms/EasyPrint.h"

#include "platform/errori.h"
#include "platform/printer/stampante.h"
#include "platform/ui/dialoghi.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cmath>
#include <limits>
#include <numbers>

using platform::Errore;
using platform::printer::Printer;

namespace {

[[noreturn]] void Overflow() { throw platform::errori::Di(platform::errori::Overflow); }

// Values the printer takes as 16-bit numbers.
int16_t A16Bit(int32_t v)
{
    // 32767 passes and 32768 throws; a bare cast would turn it into a negative number.
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) Overflow();
    return int16_t(v);
}

float Singola(double v)
{
    const float f = float(v);
    // A double too large for a float, such as 1e39, becomes infinite and is refused here, as is a
    // NaN.
    if (!std::isfinite(f)) Overflow();
    return f;
}

// Leading and trailing blanks only, not other white space.
QString TogliSpazi(const QString& s)
{
    // The end index stops at the start index, so a text of blanks alone gives an empty string.
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

void MostraErroreStampa(long numero, const QString& descrizione)
{
    platform::ui::MsgBox(QStringLiteral("Errore nella routine di stampa\nErrore numero: %1\n%2").arg(numero).arg(descrizione),
                         platform::ui::vbCritical, QStringLiteral("EasyPrint"));
}

// Runs a print step; its error is shown and the caller goes on.
template <class F>
void Intrappola(F&& passo)
{
    // A platform error keeps its own number and any other standard exception is shown as 51. The
    // rest of the failed step is skipped, so part of a text or shape may already be drawn.
    try {
        passo();
    } catch (const Errore& e) {
        MostraErroreStampa(e.Number(), e.Description());
    } catch (const std::exception& e) {
        MostraErroreStampa(51, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace

EasyPrint::EasyPrint()
{
    // The order matters: the scale must be millimetres and the margins known before the position
    // is set, because CurrentX and CurrentY use both.
    Printer().ScaleMode(platform::printer::vbMillimeters);
    CalcolaMargini();
    CurrentX(0);
    CurrentY(0);
}

void EasyPrint::CalcolaMargini()
{
    using namespace platform::printer;
    const Stampante& p = Printer();
    // Device pixels become millimetres, with the sign turned: an offset of 100 pixels at 600 per
    // inch gives 100 * -25.4 / 600 = -4.23. Only the constructor measures this, so the margins are
    // those of the printer's settings at that moment.
    margineX_ = float(double(p.GetDeviceCaps(PHYSICALOFFSETX)) * -25.4 / double(p.GetDeviceCaps(LOGPIXELSX)));
    margineY_ = float(double(p.GetDeviceCaps(PHYSICALOFFSETY)) * -25.4 / double(p.GetDeviceCaps(LOGPIXELSY)));
}

// With a margin of -4.23, 10 mm from the paper's edge is 5.77 in the printer's own coordinates.
float EasyPrint::SuStampanteX(float x) const { return Singola(double(x) + margineX_); }
float EasyPrint::SuStampanteY(float y) const { return Singola(double(y) + margineY_); }

float EasyPrint::SpaziaturaLinea() const { return spaziatura_; }
void EasyPrint::SpaziaturaLinea(float mm) { spaziatura_ = mm < 0 ? 1.0f : mm; }

// The printer's size may have a fraction; it is rounded to whole points, halves away from zero, so
// 8.25 reads as 8 and 8.5 as 9.
int16_t EasyPrint::FontSize() const { return A16Bit(int32_t(std::lround(Printer().FontSize()))); }
void EasyPrint::FontSize(int16_t punti) { Printer().FontSize(punti); }
QString EasyPrint::FontName() const { return Printer().FontName(); }
void EasyPrint::FontName(const QString& nome)
{
    try {
        Printer().FontName(nome);
    } catch (const Errore&) {
        // The printer keeps its font.
    }
}
bool EasyPrint::FontBold() const { return Printer().FontBold(); }
void EasyPrint::FontBold(bool b) { Printer().FontBold(b); }
bool EasyPrint::FontItalic() const { return Printer().FontItalic(); }
void EasyPrint::FontItalic(bool b) { Printer().FontItalic(b); }
bool EasyPrint::FontUnderline() const { return Printer().FontUnderline(); }
void EasyPrint::FontUnderline(bool b) { Printer().FontUnderline(b); }
int32_t EasyPrint::ForeColor() const { return int32_t(Printer().ForeColor()); }
void EasyPrint::ForeColor(int32_t colore)
{
    try {
        Printer().ForeColor(colore);
    } catch (const Errore&) {
        Printer().ForeColor(0);
    }
}
int32_t EasyPrint::PaperSize() const { return Printer().PaperSize(); }
void EasyPrint::PaperSize(int32_t codice) { Printer().PaperSize(A16Bit(codice)); }
int16_t EasyPrint::Copies() const { return A16Bit(Printer().Copies()); }
void EasyPrint::Copies(int16_t n) { Printer().Copies(n); }
void EasyPrint::PrintQuality(int32_t q) { Printer().PrintQuality(A16Bit(q)); }
void EasyPrint::ColorMode(int32_t m) { Printer().ColorMode(A16Bit(m)); }
void EasyPrint::Orientation(int32_t o) { Printer().Orientation(A16Bit(o)); }
void EasyPrint::DrawStyle(int32_t stile) { Printer().DrawStyle(A16Bit(stile)); }
void EasyPrint::DrawWidth(int16_t pixel) { Printer().DrawWidth(pixel); }
// The inverse of the setter: a position read here and set again leaves the printer where it was,
// but for float rounding.
float EasyPrint::CurrentX() const { return Singola(Printer().CurrentX() - margineX_); }
void EasyPrint::CurrentX(float x) { Printer().CurrentX(SuStampanteX(x)); }
float EasyPrint::CurrentY() const { return Singola(Printer().CurrentY() - margineY_); }
void EasyPrint::CurrentY(float y) { Printer().CurrentY(SuStampanteY(y)); }
int16_t EasyPrint::FontCount() const { return A16Bit(Printer().FontCount()); }
QString EasyPrint::Fonts(int16_t iFont) const { return Printer().Fonts(iFont); }
// The margin is negative, so subtracting it twice adds the strip at both ends, taken as equal:
// 288.54 with a margin of -4.23 gives 297.
float EasyPrint::PageHeight() const { return Singola(Printer().ScaleHeight() - 2.0 * margineY_); }
float EasyPrint::PageWidth() const { return Singola(Printer().ScaleWidth() - 2.0 * margineX_); }
int16_t EasyPrint::Page() const { return A16Bit(Printer().Page()); }

float EasyPrint::TextWidth(const QString& sText) const { return Singola(Printer().TextWidth(sText)); }
float EasyPrint::TextHeight(const QString& sText) const { return Singola(Printer().TextHeight(sText)); }

void EasyPrint::EndDoc() { Printer().EndDoc(); }
void EasyPrint::NewPage() { Printer().NewPage(); }
void EasyPrint::KillDoc() { Printer().KillDoc(); }

// Counts the breaks, one less than the lines. Only a carriage return breaks a line; a line feed
// alone does not.
int EasyPrint::ContaRighe(const QString& testo) { return int(testo.count(QLatin1Char('\r'))); }

QString EasyPrint::RigaTesto(const QString& testo, int indice)
{
    QString resto = testo;
    for (int i = 0;; ++i) {
        const qsizetype cr = resto.indexOf(QLatin1Char('\r'));
        if (i == indice) return TogliSpazi(cr < 0 ? resto : resto.left(cr));
        if (cr < 0) return QString();
        resto = resto.mid(cr + 1);
        if (resto.startsWith(QLatin1Char('\n'))) resto = resto.mid(1);
        resto = TogliSpazi(resto);
    }
}

void EasyPrint::TagliaTesto(QString& testo, int16_t WidthMax, bool dallaFine) const
{
    // The text is measured again in the current font after each character dropped, so the font
    // must be set before printing. If not even one character fits, the text ends up empty.
    while (!testo.isEmpty() && TextWidth(testo) > WidthMax) {
        if (dallaFine)
            testo.chop(1);
        else
            testo.remove(0, 1);
    }
}

void EasyPrint::StampaTesto(Allinea a, float XPos, float YPos, QString& Testo, float Rientro, int16_t WidthMax)
{
    Intrappola([&] {
        // Right-aligned text loses characters at its start, so that its end still lies at the
        // right edge; the other alignments lose them at the end.
        const bool dallaFine = a != Allinea::Destra;
        // Gives the left edge of a line. For a text 30 mm wide, right alignment at 200 with an
        // indent of 5 starts at 165, and centring at 100 starts at 85. Centring ignores the
        // indent.
        const auto x = [&](const QString& riga, float rientro) -> double {
            switch (a) {
            case Allinea::Sinistra: return double(XPos) + rientro;
            case Allinea::Destra: return double(XPos) - rientro - TextWidth(riga);
            case Allinea::Centro: break;
            }
            return double(XPos) - TextWidth(riga) / 2.0;
        };
        const auto stampa = [&](const QString& riga, double px, double py) {
            // The test is on the position asked for, not on the computed one: a wide right-aligned
            // text may start below 0 and is still placed there. With a negative YPos each line
            // goes where the previous Print left the printer.
            if (XPos >= 0) CurrentX(Singola(px));
            if (YPos >= 0) CurrentY(Singola(py));
            Printer().Print(riga);
        };
        const int n = ContaRighe(Testo);
        if (n == 0) {
            // Cuts the caller's own string, which is how the shortened text gets back. A one-line
            // text does not pass through RigaTesto, so its outer blanks are kept.
            if (WidthMax > 0) TagliaTesto(Testo, WidthMax, dallaFine);
            stampa(Testo, x(Testo, Rientro), YPos);
            return;
        }
        // n breaks make n + 1 lines, hence <=. Each line is a copy, so Testo comes back unchanged.
        for (int i = 0; i <= n; ++i) {
            QString riga = RigaTesto(Testo, i);
            if (WidthMax > 0) TagliaTesto(riga, WidthMax, dallaFine);
            // With a text height of 4, a spacing of 1 and YPos 50, the lines go at 50, 55 and 60.
            const double py = double(YPos) + double(i) * (double(TextHeight(riga)) + spaziatura_);
            // Only the first line is indented.
            stampa(riga, x(riga, i == 0 ? Rientro : 0.0f), py);
        }
    });
}

void EasyPrint::PrintLeft(float XPos, float YPos, QString& Testo, float Rientro, int16_t WidthMax)
{
    StampaTesto(Allinea::Sinistra, XPos, YPos, Testo, Rientro, WidthMax);
}
void EasyPrint::PrintLeft(float XPos, float YPos, const QString& Testo, float Rientro, int16_t WidthMax)
{
    // The copy takes the cut in place of the caller's constant text; being non-const, it also
    // selects the other overload instead of calling this one again.
    QString t = Testo;
    PrintLeft(XPos, YPos, t, Rientro, WidthMax);
}
void EasyPrint::PrintRight(float XPos, float YPos, QString& Testo, float Rientro, int16_t WidthMax)
{
    StampaTesto(Allinea::Destra, XPos, YPos, Testo, Rientro, WidthMax);
}
void EasyPrint::PrintRight(float XPos, float YPos, const QString& Testo, float Rientro, int16_t WidthMax)
{
    QString t = Testo;
    PrintRight(XPos, YPos, t, Rientro, WidthMax);
}
void EasyPrint::PrintCentre(float XPos, float YPos, QString& Testo, int16_t WidthMax)
{
    StampaTesto(Allinea::Centro, XPos, YPos, Testo, 0, WidthMax);
}
void EasyPrint::PrintCentre(float XPos, float YPos, const QString& Testo, int16_t WidthMax)
{
    QString t = Testo;
    PrintCentre(XPos, YPos, t, WidthMax);
}

void EasyPrint::PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, float& Rounded)
{
    Intrappola([&] {
        auto& p = Printer();
        const auto X = [&](double v) { return SuStampanteX(Singola(v)); };
        const auto Y = [&](double v) { return SuStampanteY(Singola(v)); };
        const double x0 = StartX, y0 = StartY, w = ObjWidth, h = ObjHeight;
        if (Rounded <= 0) {
            p.LineBox(X(x0), Y(y0), X(x0 + w), Y(y0 + h));
        } else {
            const float meta = Singola(std::min(w, h) / 2.0);
            // A box of 40 by 10 allows a radius of 5 at most, so 8 becomes 5; a larger one would
            // make the straight sides run backwards.
            if (Rounded > meta) Rounded = meta;
            const double r = Rounded;
            constexpr double pi = std::numbers::pi;
            p.Line(X(x0 + r), Y(y0), X(x0 + w - r), Y(y0));
            // Angles are in radians, counter-clockwise from three o'clock, so 0 to pi / 2 is the
            // top right corner. Sides and corners follow clockwise, each side stopping one radius
            // short of its corners.
            p.Circle(X(x0 + w - r), Y(y0 + r), r, 0, pi / 2);
            p.Line(X(x0 + w), Y(y0 + r), X(x0 + w), Y(y0 + h - r));
            p.Circle(X(x0 + w - r), Y(y0 + h - r), r, 3 * pi / 2, 2 * pi);
            p.Line(X(x0 + w - r), Y(y0 + h), X(x0 + r), Y(y0 + h));
            p.Circle(X(x0 + r), Y(y0 + h - r), r, pi, 3 * pi / 2);
            p.Line(X(x0), Y(y0 + h - r), X(x0), Y(y0 + r));
            p.Circle(X(x0 + r), Y(y0 + r), r, pi / 2, pi);
        }
        // Both kinds of box leave the position at the bottom right corner, so a following print
        // with negative coordinates continues from there.
        CurrentX(Singola(x0 + w));
        CurrentY(Singola(y0 + h));
    });
}
void EasyPrint::PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, const float& Rounded)
{
    float r = Rounded;
    PrintShape(StartX, StartY, ObjWidth, ObjHeight, r);
}

// The size comes height first here, while PaintPicture takes the width first.
void EasyPrint::StampaImmagine(float StartX, float StartY, const QImage& immagine, float Height, float Width)
{
    Intrappola([&] {
        const float x = SuStampanteX(StartX), y = SuStampanteY(StartY);
        // A size of 0 keeps the picture's own; a negative one keeps both.
        if (Height >= 0 && Width >= 0)
            Printer().PaintPicture(immagine, x, y, Width, Height);
        else
            Printer().PaintPicture(immagine, x, y);
    });
}

void EasyPrint::PrintPicture(float StartX, float StartY, const QLabel& objPicture, float Height, float Width)
{
    StampaImmagine(StartX, StartY, objPicture.pixmap().toImage(), Height, Width);
}
void EasyPrint::PrintPicture(float StartX, float StartY, const QImage& objPicture, float Height, float Width)
{
    StampaImmagine(StartX, StartY, objPicture, Height, Width);
}
