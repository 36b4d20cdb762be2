#pragma once
// Fixture of the stress window tests: a fresh database, module 22, the window
// opened, and stand-ins registered by name for the windows it opens.
#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/finestre/frmStress.h"
#include "ergonomics/finestre/frmStress_Ambienti.h"
#include "ergonomics/finestre/frmStress_Gruppi.h"
#include "ergonomics/finestre/frmStress_Lavoratori.h"
#include "ergonomics/finestre/frmStress_Questionari.h"
#include "forms/usrText.h"
#include "tests/ergonomics/dati/ergo.h"
#include "tests/support/scheda_azienda.h"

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

class FinestraStress : public ConSchedaAzienda<ErgoTest, frmStress> {
protected:
    void SetUp() override
    {
        ConSchedaAzienda::SetUp();
        ModuloCorrente = 22;
    }
    void TearDown() override
    {
        // The window goes first: the names stay registered while it closes.
        delete f.data();
        for (const QString& n : registrate_) RegistroFinestre::Rimuovi(n);
        ConSchedaAzienda::TearDown();
    }

    frmStress* Apri()
    {
        f = new frmStress;
        f->Form_Load();
        return f;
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

private:
    QStringList registrate_;
};

} // namespace tavro::test
