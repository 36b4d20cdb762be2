/*
 * Provides what the Word documents of a site have in common: the template of a module, the
 * handling of errors and failed steps, and the blocks that fill the document from the database.
 * The blocks take the site, principal and module from DocumentoCantiere and write through it.
 * CompilaRevisioni leaves the revision number and date in it, and AggiornaIndice puts them in the
 * header, so the revisions come first and the index last. The sheet blocks select a bookmark in
 * the main document, then for each row insert a break, open a sub-template, fill it and insert it
 * at the selection.
 */
#include "sitedocs/dati/DocumentoCantiere.h"

#include "core/modFunzioni.h"
#include "platform/errore.h"
#include "siteplan/dati/DocumentiSchede.h"
#include "siteplan/dati/Interferenze.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <tuple>

namespace wp = platform::wordproc;
using documents::Elenco;
using documents::Sostituzioni;

namespace sitedocs {

namespace {

// Ties a module number to its main template file and to the prefix of the file name proposed for
// the finished document.
struct ModelloCantiere {
    int modulo;
    const char* nomeModello;
    const char* prefisso;
};
constexpr ModelloCantiere Modelli[] = {
    {2, "MO02.dat", "Doc_DUVRI_"},
    {10, "MO10.dat", "Doc_PSC_"},
    {12, "MO12.dat", "Doc_POS_"},
    {13, "MO13.dat", "Doc_Pimus_"},
    {14, "MO14.dat", "Doc_Pidem_"},
};
// Returns a pointer into the constant table, valid for the whole run, or null for a module without
// a row. NomeModello and NomeProposto turn that null into an empty name.
const ModelloCantiere* Modello(int modulo)
{
    for (const ModelloCantiere& m : Modelli)
        if (m.modulo == modulo)
            return &m;
    return nullptr;
}

// A date field as the document shows it (short date form; null: empty).
QString Data(const QVariant& v) { return modFunzioni::NullAStringa(v); }
// The field may arrive as a date or as text. A value that converts to a valid date is used
// directly and other text goes through StringaAData. Null gives an invalid QDate, so callers test
// isValid before they calculate or format.
QDate Giorno(const QVariant& v)
{
    if (v.isNull())
        return QDate();
    if (v.canConvert<QDate>() && v.toDate().isValid())
        return v.toDate();
    return modFunzioni::StringaAData(v.toString()).date();
}
// "#####": a whole number without leading zeros, zero as empty text.
QString Cinque(const QVariant& v)
{
    // The conversion cuts decimals without rounding: 45.9 becomes "45", and 0.4 becomes empty
    // text.
    const qint64 n = qint64(modFunzioni::ValoreVal(v));
    return n == 0 ? QString() : QString::number(n);
}
// "#,##0.00" with the Italian separators.
QString Importo(double v) { return QLocale(QLocale::Italian, QLocale::Italy).toString(v, 'f', 2); }

// trimmed() would also remove leading spaces; here only the end is cut, so "  Scavo  " becomes "
// Scavo".
QString SenzaSpaziFinali(QString t)
{
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

} // namespace

QString CartellaModelli(const QString& cartellaBin) { return documents::CartellaModelli(cartellaBin, 10); }

QString NomeModello(int modulo)
{
    const ModelloCantiere* m = Modello(modulo);
    return m ? QString::fromUtf8(m->nomeModello) : QString();
}

QString NomeProposto(int modulo, qint32 codice)
{
    const ModelloCantiere* m = Modello(modulo);
    if (!m)
        return QString();
    // The code is padded to at least five digits: module 12 and site 42 give "Doc_POS_00042.docx".
    // A longer code keeps all its digits.
    return QString::fromUtf8(m->prefisso) + QStringLiteral("%1").arg(codice, 5, 10, QChar(u'0')) +
           QStringLiteral(".docx");
}

QString TestoModelloMancante()
{
    return QStringLiteral("Elaborazione annullata. \r\nIl documento principale è inesistente.");
}

// ---- DocumentoCantiere --------------------------------------------------------

DocumentoCantiere::DocumentoCantiere(const Richiesta& r, const QString& cartellaModelli,
                                     documents::Rapporto& rapporto)
    : Costruttore(cartellaModelli, sitedocs::NomeModello(r.modulo), rapporto, &TabelleNominate), r_(r),
      rapporto_(rapporto)
{
}

QString DocumentoCantiere::RigaApertura() const { return QStringLiteral(" Apertura del documento base ....."); }

// Two failures get a text of this kind of document, followed by the error number and description
// on a new line. Other codes keep the base class's message, which receives the same number and
// description.
QString DocumentoCantiere::MessaggioErrore(int codice, long numero, const QString& descrizione) const
{
    const QString dettaglio = QStringLiteral("\r\n") + QString::number(numero) + QStringLiteral(" - ") + descrizione;
    switch (codice) {
    case documents::ErrInizializzazione:
        return QStringLiteral("Applicazione Word errata o inesistente.\r\nIl documento Word non può essere generato.") +
               dettaglio;
    case documents::ErrCompilazione:
        return QStringLiteral("Elaborazione annullata. \r\nIl documento Word non è stato generato.") + dettaglio;
    default: return Costruttore::MessaggioErrore(codice, numero, descrizione);
    }
}

// Runs one step of the build so that a failure costs that step and not the document. Errors of the
// platform and standard exceptions end here, with the step's name noted in saltati_ and the reason
// in the log; an exception of another type passes on to the caller.
void DocumentoCantiere::Passo(const QString& nome, const std::function<void()>& passo)
{
    QString motivo;
    try {
        passo();
        return;
    } catch (const platform::Errore& e) {
        motivo = e.Description();
    } catch (const std::exception& e) {
        motivo = QString::fromLocal8Bit(e.what());
    }
    // A sheet left open by the failing step must not receive the next steps.
    try {
        wp::Document attivo = Attivo();
        // The main document is recognised by its template name, ignoring case. An active document
        // with another name is taken for the sheet the step had open: it is closed unsaved and the
        // main document is made active again.
        if (attivo.Name().compare(Costruttore::NomeModello(), Qt::CaseInsensitive) != 0) {
            attivo.Close(wp::wdDoNotSaveChanges);
            Costruttore::Principale().Activate();
        }
    } catch (const platform::Errore&) {
    }
    // A platform error while closing the sheet is swallowed above so that the skipped step is
    // still noted and logged with its first cause.
    saltati_ << nome;
    ScriviLog(QStringLiteral(" Passo saltato: ") + nome + QStringLiteral(" (") + motivo + u')', false);
}

bool DocumentoCantiere::EsisteModelloCantiere(const QString& nome)
{
    // The user is told here when the file is missing, so a caller that gets false can stop with
    // Termina without a message of its own.
    if (modFunzioni::EsisteFile(CartellaModelli() + nome))
        return true;
    rapporto_.MostraErrore(documents::ErrModelloPrincipale, TestoModelloMancante());
    return false;
}

// Leaves the build by an exception that carries no text, so the reason has to be shown before the
// call.
void DocumentoCantiere::Termina() { throw documents::Annullamento{}; }

bool DocumentoCantiere::EsisteScheda(const QString& nome) const
{
    // A catalogue names a file of the template folder, by its real path, and
    // never a main template.
    namespace ds = ModDocumentiSchede;
    // The name is tested twice against the main templates: as written, and again after links are
    // resolved, because a link with a harmless name may lead to one of them.
    return !ds::EModello(nome) && ds::FileNellaCartella(CartellaModelli(), nome) &&
           !ds::EModello(QFileInfo(QFileInfo(CartellaModelli() + nome).canonicalFilePath()).fileName());
}

// ---- shared blocks ---------------------------------------------------------------

void CompilaVariabiliCantiere(DocumentoCantiere& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione variabili globali ....."));
    // When the site has no row the method returns at once and the placeholders stay in the
    // document as they are.
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT * FROM Cantieri WHERE CantCod = ?"), {doc.Cantiere()});
    if (rs.Eof())
        return;
    auto c = [&rs](const char* campo) { return modFunzioni::NullAStringa(rs.Fields(QString::fromLatin1(campo))); };
    // A null amount stays blank while a stored zero is printed as "0,00"; 1234.5 becomes
    // "1.234,50".
    auto importo = [&rs](const char* campo) {
        const QVariant v = rs.Fields(QString::fromLatin1(campo));
        return v.isNull() ? QString() : Importo(modFunzioni::ValoreDouble(v));
    };
    doc.SostituisciVariabili({
        {QStringLiteral("<vv_Indir_cantiere>"), c("CantInd")},
        {QStringLiteral("<vv_Coord_Sic_Prog>"), c("CantCoordProg")},
        {QStringLiteral("<vv_Coord_Sic_Esecuz>"), c("CantCoordEsec")},
        {QStringLiteral("<vv_Committente>"), c("CantCommitt")},
        {QStringLiteral("<vv_Resp_Lavori>"), c("CantRespLav")},
        {QStringLiteral("<vv_dirlavori>"), c("CantDirLavori")},
        {QStringLiteral("<vv_Citta>"), c("CantCitta")},
        {QStringLiteral("<vv_Provincia>"), c("CantProv")},
        {QStringLiteral("<vv_data_iniziolavori>"), Data(rs.Fields(QStringLiteral("CantDataIniLav")))},
        {QStringLiteral("<vv_duratacantiere>"), Cinque(rs.Fields(QStringLiteral("CantGiorniCantiere")))},
        {QStringLiteral("<vv_num_lavoratori>"), c("CantMaxLavPresunti")},
        {QStringLiteral("<vv_importolavori>"), importo("CantImpLavori")},
        {QStringLiteral("<vv_importosicurezza>"), importo("CantImpLavoriSic")},
        {QStringLiteral("<vv_entitacantiere>"), Cinque(rs.Fields(QStringLiteral("CantEntUomoGiorni")))},
    });
}

void CompilaRevisioni(DocumentoCantiere& doc, documents::NomeTabella tabella)
{
    // Every build starts from today's date and revision 0.
    doc.NumRevisione = 0;
    doc.DataRevisione = QDate::currentDate();
    doc.TestoDataRevisione = Data(QVariant(doc.DataRevisione));
    // The order by ReviNum matters: each pass of the loop overwrites the number and date kept in
    // `doc`, so the highest revision is the one that remains.
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT ReviNum, ReviDes, ReviData FROM Revisioni WHERE ReviCantCod = ? AND ReviModulo = ? "
                       "AND ReviImprPrinc = ? ORDER BY ReviNum"),
        {doc.Cantiere(), doc.Modulo(), doc.ImprPrinc()});
    if (rs.Eof()) {
        // Without stored revisions only today's date is written, in row 2, the row that revision 0
        // would use.
        doc.ScriviCella(tabella, 2, 3, doc.TestoDataRevisione);
    } else {
        doc.ScriviLog(QStringLiteral(" Compilazione revisioni documento ....."));
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint32 numero = qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("ReviNum"))));
            const QVariant data = rs.Fields(QStringLiteral("ReviData"));
            doc.NumRevisione = numero;
            doc.DataRevisione = Giorno(data);
            doc.TestoDataRevisione = Data(data);
            // Revision 0 goes to row 2 and revision 5 to row 7. No row is added here, so the
            // template's table needs a row for each revision number in use.
            doc.ScriviCella(tabella, numero + 2, 2, modFunzioni::NullAStringa(rs.Fields(QStringLiteral("ReviDes"))));
            doc.ScriviCella(tabella, numero + 2, 3, doc.TestoDataRevisione);
        }
    }
    // The print date is the date of the last revision, or today when there is none. It must follow
    // the loop, which sets the text.
    doc.InserisciVariabileWord(QStringLiteral("<vv_DataStampa>"), doc.TestoDataRevisione);
}

