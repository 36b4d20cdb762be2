#pragma once
// A drawing kept as a list of lines, boxes, discs and texts in twips, painted
// the same way on the screen, in a print preview and on the printer: paint()
// maps the drawing's twips onto any rectangle of any QPainter.
//
// Text sizes are in points (20 twips) and are measured without a device, so
// a text takes the same twips wherever it is painted.
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QFont;
class QPainter;

namespace Grafici {

constexpr double TwipPerPunto = 20.0;
constexpr double TwipPerPollice = 1440.0;
constexpr double TwipPerMm = TwipPerPollice / 25.4;

// Line styles by the printer's numbers: 0 solid, 2 dotted, 4 dash-dot-dot.
enum class Tratto { Continuo = 0,
                    Punteggiato = 2,
                    LineaPuntoPunto = 4 };

struct Carattere {
    double punti = 8;
    bool grassetto = false;
};

class Grafico {
public:
    enum class Tipo { Linea,
                      Riquadro,
                      Disco,
                      Testo };
    struct Elemento {
        Tipo tipo;
        QRectF r; // a line runs from topLeft to bottomRight
        Tratto tratto = Tratto::Continuo;
        QColor riempimento;        // invalid: not filled
        QColor colore = Qt::black; // outline or text; invalid: no outline
        QString testo;
        Carattere carattere;
    };

    explicit Grafico(QSizeF estensioneTwip = {}) : estensione_(estensioneTwip) {}

    QSizeF Estensione() const { return estensione_; }
    void Estensione(QSizeF twip) { estensione_ = twip; }
    void Pulisci() { elementi_.clear(); }
    const std::vector<Elemento>& Elementi() const { return elementi_; }

    void Linea(double x1, double y1, double x2, double y2, Tratto t = Tratto::Continuo, QColor colore = Qt::black);
    void Riquadro(const QRectF& r, QColor riempimento, QColor bordo = Qt::black);
    void Disco(const QRectF& r, QColor riempimento, QColor bordo = Qt::black);
    // Text with its top-left corner at (x, y).
    void Testo(double x, double y, const QString& testo, Carattere c, QColor colore = Qt::black);
    // Text centred on x, or ending at x.
    void TestoCentrato(double x, double y, const QString& testo, Carattere c);
    void TestoADestra(double x, double y, const QString& testo, Carattere c);

    // Twip (0, 0) goes to the rectangle's corner and the drawing's extent
    // fills the rectangle. With `esposto` (in the painter's coordinates, as
    // a paint event gives it) what lies wholly outside it is skipped; print
    // and PDF give none and paint everything.
    void paint(QPainter& p, const QRectF& rect, const QRectF& esposto = QRectF()) const;

    static QFont Font(Carattere c);
    static double LarghezzaTesto(const QString& testo, Carattere c);
    static double AltezzaTesto(Carattere c);
    // The text cut at its end until it fits the width (a width of 0 keeps it).
    static QString Taglia(QString testo, double larghezza, Carattere c);

private:
    QSizeF estensione_;
    std::vector<Elemento> elementi_;
};

} // namespace Grafici
