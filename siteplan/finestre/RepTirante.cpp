/*
 * Draws the tie-rod check as a single A4 page and wraps that drawing as a printable document.
 * Pagina places everything from top to bottom with a running y: title and date, the shaded box of
 * site and scaffolding data, the wrapped verdict, then the twelve captions with their values.
 * Documento keeps a finished copy of the page and scales it to whatever area it is asked to paint.
 * The fields must therefore be filled before either method is called.
 */
#include "siteplan/finestre/RepTirante.h"

#include "platform/printer/anteprima.h"

#include <QPainter>
#include <QStringList>

using namespace Grafici;

namespace {

// Sheet and margin are converted from millimetres once; the bare numbers in Pagina, such as 120 or
// 300, are already twips.
constexpr double LarghezzaFoglio = 210.0 * TwipPerMm;
constexpr double AltezzaFoglio = 297.0 * TwipPerMm;
constexpr double Margine = 20.0 * TwipPerMm;
const QColor Ombra(230, 230, 230);

// The words of `testo` in lines no wider than `larghezza`.
QStringList Righe(const QString& testo, double larghezza, Carattere c)
{
    // Fills each line greedily. If "aa bb" fits and "aa bb cc" doesn't, the result is "aa bb" and
    // "cc". Runs of spaces count as one.
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(u' ', Qt::SkipEmptyParts)) {
        const QString prova = riga.isEmpty() ? parola : riga + u' ' + parola;
        // The test for an empty line lets a single word wider than the limit stand alone,
        // unbroken, and avoids adding an empty line before it.
        if (!riga.isEmpty() && Grafico::LarghezzaTesto(prova, c) > larghezza) {
            righe << riga;
            riga = parola;
        } else {
            riga = prova;
        }
    }
    // Empty text yields one empty line, so the verdict's box keeps the height of a line.
    if (!riga.isEmpty() || righe.isEmpty()) righe << riga;
    return righe;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is tied to lblval: caption i belongs to value i.
const std::array<QString, 12>& RepTirante::Didascalie()
{
    static const std::array<QString, 12> d = {
        QStringLiteral("Distanza calcolata lungo la verticale tra il punto di ancoraggio dell'operatore e "
                       "l'impalcato di lavoro"),
        QStringLiteral("Altezza del punto fisso di ancoraggio rispetto all'impalcato di lavoro"),
        QStringLiteral("Lunghezza del cordino"),
        QStringLiteral("Estensione dell'assorbitore di energia (Lmax = 1,75)"),
        QStringLiteral("Larghezza dell'impalcato"),
        QStringLiteral("Quota di lavoro (altezza del piano di lavoro rispetto alla quota di partenza del ponteggio)"),
        QStringLiteral("Cedimento imbracatura per effetto della caduta"),
        QStringLiteral("Distanza tra operatore e suolo dopo la caduta"),
        QStringLiteral("Lunghezza linea vita"),
        QStringLiteral("Numero operatori"),
        QStringLiteral("Freccia del cordino linea vita"),
        QStringLiteral("Altezza di caduta K - Tirante d'aria"),
    };
    return d;
}

Grafico RepTirante::Pagina() const
{
    Grafico g(QSizeF(LarghezzaFoglio, AltezzaFoglio));
    const Carattere titolo{16, true};
    const Carattere normale{10, false};
    const Carattere grassetto{10, true};
    const double destra = LarghezzaFoglio - Margine;
    const double riga = Grafico::AltezzaTesto(normale) * 1.25;

    // Page header.
    double y = Margine;
    g.Testo(Margine, y, QString::fromUtf8(Titolo), titolo);
    // The date is in a smaller font, so its top is lowered by the difference in text height to
    // bring the bottoms of the two texts level.
    g.TestoADestra(destra, y + Grafico::AltezzaTesto(titolo) - Grafico::AltezzaTesto(normale), DataStampa, normale);
    y += Grafico::AltezzaTesto(titolo) + 200;
    const double colonnaValore = Margine + 3000;
    const QString testata[][2] = {{QStringLiteral("Cantiere"), lblCantiere},
                                  {QStringLiteral("Marca"), lblMarca},
                                  {QStringLiteral("Modello"), lblModello},
                                  {QStringLiteral("Num. Aut. Ministeriale"), lblNumAut}};
    // The 4 is the number of rows in testata, and 240 is the 120 of padding above and below them;
    // a new pair needs both this height and the table changed.
    g.Riquadro(QRectF(Margine, y, destra - Margine, 4 * riga + 240), Ombra);
    y += 120;
    for (const auto& [didascalia, valore] : testata) {
        g.Testo(Margine + 120, y, didascalia, grassetto);
        g.Testo(colonnaValore, y, Grafico::Taglia(valore, destra - colonnaValore - 120, normale), normale);
        y += riga;
    }
    y += 120 + 200;
    g.Linea(Margine, y, destra, y);
    y += 300;

    // Detail.
    const QStringList esito = Righe(lblEsito, destra - Margine - 240, grassetto);
    g.Riquadro(QRectF(Margine, y, destra - Margine, esito.size() * riga + 240), Ombra);
    y += 120;
    for (const QString& r : esito) {
        g.Testo(Margine + 120, y, r, grassetto);
        y += riga;
    }
    y += 120 + 300;
    const double larghezzaValore = 1800;
    const double larghezzaDidascalia = destra - Margine - larghezzaValore - 240;
    const auto& didascalie = Didascalie();
    for (size_t i = 0; i < didascalie.size(); ++i) {
        // The last caption has no place in lblval, which holds eleven values: its value is
        // lblTirante, and reading lblval at that index would run past the end.
        const bool tirante = i == didascalie.size() - 1;
        const Carattere c = tirante ? grassetto : normale;
        const QStringList righe = Righe(didascalie[i], larghezzaDidascalia, c);
        double yr = y;
        for (const QString& r : righe) {
            g.Testo(Margine, yr, r, c);
            yr += riga;
        }
        // The value sits beside the caption's first line, while yr moves down with the wrapped
        // ones. With y at 1000, a line step of 250 and two lines, yr ends at 1500, the next
        // caption starts at 1580 and the dotted line falls at 1540.
        g.TestoADestra(destra, y, tirante ? lblTirante : lblval[i], c);
        y = yr + 80;
        g.Linea(Margine, y - 40, destra, y - 40, Tratto::Punteggiato, QColor(160, 160, 160));
    }
    return g;
}

platform::printer::Documento RepTirante::Documento(const QString& titolo) const
{
    platform::printer::Documento d;
    d.titolo = titolo;
    d.pagine = 1;
    const Grafico pagina = Pagina();
    // The page is captured by value, so the document can still be painted after this report has
    // changed or gone. The page index is ignored because there is just one page.
    d.disegna = [pagina](QPainter& p, double larghezza, double altezza, int) {
        pagina.paint(p, QRectF(0, 0, larghezza, altezza));
    };
    return d;
}
