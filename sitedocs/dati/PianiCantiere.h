#pragma once
// The site documents of one company besides the coordination plan: the
// interference risk document of a contract (module 2), the operational
// safety plan of a contractor (12), the scaffolding plan (13) and the
// demolition plan (14). Unlike the coordination plan, a failing step ends
// these builds with the error report and no document.
#include "sitedocs/dati/DocumentoCantiere.h"

#include <functional>

namespace sitedocs {

// The registry columns of a company (Aziende), all empty when the row is missing.
struct DatiImpresa {
    bool trovata = false;
    QString raso, ind, citta, prov, telFax, rapprLegale, rspp, medico, rls, dirTecnico, capocantiere;
};
DatiImpresa LeggiImpresa(const DocumentoCantiere& doc, qint32 codice);

// A column of the site's Cantieri row as text (empty without the row).
class DatiSito {
public:
    explicit DatiSito(const DocumentoCantiere& doc);
    QString operator()(const char* colonna) const;

private:
    platform::db::Recordset rs_;
};

// Equipment of a company on the site under the principal, with the CE
// marking and periodic-inspection texts (AttrDes, DesCe, DesVer).
QString QueryAttrezzature();

// The build of module `modulo`'s plan for the request: the document opened
// on its template (nullptr, the error shown, when the template is missing)
// and `capitoli` run on it as the builder's chapters.
std::unique_ptr<documents::DocumentoCostruito> CostruisciPiano(const Richiesta& r, int modulo, const QString& cartellaBin,
                                                               documents::Rapporto& rapporto,
                                                               const std::function<void(DocumentoCantiere&)>& capitoli);

std::unique_ptr<documents::DocumentoCostruito> GeneraDuvri(const Richiesta& r, const QString& cartellaBin,
                                                           documents::Rapporto& rapporto);
std::unique_ptr<documents::DocumentoCostruito> GeneraPOS(const Richiesta& r, const QString& cartellaBin,
                                                         documents::Rapporto& rapporto);
std::unique_ptr<documents::DocumentoCostruito> GeneraPimus(const Richiesta& r, const QString& cartellaBin,
                                                           documents::Rapporto& rapporto);
std::unique_ptr<documents::DocumentoCostruito> GeneraPidem(const Richiesta& r, const QString& cartellaBin,
                                                           documents::Rapporto& rapporto);
// The contractor's placeholders every plan of one company shares.
documents::Sostituzioni SegnapostiImpresa(const DatiImpresa& i);
// The contractor's eleven placeholders of the scaffolding and demolition
// plans; answers the company read. A missing company leaves the block to
// `vuota` (the plan's own CompilaImpresaPonteggio or
// CompilaImpresaDemolizione).
DatiImpresa CompilaImpresaEsecutrice(DocumentoCantiere& doc, void (*vuota)(DocumentoCantiere&));
// The contractor's block of the scaffolding or demolition plan emptied: no
// company to print.
void CompilaImpresaPonteggio(DocumentoCantiere& doc);
void CompilaImpresaDemolizione(DocumentoCantiere& doc);
// The contractor's workers flagged (`flag`: LavoPonteggio, LavoDemolizione)
// for the plan's work, listed in the plan's table `addetti` after the log
// line `riga`.
void CompilaAddettiPiano(DocumentoCantiere& doc, documents::NomeTabella addetti, const char* flag, const QString& riga);

// The three sub-documents of a scaffolding type (PontTipo 1..3); empty otherwise.
QStringList DocumentiPonteggio(int tipo);
// Text of the scaffolding type and of the assembly mode (codes 1..3).
QString TestoTipoPonteggio(int tipo);
QString TestoMontaggioPonteggio(int modo);

} // namespace sitedocs
