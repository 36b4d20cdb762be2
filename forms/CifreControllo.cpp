/*
 * Computes and verifies check characters for fiscal codes, VAT numbers, EAN-13 and ISBN-10,
 * counting positions from 1 as the rules do. ControllaCodice picks the test from the field's
 * gesData() and is the entry point for a whole field. Fiscal codes and VAT numbers that fail can
 * still be accepted by the user through Chiedi, while the EAN and ISBN tests never ask. The EAN
 * test also writes the derived ISBN-10 into the linked field, if there is one.
 */
#include "forms/CifreControllo.h"

#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

namespace modTextEditBox {

namespace {

// Value of a digit character, 0 for anything else.
int Cifra(const QString& t, int posizione)
{
    if (posizione > t.size()) return 0;
    const QChar c = t.at(posizione - 1);
    return c >= '0' && c <= '9' ? c.unicode() - '0' : 0;
}

// An empty string passes, so callers test the length as well.
bool SoloCifre(const QString& t)
{
    for (QChar c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Odd-position values of the fiscal-code rule, for 0-9 and A-Z alike.
constexpr int Dispari[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                             20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

// True makes the caller accept a value that failed its check; any answer but Yes leaves it
// refused.
bool Chiedi(int messaggio)
{
    const int r = platform::ui::MsgBox(ModSicurCant::TestoMessaggio(messaggio),
                                       platform::ui::vbYesNo | platform::ui::vbQuestion |
                                           platform::ui::vbDefaultButton1,
                                       QStringLiteral("Richiesta"));
    return r == platform::ui::vbYes;
}

} // namespace

QChar CarattereControlloCodiceFiscale(const QString& primi15)
{
    const QString t = primi15.toUpper();
    int somma = 0;
    for (int p = 1; p <= 15; ++p) {
        if (p > t.size()) continue; // a missing character counts 0
        const QChar c = t.at(p - 1);
        int indice;
        if (c >= '0' && c <= '9') indice = c.unicode() - '0';
        else if (c >= 'A' && c <= 'Z') indice = c.unicode() - 'A';
        else return QChar(); // no value in the rule's tables
        // Odd positions go through the table, even ones count at face value. For "A1", A gives
        // Dispari[0] = 1 and the digit 1 adds 1, so the sum 2 yields C.
        somma += (p % 2 == 1) ? Dispari[indice] : indice;
    }
    return QChar('A' + somma % 26);
}

// Even positions are doubled, less 9 when above 9. For 1234567890 the odd digits give 25 and the
// even ones 4+8+3+7+0 = 22; the total 47 yields 3.
int CifraControlloPartitaIva(const QString& primi10)
{
    int totale = 0;
    for (int p = 1; p <= 10; ++p) {
        const int d = Cifra(primi10, p);
        if (p % 2 == 1) {
            totale += d;
        } else {
            const int doppio = 2 * d;
            totale += doppio > 9 ? doppio - 9 : doppio;
        }
    }
    return totale % 10 == 0 ? 0 : 10 - totale % 10;
}

// Weights alternate 1 and 3. For 123456789012 the sum is 26 + 3*22 = 92, so the digit is 8.
int CifraControlloEan13(const QString& primi12)
{
    int somma = 0;
    for (int p = 1; p <= 12; ++p) somma += Cifra(primi12, p) * (p % 2 == 1 ? 1 : 3);
    return somma % 10 == 0 ? 0 : 10 - somma % 10;
}

bool ControllaCodiceFiscale(const QString& testo, bool& chiedi)
{
    const QString t = testo.toUpper();
    const QChar atteso = CarattereControlloCodiceFiscale(t.left(15));
    // Signs outside A-Z and 0-9 can never make a fiscal code: refused.
    if (atteso.isNull()) return false;
    // Only the first 16 characters are compared; a shorter text goes on to the question, or is
    // refused when chiedi is false.
    if (t.size() >= 16 && t.at(15) == atteso) return true;
    return chiedi ? Chiedi(115) : false;
}

bool ControllaPartitaIva(const QString& testo, bool& chiedi)
{
    // A letter is never part of a VAT number: such a value is wrong, not a
    // zero digit.
    const bool valida = SoloCifre(testo.left(11)) && testo.size() >= 11 &&
                        Cifra(testo, 11) == CifraControlloPartitaIva(testo);
    if (valida) return true;
    return chiedi ? Chiedi(114) : false;
}

bool ControllaEan13(usrText& campo, bool& converti)
{
    const QString t = campo.text();
    usrText* collegato = campo.TxtLinked();
    const bool tredici = t.size() == 13 && SoloCifre(t);
    // With converti set, a text that is not 13 digits is accepted and the linked field is emptied,
    // so no stale ISBN remains there. Thirteen digits must still pass the check.
    if (converti && !tredici) {
        if (collegato) collegato->LetText(QString());
        return true;
    }
    if (!tredici || Cifra(t, 13) != CifraControlloEan13(t)) return false;
    if (collegato) collegato->LetText(CarattereIsbn10(t));
    return true;
}

bool ControllaIsbn10(const QString& testo)
{
    if (testo.size() != 10) return false;
    int somma = 0;
    for (int p = 1; p <= 10; ++p) {
        const QChar c = testo.at(p - 1);
        int v;
        if (c >= '0' && c <= '9') v = c.unicode() - '0';
        // X (10) is a check character only; a small x is the same sign
        // before the display turns it into a capital.
        else if (p == 10 && (c == 'X' || c == 'x')) v = 10;
        else return false;
        somma += v * (11 - p);
    }
    // Weights run from 10 down to 1. For 123456789X the sum is 210 + 10 = 220, a multiple of 11.
    return somma % 11 == 0;
}

QString CarattereIsbn10(const QString& testo)
{
    // Drops the three-digit prefix and the EAN check digit, which ISBN-10 does not use.
    const QString nove = testo.mid(3, 9);
    int s = 0;
    for (int j = 1; j <= 9; ++j) s += Cifra(nove, j) * (11 - j);
    // Ranges from 1 to 11, hence the two special cases. For 123456789, s is 210, the remainder is
    // 1 and c is 10, written X; a remainder of 0 gives 11, written 0.
    const int c = 11 - s % 11;
    const QString controllo = c == 10 ? QStringLiteral("X") : c == 11 ? QStringLiteral("0")
                                                                      : QString::number(c);
    return nove + controllo;
}

bool ControllaCodice(usrText& campo)
{
    // Named variables are needed because the checks take their flag by non-const reference.
    bool si = true, no = false;
    switch (campo.gesData()) {
    case 3:
        // Length decides here: 11 characters are tested as a VAT number, any other length as a
        // fiscal code.
        if (campo.text().size() == 11) return ControllaPartitaIva(campo.text(), si);
        return ControllaCodiceFiscale(campo.text(), si);
    case 4: return ControllaPartitaIva(campo.text(), si);
    case 7: return ControllaEan13(campo, no);
    case 8: return ControllaIsbn10(campo.text());
    case 16: return ControllaEan13(campo, si);
    default: return true;
    }
}

} // namespace modTextEditBox
