/*
 * Calculates three kinds of evaluation: reduction factors for lifting, recommended values and
 * their ratio for pushing, pulling and carrying, and the points total of the repetitive movements
 * check list. The functions keep no state; callers pass measures, list positions or chosen
 * options, and two functions also read database tables through ModClassi. List positions count
 * from 0 with a negative for no choice, while options and blocks count from 1 with 0 for none.
 * Texts, heights, distances and points are matched by position, so parallel lists must change
 * together.
 */
#include "ergonomics/dati/CalcoliMMC.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/modTextEditBox.h"

#include <algorithm>
#include <cmath>

namespace CalcoliMMC {

QString FormattaValore(double valore, int codice)
{
    static const char* const modelli[] = {"0;;\\---", "0.0;;\\---", "0.00;;\\----", "0.000;;\\----"};
    // Codes 1 to 4 pick the patterns with 0 to 3 decimals, so code 3 uses "0.00"; any other code
    // shows dashes.
    if (codice < 1 || codice > 4) return QStringLiteral("---");
    return modTextEditBox::FormattaNumero(valore, QString::fromLatin1(modelli[codice - 1]));
}

double Mostrato(double valore, const QString& modello)
{
    // Formatting and reading back gives the number as displayed, so further calculations agree
    // with what the user sees.
    return modFunzioni::ValoreDouble(modTextEditBox::FormattaNumero(valore, modello));
}

// Rounds halves to the even neighbour: with two decimals 0.125 becomes 0.12 and 0.135 becomes
// 0.14.
double ArrotondaPari(double valore, int decimali)
{
    const double scala = std::pow(10.0, decimali);
    // The product of a decimal half (0.125 * 100) is exact; anything within
    // the double's noise of a half is taken as the half the value was meant as.
    const double x = valore * scala;
    const double r = std::nearbyint(x);
    // 1.015 * 100 comes out just under 101.5 and plain rounding would give 101; the tolerance
    // treats it as a half, and as 101 is odd the result is 1.02.
    if (std::abs(std::abs(x - std::trunc(x)) - 0.5) < 1e-9) {
        const double base = std::trunc(x);
        // The neighbour away from zero, so negative values mirror positive ones: -13.5 chooses
        // between -13 and -14.
        const double vicino = base + (x < 0 ? -1 : 1);
        return (std::fmod(base, 2.0) == 0 ? base : vicino) / scala;
    }
    return r / scala;
}

QString AreaIndice(double indice, long& colore)
{
    // Both limits belong to the lower area: 0.75 is still green and 1 still yellow.
    if (indice <= 0.75) {
        colore = ColoreVerde;
        return AreaVerde;
    }
    if (indice <= 1) {
        colore = ColoreGiallo;
        return AreaGialla;
    }
    colore = ColoreRosso;
    return AreaRossa;
}

// As in AreaIndice each limit belongs to the lower area, so 11 is still yellow. The text is black
// except in the last area, whose background is black itself.
QString AreaOcra(double indice, long& sfondo, long& testo)
{
    testo = ColoreNero;
    if (indice <= 7.5) {
        sfondo = ColoreVerde;
        return AreaVerde;
    }
    if (indice <= 11) {
        sfondo = ColoreGiallo;
        return AreaGialla;
    }
    if (indice <= 22.5) {
        sfondo = ColoreRosso;
        return AreaRossa;
    }
    sfondo = ColoreNero;
    testo = ColoreBianco;
    return AreaNera;
}

// --- Lifting ---------------------------------------------------------------

double FattoreAltezza(double v)
{
    // The two formulas below fall off equally on both sides of 75: 25 gives 0.85 and 125 gives
    // 0.85. Above 175 the factor is 0.
    if (v > 175) return 0;
    if (v >= 75) return 1 - 0.003 * (v - 75);
    return std::abs(-1 - 0.003 * (v - 75));
}

double FattoreDislocazione(double d)
{
    if (d > 175) return 0;
    if (d < 25) return 1;
    // Joins the constant part without a step, since 4.5 / 25 is 0.18 and the sum 1; a value of 50
    // gives 0.91.
    return 0.82 + 4.5 / d;
}

double FattoreDistanza(double h)
{
    if (h < 25) return 1;
    if (h > 63) return 0;
    // Starts from 1 at 25 and halves at 50; up to 63 the division is reached only with h of 25 or
    // more, so never with zero.
    return 25 / h;
}

double FattoreAngolo(double a)
{
    if (a > 135) return 0;
    // 45 gives 0.856, and the last accepted angle, 135, gives 0.568.
    return 1 - 0.0032 * a;
}

QString ColonnaFrequenza(double altezza, double minuti)
{
    // The duration is rounded up to the next column: 60 minutes use "60", 90 use "120", and
    // anything above 120 uses "480". With a height of 80, 90 minutes read DulaFatt120Magg75.
    const char* durata = minuti > 120 ? "480" : minuti > 60 ? "120"
                                                            : "60";
    if (altezza >= 75) return QStringLiteral("DulaFatt%1Magg75").arg(QLatin1String(durata));
    // The 480 column is spelled with a small "min", unlike the other two, so it is written out
    // whole.
    return minuti > 120 ? QStringLiteral("DulaFatt480min75") : QStringLiteral("DulaFatt%1Min75").arg(QLatin1String(durata));
}

std::optional<double> LeggiFattoreFrequenza(double gesti, double altezza, double minuti)
{
    // No actions give a factor of 0 without a query. No value at all means that the connection is
    // closed or that no row has exactly this number of actions.
    if (gesti == 0) return 0.0;
    if (!ModClassi::ConnessioneAperta()) return std::nullopt;
    const QString sql = QStringLiteral("Select * From Fattori_Frequenza_Azioni Where DulaNumAzioni = ?");
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, QVariantList{gesti});
    if (rs.Eof()) return std::nullopt;
    return modFunzioni::ValoreDouble(rs.Fields(ColonnaFrequenza(altezza, minuti)));
}

