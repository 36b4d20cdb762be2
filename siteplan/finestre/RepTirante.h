#pragma once
// The printed attachment of the tie-rod check: one A4 page with a page
// header (title, date, site and scaffolding) and a detail (the verdict and
// the twelve values), painted the same on the preview, the printer and an
// image.
#include "forms/grafici/Grafico.h"

#include <QString>
#include <array>

namespace platform::printer {
struct Documento;
}

struct RepTirante {
    // Page header IntPag.
    QString lblCantiere, lblMarca, lblModello, lblNumAut;
    QString DataStampa; // the date of printing
    // Detail Corpo: lblval1..lblval11, then lblTirante and lblEsito.
    std::array<QString, 11> lblval;
    QString lblTirante;
    QString lblEsito;

    // The fixed captions of the detail, in the order of lblval1..11 and lblTirante.
    static const std::array<QString, 12>& Didascalie();
    static constexpr const char* Titolo = "Valutazione tirante d'aria";

    // The page drawn in twips over an A4 sheet.
    Grafici::Grafico Pagina() const;
    // The report as a printable document, captioned `titolo`.
    platform::printer::Documento Documento(const QString& titolo) const;
};