void CompilaElencoImprese(DocumentoCantiere& doc)
{
    // The flag is compared for equality, so a true value is passed as -1 and not as 1. It
    // separates the companies listed for the contract document from the others of the same site
    // and principal.
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT DittaRaso, DittaRapprLegale FROM Rel_Cantieri_Impr_Sub INNER JOIN Aziende ON "
                       "CaisImprSub = DittaCod WHERE CaisCantCod = ? AND CaisImprPrinc = ? AND CaisDuvri = ? "
                       "ORDER BY DittaCod"),
        {doc.Cantiere(), doc.ImprPrinc(), doc.ElencoDuvri() ? -1 : 0});
    if (rs.Eof())
        return;
    doc.ScriviLog(QStringLiteral(" Compilazione elenco imprese ....."));
    // The list is opened only after a row has been found, so without companies the template's
    // table is left untouched. The 1 is the number of heading rows above the first entry.
    Elenco elenco(doc, tabelle::m10_MO10::imprese, 1);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({doc.Testo(rs.Fields(QStringLiteral("DittaRaso"))),
                     doc.Testo(rs.Fields(QStringLiteral("DittaRapprLegale")))});
}

namespace {

// First-aid and fire-squad workers: one query, the flag, table and columns
// given by the module.
void CompilaAddetti(DocumentoCantiere& doc, bool primoSoccorso, documents::NomeTabella tabella)
{
    // The column name is joined into the statement because a parameter can stand for a value but
    // not for a column; it is one of two fixed names.
    const QString flag = primoSoccorso ? QStringLiteral("LavoPrimoSoccorso") : QStringLiteral("LavoPrevIncendi");
    QString filtro;
    int intestazioni = 2;
    bool nomeAzienda = false;
    // Module 10 lists the workers of all the principal's contractors, with the company beside each
    // name. Modules 13 and 14 keep to the workers of the sheet's own contractor who are marked for
    // scaffolding or demolition, and show their job instead. Other modules have no such table and
    // return.
    switch (doc.Modulo()) {
    case 10:
        intestazioni = primoSoccorso ? 1 : 2;
        nomeAzienda = true;
        break;
    case 13:
        filtro = QStringLiteral(" AND LavoPonteggio <> 0 AND RelaImprSub = ?");
        break;
    case 14:
        filtro = QStringLiteral(" AND LavoDemolizione <> 0 AND RelaImprSub = ?");
        break;
    default: return;
    }
    // Parameters are matched by position. The contractor goes last because its placeholder is in
    // `filtro`, after those of the site and the principal, and it is added only when the filter is
    // there; otherwise the counts would differ.
    QVariantList parametri{doc.Cantiere(), doc.ImprPrinc()};
    if (!filtro.isEmpty())
        parametri << doc.Impresa();
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT DittaRaso, LavoRaso, LavoMans FROM (Rel_Lavo_Attr INNER JOIN Lavoratori_Tavro ON "
                       "RelaImprSub = LavoDittaCod AND RelaLavoId = LavoId) INNER JOIN Aziende ON LavoDittaCod = "
                       "DittaCod WHERE RelaCodCant = ? AND RelaImprPrinc = ? AND ") +
            flag + QStringLiteral(" <> 0") + filtro + QStringLiteral(" AND RelaLavoId <> 0 ORDER BY DittaRaso, LavoRaso"),
        parametri);
    if (rs.Eof())
        return;
    doc.ScriviLog(primoSoccorso ? QStringLiteral(" Compilazione addetti primo soccorso .....")
                                : QStringLiteral(" Compilazione addetti alla prevenzione incendi ....."));
    Elenco elenco(doc, tabella, intestazioni);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString lavoratore = doc.Testo(rs.Fields(QStringLiteral("LavoRaso")));
        if (nomeAzienda)
            elenco.Riga({doc.Testo(rs.Fields(QStringLiteral("DittaRaso"))), lavoratore});
        else
            elenco.Riga({lavoratore, doc.Testo(rs.Fields(QStringLiteral("LavoMans")))});
    }
}

