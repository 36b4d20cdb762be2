/*
 * Fills the template of module 13, the scaffolding document of one site. The lambda given to
 * CostruisciPiano takes data from the contractor, the site and the Ponteggi row, writes
 * placeholders, bookmark texts and tables, then inserts three files chosen by the scaffolding
 * type. Those files bring placeholders of their own, so part of the substitutions is run again
 * after they are in. The type number steers both the type text and the choice of files.
 */
#include "sitedocs/dati/PianiCantiere.h"

#include "core/modFunzioni.h"
#include "platform/errore.h"

using documents::Elenco;
using documents::Sostituzioni;

namespace sitedocs {

namespace {

using Pimus = tabelle::m10_MO13;

// The 21 description texts of the scaffolding sheet, in the order of
// v_des01 .. v_des21.
constexpr const char* Descrizioni[21] = {
    "PontCarSito",     "PontLineeElettr", "PontTraffVeic",      "PontInterfEst",      "PontVieTransito",
    "PontAltezza",     "PontIrrFacciate", "PontCondizAppo",     "PontAncoraggi",      "PontSostRibalt",
    "PontEventPonti",  "PontAltro",       "PontAllestArea",     "PontAccessCant",     "PontStoccMat",
    "PontDelimitRecinz", "PontApprovvig", "PontAreeStoccaggio", "PontModViaZona",     "PontProcContr",
    "PontCorrispondenzaPSC"};

// Pads to two digits, as the bookmark and mark names need: 7 gives "07" and 21 stays "21". So
// v_des07 takes Descrizioni[6], PontIrrFacciate, the names counting from 1 and the array from 0.
QString Due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

} // namespace

// Null means that the template is missing or the build gave nothing. The module number 13 is set
// here, whatever the request holds.
std::unique_ptr<documents::DocumentoCostruito> GeneraPimus(const Richiesta& r, const QString& cartellaBin,
                                                           documents::Rapporto& rapporto)
{
    return CostruisciPiano(r, 13, cartellaBin, rapporto, [](DocumentoCantiere& doc) {
        doc.ScriviLog(QStringLiteral(" Compilazione variabili globali ....."));
        // If the contractor is not found, CompilaImpresaPonteggio blanks the placeholders and i
        // comes back with empty fields, so the later uses of i write empty text.
        const DatiImpresa i = CompilaImpresaEsecutrice(doc, CompilaImpresaPonteggio);
        const DatiSito sito(doc);
        const QString attivita = sito("CantDesAttivita");
        doc.TestoDopoSegnalibro(QStringLiteral("v_descOpera"), attivita);
        doc.TestoDopoSegnalibro(QStringLiteral("v_oggettolavori"), attivita);

        platform::db::Recordset pont =
            doc.Leggi(QStringLiteral("SELECT * FROM Ponteggi WHERE PontCantCod = ?"), {doc.Cantiere()});
        // Reads a column of the Ponteggi row by name. When the site has no such row it gives an
        // empty string, so callers need no test of their own.
        auto p = [&pont](const char* col) {
            return pont.Eof() ? QString() : modFunzioni::NullAStringa(pont.Fields(QString::fromLatin1(col)));
        };
        // Only 1, 2 and 3 are known types. Another number gives an empty type text and no files to
        // insert.
        const int tipo = int(modFunzioni::ValoreVal(p("PontTipo")));
        // Kept in a variable because it is applied twice, to the template now and to the inserted
        // files later.
        const Sostituzioni ponteggio{
            {QStringLiteral("<vv_MarcaPont>"), p("PontMarca")},
            {QStringLiteral("<vv_ModelloPont>"), p("PontModello")},
            {QStringLiteral("<vv_NumAutPont>"), p("PontNumAutMin")},
            {QStringLiteral("<vv_TipoPont>"), TestoTipoPonteggio(tipo)},
        };
        // Used only for the inserted files; the template gets the address, city and province from
        // the separate lists below.
        const Sostituzioni luogo{
            {QStringLiteral("<vv_IndirizzoCantiere>"), sito("CantInd")},
            {QStringLiteral("<vv_CittaCantiere>"), sito("CantCitta")},
            {QStringLiteral("<vv_ProvCantiere>"), sito("CantProv")},
        };
        doc.SostituisciVariabili({
            {QStringLiteral("<vv_dirlavori>"), sito("CantDirLavori")},
            {QStringLiteral("<vv_IndirizzoCantiere>"), sito("CantInd")},
            {QStringLiteral("<vv_PrepostoPont>"), p("PontPreposto")},
            {QStringLiteral("<vv_committente>"), sito("CantCommitt")},
            {QStringLiteral("<vv_responsabilelavori>"), sito("CantRespLav")},
            {QStringLiteral("<vv_coordprogetto>"), sito("CantCoordProg")},
            {QStringLiteral("<vv_coordesecuzione>"), sito("CantCoordEsec")},
            {QStringLiteral("<vv_ProgPont>"), p("PontProgettista")},
        });
        doc.SostituisciVariabili(ponteggio);
        doc.InserisciVariabileWord(QStringLiteral("<vv_MontPont>"),
                                    TestoMontaggioPonteggio(int(modFunzioni::ValoreVal(p("PontMontaggio")))));

        // The texts follow their bookmarks; the "<vv_DesNN>" marks beside them
        // never stay in the document, with or without a scaffolding sheet.
        if (!pont.Eof())
            for (int n = 1; n <= 21; ++n)
                doc.TestoDopoSegnalibro(QStringLiteral("v_des") + Due(n), p(Descrizioni[n - 1]));
        // Built outside the test on the scaffolding row so that the 21 marks, "<vv_Des01>" to
        // "<vv_Des21>", are blanked in both cases.
        Sostituzioni descrizioni;
        for (int n = 1; n <= 21; ++n)
            descrizioni << QPair<QString, QString>{QStringLiteral("<vv_Des") + Due(n) + u'>', QString()};
        doc.SostituisciVariabili(descrizioni);

        doc.SostituisciVariabili({
            {QStringLiteral("<vv_CittaCantiere>"), sito("CantCitta")},
            {QStringLiteral("<vv_ProvCantiere>"), sito("CantProv")},
            {QStringLiteral("<vv_ggDurPont>"), p("PontGioPrev")},
        });
        CompilaRevisioni(doc, Pimus::revisioni);

        // Activities of every company of the site that use the scaffolding.
        platform::db::Recordset rs = doc.Leggi(
            QStringLiteral("SELECT DittaRaso, AttiDes, AttiDataIni, AttiDataFine FROM Attivita_di_cantiere INNER JOIN "
                           "Aziende ON AttiImprCod = DittaCod WHERE AttiCantCod = ? AND AttiPonteggio <> 0 ORDER BY "
                           "AttiDataIni, AttiDataFine"),
            {doc.Cantiere()});
        // The query binds only the site, so activities under other principals are listed too. The
        // columns are written as 1, 0, 2, 3: activity before company, then the two dates.
        if (!rs.Eof()) {
            doc.ScriviLog(QStringLiteral(" Compilazione attività che prevedono il pontegio ....."));
            Elenco elenco(doc, Pimus::attivita, 1);
            for (; !rs.Eof(); rs.MoveNext())
                elenco.Riga({modFunzioni::NullAStringa(rs.Fields(1)), modFunzioni::NullAStringa(rs.Fields(0)),
                             modFunzioni::NullAStringa(rs.Fields(2)), modFunzioni::NullAStringa(rs.Fields(3))});
        }
        CompilaAddettiPiano(doc, Pimus::addetti, "LavoPonteggio",
                            QStringLiteral(" Compilazione addetti al ponteggio ....."));
        CompilaAddettiPrimoSoccorso(doc, Pimus::primo_soccorso);
        CompilaAddettiPrevIncendi(doc, Pimus::prev_incendi);

        // The sheet, the assembly instructions and the annex of the type.
        const QStringList documenti = DocumentiPonteggio(tipo);
        // Goes in step with the list from DocumentiPonteggio: sheet, assembly, annex. Type 2, for
        // example, puts Scheda_Montanti.doc, Montaggio_Montanti.doc and Allegato_Montanti.doc
        // after the three bookmarks in turn.
        const char* segnalibri[] = {"v_SchedePonteggio", "v_MontaggiPonteggio", "v_AllegatiPonteggio"};
        for (int k = 0; k < 3; ++k) {
            doc.Principale().Bookmarks(QString::fromLatin1(segnalibri[k])).Select();
            // The list is either empty or holds three names, so this one test is enough before
            // indexing it with k.
            if (documenti.isEmpty())
                continue;
            // A missing file ends the chapters with an exception, unlike the demolition sheets,
            // which are reported and passed over. The check comes before the insertion, but files
            // of earlier passes are already in the document by then.
            if (!doc.EsisteScheda(documenti[k]))
                throw platform::Errore(platform::wordproc::ErrFileInesistente,
                                       QStringLiteral("Manca il documento ") + documenti[k]);
            doc.InserisciFile(documenti[k]);
            doc.Eventi();
        }
        // The sub-documents' own placeholders.
        doc.SostituisciVariabili(ponteggio + luogo);
        // The template had these replaced at the start, when the files were not yet in it. The
        // second pass must stay after the loop, or the inserted pages would keep their raw marks.
        doc.SostituisciVariabili({{QStringLiteral("<vv_impresa>"), i.raso},
                                  {QStringLiteral("<vv_sedelegale>"), i.ind},
                                  {QStringLiteral("<vv_titolare>"), i.rapprLegale}});
        AggiornaIndice(doc, {{QStringLiteral("<vv_NomeAzienda>"), i.raso}});
    });
}

} // namespace sitedocs
