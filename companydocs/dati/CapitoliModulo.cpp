/*
 * Decides which chapters a company document gets and runs them in order. CompilaCapitoli asks
 * CapitoliDelModulo for the list that belongs to the document's module; the list comes from a
 * constant table built on first use. The chapters are plain functions that receive the same
 * Documento, so what one of them inserts is already there for the next. When the list is done, the
 * index is refreshed and the heading filled in, also for a module that has no chapters.
 */
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include <map>

namespace companydocs {

namespace {

// Module -> its chapters in order. The order matters: a table index counts
// the tables of the main document when the chapter runs, and sheets pasted
// above a bookmark bring tables of their own. A shared chapter that writes
// tables takes the module's template (Capitoli.h).
const std::map<int, std::vector<Capitolo>>& Tabella()
{
    using namespace tabelle;
    // Each list opens with general data, revisions and workers, then goes its own way. The
    // template argument must belong to the same module as the key: module 6 uses m06_princn
    // throughout and adds m06_ar and m06_ag for its areas. A chapter under the wrong template
    // would still compile but address another document's tables.
    static const std::map<int, std::vector<Capitolo>> capitoli = {
        {1,
         {CompilaDatiGenerali, CompilaRevisioni<m01_princ>, CompilaDatiOccupazionali<m01_princ>,
          CompilaAddettiPrimoSoccorso<m01_princ>, CompilaAddettiPrevIncendi<m01_princ>, CompilaDescrizioneAttivita,
          CompilaAmbienti<m01_princ>, CompilaMacchine, CompilaElencoSostanze<m01_princ>, CompilaFattoriRischio}},
        {3,
         {CompilaDatiGenerali, CompilaRevisioni<m03_princ>, CompilaDatiOccupazionali<m03_princ>,
          CompilaDescrizioneAttivita, CompilaAddettiPrimoSoccorso<m03_princ>, CompilaAddettiPrevIncendi<m03_princ>,
          CompilaElencoSostanze<m03_princ>, CompilaRischioChimico, CompilaSchedeSostanze, CompilaSchedeMisureChimico}},
        {4,
         {CompilaDatiGenerali, CompilaRevisioni<m04_princ>, CompilaDatiOccupazionali<m04_princ>,
          CompilaDescrizioneAttivita, CompilaSorgentiRumore, CompilaDpiRumore, CompilaInterazioniRumore,
          CompilaSchedeEspRumore, CompilaStrumentiRumore, CompilaFasceRumore}},
        {5,
         {CompilaDatiGenerali, CompilaRevisioni<m05_princ>, CompilaDatiOccupazionali<m05_princ>,
          CompilaDescrizioneAttivita, CompilaSorgentiVibrazioni, CompilaAccelerazioniMB, CompilaAltriFattoriVibrazioni,
          CompilaSchedeEspVibrazioni, CompilaFasceEspVibrazioni, CompilaStrumentiVibrazioni, CompilaFasceVibrazioni}},
        {6,
         {CompilaDatiGenerali, CompilaRevisioni<m06_princn>, CompilaDatiOccupazionali<m06_princn>,
          CompilaDescrizioneAttivita, CompilaSinotticoNiosh, CompilaTabelleNiosh, CompilaAreeMMC<m06_ar, m06_ag>}},
        {7,
         {CompilaDatiGenerali, CompilaRevisioni<m07_princ>, CompilaDatiOccupazionali<m07_princ>,
          CompilaDescrizioneAttivita, CompilaPostazioniVdt, CompilaSinotticoVdt, CompilaTabelleVdt}},
        {8,
         {CompilaDatiGenerali, CompilaRevisioni<m08_princ>, CompilaDatiOccupazionali<m08_princ>,
          CompilaAddettiPrimoSoccorso<m08_princ>, CompilaAddettiPrevIncendi<m08_princ>, CompilaDescrizioneAttivita,
          CompilaAmbienti<m08_princ>, CompilaRischioIncendio, CompilaCaratteristicheAmbienti<m08_amca>,
          CompilaMisurePreventive}},
        {9,
         {CompilaDatiGenerali, CompilaRevisioni<m09_princ>, CompilaDatiOccupazionali<m09_princ>,
          CompilaAddettiPrimoSoccorso<m09_princ>, CompilaAddettiPrevIncendi<m09_princ>,
          CompilaCaratteristicheAmbienti<m09_amca>}},
        {19,
         {CompilaDatiGenerali, CompilaRevisioni<m19_princs>, CompilaDatiOccupazionali<m19_princs>,
          CompilaDescrizioneAttivita, CompilaSinotticoSnook, CompilaTabelleSnook, CompilaAreeMMC<m19_ar, m19_ag>}},
        {20,
         {CompilaDatiGenerali, CompilaRevisioni<m20_princo>, CompilaDatiOccupazionali<m20_princo>,
          CompilaDescrizioneAttivita, CompilaSinotticoOcra, CompilaTabelleOcra, CompilaAreeMMC<m20_ar, m20_ag>}},
        {22,
         {CompilaDatiGenerali, CompilaRevisioni<m22_princ>, CompilaDatiOccupazionali<m22_princ>,
          CompilaDescrizioneAttivita, CompilaRisultatiStress, CompilaMisureStress}},
    };
    return capitoli;
}

} // namespace

// Returns a reference to a list that lives until the program ends, so callers may keep it.
const std::vector<Capitolo>& CapitoliDelModulo(int modulo)
{
    // Static because its reference is returned: a plain local would be gone by the time the caller
    // looped over it. A module with no entry, such as 2, gets this empty list.
    static const std::vector<Capitolo> nessuno;
    const auto& t = Tabella();
    auto it = t.find(modulo);
    return it == t.end() ? nessuno : it->second;
}

// For an unlisted module the loop runs zero times and the closing steps still take place.
void CompilaCapitoli(Documento& doc)
{
    // A cancellation stops the build before the next chapter as well as
    // between two records of one.
    for (Capitolo c : CapitoliDelModulo(doc.Modulo())) {
        doc.Eventi();
        c(doc);
    }
    // The same check once more, so that a cancellation during the last chapter is seen before the
    // closing steps begin.
    doc.Eventi();
    doc.ScriviLog(QStringLiteral(" Completamento del documento ....."));
    // Must follow the last chapter, because the chapters add sheets and rows, and an index
    // refreshed earlier would not take them into account.
    doc.AggiornaIndice();
    doc.CompilaIntestazione();
}

} // namespace companydocs
