// Module 1 (the master risk-assessment document): machinery and the risk
// factors per environment.
#include "companydocs/dati/Capitoli.h"
#include "company/dati/cMacchinari.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include <array>

namespace companydocs {

namespace {

// The eleven risk areas: index = FariTipo = position of the flag.
struct AreaRischio {
    const char* campo;     // flag column of Ambienti
    const char* variabile; // placeholder of the environment sheet
    const char* modello;   // the area's sheet
    NomeTabella rischi;    // and its table
};
using AreeRischio = std::array<AreaRischio, 11>;

// Hands out a reference to one constant table, so the caller copies nothing and the rows stay in
// step with each other.
const AreeRischio& ImpostaAreeRischio()
{
    // The row number is also the stored FariTipo, so rows must not be moved or inserted in the
    // middle. Row 3, for example, reads the flag AmbiIncendio, fills <vv_incespl>, opens
    // rsicin.dat and lists the factors with FariTipo = 3. The sheet and its table change together.
    static constexpr AreeRischio Aree{{
        {"AmbiStruttura", "<vv_strut>", "rsicst.dat", tabelle::m01_rsicst::rischi},
        {"AmbiMacchine", "<vv_macch>", "rsicma.dat", tabelle::m01_rsicma::rischi},
        {"AmbiImpElet", "<vv_imelet>", "rsicel.dat", tabelle::m01_rsicel::rischi},
        {"AmbiIncendio", "<vv_incespl>", "rsicin.dat", tabelle::m01_rsicin::rischi},
        {"AmbiAgenChim", "<vv_agchim>", "rsalch.dat", tabelle::m01_rsalch::rischi},
        {"AmbiAgenFisi", "<vv_agfisici>", "rsalfi.dat", tabelle::m01_rsalfi::rischi},
        {"AmbiAgenBiol", "<vv_agbiol>", "rsalbi.dat", tabelle::m01_rsalbi::rischi},
        {"AmbiAgenCanc", "<vv_agcance>", "rsalca.dat", tabelle::m01_rsalca::rischi},
        {"AmbiOrgaLavo", "<vv_orglav>", "rtraor.dat", tabelle::m01_rtraor::rischi},
        {"AmbiFattPsic", "<vv_fatpsic>", "rtraps.dat", tabelle::m01_rtraps::rischi},
        {"AmbiFattErgo", "<vv_fatergo>", "rtraer.dat", tabelle::m01_rtraer::rischi},
    }};
    return Aree;
}

// Environment sheets and area sheets go above this same bookmark, which stays below them, so the
// order of insertion is the order of reading.
const QString Segnalibro = QStringLiteral("parte3");

} // namespace

// The match is exact: a lower-case "o" is passed on to the shared lookup. The result is UTF-8
// text, which the caller converts with fromUtf8.
const char* TestoMarchioCE(const QString& codice)
{
    // One lookup for both columns; this document spells "O" its own way.
    if (codice == QLatin1String("O"))
        return "Omolagazioni";
    return TestoCodiceAttrezzatura(codice, CodiciAttrezzatura::Entrambi);
}

// One row per machine below a single heading row. The CE mark and the periodic checks are stored
// as codes, and both columns go through TestoMarchioCE to become words.
void CompilaMacchine(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione macchine e attrezzature ....."));
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT AttrDes, AttrMarchioCE, AttrVerifichePer FROM "
                                                          "Attrezzature_Macchinari WHERE AttrDittaCod = ?"),
                                           {doc.Ditta()});
    Elenco elenco(doc, tabelle::m01_princ::macchine, 1);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({T(rs, "AttrDes"), QString::fromUtf8(TestoMarchioCE(T(rs, "AttrMarchioCE"))),
                     QString::fromUtf8(TestoMarchioCE(T(rs, "AttrVerifichePer")))});
}

