#pragma once
// Noise and vibration computations of the code module ModTAVRO: a worker's
// noise exposure with and without his hearing protector, his vibration
// exposure per body system, the bands of both, and the number display that
// labels, grids and documents share.
#include <QString>
#include <QVariant>
#include <array>

class cLavoratori;
namespace platform::db {
class Recordset;
}

namespace ModTAVRO {

// ---------------------------------------------------------------- bands

// Band colours (red in the lowest byte).
constexpr long ColoreBlu = 16711680, ColoreVerde = 49152, ColoreArancio = 33023, ColoreRosso = 255;
constexpr long ColoreGrigio = 14737632;

// Noise band of the exposure (level plus uncertainty) and of the peak, each
// 1..4 with its colour as decimal text; returns the letter of the higher
// band. The bands leave no gap: above 85 up to 87 is band 3, above 87 band 4;
// a peak above 137 up to 140 is band 3, above 140 band 4.
QString FasciaRumore(double esposizione, double picco, int& fasciaEsposizione, QString& coloreEsposizione,
                     int& fasciaPicco, QString& colorePicco);
// A worker's noise result and its band, the same wherever it is shown (the
// evaluation window, the company window, the documents): the exposure is the
// level plus its uncertainty of day 1 for a daily evaluation and of the week
// otherwise, the peak the highest one with its decimal.
struct FasciaLavoratore {
    bool giornaliera = false;
    double esposizione = 0, picco = 0;
    int fasciaEsposizione = 0, fasciaPicco = 0;
    QString coloreEsposizione, colorePicco;
    QString lettera;
};
FasciaLavoratore FasciaRumoreLavoratore(bool giornaliera, double lexD1, double eLexD1, double lexw, double eLexw,
                                        double picco);
// The same from a worker's stored row (LavoValRumore "G" is daily).
FasciaLavoratore FasciaRumoreRegistrata(const platform::db::Recordset& lavoratore);
// The message of a noise band letter ("" for another letter).
QString TestoFasciaRumore(const QString& lettera);

// Vibration thresholds in m/s²: action value, limit (A(8) above it), short-
// period limit (AbP at or above it).
struct SoglieVibrazioni {
    double azione, limite, limiteBreve;
};
constexpr SoglieVibrazioni SoglieMB{2.5, 4.99, 20};
constexpr SoglieVibrazioni SoglieCI{0.5, 0.99, 1.5};
// "A", "B", "C", or "" when both values are 0.
QString FasciaVibrazioniMB(double a8, double abp);
QString FasciaVibrazioniCI(double a8, double abp);

// ---------------------------------------------------------- number display

// The text of a value with 0 (code 1) to 3 (code 4) decimals, rounded half
// away from zero, dashes for 0; any other code gives "---". A value that is
// not a number is replaced by 0 in the caller's variable.
QString FormattaValore(QVariant& valore, long formato);

// ------------------------------------------------------------------- noise

// The instrument uncertainty of the source statistics: 0 or less counts 0.7 dB.
double ErroreStrumentale(double u);

// Results of the level computation over a worker's noise links.
struct EsposizioneRumore {
    std::array<qint16, 7> minuti{}; // day totals (0 when out of range)
    std::array<long, 7> totali{};   // day totals as summed, for display
    std::array<double, 7> lex{};    // day levels
    std::array<double, 7> elex{};   // day uncertainties
    std::array<double, 7> ecamp{};  // day sampling uncertainties
    double piccoMax = 0;            // highest peak, unrounded
    double lexw = 0, elexw = 0;     // weekly level and uncertainty
};

// Computes and stores the worker's noise exposure (daily: day 1 only,
// otherwise the week) and the protector's effect; returns the levels
// computed, for the caller to show.
EsposizioneRumore CalcolaEsposizioneRumore(cLavoratori& lavoratore, double u, bool giornaliera);
// Computes and stores LavoDpiLex and LavoDpiLpeak of the worker.
void CalcolaEsposizioneDpi(cLavoratori& lavoratore, bool giornaliera, double u);
// What a recomputation of stored results covers.
enum class Ricalcolo { Rumore = 1,
                       Vibrazioni = 2,
                       Tutto = 3 };
// Recomputes a worker's stored results and writes them in one update of the
// result columns alone: with Rumore his noise exposure and his protector's
// effect (daily when his evaluation is daily, "G", weekly otherwise), with
// Vibrazioni both systems from his links in company dittaCod. The stored
// values are those of CalcolaEsposizioneRumore and CalcolaEsposizioneVibrazioni
// ("M" and "C"); the row's other columns are left as they are. A worker that
// does not exist is passed over. False when the update failed (the error has
// been shown; a noise-less recomputation fails silently, as the vibration
// steps do).
bool RicalcolaLavoratore(long dittaCod, long lavoId, double u, Ricalcolo cosa);
// The level computation on levels reduced by the protector; stores nothing.
void CalcolaLexLavoratore(long lavoId, bool giornaliera, double snr, double u, double& lex, double& elex,
                          double& ecamp, double& lexw, double& elexw);

// --------------------------------------------------------------- vibration

struct EsposizioneVibrazioni {
    double a8 = 0;   // A(8), two decimals
    double abp = 0;  // highest short-period value of the sources in use
    long minuti = 0; // total minutes per day
};
// The exposure of one worker for one system ("M" hand-arm, any other text
// the whole body) from his stored links.
EsposizioneVibrazioni CalcolaVibrazioni(long dittaCod, long lavoId, const QString& sistema);
// Both systems from one read of the worker's links: the same values as
// CalcolaVibrazioni for "M" and for "C".
struct VibrazioniLavoratore {
    EsposizioneVibrazioni mb, ci;
};
VibrazioniLavoratore CalcolaVibrazioniSistemi(long dittaCod, long lavoId);
// Recomputes and stores LavoA8MB/LavoAbpMB ("M") or LavoA8CI/LavoAbpCI.
void CalcolaEsposizioneVibrazioni(long dittaCod, long lavoId, const QString& sistema);
// Stores an exposure computed for one system into the worker row: minutes,
// A(8) and short-period value ("M": LavoMinTotMB, LavoA8MB, LavoAbpMB;
// otherwise the "CI" columns). Nothing else of the row changes; a failing
// statement is skipped.
void RegistraVibrazioniLavoratore(long lavoId, const QString& sistema, const EsposizioneVibrazioni& e);
// The total value of a source for system i (0 hand-arm, 1 whole body) from
// its three axis values, two decimals; 0 when any axis is 0. Hand-arm: the
// vector sum; whole body: the largest of 1.4·x, 1.4·y and z.
double CalcolaAw(double awx, double awy, double awz, int sistema);

} // namespace ModTAVRO