bool FuoriLimitiNiosh(double altezza, double dislocazione, double distanza, double angolo, double gesti)
{
    // The first four limits repeat those beyond which the Fattore functions return 0, so they must
    // change together.
    return altezza > 175 || dislocazione > 175 || distanza > 63 || angolo > 135 || gesti > 15.8;
}

// --- Pushing, pulling, carrying -------------------------------------------

namespace {

struct VoceMani {
    const char* testo;
    int altezza;
};
// The men's entries come first, and LetteraSesso relies on that split: three here, two in
// ManiTrasporto.
constexpr std::array<VoceMani, 6> ManiSpintaTraino{{{"Maschi - 145 cm", 145},
                                                    {"Maschi - 95 cm", 95},
                                                    {"Maschi - 65 cm", 65},
                                                    {"Femmine - 135 cm", 135},
                                                    {"Femmine - 90 cm", 90},
                                                    {"Femmine - 60 cm", 60}}};
// The second item reads 65 cm but carries the 80 cm row of the tables.
constexpr std::array<VoceMani, 4> ManiTrasporto{
    {{"Maschi - 110 cm", 110}, {"Maschi - 65 cm", 80}, {"Femmine - 100 cm", 100}, {"Femmine - 70 cm", 70}}};
// In the order of the texts in VociDistanza; page 3 drops the last text, not the last value.
constexpr std::array<double, 4> Distanze{{2, 7.5, 15, 60}};

QStringList Lista(std::initializer_list<const char*> voci)
{
    QStringList l;
    for (const char* v : voci) l << QString::fromUtf8(v);
    return l;
}

} // namespace

QString LetteraAzione(int pagina)
{
    return pagina == 1 ? QStringLiteral("S") : pagina == 2 ? QStringLiteral("T")
                                                           : QStringLiteral("P");
}

QStringList VociSessoMani(int pagina)
{
    QStringList l;
    if (pagina == 3)
        for (const auto& v : ManiTrasporto) l << QString::fromUtf8(v.testo);
    else
        for (const auto& v : ManiSpintaTraino) l << QString::fromUtf8(v.testo);
    return l;
}

int AltezzaMani(int pagina, int posizione)
{
    // No selection, like a position past the end, gives 0.
    if (posizione < 0) return 0;
    if (pagina == 3) return posizione < int(ManiTrasporto.size()) ? ManiTrasporto[size_t(posizione)].altezza : 0;
    return posizione < int(ManiSpintaTraino.size()) ? ManiSpintaTraino[size_t(posizione)].altezza : 0;
}

