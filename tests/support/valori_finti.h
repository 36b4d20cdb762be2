#pragma once
// Stands in for the windows that fill a worker's evaluation from elsewhere
// (several workers at once, a copy from another worker): keeps what it is
// handed through their interfaces as properties of its own, where a test
// reads them.
#include "exposure/dati/IFinestreValori.h"

#include <QDialog>

namespace tavro::test {

class ValoriFinti : public QDialog, public IAssociaValori, public IDuplicaValori {
public:
    void ImpostaAssociazione(qint16 TipoAssociazione, qint32 DittaCod, qint32 LavoId, const QString& TipoAw) override
    {
        setProperty("TipoAssociazione", int(TipoAssociazione));
        Imposta(DittaCod, LavoId, TipoAw);
    }
    void ImpostaDuplicazione(int TipoDuplicazione, qint32 DittaCod, qint32 LavoId, const QString& TipoAw) override
    {
        setProperty("TipoDuplicazione", TipoDuplicazione);
        Imposta(DittaCod, LavoId, TipoAw);
    }

private:
    void Imposta(qint32 DittaCod, qint32 LavoId, const QString& TipoAw)
    {
        setProperty("DittaCod", DittaCod);
        setProperty("LavoId", LavoId);
        if (!TipoAw.isEmpty()) setProperty("TipoAw", TipoAw);
    }
};

} // namespace tavro::test
