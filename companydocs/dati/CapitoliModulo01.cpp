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
};
using AreeRischio = std::array<AreaRischio, 11>;

const AreeRischio& ImpostaAreeRischio()
{
    static constexpr AreeRischio Aree{{
        {"AmbiStruttura", "<vv_strut>", "rsicst.dat"},
        {"AmbiMacchine", "<vv_macch>", "rsicma.dat"},
        {"AmbiImpElet", "<vv_imelet>", "rsicel.dat"},
        {"AmbiIncendio", "<vv_incespl>", "rsicin.dat"},
        {"AmbiAgenChim", "<vv_agchim>", "rsalch.dat"},
        {"AmbiAgenFisi", "<vv_agfisici>", "rsalfi.dat"},
        {"AmbiAgenBiol", "<vv_agbiol>", "rsalbi.dat"},
        {"AmbiAgenCanc", "<vv_agcance>", "rsalca.dat"},
        {"AmbiOrgaLavo", "<vv_orglav>", "rtraor.dat"},
        {"AmbiFattPsic", "<vv_fatpsic>", "rtraps.dat"},
        {"AmbiFattErgo", "<vv_fatergo>", "rtraer.dat"},
    }};
    return Aree;
}

const QString Segnalibro = QStringLiteral("parte3");

} // namespace

const char* TestoMarchioCE(const QString& codice)
{
    // One lookup for both columns; this document spells "O" its own way.
    if (codice == QLatin1String("O"))
        return "Omolagazioni";
    return TestoCodiceAttrezzatura(codice, CodiciAttrezzatura::Entrambi);
}

void CompilaMacchine(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione macchine e attrezzature ....."));
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT AttrDes, AttrMarchioCE, AttrVerifichePer FROM "
                                                          "Attrezzature_Macchinari WHERE AttrDittaCod = ?"),
                                           {doc.Ditta()});
    Elenco elenco(doc, tabelle::macchine, 1);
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
    platform::db::Recordset ambienti =
        doc.Leggi(QStringLiteral("SELECT * FROM Ambienti WHERE AmbiDittaCod = ? ORDER BY AmbiId"), {doc.Ditta()});
    for (; !ambienti.Eof(); ambienti.MoveNext()) {
        const QVariant ambiId = ambienti.Fields(QStringLiteral("AmbiId"));
        bool presente[11];
        bool qualcuna = false;
        for (int i = 0; i < 11; ++i) {
            presente[i] = ambienti.Fields(QString::fromLatin1(Aree[i].campo)).toBool();
            qualcuna = qualcuna || presente[i];
        }

        if (!doc.ApriScheda(QStringLiteral("p3.dat")))
            return;
        Sostituzioni coppie{{QStringLiteral("<vv_AreaLav>"), T(ambienti, "AmbiDes")},
                            {QStringLiteral("<vv_Att>"), T(ambienti, "AmbiAtt")}};
        for (int i = 0; i < 11; ++i)
            coppie << QPair<QString, QString>{QString::fromLatin1(Aree[i].variabile),
                                              presente[i] ? QStringLiteral("SI") : QStringLiteral("NO")};
        doc.SostituisciVariabili(coppie);
        doc.ScriviLog(QStringLiteral(" Area : ") + QString::number(ambiId.toLongLong()) + QStringLiteral(" - ") +
                          T(ambienti, "AmbiDes"),
                      false);
        {
            platform::db::Recordset lavoratori = doc.Leggi(
                QStringLiteral("SELECT * FROM Lavoratori_Tavro WHERE LavoDittaCod = ? AND LavoAmbiId = ?"),
                {doc.Ditta(), ambiId});
            Elenco elenco(doc, tabelle::fattori, 2);
            for (; !lavoratori.Eof(); lavoratori.MoveNext())
                elenco.Riga({T(lavoratori, "LavoRaso"), T(lavoratori, "LavoMans")});
        }
        doc.InserisciScheda(Segnalibro);

        if (qualcuna) {
            if (!doc.InserisciFile(QStringLiteral("Schspec.dat")))
                return;
            doc.Selezione().InsertBreak();
            for (int i = 0; i < 11; ++i) {
                if (!presente[i])
                    continue;
                doc.ScriviLog(QStringLiteral(" -----> Scheda ") + QString::fromLatin1(Aree[i].campo), false);
                if (!doc.ApriScheda(QString::fromLatin1(Aree[i].modello)))
                    return;
                platform::db::Recordset fattori = doc.Leggi(
                    QStringLiteral("SELECT FariTipo, FariFattore, FariNote, FariConseguenze, FariMisure, FariDpi FROM "
                                   "Fattori_Rischio WHERE FariDittaCod = ? AND FariAmbiId = ? AND FariTipo = ?"),
                    {doc.Ditta(), ambiId, i});
                Elenco elenco(doc, tabelle::rischi, 2);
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
