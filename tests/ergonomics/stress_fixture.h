#pragma once
// Fixture of the stress window tests: a fresh database, module 22, the window
// opened, and stand-ins registered by name for the windows it opens.
#include "company/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/frmStress.h"
#include "forms/usrText.h"
#include "tests/ergonomics/ergo.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>

// Reaches the window's private procedures, as its tab code does.
class frmStressTest {
public:
    static int StatoDettaglio(const frmStress& f) { return f.StatoDettaglio(); }
};

namespace tavro::test {

class FinestraStress : public ErgoTest {
protected:
    void SetUp() override
    {
        ErgoTest::SetUp();
        lookUp_ = ModClassi::FinestraLookUp;
        ModuloCorrente = 22;
    }
    void TearDown() override
    {
        delete f.data();
        for (const QString& n : registrate_) RegistroFinestre::Rimuovi(n);
        ModClassi::FinestraLookUp = lookUp_;
        ModuloCorrente = 0;
        ErgoTest::TearDown();
    }

    frmStress* Apri()
    {
        f = new frmStress;
        f->Form_Load();
        return f;
    }
    void Sql(const QString& sql) { ConnessioneDati->Execute(sql); }
    // Types a company code and leaves the field: true when the field lets go.
    bool Codice(const QString& codice)
    {
        f->txtDittaCod->LetText(codice);
        return f->txtDittaCod->Valida();
    }
    void NuovaAzienda(int codice, const QString& nome)
    {
        Sql(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso, DittaDesAttivita) VALUES (%1, '%2', 'Ciclo %1')")
                .arg(codice)
                .arg(nome));
    }
    // A company read into the window.
    void Leggi(int codice)
    {
        NuovaAzienda(codice, QStringLiteral("Ditta %1").arg(codice));
        Apri();
        ASSERT_TRUE(Codice(QString::number(codice)));
        ASSERT_EQ(f->Azienda().TipoOper, ModClassi::tipoTrovato);
    }
    void Scheda(int i) { f->SSTab->setCurrentIndex(i); }
    QList<int> Selezionabili() const
    {
        QList<int> out;
        for (int i = 0; i < frmStress::NumeroSchede; ++i)
            if (f->SchedaSelezionabile(i)) out << i;
        return out;
    }
    // A click on row r of a grid.
    static void Riga(QTableView* g, int r)
    {
        const QModelIndex i = g->model()->index(r, 0);
        g->setCurrentIndex(i);
        emit g->clicked(i);
    }
    static int Righe(QTableView* g) { return g->model()->rowCount(); }
    static QString Cella(QTableView* g, int r, int c) { return g->model()->index(r, c).data().toString(); }
    // Registers a stand-in under a window name for this test.
    void Registra(const QString& nome, RegistroFinestre::Fabbrica crea, RegistroFinestre::Mostra mostra = {})
    {
        RegistroFinestre::Registra(nome, std::move(crea), std::move(mostra));
        registrate_ << nome;
    }

    QPointer<frmStress> f;

private:
    decltype(ModClassi::FinestraLookUp) lookUp_;
    QStringList registrate_;
};

} // namespace tavro::test