// The graphic or risk sheets linked to one activity, each on a new page.
void InserisciSchedeCollegate(DocumentoCantiere& doc, const QString& sql, qint32 attivita)
{
    // The statement passed in must take the site and the activity in this order and return the
    // sheet's description first and its file name second, since the fields are read by position.
    platform::db::Recordset rs = doc.Leggi(sql, {doc.Cantiere(), attivita});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nome = doc.Testo(rs.Fields(1)).trimmed();
        // A sheet that cannot be used is logged and shown to the user, then skipped; the remaining
        // sheets of the activity are still inserted.
        if (!doc.EsisteScheda(nome)) {
            const QString testo = QStringLiteral("Manca il documento ") + nome;
            doc.ScriviLog(u' ' + testo, false);
            doc.Rapporto().MostraErrore(documents::ErrModelloSecondario, testo);
            continue;
        }
        doc.ScriviLog(QStringLiteral(" -----> Scheda ") + doc.Testo(rs.Fields(0)), false);
        // The break goes in before the file, so that the sheet starts on its own page and no blank
        // page follows the last one.
        doc.Selezione().InsertBreak();
        doc.InserisciFile(nome);
        doc.Eventi();
    }
}

} // namespace

void CompilaAddettiPrimoSoccorso(DocumentoCantiere& doc, documents::NomeTabella tabella)
{
    CompilaAddetti(doc, true, tabella);
}
void CompilaAddettiPrevIncendi(DocumentoCantiere& doc, documents::NomeTabella tabella)
{
    CompilaAddetti(doc, false, tabella);
}

