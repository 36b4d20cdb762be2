#pragma once
// Stands in for the prevention-measure windows the company windows open:
// keeps what it is handed through their interfaces as properties of its own,
// where a test reads them, and hides the tab asked in its own tab widget.
#include "company/dati/IFinestreMisure.h"

#include <QDialog>
#include <QTabWidget>

namespace tavro::test {

class MisureFinte : public QDialog, public ILibreriaMisure, public IMisurePrevenzione {
public:
    void ImpostaVoce(int AreaMipp, int IndiceMipp) override
    {
        setProperty("AreaMipp", AreaMipp);
        setProperty("IndiceMipp", IndiceMipp);
    }
    void ImpostaAmbiente(int NTab, qint32 DittaCod, qint32 AmbiId, const QString& AmbiDes) override
    {
        setProperty("NTab", NTab);
        setProperty("DittaCod", DittaCod);
        setProperty("AmbiId", AmbiId);
        setProperty("AmbiDes", AmbiDes);
    }
    void NascondiScheda(int scheda) override
    {
        if (auto* schede = findChild<QTabWidget*>()) schede->setTabVisible(scheda, false);
    }
};

} // namespace tavro::test
