#pragma once
// Fixture part shared by the tests of the windows that hold a company sheet
// (company, stress): the window under test, the lookup hook put back after
// each test, statements on the test database and the typing of a company code.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/usrText.h"
#include "tests/support/servizi_finti.h"

#include <QPointer>
#include <QString>

namespace tavro::test {

template <class Base, class Finestra>
class ConSchedaAzienda : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        lookUp_ = tavro::test::Servizi().LookUp;
    }
    void TearDown() override
    {
        delete f.data();
        tavro::test::Servizi().LookUp = lookUp_;
        ModuloCorrente = 0;
        Base::TearDown();
    }

    void Sql(const QString& sql) { ConnessioneDati->Execute(sql); }
    // Types a company code and leaves the field: true when the field lets go.
    bool Codice(const QString& codice)
    {
        f->txtDittaCod->LetText(codice);
        return f->txtDittaCod->Valida();
    }

    QPointer<Finestra> f;

private:
    decltype(tavro::test::ServiziFinti::LookUp) lookUp_;
};

} // namespace tavro::test
