#pragma once
// The arithmetic of the manual-handling evaluation: lifting factors and index
// (NIOSH), pushing, pulling and carrying indices (Snook-Ciriello tables),
// the repetitive-movement check list (OCRA) and the risk areas. No window
// here: the evaluation window, the records and the documents share it.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace CalcoliMMC {

// Risk areas, stored as written (the yellow one with its trailing blank).
inline const QString AreaVerde = QStringLiteral("Area Verde");
inline const QString AreaGialla = QStringLiteral("Area Gialla ");
inline const QString AreaRossa = QStringLiteral("Area Rossa");
inline const QString AreaNera = QStringLiteral("Area Nera");

// Colours, red in the lowest byte.
constexpr long ColoreVerde = 65280;
constexpr long ColoreGiallo = 65535;
constexpr long ColoreRosso = 255;
constexpr long ColoreNero = 0;
constexpr long ColoreBianco = 16777215;
constexpr long ColoreGrigio = 14737632;

// Number display of indices and factors: code 1 to 4 gives 0 to 3 decimals,
// a zero shown as dashes; any other code "---".
QString FormattaValore(double valore, int codice);
// A value as a pattern shows it, read back: the computations go on with the
// shown, rounded values.
double Mostrato(double valore, const QString& modello);
// Rounded to `decimali` decimals, halves to the even neighbour.
double ArrotondaPari(double valore, int decimali);

// Area of the lifting and of the pushing, pulling and carrying index.
QString AreaIndice(double indice, long& colore);
// Area of the check-list index, with its background and text colours.
QString AreaOcra(double indice, long& sfondo, long& testo);

// --- Lifting ---------------------------------------------------------------

struct VoceMassa {
    const char* testo;
    int massa;
};
inline constexpr std::array<VoceMassa, 4> MasseRiferimento{{{"Maschi > 18 anni", 25}, {"Maschi 15-18 anni", 15}, {"Femmine > 18 anni", 15}, {"Femmine 15-18 anni", 10}}};
struct VoceGiudizio {
    const char* testo;
    const char* fattore;
};
inline constexpr std::array<VoceGiudizio, 3> GiudiziPresa{{{"Buono", "1,00"}, {"Discreto", "0,95"}, {"Scarso", "0,90"}}};

double FattoreAltezza(double v);
double FattoreDislocazione(double d);
double FattoreDistanza(double h);
double FattoreAngolo(double a);
// Column of Fattori_Frequenza_Azioni for the height and the minutes.
QString ColonnaFrequenza(double altezza, double minuti);
// Frequency factor of the table for lifts a minute (bound as a number);
// 0 for no lifts, empty when the table has no row for that number.
std::optional<double> LeggiFattoreFrequenza(double gesti, double altezza, double minuti);
// More lifts a minute than the field lets go.
constexpr double GestiMassimi = 16;
// Inputs beyond the formulas' range, which put the lift in the red area.
bool FuoriLimitiNiosh(double altezza, double dislocazione, double distanza, double angolo, double gesti);

// --- Pushing, pulling, carrying -------------------------------------------

// Page 1 pushing "S", 2 pulling "T", 3 carrying "P".
QString LetteraAzione(int pagina);
QStringList VociSessoMani(int pagina);
// Hand height carried by a list position; 0 without a choice.
int AltezzaMani(int pagina, int posizione);
// "M" or "F" by list position; "" without a choice.
QString LetteraSesso(int pagina, int posizione);
QStringList VociDistanza(int pagina);
// Distance in metres by list position; 0 without a choice.
double Distanza(int posizione);
// Frequencies offered for a distance position (-1: none chosen).
QStringList VociFrequenza(int pagina, int posizioneDistanza);
struct Raccomandati {
    double iniziale = 0; // initial force, or the weight of carrying
    double mantenimento = 0;
};
// Recommended values of column j (1..7), whole numbers; zeros when the
// table has no row.
Raccomandati LeggiRaccomandati(int pagina, const QString& sesso, int altezza, double distanza, int j);
// applied / recommended to two decimals; 0 when either is 0.
double IndiceSnook(double applicato, double raccomandato);

// --- Repetitive movements check list ---------------------------------------

// The twelve blocks, numbered as the stored choices (1..12).
enum Blocco {
    Recupero = 1,
    Frequenza,
    ForzaA,
    ForzaB,
    ForzaC,
    PosturaA,
    PosturaB,
    PosturaC,
    PosturaD,
    PosturaE,
    ComplementareA,
    ComplementareB
};
constexpr int NumeroBlocchi = 12;
// Option families of the check list and their option numbers.
enum class Famiglia { Recupero,
                      Frequenza,
                      Forza,
                      Postura,
                      Complementari };
int NumeroOpzioni(Famiglia f);
// The block an option number belongs to.
Blocco BloccoDi(Famiglia f, int opzione);
Famiglia FamigliaDi(Blocco b);
// Score text of an option (regional decimal comma: "1,5").
QString Punteggio(Famiglia f, int opzione);
// Score of a block's chosen option (0 when none).
double PunteggioScelta(Blocco b, int opzione);

inline constexpr std::array<const char*, 8> DurateLavoro{
    {"60 -120", "121-180", "181-240", "241-300", "301-360", "361-420", "421-480", "Superiore a 480"}};
inline constexpr std::array<double, 8> Moltiplicatori{{0.5, 0.65, 0.75, 0.85, 0.925, 0.95, 1, 1.5}};
inline constexpr std::array<const char*, 7> TipiForza{
    {"Tirare o spingere leve", "Schiacciare pulsanti", "Chiudere o aprire", "Premere o maneggiare componenti",
     "Uso attrezzi", "Vengono maneggiati o sollevati oggetti",
     "Uso del peso del corpo per compiere un'azione, o di parti dell'arto superiore come attrezzi (es. per dare colpi)"}};
inline constexpr std::array<const char*, 3> TipiPresa{
    {"A mano quasi completamente allargata", "Tenendo le dita a forma di uncino", "A dita strette"}};

// Choices of the twelve blocks, index 0 for block 1.
using ScelteOcra = std::array<int, NumeroBlocchi>;
// Sum of the chosen scores, the posture groups A to D by their highest.
double TotaleOcra(const ScelteOcra& scelte);
// Options 4 and 8 together: near-maximal and intense force over 10 % of the time.
bool ForzaIncongruente(const ScelteOcra& scelte);
// What a save needs: recovery, frequency and a duration band. An unanswered
// force, posture or complementary block scores 0.
bool OcraCompleta(const ScelteOcra& scelte, int durata);

} // namespace CalcoliMMC
