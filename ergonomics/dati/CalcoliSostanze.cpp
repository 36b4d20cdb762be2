/*
 * Turns the position of an item in one of eight pick-lists into a factor value, and combines three
 * factors into a risk index with its class. Each list is one constant table that serves both the
 * displayed texts and the values, so the index of a text is also the index of its number. The
 * severity index is worked out separately from the ticked catalogue rows, and its result and
 * carcinogen flag are inputs of the final product. The functions keep no state between calls, so
 * the caller carries the values from one step to the next.
 */
#include "ergonomics/dati/CalcoliSostanze.h"

#include <array>

namespace CalcoliSostanze {

namespace {

// Text and value sit in the same row so that they cannot drift apart when a row is inserted or
// moved. The text is a UTF-8 byte string, as some rows hold accented letters and the degree sign.
struct Voce {
    const char* testo;
    double valore;
};

// The row count is part of the type, which lets the helpers below check a position against the
// exact length of the table they receive.
template <size_t N>
using Voci_ = std::array<Voce, N>;

const Voci_<5> Frequenza{{
    {"Raramente ( < 1 % dell'orario settimanale di lavoro )", 0.5},
    {"Occasionalmente ( 1-10 % dell'orario settimanale di lavoro )", 1},
    {"Frequentemente ( 11-25 % dell'orario settimanale di lavoro )", 2},
    {"Abitualmente ( 26-50 % dell'orario settimanale di lavoro )", 3},
    {"Sempre ( 51-100 % dell'orario settimanale di lavoro )", 4},
}};
const Voci_<6> Quantita{{
    {"<= 0,1  Kg o litri usati per settimana per addetto esposto", 0.5},
    {"> 0,1 <= 1  Kg o litri usati per settimana per addetto esposto", 1},
    {"> 1 <= 10  Kg o litri usati per settimana per addetto esposto", 2},
    {"> 10 <= 100  Kg o litri usati per settimana per addetto esposto", 3},
    {"> 100 <= 1000  Kg o litri usati per settimana per addetto esposto", 4},
    {"> 1000   Kg o litri usati per settimana per addetto esposto", 5},
}};
// Several rows share a value, so a position leads to a value but a value does not lead back to one
// row.
const Voci_<7> Stato{{
    {"GAS", 1},
    {"Liquido, con temperatura di ebollizione > 150 °C", 0},
    {"Liquido, con temperatura di ebollizione 50 - 150 °C", 0.5},
    {"Liquido, con temperatura di ebollizione < 50 °C", 1},
    {"Solido, non respirabile (Granuli o scaglie)", 0},
    {"Solido respirabile", 1},
    {"Presenza di sostanze/composti con stato fisico diverso ", 1},
}};
// Zero and negative numbers are genuine values here, so neither can serve as a mark for "no
// choice"; an empty optional does that.
const Voci_<7> Impianto{{
    {"A ciclo confinato", -3},
    {"A ciclo confinato ma con carico e scarico manuale ", -2},
    {"A ciclo confinato ma con periodici e limitati interventi manuali", -2},
    {"A ciclo confinato ma con scarico/carico manuali e con periodici e limitati interventi manuali (prelievo "
     "campioni)",
     -1},
    {"Processo con operatori efficacemente remotizzati ", -1},
    {"Manuale", 0},
    {"Manuale ma in condizioni di esercizio non adeguate", 1},
}};
// ValoreFattore does not read these numbers: it returns its own 0.5 for this list, so a change of
// value here has to be made there as well.
const Voci_<3> Processo{{
    {"In pressione", 0.5},
    {"Con apporto di energia termica nel processo", 0.5},
    {"Con apporto di energia meccanica nel processo", 0.5},
}};
const Voci_<2> Dispositivi{{
    {"Con piano di manutenzione programmata", -1},
    {"Strutturalmente idonea ma senza piani di manutenzione programmata", -0.5},
}};
const Voci_<2> Contatto{{
    {"Con possibilità di contatto cutaneo", 1},
    {"Senza possibilità di contatto cutaneo", 0},
}};
const Voci_<6> Misurato{{
    {"Valori misurati uguali/inferiori ai dati relativi all'esposizione della popolazione generale", 0.5},
    {"TLV/ BEI    10 %", 1},
    {"11 < TLV/ BEI < 25 %", 2},
    {"26 < TLV/ BEI < 50 %", 3},
    {"51 < TLV/ BEI < 100 %", 4},
    {"TLV/ BEI   100 %", 5},
}};

// Keeps the order of the table, which Valore relies on when it is given the position of a text in
// this list.
template <size_t N>
QStringList Testi(const Voci_<N>& v)
{
    QStringList out;
    for (const Voce& x : v) out << QString::fromUtf8(x.testo);
    return out;
}

template <size_t N>
std::optional<double> Valore(const Voci_<N>& v, int posizione)
{
    // Position -1, which Qt lists use for no selection, gives no value, and so does a position
    // past the end: Frequenza accepts 0 to 4 and refuses 5.
    if (posizione < 0 || size_t(posizione) >= N) return std::nullopt;
    return v[size_t(posizione)].valore;
}

} // namespace

QStringList Voci(Lista lista)
{
    switch (lista) {
    case Lista::Frequenza: return Testi(Frequenza);
    case Lista::Quantita: return Testi(Quantita);
    case Lista::Stato: return Testi(Stato);
    case Lista::Impianto: return Testi(Impianto);
    case Lista::Processo: return Testi(Processo);
    case Lista::Dispositivi: return Testi(Dispositivi);
    case Lista::Contatto: return Testi(Contatto);
    case Lista::Misurato: return Testi(Misurato);
    }
    // Reached only with a number outside the enumeration. Without a default label, a compiler that
    // checks enum switches can point out a list added later and not handled here.
    return {};
}

std::optional<double> ValoreFattore(Lista lista, int posizione)
{
    switch (lista) {
    case Lista::Frequenza: return Valore(Frequenza, posizione);
    case Lista::Quantita: return Valore(Quantita, posizione);
    case Lista::Stato: return Valore(Stato, posizione);
    case Lista::Impianto: return Valore(Impianto, posizione);
    // The position is not looked at, so even -1 gives 0.5 and not an empty result.
    case Lista::Processo: return 0.5;
    case Lista::Dispositivi: return Valore(Dispositivi, posizione);
    case Lista::Contatto: return Valore(Contatto, posizione);
    case Lista::Misurato: return Valore(Misurato, posizione);
    }
    return std::nullopt;
}

QStringList FattiPreliminari()
{
    // The order carries meaning: the first entry, for missing data, is the one that does not count
    // as a preliminary fact for the class.
    return {QStringLiteral("  Dati mancanti o non applicabili"),
            QStringLiteral("Presenza di patologie professionali"),
            QStringLiteral("Superamento in almeno il 10% della popolazione dei valori BEI"),
            QStringLiteral("Alterazione in almeno il 10% della popolazione degli indici di effetto"),
            QStringLiteral("Precedenti indagini aziendali con riscontro di valori superiori al 50% dei TLV"),
            QStringLiteral("Esposizione a sensibilizzanti")};
}

bool Cancerogeno(const QString& testo)
{
    // A text shorter than four characters comes back whole and simply fails to match. The blank
    // after the R counts, so "R45" is not recognised.
    const QString inizio = testo.left(4);
    return inizio == QLatin1String("R 45") || inizio == QLatin1String("R 49");
}

// Takes the highest ticked value, not a sum: ticked rows of 0.5 and 3 beside an unticked 5 give 3.
// A single ticked 0.5 stays 0.5, below the index of 1 used when nothing counts.
Gravita CalcolaIndiceGravita(const QVector<ParametroGravita>& parametri)
{
    Gravita g;
    double indice = 0;
    for (const ParametroGravita& p : parametri) {
        // An unticked row is left out altogether, so its text cannot set the carcinogen flag
        // either.
        if (!p.spuntato) continue;
        g.presente = true;
        if (Cancerogeno(p.testo)) g.cancerogena = true;
        if (p.valore > indice) indice = p.valore;
    }
    // Nothing ticked, or nothing ticked with a positive value.
    g.indice = indice == 0 ? 1 : indice;
    return g;
}

Rischio CalcolaRischio(double livelloEsposizione, double frequenza, double gravita, bool cancerogena,
                       bool fattoPreliminare)
{
    Rischio r;
    // With level 5, frequency 1 and severity 2 the index is exactly 10 and still "Basso"; with
    // frequency 2 it is 20 and "Non Basso".
    r.indice = livelloEsposizione * frequenza * gravita;
    if (cancerogena)
        r.classe = ClasseCancerogeno;
    else
        r.classe = r.indice > LimiteBasso ? ClasseNonBasso : ClasseBasso;
    // Has to come after the choice above, since it replaces "Cancerogeno" too. The index keeps its
    // computed value.
    if (fattoPreliminare) r.classe = ClasseNonBasso;
    return r;
}

} // namespace CalcoliSostanze
