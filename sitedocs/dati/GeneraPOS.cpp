/*
 * Fills the template of module 12 for one contractor on one site. GeneraPOS hands CostruisciPiano
 * a lambda, which receives the working document and runs the chapters in order: company and site
 * placeholders, bookmark texts, tables, activity sheets and lastly the index. The helpers before
 * it share nothing but that document; each takes site, principal and contractor codes from it,
 * runs its query and writes the rows out. A table whose query finds no row is left as the template
 * has it, with no log line.
 */
#include "sitedocs/dati/PianiCantiere.h"

#include "core/modFunzioni.h"

using documents::Elenco;
using documents::Sostituzioni;
namespace wp = platform::wordproc;

namespace sitedocs {

namespace {

using Pos = tabelle::m10_MO12;

// Non-zero counts as yes, so a flag stored as -1 reads the same as one stored as 1.
QString SiNo(const QVariant& v) { return modFunzioni::ValoreVal(v) != 0 ? QStringLiteral("Si") : QStringLiteral("No"); }

// The contractor's workers on the site under the principal; the flag
// restricts them to the fire squad or first aid.
QString QueryLavoratori(const QString& flag = QString())
{
    // The flag is a column name joined into the SQL text, not a bound parameter, so pass only
    // names fixed in the code. "LavoPrevIncendi", for example, adds " AND LavoPrevIncendi <> 0"
    // ahead of the ORDER BY. Callers read the columns by position and bind site, principal and
    // contractor in that order; keep both when changing the query.
    return QStringLiteral("SELECT LavoRaso, LavoMans, LavoPrimoSoccorso, LavoPrevIncendi FROM Rel_Lavo_Attr INNER "
                          "JOIN Lavoratori_Tavro ON RelaLavoId = LavoId AND RelaImprSub = LavoDittaCod WHERE "
                          "RelaCodCant = ? AND RelaImprPrinc = ? AND RelaImprSub = ? AND RelaLavoId <> 0") +
           (flag.isEmpty() ? QString() : QStringLiteral(" AND ") + flag + QStringLiteral(" <> 0")) +
           QStringLiteral(" ORDER BY LavoRaso");
}

// Tables 3 and 6: every activity of the contractor on the site, whatever
// the principal. A new row of table 6 goes below the last one filled (any
// row the template keeps below the list stays last).
void CompilaAttivita(DocumentoCantiere& doc)
{
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT AttiDes, AttiDataIni, AttiDataFine FROM Attivita_di_cantiere WHERE AttiCantCod = ? AND "
                       "AttiImprCod = ? ORDER BY AttiDataIni, AttiDataFine"),
        {doc.Cantiere(), doc.Impresa()});
    if (rs.Eof())
        return;
    doc.ScriviLog(QStringLiteral(" Compilazione attività dell'impresa ....."));
    Elenco attivita(doc, Pos::attivita, 1);
    for (int riga = 1; !rs.Eof(); rs.MoveNext(), ++riga) {
        const QString des = modFunzioni::NullAStringa(rs.Fields(0));
        attivita.Riga({des});
        wp::Table crono = doc.Tabella(Pos::cronoprogramma);
        // The first activity uses row 2, which the template already has. From the second on a row
        // is added first: with riga = 2 and three rows in the table, the new one goes in before
        // row 3 and pushes the old row 3 down to 4; with only two rows it is appended. Either way
        // the row to fill is riga + 1.
        if (riga > 1) {
            wp::Rows righe = crono.Rows();
            if (righe.Count() > riga)
                righe.Add(righe(riga + 1));
            else
                righe.Add();
        }
        crono.SetRowTexts(riga + 1, {des, modFunzioni::NullAStringa(rs.Fields(1)), modFunzioni::NullAStringa(rs.Fields(2))});
    }
}

// One pass over the workers fills two tables, so both list the same people in the same order. The
// last column of the second table is a fixed text, not a value read from the database.
void CompilaLavoratori(DocumentoCantiere& doc)
{
    platform::db::Recordset rs = doc.Leggi(QueryLavoratori(), {doc.Cantiere(), doc.ImprPrinc(), doc.Impresa()});
    if (rs.Eof())
        return;
    doc.ScriviLog(QStringLiteral(" Compilazione addetti primo soccorso ....."));
    Elenco lavoratori(doc, Pos::lavoratori, 1), idoneita(doc, Pos::idoneita, 1);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nome = modFunzioni::NullAStringa(rs.Fields(0));
        const QString mansione = modFunzioni::NullAStringa(rs.Fields(1));
        // Field 2 is the first aid flag and field 3 the fire squad one, as QueryLavoratori selects
        // them.
        lavoratori.Riga({nome, mansione, SiNo(rs.Fields(2)), SiNo(rs.Fields(3))});
        idoneita.Riga({nome, mansione, QStringLiteral("Idoneo")});
    }
}

