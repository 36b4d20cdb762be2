/*
 * Connects the generic generation window to the company-document builder, passing itself as the
 * Rapporto that receives errors.
 */
#include "companydocs/finestre/frmGeneraDocTavro.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"

frmGeneraDocTavro::frmGeneraDocTavro(QWidget* parent) : FinestraGenerazione(parent)
{
    setObjectName(QStringLiteral("frmGeneraDocTavro"));
}

void frmGeneraDocTavro::Prepara()
{
    // The global is copied once, so that the build and the proposed name agree even if the current
    // module changes afterwards.
    modulo_ = ModuloCorrente;
}

std::unique_ptr<documents::DocumentoCostruito> frmGeneraDocTavro::Genera()
{
    if (cAzie_)
        return companydocs::GeneraDocumento(*cAzie_, modulo_, documents::CartellaBin(), *this);
    MostraErrore(documents::ErrCompilazione,
                 documents::TestoErrore(documents::ErrCompilazione, 0, QStringLiteral("Nessuna azienda.")));
    return nullptr;
}

QString frmGeneraDocTavro::NomeProposto() const
{
    return companydocs::NomeProposto(modulo_, cAzie_ ? cAzie_->DittaCod : 0);
}