// The caller's statement must return AttiCod, AttiDes, AttiNote, AttiDataIni, AttiDataFine and
// DittaRaso. Its order is the order of the sheets in the document.
void CompilaSchedeAttivita(DocumentoCantiere& doc, const QString& sql, const QVariantList& parametri)
{
    platform::db::Recordset rs = doc.Leggi(sql, parametri);
    if (rs.Eof())
        return;
    doc.ScriviLog(QStringLiteral(" Compilazione schede attività e rischi ....."));
    const QString sottomodello = QStringLiteral("fatt_risc");
    using Scheda = tabelle::m10_fatt_risc;
    // The sub-template is checked once, before the loop touches the document; without it the whole
    // build ends, unlike a missing linked sheet, which is skipped.
    if (!doc.EsisteModelloCantiere(sottomodello))
        DocumentoCantiere::Termina();
    // This puts the insertion point at the bookmark. The breaks, sheets and linked files that
    // follow go in at the current selection, so nothing in the loop may move it elsewhere.
    doc.Principale().Bookmarks(QStringLiteral("v_attivita")).Select();
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 codice = qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("AttiCod"))));
        const QString descrizione = doc.Testo(rs.Fields(QStringLiteral("AttiDes")));
        doc.Selezione().InsertBreak();
        // From here to InserisciSchedaQui the sub-template is the open document and the cells
        // written are its own. The break above has to come earlier, while the selection is still
        // in the main document.
        doc.ApriScheda(sottomodello);
        const QString note = doc.Testo(rs.Fields(QStringLiteral("AttiNote")));
        // With no note the bookmark is left alone and the sheet keeps the template's text at that
        // place.
        if (!note.isEmpty())
            doc.TestoDopoSegnalibro(QStringLiteral("v_AttiNote"), note);
        doc.ScriviCella(Scheda::scheda, 1, 2, descrizione);
        doc.ScriviCella(Scheda::scheda, 2, 2, Data(rs.Fields(QStringLiteral("AttiDataIni"))));
        doc.ScriviCella(Scheda::scheda, 3, 2, Data(rs.Fields(QStringLiteral("AttiDataFine"))));
        doc.ScriviCella(Scheda::scheda, 4, 2, doc.Testo(rs.Fields(QStringLiteral("DittaRaso"))));
        doc.ScriviLog(QStringLiteral(" Attività :  ") + QString::number(codice) + QStringLiteral(" - ") +
                      SenzaSpaziFinali(descrizione));
        doc.InserisciSchedaQui();
        // The linked files are added after the activity's sheet has been inserted, so they follow
        // it in the main document: first the graphic sheets, then the risk sheets.
        InserisciSchedeCollegate(
            doc,
            QStringLiteral("SELECT SkgrDes, SkgrDoc FROM Schede_Grafici_Cantiere INNER JOIN Anag_Schede_Grafici ON "
                           "SgrcSkgrCod = SkgrId WHERE SgrcCantCod = ? AND SgrcAttiCod = ? ORDER BY SgrcSkgrCod"),
            codice);
        InserisciSchedeCollegate(
            doc,
            QStringLiteral("SELECT SkriDes, SkriDoc FROM Schede_Rischio_Cantiere INNER JOIN Anag_Schede_Rischio ON "
                           "SricSkriCod = SkriId WHERE SricCantCod = ? AND SricAttiCod = ? ORDER BY SricSkriCod"),
            codice);
    }
}

