// The layout step: four documents of a company of 50 workers and of its site
// of 40 activities (the module-1 document, the noise document, the site's
// coordination plan and its DUVRI) each built with LibreOffice's layout of
// the contents, against LibreOffice alone converting the same built file to
// PDF as the layout does, with a profile already made. The two run in turns
// within each iteration, so that the machine's load weighs on both alike;
// LibreOffice's time goes to a counter. Prints, for each document, the ratio
// of each repetition and their median (goal: at most 1.1).
#include "bench/bench_comune.h"
#include "company/dati/cAziende.h"
#include "companydocs/dati/DocumentoAzienda.h"
#include "core/Globali.h"
#include "documents/dati/Impaginazione.h"
#include "platform/wordproc/wordproc.h"
#include "siteplan/dati/Interferenze.h"
#include "sitedocs/dati/DocumentoCantiere.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>
#include <string>

namespace wp = platform::wordproc;

namespace {

QString g_bin;
QTemporaryDir* g_dir = nullptr;
constexpr int Ditta = 3, Lavoratori = 50, Ambienti = 5, SorgentiRumore = 6, Cantiere = 1, AttivitaCantiere = 40;
constexpr int Imprese[] = {4, 5};

// Company 3 ("Costruzioni Alfa Spa"): 50 workers in 5 environments, each
// environment with three risk areas of two factors, each worker exposed to
// the six noise sources (bands A to D in turn, one in three with a hearing
// protector); machines, substances, preventive measures and the first
// revision of modules 1 and 4.
void PopolaAzienda(platform::db::Connection& c)
{
    c.Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso, DittaRapprLegale) VALUES (?, "
                             "'Costruzioni Alfa Spa', 'Mario Bianchi'), (4, 'Edil Nord Srl', 'Luca Verdi'), "
                             "(5, 'Scavi Sud Srl', 'Anna Neri')"),
              {Ditta});
    QVariantList sorgenti;
    for (int s = 1; s <= SorgentiRumore; ++s) {
        c.Execute(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruMis1, SoruMis2, SoruMis3, "
                                 "SoruLeq, SoruELeq, SoruLpeak) VALUES (?, ?, 84.2, 85.1, 86.0, 85.2, 1.1, 128)"),
                  {Ditta, QStringLiteral("Sorgente %1").arg(s)});
        sorgenti << c.UltimoId();
    }
    c.Execute(QStringLiteral("INSERT INTO Dispositivi_Attenuazione_Rumore (DpiDes, DpiSNR, DpiH, DpiM, DpiL) VALUES "
                             "('Cuffia', 28, 32, 25, 18)"));
    const qint64 dpi = c.UltimoId();
    for (int a = 1; a <= Ambienti; ++a) {
        c.Execute(QStringLiteral("INSERT INTO Ambienti (AmbiDittaCod, AmbiDes, AmbiAtt, AmbiStruttura, AmbiAgenChim, "
                                 "AmbiOrgaLavo) VALUES (?, ?, 'Lavorazioni di reparto', -1, -1, -1)"),
                  {Ditta, QStringLiteral("Reparto %1").arg(a)});
        const qint64 ambiente = c.UltimoId();
        for (int tipo : {0, 4, 8})
            for (int f = 1; f <= 2; ++f)
                c.Execute(QStringLiteral("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo, FariFattore, "
                                         "FariNote, FariConseguenze, FariMisure, FariDpi) VALUES (?, ?, ?, ?, 'Note', "
                                         "'Conseguenze', 'Misure', 'DPI')"),
                          {Ditta, ambiente, tipo, QStringLiteral("Fattore %1").arg(f)});
        for (int k = 1; k <= Lavoratori / Ambienti; ++k) {
            const int l = (a - 1) * (Lavoratori / Ambienti) + k;
            const double livello = 79 + 3.3 * (l % 4);
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, "
                                     "LavoNote, LavoPrimoSoccorso, LavoPrevIncendi, LavoValRumore, LavoMinTot1, "
                                     "LavoLexD1, LavoELexD1, LavoLexw, LavoELexw, LavoLpeakMax, LavoDpiId, LavoDpiLex, "
                                     "LavoDpiLPeak) VALUES (?, ?, ?, 'Operaio', '', ?, ?, 'G', 480, ?, 1, ?, 1, 128, ?, "
                                     "65.5, 110)"),
                      {Ditta, ambiente, QStringLiteral("Lavoratore %1").arg(l, 2, 10, QChar(u'0')), k == 1 ? -1 : 0,
                       k == 2 ? -1 : 0, livello, livello, l % 3 == 0 ? dpi : 0});
            const qint64 id = c.UltimoId();
            for (const QVariant& s : sorgenti)
                c.Execute(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, "
                                         "SolaTempo1) VALUES (?, ?, ?, 80)"),
                          {Ditta, id, s});
        }
    }
    bench::MacchineESostanze(c, Ditta);
    for (int tipo = 0; tipo < 4; ++tipo)
        c.Execute(QStringLiteral("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1, MiprDes2, "
                                 "MiprDes3) VALUES (?, 4, ?, 'Informazione', 'Protettori', 'Sorveglianza')"),
                  {Ditta, tipo});
    for (int modulo : {1, 4})
        c.Execute(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) "
                                 "VALUES (?, ?, 0, 'Emissione', #2024-01-10#)"),
                  {Ditta, modulo});
}

