#pragma once
// Stands in for a planning window opened on a site (the activity sheet, the
// evaluation, the interference list): keeps what it is handed through its
// interface as properties of its own, where a test reads them.
#include "siteplan/dati/InterfacceFinestre.h"

#include <QDialog>

namespace tavro::test {

class SchedaAttivitaFinta : public QDialog, public ISchedaAttivita {
public:
    void ImpostaCantiere(qint32 CantCod, qint32 PrincCod) override
    {
        setProperty("CantCod", CantCod);
        setProperty("PrincCod", PrincCod);
    }
    void ImpostaAttivita(qint32 AttiCod) override { setProperty("AttiCod", AttiCod); }
};

} // namespace tavro::test
