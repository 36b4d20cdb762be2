// The five site documents (contract, coordination, contractor's,
// scaffolding and demolition plans) built for a site of 20 activities and
// for one of 200, each activity with its risk sheet and, in turn, meeting
// the next one (about one evaluated interference an activity, each with a
// risk factor). Prints how each document's build grows from 20 to 200
// activities (goal: at most 12 for ten times the activities). The builds for
// 200 and for 1,000 activities also run in turns, so that the machine's load
// weighs on both alike: the safety plan's growth from 200 to 1,000 (goal: at
// most 5.5 for five times the activities) and the others' beside it. The
// building time leaves out LibreOffice's layout of the contents.
#include "bench/bench_comune.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "sitedocs/dati/DocumentoCantiere.h"
#include "siteplan/dati/Interferenze.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

namespace {

QString g_bin;
constexpr int Principale = 3;
const int Attivita[] = {20, 200};
constexpr int Mille = 1000;

struct Documento {
    int modulo;
    const char* nome;
    int impresa; // the contractor of the plan
};
constexpr Documento Documenti[] = {
    {2, "DUVRI", 0}, {10, "PSC", 0}, {12, "POS", 4}, {13, "Pimus", 4}, {14, "Pidem", 5}};

// Site n (also a contract of principal 3) with n activities of the
// contractors 4 and 5, each four days long and starting three days after
// the one before; the same workers, machinery, scaffold and demolition at
// both sizes, so that what grows is what the activities bring.
void Popola(platform::db::Connection& c, int n)
{
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantInd, CantCitta, CantProv, CantDesAttivita, "
                             "CantDesColl, CantDesArea, CantDesOpere, CantDesRischi, CantImprPrinc) VALUES (?, 'Cantiere', "
                             "'Via Roma 1', 'Asti', 'AT', 'Nuova scuola', 'Contesto', 'Interferenze', 'Area', 'Opere', ?)"),
              {n, Principale});
    for (int ditta : {Principale, 4, 5}) {
        c.Execute(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (?, ?, ?, 0)"), {n, Principale, ditta});
        for (int l = 1; l <= 5; ++l) {
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, LavoMans, LavoPrimoSoccorso, "
                                     "LavoPrevIncendi, LavoPonteggio, LavoDemolizione) VALUES (?, ?, 'Operaio', ?, ?, -1, -1)"),
                      {ditta, QStringLiteral("Lavoratore %1.%2").arg(ditta).arg(l), l == 1 ? -1 : 0, l == 2 ? -1 : 0});
            c.Execute(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, "
                                     "RelaAttrId) VALUES (?, ?, ?, ?, 0)"),
                      {n, Principale, ditta, c.UltimoId()});
        }
        c.Execute(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, "
                                 "AttrVerifichePer) VALUES (?, 'Gru', 'S', 'O')"),
                  {ditta});
        c.Execute(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, "
                                 "RelaAttrId) VALUES (?, ?, ?, 0, ?)"),
                  {n, Principale, ditta, c.UltimoId()});
    }
    for (int k = 0; k < n; ++k) {
        const QDate inizio = QDate(2024, 3, 1).addDays(3 * k);
        c.Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, "
                                 "AttiDataIni, AttiDataFine, AttiNote, AttiPonteggio) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {n, Principale, k % 2 ? 5 : 4, QStringLiteral("Fase %1").arg(k + 1), inizio, inizio.addDays(3),
                   QStringLiteral("Note della fase %1").arg(k + 1), k % 2 ? 0 : -1});
        c.Execute(QStringLiteral("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) VALUES "
                                 "(?, ?, 1)"),
                  {n, c.UltimoId()});
    }
    c.Execute(QStringLiteral("INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontTipo, PontMontaggio) VALUES (?, 4, 1, 1)"),
              {n});
    c.Execute(QStringLiteral("INSERT INTO Demolizioni (DemoCantCod, DemoImprCod, DemoDes) VALUES (?, 5, 'Capannone')"),
              {n});
    c.Execute(QStringLiteral("INSERT INTO Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) SELECT ?, 5, AdemId "
                             "FROM Anag_Attivita_Demolizione"),
              {n});
    for (int modulo : {2, 10})
        c.Execute(QStringLiteral("INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes, "
                                 "ReviData) VALUES (?, ?, ?, 0, 'Emissione', #2024-01-10#)"),
                  {modulo, n, Principale});
    c.CommitTrans();

    // The interferences as the chart registers them, evaluated, one factor each.
    ModInterferenze::Interferenze grafico(n, Principale);
    if (!grafico.RilevaInterferenze() || !grafico.RegistraInterferenze()) {
        std::fprintf(stderr, "interferenze non registrate\n");
        std::exit(1);
    }
    c.Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 0, InteComp = 'Compatibili', InteMipr = 'Turni', "
                             "InteChk_1 = -1 WHERE InteCantCod = ?"),
              {n});
    c.Execute(QStringLiteral("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainFattore, "
                             "FainMisure, FainCosto) SELECT InteCantCod, InteImprPrinc, InteNumero, 'Rumore', 'Turni', "
                             "150 FROM Interferenze WHERE InteCantCod = ?"),
              {n});
}

