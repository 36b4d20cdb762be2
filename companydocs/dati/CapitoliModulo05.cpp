// Module 5 (the vibration document): sources and their accelerations, the
// interaction with other risk factors, the personal exposure sheets and the
// band summaries of both systems, the instruments and the preventive
// measures of the bands that occur. Every value printed is one the
// vibration evaluation stored; the summary's band letter is the engine's
// band, the same that selects the measures.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "core/modFunzioni.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"

namespace companydocs {

namespace {

// The two systems, always hand-arm first.
struct Sistema {
    // The suffix is used as written for the source columns (SoviAwMb) and the sheet file names
    // (espvMb.dat). The worker columns take it upper-cased (LavoA8MB), which the methods do
    // themselves before joining the name.
    const char* suffisso;    // column suffix of the sources and workers
    const char* flag;        // source flag of the system
    const char* riferimento; // LaviRifAw of its links
    const char* nome;        // in the log lines
    NomeTabella tabellaSorgenti; // tables of the main template
    NomeTabella tabellaAccelerazioni;
    NomeTabella scheda, sorgentiScheda; // of the personal sheet espv<suffix>.dat
    NomeTabella riepilogo;              // of the summary riev<suffix>.dat
    QString (*fascia)(double a8, double abp); // the engine's band of the system
};
// The position in this array matters: loops over it print hand-arm before whole body, and
// LetteraRiepilogoVibrazioni takes the index as its argument. The entries are filled by position,
// so a new field in Sistema must be added to both at the same place.
constexpr Sistema Sistemi[2] = {
    {"Mb", "SoviMb", "M", "Mano-Braccio", tabelle::m05_princ::sorgenti_mb, tabelle::m05_princ::accelerazioni_mb,
     tabelle::m05_espvMb::scheda, tabelle::m05_espvMb::sorgenti, tabelle::m05_rievMb::riepilogo,
     ModTAVRO::FasciaVibrazioniMB},
    {"Ci", "SoviCi", "C", "Corpo intero", tabelle::m05_princ::sorgenti_ci, tabelle::m05_princ::accelerazioni_ci,
     tabelle::m05_espvCi::scheda, tabelle::m05_espvCi::sorgenti, tabelle::m05_rievCi::riepilogo,
     ModTAVRO::FasciaVibrazioniCI},
};

// Builds source column names only: "SoviAw" with the hand-arm system gives "SoviAwMb".
QString Colonna(const char* radice, const Sistema& s)
{
    return QString::fromLatin1(radice) + QString::fromLatin1(s.suffisso);
}

// A field read as the number at the start of its text (minutes).
QString Intero(const platform::db::Recordset& rs, const QString& campo)
{
    QVariant v = modFunzioni::ValoreVal(rs.Fields(campo));
    return ModTAVRO::FormattaValore(v, 1);
}

const QString Rientro = QString(20, u' ');
const QString Puntini = QStringLiteral(" .....");

// The inner join leaves out a source whose type is not in Tipologie_Sorg_Vibra. A source with both
// flags set is returned for both systems. The column list and the flag are joined into the SQL
// text, so they must come from the code; the company code alone is bound as a parameter.
platform::db::Recordset SorgentiDelSistema(Documento& doc, const Sistema& s, const QString& colonne)
{
    return doc.Leggi(QStringLiteral("SELECT ") + colonne +
                         QStringLiteral(" FROM SorgentiVibrazioni INNER JOIN Tipologie_Sorg_Vibra ON "
                                        "SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId "
                                        "WHERE SoviDittaCod = ? AND ") +
                         QString::fromLatin1(s.flag) + QStringLiteral(" = True ORDER BY SoviDes"),
                     {doc.Ditta()});
}

// Column of a source's origin of values: 5 manufacturer, 6 measurements,
// 7 another source; 0 for anything else (the row keeps the template's).
int ColonnaOrigine(const QString& tipo)
{
    // These letters are the origin codes of SoviTipoAw. "C" and "M" also occur in
    // Sistema::riferimento, where they tell the two systems apart, so the two sets must not be
    // mixed.
    if (tipo == QLatin1String("C"))
        return 5;
    if (tipo == QLatin1String("M"))
        return 6;
    if (tipo == QLatin1String("A"))
        return 7;
    return 0;
}

} // namespace

// The argument sistema must be 0 (hand-arm) or 1 (whole body), since it indexes Sistemi directly.
// An empty band from the engine becomes "Non Esposto"; this wording is for the summary, while
// CompilaFasceVibrazioni asks the engine itself and works on the bare letter.
QString LetteraRiepilogoVibrazioni(int sistema, double a8, double abp)
{
    const QString fascia = Sistemi[sistema].fascia(a8, abp);
    return fascia.isEmpty() ? QStringLiteral("Non Esposto") : fascia;
}

void CompilaSorgentiVibrazioni(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione sezione Elenco sorgenti di vibrazioni ....."));
    // Each system fills its own table of the main template. A system without sources adds no rows.
    for (const Sistema& s : Sistemi) {
        platform::db::Recordset rs = SorgentiDelSistema(doc, s, QStringLiteral("SoviDes, TiviDes"));
        Elenco elenco(doc, s.tabellaSorgenti, 2);
        for (; !rs.Eof(); rs.MoveNext())
            elenco.Riga({T(rs, "TiviDes"), T(rs, "SoviDes")});
    }
}

// Despite the name and the log line, this fills the acceleration tables of both systems, hand-arm
// and then whole body.
void CompilaAccelerazioniMB(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione valore accelerazione mano-braccio ....."));
    // The header row count is used twice, to place the list and to work out the row of the origin
    // cell below, so both must read the same constant.
    constexpr int intestazioni = 4;
    for (const Sistema& s : Sistemi) {
        platform::db::Recordset rs = SorgentiDelSistema(doc, s, QStringLiteral("*"));
        Elenco elenco(doc, s.tabellaAccelerazioni, intestazioni);
        for (; !rs.Eof(); rs.MoveNext()) {
            // The three axes share one cell, one value a line in the order x, y, z.
            const QString assi = Cifra(rs, Colonna("SoviAwx", s), 2) + QStringLiteral("\r\n") +
                                 Cifra(rs, Colonna("SoviAwy", s), 2) + QStringLiteral("\r\n") +
                                 Cifra(rs, Colonna("SoviAwz", s), 2);
            const int origine = ColonnaOrigine(T(rs, Colonna("SoviTipoAw", s)));
            const QString valori = T(rs, Colonna("SoviDesVal", s));
            elenco.Riga({T(rs, "TiviDes") + QStringLiteral("\r\n") + T(rs, "SoviDes"), assi,
                         Cifra(rs, Colonna("SoviAw", s), 2), T(rs, Colonna("SoviAbP", s))});
            // Riga fills the first four columns; the text on the values then goes to one of the
            // columns 5 to 7, chosen by the origin. This must follow Riga, because the row is the
            // header count plus the rows written so far: for the third source, 4 + 3 = row 7.
            if (origine)
                doc.ScriviCella(s.tabellaAccelerazioni, intestazioni + elenco.Righe(), origine, valori);
        }
    }
}

void CompilaAltriFattoriVibrazioni(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione sezione interazione altri fattori di rischio ....."));
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT * FROM Lavoratori_Tavro WHERE LavoDittaCod = ? ORDER BY LavoRaso"), {doc.Ditta()});
    Elenco elenco(doc, tabelle::m05_princ::altri_fattori, 1);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList celle{T(rs, "LavoRaso")};
        // A flag set prints its description, even an empty one. With the flag off the cell reads
        // "No", whatever description is stored.
        for (int f = 1; f <= 3; ++f)
            celle << (rs.Fields(QStringLiteral("LavoIntFattore%1").arg(f)).toBool()
                          ? T(rs, QStringLiteral("LavoDesFattore%1").arg(f))
                          : QStringLiteral("No"));
        elenco.Riga(celle);
    }
}