QString LetteraSesso(int pagina, int posizione)
{
    if (posizione < 0) return {};
    return posizione < (pagina == 3 ? 2 : 3) ? QStringLiteral("M") : QStringLiteral("F");
}

QStringList VociDistanza(int pagina)
{
    QStringList l = Lista({"2 metri", "7,5 metri", "15 metri", "60 metri"});
    if (pagina == 3) l.removeLast();
    return l;
}

double Distanza(int posizione)
{
    return posizione >= 0 && posizione < int(Distanze.size()) ? Distanze[size_t(posizione)] : 0;
}

// The list depends on the page and on the distance: two short intervals chosen by the distance,
// then the five common ones, seven in all. At position 3 the pages other than 3 get a list of four
// without "1 Minuto". Without a known distance only the common entries remain.
QStringList VociFrequenza(int pagina, int posizioneDistanza)
{
    const QStringList comuni = Lista({"1 Minuto", "2 Minuti", "5 Minuti", "30 Minuti", "8 Ore"});
    QStringList primi;
    if (pagina == 3) {
        switch (posizioneDistanza) {
        case 0: primi = Lista({"6 Secondi", "12 Secondi"}); break;
        case 1: primi = Lista({"10 Secondi", "15 Secondi"}); break;
        case 2: primi = Lista({"18 Secondi", "24 Secondi"}); break;
        default: break;
        }
        return primi + comuni;
    }
    switch (posizioneDistanza) {
    case 0: primi = Lista({"6 Secondi", "12 Secondi"}); break;
    case 1: primi = Lista({"15 Secondi", "22 Secondi"}); break;
    case 2: primi = Lista({"25 Secondi", "35 Secondi"}); break;
    case 3: return Lista({"2 Minuti", "5 Minuti", "30 Minuti", "8 Ore"});
    default: break;
    }
    return primi + comuni;
}

Raccomandati LeggiRaccomandati(int pagina, const QString& sesso, int altezza, double distanza, int j)
{
    Raccomandati r;
    // j becomes part of the column names below, so it is checked before the query. Here, and when
    // no row matches, the result goes back as constructed.
    if (!ModClassi::ConnessioneAperta() || j < 1 || j > 7) return r;
    const QString sql = QStringLiteral("Select * From Valori_Calcolo_Snook_Ciriello Where VascAzione = ? And VascSesso = ? "
                                       "And VascAltMani = ? And VascDistanza = ?");
    platform::db::Recordset rs =
        ModClassi::Connessione().Execute(sql, QVariantList{LetteraAzione(pagina), sesso, altezza, distanza});
    if (rs.Eof()) return r;
    r.iniziale = modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(rs.Fields(QStringLiteral("VascValFi%1").arg(j))));
    // For page 3 only the initial value is read and mantenimento keeps its default.
    if (pagina != 3)
        r.mantenimento =
            modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(rs.Fields(QStringLiteral("VascValFm%1").arg(j))));
    return r;
}

double IndiceSnook(double applicato, double raccomandato)
{
    // A missing value on either side gives 0 instead of a division by zero; otherwise 25 over 200
    // is 0.125 and returns 0.12.
    if (applicato == 0 || raccomandato == 0) return 0;
    return ArrotondaPari(applicato / raccomandato, 2);
}

// --- Repetitive movements check list ---------------------------------------

namespace {

// Each table is indexed by the option number less one, so its length must equal what NumeroOpzioni
// returns for the family. The points are texts, one of them with a decimal comma ("1,5"), and
// PunteggioScelta turns them into numbers.
constexpr const char* PuntiRecupero[] = {"0", "1", "3", "4", "6", "10"};
constexpr const char* PuntiFrequenza[] = {"0", "1", "3", "4", "6", "8", "10"};
constexpr const char* PuntiForza[] = {"6", "12", "24", "32", "4", "8", "16", "24", "2", "4", "6", "8"};
constexpr const char* PuntiPostura[] = {"1", "2", "4", "8", "2", "4", "8", "2", "4", "8", "2", "4", "8", "3", "1,5"};
constexpr const char* PuntiComplementari[] = {"2", "2", "2", "2", "2", "3", "1", "2"};

} // namespace

