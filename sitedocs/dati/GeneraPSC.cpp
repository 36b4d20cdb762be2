/*
 * Builds the document of module 10, which covers all the contractors under one principal, and
 * routes a request to the generator of its module. GeneraPSC runs each chapter as a named step
 * through Passo; the steps gathered in Saltati are reported in one warning after the build, while
 * the document is still returned. The description texts are read by one step into an array that
 * later steps write out, so that step has to come first. GeneraDocumentoCantiere is the entry that
 * picks a generator from the module number.
 */
#include "sitedocs/dati/DocumentoCantiere.h"
#include "sitedocs/dati/PianiCantiere.h"

#include "core/modFunzioni.h"

namespace sitedocs {

namespace {

using Psc = tabelle::m10_MO10;

// The warning that closes a build with skipped steps, one step a line.
void AvvisaSaltati(DocumentoCantiere& doc)
{
    // A build with nothing skipped shows no message.
    if (doc.Saltati().isEmpty())
        return;
    doc.Rapporto().MostraErrore(documents::ErrCompilazione,
                                QStringLiteral("Il documento è stato generato, ma questi passi non sono stati "
                                               "compilati e restano come nel modello:\r\n") +
                                    doc.Saltati().join(QStringLiteral("\r\n")));
}

// Chronoprogram and activity sheets share the query, the sheets with the
// notes and code besides.
QString QueryAttivita(bool conNote)
{
    // The two optional columns are appended after the first four, so positions 0 to 3 mean the
    // same in both forms. The inner join leaves out an activity whose contractor has no row in
    // Aziende. Two parameters are bound, site and then principal.
    return QStringLiteral("SELECT DittaRaso, AttiDes, AttiDataIni, AttiDataFine") +
           (conNote ? QStringLiteral(", AttiNote, AttiCod") : QString()) +
           QStringLiteral(" FROM Attivita_di_cantiere INNER JOIN Aziende ON AttiImprCod = DittaCod WHERE AttiCantCod "
                          "= ? AND AttiImprPrinc = ? ORDER BY AttiDataIni, AttiDataFine");
}

// Fields are read by name because the table wants another order than the query: activity, start,
// end and then the company, which the query selects first.
void CompilaCronoprogramma(DocumentoCantiere& doc)
{
    platform::db::Recordset rs = doc.Leggi(QueryAttivita(false), {doc.Cantiere(), doc.ImprPrinc()});
    if (rs.Eof())
        return;
    doc.ScriviLog(QStringLiteral(" Compilazione cronoprogramma attività di cantiere ....."));
    documents::Elenco elenco(doc, Psc::cronoprogramma, 2);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({doc.Testo(rs.Fields(QStringLiteral("AttiDes"))), doc.Testo(rs.Fields(QStringLiteral("AttiDataIni"))),
                     doc.Testo(rs.Fields(QStringLiteral("AttiDataFine"))),
                     doc.Testo(rs.Fields(QStringLiteral("DittaRaso")))});
}

} // namespace

// Null comes back when the template is missing or the build gives nothing; the warnings about
// single steps do not change the result.
std::unique_ptr<documents::DocumentoCostruito> GeneraPSC(const Richiesta& r, const QString& cartellaBin,
                                                         documents::Rapporto& rapporto)
{
    // The request is const and belongs to the caller, so the module number is set on a copy, and
    // it is the copy that the document is built from.
    Richiesta psc = r;
    psc.modulo = 10;
    DocumentoCantiere doc(psc, CartellaModelli(cartellaBin), rapporto);
    if (!doc.EsisteModelloCantiere(doc.NomeModello()))
        return nullptr;
    // The lambda holds the document by reference. It is run by Costruisci below, while the
    // document is still alive, and must not be kept beyond this function.
    auto capitoli = [&doc] {
        doc.Passo(QStringLiteral("variabili del cantiere"), [&] { CompilaVariabiliCantiere(doc); });
        doc.Passo(QStringLiteral("revisioni"), [&] { CompilaRevisioni(doc, Psc::revisioni); });
        // The four boxes of the descriptive tab (CantDesColl, CantDesArea,
        // CantDesOpere, CantDesRischi top to bottom) in the order of their
        // bookmarks below: the first, the third, the fourth, the second.
        QString testi[5];
        // Fills testi for the steps that follow. If the site has no row, or the step fails before
        // the reading, the strings stay empty and the later steps write empty texts. The order of
        // the SELECT sets the indexes: 0 is CantDesAttivita, 4 is CantDesArea.
        doc.Passo(QStringLiteral("descrizioni del cantiere"), [&] {
            platform::db::Recordset rs = doc.Leggi(
                QStringLiteral("SELECT CantDesAttivita, CantDesColl, CantDesOpere, CantDesRischi, CantDesArea FROM "
                               "Cantieri WHERE CantCod = ?"),
                {doc.Cantiere()});
            if (!rs.Eof())
                for (int i = 0; i < 5; ++i)
                    testi[i] = doc.Testo(rs.Fields(i));
        });
        doc.Passo(QStringLiteral("descrizione dell'opera"),
                  [&] { doc.TestoDopoSegnalibro(QStringLiteral("v_descOpera"), testi[0]); });
        doc.Passo(QStringLiteral("elenco imprese"), [&] { CompilaElencoImprese(doc); });
        doc.Passo(QStringLiteral("addetti primo soccorso"), [&] { CompilaAddettiPrimoSoccorso(doc, Psc::primo_soccorso); });
        doc.Passo(QStringLiteral("addetti alla prevenzione incendi"), [&] { CompilaAddettiPrevIncendi(doc, Psc::prev_incendi); });
        const char* segnalibri[] = {"v_contestoArea", "v_descrArea", "v_descrOpere", "v_indianaval"};
        // Bookmark i takes testi[i + 1], since text 0 has already gone to v_descOpera. So i = 1
        // puts CantDesOpere after v_descrArea and i = 3 puts CantDesArea after v_indianaval: the
        // bookmark names do not tell the column, and neither list can be reordered alone.
        for (int i = 0; i < 4; ++i) {
            const QString nome = QString::fromLatin1(segnalibri[i]);
            // Each bookmark is a step of its own, so the warning can name the exact one that was
            // skipped.
            doc.Passo(QStringLiteral("testo dopo ") + nome, [&] { doc.TestoDopoSegnalibro(nome, testi[i + 1]); });
        }
        doc.Passo(QStringLiteral("cronoprogramma"), [&] { CompilaCronoprogramma(doc); });
        doc.Passo(QStringLiteral("schede attività"),
                  [&] { CompilaSchedeAttivita(doc, QueryAttivita(true), {doc.Cantiere(), doc.ImprPrinc()}); });
        doc.Passo(QStringLiteral("schede interferenze"),
                  [&] { CompilaSchedeInterferenze(doc, QStringLiteral("scheda_interferenze")); });
        // Reads the address again instead of relying on an earlier step, which may have been
        // skipped. Without a site row both placeholders are replaced with empty text.
        doc.Passo(QStringLiteral("sommario e intestazione"), [&] {
            platform::db::Recordset rs =
                doc.Leggi(QStringLiteral("SELECT CantInd, CantCitta FROM Cantieri WHERE CantCod = ?"), {doc.Cantiere()});
            AggiornaIndice(doc, {{QStringLiteral("<vv_Indir_cantiere>"), rs.Eof() ? QString() : doc.Testo(rs.Fields(0))},
                                 {QStringLiteral("<vv_citta>"), rs.Eof() ? QString() : doc.Testo(rs.Fields(1))}});
        });
    };
    std::unique_ptr<documents::DocumentoCostruito> fatto = documents::Costruisci(doc, 16, capitoli);
    // The warnings speak of a document that was generated, so they are given only when there is
    // one. Skipped steps and the interference limit are separate messages, and both can appear for
    // the same build.
    if (fatto) {
        AvvisaSaltati(doc);
        if (doc.InterferenzeSuperate)
            rapporto.MostraErrore(documents::ErrCompilazione, TestoInterferenzeSuperate());
    }
    return fatto;
}

std::unique_ptr<documents::DocumentoCostruito> GeneraDocumentoCantiere(const Richiesta& r, const QString& cartellaBin,
                                                                       documents::Rapporto& rapporto)
{
    // An unlisted module number leaves the switch through the default and reaches the error
    // message and the null result below. A new module needs a case here as well as its generator.
    switch (r.modulo) {
    case 2: return GeneraDuvri(r, cartellaBin, rapporto);
    case 10: return GeneraPSC(r, cartellaBin, rapporto);
    case 12: return GeneraPOS(r, cartellaBin, rapporto);
    case 13: return GeneraPimus(r, cartellaBin, rapporto);
    case 14: return GeneraPidem(r, cartellaBin, rapporto);
    default: break;
    }
    rapporto.MostraErrore(documents::ErrModelloPrincipale,
                          QStringLiteral("Il documento di questo modulo non è ancora disponibile."));
    return nullptr;
}

} // namespace sitedocs