// Site 1 of the company as principal with the contractors 4 and 5: ten of
// the company's workers and five of each contractor on site, a crane each,
// 40 activities of the contractors in turn, each with its risk sheet and
// meeting the next one (the interferences evaluated, a factor each).
void PopolaCantiere(platform::db::Connection& c)
{
    c.Execute(QStringLiteral("INSERT INTO Anag_Schede_Rischio (SkriId, SkriDes, SkriDoc) VALUES (1, 'Rumore', "
                             "'RischioRumore.doc')"));
    c.Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso, CantInd, CantCitta, CantProv, CantDesAttivita, "
                             "CantDesColl, CantDesArea, CantDesOpere, CantDesRischi, CantImprPrinc) VALUES (?, 'Nuova "
                             "scuola media', 'Via Roma 1', 'Asti', 'AT', 'Costruzione', 'Contesto', 'Interferenze', "
                             "'Area', 'Opere', ?)"),
              {Cantiere, Ditta});
    c.Execute(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) "
                             "SELECT ?, ?, ?, LavoId, 0 FROM Lavoratori_Tavro WHERE LavoDittaCod = ? AND LavoId <= 10"),
              {Cantiere, Ditta, Ditta, Ditta});
    for (int ditta : {Ditta, Imprese[0], Imprese[1]}) {
        c.Execute(QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (?, ?, ?, 0)"), {Cantiere, Ditta, ditta});
        for (int l = 1; l <= 5 && ditta != Ditta; ++l) {
            c.Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, LavoMans, LavoPonteggio) "
                                     "VALUES (?, ?, 'Operaio', -1)"),
                      {ditta, QStringLiteral("Addetto %1.%2").arg(ditta).arg(l)});
            c.Execute(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, "
                                     "RelaAttrId) VALUES (?, ?, ?, ?, 0)"),
                      {Cantiere, Ditta, ditta, c.UltimoId()});
        }
        c.Execute(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, "
                                 "AttrVerifichePer) VALUES (?, 'Gru a torre', 'S', 'O')"),
                  {ditta});
        c.Execute(QStringLiteral("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, "
                                 "RelaAttrId) VALUES (?, ?, ?, 0, ?)"),
                  {Cantiere, Ditta, ditta, c.UltimoId()});
    }
    for (int k = 0; k < AttivitaCantiere; ++k) {
        const QDate inizio = QDate(2024, 3, 1).addDays(3 * k);
        c.Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, "
                                 "AttiDataIni, AttiDataFine, AttiNote) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {Cantiere, Ditta, Imprese[k % 2], QStringLiteral("Fase %1").arg(k + 1), inizio, inizio.addDays(3),
                   QStringLiteral("Note della fase %1").arg(k + 1)});
        c.Execute(QStringLiteral("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) VALUES "
                                 "(?, ?, 1)"),
                  {Cantiere, c.UltimoId()});
    }
    for (int modulo : {2, 10})
        c.Execute(QStringLiteral("INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes, "
                                 "ReviData) VALUES (?, ?, ?, 0, 'Emissione', #2024-01-10#)"),
                  {modulo, Cantiere, Ditta});
}

