#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include <map>

namespace companydocs {

namespace {

// Module -> its chapters in order. The order matters: a table index counts
// the tables of the main document when the chapter runs, and sheets pasted
// above a bookmark bring tables of their own.
const std::map<int, std::vector<Capitolo>>& Tabella()
{
    static const std::map<int, std::vector<Capitolo>> capitoli = {
        {1,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaAddettiPrimoSoccorso,
          CompilaAddettiPrevIncendi, CompilaDescrizioneAttivita, CompilaAmbienti, CompilaMacchine,
          CompilaElencoSostanze, CompilaFattoriRischio}},
        {3,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaDescrizioneAttivita,
          CompilaAddettiPrimoSoccorso, CompilaAddettiPrevIncendi, CompilaElencoSostanze, CompilaRischioChimico,
          CompilaSchedeSostanze, CompilaSchedeMisureChimico}},
        {4,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaDescrizioneAttivita,
          CompilaSorgentiRumore, CompilaDpiRumore, CompilaInterazioniRumore, CompilaSchedeEspRumore,
          CompilaStrumentiRumore, CompilaFasceRumore}},
        {5,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaDescrizioneAttivita,
          CompilaSorgentiVibrazioni, CompilaAccelerazioniMB, CompilaAltriFattoriVibrazioni, CompilaSchedeEspVibrazioni,
          CompilaFasceEspVibrazioni, CompilaStrumentiVibrazioni, CompilaFasceVibrazioni}},
        {6,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaDescrizioneAttivita,
          CompilaSinotticoNiosh, CompilaTabelleNiosh, CompilaAreeMMC}},
        {7,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaDescrizioneAttivita,
          CompilaPostazioniVdt, CompilaSinotticoVdt, CompilaTabelleVdt}},
        {8,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaAddettiPrimoSoccorso,
          CompilaAddettiPrevIncendi, CompilaDescrizioneAttivita, CompilaAmbienti, CompilaRischioIncendio,
          CompilaCaratteristicheAmbienti, CompilaMisurePreventive}},
        {9,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaAddettiPrimoSoccorso,
          CompilaAddettiPrevIncendi, CompilaCaratteristicheAmbienti}},
        {19,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaDescrizioneAttivita,
          CompilaSinotticoSnook, CompilaTabelleSnook, CompilaAreeMMC}},
        {20,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaDescrizioneAttivita,
          CompilaSinotticoOcra, CompilaTabelleOcra, CompilaAreeMMC}},
        {22,
         {CompilaDatiGenerali, CompilaRevisioni, CompilaDatiOccupazionali, CompilaDescrizioneAttivita,
          CompilaRisultatiStress, CompilaMisureStress}},
    };
    return capitoli;
}

} // namespace

const std::vector<Capitolo>& CapitoliDelModulo(int modulo)
{
    static const std::vector<Capitolo> nessuno;
    const auto& t = Tabella();
    auto it = t.find(modulo);
    return it == t.end() ? nessuno : it->second;
}

void CompilaCapitoli(Documento& doc)
{
    // A cancellation stops the build before the next chapter as well as
    // between two records of one.
    for (Capitolo c : CapitoliDelModulo(doc.Modulo())) {
        doc.Eventi();
        c(doc);
    }
    doc.Eventi();
    doc.ScriviLog(QStringLiteral(" Completamento del documento ....."));
    doc.AggiornaIndice();
    doc.CompilaIntestazione();
}

} // namespace companydocs
