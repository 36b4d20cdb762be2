// The chapters most company documents share: general data, revisions,
// workers, the first-aid and fire-prevention teams, environments, activity
// description, and the substances list.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "core/modFunzioni.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"

#include <QDate>
#include <QLocale>

namespace companydocs {

namespace {

// The two parts go in unchecked: "Torino" and "TO" give "Torino (TO)", and two empty fields still
// give " ()".
QString CittaProvincia(const QString& citta, const QString& prov) { return citta + QStringLiteral(" (") + prov + u')'; }

// A team table: two header rows, name and job.
void Squadra(Documento& doc, NomeTabella tabella, const char* campo)
{
    // A column name cannot be bound to a "?", so campo is spliced into the SQL text; the two
    // callers below pass fixed literals, and the company key stays a bound value. With no ORDER
    // BY, the row order is the database's choice.
    platform::db::Recordset rs =
        doc.Leggi(QStringLiteral("SELECT LavoRaso, LavoMans FROM Lavoratori_Tavro WHERE LavoDittaCod = ? AND ") +
                      QString::fromLatin1(campo) + QStringLiteral(" = True"),
                  {doc.Ditta()});
    Elenco elenco(doc, tabella, 2);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({T(rs, "LavoRaso"), T(rs, "LavoMans")});
}

} // namespace

// Works from the company record alone, without a query. Module 22 has its tables filled cell by
// cell first; then the placeholders are replaced for whatever module the document has.
void CompilaDatiGenerali(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione dati generali ....."));
    const cAziende& a = doc.Azienda();
    const QString sedeLeg = CittaProvincia(a.DittaCitta, a.DittaProv);
    const QString sedeOpe = CittaProvincia(a.DittaCittaOper, a.DittaProvOper);
    if (doc.Modulo() == 22) {
        using M = tabelle::m22_princ;
        // Position in the list is the row: t1[0] goes to row 1 and t1[4] to row 5, in column 2. An
        // entry added in the middle shifts those after it, so the list must follow the template's
        // rows.
        const QStringList t1{a.DittaRaso, a.DittaInd, sedeLeg, a.DittaIndOper, sedeOpe};
        for (int r = 0; r < t1.size(); ++r)
            doc.ScriviCella(M::dati_azienda, r + 1, 2, t1[r]);
        // Ten rows here, with the activity in row 2, so the registered address falls in row 3 and
        // not in row 2 as in t1.
        const QStringList t5{a.DittaRaso, a.DittaAttivita, a.DittaInd, sedeLeg, a.DittaIndOper,
                             sedeOpe, a.DittaRapprLegale, a.DittaRespServPrev, a.DittaMedico, a.DittaRespLavSic};
        for (int r = 0; r < t5.size(); ++r)
            doc.ScriviCella(M::dati_generali, r + 1, 2, t5[r]);
        // These four tables repeat, one name each, the values of rows 7 to 10 of t5. Row 1 is left
        // as the template has it.
        doc.ScriviCella(M::rappr_legale, 2, 1, a.DittaRapprLegale);
        doc.ScriviCella(M::rspp, 2, 1, a.DittaRespServPrev);
        doc.ScriviCella(M::rls, 2, 1, a.DittaRespLavSic);
        doc.ScriviCella(M::medico, 2, 1, a.DittaMedico);
    }
    // The keys must match the template's placeholders letter for letter. The locale is fixed to
    // Italian so that the month name does not depend on the machine's settings: the fifth of March
    // reads "05 marzo" and then the year.
    doc.SostituisciVariabili({
        {QStringLiteral("<vv_NomeAzienda>"), a.DittaRaso},
        {QStringLiteral("<vv_IndirizzoSedeLeg>"), a.DittaInd},
        {QStringLiteral("<vv_CittaSedeLeg>"), sedeLeg},
        {QStringLiteral("<vv_IndirizzoSedeOpe>"), a.DittaIndOper},
        {QStringLiteral("<vv_CittaSedeOpe>"), sedeOpe},
        {QStringLiteral("<vv_Attivita>"), a.DittaAttivita},
        {QStringLiteral("<vv_RapprLeg>"), a.DittaRapprLegale},
        {QStringLiteral("<vv_RSPP>"), a.DittaRespServPrev},
        {QStringLiteral("<vv_MedComp>"), a.DittaMedico},
        {QStringLiteral("<vv_RLS>"), a.DittaRespLavSic},
        {QStringLiteral("<vv_DataStampa>"),
         QLocale(QLocale::Italian, QLocale::Italy).toString(QDate::currentDate(), QStringLiteral("dd MMMM yyyy"))},
    });
}

// The nth record in ReviNum order goes to row n + 1, below the heading row. ReviNum only sorts and
// is not written, so a gap in the numbering leaves no gap in the table: revisions 0, 1 and 3 fill
// rows 2, 3 and 4. Slots beyond the last record keep the template's content.
void CompilaRevisioni(Documento& doc, NomeTabella revisioni)
{
    doc.ScriviLog(QStringLiteral(" Compilazione revisioni documento ....."));
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT * FROM Revisioni_Tavro WHERE ReviDittaCod = ? AND "
                                                          "ReviModulo = ? ORDER BY ReviNum"),
                                           {doc.Ditta(), doc.Modulo()});
    // A fixed table: one row per revision slot, none appended.
    for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n) {
        doc.ScriviCella(revisioni, n + 1, 2, T(rs, "ReviDes"));
        doc.ScriviCella(revisioni, n + 1, 3, T(rs, "ReviData"));
        doc.Eventi();
    }
}

