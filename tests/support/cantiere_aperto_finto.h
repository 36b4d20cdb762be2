#pragma once
// Stands in for the open site window as other windows reach it: published
// under the site window's name, it keeps what it shows in plain members a
// test sets and reads. A test that needs a real control behind a member
// overrides it.
#include "core/RegistroFinestre.h"
#include "site/dati/ICantiereAperto.h"

#include <QWidget>

namespace tavro::test {

class CantiereApertoFinto : public QWidget, public ICantiereAperto {
public:
    CantiereApertoFinto()
    {
        setObjectName(QStringLiteral("frmCantieri"));
        RegistroFinestre::Pubblica<ICantiereAperto>(objectName());
    }

    QString codice;
    QString ragioneSociale;
    QString nome;
    Periodo periodo;
    Ponteggio ponteggio;
    QString costiSicurezza;
    int attivitaMostrate = 0;

    QString CodiceMostrato() const override { return codice; }
    QString RagioneSocialeMostrata() const override { return ragioneSociale; }
    QString NomeCantiere() const override { return nome; }
    Periodo PeriodoMostrato() const override { return periodo; }
    void MostraPeriodo(const Periodo& p) override { periodo = p; }
    Ponteggio PonteggioMostrato() const override { return ponteggio; }
    void MostraCostiSicurezza(const QString& importo) override { costiSicurezza = importo; }
    void MostraAttivita() override { ++attivitaMostrate; }
};

} // namespace tavro::test
