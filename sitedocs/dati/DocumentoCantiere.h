#pragma once
// The site documents (safety and coordination plan, module 10, first) on the
// document layer's builder (documents/dati/Costruttore.h: read it first).
//
// Every site document takes its templates from Bin/10/. A site build does not
// stop at a failing step: the step is skipped, logged, and at the end of the
// build a warning lists the skipped steps (Passo). The build ends only when
// the word processor cannot start or a template it cannot go without is
// missing ("Elaborazione annullata. ..." message).
#include "documents/dati/Costruttore.h"
#include "sitedocs/dati/NomiTabelle.h"

#include <QDate>
#include <QStringList>

namespace sitedocs {

// The tables the manifest of sitedocs/templates/10 names, written by the build.
extern const documents::TabelleModelli TabelleNominate;

// What the site window asks for.
struct Richiesta {
    int modulo = 10;
    qint32 cantiere = 0;
    qint32 principale = 0;
    bool elencoDuvri = false; // the principal companies tab is current
    qint32 impresa = 0;       // module 12: the contractor; 13, 14: the scaffolding or demolition contractor
};

// The template folder of every site document: <bin>/10/.
QString CartellaModelli(const QString& cartellaBin);
// Proposed file name ("Doc_PSC_00007.docx"); empty for a module without a
// site document.
QString NomeProposto(int modulo, qint32 codice);
// The main template of a module ("MO10.dat"), empty when it has none.
QString NomeModello(int modulo);
// Message of a template the build cannot go without.
QString TestoModelloMancante();

class DocumentoCantiere : public documents::Costruttore {
public:
    DocumentoCantiere(const Richiesta& r, const QString& cartellaModelli, documents::Rapporto& rapporto);

    qint32 Cantiere() const { return r_.cantiere; }
    qint32 ImprPrinc() const { return r_.principale; }
    int Modulo() const { return r_.modulo; }
    bool ElencoDuvri() const { return r_.elencoDuvri; }
    qint32 Impresa() const { return r_.impresa; }
    documents::Rapporto& Rapporto() { return rapporto_; }

    // The site documents' own wording of the opening line and of the
    // failures (1: the word-processor layer did not start, 2: the build).
    QString RigaApertura() const override;
    QString MessaggioErrore(int codice, long numero, const QString& descrizione) const override;

    // Runs one step of the build; a failure is logged, the step skipped (an
    // open sheet is discarded) and the build goes on.
    void Passo(const QString& nome, const std::function<void()>& passo);
    const QStringList& Saltati() const { return saltati_; }
    // A template the build cannot go without: false after the message.
    bool EsisteModelloCantiere(const QString& nome);
    // Ends the build (after EsisteModelloCantiere answered false).
    [[noreturn]] static void Termina();
    // True when `nome` is a bare file name of a regular file whose real path
    // lies in the template folder, and not a main template.
    bool EsisteScheda(const QString& nome) const;

    // Set by CompilaSchedeInterferenze when the stored interferences are no
    // longer the periods the activities' dates give.
    bool InterferenzeSuperate = false;

    // Latest revision read by CompilaRevisioni (today's date without one).
    qint32 NumRevisione = 0;
    QDate DataRevisione = QDate::currentDate();
    QString TestoDataRevisione;

private:
    Richiesta r_;
    documents::Rapporto& rapporto_;
    QStringList saltati_;
};

// ---- shared blocks
// A block several documents share writes the tables of each document's main
// template that its caller names (tabelle::m10_MO12::revisioni ...): each
// caller names those of its own template, which the build checks.
void CompilaVariabiliCantiere(DocumentoCantiere& doc);
// The revisions, in the main template's table `revisioni`.
void CompilaRevisioni(DocumentoCantiere& doc, documents::NomeTabella revisioni);
// The companies of the coordination plan.
void CompilaElencoImprese(DocumentoCantiere& doc);
// The first-aid and fire-squad workers of modules 10, 13 and 14 in the main
// template's table `tabella`; nothing for another module.
void CompilaAddettiPrimoSoccorso(DocumentoCantiere& doc, documents::NomeTabella tabella);
void CompilaAddettiPrevIncendi(DocumentoCantiere& doc, documents::NomeTabella tabella);
// One sheet per row of `sql` (columns AttiCod, AttiDes, AttiDataIni,
// AttiDataFine, AttiNote, DittaRaso) from the bookmark "v_attivita", each
// followed by its graphic and risk sheets.
void CompilaSchedeAttivita(DocumentoCantiere& doc, const QString& sql, const QVariantList& parametri);
// One sheet per evaluated interference, in start order, from the bookmark
// "v_schedeinterferenze"; module 2 adds the costs and risk factors. The
// sheets print what the interference chart stored when it was last opened:
// the stored periods are compared with a fresh detection on the activities'
// dates (doc.InterferenzeSuperate).
void CompilaSchedeInterferenze(DocumentoCantiere& doc, const QString& sottomodello);
// True when interferences are stored for the site and principal and they
// differ from the periods detected now.
bool InterferenzeCambiate(const DocumentoCantiere& doc);
// The warning that ends the build of a document whose interferences are stale.
QString TestoInterferenzeSuperate();
// Contents, page header (site or company, revision) and fields.
void AggiornaIndice(DocumentoCantiere& doc, const documents::Sostituzioni& intestazione);

// ---- builders
// The safety and coordination plan of the site (module 10).
std::unique_ptr<documents::DocumentoCostruito> GeneraPSC(const Richiesta& r, const QString& cartellaBin,
                                                         documents::Rapporto& rapporto);
// The document of the request's module; nullptr (after a message) for a
// module whose document is not built.
std::unique_ptr<documents::DocumentoCostruito> GeneraDocumentoCantiere(const Richiesta& r, const QString& cartellaBin,
                                                                       documents::Rapporto& rapporto);

} // namespace sitedocs
