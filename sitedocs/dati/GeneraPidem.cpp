/*
 * Fills the template of module 14, the demolition document of one contractor on one site. The
 * lambda given to CostruisciPiano writes company, site and demolition data into placeholders and
 * bookmarks, then the tables of workers, equipment and activities, then inserts one file for each
 * chosen activity and updates the index. AttivitaDemolizione is queried twice, once for the table
 * and once for the sheets, which keeps the two in the same order.
 */
#include "sitedocs/dati/PianiCantiere.h"

#include "core/modFunzioni.h"

using documents::Elenco;
using documents::Sostituzioni;

namespace sitedocs {

namespace {

using Pidem = tabelle::m10_MO14;

// The demolition activities chosen for the site and contractor in the
// catalogue's display order, the order the site window lists them in, so
// that table and sheets follow the work as the catalogue sets it out.
platform::db::Recordset AttivitaDemolizione(const DocumentoCantiere& doc)
{
    // AdemId settles the order between activities with an equal AdemPrg, so the two runs of the
    // query cannot list them differently. Column 0 is the description used in the table and the
    // log, column 1 the file name of the sheet.
    return doc.Leggi(QStringLiteral("SELECT AdemDes, AdemDoc FROM Demolizioni_Attivita INNER JOIN "
                                    "Anag_Attivita_Demolizione ON DeatAdemId = AdemId WHERE DeatCantCod = ? AND "
                                    "DeatImprCod = ? ORDER BY AdemPrg, AdemId"),
                     {doc.Cantiere(), doc.Impresa()});
}

// Appends the sheet of each chosen activity at its bookmark. It opens a recordset of its own
// because the one that filled the table has been read to the end.
void CompilaSchedeDemolizione(DocumentoCantiere& doc)
{
    platform::db::Recordset rs = AttivitaDemolizione(doc);
    if (rs.Eof())
        return;
    doc.ScriviLog(QStringLiteral(" Compilazione schede attività di demolizione ....."));
    // Selected once, before the loop: each break and file then follows the previous one from the
    // current selection. Selecting the bookmark again inside the loop would lose that position.
    doc.Principale().Bookmarks(QStringLiteral("v_SchedeDemo")).Select();
    for (; !rs.Eof(); rs.MoveNext()) {
        // Blanks around the stored file name would make the lookup fail, so they are cut off
        // before the name is used.
        const QString nome = modFunzioni::NullAStringa(rs.Fields(1)).trimmed();
        // A sheet that is not there is reported as the activity sheets do,
        // and the others still come.
        if (!doc.EsisteScheda(nome)) {
            const QString testo = QStringLiteral("Manca il documento ") + nome;
            doc.ScriviLog(u' ' + testo, false);
            doc.Rapporto().MostraErrore(documents::ErrModelloSecondario, testo);
            // Leaves before the break is inserted, so a missing sheet adds no empty gap between
            // its neighbours.
            continue;
        }
        // The break comes before each sheet, the first included, which separates the sheets from
        // the text above them as well as from one another.
        doc.Selezione().InsertBreak();
        doc.ScriviLog(QStringLiteral(" -----> Scheda ") + modFunzioni::NullAStringa(rs.Fields(0)), false);
        doc.InserisciFile(nome);
        doc.Eventi();
    }
}

} // namespace

// The module number 14 is set here, whatever the request holds. The result is null when the
// template does not exist.
std::unique_ptr<documents::DocumentoCostruito> GeneraPidem(const Richiesta& r, const QString& cartellaBin,
                                                           documents::Rapporto& rapporto)
{
    return CostruisciPiano(r, 14, cartellaBin, rapporto, [](DocumentoCantiere& doc) {
        doc.ScriviLog(QStringLiteral(" Compilazione variabili globali ....."));
        // Writes the company placeholders and also hands back the data, whose name is needed again
        // for the index. The second argument is the function to call when the company is not
        // found; it blanks the same placeholders.
        const DatiImpresa i = CompilaImpresaEsecutrice(doc, CompilaImpresaDemolizione);
        const DatiSito sito(doc);
        platform::db::Recordset demo =
            doc.Leggi(QStringLiteral("SELECT DemoGioPrev, DemoDes, DemoAreaCirc FROM Demolizioni WHERE DemoCantCod = ?"),
                      {doc.Cantiere()});
        // The number is the position in the SELECT above: 0 expected days, 1 description, 2
        // surrounding area. A site with no demolition row gives empty strings, so the placeholders
        // are still cleared. The parameter i hides the company i inside this lambda.
        auto d = [&demo](int i) { return demo.Eof() ? QString() : modFunzioni::NullAStringa(demo.Fields(i)); };
        doc.InserisciVariabileWord(QStringLiteral("<vv_dirlavori>"), sito("CantDirLavori"));
        // The same site description goes after two bookmarks.
        const QString attivita = sito("CantDesAttivita");
        doc.TestoDopoSegnalibro(QStringLiteral("v_descOpera"), attivita);
        doc.TestoDopoSegnalibro(QStringLiteral("v_oggettolavori"), attivita);
        doc.SostituisciVariabili({
            {QStringLiteral("<vv_IndirizzoCantiere>"), sito("CantInd")},
            {QStringLiteral("<vv_CittaCantiere>"), sito("CantCitta")},
            {QStringLiteral("<vv_ProvCantiere>"), sito("CantProv")},
            {QStringLiteral("<vv_ggDurata>"), d(0)},
            {QStringLiteral("<vv_committente>"), sito("CantCommitt")},
            {QStringLiteral("<vv_responsabilelavori>"), sito("CantRespLav")},
            {QStringLiteral("<vv_coordprogetto>"), sito("CantCoordProg")},
            {QStringLiteral("<vv_coordesecuzione>"), sito("CantCoordEsec")},
        });
        doc.TestoDopoSegnalibro(QStringLiteral("v_demodes"), d(1));
        doc.TestoDopoSegnalibro(QStringLiteral("v_AreaCirc"), d(2));
        CompilaRevisioni(doc, Pidem::revisioni);

        // The third argument is the name of a yes/no column of the workers, which becomes a
        // condition in the query.
        CompilaAddettiPiano(doc, Pidem::addetti, "LavoDemolizione",
                            QStringLiteral(" Compilazione addetti alla demolizione ....."));
        CompilaAddettiPrimoSoccorso(doc, Pidem::primo_soccorso);
        CompilaAddettiPrevIncendi(doc, Pidem::prev_incendi);

        platform::db::Recordset rs = doc.Leggi(QueryAttrezzature(), {doc.Cantiere(), doc.ImprPrinc(), doc.Impresa()});
        // With no equipment the table stays as in the template and nothing is logged; the same
        // holds for the activities below.
        if (!rs.Eof()) {
            doc.ScriviLog(QStringLiteral(" Compilazione dati macchinari ed attrezzature ....."));
            Elenco elenco(doc, Pidem::macchine, 1);
            for (; !rs.Eof(); rs.MoveNext())
                elenco.Riga({modFunzioni::NullAStringa(rs.Fields(0)), modFunzioni::NullAStringa(rs.Fields(1)),
                             modFunzioni::NullAStringa(rs.Fields(2))});
        }
        // The variable is used again: the equipment rows have been read by now, and the assignment
        // replaces them with the demolition activities.
        rs = AttivitaDemolizione(doc);
        if (!rs.Eof()) {
            doc.ScriviLog(QStringLiteral(" Compilazione dati attività di demolizione ....."));
            Elenco elenco(doc, Pidem::attivita, 1);
            for (; !rs.Eof(); rs.MoveNext())
                elenco.Riga({modFunzioni::NullAStringa(rs.Fields(0))});
        }
        // Placed after the fixed chapters and before the index, so that the index is updated with
        // the sheets already in the document.
        CompilaSchedeDemolizione(doc);
        AggiornaIndice(doc, {{QStringLiteral("<vv_NomeAzienda>"), i.raso}});
    });
}

} // namespace sitedocs
