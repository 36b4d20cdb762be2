/*
 * Sets an input field up from one Campo in two passes. The first writes the values of the Campo to
 * the field as they are; the second, chosen by gesData, adjusts them to the kind of value the
 * field takes. The second pass runs last and therefore wins: some settings it replaces outright,
 * others only where the Campo still holds its default. Both overloads with separate arguments just
 * fill a Campo and go through the same path.
 */
#include "forms/modTextEditBox.h"

#include "forms/usrText.h"
#include "platform/regional/regional.h"

#include <QDate>
#include <QTime>

namespace modTextEditBox {

namespace reg = platform::regional;

void ImpostaCampo(usrText& campo, const Campo& c)
{
    // The regional separators are read at the first field set up and kept for the later ones.
    if (!SeparatoriLetti) {
        LeggiSeparatoriRegionali();
        SeparatoriLetti = true;
    }
    campo.LetToolTipText(c.primoSuggerimento);
    campo.LetAlfaCase(c.alfaCase);
    campo.LetAutoSelect(c.selezionaEntrando);
    campo.LetAppearance(short(c.aspetto));
    campo.LetBackColor(c.sfondo);
    campo.LetBorderStyle(short(c.bordo));
    campo.LetCarValidi(c.caratteriValidi);
    campo.LetDataFormat(FormatoDato(c.formato));
    campo.LetDataType(c.tipoDato);
    campo.LetDecimalDigits(c.decimali);
    campo.LetEnabled(c.abilitato);
    campo.LetForeColor(c.coloreTesto);
    campo.LetFormattedText(c.testoIniziale);
    campo.LetGesData(c.gesData);
    campo.LetLocked(c.bloccato);
    campo.LetMaxLength(c.lunghezzaMax);
    campo.LetMinLength(c.lunghezzaMin);
    campo.LetMinValue(c.valoreMin);
    campo.LetMaxValue(c.valoreMax);
    campo.LetObbligatorio(c.obbligatorio);
    campo.LetPasswordChar(c.caratterePassword);
    campo.LetSelLength(c.lunghezzaSelezione);
    campo.LetSelStart(c.inizioSelezione);
    campo.LetSelText(c.testoSelezionato);
    campo.LetToolTipText(c.suggerimento);
    campo.LetValidMask(c.maschera);
    campo.LetWhatsThisHelpID(c.aiutoId);
    campo.LetIndex(c.indice);
    campo.LetCodKey(c.campoChiave);
    campo.LetTabella(c.tabella);
    campo.LetUscita(c.uscita);

    if (c.collegato) {
        campo.SetTxtLinked(c.collegato);
        // The linked field is set up anew with defaults and a length of 15, which overwrites any
        // earlier set-up, so its own must come after this call. Its Campo has no linked field, so
        // the recursion ends after one level.
        Campo perCollegato;
        perCollegato.lunghezzaMax = 15;
        ImpostaCampo(*c.collegato, perCollegato);
    }
    if (c.allineamento != AllineamentoDaPreset) campo.LetAlignment(short(c.allineamento));

    // An alignment given by the caller is already set above and the presets leave it alone. The
    // read-only preset and unknown presets choose none, so there the field keeps the alignment it
    // had.
    const bool scegliAllineamento = c.allineamento == AllineamentoDaPreset;
    auto allinea = [&](short a) {
        if (scegliAllineamento) campo.LetAlignment(a);
    };
    // Zero means "not given" here and in minSeZero: a preset's length applies only then, so a
    // caller cannot ask these presets for a length of 0.
    auto maxSeZero = [&](int v) {
        if (c.lunghezzaMax == 0) campo.LetMaxLength(v);
    };
    auto minSeZero = [&](int v) {
        if (c.lunghezzaMin == 0) campo.LetMinLength(v);
    };
    // FormatoIntero is the default of Campo and counts as "not chosen", so asking for it
    // explicitly on a date, time or decimal preset still gives the preset's format.
    auto formatoSeZero = [&](int n) {
        if (c.formato == FormatoIntero) campo.LetDataFormat(FormatoDato(n));
    };
    switch (c.gesData) {
    case PresetTesto:
        campo.LetDataType(0);
        if (c.formato == FormatoIntero) campo.LetDataFormat(QString());
        allinea(0);
        break;
    case PresetCodice:
        // Among the presets handled here, this one alone keeps a tipoDato given by the caller; the
        // others set their own.
        if (c.tipoDato == 0) campo.LetDataType(1);
        if (c.formato == FormatoIntero) campo.LetDataFormat(c.alfaCase == 0 ? QStringLiteral(">@") : QStringLiteral("<@"));
        allinea(0);
        break;
    case PresetCifra:
        campo.LetDataType(5);
        // One digit only without a length of the caller's: with lunghezzaMax 15 the field takes
        // 15.
        maxSeZero(1);
        allinea(1);
        break;
    case PresetCodiceFiscale:
        campo.LetDataType(1);
        // The limits span both codes the field accepts: 11 characters for a VAT number, 16 for a
        // tax code.
        maxSeZero(16);
        minSeZero(11);
        campo.LetDataFormat(QStringLiteral(">@"));
        allinea(0);
        break;
    case PresetPartitaIva:
        campo.LetDataType(2);
        maxSeZero(11);
        minSeZero(11);
        // One zero for each of the 11 digits, even if the caller gives another length.
        campo.LetDataFormat(QString(11, '0'));
        allinea(0);
        break;
    case PresetIntero:
    case PresetInteroBis:
        campo.LetDataType(5);
        maxSeZero(5);
        allinea(1);
        break;
    case PresetEan13:
        campo.LetDataType(2);
        maxSeZero(13);
        minSeZero(13);
        // Must follow maxSeZero, because it reads the length now in force: 13 zeros by default, 8
        // if the caller gave 8. qMax keeps the count from going negative.
        campo.LetDataFormat(QString(qMax(0, campo.MaxLength()), '0'));
        allinea(0);
        break;
    case PresetIsbn10:
        campo.LetDataType(4);
        maxSeZero(10);
        minSeZero(10);
        campo.LetDataFormat(QStringLiteral(">@"));
        allinea(0);
        // The check digit of an ISBN-10 can be X, so both cases of the letter are let in besides
        // the digits; this replaces the caller's caratteriValidi.
        campo.LetCarValidi(QStringLiteral("0123456789Xx"));
        break;
    case PresetDataOggi:
    case PresetData:
        campo.LetDataType(7);
        maxSeZero(10);
        formatoSeZero(FormatoData);
        allinea(0);
        // Today is filled in only when the field is still empty after the first pass, so an
        // initial text is kept. PresetData shares the set-up but leaves an empty field empty.
        if (c.gesData == PresetDataOggi && campo.text().isEmpty()) campo.LetText(reg::DataATesto(QDate::currentDate()));
        break;
    case PresetOraAdesso:
    case PresetOra:
        campo.LetDataType(8);
        maxSeZero(5);
        formatoSeZero(FormatoOra);
        allinea(0);
        // As for the date: the current time goes only into a field that is still empty, and only
        // with PresetOraAdesso.
        if (c.gesData == PresetOraAdesso && campo.text().isEmpty())
            campo.LetText(QTime::currentTime().toString(reg::FormatoOraBreve()));
        break;
    case PresetPassword:
        campo.LetDataType(1);
        allinea(0);
        // A mask character given by the caller is kept.
        if (c.caratterePassword.isEmpty()) campo.LetPasswordChar(QStringLiteral("*"));
        // A password is kept exactly as typed: a display format would turn
        // "0123" into "123" and the stored hash would be of another text.
        campo.LetDataFormat(QString());
        break;
    case PresetDecimale:
        campo.LetDataType(9);
        formatoSeZero(FormatoDecimali);
        allinea(1);
        break;
    case PresetSolaLettura:
        campo.LetDataType(0);
        // Overrides abilitato, aspetto and sfondo of the Campo, whatever the caller gave.
        campo.LetEnabled(false);
        campo.LetAppearance(0);
        campo.LetBackColor(GrigioSolaLettura);
        break;
    case PresetTestoEan:
        campo.LetDataType(0);
        allinea(0);
        break;
    case PresetLettere:
        campo.LetDataType(3);
        allinea(0);
        break;
    case PresetCifre:
        campo.LetDataType(2);
        allinea(0);
        break;
    case PresetDecimaleVirgola:
        // Differs from PresetDecimale only in the data type.
        campo.LetDataType(10);
        formatoSeZero(FormatoDecimali);
        allinea(1);
        break;
    // An unknown preset is no error: the field keeps what the first pass wrote.
    default:
        break;
    }
}

// The fourth number is the format here but the letter case in the long overload, so a short call
// cannot be extended by just adding arguments.
void ImpostaCampo(usrText& campo, int lunghezzaMax, int gesData, int formato, int lunghezzaMin)
{
    Campo c;
    c.lunghezzaMax = lunghezzaMax;
    c.gesData = gesData;
    c.formato = formato;
    c.lunghezzaMin = lunghezzaMin;
    ImpostaCampo(campo, c);
}

void ImpostaCampo(usrText& campo, int lunghezzaMax, int gesData, int alfaCase, int allineamento, int bordo,
                  int aspetto, int formato, int tipoDato, int decimali, bool abilitato, bool bloccato,
                  long sfondo, long coloreTesto, const QString& testoIniziale, int lunghezzaMin,
                  const QString& valoreMax, const QString& valoreMin, bool obbligatorio,
                  const QString& caratterePassword, bool selezionaEntrando, int lunghezzaSelezione,
                  int inizioSelezione, const QString& testoSelezionato, const QString& suggerimento,
                  const QString& maschera, int aiutoId, const QString& caratteriValidi, usrText* collegato,
                  bool campoChiave, bool uscita, short indice, const QString& tabella,
                  const QString& primoSuggerimento)
{
    // Filled by position, so this list must follow the order of the members of Campo. Many
    // neighbours share a type: swapping bordo and aspetto, for instance, would still compile and
    // set the wrong property.
    ImpostaCampo(campo, Campo{lunghezzaMax,
                              gesData,
                              alfaCase,
                              allineamento,
                              bordo,
                              aspetto,
                              formato,
                              tipoDato,
                              decimali,
                              abilitato,
                              bloccato,
                              sfondo,
                              coloreTesto,
                              testoIniziale,
                              lunghezzaMin,
                              valoreMax,
                              valoreMin,
                              obbligatorio,
                              caratterePassword,
                              selezionaEntrando,
                              lunghezzaSelezione,
                              inizioSelezione,
                              testoSelezionato,
                              suggerimento,
                              maschera,
                              aiutoId,
                              caratteriValidi,
                              collegato,
                              campoChiave,
                              uscita,
                              indice,
                              tabella,
                              primoSuggerimento});
}

} // namespace modTextEditBox