// One sheet per exposed worker and system, above "scheda_esp_pers": hand-arm
// sheets by name, then whole-body sheets by name. A missing sheet template
// ends the chapter, whole-body pass included.
void CompilaSchedeEspVibrazioni(Documento& doc)
{
    for (const Sistema& s : Sistemi) {
        doc.ScriviLog(QStringLiteral(" Compilazione schede livelli di esposizione personale ") +
                      QString::fromLatin1(s.nome) + QStringLiteral(" di : "));
        // Worker columns carry the system in capitals, so "Mb" becomes "MB" and the names below
        // read LavoMinTotMB, LavoA8MB and LavoAbpMB.
        const QString suffisso = QString::fromLatin1(s.suffisso).toUpper();
        // A worker counts as exposed to the system when his stored total of minutes is not 0. A
        // null total does not satisfy the SQL comparison either, so that worker gets no sheet.
        platform::db::Recordset lavoratori =
            doc.Leggi(QStringLiteral("SELECT * FROM Lavoratori_Tavro WHERE LavoDittaCod = ? AND LavoMinTot") + suffisso +
                          QStringLiteral(" <> 0 ORDER BY LavoRaso"),
                      {doc.Ditta()});
        for (; !lavoratori.Eof(); lavoratori.MoveNext()) {
            doc.ScriviLog(Rientro + T(lavoratori, "LavoRaso") + Puntini);
            // The sheet must be open before its cells are written, and a fresh one is opened for
            // each worker.
            if (!doc.ApriScheda(QStringLiteral("espv") + QString::fromLatin1(s.suffisso) + QStringLiteral(".dat")))
                return;
            doc.ScriviCella(s.scheda, 1, 2, T(lavoratori, "LavoRaso"));
            doc.ScriviCella(s.scheda, 2, 2, T(lavoratori, "LavoMans"));
            doc.ScriviCella(s.scheda, 4, 2, Intero(lavoratori, QStringLiteral("LavoMinTot") + suffisso));
            doc.ScriviCella(s.scheda, 5, 2, Cifra(lavoratori, QStringLiteral("LavoA8") + suffisso, 2));
            doc.ScriviCella(s.scheda, 6, 2, Cifra(lavoratori, QStringLiteral("LavoAbp") + suffisso, 2));
            {
                // LaviRifAw limits the links to the current system, so a source that a worker uses
                // under both appears on both sheets. The query reads the columns of both systems
                // and Colonna picks the right one for each row. LaviId sets the order of the rows,
                // not the source name.
                platform::db::Recordset sorgenti = doc.Leggi(
                    QStringLiteral("SELECT TiviDes, SoviDes, SoviAwMb, SoviAwCi, SoviAbPMb, SoviAbPCi, LaviCostante, "
                                   "LaviTempo FROM (Lavoratori_Vibrazioni INNER JOIN SorgentiVibrazioni ON "
                                   "Lavoratori_Vibrazioni.LaviSoviId = SorgentiVibrazioni.SoviId) INNER JOIN "
                                   "Tipologie_Sorg_Vibra ON SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId "
                                   "WHERE LaviDittaCod = ? AND LaviLavoId = ? AND LaviRifAw = ? ORDER BY LaviId"),
                    {doc.Ditta(), lavoratori.Fields(QStringLiteral("LavoId")), QString::fromLatin1(s.riferimento)});
                Elenco elenco(doc, s.sorgentiScheda, 2);
                for (; !sorgenti.Eof(); sorgenti.MoveNext())
                    elenco.Riga({T(sorgenti, "TiviDes") + QStringLiteral("\r\n") + T(sorgenti, "SoviDes"),
                                 Cifra(sorgenti, Colonna("SoviAw", s), 2), Cifra(sorgenti, "LaviCostante", 2),
                                 Cifra(sorgenti, Colonna("SoviAbP", s), 2),
                                 Intero(sorgenti, QStringLiteral("LaviTempo"))});
            }
            // The sheet is inserted only when its header cells and source rows are complete, and
            // before the next worker's sheet is opened.
            doc.InserisciScheda(QStringLiteral("scheda_esp_pers"));
            doc.Eventi();
        }
    }
}

