// Module 4 (the noise document): the sources with their measurements, the
// workers' bands and need of hearing protectors, the interactions with
// other risk factors, one personal exposure sheet per exposed worker, the
// instruments, and the company's measures for each band that occurs.
//
// Everything printed is stored: the exposure engine (exposure/dati) keeps a
// worker's levels, uncertainties, peak and protector effect in his row, and
// its band rule and number display are the ones used here.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "core/modFunzioni.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "platform/regional/regional.h"

namespace companydocs {

namespace {

constexpr int Modulo = 4;
const QString SegnalibroSchede = QStringLiteral("scheda_esp_pers");
const QString SegnalibroFasce = QStringLiteral("book_Fascia");
const QString Trattini = QStringLiteral("---");

double N(const platform::db::Recordset& rs, const QString& campo) { return modFunzioni::ValoreDouble(rs.Fields(campo)); }

const char* const ColonneEsposizione = "LavoValRumore, LavoLexD1, LavoELexD1, LavoLexw, LavoELexw, LavoLpeakMax";

// The measurements above 0 of a source, one a line; dashes when none.
QString Misure(const platform::db::Recordset& rs)
{
    QStringList righe;
    for (int i = 1; i <= 10; ++i)
        if (const double m = N(rs, QStringLiteral("SoruMis%1").arg(i)); m > 0)
            righe << Cifra(m, 2);
    return righe.isEmpty() ? Cifra(0, 2) : righe.join(QStringLiteral("\r\n"));
}

// The two personal sheets: daily and weekly, their tables, the base row of
// the protector block and the header rows of the sources.
struct SchedaEsposizione {
    const char* modello;
    NomeTabella scheda, esposizioni;
    int rigaDpi, intestazioni;
};
constexpr SchedaEsposizione Giornaliera{"espd.dat", tabelle::m04_espd::scheda, tabelle::m04_espd::esposizioni, 10, 3};
constexpr SchedaEsposizione Settimanale{"espw.dat", tabelle::m04_espw::scheda, tabelle::m04_espw::esposizioni, 16, 5};

// The protector block of a personal sheet, its base row R (10 daily, 16
// weekly): description above R, attenuations in R, the exposure and the
// peak with the protector below it. Nothing when the protector is gone.
void BloccoDpi(Documento& doc, const platform::db::Recordset& lav, NomeTabella scheda, int r)
{
    const qint64 dpiId = qint64(modFunzioni::ValoreDouble(lav.Fields(QStringLiteral("LavoDpiId"))));
    platform::db::Recordset dpi =
        doc.Leggi(QStringLiteral("SELECT * FROM Dispositivi_Attenuazione_Rumore WHERE DpiId = ?"), {dpiId});
    if (dpi.Eof())
        return;
    doc.ScriviCella(scheda, r - 1, 2, T(dpi, QStringLiteral("DpiDes")));
    doc.ScriviCella(scheda, r, 3, Cifra(dpi, QStringLiteral("DpiSNR"), 1));
    doc.ScriviCella(scheda, r, 5, Cifra(dpi, QStringLiteral("DpiH"), 1));
    doc.ScriviCella(scheda, r, 7, Cifra(dpi, QStringLiteral("DpiM"), 1));
    doc.ScriviCella(scheda, r, 9, Cifra(dpi, QStringLiteral("DpiL"), 1));
    doc.ScriviCella(scheda, r + 1, 2, Cifra(lav, QStringLiteral("LavoDpiLex"), 2));
    doc.ScriviCella(scheda, r + 2, 2, Cifra(lav, QStringLiteral("LavoDpiLPeak"), 2));
}

} // namespace

const char* NecessitaDpiRumore(const QString& fascia)
{
    if (fascia == QLatin1String("A"))
        return "Non necessario";
    if (fascia == QLatin1String("B"))
        return "Consigliato";
    if (fascia == QLatin1String("C") || fascia == QLatin1String("D"))
        return "Obbligatorio";
    return "";
}

void CompilaSorgentiRumore(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione sezione Calcolo dei livelli di esposizione ....."));
    platform::db::Recordset rs =
        doc.Leggi(QStringLiteral("SELECT * FROM SorgentiRumore WHERE SoruDittaCod = ? ORDER BY SoruDes"), {doc.Ditta()});
    Elenco elenco(doc, tabelle::m04_princ::sorgenti, 2);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({T(rs, QStringLiteral("SoruDes")), Misure(rs), Cifra(rs, QStringLiteral("SoruLeq"), 2),
                     Cifra(rs, QStringLiteral("SoruELeq"), 2), Cifra(rs, QStringLiteral("SoruLpeak"), 2)});
}

void CompilaDpiRumore(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione sezione esposizione Dpi ..... "));
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT LavoRaso, ") + QLatin1String(ColonneEsposizione) +
                                               QStringLiteral(" FROM Lavoratori_Tavro WHERE LavoDittaCod = ? "
                                                              "ORDER BY LavoRaso"),
                                           {doc.Ditta()});
    Elenco elenco(doc, tabelle::m04_princ::dpi, 2);
    for (; !rs.Eof(); rs.MoveNext()) {
        const ModTAVRO::FasciaLavoratore e = ModTAVRO::FasciaRumoreRegistrata(rs);
        const QString x = Cifra(e.esposizione, 2);
        elenco.Riga({T(rs, QStringLiteral("LavoRaso")), e.lettera, QString::fromUtf8(NecessitaDpiRumore(e.lettera)),
                     e.giornaliera ? x : Trattini, e.giornaliera ? Trattini : x, Cifra(e.picco, 2)});
    }
}

