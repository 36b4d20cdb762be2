// A worker's daily vibration exposure A(8) per body system.
#include "exposure/dati/ModTAVRO_Esposizione.h"

#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"

#include <cmath>

namespace ModTAVRO {

namespace {

bool ManoBraccio(const QString& sistema) { return sistema == QLatin1String("M"); }

// One system's exposure summed link by link, in key order.
class Somma {
public:
    void Aggiungi(const QVariant& aw, const QVariant& k, const QVariant& abp, const QVariant& tempo)
    {
        Aggiungi(modFunzioni::ValoreDouble(aw), modFunzioni::ValoreDouble(k), modFunzioni::ValoreDouble(abp),
                 modFunzioni::ValoreDouble(tempo));
    }
    // The same of the values as numbers.
    void Aggiungi(double a, double c, double p, double tempo)
    {
        const long t = modFunzioni::Intero<qint32>(tempo);
        // A source the worker does not use does not count for the short-period value.
        if (t != 0 && p > r_.abp) r_.abp = p;
        r_.minuti += t;
        if (t > 0) somma_ += (a * c) * (a * c) * t;
    }
    EsposizioneVibrazioni Risultato() const
    {
        EsposizioneVibrazioni r = r_;
        if (r.minuti > 0) {
            const double a8 = modFunzioni::Arrotonda(std::sqrt(somma_ / 480), 2);
            if (std::isfinite(a8)) r.a8 = a8;
        }
        return r;
    }

private:
    EsposizioneVibrazioni r_;
    double somma_ = 0;
};

} // namespace

EsposizioneVibrazioni CalcolaVibrazioni(long dittaCod, long lavoId, const QString& sistema)
{
    EsposizioneVibrazioni r;
    const bool mb = ManoBraccio(sistema);
    // The system reaches the statement only as one of its two letters.
    static const auto testo = [](const QString& sistema) {
        return QStringLiteral("SELECT *, SoviDes, SoviAwMb, SoviAwCi, SoviTipoAwMb, SoviTipoAwCi, TiviDes, SoviAbpMB, "
                              "SoviAbpCI ") +
               QStringLiteral("FROM Lavoratori_Vibrazioni INNER JOIN (SorgentiVibrazioni LEFT JOIN "
                              "Tipologie_Sorg_Vibra ") +
               QStringLiteral("ON SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId) ") +
               QStringLiteral("ON Lavoratori_Vibrazioni.LaviSoviId = SorgentiVibrazioni.SoviId ") +
               QStringLiteral(" Where LaviDittaCod = ? And LaviLavoId = ?") + sistema +
               QStringLiteral(" Order by LaviId ");
    };
    static const QString testoMB = testo(QStringLiteral(" And LaviRifAw = 'M' "));
    static const QString testoCI = testo(QStringLiteral(" And LaviRifAw = 'C' "));
    const QString sql = mb ? testoMB : testoCI;
    if (!ModClassi::ConnessioneAperta()) return r;
    platform::db::Recordset rs;
    try {
        // Company and worker are bound, so each system's statement is prepared once.
        rs = ModClassi::Connessione().Execute(sql, {qint64(dittaCod), qint64(lavoId)});
    } catch (const platform::Errore&) {
        return r; // nothing to compute from: every value stays 0
    }
    const int cAw = rs.IndiceCampo(mb ? QStringLiteral("SoviAwMb") : QStringLiteral("SoviAwCi"));
    const int cAbp = rs.IndiceCampo(mb ? QStringLiteral("SoviAbPMb") : QStringLiteral("SoviAbPCi"));
    const int cK = rs.IndiceCampo(QStringLiteral("LaviCostante"));
    const int cT = rs.IndiceCampo(QStringLiteral("LaviTempo"));
    if (cAw < 0 || cAbp < 0 || cK < 0 || cT < 0) return r;
    Somma somma;
    for (; !rs.Eof(); rs.MoveNext()) somma.Aggiungi(rs.Fields(cAw), rs.Fields(cK), rs.Fields(cAbp), rs.Fields(cT));
    return somma.Risultato();
}

VibrazioniLavoratore CalcolaVibrazioniSistemi(long dittaCod, long lavoId)
{
    // Which system a link belongs to is decided by the same comparisons as
    // the one-system read ("m" is hand-arm as "M" is); other letters count
    // for neither.
    static const QString testo =
        QStringLiteral("SELECT IIf(LaviRifAw = 'M', 1, IIf(LaviRifAw = 'C', 2, 0)) AS Sistema, LaviTempo, "
                       "LaviCostante, SoviAwMb, SoviAbPMb, SoviAwCi, SoviAbPCi ") +
        QStringLiteral("FROM Lavoratori_Vibrazioni INNER JOIN SorgentiVibrazioni ON Lavoratori_Vibrazioni.LaviSoviId "
                       "= SorgentiVibrazioni.SoviId ") +
        QStringLiteral(" Where LaviDittaCod = ? And LaviLavoId = ? Order by LaviId ");
    if (!ModClassi::ConnessioneAperta()) return {};
    Somma mb, ci;
    try {
        // The rows are summed as they are read.
        ModClassi::Connessione().Scorri(testo, {qint64(dittaCod), qint64(lavoId)}, [&](const platform::db::RigaLetta& r) {
            const auto numero = [&r](int i) { return modFunzioni::ValoreDouble(r, i); };
            const int sistema = int(numero(0));
            if (sistema == 1) mb.Aggiungi(numero(3), numero(2), numero(4), numero(1));
            else if (sistema == 2) ci.Aggiungi(numero(5), numero(2), numero(6), numero(1));
        });
    } catch (const platform::Errore&) {
        return {}; // nothing to compute from: every value stays 0
    }
    return {mb.Risultato(), ci.Risultato()};
}

void CalcolaEsposizioneVibrazioni(long dittaCod, long lavoId, const QString& sistema)
{
    const EsposizioneVibrazioni e = CalcolaVibrazioni(dittaCod, lavoId, sistema);
    // Only the system's two columns change; the rest of the row keeps its
    // stored values, and a worker that no longer exists has nothing to update.
    const QString sql = ManoBraccio(sistema)
                            ? QStringLiteral("UPDATE Lavoratori_Tavro SET LavoA8MB = ?, LavoAbpMB = ? WHERE LavoId = ?")
                            : QStringLiteral("UPDATE Lavoratori_Tavro SET LavoA8CI = ?, LavoAbpCI = ? WHERE LavoId = ?");
    if (!ModClassi::ConnessioneAperta()) return;
    try {
        ModClassi::Connessione().Execute(sql, {e.a8, e.abp, qint64(lavoId)});
    } catch (const platform::Errore&) {
        // Skipped without a message, as every failing step of the computation.
    }
}

void RegistraVibrazioniLavoratore(long lavoId, const QString& sistema, const EsposizioneVibrazioni& e)
{
    const QString sql = ManoBraccio(sistema)
                            ? QStringLiteral("UPDATE Lavoratori_Tavro SET LavoMinTotMB = ?, LavoA8MB = ?, LavoAbpMB = ? "
                                             "WHERE LavoId = ?")
                            : QStringLiteral("UPDATE Lavoratori_Tavro SET LavoMinTotCI = ?, LavoA8CI = ?, LavoAbpCI = ? "
                                             "WHERE LavoId = ?");
    if (!ModClassi::ConnessioneAperta()) return;
    try {
        ModClassi::Connessione().Execute(sql, {qint64(e.minuti), e.a8, e.abp, qint64(lavoId)});
    } catch (const platform::Errore&) {
        // Skipped without a message, as every failing step of the computation.
    }
}

double CalcolaAw(double x, double y, double z, int sistema)
{
    if (x == 0 || y == 0 || z == 0) return 0;
    if (sistema == 0) return modFunzioni::Arrotonda(std::sqrt(x * x + y * y + z * z), 2);
    double aw = modFunzioni::Arrotonda(1.4 * x, 2);
    if (1.4 * y > aw) aw = modFunzioni::Arrotonda(1.4 * y, 2);
    // The vertical axis is neither weighted nor rounded.
    if (z > aw) aw = z;
    return aw;
}

} // namespace ModTAVRO