// The band of every worker, exposed or not, one summary per system above
// "RiassVibra". A missing summary template ends the chapter.
void CompilaFasceEspVibrazioni(Documento& doc)
{
    // The loop runs on the index because LetteraRiepilogoVibrazioni needs it. The workers are read
    // again on each pass, since the previous pass has moved its recordset to the end.
    for (int i = 0; i < 2; ++i) {
        const Sistema& s = Sistemi[i];
        platform::db::Recordset rs = doc.Leggi(
            QStringLiteral("SELECT * FROM Lavoratori_Tavro WHERE LavoDittaCod = ? ORDER BY LavoRaso"), {doc.Ditta()});
        // With no workers no summary is opened or inserted. The check also has to come before the
        // log line below, which reads a name from the current row.
        if (rs.Eof())
            continue;
        doc.ScriviLog(QStringLiteral(" Compilazione fasce di esposizione alle vibrazioni ") +
                      QString::fromLatin1(s.nome) + QStringLiteral(" di : "));
        doc.ScriviLog(Rientro + T(rs, "LavoRaso") + Puntini);
        if (!doc.ApriScheda(QStringLiteral("riev") + QString::fromLatin1(s.suffisso) + QStringLiteral(".dat")))
            return;
        const QString suffisso = QString::fromLatin1(s.suffisso).toUpper();
        Elenco elenco(doc, s.riepilogo, 2);
        for (; !rs.Eof(); rs.MoveNext()) {
            // The band is decided on the stored numbers, not on the formatted texts printed beside
            // it.
            const double a8 = modFunzioni::ValoreDouble(rs.Fields(QStringLiteral("LavoA8") + suffisso));
            const double abp = modFunzioni::ValoreDouble(rs.Fields(QStringLiteral("LavoAbp") + suffisso));
            elenco.Riga({T(rs, "LavoRaso"), Cifra(rs, QStringLiteral("LavoA8") + suffisso, 2),
                         Cifra(rs, QStringLiteral("LavoAbp") + suffisso, 2), LetteraRiepilogoVibrazioni(i, a8, abp)});
        }
        doc.InserisciScheda(QStringLiteral("RiassVibra"));
    }
}

