#pragma once
// The chapters of the company documents and the module -> chapters table.
//
// A chapter is a function over the Documento (DocumentoAzienda.h). To give a
// module its document: add its row to the table of CapitoliModulo.cpp, its
// chapter routines in a file of its own (CapitoliModuloNN.cpp, declared
// here), its table indexes where the shared chapters keep them
// (CapitoliComuni.cpp) and its templates in companydocs/templates/NN.
#include <QString>
#include <vector>

namespace companydocs {

class Documento;
using Capitolo = void (*)(Documento&);

// The chapters of a module, in the order they run; empty for a module
// without a row.
const std::vector<Capitolo>& CapitoliDelModulo(int modulo);
// Runs them, then completes the document (contents and page header).
void CompilaCapitoli(Documento& doc);

// Shared chapters (modules 1, 3-9, 19, 20, 22).
void CompilaDatiGenerali(Documento& doc);
void CompilaRevisioni(Documento& doc);
void CompilaDatiOccupazionali(Documento& doc);
void CompilaAddettiPrimoSoccorso(Documento& doc);
void CompilaAddettiPrevIncendi(Documento& doc);
void CompilaAmbienti(Documento& doc);
void CompilaDescrizioneAttivita(Documento& doc);
// The substances list (modules 1 and 3).
void CompilaElencoSostanze(Documento& doc);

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

// Module 22: per stress group, its results and its prevention measures.
void CompilaRisultatiStress(Documento& doc);
void CompilaMisureStress(Documento& doc);

// Module 5: vibration sources and accelerations, other risk factors,
// personal sheets, band summaries, instruments and band measures.
void CompilaSorgentiVibrazioni(Documento& doc);
void CompilaAccelerazioniMB(Documento& doc);
void CompilaAltriFattoriVibrazioni(Documento& doc);
void CompilaSchedeEspVibrazioni(Documento& doc);
void CompilaFasceEspVibrazioni(Documento& doc);
void CompilaStrumentiVibrazioni(Documento& doc);
void CompilaFasceVibrazioni(Documento& doc);
// The letter of a worker's vibration summary from his A(8) alone (system 0
// hand-arm, 1 whole body): "Non Esposto" for 0, then "A", "B" (hand-arm up
// to 4.9, whole body up to 0.99) and "C". Not the band of the measures,
// which takes the short-period value too (ModTAVRO::FasciaVibrazioniMB/CI).
QString LetteraRiepilogoVibrazioni(int sistema, double a8);

} // namespace companydocs
