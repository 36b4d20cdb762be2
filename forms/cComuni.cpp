/*
 * Registers each member with the base record under its column name, the code as key and the rest
 * as plain columns, and hands over the table name and three messages.
 */
#include "forms/cComuni.h"

cComuni::cComuni()
    : cRecord(QStringLiteral("Comuni"), {QStringLiteral("Comune inesistente"),
                                         QStringLiteral("Confermi la creazione del comune?"),
                                         QStringLiteral("Confermi la cancellazione del comune selezionato?")})
{
    Chiave(ComuCod, "ComuCod");
    Colonna(ComuDes, "ComuDes");
    Colonna(ComuProv, "ComuProv");
    Colonna(ComuPreTel, "ComuPreTel");
    Colonna(ComuCap, "ComuCap");
    Colonna(ComuReg, "ComuReg");
}