void Interferenze(platform::db::Connection& c)
{
    ModInterferenze::Interferenze grafico(Cantiere, Ditta);
    if (!grafico.RilevaInterferenze() || !grafico.RegistraInterferenze()) {
        std::fprintf(stderr, "interferenze non registrate\n");
        std::exit(1);
    }
    c.Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 0, InteComp = 'Compatibili', InteMipr = 'Turni', "
                             "InteChk_1 = -1 WHERE InteCantCod = ?"),
              {Cantiere});
    c.Execute(QStringLiteral("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainFattore, "
                             "FainMisure, FainCosto) SELECT InteCantCod, InteImprPrinc, InteNumero, 'Rumore', 'Turni', "
                             "150 FROM Interferenze WHERE InteCantCod = ?"),
              {Cantiere});
}

// The log tells whether the layout ran: a build without it would not be
// what is measured.
struct Registro : documents::Rapporto {
    void ScriviLog(const QString& riga, bool) override
    {
        if (riga.contains(QLatin1String("da LibreOffice"))) impaginato = true;
    }
    void MostraErrore(int, const QString& m) override { std::fprintf(stderr, "%s\n", qPrintable(m)); }
    bool impaginato = false;
};

using Generatore = std::function<std::unique_ptr<documents::DocumentoCostruito>(documents::Rapporto&)>;

std::unique_ptr<documents::DocumentoCostruito> DocumentoAzienda(int modulo, documents::Rapporto& r)
{
    cAziende a;
    a.DittaCod = Ditta;
    a.DittaRaso = QStringLiteral("Costruzioni Alfa Spa");
    a.DittaDesAttivita = QStringLiteral("Costruzioni edili");
    return companydocs::GeneraDocumento(a, modulo, g_bin, r);
}

std::unique_ptr<documents::DocumentoCostruito> DocumentoCantiere(int modulo, documents::Rapporto& r)
{
    sitedocs::Richiesta richiesta;
    richiesta.modulo = modulo;
    richiesta.cantiere = Cantiere;
    richiesta.principale = Ditta;
    return sitedocs::GeneraDocumentoCantiere(richiesta, g_bin, r);
}

struct {
    const char* nome;
    Generatore genera;
    std::unique_ptr<documents::DocumentoCostruito> ultimo; // the last built
} Documenti[] = {
    {"Modulo1", [](documents::Rapporto& r) { return DocumentoAzienda(1, r); }},
    {"Rumore", [](documents::Rapporto& r) { return DocumentoAzienda(4, r); }},
    {"PSC", [](documents::Rapporto& r) { return DocumentoCantiere(10, r); }},
    {"DUVRI", [](documents::Rapporto& r) { return DocumentoCantiere(2, r); }},
};

// LibreOffice alone: the conversion the layout asks of it, on a copy of
// `docx`, with the benchmark's own profile (made before the timing).
bool SoloLibreOffice(const QString& docx)
{
    const QDir dir(g_dir->path());
    const QString copia = dir.filePath(QStringLiteral("nudo/documento.docx"));
    dir.mkpath(QStringLiteral("nudo"));
    QFile::remove(copia);
    QFile::remove(dir.filePath(QStringLiteral("nudo/documento.pdf")));
    if (!QFile::copy(docx, copia)) return false;
    QProcess lo;
    lo.setWorkingDirectory(dir.filePath(QStringLiteral("nudo")));
    lo.start(wp::ProgrammaImpaginazione(),
             {QStringLiteral("-env:UserInstallation=") +
                  QUrl::fromLocalFile(dir.filePath(QStringLiteral("profilo"))).toString(QUrl::FullyEncoded),
              QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
              QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"), QStringLiteral("--convert-to"),
              QStringLiteral("pdf:writer_pdf_Export:{\"ExportBookmarksToPDFDestination\":{\"type\":\"boolean\","
                             "\"value\":\"true\"}}"),
              QStringLiteral("--outdir"), dir.filePath(QStringLiteral("nudo")), copia});
    return lo.waitForFinished(600000) && lo.exitStatus() == QProcess::NormalExit && lo.exitCode() == 0 &&
           QFile::exists(dir.filePath(QStringLiteral("nudo/documento.pdf")));
}