// Tells whether the stored interferences still match those the current activities give. Stored and
// newly detected periods are compared by start, end and activities; any difference gives true.
// With nothing stored there is nothing out of date, and the answer is false.
bool InterferenzeCambiate(const DocumentoCantiere& doc)
{
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT InteDataIni, InteDataFine, InteAtti FROM Interferenze WHERE InteCantCod = ? AND "
                       "InteImprPrinc = ?"),
        {doc.Cantiere(), doc.ImprPrinc()});
    if (rs.Eof())
        return false;
    std::vector<ModInterferenze::Periodo> registrati;
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::optional<QList<qint32>> atti = ModInterferenze::LeggiAtti(doc.Testo(rs.Fields(2)));
        // A stored list that cannot be read cannot be matched with a detected one, so it counts as
        // changed without running the detection.
        if (!atti)
            return true;
        registrati.push_back({rs.Fields(0).toDate(), rs.Fields(1).toDate(), *atti});
    }
    ModInterferenze::Interferenze rilevate(doc.Cantiere(), doc.ImprPrinc());
    if (!rilevate.RilevaInterferenze())
        return false; // the detection has shown its failure
    std::vector<ModInterferenze::Periodo> periodi = rilevate.Periodi();
    auto ordine = [](const ModInterferenze::Periodo& a, const ModInterferenze::Periodo& b) {
        return std::tie(a.inizio, a.fine, a.attivita) < std::tie(b.inizio, b.fine, b.attivita);
    };
    // The comparison below goes position by position, so both lists are sorted by the same rule
    // first. A period from day 1 to day 5 for activities 3 and 4 that is now found to end on day 6
    // makes the lists differ.
    std::sort(registrati.begin(), registrati.end(), ordine);
    std::sort(periodi.begin(), periodi.end(), ordine);
    return registrati != periodi;
}