void CompilaInterazioniRumore(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione sezione esposizione a vibrazioni e sostanze ototossiche ....."));
    platform::db::Recordset rs =
        doc.Leggi(QStringLiteral("SELECT LavoRaso, LavoRumoVibra, LavoDesRumoVibra, LavoRumoOto, LavoDesRumoOto, "
                                 "LavoSegnali, LavoDesSegnali FROM Lavoratori_Tavro WHERE LavoDittaCod = ? "
                                 "ORDER BY LavoRaso"),
                  {doc.Ditta()});
    // A flag set shows its text, even an empty one.
    auto voce = [&rs](const char* flag, const char* testo) {
        return rs.Fields(QLatin1String(flag)).toBool() ? T(rs, QLatin1String(testo)) : QStringLiteral("No");
    };
    Elenco elenco(doc, tabelle::m04_princ::interazioni, 2);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({T(rs, QStringLiteral("LavoRaso")), voce("LavoRumoVibra", "LavoDesRumoVibra"),
                     voce("LavoRumoOto", "LavoDesRumoOto"), voce("LavoSegnali", "LavoDesSegnali")});
}

// One sheet per worker of the company, evaluated or not, in the order of the
// names, above "scheda_esp_pers": daily ("espd.dat") for a daily
// evaluation, weekly ("espw.dat") otherwise. A worker without sources keeps
// the sheet's one empty source row.
void CompilaSchedeEspRumore(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione schede livelli di esposizione personale di : "));
    platform::db::Recordset lav = doc.Leggi(
        QStringLiteral("SELECT * FROM Lavoratori_Tavro WHERE LavoDittaCod = ? ORDER BY LavoRaso"), {doc.Ditta()});
    for (; !lav.Eof(); lav.MoveNext()) {
        platform::db::Recordset sorgenti = doc.Leggi(
            QStringLiteral("SELECT SorgentiRumore.SoruDes, SorgentiRumore.SoruLeq, SorgentiRumore.SoruELeq, "
                           "SorgentiRumore.SoruLpeak, Lavoratori_Rumori.* FROM Lavoratori_Rumori INNER JOIN "
                           "SorgentiRumore ON Lavoratori_Rumori.SolaSoruId = SorgentiRumore.SoruId "
                           "WHERE Lavoratori_Rumori.SolaDittaCod = ? AND Lavoratori_Rumori.SolaLavoId = ? "
                           "ORDER BY Lavoratori_Rumori.SolaId"),
            {doc.Ditta(), lav.Fields(QStringLiteral("LavoId"))});
        const ModTAVRO::FasciaLavoratore e = ModTAVRO::FasciaRumoreRegistrata(lav);
        const SchedaEsposizione& s = e.giornaliera ? Giornaliera : Settimanale;
        if (!doc.ApriScheda(QString::fromLatin1(s.modello)))
            return;
        const QString nome = T(lav, QStringLiteral("LavoRaso"));
        doc.ScriviLog(QString(20, u' ') + nome + QStringLiteral(" ....."));
        doc.ScriviCella(s.scheda, 1, 2, nome);
        doc.ScriviCella(s.scheda, 2, 2, T(lav, QStringLiteral("LavoMans")));
        doc.ScriviCella(s.esposizioni, 1, 2, nome);
        if (e.giornaliera) {
            doc.ScriviCella(s.scheda, 4, 2, Cifra(lav, QStringLiteral("LavoMinTot1"), 1));
            doc.ScriviCella(s.scheda, 5, 2, Cifra(lav, QStringLiteral("LavoLexD1"), 2));
            doc.ScriviCella(s.scheda, 6, 2, Cifra(lav, QStringLiteral("LavoELexD1"), 2));
            doc.ScriviCella(s.scheda, 7, 2, Cifra(e.esposizione, 2));
            doc.ScriviCella(s.scheda, 8, 2, Cifra(e.picco, 2));
        } else {
            for (int g = 1; g <= 7; ++g) {
                doc.ScriviCella(s.scheda, g + 3, 3, Cifra(lav, QStringLiteral("LavoLexD%1").arg(g), 2));
                doc.ScriviCella(s.scheda, g + 3, 6, Cifra(lav, QStringLiteral("LavoELexD%1").arg(g), 2));
            }
            doc.ScriviCella(s.scheda, 11, 2, Cifra(lav, QStringLiteral("LavoLexw"), 2));
            doc.ScriviCella(s.scheda, 12, 2, Cifra(lav, QStringLiteral("LavoELexw"), 2));
            doc.ScriviCella(s.scheda, 13, 2, Cifra(e.esposizione, 2));
            doc.ScriviCella(s.scheda, 14, 2, Cifra(e.picco, 2));
        }
        BloccoDpi(doc, lav, s.scheda, s.rigaDpi);

        Elenco elenco(doc, s.esposizioni, s.intestazioni);
        for (; !sorgenti.Eof(); sorgenti.MoveNext()) {
            const QString leq = Cifra(sorgenti, QStringLiteral("SoruLeq"), 2);
            const QString eleq = Cifra(sorgenti, QStringLiteral("SoruELeq"), 2);
            const QString picco = Cifra(sorgenti, QStringLiteral("SoruLpeak"), 2);
            QStringList celle{T(sorgenti, QStringLiteral("SoruDes"))};
            if (e.giornaliera) {
                celle << leq << eleq << picco << Cifra(sorgenti, QStringLiteral("SolaTempo1"), 1);
            } else {
                celle << leq + QStringLiteral("\r\n") + eleq + QStringLiteral("\r\n") + picco;
                for (int g = 1; g <= 7; ++g)
                    celle << Cifra(sorgenti, QStringLiteral("SolaTempo%1").arg(g), 1);
            }
            elenco.Riga(celle);
        }
        doc.InserisciScheda(SegnalibroSchede);
        doc.Eventi();
    }
}

