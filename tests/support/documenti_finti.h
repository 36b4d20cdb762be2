#pragma once
// Stand-ins for the document windows, registered and published under their
// names by the tests of the windows that open them: each keeps what it was
// handed through its interface.
#include "core/RegistroFinestre.h"
#include "forms/IDocumentoAzienda.h"
#include "sitedocs/dati/IDocumentoCantiere.h"

#include <QWidget>

namespace tavro::test {

struct DocumentoAziendaFinto : QWidget, IDocumentoAzienda {
    cAziende* azienda = nullptr;
    void ImpostaAzienda(cAziende& a) override { azienda = &a; }
    static void Pubblica() { RegistroFinestre::Pubblica<IDocumentoAzienda>(QStringLiteral("frmGeneraDocTavro")); }
};

struct DocumentoCantiereFinto : QWidget, IDocumentoCantiere {
    qint32 cantiere = -1, principale = -1, impresa = -1;
    bool elencoDuvri = false;
    void ImpostaCantiere(qint32 CantCod, qint32 ImprPrinc, qint32 ImprCod, bool ElencoDuvri) override
    {
        cantiere = CantCod;
        principale = ImprPrinc;
        impresa = ImprCod;
        elencoDuvri = ElencoDuvri;
    }
    static void Pubblica() { RegistroFinestre::Pubblica<IDocumentoCantiere>(QStringLiteral("frmGeneraDoc")); }
};

} // namespace tavro::test
