/*
 * Holds what the generators of modules 12, 13 and 14 have in common: the build sequence, the
 * reading of company and site, the company placeholders, and the queries and texts they share.
 * CostruisciPiano sets the module, checks the template and runs the chapters it is given. The
 * readers turn a missing row into empty strings rather than an error, so the chapters can write
 * their values without testing for it.
 */
#include "sitedocs/dati/PianiCantiere.h"

#include "company/dati/cMacchinari.h"
#include "core/modFunzioni.h"

namespace sitedocs {

// Copies the company row into a struct. The flag trovata is set only after the fields have been
// filled, so a caller can tell a missing company from one whose fields are all empty.
DatiImpresa LeggiImpresa(const DocumentoCantiere& doc, qint32 codice)
{
    DatiImpresa d;
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT DittaRaso, DittaInd, DittaCitta, DittaProv, DittaTelFax, DittaRapprLegale, "
                       "DittaRespServPrev, DittaMedico, DittaRespLavSic, DittaDirTecnico, DittaCapocantiere FROM Aziende "
                       "WHERE DittaCod = ?"),
        {codice});
    if (rs.Eof())
        return d;
    // Pairs each target with the column at the same position of the SELECT: index 4 is DittaTelFax
    // into telFax, index 8 DittaRespLavSic into rls. A new column has to be added to the query, to
    // this array and to the loop bound of 11.
    QString* campi[] = {&d.raso, &d.ind, &d.citta, &d.prov, &d.telFax, &d.rapprLegale,
                        &d.rspp, &d.medico, &d.rls, &d.dirTecnico, &d.capocantiere};
    for (int i = 0; i < 11; ++i)
        *campi[i] = modFunzioni::NullAStringa(rs.Fields(i));
    d.trovata = true;
    return d;
}

// Common frame of the plan generators. The chapters run inside Costruisci with a document local to
// this function, so they must not keep a reference to it.
std::unique_ptr<documents::DocumentoCostruito> CostruisciPiano(const Richiesta& r, int modulo, const QString& cartellaBin,
                                                               documents::Rapporto& rapporto,
                                                               const std::function<void(DocumentoCantiere&)>& capitoli)
{
    // The module is set on a copy before the document is constructed from it; the caller's request
    // is not touched.
    Richiesta piano = r;
    piano.modulo = modulo;
    DocumentoCantiere doc(piano, CartellaModelli(cartellaBin), rapporto);
    // Checked before the build starts, so without a template no chapter runs and no query of
    // theirs is made.
    if (!doc.EsisteModelloCantiere(doc.NomeModello()))
        return nullptr;
    return documents::Costruisci(doc, 16, [&] { capitoli(doc); });
}

// Only the eight marks shared by the plans; city, province and telephone are added by the callers
// that need them. An empty struct gives eight empty replacements.
documents::Sostituzioni SegnapostiImpresa(const DatiImpresa& i)
{
    return {
        {QStringLiteral("<vv_impresa>"), i.raso},
        {QStringLiteral("<vv_sedelegale>"), i.ind},
        {QStringLiteral("<vv_titolare>"), i.rapprLegale},
        {QStringLiteral("<vv_rspp>"), i.rspp},
        {QStringLiteral("<vv_medico>"), i.medico},
        {QStringLiteral("<vv_rls>"), i.rls},
        {QStringLiteral("<vv_DirTecnicoCant>"), i.dirTecnico},
        {QStringLiteral("<vv_Capocantiere>"), i.capocantiere},
    };
}

namespace {

// Name and address each go out under two marks, <vv_NomeAzienda> and <vv_impresa>,
// <vv_IndirizzoSedeLeg> and <vv_sedelegale>, so a template may use either.
void ScriviImpresaEsecutrice(DocumentoCantiere& doc, const DatiImpresa& i)
{
    doc.SostituisciVariabili(documents::Sostituzioni{
                                 {QStringLiteral("<vv_NomeAzienda>"), i.raso},
                                 {QStringLiteral("<vv_IndirizzoSedeLeg>"), i.ind},
                                 {QStringLiteral("<vv_CittaSedeLeg>"), i.citta},
                             } +
                             SegnapostiImpresa(i));
}

} // namespace

// Exactly one of the two writers runs. The pointer is called without a null test, so a valid
// function must be passed. The returned struct has empty fields when the company is missing.
DatiImpresa CompilaImpresaEsecutrice(DocumentoCantiere& doc, void (*vuota)(DocumentoCantiere&))
{
    const DatiImpresa i = LeggiImpresa(doc, doc.Impresa());
    if (i.trovata)
        ScriviImpresaEsecutrice(doc, i);
    else
        vuota(doc);
    return i;
}

// A default struct has empty strings, so the marks are removed from the text instead of staying
// visible.
void CompilaImpresaPonteggio(DocumentoCantiere& doc) { ScriviImpresaEsecutrice(doc, DatiImpresa{}); }

