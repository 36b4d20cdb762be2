/*
 * Fills the operator list from the kind TipoFormato gives for a field and sets the value field up
 * to suit, so that the operators offered and the input accepted belong to the same kind.
 */
#include "forms/modMessaggi.h"

#include "forms/ModSicurCant.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QComboBox>

namespace modMessaggi {

namespace {

void ImpostaValore(usrText& campo, int lunghezza, int gesData, bool abilitato)
{
    modTextEditBox::ImpostaCampo(campo, {.lunghezzaMax = lunghezza, .gesData = gesData, .abilitato = abilitato});
    // Shown again after a field kind that hid it.
    campo.LetVisible(true);
}

} // namespace

void RiempiOperatoriFiltro(QComboBox* operatori, usrText* valore, short tipo, const QString& formato)
{
    operatori->clear();
    const int kind = ModSicurCant::TipoFormato(tipo, formato);
    const QStringList confronti = {QStringLiteral("="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"),
                                   QStringLiteral("<=")};
    if (kind == 0) {
        operatori->addItems({QStringLiteral("Inizia  Con"), QStringLiteral("Termina Con"), QStringLiteral("Contiene"),
                             QStringLiteral("Diverso da")});
        operatori->addItems(confronti);
        operatori->addItem(QStringLiteral("Compreso"));
        if (valore) ImpostaValore(*valore, 0, 0, true);
    } else if (kind == 4 || kind == 5) {
        operatori->addItems({QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("Tutti")});
        // The operator is the whole answer here, so the value field stays visible but disabled.
        if (valore) ImpostaValore(*valore, 0, 0, false);
    } else if (kind == 10 || kind == 11) {
        operatori->addItems(confronti);
        // Length 0 leaves the length to the date preset, which sets 10.
        if (valore) ImpostaValore(*valore, 0, 11, true);
    } else if (kind >= 12 && kind <= 18) {
        operatori->addItems(confronti);
        // Kinds 13 and 18 take whole numbers, the others signed decimals. The 15 also replaces the
        // single digit preset 2 would allow without a length.
        if (valore) ImpostaValore(*valore, 15, (kind == 13 || kind == 18) ? 2 : 14, true);
    } else {
        // Other kinds get no operators, so the list stays empty and no index is selected below.
        if (valore) valore->LetVisible(false);
    }
    if (operatori->count() > 0) operatori->setCurrentIndex(0);
}

} // namespace modMessaggi
