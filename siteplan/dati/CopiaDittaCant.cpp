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
#include <optional>
#include <vector>

namespace CopiaDittaCant {

namespace {

using ModClassi::statoOk;

QString N(qint64 v) { return QString::number(v); }

platform::db::Connection& Cn() { return ModClassi::Connessione(); }

// The first column of every row of a statement, in the order returned.
QList<qint32> Codici(const QString& sql)
{
    QList<qint32> v;
    for (platform::db::Recordset rs = Cn().Execute(sql); !rs.Eof(); rs.MoveNext()) v << rs.Fields(0).toInt();
    return v;
}

// A statement of the copy besides its set copies.
void Esegui(const QString& sql, const QVariantList& parametri = {})
{
    ModClassi::EseguiPassoCopia(Cn(), sql, parametri);
}

// The set copy of the rows of `tabella` whose `colonna` is `da`, moved to
// `a`, with new keys when `chiave` is given.
void CopiaPerProprietario(const char* tabella, const char* colonna, qint32 da, qint32 a, const char* chiave)
{
    const QString c = QString::fromLatin1(colonna);
    ModClassi::CopiaRighe(Cn(), QString::fromLatin1(tabella), c + QStringLiteral(" = ?"), {c},
                          QString::fromLatin1(chiave))
        .Esegui({a}, {da});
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
bool CopiaConRecord(const char* chiave, const char* ditta, qint32 R::*id, qint32 R::*proprietario, qint32 origine,
                    qint32 nuova, std::initializer_list<Riferimento> riferimenti)
{
    R r;
    const QList<qint32> righe = Codici(QStringLiteral(" Select ") + QString::fromLatin1(chiave) +
                                       QStringLiteral(" From ") + r.NomeTabella() + QStringLiteral(" Where ") +
                                       QString::fromLatin1(ditta) + QStringLiteral(" = ") + N(origine));
    QStringList aggiornamenti;
    for (const Riferimento& rif : riferimenti) {
        const QString colonna = QString::fromLatin1(rif.colonna);
        aggiornamenti << QStringLiteral("Update ") + QString::fromLatin1(rif.tabella) + QStringLiteral(" Set ") +
                             colonna + QStringLiteral(" = ? Where ") + QString::fromLatin1(rif.ditta) +
                             QStringLiteral(" = ? And ") + colonna + QStringLiteral(" = ?");
    }
    for (const qint32 vecchio : righe) {
        if (!r.Leggi(N(vecchio), ModClassi::SenzaMessaggio)) return false;
        r.*proprietario = nuova;
        r.Inserisci();
        if (r.StatoOper() != statoOk) return false;
        const qint32 nuovo = r.*id;
        for (const QString& sql : aggiornamenti) Esegui(sql, {nuovo, nuova, vecchio});
    }
    return true;
}

// The four kinds of exposure links of the workers of `mappa` (old id, new
// id, in the order they were copied), one set statement per kind, moved to
// the new workers and company `nuovaDitta`.
void CopiaLegami(const QList<std::pair<qint32, qint32>>& mappa, qint32 nuovaDitta)
{
    static const struct {
        const char* tabella;
        const char* lavoratore;
        const char* chiave;
        const char* ditta;
    } legami[] = {
        {"Lavoratori_Sostanze", "LasoLavoId", "LasoId", "LasoDittaCod"},
        {"Lavoratori_Rumori", "SolaLavoId", "SolaId", "SolaDittaCod"},
        {"Lavoratori_Vibrazioni", "LaviLavoId", "LaviId", "LaviDittaCod"},
        {"Lavoratori_Postazioni_VDT", "LapvLavoId", "LapvId", "LapvDittaCod"},
    };
    for (const auto& g : legami)
        ModClassi::CopiaPerMappa(Cn(), QString::fromLatin1(g.tabella), QString::fromLatin1(g.lavoratore), mappa,
                                 {QString::fromLatin1(g.ditta)}, {nuovaDitta}, QString::fromLatin1(g.chiave));
}

// The worker's row through its record class: the new worker's id, 0 when
// the record class failed.
qint32 CopiaRigaLavoratore(qint32 lavoId, qint32 nuovaDitta)
{
    cLavoratori l;
    if (!l.Leggi(N(lavoId), ModClassi::SenzaMessaggio)) return 0;
    l.LavoRaso = QStringLiteral("Copia di ") + l.LavoRaso;
    l.LavoDittaCod = nuovaDitta;
    l.Inserisci();
    if (l.StatoOper() != statoOk) return 0;
    return l.LavoId;
}

// The risk and graphic sheets of the activities of `mappa` (old code, new
// code, in the order they were copied) of site `origine`, one set statement
// per table, moved to site `nuovo` and the new activities.
void CopiaSchede(qint32 origine, qint32 nuovo, const QList<std::pair<qint32, qint32>>& mappa)
{
    static const struct {
        const char* tabella;
        const char* attivita;
        const char* cantiere;
        const char* chiave;
    } schede[] = {
        {"Schede_Rischio_Cantiere", "SricAttiCod", "SricCantCod", "SricId"},
        {"Schede_Grafici_Cantiere", "SgrcAttiCod", "SgrcCantCod", "SgrcId"},
    };
    for (const auto& s : schede) {
        const QString cantiere = QString::fromLatin1(s.cantiere);
        ModClassi::CopiaPerMappa(Cn(), QString::fromLatin1(s.tabella), QString::fromLatin1(s.attivita), mappa,
                                 {cantiere}, {nuovo}, QString::fromLatin1(s.chiave), cantiere + QStringLiteral(" = ?"),
                                 {origine});
    }
}

// Runs a copy in one transaction. `passi` reads the origin and forms the
// new code first, under the transaction's write lock, so that a delete or
// another copy in another program comes wholly before or after it; it
// answers NonCopiata when the origin does not exist, Errore when a record
// class failed (its warning shown), Copiata when every step went through.
Risultato InUnaTransazione(const std::function<Esito(qint32& nuovo)>& passi)
{
    Risultato r;
    Esito esito = Esito::Errore;
    qint32 nuovo = 0;
    ModClassi::InTransazione(
        [&] {
            esito = passi(nuovo);
            return esito == Esito::Copiata;
        },
        [&](const platform::Errore& e) {
            esito = Esito::Errore;
            r.descrizione = e.Description();
        });
    r.esito = esito;
    if (esito != Esito::NonCopiata) r.nuovoCodice = nuovo;
    return r;
}

// The origin's row, read inside the transaction.
template <typename R>
std::optional<Esito> LeggiOrigine(R& r, qint32 origine)
{
    r.ReviModulo = qint16(ModuloCorrente);
    if (r.Leggi(N(origine), ModClassi::SenzaMessaggio)) return std::nullopt;
    return r.StatoOper() == ModClassi::statoErrore ? Esito::Errore : Esito::NonCopiata;
}

// The new code, read inside the transaction: highest + 1.
void Verifica(qint32 nuovoCodice)
{
    if (nuovoCodice <= 0)
        throw platform::Errore(platform::db::ErrGenerico, QStringLiteral("Nuovo codice non disponibile."));
}

// The activity codes of the copied interferences, moved to the copies'.
void RimappaInterferenze(qint32 cantiere, const QHash<qint32, qint32>& codici)
{
    if (codici.isEmpty()) return;
    const QString sql = QStringLiteral("Select InteId, InteAtti From Interferenze Where InteCantCod = ") + N(cantiere);
    QList<std::pair<qint32, QString>> nuovi;
    for (platform::db::Recordset rs = Cn().Execute(sql); !rs.Eof(); rs.MoveNext()) {
        // A list the program cannot read stays as stored: detection will
        // see it as changed, as it would on the origin.
        const std::optional<QList<qint32>> atti = ModInterferenze::LeggiAtti(rs.Fields(1).toString());
        if (!atti || atti->isEmpty()) continue;
        QList<qint32> mappati;
        for (const qint32 a : *atti) mappati << codici.value(a, a);
        nuovi.append({rs.Fields(0).toInt(), ModInterferenze::TestoAtti(mappati)});
    }
    for (const auto& [id, testo] : nuovi)
        Esegui(QStringLiteral("Update Interferenze Set InteAtti = ? Where InteId = ?"), {testo, id});
}

} // namespace

qint32 CopiaLavoratore(qint32 lavoId, qint32 nuovaDitta)
{
    const qint32 nuovo = CopiaRigaLavoratore(lavoId, nuovaDitta);
    if (nuovo != 0) CopiaLegami({{lavoId, nuovo}}, nuovaDitta);
    return nuovo;
}

Risultato CopiaAzienda(qint32 origine)
{
    return InUnaTransazione([&](qint32& nuova) {
        cAziende a;
        if (const std::optional<Esito> e = LeggiOrigine(a, origine)) return *e;
        nuova = a.NuovoCodice();
        Verifica(nuova);
        a.DittaCod = nuova;
        a.DittaRaso = QStringLiteral(" Copia di ") + a.DittaRaso;
        a.Inserisci();
        if (a.StatoOper() != statoOk) return Esito::Errore;

        const QList<qint32> lavoratori =
            Codici(QStringLiteral(" Select LavoId From Lavoratori_Tavro Where LavoDittaCod = ") + N(origine));
        QList<std::pair<qint32, qint32>> copiati;
        copiati.reserve(lavoratori.size());
        for (const qint32 lavoId : lavoratori) {
            const qint32 nuovo = CopiaRigaLavoratore(lavoId, nuova);
            if (nuovo == 0) return Esito::Errore;
            copiati.append({lavoId, nuovo});
            // Every copy gets its evaluation row, an empty one when the
            // origin worker had none.
            cMMCLavoratori m;
            m.Leggi(N(lavoId), ModClassi::SenzaMessaggio);
            if (m.StatoOper() == ModClassi::statoErrore) return Esito::Errore;
            m.LammLavoId = nuovo;
            m.LammDittaCod = nuova;
            m.Inserisci();
            if (m.StatoOper() != statoOk) return Esito::Errore;
        }
        // Their links, each kind in one statement, in the order of the
        // workers' copies.
        CopiaLegami(copiati, nuova);

        CopiaPerProprietario("Fattori_Rischio", "FariDittaCod", origine, nuova, "FariId");
        CopiaPerProprietario("Attrezzature_Macchinari", "AttrDittaCod", origine, nuova, "AttrId");
        CopiaPerProprietario("MisurePrevenzione", "MiprDittaCod", origine, nuova, "MiprId");
        // The insert wrote the current module's revisions; the origin's
        // revisions of every module, that one included, take their place.
        Esegui(QStringLiteral("Delete * From Revisioni_Tavro Where ReviDittaCod = ?"), {nuova});
        CopiaPerProprietario("Revisioni_Tavro", "ReviDittaCod", origine, nuova, "ReviId");

        const bool copiate = CopiaConRecord<cAmbienti>("AmbiId", "AmbiDittaCod", &cAmbienti::AmbiId, &cAmbienti::AmbiDittaCod, origine,
                                                       nuova,
                                                       {{"Lavoratori_Tavro", "LavoDittaCod", "LavoAmbiId"},
                                                        {"Fattori_Rischio", "FariDittaCod", "FariAmbiId"},
                                                        {"MisurePrevenzione", "MiprDittaCod", "MiprAmbiId"}}) &&
                             CopiaConRecord<cSostanze>("SostId", "SostDittaCod", &cSostanze::SostId, &cSostanze::SostDittaCod, origine,
                                                       nuova, {{"Lavoratori_Sostanze", "LasoDittaCod", "LasoSostId"}}) &&
                             CopiaConRecord<cSorgRumori>("SoruId", "SoruDittaCod", &cSorgRumori::SoruId, &cSorgRumori::SoruDittaCod,
                                                         origine, nuova, {{"Lavoratori_Rumori", "SolaDittaCod", "SolaSoruId"}}) &&
                             CopiaConRecord<cSorgVibra>("SoviId", "SoviDittaCod", &cSorgVibra::SoviId, &cSorgVibra::SoviDittaCod,
                                                        origine, nuova, {{"Lavoratori_Vibrazioni", "LaviDittaCod", "LaviSoviId"}}) &&
                             CopiaConRecord<cPostazioniVDT>("VdtId", "VdtDittaCod", &cPostazioniVDT::VdtId,
                                                            &cPostazioniVDT::VdtDittaCod, origine, nuova,
                                                            {{"Lavoratori_Postazioni_VDT", "LapvDittaCod", "LapvVdtId"}});
        return copiate ? Esito::Copiata : Esito::Errore;
    });
}

bool CopiaAttivita(qint32 origine, qint32 nuovo, QHash<qint32, qint32>& codici)
{
    const QList<qint32> attivita =
        Codici(QStringLiteral("Select AttiCod From Attivita_di_cantiere Where AttiCantCod = ") + N(origine));
    QList<std::pair<qint32, qint32>> copiate;
    copiate.reserve(attivita.size());
    cAttivitaCantiere a;
    for (const qint32 vecchio : attivita) {
        if (!a.Leggi(N(vecchio), ModClassi::SenzaMessaggio)) return false;
        a.AttiCantCod = nuovo;
        a.Inserisci();
        if (a.StatoOper() != statoOk) return false;
        codici.insert(vecchio, a.AttiCod);
        copiate.append({vecchio, a.AttiCod});
    }
    // The sheets get keys of their own, like every other copied row.
    CopiaSchede(origine, nuovo, copiate);
    return true;
}

Risultato CopiaCantiere(qint32 origine)
{
    return InUnaTransazione([&](qint32& nuovo) {
        cCantieri c;
        if (const std::optional<Esito> e = LeggiOrigine(c, origine)) return *e;
        nuovo = c.NuovoCodice();
        Verifica(nuovo);
        c.CantCod = nuovo;
        c.CantRaso = QStringLiteral(" Copia di ") + c.CantRaso;
        c.Inserisci();
        if (c.StatoOper() != statoOk) return Esito::Errore;

        CopiaPerProprietario("Costi_Cantiere", "CocaCantCod", origine, nuovo, "CocaId");
        QHash<qint32, qint32> attivita;
        if (!CopiaAttivita(origine, nuovo, attivita)) return Esito::Errore;
        CopiaPerProprietario("Rel_Lavo_Attr", "RelaCodCant", origine, nuovo, "RelaId");
        CopiaPerProprietario("Demolizioni_Attivita", "DeatCantCod", origine, nuovo, "DeatId");
        CopiaPerProprietario("Interferenze", "InteCantCod", origine, nuovo, "InteId");
        RimappaInterferenze(nuovo, attivita);
        // As for a company: the origin's revisions replace those the insert wrote.
        Esegui(QStringLiteral("Delete * From Revisioni Where ReviCantCod = ?"), {nuovo});
        CopiaPerProprietario("Revisioni", "ReviCantCod", origine, nuovo, "ReviId");
        CopiaPerProprietario("Fattori_Interferenze", "FainCantCod", origine, nuovo, "FainId");
        // Rows keyed by their site keep every column.
        CopiaPerProprietario("Ponteggi", "PontCantCod", origine, nuovo, "");
        CopiaPerProprietario("Demolizioni", "DemoCantCod", origine, nuovo, "");
        CopiaPerProprietario("Tiranti_Aria", "TiraCantCod", origine, nuovo, "");
        CopiaPerProprietario("Rel_Cantieri_Impr_Sub", "CaisCantCod", origine, nuovo, "");
        return Esito::Copiata;
    });
}

} // namespace CopiaDittaCant
