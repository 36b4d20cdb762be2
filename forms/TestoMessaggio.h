#pragma once
// Numbered texts that windows and record classes ask for by number and show
// in their own message boxes.
#include <QString>

namespace ModSicurCant {

// The text of a message number; "" for a number not in the catalogue.
QString TestoMessaggio(int codice);

// The two questions before changes not yet saved are dropped, asked under
// `titolo`; true when the user lets them go. Message 107 on "Annulla" of a
// data window, message 118 when an evaluation window closes.
bool AnnullaModifiche(const QString& titolo);
bool ChiudiSenzaRegistrare(const QString& titolo);

} // namespace ModSicurCant
