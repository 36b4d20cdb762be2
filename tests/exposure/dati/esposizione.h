/*
 * Builds the rows that the exposure computations read: workers, noise and vibration sources,
 * hearing protectors, and the links that give a worker minutes at a source. The helpers that
 * create a row return its id, and the link helpers take those ids, so the worker and the source
 * are written first. A protector is tied to a worker through the worker's own record instead.
 * After a computation, Leggi fetches the stored row into a new record, which shows what was
 * written rather than what was left in memory.
 */
#pragma once
// Fixture of the exposure tests: a fresh database open as ConnessioneDati,
// rows of workers, sources and links written as the windows store them, and
// the lookup window put back as it was after each test.
#include "company/dati/cLavoratori.h"
#include "core/ModClassi.h"
#include "tests/core/dbcore.h"
#include "tests/support/servizi_finti.h"

#include <array>
#include <memory>

namespace tavro::test {

class Esposizione : public DbCore {
protected:
    static constexpr qint32 Ditta = 1;

    void SetUp() override
    {
        DbCore::SetUp();
        lookUp_ = tavro::test::Servizi().LookUp;
    }
    void TearDown() override
    {
        // The lookup goes back before the base class tears down, in the reverse order of SetUp.
        tavro::test::Servizi().LookUp = lookUp_;
        DbCore::TearDown();
    }

    qint32 Lavoratore(const QString& nome = QStringLiteral("Rossi"))
    {
        cLavoratori l;
        l.LavoDittaCod = Ditta;
        l.LavoRaso = nome;
        l.Inserisci();
        EXPECT_EQ(l.StatoOper(), 0);
        return l.LavoId;
    }
    // The id belongs to the connection's latest insert, so this must be called before any other
    // row is written.
    qint32 Ultimo() { return qint32(ConnessioneDati->UltimoId()); }
    qint32 SorgenteRumore(double leq, double ea1, double picco)
    {
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruLeq, SoruEA1, "
                                                "SoruLpeak) VALUES (?, 'S', ?, ?, ?)"),
                                 {Ditta, leq, ea1, picco});
        return Ultimo();
    }
    void CollegaRumore(qint32 lavoro, qint32 sorgente, std::array<int, 7> minuti)
    {
        // Three keys and seven day minutes fill the ten placeholders, in column order.
        QVariantList v{Ditta, lavoro, sorgente};
        for (int m : minuti) v << m;
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, "
                                                "SolaTempo1, SolaTempo2, SolaTempo3, SolaTempo4, SolaTempo5, "
                                                "SolaTempo6, SolaTempo7) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                 v);
    }
    qint32 Protettore(double snr, double m)
    {
        ConnessioneDati->Execute(
            QStringLiteral("INSERT INTO Dispositivi_Attenuazione_Rumore (DpiDes, DpiSNR, DpiM) VALUES ('P', ?, ?)"),
            {snr, m});
        return Ultimo();
    }
    qint32 SorgenteVibrazioni(double awMb, double abpMb, double awCi = 0, double abpCi = 0)
    {
        // Both system flags are set to -1, so one source can be linked under either system.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes, SoviTiviId, "
                                                "SoviMb, SoviCi, SoviAwMb, SoviAbPMb, SoviAwCi, SoviAbPCi) VALUES "
                                                "(?, 'V', 0, -1, -1, ?, ?, ?, ?)"),
                                 {Ditta, awMb, abpMb, awCi, abpCi});
        return Ultimo();
    }
    // The system letter is stored as given, so a test can also link under a letter that no system
    // uses.
    void CollegaVibrazioni(qint32 lavoro, qint32 sorgente, const char* sistema, int minuti, double k = 1.0)
    {
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, "
                                                "LaviSoviId, LaviRifAw, LaviTempo, LaviCostante) VALUES "
                                                "(?, ?, ?, ?, ?, ?)"),
                                 {Ditta, lavoro, sorgente, QString::fromLatin1(sistema), minuti, k});
    }
    std::unique_ptr<cLavoratori> Leggi(qint32 id)
    {
        auto l = std::make_unique<cLavoratori>();
        // A failed read marks the test as failed but does not stop it; the caller still gets a
        // record.
        EXPECT_TRUE(l->Leggi(QString::number(id), 0));
        return l;
    }

private:
    decltype(tavro::test::ServiziFinti::LookUp) lookUp_;
};

} // namespace tavro::test