// The trained workers, fire squad then first aid, each list after its
// bookmark (empty when nobody); one log line for the step.
void CompilaFormazione(DocumentoCantiere& doc)
{
    // Declared outside the loop so that the log line comes once, with the first list that has
    // somebody in it: if the fire squad is empty, the first aid pass writes it.
    bool scritto = false;
    const std::pair<const char*, const char*> corsi[] = {{"LavoPrevIncendi", "v_corsoincendi"},
                                                         {"LavoPrimoSoccorso", "v_corsops"}};
    for (auto [flag, segnalibro] : corsi) {
        QStringList nomi;
        platform::db::Recordset rs = doc.Leggi(QueryLavoratori(QString::fromLatin1(flag)),
                                               {doc.Cantiere(), doc.ImprPrinc(), doc.Impresa()});
        if (!rs.Eof() && !scritto) {
            doc.ScriviLog(QStringLiteral(" Compilazione addetti attività formative ....."));
            scritto = true;
        }
        for (; !rs.Eof(); rs.MoveNext())
            nomi << modFunzioni::NullAStringa(rs.Fields(0));
        // Runs for an empty list too, where the join gives an empty string. With names the
        // separator stands only between them, so two names give one line break and none at the
        // end.
        doc.TestoDopoSegnalibro(QString::fromLatin1(segnalibro), nomi.join(QStringLiteral("\r\n")));
    }
}

// Takes the three columns of QueryAttrezzature by position: description, CE marking text, periodic
// checks text.
void CompilaMacchine(DocumentoCantiere& doc)
{
    platform::db::Recordset rs = doc.Leggi(QueryAttrezzature(), {doc.Cantiere(), doc.ImprPrinc(), doc.Impresa()});
    if (rs.Eof())
        return;
    doc.ScriviLog(QStringLiteral(" Compilazione dati macchinari ed attrezzature ....."));
    Elenco elenco(doc, Pos::macchine, 1);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({modFunzioni::NullAStringa(rs.Fields(0)), modFunzioni::NullAStringa(rs.Fields(1)),
                     modFunzioni::NullAStringa(rs.Fields(2))});
}

} // namespace

// Returns null when the template of module 12 is not there, because CostruisciPiano stops before
// running the lambda.
std::unique_ptr<documents::DocumentoCostruito> GeneraPOS(const Richiesta& r, const QString& cartellaBin,
                                                         documents::Rapporto& rapporto)
{
    return CostruisciPiano(r, 12, cartellaBin, rapporto, [](DocumentoCantiere& doc) {
        // Read once and used up to the index at the end. If the company is not found its fields
        // are empty, and the placeholders are replaced with nothing.
        const DatiImpresa i = LeggiImpresa(doc, doc.Impresa());
        const DatiSito sito(doc);
        doc.ScriviLog(QStringLiteral(" Compilazione variabili globali ....."));
        doc.SostituisciVariabili({
            {QStringLiteral("<vv_azienda>"), i.raso},
            {QStringLiteral("<vv_sede>"), i.ind},
            {QStringLiteral("<vv_Citta>"), i.citta},
            {QStringLiteral("<vv_Prov>"), i.prov},
            {QStringLiteral("<vv_indirizzocantiere>"), sito("CantInd")},
        });
        doc.TestoDopoSegnalibro(QStringLiteral("v_descOpera"), sito("CantDesAttivita"));
        // The shared company placeholders and those of this module go out as one list. The site
        // address is written under <vv3_via> here and under <vv_indirizzocantiere> above, so a
        // change of its source column concerns both.
        doc.SostituisciVariabili(SegnapostiImpresa(i) + Sostituzioni{
            {QStringLiteral("<vv_telef>"), i.telFax},
            {QStringLiteral("<vv3_via>"), sito("CantInd")},
            {QStringLiteral("<vv3_citta>"), sito("CantCitta")},
            {QStringLiteral("<vv3_prov>"), sito("CantProv")},
            {QStringLiteral("<vv3_committente>"), sito("CantCommitt")},
            {QStringLiteral("<vv_dirlavori>"), sito("CantDirLavori")},
            {QStringLiteral("<vv3_responsabilelavori>"), sito("CantRespLav")},
            {QStringLiteral("<vv3_coordprogetto>"), sito("CantCoordProg")},
            {QStringLiteral("<vv3_coordesecuzione>"), sito("CantCoordEsec")},
        });
        // The description of the works in the site's third description field.
        doc.TestoDopoSegnalibro(QStringLiteral("v_descrArea"), sito("CantDesOpere"));
        CompilaRevisioni(doc, Pos::revisioni);
        CompilaAttivita(doc);
        CompilaLavoratori(doc);
        CompilaFormazione(doc);
        CompilaMacchine(doc);
        // The columns are the same, in the same order, as those GeneraPSC passes to this function
        // through QueryAttivita(true); change the two queries together. The extra condition on
        // AttiImprCod keeps only the contractor's own activities, hence the third parameter.
        CompilaSchedeAttivita(
            doc,
            QStringLiteral("SELECT DittaRaso, AttiDes, AttiDataIni, AttiDataFine, AttiNote, AttiCod FROM "
                           "Attivita_di_cantiere INNER JOIN Aziende ON AttiImprCod = DittaCod WHERE AttiCantCod = ? AND "
                           "AttiImprPrinc = ? AND AttiImprCod = ? ORDER BY AttiDataIni, AttiDataFine"),
            {doc.Cantiere(), doc.ImprPrinc(), doc.Impresa()});
        // Kept last, after the activity sheets, so that the index is updated on the complete text.
        AggiornaIndice(doc, {{QStringLiteral("<vv_azienda>"), i.raso}});
    });
}

} // namespace sitedocs
