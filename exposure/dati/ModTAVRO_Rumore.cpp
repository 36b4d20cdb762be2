// A worker's daily or weekly noise exposure, with and without his hearing
// protector, from the sources he is linked to.
#include "exposure/dati/ModTAVRO_Esposizione.h"

#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "exposure/dati/cDispositiviAttRumore.h"
#include "platform/errore.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ModTAVRO {

namespace {

using modFunzioni::Arrotonda;

constexpr double MinutiGiorno = 480;
constexpr double GiorniSettimana = 5;

// One link as the computation reads it.
struct Collegamento {
    double leq = 0, ea1 = 0, picco = 0;
    std::array<long, 7> tempo{};
};

double Numero(const platform::db::RigaLetta& r, int i) { return modFunzioni::ValoreDouble(r, i); }

// Minutes as stored: a whole number is itself, anything else is rounded.
long Minuti(const platform::db::RigaLetta& r, int i)
{
    const double x = modFunzioni::ValoreDouble(r, i);
    if (x >= std::numeric_limits<qint32>::min() && x <= std::numeric_limits<qint32>::max() && x == std::trunc(x))
        return long(x);
    return modFunzioni::Intero<qint32>(x);
}

// The worker's links with their sources' stored values, in key order. A
// query that cannot be run gives no links.
std::vector<Collegamento> LeggiCollegamenti(long lavoId)
{
    std::vector<Collegamento> righe;
    static const QString testo =
        QStringLiteral("SELECT SoruLeq, SoruEA1, SoruLpeak, SolaTempo1, SolaTempo2, SolaTempo3, SolaTempo4, "
                       "SolaTempo5, SolaTempo6, SolaTempo7 ") +
        QStringLiteral("FROM Lavoratori_Rumori LEFT JOIN SorgentiRumore ON Lavoratori_Rumori.SolaSoruId = "
                       "SorgentiRumore.SoruId ") +
        QStringLiteral(" Where SolaLavoId = ? Order by SolaId ");
    if (!ModClassi::ConnessioneAperta()) return righe;
    try {
        // The key is bound, so the statement is prepared once per connection;
        // the rows are taken as they are read.
        righe.reserve(16);
        ModClassi::Connessione().Scorri(testo, {qint64(lavoId)}, [&](const platform::db::RigaLetta& r) {
            Collegamento c;
            c.leq = Numero(r, 0);
            c.ea1 = Numero(r, 1);
            c.picco = Numero(r, 2);
            // Minutes stored as Null count 0.
            for (int d = 0; d < 7; ++d) c.tempo[size_t(d)] = Minuti(r, 3 + d);
            righe.push_back(c);
        });
    } catch (const platform::Errore&) {
        righe.clear();
    }
    return righe;
}

// Sets `destinazione` only when the value could be computed.
void Se(double valore, double& destinazione)
{
    if (std::isfinite(valore)) destinazione = valore;
}

// The level computation over the links; with a protector (snr given) each
// level of 80 or more is reduced to level + 7 - SNR.
EsposizioneRumore Livelli(const std::vector<Collegamento>& righe, bool giornaliera, double u,
                          const double* snr = nullptr)
{
    EsposizioneRumore r;
    const int giorni = giornaliera ? 1 : 7;
    // Each link's level is the same every day: its power is computed once.
    std::vector<double> potenze(righe.size());
    for (size_t k = 0; k < righe.size(); ++k) {
        const Collegamento& c = righe[k];
        const double livello = snr && c.leq >= 80 ? c.leq + 7 - *snr : c.leq;
        potenze[k] = std::pow(10.0, 0.1 * livello);
    }
    double w = 0, v = 0;
    for (int d = 0; d < giorni; ++d) {
        long totale = 0;
        double s1 = 0, s2 = 0, s4 = 0;
        for (size_t k = 0; k < righe.size(); ++k) {
            const Collegamento& c = righe[k];
            const long t = c.tempo[size_t(d)];
            totale += t;
            if (t <= 0) continue;
            if (c.picco > r.piccoMax) r.piccoMax = c.picco;
            const double te = t * potenze[k];
            s1 += te;
            s2 += te * te * c.ea1 * c.ea1;
            s4 += te * te;
        }
        // A total out of the column's range is not stored.
        r.minuti[size_t(d)] = modFunzioni::Intero<qint16>(double(totale));
        r.totali[size_t(d)] = totale;
        if (totale <= 0) continue;
        Se(Arrotonda(10 * std::log10(s1 / MinutiGiorno) + 0.05, 1), r.lex[size_t(d)]);
        Se(Arrotonda(std::sqrt(u * u + s2 / s4), 1), r.elex[size_t(d)]);
        Se(Arrotonda(std::sqrt(s2 / s4), 1), r.ecamp[size_t(d)]);
        if (!giornaliera && r.lex[size_t(d)] > 0) {
            w += std::pow(10.0, 0.1 * r.lex[size_t(d)]);
            v += std::pow(10.0, 0.2 * r.lex[size_t(d)]) * r.ecamp[size_t(d)] * r.ecamp[size_t(d)];
        }
    }
    if (!giornaliera && w > 0) {
        Se(Arrotonda(10 * std::log10(w / GiorniSettimana), 1), r.lexw);
        Se(Arrotonda(std::sqrt(u * u + v / (w * w)), 1), r.elexw);
    }
    return r;
}

// Level and peak under a protector of the given SNR and M value.
struct Attenuazione {
    double lex = 0, picco = 0;
};
Attenuazione ConProtettore(const std::vector<Collegamento>& righe, bool giornaliera, double u, double snr, double m,
                           double piccoMax)
{
    const EsposizioneRumore e = Livelli(righe, giornaliera, u, &snr);
    return {giornaliera ? e.elex[0] + e.lex[0] : e.elexw + e.lexw, piccoMax - m};
}

// Level and peak under the worker's protector into the worker object; the
// links are those already read, or read here when none are given.
void Protettore(cLavoratori& lavoratore, bool giornaliera, double u, const std::vector<Collegamento>* righe)
{
    Attenuazione a;
    if (lavoratore.LavoDpiId != 0) {
        // A protector that no longer exists reads as all zeros.
        cDispositiviAttRumore dpi;
        dpi.Leggi(QString::number(lavoratore.LavoDpiId), 0);
        if (righe)
            a = ConProtettore(*righe, giornaliera, u, dpi.DpiSNR, dpi.DpiM, lavoratore.LavoLpeakMax);
        else
            a = ConProtettore(LeggiCollegamenti(lavoratore.LavoId), giornaliera, u, dpi.DpiSNR, dpi.DpiM,
                              lavoratore.LavoLpeakMax);
    }
    lavoratore.LavoDpiLex = a.lex;
    lavoratore.LavoDpiLpeak = a.picco;
}

// A whole-number column as a record object loads it: a whole number out of
// range gives 0, anything else Val of its text.
qint32 Intero32(const QVariant& v)
{
    const int tipo = v.typeId();
    if (tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
        const qint64 x = v.toLongLong();
        return x >= std::numeric_limits<qint32>::min() && x <= std::numeric_limits<qint32>::max() ? qint32(x) : 0;
    }
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(v));
}