QString TestoInterferenzeSuperate()
{
    return QStringLiteral("Le interferenze registrate non corrispondono più alle date delle attività: rivalutarle "
                          "nel grafico delle interferenze.");
}

void CompilaSchedeInterferenze(DocumentoCantiere& doc, const QString& sottomodello)
{
    if (!doc.EsisteModelloCantiere(sottomodello))
        DocumentoCantiere::Termina();
    doc.ScriviLog(QStringLiteral(" Compilazione schede interferenze ....."));
    // Set before the early return below, so the mark is up to date even when no interference
    // remains to be printed. It looks at the stored rows of any state, while the query that
    // follows takes those with InteStato 0.
    doc.InterferenzeSuperate = InterferenzeCambiate(doc);
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT * FROM Interferenze WHERE InteCantCod = ? AND InteImprPrinc = ? AND InteStato = 0 "
                       "ORDER BY InteDataIni"),
        {doc.Cantiere(), doc.ImprPrinc()});
    if (rs.Eof())
        return;
    doc.Principale().Bookmarks(QStringLiteral("v_schedeinterferenze")).Select();
    // The contract's sheet (module 2) or the coordination plan's: the same
    // tables, the contract's with the costs and risk factors besides.
    using Contratto = tabelle::m10_scheda_interferenze_duvr;
    using Piano = tabelle::m10_scheda_interferenze;
    const bool duvri = doc.Modulo() == 2;
    const documents::NomeTabella periodo = duvri ? Contratto::periodo : Piano::periodo;
    const documents::NomeTabella attivita = duvri ? Contratto::attivita : Piano::attivita;
    const documents::NomeTabella verifiche = duvri ? Contratto::verifiche : Piano::verifiche;
    const documents::NomeTabella misure = duvri ? Contratto::misure : Piano::misure;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 numero = qint32(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("InteNumero"))));
        const QString inizio = Data(rs.Fields(QStringLiteral("InteDataIni")));
        const QString fine = Data(rs.Fields(QStringLiteral("InteDataFine")));
        doc.Selezione().InsertBreak();
        doc.ApriScheda(sottomodello);
        doc.ScriviLog(QStringLiteral("    Interferenza periodo :  [ ") + inizio + QStringLiteral(" - ") + fine +
                      QStringLiteral(" ]"));
        doc.ScriviCella(periodo, 1, 2, inizio);
        doc.ScriviCella(periodo, 2, 2, fine);
        const QDate da = Giorno(rs.Fields(QStringLiteral("InteDataIni")));
        const QDate a = Giorno(rs.Fields(QStringLiteral("InteDataFine")));
        // Both end days count: from the 3rd to the 5th is a distance of 2, written as 3 days. If
        // either date is missing or unreadable the cell is left as the template has it.
        if (da.isValid() && a.isValid())
            doc.ScriviCella(periodo, 3, 2, QString::number(da.daysTo(a) + 1));
        if (duvri) {
            // The total of the factors the sheet lists: another principal's
            // interference of the same number is another interference.
            platform::db::Recordset tot = doc.Leggi(
                QStringLiteral("SELECT SUM(FainCosto) AS CostoInte FROM Fattori_Interferenze WHERE FainCantCod = ? "
                               "AND FainImprPrinc = ? AND FainInteId = ?"),
                {doc.Cantiere(), doc.ImprPrinc(), numero});
            doc.ScriviCella(Contratto::periodo, 4, 2, Importo(tot.Eof() ? 0.0 : modFunzioni::ValoreDouble(tot.Fields(0))));
        }
        // InteAtti is read as whole numbers only; anything else lists nothing.
        const std::optional<QList<qint32>> atti =
            ModInterferenze::LeggiAtti(doc.Testo(rs.Fields(QStringLiteral("InteAtti"))));
        // An unreadable list is noted in the log and the sheet is still produced, with its
        // activity table left as in the template.
        if (!atti)
            doc.ScriviLog(QStringLiteral("    Elenco delle attività dell'interferenza non leggibile"), false);
        // The test also keeps an empty list out of the IN clause below, which needs at least one
        // code.
        if (atti && !atti->isEmpty()) {
            platform::db::Recordset ra = doc.Leggi(
                QStringLiteral("SELECT DittaRaso, AttiDes FROM Attivita_di_cantiere INNER JOIN Aziende ON AttiImprCod = "
                               "DittaCod WHERE AttiCantCod = ? AND AttiImprPrinc = ? AND AttiCod IN (") +
                    ModInterferenze::ElencoSQL(*atti) + QStringLiteral(") ORDER BY AttiDataIni, AttiDataFine"),
                {doc.Cantiere(), doc.ImprPrinc()});
            qint32 n = 0;
            for (; !ra.Eof(); ra.MoveNext()) {
                ++n;
                // The table is used as one heading row and two ready rows. Activities 1 and 2 fill
                // rows 2 and 3; the third first adds a row and then writes to row 4.
                if (n > 2)
                    doc.Tabella(attivita).Rows().Add();
                doc.ScriviCella(attivita, n + 1, 1, doc.Testo(ra.Fields(QStringLiteral("AttiDes"))));
                doc.ScriviCella(attivita, n + 1, 2, doc.Testo(ra.Fields(QStringLiteral("DittaRaso"))));
            }
        }
        for (int i = 1; i <= 7; ++i) {
            const QVariant v = rs.Fields(QStringLiteral("InteChk_%1").arg(i));
            // A check that was not answered prints as "NO", like a stored zero; any other number,
            // -1 included, prints as "SI".
            doc.ScriviCella(verifiche, i, 3, !v.isNull() && modFunzioni::ValoreVal(v) != 0 ? QStringLiteral("SI") : QStringLiteral("NO"));
        }
        doc.ScriviCella(misure, 1, 2, doc.Testo(rs.Fields(QStringLiteral("InteComp"))));
        // The second row of the measures is written for module 10 alone, in the coordination
        // plan's table; the contract's sheet is not given this text.
        if (doc.Modulo() == 10)
            doc.ScriviCella(Piano::misure, 2, 2, doc.Testo(rs.Fields(QStringLiteral("InteMipr"))));
        if (duvri) {
            // The same three conditions as the total above, so the costs listed here are the ones
            // that were added up: 100 and 50 appear as two rows under a total of "150,00".
            platform::db::Recordset rf = doc.Leggi(
                QStringLiteral("SELECT FainFattore, FainMisure, FainCosto FROM Fattori_Interferenze WHERE FainCantCod = "
                               "? AND FainImprPrinc = ? AND FainInteId = ? ORDER BY FainId"),
                {doc.Cantiere(), doc.ImprPrinc(), numero});
            Elenco fattori(doc, Contratto::fattori, 1);
            for (; !rf.Eof(); rf.MoveNext())
                fattori.Riga({doc.Testo(rf.Fields(0)), doc.Testo(rf.Fields(1)),
                              Importo(modFunzioni::ValoreDouble(rf.Fields(2)))});
        }
        // Inserting the filled sheet comes last, after the factors, because they too are written
        // into the open sub-template.
        doc.InserisciSchedaQui();
        doc.Eventi();
    }
}

