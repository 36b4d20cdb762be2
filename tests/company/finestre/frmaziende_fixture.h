#pragma once
// Fixture of the company window tests: a fresh database, the window opened
// for a module, and the tables of the other subsystems that the company
// delete empties, created here when the schema does not have them yet.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Ambienti.h"
#include "company/finestre/frmAziende_DatiAzienda.h"
#include "company/finestre/frmAziende_Lavoratori.h"
#include "company/finestre/frmAziende_Macchinari.h"
#include "company/finestre/frmAziende_Misure.h"
#include "company/finestre/frmAziende_Postazioni.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Sostanze.h"
#include "company/finestre/frmAziende_Strumento.h"
#include "company/finestre/frmAziende_Vibrazioni.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/usrText.h"
#include "tests/core/dbcore.h"
#include "tests/support/scheda_azienda.h"

#include <QPointer>
#include <QTabWidget>

// Reaches the window's private procedures, as its tab code does.
class frmAziendeTest {
public:
    static void ModalitaDettaglio(frmAziende& f, bool e) { f.ModalitaDettaglio(e); }
    static void AbilitaTastiDettaglio(frmAziende& f, int d) { f.AbilitaTastiDettaglio(d); }
    static bool ControllaRevisioni(frmAziende& f) { return f.Dati->ControllaRevisioni(); }
};

namespace tavro::test {

class FinestraAziende : public ConSchedaAzienda<DbCore, frmAziende> {
protected:
    void SetUp() override
    {
        ConSchedaAzienda::SetUp();
        // Owned by other subsystems; IF NOT EXISTS keeps their own schema.
        const char* const altre[] = {
            "Sostanze (SostId INTEGER PRIMARY KEY AUTOINCREMENT, SostDittaCod INTEGER, SostDes TEXT(100))",
            "SorgentiRumore (SoruId INTEGER PRIMARY KEY AUTOINCREMENT, SoruDittaCod INTEGER, SoruDes TEXT(50))",
            "SorgentiVibrazioni (SoviId INTEGER PRIMARY KEY AUTOINCREMENT, SoviDittaCod INTEGER, SoviDes TEXT(100))",
            "Postazioni_VDT (VdtId INTEGER PRIMARY KEY AUTOINCREMENT, VdtDittaCod INTEGER, VdtDes TEXT(100))",
            "Lavoratori_MMC (LammLavoId INTEGER PRIMARY KEY, LammDittaCod INTEGER, LammIndiceNiosh DOUBLE, "
            "LammAreaNiosh TEXT(20), LammIndiceMaxSnook DOUBLE, LammAreaSnook TEXT(20), LammIndiceOcra DOUBLE, "
            "LammAreaOcra TEXT(20), LammPesoIndRischio DOUBLE)",
            "Sostanze_IndGrav (SoigId INTEGER PRIMARY KEY AUTOINCREMENT, SoigDittaCod INTEGER, SoigSostId INTEGER)",
            "Gruppi_Stress (GrupId INTEGER PRIMARY KEY AUTOINCREMENT, GrupDittaCod INTEGER)",
            "Questionari (QuestId INTEGER PRIMARY KEY AUTOINCREMENT, QuestDittaCod INTEGER)",
        };
        for (const char* t : altre) Sql(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + QString::fromLatin1(t));
    }
    frmAziende* Apri(int modulo)
    {
        ModuloCorrente = modulo;
        f = new frmAziende;
        f->Form_Load();
        return f;
    }
    // A company with a name, as the window reads it.
    void NuovaAzienda(int codice, const QString& nome)
    {
        Sql(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (%1, '%2')").arg(codice).arg(nome));
    }
    // Company 5 with one row in every grid of the window, so that each tab
    // shows its grid with a row selected and its detail area.
    void UnaRigaPerGriglia()
    {
        NuovaAzienda(5, QStringLiteral("Rossi Srl"));
        Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes, AmbiAtt) VALUES (7, 5, 'Officina', 'Saldatura')"));
        Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans) VALUES (5, 7, 'Bianchi Luca', 'Saldatore')"));
        Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruLeq, SoruLpeak) VALUES (5, 'Saldatrice', 85.2, 120.1)"));
        Sql(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes, SoviMb, SoviAwMb) VALUES (5, 'Smerigliatrice', -1, 2.5)"));
        Sql(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) VALUES (5, 'Tornio', 'S', 'N')"));
        Sql(QStringLiteral("INSERT INTO Sostanze (SostDittaCod, SostDes) VALUES (5, 'Acetone')"));
        Sql(QStringLiteral("INSERT INTO Postazioni_VDT (VdtDittaCod, VdtDes) VALUES (5, 'Ufficio')"));
    }
    // Every module the window serves.
    static constexpr int Moduli[] = {1, 3, 4, 5, 6, 7, 8, 9, 19, 20};
    // Tabs that can be chosen now, among the visible ones.
    QList<int> Selezionabili() const
    {
        QList<int> out;
        for (int i = 0; i < 12; ++i)
            if (f->SchedaVisibile(i) && f->SchedaSelezionabile(i)) out << i;
        return out;
    }
    QList<int> Visibili() const
    {
        QList<int> out;
        for (int i = 0; i < 12; ++i)
            if (f->SchedaVisibile(i)) out << i;
        return out;
    }
    void Scheda(int i) { f->SSTab->setCurrentIndex(i); }
};

} // namespace tavro::test
