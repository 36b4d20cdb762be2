#pragma once
// The text formatter: display-format patterns, the numbered display formats
// and the regional separators they read. Below the input field, which uses it.
#include <QDateTime>
#include <QString>

namespace modTextEditBox {

// Regional separators as read once per run by LeggiSeparatoriRegionali.
inline QString SeparatoreDecimale;
inline QString SeparatoreData; // empty when the regional date has none
inline QString SeparatoreOra;  // empty when the regional time has none
// Decimals of display format 7; the options load sets it to 1.
inline quint8 DecimaliFormato = 1;
// Whether the separators have been read in this run.
inline bool SeparatoriLetti = false;

// System colours as the fields keep them (high bit: system colour index).
inline constexpr long ColoreSfondoFinestra = 0x80000005L;
inline constexpr long ColoreTestoFinestra = 0x80000008L;
inline constexpr long GrigioSolaLettura = 0xE0E0E0L;

// Numbered display formats (FormatoDato).
inline constexpr int FormatoIntero = 0;          // "######"; for presets with a format of their own: theirs
inline constexpr int FormatoInteroZero = 1;      // "#####0"
inline constexpr int FormatoMigliaia = 2;        // "###,###"
inline constexpr int FormatoMigliaiaZero = 3;    // "###,##0"
inline constexpr int FormatoDueDecimali = 4;     // "######.##"
inline constexpr int FormatoDueDecimaliZero = 5; // "#####0.00"
inline constexpr int FormatoMigliaiaDue = 6;     // "###,###.##"
inline constexpr int FormatoDecimali = 7;        // "#,##0." and DecimaliFormato zeros
inline constexpr int FormatoQuattroDecimali = 8; // "######.####"
inline constexpr int FormatoQuattroDecimaliZero = 9;
inline constexpr int FormatoMigliaiaQuattro = 10;
inline constexpr int FormatoData = 11;       // "dd/mm/yyyy"
inline constexpr int FormatoOra = 12;        // "hh:mm"
inline constexpr int FormatoImporto = 13;    // "#,##0.00;-#,##0.00;#;#"
inline constexpr int FormatoSetteCifre = 14; // "0000000;..."
inline constexpr int FormatoNessuno = 15;    // no format

void LeggiSeparatoriRegionali();
QString FormatoDato(int numero);

// Display-format patterns (sections with ";", "0", "#", ".", ",", literals,
// "\" escapes, quoted literals; dd mm yyyy hh nn ss; "@", "&", ">", "<", "!").
// Formatta reads the value: a text that reads as a number is formatted as a
// number, one that reads as a date or time under a date pattern as a date;
// any other value under a number or date pattern comes back unchanged.
QString Formatta(const QString& valore, const QString& modello);
QString FormattaNumero(double valore, const QString& modello);
QString FormattaData(const QDateTime& valore, const QString& modello);
QString FormattaStringa(const QString& valore, const QString& modello);

// Kind of pattern, judged from its placeholders.
enum class TipoModello { Numero,
                         Data,
                         Testo };
TipoModello TipoDelModello(const QString& modello);

} // namespace modTextEditBox