void Costruisci(benchmark::State& state, const Documento& d, int attivita)
{
    sitedocs::Richiesta r;
    r.modulo = d.modulo;
    r.cantiere = attivita;
    r.principale = Principale;
    r.impresa = d.impresa;
    for (auto _ : state) {
        bench::Silenzioso rapporto;
        if (!sitedocs::GeneraDocumentoCantiere(r, g_bin, rapporto)) {
            state.SkipWithError("documento non costruito");
            break;
        }
    }
}

std::string Nome(const Documento& d, int attivita) { return std::string(d.nome) + "/" + std::to_string(attivita); }

// Seconds of one build of `d` for the site of `attivita` activities.
double Secondi(benchmark::State& state, const Documento& d, int attivita)
{
    sitedocs::Richiesta r{d.modulo, attivita, Principale, false, d.impresa};
    return bench::Secondi(state, [&] {
        bench::Silenzioso rapporto;
        if (!sitedocs::GeneraDocumentoCantiere(r, g_bin, rapporto))
            state.SkipWithError("documento non costruito");
    });
}

// The build for 1,000 activities is the iteration's time; the one for 200
// goes to a counter.
void Crescita(benchmark::State& state, const Documento& d)
{
    bench::InTurno(
        state, [&] { return Secondi(state, d, Mille); }, [&] { return Secondi(state, d, Attivita[1]); }, "duecento_ms");
}

std::string NomeCrescita(const Documento& d) { return std::string(d.nome) + "/" + std::to_string(Mille) + "_in_turno"; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("TAVRO_IMPAGINAZIONE", "0"); // building time, without LibreOffice's layout
    QTemporaryDir dir;
    g_bin = bench::AvviaDocumenti(dir);
    ModClassi::Connessione().Execute(QStringLiteral("INSERT INTO Anag_Schede_Rischio (SkriId, SkriDes, SkriDoc) VALUES (1, "
                                                    "'Rumore', 'RischioRumore.doc')"));
    ModClassi::Connessione().Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso, DittaRapprLegale) VALUES (3, "
                                                    "'Principale Spa', 'Legale'), (4, 'Edil Nord', 'Legale'), (5, 'Scavi Sud', "
                                                    "'Legale')"));
    for (int n : Attivita)
        Popola(*ConnessioneDati, n);
    Popola(*ConnessioneDati, Mille);
    for (const Documento& d : Documenti)
        for (int n : Attivita)
            benchmark::RegisterBenchmark(Nome(d, n).c_str(), [&d, n](benchmark::State& s) { Costruisci(s, d, n); })
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true);
    for (const Documento& d : Documenti)
        benchmark::RegisterBenchmark(NomeCrescita(d).c_str(), [&d](benchmark::State& s) { Crescita(s, d); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(2)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    bench::Rapporti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    for (const Documento& d : Documenti)
        if (const double x = r.Rapporto(Nome(d, Attivita[1]), Nome(d, Attivita[0])); x > 0)
            std::printf("%s: %d / %d attività = %.2f (obiettivo: al massimo 12)\n", d.nome, Attivita[1], Attivita[0], x);
    for (const Documento& d : Documenti)
        if (const double x = r.RapportoContatore(NomeCrescita(d), NomeCrescita(d) + "/duecento_ms"); x > 0)
            std::printf("%s: %d / %d attività, in turno = %.2f%s\n", d.nome, Mille, Attivita[1], x,
                        d.modulo == 10 ? " (obiettivo: al massimo 5.5)" : "");
    ConnessioneDati.reset();
    benchmark::Shutdown();
    return 0;
}
