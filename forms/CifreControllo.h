#pragma once
// Check characters of fiscal codes, VAT numbers, EAN-13 and ISBN-10 codes.
#include <QString>

class usrText;

namespace modTextEditBox {

// The check chosen by the field's preset; true when the value passes or the
// user forced it.
bool ControllaCodice(usrText& campo);
// With `chiedi`, a wrong code asks whether to keep it (Yes keeps it).
bool ControllaCodiceFiscale(const QString& testo, bool& chiedi);
bool ControllaPartitaIva(const QString& testo, bool& chiedi);
// A valid code writes its ten-character book number into the linked field;
// with `converti`, a value that is not 13 digits passes and empties it.
bool ControllaEan13(usrText& campo, bool& converti);
bool ControllaIsbn10(const QString& testo);
// Ten-character book number of a 13-digit EAN code.
QString CarattereIsbn10(const QString& testo);

// Expected check characters; no value when the code cannot have one.
QChar CarattereControlloCodiceFiscale(const QString& primi15);
int CifraControlloPartitaIva(const QString& primi10);
int CifraControlloEan13(const QString& primi12);

} // namespace modTextEditBox