// Closes the build. It belongs after the other blocks, since sheets inserted later would shift the
// pages listed in the table of contents, and after CompilaRevisioni, whose number and date it
// prints.
void AggiornaIndice(DocumentoCantiere& doc, const Sostituzioni& intestazione)
{
    wp::Document principale = doc.Principale();
    // A template may have no table of contents, so the count is tested before the first one is
    // asked for.
    if (principale.TablesOfContents().Count() > 0)
        principale.TablesOfContents(1).Update();
    doc.ScriviLog(QStringLiteral(" Aggiornamento del sommario e dei riferimenti ....."));
    // The caller's pairs are copied so that the revision's two can be added. Revision 3 dated 7
    // May 2024 gives "03" and "07.05.24"; a revision without a valid date leaves its place empty.
    Sostituzioni coppie = intestazione;
    coppie << QPair<QString, QString>{QStringLiteral("<ReviN>"),
                                      QStringLiteral("%1").arg(doc.NumRevisione, 2, 10, QChar(u'0'))}
           << QPair<QString, QString>{QStringLiteral("<ReviD>"), doc.DataRevisione.isValid()
                                                                     ? doc.DataRevisione.toString(QStringLiteral("dd.MM.yy"))
                                                                     : QString()};
    doc.SostituisciInIntestazione(QStringLiteral("v_Indice"), coppie);
    // The update is limited to fields whose code contains this word; other fields keep the text
    // they show.
    principale.Fields().UpdateWhereCodeContains(QStringLiteral("MERGEFORMAT"));
    doc.ScriviLog(QStringLiteral(" Fine compilazione documento ....."));
}

} // namespace sitedocs
