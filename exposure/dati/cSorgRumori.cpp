/*
 * Binds a noise source to its table and turns its samples into a mean, a deviation, a level and an
 * uncertainty. The results stay in the fields until the record is saved, and a new call starts
 * from the samples again.
 */
#include "exposure/dati/cSorgRumori.h"

#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "core/modFunzioni.h"

#include <cmath>

using modFunzioni::Arrotonda;

cSorgRumori::cSorgRumori()
    : cRecord(QStringLiteral("SorgentiRumore"),
              {QStringLiteral("Sorgente di rumore inesistente"),
               QStringLiteral("Confermi la creazione della sorgente di rumore?"),
               QStringLiteral("Confermi la cancellazione della Sorgente di rumore selezionata?")})
{
    Chiave(SoruId, "SoruId", AutoNumero::Rileggi);
    Colonna(SoruDittaCod, "SoruDittaCod");
    Colonna(SoruDes, "SoruDes");
    Descrizione(SoruDes);
    Colonne(SoruMis, "SoruMis");
    Colonna(SoruLeq, "SoruLeq");
    Colonna(SoruELeq, "SoruELeq");
    Colonna(SoruLpeak, "SoruLpeak");
    Colonna(SoruMedia, "SoruMedia");
    Colonna(SoruDevSt, "SoruDevSt");
    Colonna(SoruNCamp, "SoruNCamp");
    Colonna(SoruEA1, "SoruEA1");
}

void cSorgRumori::CalcolaStatistiche(double u)
{
    SoruMedia = 0;
    SoruDevSt = 0;
    SoruNCamp = 0;
    SoruEA1 = 0;
    double somma = 0, quadrati = 0;
    for (int i = SoruMis.Inizio; i <= SoruMis.Fine; ++i) {
        const double x = SoruMis(i);
        // Written as a negation so that a NaN sample is skipped too.
        if (!(x > 0)) continue;
        somma += x;
        quadrati += x * x;
        ++SoruNCamp;
    }
    const int n = SoruNCamp;
    if (n == 0) return; // SoruLeq and SoruELeq keep what they had
    SoruMedia = Arrotonda(somma / n, 1);
    // A step that cannot be computed (n = 1, a residue below zero) leaves 0.
    double s = 0;
    if (n > 1) {
        // Sample variance from the running sums. Samples 80 and 82 give (2 * 13124 - 162 * 162) /
        // (1 * 2) = 2, so s is about 1.414.
        const double r = (n * quadrati - somma * somma) / ((n - 1.0) * n);
        if (r > 0) s = std::sqrt(r);
    }
    SoruDevSt = Arrotonda(s, 1);
    // Uses the unrounded mean and s, so rounding errors do not add up: 81 + 0.115 * 2 = 81.23 is
    // stored as 81.2.
    SoruLeq = Arrotonda(somma / n + 0.115 * s * s, 1);
    const double a = n > 1 ? std::sqrt(s * s / n + 0.026 * std::pow(s, 4) / (n - 1)) : 0.0;
    SoruEA1 = Arrotonda(a, 4);
    const double uStru = ModTAVRO::ErroreStrumentale(u);
    SoruELeq = Arrotonda(std::sqrt(uStru * uStru + a * a), 1, modFunzioni::Meta::LontanoDaZero);
}