// The instruments and the measurement data, as placeholders of the text
// (who, when and where: "Nessun dato inserito." when left empty). Without the company's instrument set the instrument data stay empty and
// the uncertainty reads 0,7 dB, the value the exposure engine also takes.
void CompilaStrumentiRumore(Documento& doc)
{
    const cAziende& a = doc.Azienda();
    Sostituzioni coppie{{QStringLiteral("<vv_persqua>"), DatoInserito(a.DittaPersQualifRu)},
                        {QStringLiteral("<vv_datamis>"), DatoInserito(a.DittaDataMisureRu)},
                        {QStringLiteral("<vv_luogomis>"), DatoInserito(a.DittaLuogoMisureRu)}};
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT * FROM Strumenti WHERE StruId = ?"), {a.DittaStruIdRu});
    const bool trovato = !rs.Eof();
    static const char* const strumenti[] = {"Fono", "Micro", "Calibra"};
    static const char* const voci[][2] = {
        {"marca", "Marca"}, {"modello", "Modello"}, {"matr", "Matricola"}, {"datatara", "DataTara"}};
    for (int i = 0; i < 3; ++i)
        for (const auto& v : voci)
            coppie << QPair<QString, QString>{
                QStringLiteral("<vv_%1%2>").arg(QLatin1String(v[0])).arg(i),
                trovato ? T(rs, QStringLiteral("Stru%1%2").arg(QLatin1String(strumenti[i]), QLatin1String(v[1])))
                        : QString()};
    coppie << QPair<QString, QString>{QStringLiteral("<vv_errstru>"),
                                      trovato ? platform::regional::NumeroATesto(a.DittaErrStruRu)
                                              : QStringLiteral("0,7")};
    doc.SostituisciVariabili(coppie);
}