// The result columns a recomputation writes, in the order of its values.
QString TestoRicalcolo(Ricalcolo cosa)
{
    QStringList set;
    if (int(cosa) & int(Ricalcolo::Rumore)) {
        set << QStringLiteral("LavoValRumore");
        for (int d = 1; d <= 7; ++d)
            set << QStringLiteral("LavoMinTot%1").arg(d) << QStringLiteral("LavoLexD%1").arg(d)
                << QStringLiteral("LavoELexD%1").arg(d);
        set << QStringLiteral("LavoLpeakMax") << QStringLiteral("LavoLexw") << QStringLiteral("LavoELexw")
            << QStringLiteral("LavoDpiLex") << QStringLiteral("LavoDpiLPeak");
    }
    if (int(cosa) & int(Ricalcolo::Vibrazioni))
        set << QStringLiteral("LavoA8MB") << QStringLiteral("LavoAbpMB") << QStringLiteral("LavoA8CI")
            << QStringLiteral("LavoAbpCI");
    return QStringLiteral("UPDATE Lavoratori_Tavro SET ") + set.join(QStringLiteral(" = ?, ")) +
           QStringLiteral(" = ? WHERE LavoId = ?");
}

} // namespace

double ErroreStrumentale(double u) { return u > 0 ? u : 0.7; }

void CalcolaLexLavoratore(long lavoId, bool giornaliera, double snr, double u, double& lex, double& elex,
                          double& ecamp, double& lexw, double& elexw)
{
    const EsposizioneRumore e = Livelli(LeggiCollegamenti(lavoId), giornaliera, u, &snr);
    // The last day computed.
    const size_t ultimo = giornaliera ? 0 : 6;
    lex = e.lex[ultimo];
    elex = e.elex[ultimo];
    ecamp = e.ecamp[ultimo];
    lexw = e.lexw;
    elexw = e.elexw;
}

void CalcolaEsposizioneDpi(cLavoratori& lavoratore, bool giornaliera, double u)
{
    Protettore(lavoratore, giornaliera, u, nullptr);
    lavoratore.Aggiorna(QString::number(lavoratore.LavoId), NomeUtente);
}

