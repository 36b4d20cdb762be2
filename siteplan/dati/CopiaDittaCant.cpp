#include "siteplan/dati/CopiaDittaCant.h"

#include "company/dati/cAmbienti.h"
#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "ergonomics/dati/cMMCLavoratori.h"
#include "ergonomics/dati/cPostazioniVDT.h"
#include "ergonomics/dati/cSostanze.h"
#include "exposure/dati/cSorgRumori.h"
#include "exposure/dati/cSorgVibra.h"
#include "platform/errore.h"
#include "site/dati/cCantieri.h"
#include "siteplan/dati/Interferenze.h"
#include "siteplan/dati/cAttivitaCantiere.h"

#include <QList>
#include <functional>

namespace CopiaDittaCant {

namespace {

using ModClassi::statoOk;

QString N(qint64 v) { return QString::number(v); }

platform::db::Connection& Cn() { return ModClassi::Connessione(); }

// The first column of every row of a statement, in the order returned.
QList<qint32> Codici(const QString& sql)
{
    TestoSQL = sql;
    QList<qint32> v;
    for (platform::db::Recordset rs = Cn().Execute(sql); !rs.Eof(); rs.MoveNext()) v << rs.Fields(0).toInt();
    return v;
}

void Esegui(const QString& sql)
{
    TestoSQL = sql;
    Cn().Execute(sql);
}

// Work-table copy of the rows of `tabella` whose `colonna` is `da`, moved
// to `a`, with new keys when `chiave` is given.
void CopiaPerProprietario(const char* tabella, const char* colonna, qint32 da, qint32 a, const char* chiave)
{
    const QString c = QString::fromLatin1(colonna);
    ModClassi::CopiaTabellaLavoro(Cn(), QString::fromLatin1(tabella), c + QStringLiteral(" = ") + N(da),
                                  c + QStringLiteral(" = ") + N(a), QString::fromLatin1(chiave));
}

// Every row of a company-owned table, read and inserted through its record
// class with the new owner; then the one reference to it in `riferimento`
// (table, company column, reference column) is moved to the copy. False
// when the record class failed.
struct Riferimento {
    const char* tabella;
    const char* ditta;
    const char* colonna;
};

template <typename R>
bool CopiaRighe(const char* chiave, const char* ditta, qint32 R::*id, qint32 R::*proprietario, qint32 origine,
                qint32 nuova, std::initializer_list<Riferimento> riferimenti)
{
    R r;
    const QList<qint32> righe = Codici(QStringLiteral(" Select ") + QString::fromLatin1(chiave) +
                                       QStringLiteral(" From ") + r.NomeTabella() + QStringLiteral(" Where ") +
                                       QString::fromLatin1(ditta) + QStringLiteral(" = ") + N(origine));
    for (const qint32 vecchio : righe) {
        if (!r.Leggi(N(vecchio), ModClassi::SenzaMessaggio)) return false;
        r.*proprietario = nuova;
        r.Inserisci();
        if (r.StatoOper() != statoOk) return false;
        const qint32 nuovo = r.*id;
        for (const Riferimento& rif : riferimenti) {
            const QString colonna = QString::fromLatin1(rif.colonna);
            Esegui(QStringLiteral("Update ") + QString::fromLatin1(rif.tabella) + QStringLiteral(" Set ") + colonna +
                   QStringLiteral(" = ") + N(nuovo) + QStringLiteral(" Where ") + QString::fromLatin1(rif.ditta) +
                   QStringLiteral(" = ") + N(nuova) + QStringLiteral(" And ") + colonna + QStringLiteral(" = ") +
                   N(vecchio));
        }
    }
    return true;
}

// Runs a copy's steps in one transaction. `passi` answers false when a
// record class failed (its warning already shown).
Risultato InUnaTransazione(qint32 nuovo, const std::function<bool()>& passi)
{
    Risultato r;
    r.nuovoCodice = nuovo;
    r.esito = Esito::Errore;
    const bool riuscita =
        ModClassi::InTransazione(passi, [&r](const platform::Errore& e) { r.descrizione = e.Description(); });
    if (riuscita) r.esito = Esito::Copiata;
    return r;
}

// The new code read before the transaction: highest + 1.
Risultato CodiceNonDisponibile()
{
    Risultato r;
    r.esito = Esito::Errore;
    r.descrizione = QStringLiteral("Nuovo codice non disponibile.");
    return r;
}

// The activity codes of the copied interferences, moved to the copies'.
void RimappaInterferenze(qint32 cantiere, const QHash<qint32, qint32>& codici)
{
    if (codici.isEmpty()) return;
    TestoSQL = QStringLiteral("Select InteId, InteAtti From Interferenze Where InteCantCod = ") + N(cantiere);
    QList<std::pair<qint32, QString>> nuovi;
    for (platform::db::Recordset rs = Cn().Execute(TestoSQL); !rs.Eof(); rs.MoveNext()) {
        // A list the program cannot read stays as stored: detection will
        // see it as changed, as it would on the origin.
        const std::optional<QList<qint32>> atti = ModInterferenze::LeggiAtti(rs.Fields(1).toString());
        if (!atti || atti->isEmpty()) continue;
        QList<qint32> mappati;
        for (const qint32 a : *atti) mappati << codici.value(a, a);
        nuovi.append({rs.Fields(0).toInt(), ModInterferenze::TestoAtti(mappati)});
    }
    for (const auto& [id, testo] : nuovi) {
        TestoSQL = QStringLiteral("Update Interferenze Set InteAtti = ? Where InteId = ?");
        Cn().Execute(TestoSQL, {testo, id});
    }
}

} // namespace

qint32 CopiaLavoratore(qint32 lavoId, qint32 nuovaDitta)
{
    cLavoratori l;
    if (!l.Leggi(N(lavoId), ModClassi::SenzaMessaggio)) return 0;
    l.LavoRaso = QStringLiteral("Copia di ") + l.LavoRaso;
    l.LavoDittaCod = nuovaDitta;
    l.Inserisci();
    if (l.StatoOper() != statoOk) return 0;
    const qint32 nuovo = l.LavoId;
    struct Legame {
        const char* tabella;
        const char* lavoratore;
        const char* chiave;
        const char* ditta;
    };
    static const Legame legami[] = {
        {"Lavoratori_Sostanze", "LasoLavoId", "LasoId", "LasoDittaCod"},
        {"Lavoratori_Rumori", "SolaLavoId", "SolaId", "SolaDittaCod"},
        {"Lavoratori_Vibrazioni", "LaviLavoId", "LaviId", "LaviDittaCod"},
        {"Lavoratori_Postazioni_VDT", "LapvLavoId", "LapvId", "LapvDittaCod"},
    };
    for (const Legame& g : legami) {
        const QString lav = QString::fromLatin1(g.lavoratore);
        ModClassi::CopiaTabellaLavoro(Cn(), QString::fromLatin1(g.tabella), lav + QStringLiteral(" = ") + N(lavoId),
                                      lav + QStringLiteral(" = ") + N(nuovo) + u',' + QString::fromLatin1(g.ditta) +
                                          QStringLiteral(" = ") + N(nuovaDitta),
                                      QString::fromLatin1(g.chiave));
    }
    return nuovo;
}

Risultato CopiaAzienda(qint32 origine)
{
    cAziende a;
    a.ReviModulo = qint16(ModuloCorrente);
    if (!a.Leggi(N(origine), ModClassi::SenzaMessaggio)) return {};
    const qint32 nuova = a.NuovoCodice();
    if (nuova <= 0) return CodiceNonDisponibile();

    return InUnaTransazione(nuova, [&] {
        a.DittaCod = nuova;
        a.DittaRaso = QStringLiteral(" Copia di ") + a.DittaRaso;
        a.Inserisci();
        if (a.StatoOper() != statoOk) return false;

        const QList<qint32> lavoratori =
            Codici(QStringLiteral(" Select LavoId From Lavoratori_Tavro Where LavoDittaCod = ") + N(origine));
        for (const qint32 lavoId : lavoratori) {
            const qint32 nuovo = CopiaLavoratore(lavoId, nuova);
            if (nuovo == 0) return false;
            // Every copy gets its evaluation row, an empty one when the
            // origin worker had none.
            cMMCLavoratori m;
            m.Leggi(N(lavoId), ModClassi::SenzaMessaggio);
            if (m.StatoOper() == ModClassi::statoErrore) return false;
            m.LammLavoId = nuovo;
            m.LammDittaCod = nuova;
            m.Inserisci();
            if (m.StatoOper() != statoOk) return false;
        }

        CopiaPerProprietario("Fattori_Rischio", "FariDittaCod", origine, nuova, "FariId");
        CopiaPerProprietario("Attrezzature_Macchinari", "AttrDittaCod", origine, nuova, "AttrId");
        CopiaPerProprietario("MisurePrevenzione", "MiprDittaCod", origine, nuova, "MiprId");
        // The insert wrote the current module's revisions; the origin's
        // revisions of every module, that one included, take their place.
        Esegui(QStringLiteral("Delete * From Revisioni_Tavro Where ReviDittaCod = ") + N(nuova));
        CopiaPerProprietario("Revisioni_Tavro", "ReviDittaCod", origine, nuova, "ReviId");

        return CopiaRighe<cAmbienti>("AmbiId", "AmbiDittaCod", &cAmbienti::AmbiId, &cAmbienti::AmbiDittaCod, origine,
                                     nuova,
                                     {{"Lavoratori_Tavro", "LavoDittaCod", "LavoAmbiId"},
                                      {"Fattori_Rischio", "FariDittaCod", "FariAmbiId"},
                                      {"MisurePrevenzione", "MiprDittaCod", "MiprAmbiId"}}) &&
               CopiaRighe<cSostanze>("SostId", "SostDittaCod", &cSostanze::SostId, &cSostanze::SostDittaCod, origine,
                                     nuova, {{"Lavoratori_Sostanze", "LasoDittaCod", "LasoSostId"}}) &&
               CopiaRighe<cSorgRumori>("SoruId", "SoruDittaCod", &cSorgRumori::SoruId, &cSorgRumori::SoruDittaCod,
                                       origine, nuova, {{"Lavoratori_Rumori", "SolaDittaCod", "SolaSoruId"}}) &&
               CopiaRighe<cSorgVibra>("SoviId", "SoviDittaCod", &cSorgVibra::SoviId, &cSorgVibra::SoviDittaCod,
                                      origine, nuova, {{"Lavoratori_Vibrazioni", "LaviDittaCod", "LaviSoviId"}}) &&
               CopiaRighe<cPostazioniVDT>("VdtId", "VdtDittaCod", &cPostazioniVDT::VdtId,
                                          &cPostazioniVDT::VdtDittaCod, origine, nuova,
                                          {{"Lavoratori_Postazioni_VDT", "LapvDittaCod", "LapvVdtId"}});
    });
}

bool CopiaAttivita(qint32 origine, qint32 nuovo, QHash<qint32, qint32>& codici)
{
    const QList<qint32> attivita =
        Codici(QStringLiteral("Select AttiCod From Attivita_di_cantiere Where AttiCantCod = ") + N(origine));
    cAttivitaCantiere a;
    for (const qint32 vecchio : attivita) {
        if (!a.Leggi(N(vecchio), ModClassi::SenzaMessaggio)) return false;
        a.AttiCantCod = nuovo;
        a.Inserisci();
        if (a.StatoOper() != statoOk) return false;
        codici.insert(vecchio, a.AttiCod);
        // The sheets get keys of their own, like every other copied row.
        ModClassi::CopiaTabellaLavoro(Cn(), QStringLiteral("Schede_Rischio_Cantiere"),
                                      QStringLiteral("SricCantCod = ") + N(origine) +
                                          QStringLiteral(" And SricAttiCod = ") + N(vecchio),
                                      QStringLiteral("SricCantCod = ") + N(nuovo) + QStringLiteral(", SricAttiCod = ") +
                                          N(a.AttiCod),
                                      QStringLiteral("SricId"));
        ModClassi::CopiaTabellaLavoro(Cn(), QStringLiteral("Schede_Grafici_Cantiere"),
                                      QStringLiteral("SgrcCantCod = ") + N(origine) +
                                          QStringLiteral(" And SgrcAttiCod = ") + N(vecchio),
                                      QStringLiteral("SgrcCantCod = ") + N(nuovo) + QStringLiteral(", SgrcAttiCod = ") +
                                          N(a.AttiCod),
                                      QStringLiteral("SgrcId"));
    }
    return true;
}

Risultato CopiaCantiere(qint32 origine)
{
    cCantieri c;
    c.ReviModulo = qint16(ModuloCorrente);
    if (!c.Leggi(N(origine), ModClassi::SenzaMessaggio)) return {};
    const qint32 nuovo = c.NuovoCodice();
    if (nuovo <= 0) return CodiceNonDisponibile();

    return InUnaTransazione(nuovo, [&] {
        c.CantCod = nuovo;
        c.CantRaso = QStringLiteral(" Copia di ") + c.CantRaso;
        c.Inserisci();
        if (c.StatoOper() != statoOk) return false;

        CopiaPerProprietario("Costi_Cantiere", "CocaCantCod", origine, nuovo, "CocaId");
        QHash<qint32, qint32> attivita;
        if (!CopiaAttivita(origine, nuovo, attivita)) return false;
        CopiaPerProprietario("Rel_Lavo_Attr", "RelaCodCant", origine, nuovo, "RelaId");
        CopiaPerProprietario("Demolizioni_Attivita", "DeatCantCod", origine, nuovo, "DeatId");
        CopiaPerProprietario("Interferenze", "InteCantCod", origine, nuovo, "InteId");
        RimappaInterferenze(nuovo, attivita);
        // As for a company: the origin's revisions replace those the insert wrote.
        Esegui(QStringLiteral("Delete * From Revisioni Where ReviCantCod = ") + N(nuovo));
        CopiaPerProprietario("Revisioni", "ReviCantCod", origine, nuovo, "ReviId");
        CopiaPerProprietario("Fattori_Interferenze", "FainCantCod", origine, nuovo, "FainId");
        // Rows keyed by their site keep every column.
        CopiaPerProprietario("Ponteggi", "PontCantCod", origine, nuovo, "");
        CopiaPerProprietario("Demolizioni", "DemoCantCod", origine, nuovo, "");
        CopiaPerProprietario("Tiranti_Aria", "TiraCantCod", origine, nuovo, "");
        CopiaPerProprietario("Rel_Cantieri_Impr_Sub", "CaisCantCod", origine, nuovo, "");
        return true;
    });
}

} // namespace CopiaDittaCant
