// Module 3 (chemical agents): the chemical risk per worker, one sheet per
// substance and the two prevention-measure sheets. The substances list is a
// shared chapter (CapitoliComuni.cpp).
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "core/modFunzioni.h"

#include <cmath>
#include <optional>

namespace wp = platform::wordproc;

namespace companydocs {

namespace {

// Bookmark of the main document that the substance sheets are stacked above.
const QString Scheda = QStringLiteral("Scheda");

// The seven parameters of a substance sheet, rows 5 to 11 in this order.
struct Parametro {
    const char* codice; // TestoParametroChimico's code
    const char* classe; // class column of Sostanze
    const char* valore; // value column
};
// The index sets the row as 5 + i, so Ifu is in row 5, Ti (i = 3) in row 8 and Pcc in row 11.
// Moving an entry moves its row away from the label printed in the template.
constexpr Parametro Parametri[7] = {
    {"Ifu", "SostIfu", "SostIfuVal"},
    {"Ile", "SostIle", "SostIleVal"},
    {"Sf", "SostSf", "SostSfVal"},
    {"Ti", "SostTi", "SostTiVal"},
    {"Tp", "SostTp", "SostTpVal"},
    {"Dpt", "SostDpt", "SostDptVal"},
    {"Pcc", "SostPcc", "SostPccVal"},
};

// A stored class code as a whole number; -1 (a class with no text) for a
// null or a fraction.
int Classe(const QVariant& v)
{
    // Null is caught before the conversion because 0 is a real class, the first text of a
    // parameter, and a missing value must not pass for it.
    if (v.isNull())
        return -1;
    const double x = modFunzioni::ValoreDouble(v);
    // 3.0 gives 3, while 2.5 and 40000 give -1. The bound also keeps the conversion to int within
    // range. A negative whole number passes through, and TestoParametroChimico has no text for it
    // either.
    return x == std::floor(x) && std::abs(x) < 32768 ? int(x) : -1;
}

// The severity shown: the first class's value, 1 when it reads as 0 (an
// empty value included). Read with the regional separator: "0,5" is 0.5.
QString ValoreGravita(const QVariant& v)
{
    // The number is used for the test alone; what is shown is the stored value as text, so "0,5"
    // stays "0,5".
    return modFunzioni::ValoreDouble(v) == 0 ? QStringLiteral("1") : Documento::Testo(v);
}

} // namespace

// The class counts from 0 within the parameter's own list, and the lists differ in length. "Tp"
// with class 1 gives "Con apporto di energia termica nel processo"; "Tp" with class 3 is past the
// end and gives an empty string.
QString TestoParametroChimico(const QString& codice, int classe)
{
    // A text's position is the class code stored in the database, so texts may be added at the end
    // but not reordered. The initializer lists do not own their texts; since the table is static,
    // the arrays behind them last as long as it does.
    static const struct {
        const char* codice;
        std::initializer_list<const char*> testi;
    } tabella[] = {
        {"Ifu",
         {"Raramente ( < 1 % dell'orario settimanale di lavoro )",
          "Occasionalmente ( 1-10 % dell'orario settimanale di lavoro )",
          "Frequentemente ( 11-25 % dell'orario settimanale di lavoro )",
          "Abitualmente ( 26-50 % dell'orario settimanale di lavoro )",
          "Sempre ( 51-100 % dell'orario settimanale di lavoro )"}},
        {"Ile",
         {"<=0,1 Kg o litri usati per settimana per addetto esposto",
          ">0,1 <=1 Kg o litri usati per settimana per addetto esposto",
          ">1 <=10 Kg o litri usati per settimana per addetto esposto",
          ">10 <=100 Kg o litri usati per settimana per addetto esposto",
          ">100 <=1000 Kg o litri usati per settimana per addetto esposto",
          ">1000 Kg o litri usati per settimana per addetto esposto"}},
        {"Sf",
         {"Gas", "Liquido, con temperatura di ebollizione > 150°C", "Liquido, con temperatura di ebollizione 50-150°C",
          "Liquido, con temperatura di ebollizione < 50°C", "Solido, non respirabile (Granuli o scaglie)",
          "Solido respirabile", "Presenza di sostanze/composti con stato fisico diverso"}},
        {"Ti",
         {"A ciclo confinato", "A ciclo confinato ma con carico e scarico manuale",
          "A ciclo confinato ma con periodici e limitati interventi manuali",
          "A ciclo confinato ma con scarico/carico manuali e con periodici e limitati interventi manuali (prelievo "
          "campioni)",
          "Processo con operatori efficacemente remotizzati", "Manuale", "Manuale ma in condizioni di esercizio non adeguate"}},
        {"Tp", {"In pressione", "Con apporto di energia termica nel processo", "Con apporto di energia meccanica nel processo"}},
        {"Dpt", {"Con piano di manutenzione programmata", "Idonea ma senza piani di manutenzione programmata"}},
        {"Pcc", {"Con possibilità di contatto cutaneo", "Senza possibilità di contatto cutaneo"}},
    };
    // An initializer_list has no index operator, hence begin()[classe], which checks nothing by
    // itself. The range test must therefore come first; it also turns away the -1 that Classe
    // returns.
    for (const auto& p : tabella)
        if (codice == QLatin1String(p.codice))
            return classe >= 0 && classe < int(p.testi.size()) ? QString::fromUtf8(p.testi.begin()[classe]) : QString();
    return QString();
}

// The codes are the number in the column names SostValPrev2 to SostValPrev6, which
// CompilaSchedeSostanze walks through. Another code gives an empty string.
QString TestoAggravante(int codice)
{
    switch (codice) {
    case 2:
        return QStringLiteral("Presenza di patologie professionali");
    case 3:
        return QStringLiteral("Superamento in almeno il 10% della popolazione dei valori BEI");
    case 4:
        return QStringLiteral("Alterazione in almeno il 10% della popolazione degli indici di effetto");
    case 5:
        return QStringLiteral("Precedenti indagini aziendali con riscontro di valori superiori al 50% dei TLV");
    case 6:
        return QStringLiteral("Esposizione a sensibilizzanti");
    default:
        return QString();
    }
}

// Every worker linked to at least one substance, once, with the names of
// his substances one per line.
void CompilaRischioChimico(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione livello rischio chimico ....."));
    // The join yields one row per linked substance, so a worker with three substances would appear
    // three times without DISTINCT. LavoId is selected, though not shown, to keep apart two
    // workers with the same name and job.
    platform::db::Recordset lavoratori = doc.Leggi(
        QStringLiteral("SELECT DISTINCT LavoId, LavoRaso, LavoMans, LavoRischioChimico FROM Lavoratori_Tavro "
                       "INNER JOIN Lavoratori_Sostanze ON Lavoratori_Tavro.LavoId = Lavoratori_Sostanze.LasoLavoId "
                       "WHERE LavoDittaCod = ?"),
        {doc.Ditta()});
    Elenco elenco(doc, tabelle::m03_princ::rischio_chimico, 1);
    for (; !lavoratori.Eof(); lavoratori.MoveNext()) {
        platform::db::Recordset sostanze = doc.Leggi(
            QStringLiteral("SELECT Sostanze.SostDes FROM Lavoratori_Sostanze INNER JOIN Sostanze ON "
                           "Lavoratori_Sostanze.LasoSostId = Sostanze.SostId WHERE LasoLavoId = ? AND LasoDittaCod = ?"),
            {lavoratori.Fields(QStringLiteral("LavoId")), doc.Ditta()});
        QString lista;
        for (; !sostanze.Eof(); sostanze.MoveNext()) {
            const QString des = T(sostanze, "SostDes");
            // The separator goes in only when there is already text, so the cell has no blank line
            // at either end: "Acetone" and "Toluene" give two lines with one break between them.
            lista = lista.isEmpty() ? des : lista + QStringLiteral("\r\n") + des;
            doc.Eventi();
        }
        elenco.Riga({T(lavoratori, "LavoRaso"), T(lavoratori, "LavoMans"), lista, T(lavoratori, "LavoRischioChimico")});
    }
}

// One sheet per substance in key order above the bookmark "Scheda". A
// substance with aggravating conditions lists them in place of the index
// and class, and its parameters and severity read "---".
void CompilaSchedeSostanze(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione schede sostanze ....."));
    const QString modello = QStringLiteral("schrc.dat");
    // Checked once before the query, so a missing template skips the chapter without reading the
    // substances.
    if (!doc.EsisteModello(modello))
        return;
    platform::db::Recordset rs =
        doc.Leggi(QStringLiteral("SELECT * FROM Sostanze WHERE SostDittaCod = ? ORDER BY SostId"), {doc.Ditta()});
    // Counts the inserted sheets, for the clean-up after the loop.
    int schede = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        QString nome = T(rs, "SostDes");
        // Trailing blanks are cut for the log line alone; the sheet's cell takes the name as
        // stored.
        while (nome.endsWith(u' '))
            nome.chop(1);
        doc.ScriviLog(QStringLiteral(" -----> Sostanza: ") + nome);
        if (!doc.ApriScheda(modello))
            return;
        doc.ScriviCella(tabelle::m03_schrc::scheda, 1, 2, T(rs, "SostDes"));
        doc.ScriviCella(tabelle::m03_schrc::scheda, 2, 2, T(rs, "SostProduttore"));
        doc.ScriviCella(tabelle::m03_schrc::scheda, 3, 2, T(rs, "SostAttivitaAss"));

        // Collects the texts of the flags that are set, in code order. Flags 3 and 6 give two
        // lines, and a single flag is enough to mark the substance.
        QStringList aggravanti;
        for (int codice = 2; codice <= 6; ++codice)
            if (rs.Fields(QStringLiteral("SostValPrev%1").arg(codice)).toBool())
                aggravanti << TestoAggravante(codice);
        const bool marcata = !aggravanti.isEmpty();
        const QString trattini = QStringLiteral("---");
        if (marcata) {
            wp::Table t = doc.Tabella(tabelle::m03_schrc::scheda);
            // Merging must come before writing. Afterwards rows 12 and 13 have one cell each, so
            // the text goes to column 1, whereas an unmarked substance writes to column 2.
            t.Cell(12, 1).Merge(t.Cell(12, 2));
            t.Cell(13, 1).Merge(t.Cell(13, 2));
            doc.ScriviCella(tabelle::m03_schrc::scheda, 12, 1, aggravanti.join(QStringLiteral("\r\n")));
            doc.ScriviCella(tabelle::m03_schrc::scheda, 13, 1, QStringLiteral("Algoritmo numerico non applicabile: Classe di Rischio non basso"));
        }
        for (int i = 0; i < 7; ++i) {
            const Parametro& p = Parametri[i];
            const QString testo =
                TestoParametroChimico(QString::fromLatin1(p.codice), Classe(rs.Fields(QString::fromLatin1(p.classe))));
            // Column 2 takes the wording of the class and column 4 its value. A class without text
            // leaves column 2 empty; the dashes are kept for marked substances.
            doc.ScriviCella(tabelle::m03_schrc::scheda, 5 + i, 2, marcata ? trattini : testo);
            doc.ScriviCella(tabelle::m03_schrc::scheda, 5 + i, 4, marcata ? trattini : T(rs, p.valore));
        }
        // Index and class are written only when the rows were not merged, since a merged row no
        // longer has a second cell to receive them.
        if (!marcata) {
            doc.ScriviCella(tabelle::m03_schrc::scheda, 12, 2, T(rs, "SostIndicaRischio"));
            doc.ScriviCella(tabelle::m03_schrc::scheda, 13, 2, T(rs, "SostClasseRischio"));
        }

        // Descending order brings the record to be shown to the front, and no other is read. Equal
        // SoigIgVal values are settled by SoigIg, also descending.
        platform::db::Recordset gravita = doc.Leggi(
            QStringLiteral("SELECT SoigIg, SoigIgVal FROM Sostanze_IndGrav WHERE SoigDittaCod = ? AND SoigSostId = ? "
                           "ORDER BY SoigIgVal DESC, SoigIg DESC"),
            {doc.Ditta(), rs.Fields(QStringLiteral("SostId"))});
        // Kept in a variable because both cells of row 4 depend on it. The conditionals below
        // reach for the record only when there is one, so no field is read past the end; without a
        // record the cells show dashes.
        const bool nessuna = gravita.Eof();
        doc.ScriviCella(tabelle::m03_schrc::scheda, 4, 2, nessuna || marcata ? trattini : T(gravita, "SoigIg"));
        doc.ScriviCella(tabelle::m03_schrc::scheda, 4, 4, nessuna || marcata ? trattini : ValoreGravita(gravita.Fields(QStringLiteral("SoigIgVal"))));

        doc.InserisciScheda(Scheda);
        ++schede;
        doc.Eventi();
    }
    // After the last sheet: the anchor line, the bookmark's line and the
    // last page break go (the template breaks the page before what follows).
    if (schede > 0) {
        // The deletions work from where the last InserisciScheda left the cursor, so nothing may
        // move it in between. The guard on schede matters for the same reason: with no sheet
        // inserted they would remove the template's own content. wdMove shifts the cursor without
        // extending the selection, so the last Delete acts at one point.
        wp::Selection sel = doc.Selezione();
        sel.Delete(wp::wdCharacter, 2);
        sel.MoveUp(wp::wdLine, 1, wp::wdMove);
        sel.Delete();
    }
}

