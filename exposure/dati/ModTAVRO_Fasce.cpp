// Bands of the noise and vibration exposure and the shared number display.
#include "exposure/dati/ModTAVRO_Esposizione.h"

#include "core/modFunzioni.h"
#include "forms/modTextEditBox.h"
#include "platform/db/db.h"
#include "platform/regional/regional.h"

#include <algorithm>
#include <optional>

namespace ModTAVRO {

namespace {

// Values reach the bands as sums of one- or two-decimal values: compared on
// their decimal value, 84.1 + 0.9 is 85 and not a hair above it.
double Decimale(double x) { return modFunzioni::Arrotonda(x, 6); }

QString LetteraFascia(int fascia)
{
    switch (fascia) {
    case 1: return QStringLiteral("A");
    case 2: return QStringLiteral("B");
    case 3: return QStringLiteral("C");
    case 4: return QStringLiteral("D");
    default: return QString();
    }
}

// The band must be 1 to 4, since it indexes the array without a check; Fascia returns no other
// value.
long ColoreFascia(int fascia)
{
    static constexpr long colori[] = {ColoreBlu, ColoreVerde, ColoreArancio, ColoreRosso};
    return colori[fascia - 1];
}

// Band 1..4 of a value against the bottom of band 2 and the tops of bands 2 and 3.
int Fascia(double x, double inizio2, double fine2, double fine3)
{
    // Rounding comes first so that sums compare cleanly with the limits, and the tests run
    // upwards, each relying on the one before. With 80.1, 85 and 87: 80 gives 1, 80.1 and 85 give
    // 2, 85.1 and 87 give 3, 87.1 gives 4.
    x = Decimale(x);
    if (x < inizio2) return 1;
    if (x <= fine2) return 2;
    if (x <= fine3) return 3;
    return 4;
}

// Takes the worse of two judgements: A(8) can give all three letters, the short-period value only
// A or C. With SoglieMB, 2.5 and 20 give B and C, so the result is "C"; std::max works because the
// letters follow each other in character order.
QString FasciaVibrazioni(double a8, double abp, const SoglieVibrazioni& s)
{
    a8 = Decimale(a8);
    abp = Decimale(abp);
    // One zero alone does not suppress the letter: an A(8) of 0 with a short-period value of 3
    // gives "A" for hand-arm.
    if (a8 == 0 && abp == 0) return QString();
    const char perA8 = a8 < s.azione ? 'A' : a8 <= s.limite ? 'B'
                                                            : 'C';
    const char perAbp = abp >= s.limiteBreve ? 'C' : 'A';
    return QString(QChar::fromLatin1(std::max(perA8, perAbp)));
}

} // namespace

// Each value keeps its own band and colour, and only the letter combines them: an exposure of 85
// (band 2) with a peak of 137.5 (band 3) returns "C".
QString FasciaRumore(double esposizione, double picco, int& fasciaEsposizione, QString& coloreEsposizione,
                     int& fasciaPicco, QString& colorePicco)
{
    fasciaEsposizione = Fascia(esposizione, 80.1, 85, 87);
    coloreEsposizione = QString::number(ColoreFascia(fasciaEsposizione));
    fasciaPicco = Fascia(picco, 135.1, 137, 140);
    colorePicco = QString::number(ColoreFascia(fasciaPicco));
    return LetteraFascia(fasciaPicco > fasciaEsposizione ? fasciaPicco : fasciaEsposizione);
}

FasciaLavoratore FasciaRumoreLavoratore(bool giornaliera, double lexD1, double eLexD1, double lexw, double eLexw,
                                        double picco)
{
    FasciaLavoratore f;
    f.giornaliera = giornaliera;
    // The pair not chosen is ignored, so a daily evaluation may carry any weekly values.
    f.esposizione = giornaliera ? lexD1 + eLexD1 : lexw + eLexw;
    f.picco = picco;
    f.lettera = FasciaRumore(f.esposizione, f.picco, f.fasciaEsposizione, f.coloreEsposizione, f.fasciaPicco,
                             f.colorePicco);
    return f;
}

FasciaLavoratore FasciaRumoreRegistrata(const platform::db::Recordset& rs)
{
    auto valore = [&rs](const char* campo) { return modFunzioni::ValoreDouble(rs.Fields(QLatin1String(campo))); };
    // Exactly "G": a text column compares without case in a query only.
    const bool giornaliera = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("LavoValRumore"))) == QLatin1String("G");
    return FasciaRumoreLavoratore(giornaliera, valore("LavoLexD1"), valore("LavoELexD1"), valore("LavoLexw"),
                                  valore("LavoELexw"), valore("LavoLpeakMax"));
}

QString TestoFasciaRumore(const QString& lettera)
{
    if (lettera == QLatin1String("A")) return QStringLiteral("Esposizione al di sotto dei valori inferiori di azione");
    if (lettera == QLatin1String("B")) return QStringLiteral("Superamento dei Valori Inferiori di azione");
    if (lettera == QLatin1String("C")) return QStringLiteral("Superamento dei Valori Superiori di azione");
    if (lettera == QLatin1String("D")) return QStringLiteral("Superamento dei Valori Limite");
    return QString();
}

QString FasciaVibrazioniMB(double a8, double abp) { return FasciaVibrazioni(a8, abp, SoglieMB); }
QString FasciaVibrazioniCI(double a8, double abp) { return FasciaVibrazioni(a8, abp, SoglieCI); }

QString FormattaValore(QVariant& valore, long formato)
{
    // Stays empty for text that does not parse and for types the switch does not list, such as a
    // date or an invalid variant; those become 0 below.
    std::optional<double> numero;
    switch (valore.typeId()) {
    case QMetaType::QString: numero = platform::regional::TestoANumero(valore.toString()); break;
    case QMetaType::Bool: numero = valore.toBool() ? -1.0 : 0.0; break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        numero = valore.toDouble();
        break;
    default: break;
    }
    // Comes before the format is chosen, so the caller's variable is replaced even when the code
    // is unknown and the answer is "---".
    if (!numero) {
        valore = 0;
        numero = 0.0;
    }
    // The sections between semicolons are for positive, negative and zero values; the backslash
    // makes the first dash literal, so 0 shows three dashes for codes 1 and 2 and four for 3 and
    // 4.
    const char* modello = nullptr;
    switch (formato) {
    case 1: modello = "0;;\\---"; break;
    case 2: modello = "0.0;;\\---"; break;
    case 3: modello = "0.00;;\\----"; break;
    case 4: modello = "0.000;;\\----"; break;
    default: return QStringLiteral("---");
    }
    return modTextEditBox::FormattaNumero(*numero, QString::fromLatin1(modello));
}

} // namespace ModTAVRO
