// A worker's daily or weekly noise exposure, with and without his hearing
// protector, from the sources he is linked to.
#include "exposure/dati/ModTAVRO_Esposizione.h"

#include "exposure/dati/cDispositiviAttRumore.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"

#include <cmath>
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

// ValoreDouble of a stored value, read directly for the kinds the database
// layer gives numbers as.
double Numero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double: return *static_cast<const double*>(v.constData());
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    default: return modFunzioni::ValoreDouble(v);
    }
}

// Minutes as stored: a whole number is itself, anything else is rounded.
long Minuti(const QVariant& v)
{
    if (v.typeId() == QMetaType::Int) return *static_cast<const int*>(v.constData());
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(v));
}

// The worker's links with their sources' stored values, in key order. A
// query that cannot be run gives no links.
std::vector<Collegamento> LeggiCollegamenti(long lavoId)
{
    std::vector<Collegamento> righe;
    static const QString testo =
        QStringLiteral("SELECT SolaId, SoruDes, SoruLeq, SoruEleq, SoruEA1, SoruLpeak, SoruErrStru, SolaTempo1, "
                       "SolaTempo2, ") +
        QStringLiteral("SolaTempo3, SolaTempo4, SolaTempo5, SolaTempo6, SolaTempo7 ") +
        QStringLiteral("FROM Lavoratori_Rumori LEFT JOIN SorgentiRumore ON Lavoratori_Rumori.SolaSoruId = "
                       "SorgentiRumore.SoruId ") +
        QStringLiteral(" Where SolaLavoId = ? Order by SolaId ");
    TestoSQL = testo;
    if (!ModClassi::ConnessioneAperta()) return righe;
    try {
        // The key is bound, so the statement is prepared once per connection.
        platform::db::Recordset rs = ConnessioneDati->Execute(TestoSQL, {qint64(lavoId)});
        const int cLeq = rs.IndiceCampo(QStringLiteral("SoruLeq"));
        const int cEa1 = rs.IndiceCampo(QStringLiteral("SoruEA1"));
        const int cPicco = rs.IndiceCampo(QStringLiteral("SoruLpeak"));
        const int cTempo = rs.IndiceCampo(QStringLiteral("SolaTempo1"));
        righe.reserve(size_t(rs.RecordCount()));
        for (; !rs.Eof(); rs.MoveNext()) {
            Collegamento c;
            c.leq = Numero(rs.Fields(cLeq));
            c.ea1 = Numero(rs.Fields(cEa1));
            c.picco = Numero(rs.Fields(cPicco));
            // Minutes stored as Null count 0.
            for (int d = 0; d < 7; ++d) c.tempo[size_t(d)] = Minuti(rs.Fields(cTempo + d));
            righe.push_back(c);
        }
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

// Level and peak under the worker's protector into the worker object; the
// links are those already read, or read here when none are given.
void Protettore(cLavoratori& lavoratore, bool giornaliera, double u, const std::vector<Collegamento>* righe)
{
    double lex = 0, picco = 0;
    if (lavoratore.LavoDpiId != 0) {
        // A protector that no longer exists reads as all zeros.
        cDispositiviAttRumore dpi;
        dpi.Leggi(QString::number(lavoratore.LavoDpiId), 0);
        const EsposizioneRumore e = righe ? Livelli(*righe, giornaliera, u, &dpi.DpiSNR)
                                          : Livelli(LeggiCollegamenti(lavoratore.LavoId), giornaliera, u, &dpi.DpiSNR);
        lex = giornaliera ? e.elex[0] + e.lex[0] : e.elexw + e.lexw;
        picco = lavoratore.LavoLpeakMax - dpi.DpiM;
    }
    lavoratore.LavoDpiLex = lex;
    lavoratore.LavoDpiLpeak = picco;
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

void CalcolaEsposizioneDpi(cLavoratori& lavoratore, bool giornaliera, double& u)
{
    Protettore(lavoratore, giornaliera, u, nullptr);
    lavoratore.Aggiorna(QString::number(lavoratore.LavoId), NomeUtente);
}

void CalcolaEsposizioneRumore(cLavoratori& lavoratore, double& u, bool giornaliera, bool& mostra)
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
    lavoratore.LavoLpeakMax = modFunzioni::Intero<qint16>(e.piccoMax);
    lavoratore.LavoLexw = e.lexw;
    lavoratore.LavoELexw = e.elexw;
    // One update stores the exposure and the protector's effect together.
    Protettore(lavoratore, giornaliera, u, &righe);
    lavoratore.Aggiorna(QString::number(lavoratore.LavoId), NomeUtente);
    if (mostra && MostraRumore) MostraRumore(giornaliera, e);
}

} // namespace ModTAVRO
