/*
 * Builds the module 2 document, the contract between a principal company and the sub-contractors
 * working on its site. GeneraDuvri hands CostruisciPiano a lambda that fills the open document
 * from top to bottom: placeholders first, then the tables, the sub-contractor and interference
 * sheets, and last the contents and page header. The tables go through one shared routine that
 * takes a query and the columns to print. All queries are bound to the same pair, site and
 * principal, taken from the document. A sheet template that cannot be found or opened ends the
 * build through Termina, while an empty query just leaves its block unwritten.
 */
#include "sitedocs/dati/PianiCantiere.h"

#include "core/modFunzioni.h"

using documents::Elenco;

namespace sitedocs {

namespace {

using Duvri = tabelle::m10_MO02;

// An amount as the contract shows it: "€ " and the plain number (Italian
// decimal comma, no grouping) when above zero, the plain number otherwise.
QString Importo(const QString& testo)
{
    // Fifteen significant digits keep cents exact on ordinary amounts and drop trailing zeros: a
    // value of 1500.50 comes out as "€ 1500,5", while zero gives a bare "0" without the sign.
    const double v = modFunzioni::ValoreDouble(testo);
    QString numero = QString::number(v, 'g', 15);
    numero.replace(u'.', u',');
    return v > 0 ? QStringLiteral("€ ") + numero : numero;
}

// Workers of every company linked to the contract under the principal; the
// flag restricts them to first aid or fire squad.
QString QueryLavoratori(const QString& flag = QString())
{
    // Rel_Lavo_Attr links both workers and equipment to the contract, so RelaLavoId <> 0 keeps the
    // worker rows. The flag is pasted into the SQL as a column name, so it must be a literal from
    // the code and never user text. With "LavoPrimoSoccorso" the filter gains " AND
    // LavoPrimoSoccorso <> 0" before the ORDER BY.
    return QStringLiteral("SELECT DittaRaso, LavoRaso, LavoMans FROM (Rel_Lavo_Attr INNER JOIN Lavoratori_Tavro ON "
                          "RelaImprSub = LavoDittaCod AND RelaLavoId = LavoId) INNER JOIN Aziende ON LavoDittaCod = "
                          "DittaCod WHERE RelaCodCant = ? AND RelaImprPrinc = ? AND RelaLavoId <> 0") +
           (flag.isEmpty() ? QString() : QStringLiteral(" AND ") + flag + QStringLiteral(" <> 0")) +
           QStringLiteral(" ORDER BY DittaRaso, LavoRaso");
}

// Writes one table row per record. The query must have exactly two placeholders, site first and
// principal second, and must return every column named in `colonne`, whose order is the order of
// the cells.
void CompilaLista(DocumentoCantiere& doc, documents::NomeTabella tabella, int intestazioni, const QString& sql,
                  const QString& riga, const QStringList& colonne)
{
    platform::db::Recordset rs = doc.Leggi(sql, {doc.Cantiere(), doc.ImprPrinc()});
    // Leaves before the log line and before Elenco is created, so a list without records does not
    // touch its table.
    if (rs.Eof())
        return;
    doc.ScriviLog(riga);
    Elenco elenco(doc, tabella, intestazioni);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList celle;
        for (const QString& c : colonne)
            celle << modFunzioni::NullAStringa(rs.Fields(c));
        elenco.Riga(celle);
    }
}

// Adds one filled sheet per sub-contractor at the bookmark V_AnagImprSub, in order of company
// name.
void CompilaSubappaltatori(DocumentoCantiere& doc)
{
    const QString scheda = QStringLiteral("Anag_sub");
    // Checked before the query runs, so a missing template ends the build even for a contract that
    // has no sub-contractors.
    if (!doc.EsisteModello(scheda))
        DocumentoCantiere::Termina();
    doc.ScriviLog(QStringLiteral(" Compilazione schede anagrafiche Imprese subappaltatrici ....."));
    // The principal's own row is not a sub-contractor.
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT DittaRaso, DittaInd, DittaCitta, DittaProv, DittaTelFax, DittaRapprLegale, "
                       "DittaRespServPrev, DittaMedico, DittaRespLavSic FROM Rel_Cantieri_Impr_Sub INNER JOIN Aziende "
                       "ON CaisImprSub = DittaCod WHERE CaisCantCod = ? AND CaisImprPrinc = ? AND CaisImprPrinc <> "
                       "DittaCod ORDER BY DittaRaso"),
        {doc.Cantiere(), doc.ImprPrinc()});
    if (rs.Eof())
        return;
    // Selected once, before the loop: the breaks and sheets that follow all go in at the running
    // selection, one after the other.
    doc.Principale().Bookmarks(QStringLiteral("V_AnagImprSub")).Select();
    for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n) {
        auto c = [&rs](const char* col) { return modFunzioni::NullAStringa(rs.Fields(QString::fromLatin1(col))); };
        // The break goes in front of every sheet but the first, so three sub-contractors give two
        // breaks and none trails the last sheet.
        if (n > 1)
            doc.Selezione().InsertBreak();
        if (!doc.ApriScheda(scheda))
            DocumentoCantiere::Termina();
        doc.ScriviLog(QStringLiteral("    Impresa :  ") + c("DittaRaso") + QStringLiteral(" ]"));
        const QString righe[] = {c("DittaRaso"),
                                 c("DittaInd") + QStringLiteral(" - ") + c("DittaCitta") + QStringLiteral(" - ") +
                                     c("DittaProv"),
                                 c("DittaTelFax"),
                                 c("DittaRapprLegale"),
                                 c("DittaRespServPrev"),
                                 c("DittaMedico"),
                                 c("DittaRespLavSic")};
        // The order of `righe` must match the rows of the sheet's table, whose second column takes
        // the values: index 0, the company name, goes to row 1 and index 6 to row 7. A new entry
        // needs the bound of 7 raised too.
        for (int r = 0; r < 7; ++r)
            doc.ScriviCella(tabelle::m10_Anag_sub::scheda, r + 1, 2, righe[r]);
        // The sheet goes into the main document only once its cells are filled, since ScriviCella
        // above addresses the table of the sheet.
        doc.InserisciSchedaQui();
        doc.Eventi();
    }
}

} // namespace

