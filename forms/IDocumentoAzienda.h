#pragma once
// The company document window as the company and stress windows open it
// (AzioniAzienda::GeneraDocumento): it builds the current module's document
// of the company handed to it. The window implements it
// (companydocs/finestre/frmGeneraDocTavro.h); callers include this header,
// never the window's. It lies here, below the records, because the opening
// step it serves does.
class cAziende;

class IDocumentoAzienda {
public:
    virtual ~IDocumentoAzienda() = default;
    // The company of the document; the caller keeps it until the window closes.
    virtual void ImpostaAzienda(cAziende& azienda) = 0;
};