// At "book_Fascia", for each band that occurs among the evaluated workers
// (A to D), the company's first measure of that band: A and D typed as a
// heading and a paragraph, B and C as their sheets ("fasb.dat",
// "fasc.dat") with the seven measure texts. Then the two lines the
// bookmark stood on go and a page break follows. No band: nothing changes.
void CompilaFasceRumore(Documento& doc)
{
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT ") + QLatin1String(ColonneEsposizione) +
                                               QStringLiteral(" FROM Lavoratori_Tavro WHERE LavoDittaCod = ? "
                                                              "AND LavoValRumore IN ('G','S')"),
                                           {doc.Ditta()});
    static const QString lettere[4] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                       QStringLiteral("D")};
    bool presente[4] = {};
    bool qualcuna = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString fascia = ModTAVRO::FasciaRumoreRegistrata(rs).lettera;
        for (int i = 0; i < 4; ++i)
            if (fascia == lettere[i])
                presente[i] = qualcuna = true;
        doc.Eventi();
    }
    if (!qualcuna)
        return;

    doc.Principale().Bookmarks(SegnalibroFasce).Select();
    doc.ScriviLog(QStringLiteral(" Compilazione schede Misure di prevenzione ....."));
    for (int tipo = 0; tipo < 4; ++tipo) {
        if (!presente[tipo])
            continue;
        platform::db::Recordset m = doc.Leggi(QStringLiteral("SELECT TOP 1 * FROM MisurePrevenzione WHERE "
                                                             "MiprDittaCod = ? AND MiprModulo = ? AND MiprTipo = ? "
                                                             "ORDER BY MiprId"),
                                              {doc.Ditta(), Modulo, tipo});
        if (m.Eof())
            continue;
        if (tipo == 0 || tipo == 3) {
            doc.ScriviParagrafo(QStringLiteral("a titolo 3"),
                                tipo == 0 ? QStringLiteral("Fascia A")
                                          : QStringLiteral("Fascia D (Superamento dei valori limite di esposizione)"));
            doc.ScriviParagrafo(QStringLiteral("a"), T(m, QStringLiteral("MiprDes1")));
            continue;
        }
        if (!doc.ApriScheda(tipo == 1 ? QStringLiteral("fasb.dat") : QStringLiteral("fasc.dat")))
            return;
        const NomeTabella scheda = tipo == 1 ? tabelle::m04_fasb::scheda : tabelle::m04_fasc::scheda;
        for (int r = 1; r <= 7; ++r)
            doc.ScriviCella(scheda, r, 2, T(m, QStringLiteral("MiprDes%1").arg(r)));
        doc.InserisciSchedaQui();
    }
    platform::wordproc::Selection sel = doc.Selezione();
    sel.Delete();
    sel.Delete();
    sel.InsertBreak();
}

} // namespace companydocs