EsposizioneRumore CalcolaEsposizioneRumore(cLavoratori& lavoratore, double u, bool giornaliera)
{
    // The links are read once and serve both the exposure and the protector.
    const std::vector<Collegamento> righe = LeggiCollegamenti(lavoratore.LavoId);
    const EsposizioneRumore e = Livelli(righe, giornaliera, u);
    lavoratore.LavoValRumore = giornaliera ? QStringLiteral("G") : QStringLiteral("S");
    for (int d = 1; d <= 7; ++d) {
        lavoratore.LavoMinTot(d) = e.minuti[size_t(d - 1)];
        lavoratore.LavoLexD(d) = e.lex[size_t(d - 1)];
        lavoratore.LavoELexD(d) = e.elex[size_t(d - 1)];
    }
    // Kept with its decimal: a peak of 135,4 is above the lower action value.
    lavoratore.LavoLpeakMax = e.piccoMax;
    lavoratore.LavoLexw = e.lexw;
    lavoratore.LavoELexw = e.elexw;
    // One update stores the exposure and the protector's effect together.
    Protettore(lavoratore, giornaliera, u, &righe);
    lavoratore.Aggiorna(QString::number(lavoratore.LavoId), NomeUtente);
    return e;
}

bool RicalcolaLavoratore(long dittaCod, long lavoId, double u, Ricalcolo cosa)
{
    const bool rumore = int(cosa) & int(Ricalcolo::Rumore);
    if (!ModClassi::ConnessioneAperta()) return false;
    platform::db::Connection& cn = ModClassi::Connessione();
    QVariantList valori;
    valori.reserve(32);
    try {
        if (rumore) {
            // The worker's evaluation and protector, and the protector's
            // values, in one read.
            static const QString testo =
                QStringLiteral("SELECT LavoValRumore, LavoDpiId, DpiSNR, DpiM FROM Lavoratori_Tavro LEFT JOIN "
                               "Dispositivi_Attenuazione_Rumore ON Lavoratori_Tavro.LavoDpiId = "
                               "Dispositivi_Attenuazione_Rumore.DpiId WHERE LavoId = ?");
            bool trovato = false, giornaliera = false;
            QVariant dpiId;
            double snr = 0, m = 0;
            cn.Scorri(testo, {qint64(lavoId)}, [&](const platform::db::RigaLetta& r) {
                trovato = true;
                // A worker never evaluated is computed, and stored, as weekly.
                giornaliera = modFunzioni::NullAStringa(r.Fields(0)) == QLatin1String("G");
                dpiId = r.Fields(1);
                snr = Numero(r, 2);
                m = Numero(r, 3);
            });
            if (!trovato) return true;
            const std::vector<Collegamento> righe = LeggiCollegamenti(lavoId);
            const EsposizioneRumore e = Livelli(righe, giornaliera, u);
            Attenuazione a;
            if (const qint32 dpi = Intero32(dpiId); dpi != 0) {
                const int tipo = dpiId.typeId();
                if (tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
                    // The join found the protector by the key itself (none: zeros).
                    a = ConProtettore(righe, giornaliera, u, snr, m, e.piccoMax);
                } else {
                    // A key stored as another kind is read by the number it gives.
                    cDispositiviAttRumore p;
                    p.Leggi(QString::number(dpi), 0);
                    a = ConProtettore(righe, giornaliera, u, p.DpiSNR, p.DpiM, e.piccoMax);
                }
            }
            valori << (giornaliera ? QStringLiteral("G") : QStringLiteral("S"));
            for (size_t d = 0; d < 7; ++d) valori << qint64(e.minuti[d]) << e.lex[d] << e.elex[d];
            valori << e.piccoMax << e.lexw << e.elexw << a.lex << a.picco;
        }
        if (int(cosa) & int(Ricalcolo::Vibrazioni)) {
            const VibrazioniLavoratore v = CalcolaVibrazioniSistemi(dittaCod, lavoId);
            valori << v.mb.a8 << v.mb.abp << v.ci.a8 << v.ci.abp;
        }
        valori << qint64(lavoId);
        // Only result columns: no yes/no column, so no trigger runs, and one
        // statement needs no savepoint of its own.
        static const QString testi[] = {TestoRicalcolo(Ricalcolo::Rumore), TestoRicalcolo(Ricalcolo::Vibrazioni),
                                        TestoRicalcolo(Ricalcolo::Tutto)};
        cn.Execute(testi[int(cosa) - 1], valori);
    } catch (const platform::Errore& e) {
        // Skipped without a message when only vibration is recomputed, as
        // every failing step of that computation.
        if (rumore) ModClassi::AvvisoErrore(e);
        return false;
    }
    return true;
}

} // namespace ModTAVRO
