#pragma once
// The chart of the activities of a site: the chart box with its border lines,
// one row a activity (description and a grey bar with its days), 17 rows at
// a time with a scroll bar beyond, and, for the interference chart, the
// period lines and one marker a period on a strip under the box.
//
// Positions are twips as in the box's design; the widget paints its Grafico
// at 15 twips a pixel.
#include "forms/grafici/GeometriaCrono.h"
#include "forms/grafici/Grafico.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

class QScrollBar;

namespace Grafici {

class GraficoCrono : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Cronoprogramma,
                      Interferenze };
    // A row shown: the activity (0-based index in the table), its row
    // number and its bar.
    struct RigaMostrata {
        int attivita = 0;
        int riga = 0;
        Barra barra;
    };
    // The stored state of an interference as its marker shows it.
    enum Stato : int { Nessuno = -1,
                       Valutata = 0,
                       Forzata = 1,
                       NonValutata = 2 };
    struct Periodo {
        QDate inizio;
        QDate fine;
    };

    explicit GraficoCrono(Tipo tipo, QWidget* parent = nullptr);

    // The period and its length (as the window has it); computes the scale
    // and moves the right border line to the end of the chart.
    void ImpostaPeriodo(const QDate& inizio, long giorni);
    // The activities; sets the scroll bar up (shown beyond 17 rows, hidden
    // again when a later load needs no more) and draws.
    void ImpostaAttivita(std::vector<AttivitaCrono> attivita);
    // Draws the rows of the scroll bar's position.
    void DisegnaCrono();
    // A text shown in place of the chart (empty: the chart).
    void Avviso(const QString& testo);

    void ImpostaPeriodi(std::vector<Periodo> periodi); // the markers, all without a state
    void StatoSegnale(int numero, Stato s);            // 1-based
    Stato StatoSegnale(int numero) const;
    Segnale GeometriaSegnale(int numero) const;

    double NTwip() const { return scala_.NTwip; }
    double LargMax() const { return scala_.LargMax; }
    double LineaDestra() const { return lineDx_; }
    const std::vector<AttivitaCrono>& Attivita() const { return attivita_; }
    const std::vector<RigaMostrata>& Righe() const { return righe_; }
    QScrollBar* VsCrono() const { return vsCrono_; }
    QString Avviso() const { return avviso_; }

    // The drawing of the widget, in twips from its top-left corner, in the
    // three layers painted in this order: what stays while the rows scroll
    // (the box, its border lines and the period lines), the rows, and the
    // markers.
    Grafico DisegnoFondo() const;
    Grafico DisegnoRighe() const;
    Grafico DisegnoSegnali() const;
    // Twips of the widget at a pixel position, and back.
    static QPointF InTwip(const QPoint& pixel);

    static constexpr double LeftBox = 45;

signals:
    void barraDoppioClic(int attivita); // 0-based index in the table
    void segnaleDoppioClic(int numero);
    void segnalePremuto(int numero, Qt::MouseButton tasto, const QPoint& globale);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int BarraIn(const QPointF& twip) const;   // index in righe_, -1
    int SegnaleIn(const QPointF& twip) const; // 1-based, 0
    double AltezzaTotale() const;

    void Cambiato(bool fondo); // the cached layers are drawn anew

    Tipo tipo_;
    QDate inizio_;
    long giorni_ = 0;
    Scala scala_;
    double lineDx_ = LineaDx;
    std::vector<AttivitaCrono> attivita_;
    std::vector<RigaMostrata> righe_;
    std::vector<Periodo> periodi_;
    std::vector<Segnale> segnali_; // the geometry of each marker
    std::vector<Stato> stati_;
    QString avviso_;
    QScrollBar* vsCrono_;
    // What a scroll step does not change, kept between paints: the
    // background as a picture, the markers as a drawing.
    QPixmap fondo_;
    std::optional<Grafico> disegnoSegnali_;
};

} // namespace Grafici