// The general measures sheet at "book_MisureGen" (the template's own texts
// when the company keeps none), then the specific measures sheet at
// "book_MisureSpec" when the company keeps some; an empty specific row
// removes the bookmark's text.
void CompilaSchedeMisureChimico(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione schede Misure di prevenzione ....."));
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT * FROM MisurePrevenzione WHERE MiprDittaCod = ? AND "
                                                          "MiprModulo = 3 AND (MiprTipo = 0 OR MiprTipo = 1)"),
                                           {doc.Ditta()});
    // The first row of each type.
    std::optional<QStringList> generali, specifiche;
    // An optional tells a company with no record of a type from one whose record holds empty
    // texts; the two cases are handled differently below.
    for (; !rs.Eof(); rs.MoveNext()) {
        // The query admits types 0 and 1 alone, so whatever is not 0 is the specific type.
        const int tipo = int(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("MiprTipo"))));
        std::optional<QStringList>& testi = tipo == 0 ? generali : specifiche;
        // Already filled: a further record of the same type is passed over. The query sets no
        // order, so which one comes first is up to the database.
        if (testi)
            continue;
        testi.emplace();
        // General measures have nine texts and specific ones seven. Text i is written to row i of
        // its sheet.
        for (int i = 1; i <= (tipo == 0 ? 9 : 7); ++i)
            *testi << Documento::Testo(rs.Fields(QStringLiteral("MiprDes%1").arg(i)));
    }

    // The general sheet is opened whether or not the company has a record. If it cannot be opened
    // the chapter ends here, before the specific measures.
    if (!doc.ApriScheda(QStringLiteral("misg.dat")))
        return;
    if (generali)
        for (int i = 0; i < generali->size(); ++i)
            doc.ScriviCella(tabelle::m03_misg::scheda, i + 1, 2, generali->at(i));
    // This sheet is inserted with InterruzionePagina, while the specific one passes 0 and gets its
    // break from InsertBreak afterwards.
    doc.InserisciScheda(QStringLiteral("book_MisureGen"), Costruttore::InterruzionePagina);
    wp::Selection sel = doc.Selezione();
    // Without arguments Delete removes one character at the cursor. It must follow the insertion
    // directly, because it relies on the position the insertion leaves.
    sel.Delete();

    // With no specific record one more character goes, and the bookmark "book_MisureSpec" stays
    // where it is.
    if (!specifiche) {
        sel.Delete();
        return;
    }
    // Stays true only if all seven texts are empty. There is no trimming, so a single blank counts
    // as text and the sheet is produced.
    bool vuote = true;
    for (const QString& t : *specifiche)
        vuote = vuote && t.isEmpty();
    if (vuote) {
        wp::Bookmark segnalibro = doc.Principale().Bookmarks(QStringLiteral("book_MisureSpec"));
        // The order matters: in Word, deleting a bookmark removes the mark and leaves its text.
        // The text is therefore selected first, while the bookmark can still be found by name. The
        // first Delete on the selection then removes the text, and the second takes the character
        // after it.
        segnalibro.Select();
        segnalibro.Delete();
        sel.Delete();
        sel.Delete();
        return;
    }
    if (!doc.ApriScheda(QStringLiteral("miss.dat")))
        return;
    for (int i = 0; i < specifiche->size(); ++i)
        doc.ScriviCella(tabelle::m03_miss::scheda, i + 1, 2, specifiche->at(i));
    doc.InserisciScheda(QStringLiteral("book_MisureSpec"), 0);
    // The selection is asked for again, because a sheet has been opened and pasted since it was
    // last taken.
    sel = doc.Selezione();
    sel.Delete();
    // The break is put where the character just deleted stood, and the Delete after it works on
    // what follows the break. Swapping these steps would remove different characters.
    sel.InsertBreak();
    sel.Delete();
}

} // namespace companydocs