std::unique_ptr<documents::DocumentoCostruito> GeneraDuvri(const Richiesta& r, const QString& cartellaBin,
                                                           documents::Rapporto& rapporto)
{
    // Lives outside the lambda because the document object is reachable only inside it, while the
    // warning is shown after the build.
    bool superate = false;
    auto fatto = CostruisciPiano(r, 2, cartellaBin, rapporto, [&superate](DocumentoCantiere& doc) {
        const DatiImpresa p = LeggiImpresa(doc, doc.ImprPrinc());
        const DatiSito sito(doc);
        doc.ScriviLog(QStringLiteral(" Compilazione variabili globali ....."));
        // The legal representative stands in for both owner and employer. The empty value makes
        // <vv_des_appalto> vanish from the text instead of being printed as a placeholder.
        doc.SostituisciVariabili({
            {QStringLiteral("<vv_Impresa_princ>"), p.raso},
            {QStringLiteral("<vv_Titolare_princ>"), p.rapprLegale},
            {QStringLiteral("<vv_Datore_princ>"), p.rapprLegale},
            {QStringLiteral("<vv_Indir_cantiere>"), sito("CantInd")},
            {QStringLiteral("<vv_Citta>"), sito("CantCitta")},
            {QStringLiteral("<vv_Provincia>"), sito("CantProv")},
            {QStringLiteral("<vv_des_appalto>"), QString()},
        });
        // The same site description fills both the subject table and the table describing the
        // works.
        const QString attivita = sito("CantDesAttivita");
        doc.ScriviCella(Duvri::oggetto, 2, 1, attivita);
        doc.ScriviCella(Duvri::descrizione_lavori, 2, 1, attivita);
        // The duration is cut to whole days by the cast, so 45.7 prints as 45; the two amounts go
        // through Importo.
        doc.SostituisciVariabili({
            {QStringLiteral("<vv_sede_princ>"), p.ind},
            {QStringLiteral("<vv_citta_princ>"), p.citta},
            {QStringLiteral("<vv_prov_princ>"), p.prov},
            {QStringLiteral("<vv_telef_princ>"), p.telFax},
            {QStringLiteral("<vv_titolare_princ>"), p.rapprLegale},
            {QStringLiteral("<vv_rspp_princ>"), p.rspp},
            {QStringLiteral("<vv_medico_princ>"), p.medico},
            {QStringLiteral("<vv_rls_princ>"), p.rls},
            {QStringLiteral("<datore di lavoro impresa committente>"), p.rapprLegale},
            {QStringLiteral("<impresa committente>"), p.raso},
            // A contract has no client, works director or coordinators of its
            // own: only the person responsible for the works.
            {QStringLiteral("<vv_Resp_Lavori>"), sito("CantRespLav")},
            {QStringLiteral("<vv_DesLavoAppalto>"), sito("CantDesLavAppalto")},
            {QStringLiteral("<vv_Data_iniziolavori>"), sito("CantDataIniLavDuvri")},
            {QStringLiteral("<vv_duratacantiere>"),
             QString::number(qint64(modFunzioni::ValoreVal(sito("CantGiorniCantiereDuvri"))))},
            {QStringLiteral("<vv_importolavori>"), Importo(sito("CantImpLavori"))},
            {QStringLiteral("<vv_importosicurezza>"), Importo(sito("CantImpLavoriSic"))},
        });
        doc.TestoDopoSegnalibro(QStringLiteral("v_desfattRischio"), sito("CantDesRelaInte"));
        CompilaRevisioni(doc, Duvri::revisioni);
        CompilaLista(doc, Duvri::lavoratori, 1, QueryLavoratori(), QStringLiteral(" Compilazione elenco lavoratori ....."),
                     {QStringLiteral("DittaRaso"), QStringLiteral("LavoRaso"), QStringLiteral("LavoMans")});
        // Equipment comes from the same link table as the workers, here through the rows whose
        // RelaAttrId is not zero.
        CompilaLista(doc, Duvri::attrezzature, 1,
                     QStringLiteral("SELECT DittaRaso, AttrDes FROM (Rel_Lavo_Attr INNER JOIN Attrezzature_Macchinari ON "
                                    "RelaImprSub = AttrDittaCod AND RelaAttrId = AttrId) INNER JOIN Aziende ON "
                                    "AttrDittaCod = DittaCod WHERE RelaCodCant = ? AND RelaImprPrinc = ? AND RelaAttrId "
                                    "<> 0 ORDER BY DittaRaso, AttrDes"),
                     QStringLiteral(" Compilazione elenco attrezzature e macchinari ....."),
                     {QStringLiteral("DittaRaso"), QStringLiteral("AttrDes")});
        // Same query as the full worker list, narrowed by the flag; LavoMans is still selected but
        // not printed, as `colonne` leaves it out.
        CompilaLista(doc, Duvri::primo_soccorso, 1, QueryLavoratori(QStringLiteral("LavoPrimoSoccorso")),
                     QStringLiteral(" Compilazione addetti pronto soccorso ....."),
                     {QStringLiteral("DittaRaso"), QStringLiteral("LavoRaso")});
        CompilaLista(doc, Duvri::prev_incendi, 1, QueryLavoratori(QStringLiteral("LavoPrevIncendi")),
                     QStringLiteral(" Compilazione addetti prevenzione incendi ....."),
                     {QStringLiteral("DittaRaso"), QStringLiteral("LavoRaso")});
        // Sorted by start and then end date, with the company printed last although the query
        // selects it first. The inner join leaves out an activity whose company code matches no
        // company.
        CompilaLista(doc, Duvri::cronoprogramma, 2,
                     QStringLiteral("SELECT DittaRaso, AttiDes, AttiDataIni, AttiDataFine FROM Attivita_di_cantiere INNER "
                                    "JOIN Aziende ON AttiImprCod = DittaCod WHERE AttiCantCod = ? AND AttiImprPrinc = ? "
                                    "ORDER BY AttiDataIni, AttiDataFine"),
                     QStringLiteral(" Compilazione cronoprogramma attività  ....."),
                     {QStringLiteral("AttiDes"), QStringLiteral("AttiDataIni"), QStringLiteral("AttiDataFine"),
                      QStringLiteral("DittaRaso")});
        CompilaSubappaltatori(doc);
        CompilaSchedeInterferenze(doc, QStringLiteral("scheda_interferenze_duvr.Doc"));
        // Runs after all sheets are in, so that the contents cover them.
        AggiornaIndice(doc, {{QStringLiteral("<vv_Impresa_Princ>"), p.raso}});
        // Must follow CompilaSchedeInterferenze, which sets the flag. If the build ends early this
        // line is not reached and `superate` stays false.
        superate = doc.InterferenzeSuperate;
    });
    // Stale interferences do not void the document: the warning is shown only when one was built,
    // and it is returned all the same.
    if (fatto && superate)
        rapporto.MostraErrore(documents::ErrCompilazione, TestoInterferenzeSuperate());
    return fatto;
}

} // namespace sitedocs
