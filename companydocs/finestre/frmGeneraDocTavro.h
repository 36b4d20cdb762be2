#pragma once
// The company document window: builds the current module's document for the
// company its caller hands over (IDocumentoAzienda; the caller keeps it);
// the log, the states and the save are those of every document window
// (FinestraGenerazione).
#include "companydocs/dati/DocumentoAzienda.h"
#include "documents/finestre/FinestraGenerazione.h"
#include "forms/IDocumentoAzienda.h"

class cAziende;

class frmGeneraDocTavro : public FinestraGenerazione, public IDocumentoAzienda {
    Q_OBJECT
public:
    explicit frmGeneraDocTavro(QWidget* parent = nullptr);

    void ImpostaAzienda(cAziende& azienda) override { cAzie_ = &azienda; }

protected:
    void Prepara() override;
    std::unique_ptr<documents::DocumentoCostruito> Genera() override;
    QString NomeProposto() const override;

private:
    cAziende* cAzie_ = nullptr;
    int modulo_ = 0;
};
