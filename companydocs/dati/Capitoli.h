#pragma once
// The chapters of the company documents and the module -> chapters table.
//
// A chapter is a function over the Documento (DocumentoAzienda.h). To give a
// module its document: add its row to the table of CapitoliModulo.cpp, its
// chapter routines in a file of its own (CapitoliModuloNN.cpp, declared
// here) and its templates in companydocs/templates/NN, whose manifest names
// the tables the chapters write (the shared chapters' tables under the
// shared names: "revisioni", "occupazionali", "primo_soccorso" ...).
//
// A chapter names a table by the type the build writes for the template it
// writes into (companydocs/dati/NomiTabelle.h: tabelle::m04_princ::sorgenti).
// A chapter several modules run takes the type of the template as a
// parameter, and each module's row instantiates it with its own: a row whose
// template lacks a table the chapter writes does not compile.
#include "documents/dati/TabelleModelli.h"
#include "platform/db/db.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace companydocs {

class Documento;
using Capitolo = void (*)(Documento&);

// The chapters of a module, in the order they run; empty for a module
// without a row.
const std::vector<Capitolo>& CapitoliDelModulo(int modulo);
// Runs them, then completes the document (contents and page header).
void CompilaCapitoli(Documento& doc);

// Shared chapters (modules 1, 3-9, 19, 20, 22). `M`: the main template of
// the module that runs one (tabelle::m01_princ ...), whose table the chapter
// fills (M::revisioni ...). Module 22's general data also fill the company
// tables of its template.
void CompilaDatiGenerali(Documento& doc);
void CompilaRevisioni(Documento& doc, documents::NomeTabella revisioni);
template <class M> void CompilaRevisioni(Documento& doc) { CompilaRevisioni(doc, M::revisioni); }
void CompilaDatiOccupazionali(Documento& doc, documents::NomeTabella occupazionali);
template <class M> void CompilaDatiOccupazionali(Documento& doc) { CompilaDatiOccupazionali(doc, M::occupazionali); }
void CompilaAddettiPrimoSoccorso(Documento& doc, documents::NomeTabella primoSoccorso);
template <class M> void CompilaAddettiPrimoSoccorso(Documento& doc) { CompilaAddettiPrimoSoccorso(doc, M::primo_soccorso); }
void CompilaAddettiPrevIncendi(Documento& doc, documents::NomeTabella prevIncendi);
template <class M> void CompilaAddettiPrevIncendi(Documento& doc) { CompilaAddettiPrevIncendi(doc, M::prev_incendi); }
void CompilaAmbienti(Documento& doc, documents::NomeTabella ambienti);
template <class M> void CompilaAmbienti(Documento& doc) { CompilaAmbienti(doc, M::ambienti); }
void CompilaDescrizioneAttivita(Documento& doc);
// The substances list (modules 1 and 3).
void CompilaElencoSostanze(Documento& doc, documents::NomeTabella sostanze);
template <class M> void CompilaElencoSostanze(Documento& doc) { CompilaElencoSostanze(doc, M::sostanze); }

// Module 1: machinery and the risk factors per environment.
void CompilaMacchine(Documento& doc);
void CompilaFattoriRischio(Documento& doc);
// The text of a CE-marking or periodic-check code ("S", "N", "C", "O");
// empty for any other.
const char* TestoMarchioCE(const QString& codice);

// Module 3: the chemical risk per worker, the substance sheets and the
// chemical prevention-measure sheets.
void CompilaRischioChimico(Documento& doc);
void CompilaSchedeSostanze(Documento& doc);
void CompilaSchedeMisureChimico(Documento& doc);
// The text of a class of a chemical-risk parameter ("Ifu", "Ile", "Sf",
// "Ti", "Tp", "Dpt", "Pcc", exact case); empty for any other code or class.
QString TestoParametroChimico(const QString& codice, int classe);
// The text of an aggravating condition (codes 2-6); empty for any other.
QString TestoAggravante(int codice);

// Module 7: the display-screen workstations, the synoptic table of exposure
// and one evaluation sheet per worker at a workstation.
void CompilaPostazioniVdt(Documento& doc);
void CompilaSinotticoVdt(Documento& doc);
void CompilaTabelleVdt(Documento& doc);

// Module 8: the fire-risk evaluation table.
void CompilaRischioIncendio(Documento& doc);
// Modules 8 and 9: one characteristics sheet per environment (`S`: the
// module's amca.dat, tabelle::m08_amca ...); module 8 also one
// preventive-measures sheet per environment.
void CompilaCaratteristicheAmbienti(Documento& doc, documents::NomeTabella scheda);
template <class S> void CompilaCaratteristicheAmbienti(Documento& doc) { CompilaCaratteristicheAmbienti(doc, S::scheda); }
void CompilaMisurePreventive(Documento& doc);