// The build with its layout is the iteration's time; LibreOffice alone on
// the file the last build made goes to a counter.
void Impaginazione(benchmark::State& state, const Generatore& genera, std::unique_ptr<documents::DocumentoCostruito>& ultimo)
{
    auto costruisci = [&] {
        Registro r;
        ultimo = genera(r);
        if (!ultimo || !r.impaginato) state.SkipWithError("documento non costruito o non impaginato");
    };
    // the first repetition: the program's profile and LibreOffice's files
    // made and read once before the timing
    if (!ultimo) {
        costruisci();
        if (state.error_occurred() || !SoloLibreOffice(ultimo->Percorso())) {
            state.SkipWithError("LibreOffice non converte il documento");
            for (auto _ : state) {
            }
            return;
        }
    }
    bench::InTurno(
        state, [&] { return bench::Secondi(state, costruisci); },
        [&] {
            return bench::Secondi(state, [&] {
                if (!SoloLibreOffice(ultimo->Percorso())) state.SkipWithError("LibreOffice non converte il documento");
            });
        },
        "libreoffice_ms");
}

// The ratio of each repetition (build over LibreOffice alone, both timed
// in the same turns), by benchmark: their median is the figure, as the
// machine's load moves both times of a repetition alike.
class RapportiPerRipetizione : public bench::Rapporti {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        Rapporti::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                if (const auto c = r.counters.find("libreoffice_ms"); c != r.counters.end() && c->second.value > 0)
                    ripetizioni[r.run_name.function_name].push_back(r.GetAdjustedRealTime() / c->second.value);
    }
    std::map<std::string, std::vector<double>> ripetizioni;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("TAVRO_IMPAGINAZIONE", "1");
    if (!documents::ImpaginazioneAttiva()) {
        std::fprintf(stderr, "LibreOffice non installato: nessuna impaginazione da misurare\n");
        return 1;
    }
    QTemporaryDir dir;
    g_dir = &dir;
    g_bin = bench::AvviaDocumenti(dir);
    ConnessioneDati->BeginTrans();
    PopolaAzienda(*ConnessioneDati);
    PopolaCantiere(*ConnessioneDati);
    ConnessioneDati->CommitTrans();
    Interferenze(*ConnessioneDati);
    for (auto& d : Documenti)
        benchmark::RegisterBenchmark(d.nome, [&d](benchmark::State& s) { Impaginazione(s, d.genera, d.ultimo); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(2)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(false);
    benchmark::Initialize(&argc, argv);
    RapportiPerRipetizione r;
    benchmark::RunSpecifiedBenchmarks(&r);
    for (const auto& d : Documenti) {
        std::vector<double> x = r.ripetizioni[d.nome];
        if (x.empty()) continue;
        std::string elenco;
        for (const double v : x) elenco += (elenco.empty() ? "" : " ") + QString::number(v, 'f', 2).toStdString();
        std::sort(x.begin(), x.end());
        std::printf("%s: con impaginazione %.0f ms, solo LibreOffice %.0f ms (mediane); rapporto per ripetizione %s, "
                    "mediana %.2f (obiettivo: al massimo 1.1)\n",
                    d.nome, r.tempi[d.nome], r.contatori[std::string(d.nome) + "/libreoffice_ms"], elenco.c_str(),
                    x[x.size() / 2]);
    }
    for (auto& d : Documenti) d.ultimo.reset();
    ConnessioneDati.reset();
    benchmark::Shutdown();
    return 0;
}