void CompilaImpresaDemolizione(DocumentoCantiere& doc) { ScriviImpresaEsecutrice(doc, DatiImpresa{}); }

// Lists the contractor's workers on the site whose flag column is not zero. The flag is joined
// into the SQL as a column name, so it has to be a literal of the code. The log line is written
// only when there is somebody to list.
void CompilaAddettiPiano(DocumentoCantiere& doc, documents::NomeTabella addetti, const char* flag, const QString& riga)
{
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT LavoRaso, LavoMans FROM Rel_Lavo_Attr INNER JOIN Lavoratori_Tavro ON RelaLavoId = "
                       "LavoId AND RelaImprSub = LavoDittaCod WHERE RelaCodCant = ? AND RelaImprPrinc = ? AND "
                       "RelaImprSub = ? AND RelaLavoId <> 0 AND ") +
            QString::fromLatin1(flag) + QStringLiteral(" <> 0 ORDER BY LavoRaso"),
        {doc.Cantiere(), doc.ImprPrinc(), doc.Impresa()});
    if (rs.Eof())
        return;
    doc.ScriviLog(riga);
    documents::Elenco elenco(doc, addetti, 2);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({modFunzioni::NullAStringa(rs.Fields(0)), modFunzioni::NullAStringa(rs.Fields(1))});
}

// The query runs once here and its row serves each later lookup, so values do not follow changes
// made to the site afterwards.
DatiSito::DatiSito(const DocumentoCantiere& doc)
    : rs_(doc.Leggi(QStringLiteral("SELECT * FROM Cantieri WHERE CantCod = ?"), {doc.Cantiere()}))
{
}

// The argument is a column name of Cantieri. A site that is not found gives an empty string for
// any name.
QString DatiSito::operator()(const char* colonna) const
{
    if (rs_.Eof())
        return QString();
    return modFunzioni::NullAStringa(rs_.Fields(QString::fromLatin1(colonna)));
}

// The two codes are turned into readable text within the query, under the names DesCe and DesVer.
// Callers read positions 0, 1 and 2 and bind site, principal and contractor in that order.
QString QueryAttrezzature()
{
    return QStringLiteral("SELECT AttrDes, ") +
           SqlTestoCodiceAttrezzatura(QStringLiteral("AttrMarchioCE"), CodiciAttrezzatura::MarchioCE) +
           QStringLiteral(" AS DesCe, ") +
           SqlTestoCodiceAttrezzatura(QStringLiteral("AttrVerifichePer"), CodiciAttrezzatura::VerifichePer) +
           QStringLiteral(" AS DesVer FROM Attrezzature_Macchinari INNER JOIN Rel_Lavo_Attr ON RelaAttrId = AttrId AND "
                          "RelaImprSub = AttrDittaCod WHERE RelaCodCant = ? AND RelaImprPrinc = ? AND RelaImprSub = ? "
                          "AND RelaAttrId <> 0 ORDER BY AttrDes");
}

// Type 3 gives Scheda_TubiGiunti.doc, Montaggio_TubiGiunti.doc and Allegato_TubiGiunti.doc, in
// that fixed order, which the caller matches to its bookmarks. A number outside 1 to 3 gives an
// empty list, to be tested before indexing.
QStringList DocumentiPonteggio(int tipo)
{
    static const char* const tipi[] = {"Telai", "Montanti", "TubiGiunti"};
    if (tipo < 1 || tipo > 3)
        return {};
    const QString t = QString::fromLatin1(tipi[tipo - 1]);
    return {QStringLiteral("Scheda_") + t + QStringLiteral(".doc"), QStringLiteral("Montaggio_") + t + QStringLiteral(".doc"),
            QStringLiteral("Allegato_") + t + QStringLiteral(".doc")};
}

// Uses the same numbering as DocumentiPonteggio, so a new type must be added to both arrays and
// both range tests.
QString TestoTipoPonteggio(int tipo)
{
    static const char* const testi[] = {"a telai prefabbricati", "multidirezionale a montanti e traversi prefabbricati",
                                        "a tubi e giunti"};
    return tipo >= 1 && tipo <= 3 ? QString::fromUtf8(testi[tipo - 1]) : QString();
}

// The stored number counts from 1: 2 picks the second text, while 0 or 4 gives an empty string.
// The range is tested before the array is indexed.
QString TestoMontaggioPonteggio(int modo)
{
    static const char* const testi[] = {"Interamente montato secondo lo schema di montaggio",
                                        "Interamente progettato ai sensi dell'art. 32 del D.P.R. 164/56",
                                        "In parte secondo lo schema di montaggio ed in parte secondo progetto"};
    return modo >= 1 && modo <= 3 ? QString::fromUtf8(testi[modo - 1]) : QString();
}

} // namespace sitedocs
