#pragma once
// Field set-up of the input fields (usrText), the numbered display formats,
// the display-format pattern formatter and the regional separators.
#include <QDateTime>
#include <QString>

class usrText;

namespace modTextEditBox {

// Regional separators as read once per run by LeggiSeparatoriRegionali.
inline QString SeparatoreDecimale;
inline QString SeparatoreData;  // empty when the regional date has none
inline QString SeparatoreOra;   // empty when the regional time has none
// Decimals of display format 7; the options load sets it to 1.
inline quint8 DecimaliFormato = 1;
// Whether the separators have been read in this run.
inline bool SeparatoriLetti = false;

// System colours as the fields keep them (high bit: system colour index).
inline constexpr long ColoreSfondoFinestra = 0x80000005L;
inline constexpr long ColoreTestoFinestra = 0x80000008L;
inline constexpr long GrigioSolaLettura = 0xE0E0E0L;

void LeggiSeparatoriRegionali();
QString FormatoDato(int numero);

void ImpostaCampo(usrText& campo, int lunghezzaMax, int gesData, int alfaCase, int allineamento, int bordo,
                  int aspetto, int formato, int tipoDato, int decimali, bool abilitato, bool bloccato,
                  long sfondo, long coloreTesto, const QString& testoIniziale, int lunghezzaMin,
                  const QString& valoreMax, const QString& valoreMin, bool obbligatorio,
                  const QString& caratterePassword, bool selezionaEntrando, int lunghezzaSelezione,
                  int inizioSelezione, const QString& testoSelezionato, const QString& suggerimento,
                  const QString& maschera, int aiutoId, const QString& caratteriValidi, usrText* collegato,
                  bool campoChiave, bool uscita, short indice, const QString& tabella,
                  const QString& primoSuggerimento);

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
enum class TipoModello { Numero, Data, Testo };
TipoModello TipoDelModello(const QString& modello);

} // namespace modTextEditBox