// Module 22: per stress group, its results and its prevention measures.
void CompilaRisultatiStress(Documento& doc);
void CompilaMisureStress(Documento& doc);

// Module 4 (noise): sources, the workers' need of hearing protectors, the
// interactions with other risk factors, the personal exposure sheets, the
// instruments and the measures of the bands that occur.
void CompilaSorgentiRumore(Documento& doc);
void CompilaDpiRumore(Documento& doc);
void CompilaInterazioniRumore(Documento& doc);
void CompilaSchedeEspRumore(Documento& doc);
void CompilaStrumentiRumore(Documento& doc);
void CompilaFasceRumore(Documento& doc);
// The need of hearing protectors of a noise band letter ("" for another).
const char* NecessitaDpiRumore(const QString& fascia);

// Module 5: vibration sources and accelerations, other risk factors,
// personal sheets, band summaries, instruments and band measures.
void CompilaSorgentiVibrazioni(Documento& doc);
void CompilaAccelerazioniMB(Documento& doc);
void CompilaAltriFattoriVibrazioni(Documento& doc);
void CompilaSchedeEspVibrazioni(Documento& doc);
void CompilaFasceEspVibrazioni(Documento& doc);
void CompilaStrumentiVibrazioni(Documento& doc);
void CompilaFasceVibrazioni(Documento& doc);
// The letter of a worker's vibration summary (system 0 hand-arm, 1 whole
// body): the engine's band of his A(8) and short-period value, the one that
// selects the measures (ModTAVRO::FasciaVibrazioniMB/CI); "Non Esposto" when
// both are 0.
QString LetteraRiepilogoVibrazioni(int sistema, double a8, double abp);
// Manual handling (modules 6, 19, 20): the synoptic tables and sheets print
// the values the evaluation stored; the areas chapter, last of the three
// documents, writes the company's measures of the risk areas that occur.
void CompilaSinotticoNiosh(Documento& doc);
void CompilaTabelleNiosh(Documento& doc);
void CompilaSinotticoSnook(Documento& doc);
void CompilaTabelleSnook(Documento& doc);
void CompilaSinotticoOcra(Documento& doc);
void CompilaTabelleOcra(Documento& doc);
// `Rossa`, `Gialla`: the module's red and yellow measures sheets (ar.dat and
// ag.dat of its folder).
void CompilaAreeMMC(Documento& doc, documents::NomeTabella schedaRossa, documents::NomeTabella schedaGialla);
template <class Rossa, class Gialla> void CompilaAreeMMC(Documento& doc) { CompilaAreeMMC(doc, Rossa::scheda, Gialla::scheda); }
// A field of a row read as document text.
QString T(const platform::db::Recordset& rs, const char* campo);
QString T(const platform::db::Recordset& rs, const QString& campo);
// A text the user may have left empty, as a sentence or a sheet states it:
// "Nessun dato inserito." when it holds nothing but blanks.
QString DatoInserito(const QString& testo);
// A number, or a field read as a number (0 for Null or text), in the
// program's display of `codice` (1 whole, 2 one decimal ...; dashes for 0).
QString Cifra(double valore, long codice);
QString Cifra(const platform::db::Recordset& rs, const QString& campo, long codice);
// The start of a manual-handling sheets chapter: its log line, the sheet's
// template check, then the company's workers with their manual-handling row
// in key order (nullopt when the template is missing).
std::optional<platform::db::Recordset> LavoratoriMMC(Documento& doc, const QString& modello);
// A worker's manual-handling sheet opened from `modello`, logged, with his
// name and task in the first cells of its table `scheda`; false when the
// sheet cannot be opened.
bool ApriSchedaLavoratore(Documento& doc, const QString& modello, documents::NomeTabella scheda,
                          const platform::db::Recordset& rs);
// A stored list position or answer as a number; -1 (no choice) for a null
// or a value that is not a whole number.
int CodiceScelta(const QVariant& valore);
// The lifting sheet's sex and age class (0-3); empty for any other code.
QString TestoSessoEta(int codice);
// Area of a pushing, pulling or carrying index: "Non esposto" for 0.
QString TestoArea(double indice);
// Pushing, pulling and carrying texts; action 0 pulling, 1 pushing, 2
// carrying. Empty (";" for the sex and height) for a code not listed.
QString TestoDistanzaSnook(int codice);
QString TestoFrequenzaSnook(int azione, int codice);
QString TestoAltezzaSnook(int azione, int codice);
// Check-list texts: "text;score" (the text alone where the answer has no
// score), ";" for an answer not listed.
QString TestoChecklistOcra(int sezione, int risposta);
QString TestoTempiOcra(int sezione, int risposta);
QString TestoDurataOcra(int posizione);

} // namespace companydocs
