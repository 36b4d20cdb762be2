#pragma once
// The operator list of the lookup window's search filter.
#include <QString>

class QComboBox;
class usrText;

namespace modMessaggi {

// Fills the operators for the kind of the chosen field and sets up (or hides)
// the value field to match.
void RiempiOperatoriFiltro(QComboBox* operatori, usrText* valore, short tipo, const QString& formato);

} // namespace modMessaggi
