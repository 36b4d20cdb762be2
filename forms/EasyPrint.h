#pragma once
// Printing on the system printer with page positions in millimetres from the
// top-left corner of the sheet, not of the printer's printable area.
//
// The font, colour, paper, position and page belong to the one system
// printer (platform::printer::Printer()), so every EasyPrint object and any
// other code that prints share them. The print methods trap their errors:
// one "EasyPrint" box, and the caller goes on.
#include <QString>

#include <cstdint>

class QImage;
class QLabel;

class EasyPrint {
public:
    // Puts the printer into millimetres and its position at the paper's corner.
    EasyPrint();

    float SpaziaturaLinea() const;
    void SpaziaturaLinea(float mm); // a negative value is stored as 1
    int16_t FontSize() const;
    void FontSize(int16_t punti);
    QString FontName() const;
    void FontName(const QString& nome); // a name the printer refuses is ignored
    bool FontBold() const;
    void FontBold(bool b);
    bool FontItalic() const;
    void FontItalic(bool b);
    bool FontUnderline() const;
    void FontUnderline(bool b);
    int32_t ForeColor() const;
    void ForeColor(int32_t colore); // a colour the printer refuses sets black
    int32_t PaperSize() const;
    void PaperSize(int32_t codice); // 8 A3, 9 A4
    int16_t Copies() const;
    void Copies(int16_t n);
    void PrintQuality(int32_t q);
    void ColorMode(int32_t m);
    void Orientation(int32_t o); // 1 portrait, 2 landscape
    void DrawStyle(int32_t stile);
    void DrawWidth(int16_t pixel);
    float CurrentX() const;
    void CurrentX(float x);
    float CurrentY() const;
    void CurrentY(float y);
    int16_t FontCount() const;
    QString Fonts(int16_t iFont) const;
    float PageHeight() const;
    float PageWidth() const;
    int16_t Page() const;

    // A negative XPos or YPos keeps the printer's current x or y. A one-line
    // text cut to WidthMax (mm; 0 = no cut) is handed back in Testo.
    void PrintLeft(float XPos, float YPos, QString& Testo, float Rientro, int16_t WidthMax);
    void PrintLeft(float XPos, float YPos, const QString& Testo, float Rientro, int16_t WidthMax);
    void PrintRight(float XPos, float YPos, QString& Testo, float Rientro, int16_t WidthMax);
    void PrintRight(float XPos, float YPos, const QString& Testo, float Rientro, int16_t WidthMax);
    void PrintCentre(float XPos, float YPos, QString& Testo, int16_t WidthMax);
    void PrintCentre(float XPos, float YPos, const QString& Testo, int16_t WidthMax);
    // Rounded > 0 rounds the corners; a radius above half the shorter side is
    // reduced to it and handed back in Rounded.
    void PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, float& Rounded);
    void PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, const float& Rounded);
    // The picture of a label (the image control); a Height or Width of 0
    // keeps the picture's own size along that axis.
    void PrintPicture(float StartX, float StartY, const QLabel& objPicture, float Height, float Width);
    void PrintPicture(float StartX, float StartY, const QImage& objPicture, float Height, float Width);
    float TextWidth(const QString& sText) const;
    float TextHeight(const QString& sText) const;
    void EndDoc();
    void NewPage();
    void KillDoc();

private:
    enum class Allinea { Sinistra,
                         Destra,
                         Centro };
    void StampaTesto(Allinea a, float XPos, float YPos, QString& Testo, float Rientro, int16_t WidthMax);
    void StampaImmagine(float StartX, float StartY, const QImage& immagine, float Height, float Width);
    void CalcolaMargini();
    static int ContaRighe(const QString& testo);
    static QString RigaTesto(const QString& testo, int indice);
    void TagliaTesto(QString& testo, int16_t WidthMax, bool dallaFine) const;
    // Page position -> printer position (throws overflow when out of range).
    float SuStampanteX(float x) const;
    float SuStampanteY(float y) const;

    float margineX_ = 0; // minus the unprintable left margin, mm
    float margineY_ = 0; // minus the unprintable top margin, mm
    float spaziatura_ = 0;
};