// The instrument set of the vibration measurements, pasted at "book_Misure".
// The instrument error printed is the company's one (DittaErrStruRu).
void CompilaStrumentiVibrazioni(Documento& doc)
{
    // Without the template the method ends before any query is made.
    if (!doc.EsisteModello(QStringLiteral("mis.dat")))
        return;
    const cAziende& a = doc.Azienda();
    platform::db::Recordset rs =
        doc.Leggi(QStringLiteral("SELECT * FROM Strumenti WHERE StruId = ?"), {a.DittaStruIdVi});
    // Without the company's instrument set nothing is inserted, not even who measured, when and
    // where. The check comes before ApriScheda, so no sheet is opened in vain.
    if (rs.Eof())
        return;
    if (!doc.ApriScheda(QStringLiteral("mis.dat")))
        return;
    Sostituzioni coppie{{QStringLiteral("<vv_persqua>"), DatoInserito(a.DittaPersQualifVi)},
                        {QStringLiteral("<vv_datamis>"), DatoInserito(a.DittaDataMisureVi)},
                        {QStringLiteral("<vv_luogomis>"), DatoInserito(a.DittaLuogoMisureVi)}};
    // The position in this list is the digit of the placeholder. With n = 1 and "Marca",
    // <vv_marca1> receives StruAccelerMBMarca. Reordering the list would put the data of one
    // instrument under the heading of another.
    const char* const strumenti[4] = {"StruVibro", "StruAccelerMB", "StruAccelerCI", "StruCalibra"};
    const char* const campi[4][2] = {{"<vv_marca%1>", "Marca"},
                                     {"<vv_modello%1>", "Modello"},
                                     {"<vv_matr%1>", "Matricola"},
                                     {"<vv_datatara%1>", "DataTara"}};
    for (int n = 0; n < 4; ++n)
        for (const auto& c : campi)
            coppie << QPair<QString, QString>{QString::fromLatin1(c[0]).arg(n),
                                              T(rs, QString::fromLatin1(strumenti[n]) + QString::fromLatin1(c[1]))};
    // No default is needed for a missing instrument set, as the method has already ended in that
    // case.
    coppie << QPair<QString, QString>{QStringLiteral("<vv_errstru>"),
                                      Documento::Testo(a.DittaErrStruRu)};
    // The placeholders are replaced while the sheet is still open, before it is inserted in the
    // document.
    doc.SostituisciVariabili(coppie);
    doc.InserisciScheda(QStringLiteral("book_Misure"), Costruttore::InterruzionePagina);
}

