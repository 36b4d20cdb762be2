#pragma once
// The company document window: builds the current module's document for the
// company its caller set (property "cAzie", a cAziende* the caller keeps);
// the log, the states and the save are those of every document window
// (FinestraGenerazione).
#include "companydocs/dati/DocumentoAzienda.h"
#include "documents/finestre/FinestraGenerazione.h"

class cAziende;

class frmGeneraDocTavro : public FinestraGenerazione {
    Q_OBJECT
public:
    explicit frmGeneraDocTavro(QWidget* parent = nullptr);

protected:
    void Prepara() override;
    std::unique_ptr<companydocs::DocumentoCostruito> Genera() override;
    QString NomeProposto() const override;

private:
    cAziende* cAzie_ = nullptr;
    int modulo_ = 0;
};

void MostraFrmGeneraDocTavro(QWidget* w);
