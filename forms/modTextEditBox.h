#pragma once
// Field set-up of the input fields (usrText); the text formatter it uses is
// forms/modTextEditBox_Formati.h.
#include "forms/modTextEditBox_Formati.h"

#include <QString>

class usrText;

namespace modTextEditBox {

// Presets of a field (GesData): the kind of value it takes.
inline constexpr int PresetTesto = 0;         // free text
inline constexpr int PresetCodice = 1;        // upper (or lower) case code
inline constexpr int PresetCifra = 2;         // whole number of one digit
inline constexpr int PresetCodiceFiscale = 3; // tax code or VAT number
inline constexpr int PresetPartitaIva = 4;
inline constexpr int PresetIntero = 5;    // whole number
inline constexpr int PresetInteroBis = 6; // whole number, as 5
inline constexpr int PresetEan13 = 7;
inline constexpr int PresetIsbn10 = 8;
inline constexpr int PresetDataOggi = 9;   // date, today when empty
inline constexpr int PresetOraAdesso = 10; // time, now when empty
inline constexpr int PresetData = 11;
inline constexpr int PresetOra = 12;
inline constexpr int PresetPassword = 13;
inline constexpr int PresetDecimale = 14; // signed decimal
inline constexpr int PresetSolaLettura = 15;
inline constexpr int PresetTestoEan = 16; // text; EAN-13 in 10 characters
inline constexpr int PresetLettere = 17;
inline constexpr int PresetCifre = 18;
inline constexpr int PresetDecimaleVirgola = 19;
// Alignment chosen by the preset: numbers right, text left.
inline constexpr int AllineamentoDaPreset = 99;

// The one description of a field's set-up; a window names only what differs
// from these defaults.
struct Campo {
    int lunghezzaMax = 0;
    int gesData = PresetTesto;
    int alfaCase = 0;
    int allineamento = AllineamentoDaPreset;
    int bordo = 0;
    int aspetto = 1;
    int formato = FormatoIntero;
    int tipoDato = 0;
    int decimali = 0;
    bool abilitato = true;
    bool bloccato = false;
    long sfondo = ColoreSfondoFinestra;
    long coloreTesto = ColoreTestoFinestra;
    QString testoIniziale;
    int lunghezzaMin = 0;
    QString valoreMax;
    QString valoreMin;
    bool obbligatorio = false;
    QString caratterePassword;
    bool selezionaEntrando = true;
    int lunghezzaSelezione = 0;
    int inizioSelezione = 0;
    QString testoSelezionato;
    QString suggerimento;
    QString maschera;
    int aiutoId = 0;
    QString caratteriValidi;
    usrText* collegato = nullptr;
    bool campoChiave = false;
    bool uscita = false;
    short indice = 9999;
    QString tabella;
    QString primoSuggerimento;
};

void ImpostaCampo(usrText& campo, const Campo& c);
// The same with every argument at its default but these.
void ImpostaCampo(usrText& campo, int lunghezzaMax, int gesData = PresetTesto, int formato = 0, int lunghezzaMin = 0);

// The same in the order of the program's argument lists.
void ImpostaCampo(usrText& campo, int lunghezzaMax, int gesData, int alfaCase, int allineamento, int bordo,
                  int aspetto, int formato, int tipoDato, int decimali, bool abilitato, bool bloccato,
                  long sfondo, long coloreTesto, const QString& testoIniziale, int lunghezzaMin,
                  const QString& valoreMax, const QString& valoreMin, bool obbligatorio,
                  const QString& caratterePassword, bool selezionaEntrando, int lunghezzaSelezione,
                  int inizioSelezione, const QString& testoSelezionato, const QString& suggerimento,
                  const QString& maschera, int aiutoId, const QString& caratteriValidi, usrText* collegato,
                  bool campoChiave, bool uscita, short indice, const QString& tabella,
                  const QString& primoSuggerimento);

} // namespace modTextEditBox