// The preventive measures of the bands that occur among the workers' bands
// of both systems, at "book_Fascia": band A and C typed, band B a sheet.
void CompilaFasceVibrazioni(Documento& doc)
{
    // Indices 0, 1 and 2 stand for bands A, B and C, and are also the MiprTipo values looked up
    // below. Both systems share the array, so a band found in either one prints its measures once.
    bool presente[3] = {false, false, false};
    {
        platform::db::Recordset rs =
            doc.Leggi(QStringLiteral("SELECT LavoA8MB, LavoA8CI, LavoAbpMB, LavoAbpCI FROM Lavoratori_Tavro WHERE "
                                     "LavoDittaCod = ?"),
                      {doc.Ditta()});
        // Accepts just a single letter from A to C, which keeps the index inside the array: "B"
        // sets presente[1], and an empty band marks nothing.
        auto segna = [&presente](const QString& fascia) {
            if (fascia.size() == 1 && fascia[0] >= u'A' && fascia[0] <= u'C')
                presente[fascia[0].unicode() - u'A'] = true;
        };
        for (; !rs.Eof(); rs.MoveNext()) {
            auto v = [&rs](const char* campo) { return modFunzioni::ValoreDouble(rs.Fields(QString::fromLatin1(campo))); };
            // One worker can mark two bands, for example B for hand-arm and A for whole body.
            segna(ModTAVRO::FasciaVibrazioniMB(v("LavoA8MB"), v("LavoAbpMB")));
            segna(ModTAVRO::FasciaVibrazioniCI(v("LavoA8CI"), v("LavoAbpCI")));
            doc.Eventi();
        }
    }
    // Leaves before the bookmark is selected, so a document without bands keeps its text there
    // unchanged.
    if (!presente[0] && !presente[1] && !presente[2])
        return;
    // The selection made here is the starting point for the typed paragraphs, the inserted sheet
    // and the closing deletions, so it must come before them.
    doc.Principale().Bookmarks(QStringLiteral("book_Fascia")).Select();
    doc.ScriviLog(QStringLiteral(" Compilazione schede Misure di prevenzione ....."));
    platform::db::Recordset misure = doc.Leggi(
        QStringLiteral("SELECT * FROM MisurePrevenzione WHERE MiprDittaCod = ? AND MiprModulo = 5"), {doc.Ditta()});
    // Besides giving the answer, this leaves misure filtered on the requested type, and the code
    // that prints the band then reads from that state. It must therefore be called again right
    // before each band is printed.
    auto primaDellaFascia = [&misure](int tipo) {
        misure.SetFilter(QStringLiteral("MiprTipo = %1").arg(tipo));
        return !misure.Eof();
    };
    // Reads the current row of misure, so it may be called only after primaDellaFascia has
    // returned true.
    auto scritta = [&doc, &misure](const QString& titolo) {
        doc.ScriviParagrafo(QStringLiteral("a titolo 3"), titolo);
        doc.ScriviParagrafo(QStringLiteral("a"), T(misure, "MiprDes1"));
    };
    // The band test comes first, so the filter is not touched for a band that does not occur. A
    // band with no stored measure is passed over without a heading.
    if (presente[0] && primaDellaFascia(0))
        scritta(QStringLiteral("Fascia A"));
    if (presente[1] && primaDellaFascia(1)) {
        if (!doc.ApriScheda(QStringLiteral("fasb.dat")))
            return;
        // The nine texts MiprDes1 to MiprDes9 go to rows 1 to 9 of the second column; bands A and
        // C print the first text alone.
        for (int r = 1; r <= 9; ++r)
            doc.ScriviCella(tabelle::m05_fasb::scheda, r, 2, T(misure, QStringLiteral("MiprDes%1").arg(r)));
        doc.InserisciSchedaQui();
    }
    if (presente[2] && primaDellaFascia(2))
        scritta(QStringLiteral("Fascia C (superamento dei valori limite di esposizione)"));
    // These steps also run when bands occur but none has a stored measure. They come last because
    // they act on the selection as the printing above left it: two deletions, then the break.
    platform::wordproc::Selection sel = doc.Selezione();
    sel.Delete();
    sel.Delete();
    sel.InsertBreak();
}

} // namespace companydocs
