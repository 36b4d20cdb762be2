#include "companydocs/finestre/frmGeneraDocTavro.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"

frmGeneraDocTavro::frmGeneraDocTavro(QWidget* parent) : FinestraGenerazione(parent)
{
    setObjectName(QStringLiteral("frmGeneraDocTavro"));
}

void frmGeneraDocTavro::Prepara()
{
    modulo_ = ModuloCorrente;
}

std::unique_ptr<companydocs::DocumentoCostruito> frmGeneraDocTavro::Genera()
{
    if (cAzie_)
        return companydocs::GeneraDocumento(*cAzie_, modulo_, companydocs::CartellaBin(), *this);
    MostraErrore(companydocs::ErrCompilazione,
                 companydocs::TestoErrore(companydocs::ErrCompilazione, 0, QStringLiteral("Nessuna azienda.")));
    return nullptr;
}

QString frmGeneraDocTavro::NomeProposto() const
{
    return companydocs::NomeProposto(modulo_, cAzie_ ? cAzie_->DittaCod : 0);
}

void MostraFrmGeneraDocTavro(QWidget* w) { MostraFinestraGenerazione(w); }