int NumeroOpzioni(Famiglia f)
{
    switch (f) {
    case Famiglia::Recupero: return 6;
    case Famiglia::Frequenza: return 7;
    case Famiglia::Forza: return 12;
    case Famiglia::Postura: return 15;
    case Famiglia::Complementari: return 8;
    }
    return 0;
}

// Options are numbered through the whole family, not afresh in each block: option 6 of Forza
// belongs to ForzaB.
Blocco BloccoDi(Famiglia f, int opzione)
{
    switch (f) {
    case Famiglia::Recupero: return Recupero;
    case Famiglia::Frequenza: return Frequenza;
    case Famiglia::Forza: return opzione <= 4 ? ForzaA : opzione <= 8 ? ForzaB
                                                                      : ForzaC;
    case Famiglia::Postura:
        return opzione <= 4 ? PosturaA : opzione <= 7 ? PosturaB
                                     : opzione <= 10  ? PosturaC
                                     : opzione <= 13  ? PosturaD
                                                      : PosturaE;
    case Famiglia::Complementari: return opzione <= 6 ? ComplementareA : ComplementareB;
    }
    return Recupero;
}

// Relies on the order of the Blocco enumerators, with the blocks of one family next to each other;
// a block inserted elsewhere would land in the wrong family.
Famiglia FamigliaDi(Blocco b)
{
    if (b == Recupero) return Famiglia::Recupero;
    if (b == Frequenza) return Famiglia::Frequenza;
    if (b <= ForzaC) return Famiglia::Forza;
    if (b <= PosturaE) return Famiglia::Postura;
    return Famiglia::Complementari;
}

QString Punteggio(Famiglia f, int opzione)
{
    if (opzione < 1 || opzione > NumeroOpzioni(f)) return {};
    const size_t i = size_t(opzione - 1);
    switch (f) {
    case Famiglia::Recupero: return QString::fromLatin1(PuntiRecupero[i]);
    case Famiglia::Frequenza: return QString::fromLatin1(PuntiFrequenza[i]);
    case Famiglia::Forza: return QString::fromLatin1(PuntiForza[i]);
    case Famiglia::Postura: return QString::fromLatin1(PuntiPostura[i]);
    case Famiglia::Complementari: return QString::fromLatin1(PuntiComplementari[i]);
    }
    return {};
}

double PunteggioScelta(Blocco b, int opzione)
{
    // For ForzaB, option 6 scores 8, while the same option stored under ForzaA scores 0.
    if (opzione <= 0) return 0;
    const Famiglia f = FamigliaDi(b);
    // A stored option of another block scores nothing here.
    if (opzione > NumeroOpzioni(f) || BloccoDi(f, opzione) != b) return 0;
    return modFunzioni::ValoreDouble(Punteggio(f, opzione));
}

double TotaleOcra(const ScelteOcra& scelte)
{
    // Blocks count from 1, the array of choices from 0.
    auto punti = [&](Blocco b) { return PunteggioScelta(b, scelte[size_t(b - 1)]); };
    double totale = punti(Recupero) + punti(Frequenza) + punti(ForzaA) + punti(ForzaB) + punti(ForzaC);
    double postura = 0;
    // Of these four blocks only the highest score counts, while PosturaE is added on its own: 4 in
    // PosturaA, 2 in PosturaB and 1,5 in PosturaE give 5.5.
    for (Blocco b : {PosturaA, PosturaB, PosturaC, PosturaD})
        postura = std::max(postura, double(modFunzioni::Intero<qint32>(punti(b))));
    totale += postura + punti(PosturaE) + punti(ComplementareA) + punti(ComplementareB);
    return totale;
}

// True only when both blocks hold their last option, worth 32 and 24 points.
bool ForzaIncongruente(const ScelteOcra& scelte) { return scelte[ForzaA - 1] == 4 && scelte[ForzaB - 1] == 8; }

bool OcraCompleta(const ScelteOcra& scelte, int durata)
{
    // Only these two blocks must be answered, the others may stay at 0. A duration of 0 counts as
    // given, a negative one does not.
    return scelte[Recupero - 1] > 0 && scelte[Frequenza - 1] > 0 && durata >= 0;
}

} // namespace CalcoliMMC
