#pragma once
// Stands in for the windows of other subsystems the company window opens:
// keeps what it is handed through their interfaces as properties of its own,
// where a test reads them, and hands back the key a test left in SoviId or
// StrumentoId.
#include "company/dati/IFattoriRischio.h"
#include "core/IChiamata.h"
#include "exposure/dati/IArchiviEsposizione.h"
#include "tests/support/valori_finti.h"

namespace tavro::test {

class FinestraFinta : public ValoriFinti,
                      public IChiamata,
                      public IFattoriRischio,
                      public IValutazioneRumore,
                      public ISorgentiVibrazione,
                      public IStrumentiMisura {
public:
    void ImpostaChiamata(Chiamata tipo) override { setProperty("TipoChiamata", Lettera(tipo)); }
    void ImpostaFattori(qint32 DittaCod, qint32 AmbiId, qint16 tipoRischio) override
    {
        setProperty("DittaCod", DittaCod);
        setProperty("AmbiId", AmbiId);
        setProperty("tipoRischio", tipoRischio);
    }
    void ImpostaLavoratore(qint32 DittaCod, qint32 LavoId) override
    {
        setProperty("LavoId", LavoId);
        setProperty("DittaCod", DittaCod);
    }
    void ImpostaErroreStrumentoRumore(double errore) override { setProperty("ErroreStrumentoRumore", errore); }
    void ImpostaSorgente(qint64 DittaCod, qint64 SoviId) override
    {
        setProperty("DittaCod", DittaCod);
        setProperty("SoviId", SoviId);
    }
    qint64 SorgenteScelta() const override { return property("SoviId").toLongLong(); }
    void ImpostaTipoStrumento(const QString& TipoStrumento) override { setProperty("TipoStrumento", TipoStrumento); }
    qint64 StrumentoScelto() const override { return property("StrumentoId").toLongLong(); }
};

} // namespace tavro::test
