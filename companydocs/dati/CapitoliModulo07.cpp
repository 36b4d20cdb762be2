// Module 7 (display-screen work): the company's workstations, the synoptic
// table of exposure and one evaluation sheet per worker at a workstation.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "exposure/dati/ModTAVRO_Esposizione.h"

namespace companydocs {

namespace {

// Rows of the worker's sheet above its list of workstations.
constexpr int RigheTestataScheda = 5;

} // namespace

void CompilaPostazioniVdt(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione elenco postazioni VDT ....."));
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT VdtDes, VdtAttivita FROM Postazioni_VDT WHERE VdtDittaCod = ? ORDER BY VdtDes"),
        {doc.Ditta()});
    Elenco elenco(doc, tabelle::m07_princ::postazioni, 1);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({T(rs, "VdtDes"), T(rs, "VdtAttivita")});
}

// Every worker of the company, also those who never sit at a screen: the
// weekly hours with one decimal ("---" for none) and the result, "Non
// Esposto" when none was stored.
void CompilaSinotticoVdt(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione quadro sinottico di esposizione ....."));
    platform::db::Recordset rs =
        doc.Leggi(QStringLiteral("SELECT LavoRaso, LavoMans, LavoTempoVdt, LavoRischioVdt FROM Lavoratori_Tavro "
                                 "WHERE LavoDittaCod = ?"),
                  {doc.Ditta()});
    Elenco elenco(doc, tabelle::m07_princ::sinottico, 2);
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariant ore = rs.Fields(QStringLiteral("LavoTempoVdt"));
        const QString esito = T(rs, "LavoRischioVdt");
        elenco.Riga({T(rs, "LavoRaso"), T(rs, "LavoMans"), ModTAVRO::FormattaValore(ore, 2),
                     esito.isEmpty() ? QStringLiteral("Non Esposto") : esito});
    }
}

// One sheet per worker linked to at least one workstation, above
// "book_TabVDT": the stored hours and result as they are, then one row per
// workstation with the worker's hours at it. A worker without links gets
// his log line and no sheet.
void CompilaTabelleVdt(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione valutazione del rischio VDT ....."));
    const QString modello = QStringLiteral("tab.dat");
    using Scheda = tabelle::m07_tab;
    if (!doc.EsisteModello(modello))
        return;
    platform::db::Recordset lavoratori =
        doc.Leggi(QStringLiteral("SELECT LavoId, LavoRaso, LavoMans, LavoTempoVdt, LavoRischioVdt FROM "
                                 "Lavoratori_Tavro WHERE LavoDittaCod = ?"),
                  {doc.Ditta()});
    SerieSchede schede(doc, modello, QStringLiteral("book_TabVDT"));
    for (; !lavoratori.Eof(); lavoratori.MoveNext()) {
        doc.ScriviLog(QString(20, u' ') + QStringLiteral(" Lavoratore : ") + T(lavoratori, "LavoRaso"));
        platform::db::Recordset legami = doc.Leggi(
            QStringLiteral("SELECT Lavoratori_Postazioni_VDT.LapvTempo, Postazioni_VDT.VdtDes, Postazioni_VDT.VdtAttivita "
                           "FROM Lavoratori_Postazioni_VDT INNER JOIN Postazioni_VDT ON "
                           "Lavoratori_Postazioni_VDT.LapvVdtId = Postazioni_VDT.VdtId WHERE LapvLavoId = ?"),
            {lavoratori.Fields(QStringLiteral("LavoId"))});
        if (legami.Eof()) {
            doc.Eventi();
            continue;
        }
        if (!schede.Apri())
            return;
        doc.ScriviCella(Scheda::scheda, 1, 2, T(lavoratori, "LavoRaso"));
        doc.ScriviCella(Scheda::scheda, 2, 2, T(lavoratori, "LavoMans"));
        doc.ScriviCella(Scheda::scheda, 3, 2, T(lavoratori, "LavoTempoVdt"));
        doc.ScriviCella(Scheda::scheda, 4, 2, T(lavoratori, "LavoRischioVdt"));
        Elenco postazioni(doc, Scheda::scheda, RigheTestataScheda);
        for (; !legami.Eof(); legami.MoveNext())
            postazioni.Riga({T(legami, "VdtDes"), T(legami, "VdtAttivita"), T(legami, "LapvTempo")});
        schede.Inserisci();
    }
    schede.Chiudi();
}

} // namespace companydocs
