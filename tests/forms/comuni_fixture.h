#pragma once
// Fixture of the municipality window tests: a fresh program database and
// the window, its lookup hook restored at the end.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/cComuni.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "tests/support/database_programma.h"
#include "tests/support/servizi_finti.h"

#include <QComboBox>
#include <QFrame>
#include <QPointer>
#include <QPushButton>

namespace tavro::test {

class Comuni : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        lookUp = tavro::test::Servizi().LookUp;
    }
    void TearDown() override
    {
        delete f.data();
        tavro::test::Servizi().LookUp = lookUp;
        DatabaseProgramma::TearDown();
    }

    frmComuni* Apri()
    {
        f = new frmComuni;
        f->Form_Load();
        return f;
    }
    // Types a code and leaves the field: true when the field lets go.
    bool Codice(const QString& codice)
    {
        f->txtComuCod->LetText(codice);
        return f->txtComuCod->Valida();
    }
    void Sql(const QString& sql) { ConnessioneDati->Execute(sql); }
    // Columns of one row of Comuni, "" for Null; empty list when missing.
    QStringList Riga(const QString& cod)
    {
        auto rs = ConnessioneDati->Execute(
            QStringLiteral("SELECT ComuCod, ComuDes, ComuProv, ComuPreTel, ComuCap, ComuReg FROM Comuni WHERE ComuCod = ?"),
            QVariantList{cod});
        QStringList out;
        if (rs.Eof()) return out;
        for (int i = 0; i < 6; ++i) out << rs.Fields(i).toString();
        return out;
    }
    int Regione(const QString& inizio)
    {
        for (int i = 0; i < f->cmbRegione->count(); ++i)
            if (f->cmbRegione->itemText(i).startsWith(inizio)) return i;
        return -1;
    }
    bool InAttesaCodice() const
    {
        return f->Comune().TipoOper == 0 && f->txtComuCod->Enabled() && f->txtComuCod->text().isEmpty() &&
               !f->fraDett->isEnabled() && !f->cmdSalva->isEnabled() && !f->cmdAnnulla->isEnabled() &&
               !f->cmdElimina->isEnabled() && f->cmdLook[0]->isEnabled();
    }
    const BoxMostrato& UltimoBox() const { return dialoghi.Mostrati().back(); }

    QPointer<frmComuni> f;
    decltype(tavro::test::ServiziFinti::LookUp) lookUp;
};

} // namespace tavro::test
