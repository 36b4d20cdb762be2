/*
 * Translates the one-letter codes of equipment into texts and binds the equipment record to its
 * table. One array of codes feeds the single lookup, the list of texts and the SQL expression,
 * with DellaColonna choosing the entries of the column asked for. A code added to the array
 * therefore reaches all three at once.
 */
#include "company/dati/cMacchinari.h"

namespace {

struct CodiceTesto {
    char codice;
    const char* testo;
    bool marchio;   // a CE marking code
    bool verifiche; // a periodic-check code
};
// The order here is the order of the lists: MarchioCE gives S, N, C and VerifichePer gives S, N,
// O.
constexpr CodiceTesto Codici[] = {
    {'S', "Si", true, true},
    {'N', "No", true, true},
    {'C', "Conforme R.E.S.", true, false},
    {'O', "Omologazione", false, true},
};

bool DellaColonna(const CodiceTesto& c, CodiciAttrezzatura colonna)
{
    switch (colonna) {
    case CodiciAttrezzatura::MarchioCE: return c.marchio;
    case CodiciAttrezzatura::VerifichePer: return c.verifiche;
    case CodiciAttrezzatura::Entrambi: return true;
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn about an enumerator left unhandled.
    return false;
}

} // namespace

const char* TestoCodiceAttrezzatura(const QString& codice, CodiciAttrezzatura colonna)
{
    // The whole string must equal the letter: "S" matches, "s" and "Si" do not. The pointer
    // returned is to a literal, so it is never null and must not be freed.
    for (const CodiceTesto& c : Codici)
        if (DellaColonna(c, colonna) && codice == QLatin1Char(c.codice))
            return c.testo;
    return "";
}

QStringList TestiCodiciAttrezzatura(CodiciAttrezzatura colonna)
{
    QStringList testi;
    for (const CodiceTesto& c : Codici)
        if (DellaColonna(c, colonna))
            testi << QString::fromUtf8(c.testo);
    return testi;
}

QString SqlTestoCodiceAttrezzatura(const QString& campo, CodiciAttrezzatura colonna)
{
    // Codes and texts are the table's own: no quote to double.
    QString sql;
    // Counts the IIf calls left open, each nested in the "else" of the one before. For a column X
    // and MarchioCE the result is IIf([X]='S','Si',IIf([X]='N','No',IIf([X]='C','Conforme
    // R.E.S.',''))), with three brackets closed at the end.
    int aperte = 0;
    for (const CodiceTesto& c : Codici) {
        if (!DellaColonna(c, colonna))
            continue;
        // `campo` goes between square brackets as it stands, so it must be a bare column name,
        // without a table prefix or brackets of its own.
        sql += QStringLiteral("IIf([") + campo + QStringLiteral("]='") + QLatin1Char(c.codice) + QStringLiteral("','") +
               QString::fromUtf8(c.testo) + QStringLiteral("',");
        ++aperte;
    }
    return sql + QStringLiteral("''") + QString(aperte, u')');
}

cMacchinari::cMacchinari()
    : cRecord(QStringLiteral("Attrezzature_Macchinari"),
              {QStringLiteral("Attrezzatura - Macchinario inesistente"), QStringLiteral("Confermi la creazione del macchinario?"),
               QStringLiteral("Confermi la cancellazione del macchinario?")})
{
    Chiave(AttrId, "AttrId", AutoNumero::Rileggi);
    Colonna(AttrDittaCod, "AttrDittaCod");
    Colonna(AttrDes, "AttrDes");
    Colonna(AttrMarchioCE, "AttrMarchioCE");
    Colonna(AttrVerifichePer, "AttrVerifichePer");
    Descrizione(AttrDes);
}