// Per environment, before the bookmark "parte3": its sheet (areas SI/NO and
// workers), then, when some area is present, the fixed sheet and one sheet
// per present area listing its risk factors. A missing sheet ends the
// chapter where it is.
void CompilaFattoriRischio(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione fattori e condizioni di rischio ....."));
    const AreeRischio& Aree = ImpostaAreeRischio();
    // Key order fixes the order of the sheets. All columns are read because the eleven flags are
    // fetched by names taken from the table of areas.
    platform::db::Recordset ambienti =
        doc.Leggi(QStringLiteral("SELECT * FROM Ambienti WHERE AmbiDittaCod = ? ORDER BY AmbiId"), {doc.Ditta()});
    for (; !ambienti.Eof(); ambienti.MoveNext()) {
        const QVariant ambiId = ambienti.Fields(QStringLiteral("AmbiId"));
        bool presente[11];
        bool qualcuna = false;
        // The flags are read before anything is written, since they are needed twice: for the
        // SI/NO answers on the environment's sheet and to choose the area sheets later. An
        // environment with three areas present gives its own sheet, the fixed sheet and three area
        // sheets.
        for (int i = 0; i < 11; ++i) {
            presente[i] = ambienti.Fields(QString::fromLatin1(Aree[i].campo)).toBool();
            qualcuna = qualcuna || presente[i];
        }

        if (!doc.ApriScheda(QStringLiteral("p3.dat")))
            return;
        Sostituzioni coppie{{QStringLiteral("<vv_AreaLav>"), T(ambienti, "AmbiDes")},
                            {QStringLiteral("<vv_Att>"), T(ambienti, "AmbiAtt")}};
        // Absent areas need a pair too, otherwise their placeholders would stay visible in the
        // sheet. With only AmbiIncendio set, <vv_incespl> becomes "SI" and the other ten become
        // "NO".
        for (int i = 0; i < 11; ++i)
            coppie << QPair<QString, QString>{QString::fromLatin1(Aree[i].variabile),
                                              presente[i] ? QStringLiteral("SI") : QStringLiteral("NO")};
        doc.SostituisciVariabili(coppie);
        doc.ScriviLog(QStringLiteral(" Area : ") + QString::number(ambiId.toLongLong()) + QStringLiteral(" - ") +
                          T(ambienti, "AmbiDes"),
                      false);
        {
            // The inner block ends the life of this recordset and its list before the sheet is
            // inserted. An environment without workers adds no row, but its sheet still goes in.
            platform::db::Recordset lavoratori = doc.Leggi(
                QStringLiteral("SELECT * FROM Lavoratori_Tavro WHERE LavoDittaCod = ? AND LavoAmbiId = ?"),
                {doc.Ditta(), ambiId});
            Elenco elenco(doc, tabelle::m01_p3::fattori, 2);
            for (; !lavoratori.Eof(); lavoratori.MoveNext())
                elenco.Riga({T(lavoratori, "LavoRaso"), T(lavoratori, "LavoMans")});
        }
        doc.InserisciScheda(Segnalibro);

        if (qualcuna) {
            // This sheet has nothing to fill in, so it is inserted straight from the file and does
            // not pass through ApriScheda and InserisciScheda.
            if (!doc.InserisciFile(QStringLiteral("Schspec.dat")))
                return;
            // Without an argument Word inserts a page break, so the first area sheet starts on a
            // new page.
            doc.Selezione().InsertBreak();
            for (int i = 0; i < 11; ++i) {
                if (!presente[i])
                    continue;
                doc.ScriviLog(QStringLiteral(" -----> Scheda ") + QString::fromLatin1(Aree[i].campo), false);
                if (!doc.ApriScheda(QString::fromLatin1(Aree[i].modello)))
                    return;
                // The loop index is bound as FariTipo. A flagged area for which no factor is
                // stored still gets its sheet, with just the template's rows.
                platform::db::Recordset fattori = doc.Leggi(
                    QStringLiteral("SELECT FariTipo, FariFattore, FariNote, FariConseguenze, FariMisure, FariDpi FROM "
                                   "Fattori_Rischio WHERE FariDittaCod = ? AND FariAmbiId = ? AND FariTipo = ?"),
                    {doc.Ditta(), ambiId, i});
                Elenco elenco(doc, Aree[i].rischi, 2);
                for (; !fattori.Eof(); fattori.MoveNext())
                    elenco.Riga({T(fattori, "FariFattore"), T(fattori, "FariNote"), T(fattori, "FariConseguenze"),
                                 T(fattori, "FariMisure"), T(fattori, "FariDpi")});
                doc.InserisciScheda(Segnalibro);
            }
        }
        doc.Eventi();
    }
}

} // namespace companydocs
