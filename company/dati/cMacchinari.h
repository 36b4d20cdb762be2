#pragma once
// A machine or piece of equipment of a company (table Attrezzature_Macchinari,
// autonumber key AttrId). The CE marking is "S", "N", "C" or empty, the
// periodic checks "S", "N", "O" or empty: the first letter of the item chosen.
#include "core/cRecord.h"

#include <QStringList>

class cMacchinari : public cRecord {
public:
    cMacchinari();

    qint32 AttrId = 0;
    qint32 AttrDittaCod = 0;
    QString AttrDes;
    QString AttrMarchioCE;
    QString AttrVerifichePer;
};

// The texts of the CE marking and periodic-check codes: one table for the
// windows' lists, the grids and the documents. `Entrambi` reads a code of
// either column.
enum class CodiciAttrezzatura { MarchioCE,
                                VerifichePer,
                                Entrambi };
// The text of a code ("" for any other, case counting).
const char* TestoCodiceAttrezzatura(const QString& codice, CodiciAttrezzatura colonna);
// The column's texts in list order.
QStringList TestiCodiciAttrezzatura(CodiciAttrezzatura colonna);
// The text as an expression of a statement over the column `campo`.
QString SqlTestoCodiceAttrezzatura(const QString& campo, CodiciAttrezzatura colonna);