// The inner join supplies the environment's name, and it also drops a worker whose LavoAmbiId
// matches no row of Ambienti.
void CompilaDatiOccupazionali(Documento& doc, NomeTabella occupazionali)
{
    doc.ScriviLog(QStringLiteral(" Compilazione dati occupazionali ....."));
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT LavoRaso, LavoMans, LavoNote, Ambienti.AmbiDes FROM Lavoratori_Tavro INNER JOIN Ambienti "
                       "ON Lavoratori_Tavro.LavoAmbiId = Ambienti.AmbiId WHERE Lavoratori_Tavro.LavoDittaCod = ?"),
        {doc.Ditta()});
    Elenco elenco(doc, occupazionali, 1);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList celle{T(rs, "LavoRaso"), T(rs, "LavoMans"), T(rs, "AmbiDes")};
        // Module 22's table takes three columns, the others four. The notes come last, so the
        // first three columns keep their places in both layouts.
        if (doc.Modulo() != 22)
            celle << T(rs, "LavoNote");
        elenco.Riga(celle);
    }
}

// The team is chosen by a flag on the worker. The two team queries are independent, so a worker
// with both flags set is listed in both tables.
void CompilaAddettiPrimoSoccorso(Documento& doc, NomeTabella primoSoccorso)
{
    doc.ScriviLog(QStringLiteral(" Compilazione addetti pronto soccorso ....."));
    Squadra(doc, primoSoccorso, "LavoPrimoSoccorso");
}

void CompilaAddettiPrevIncendi(Documento& doc, NomeTabella prevIncendi)
{
    doc.ScriviLog(QStringLiteral(" Compilazione addetti prevenzione incendi ....."));
    Squadra(doc, prevIncendi, "LavoPrevIncendi");
}

// Two layouts share one table argument. Module 8 gets a numbered list of all the company's
// environments, while the other modules get the name and the number of workers.
void CompilaAmbienti(Documento& doc, NomeTabella ambienti)
{
    doc.ScriviLog(QStringLiteral(" Compilazione ambienti di lavoro ....."));
    Elenco elenco(doc, ambienti, 1);
    if (doc.Modulo() == 8) {
        platform::db::Recordset rs = doc.Leggi(
            QStringLiteral("SELECT AmbiDes FROM Ambienti WHERE AmbiDittaCod = ? ORDER BY AmbiDes"), {doc.Ditta()});
        // The number is the place in name order, counted from 1, and has no link with AmbiId.
        for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n)
            elenco.Riga({QString::number(n), T(rs, "AmbiDes")});
        return;
    }
    // Counting starts from the workers, so an environment where nobody works has no row. Grouping
    // is by name and not by key: two environments both called "Ufficio", with 3 and 4 workers,
    // give a single row with 7.
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT Count(LavoId) AS TotLavoratori, Ambienti.AmbiDes FROM Lavoratori_Tavro INNER JOIN "
                       "Ambienti ON Lavoratori_Tavro.LavoAmbiId = Ambienti.AmbiId WHERE LavoDittaCod = ? "
                       "GROUP BY Ambienti.AmbiDes"),
        {doc.Ditta()});
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({T(rs, "AmbiDes"), T(rs, "TotLavoratori")});
}

void CompilaDescrizioneAttivita(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione descrizione attività ....."));
    // The description is free text of any length, so it goes in at a bookmark and not in a table
    // cell.
    doc.TestoDopoSegnalibro(QStringLiteral("v_descr_attiv"), doc.Azienda().DittaDesAttivita);
}

void CompilaElencoSostanze(Documento& doc, NomeTabella sostanze)
{
    doc.ScriviLog(QStringLiteral(" Compilazione elenco sostanze ....."));
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT SostDes, SostProduttore, SostAttivitaAss FROM Sostanze WHERE SostDittaCod = ?"),
        {doc.Ditta()});
    Elenco elenco(doc, sostanze, 1);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({T(rs, "SostDes"), T(rs, "SostProduttore"), T(rs, "SostAttivitaAss")});
}

QString T(const platform::db::Recordset& rs, const char* campo) { return T(rs, QString::fromLatin1(campo)); }

// Both overloads of T end here, so the chapters that read fields through them share one conversion
// from database value to text, the one in Documento::Testo.
QString T(const platform::db::Recordset& rs, const QString& campo) { return Documento::Testo(rs.Fields(campo)); }

// Trimming serves the test alone. Text made of blanks gives the fixed sentence, while "  abc"
// comes back with its leading blanks.
QString DatoInserito(const QString& testo)
{
    return testo.trimmed().isEmpty() ? QStringLiteral("Nessun dato inserito.") : testo;
}

QString Cifra(double valore, long codice)
{
    QVariant v = valore;
    return ModTAVRO::FormattaValore(v, codice);
}

// The field is turned into a number first and then formatted by the overload above, so codice
// means the same whether the value comes from a record or from a calculation.
QString Cifra(const platform::db::Recordset& rs, const QString& campo, long codice)
{
    return Cifra(modFunzioni::ValoreDouble(rs.Fields(campo)), codice);
}

} // namespace companydocs
