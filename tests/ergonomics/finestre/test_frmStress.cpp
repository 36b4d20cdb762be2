// The stress window's company sheet: code entry, creation, save, cancel,
// the revision checks and the delete of the whole company across every
// table that carries a company code.
#include "company/dati/cAziende.h"
#include "core/modFunzioni.h"
#include "forms/SchedaAzienda.h"
#include "forms/TestoMessaggio.h"
#include "tests/ergonomics/finestre/stress_fixture.h"
#include "tests/support/documenti_finti.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Adds to the stress fixture the means to check a delete over the whole database. The tables are
// read from the schema, so a new table with a company-code column enters the delete tests without
// any change here.
class StressAzienda : public FinestraStress {
protected:
    // Every table with a company-code column, and that column.
    QList<QPair<QString, QString>> TabelleConDitta()
    {
        // Pairs of table and column. SQLite's own tables are left out by name, and a table with
        // two matching columns would give two pairs.
        QList<QPair<QString, QString>> out;
        auto rs = ConnessioneDati->Execute(QStringLiteral(
            "SELECT name AS N FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
        QStringList tabelle;
        for (; !rs.Eof(); rs.MoveNext()) tabelle << rs.Fields(0).toString();
        for (const QString& t : tabelle) {
            auto c = ConnessioneDati->Execute(QStringLiteral("SELECT name AS N FROM pragma_table_info('%1')").arg(t));
            for (; !c.Eof(); c.MoveNext()) {
                const QString col = c.Fields(0).toString();
                // Takes prefixed columns such as AmbiDittaCod. The bare DittaCod is the key of
                // Aziende, which RigheDi counts by itself.
                if (col.endsWith(QLatin1String("DittaCod")) && col != QLatin1String("DittaCod")) out << qMakePair(t, col);
            }
        }
        return out;
    }
    // Rows of the company in each of those tables.
    QList<long> RigheDi(int codice, const QList<QPair<QString, QString>>& tabelle)
    {
        // The first number is for Aziende and the others follow the order of tabelle, so the list
        // has tabelle.size() + 1 entries and two lists compare position by position.
        QList<long> n{Conta(QStringLiteral("Aziende WHERE DittaCod = %1").arg(codice))};
        for (const auto& [t, c] : tabelle) n << Conta(QStringLiteral("%1 WHERE %2 = %3").arg(t, c).arg(codice));
        return n;
    }
    // Creates the company and then one row in each table with nothing but the code filled in. This
    // works as long as no other column is mandatory without a default. Revisioni_Tavro gets a
    // second row, for module 4.
    void Riempi(int codice, const QList<QPair<QString, QString>>& tabelle)
    {
        NuovaAzienda(codice, QStringLiteral("Ditta %1").arg(codice));
        for (const auto& [t, c] : tabelle) Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, c).arg(codice));
        // Revisions of another module go too.
        Sql(QStringLiteral("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum) VALUES (%1, 4, 0)").arg(codice));
    }
};

TEST_F(StressAzienda, UnCodiceNuovoCreaLAziendaCheDopoIlSalvataggioEMemorizzata)
{
    Apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Stress da lavoro correlato"));
    // Until a company is open, its own tab is the only one that can be chosen.
    EXPECT_EQ(Selezionabili(), QList<int>{0});
    EXPECT_FALSE(f->cmdSalva->isEnabled());
    // An empty code cannot be left.
    EXPECT_FALSE(Codice(QString()));

    // Replies are queued before the action, since the question is asked and answered while the
    // code is being left.
    dialoghi.Rispondi(ui::vbYes);
    ASSERT_TRUE(Codice(QStringLiteral("7")));
    EXPECT_EQ(Testi().last(), QStringLiteral("Confermi la creazione dell'azienda?"));
    EXPECT_EQ(f->Azienda().TipoOper, ModClassi::tipoNuovo);
    // A company not stored yet has no lists.
    EXPECT_EQ(Selezionabili(), (QList<int>{0, 1, 6}));
    EXPECT_FALSE(f->cmdElimina->isEnabled());

    f->Scheda->txtRaso->LetText(QStringLiteral("Rossi Srl"));
    // The save is made from another tab on purpose: the name typed on the company sheet must be
    // stored all the same.
    Scheda(frmStress::SchedaRevisioni);
    f->cmdSalva->click();
    EXPECT_EQ(Conta(QStringLiteral("Aziende WHERE DittaCod = 7 AND DittaRaso = 'Rossi Srl'")), 1);
    // Nobody typed a revision: the first save writes "Emissione" for module 22 on its own.
    EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro WHERE ReviDittaCod = 7 AND ReviModulo = 22 AND "
                                   "ReviDes = 'Emissione'")),
              1);
    // Stored whatever the tab: a second save updates the same company.
    EXPECT_EQ(f->Azienda().TipoOper, ModClassi::tipoTrovato);
    EXPECT_EQ(f->Scheda->txtDesRev[0]->text(), QStringLiteral("Emissione"));
    EXPECT_EQ(Selezionabili(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    f->cmdSalva->click();
    EXPECT_EQ(Conta(QStringLiteral("Aziende")), 1);
    // The one dialog is the question about the creation; neither save showed anything.
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
}

TEST_F(StressAzienda, NuovoDaIlCodiceSuccessivoAlMaggiore)
{
    // The highest stored code is 4, so the new company must get 5.
    NuovaAzienda(4, QStringLiteral("Prima"));
    Apri();
    f->cmdNuovo->click();
    f->Scheda->txtRaso->LetText(QStringLiteral("Seconda"));
    f->cmdSalva->click();
    EXPECT_EQ(f->txtDittaCod->text(), QStringLiteral("5"));
    EXPECT_EQ(Conta(QStringLiteral("Aziende WHERE DittaCod = 5 AND DittaRaso = 'Seconda'")), 1);
    EXPECT_EQ(f->Azienda().TipoOper, ModClassi::tipoTrovato);
}

TEST_F(StressAzienda, LetturaMostraLAziendaConLeRevisioniDelModulo)
{
    Leggi(5);
    EXPECT_EQ(f->Scheda->txtRaso->text(), QStringLiteral("Ditta 5"));
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Ditta 5"));
    EXPECT_EQ(f->Scheda->txtDesAttivita->toPlainText(), QStringLiteral("Ciclo 5"));
    EXPECT_EQ(f->Scheda->txtDesRev[0]->text(), QStringLiteral("Emissione"));
    // Exactly one, so opening the company does not add a further first revision.
    EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro WHERE ReviDittaCod = 5 AND ReviModulo = 22")), 1);
    EXPECT_TRUE(f->cmdElimina->isEnabled());
    // The code stays locked while a company is open; another one can be entered only after this
    // one is left.
    EXPECT_FALSE(f->fraCodice->isEnabled());
    // Company commands only on the company's own tabs.
    Scheda(frmStress::SchedaAmbienti);
    EXPECT_FALSE(f->cmdSalva->isEnabled());
    EXPECT_TRUE(f->lblRaso->isVisible());
    Scheda(frmStress::SchedaRevisioni);
    EXPECT_TRUE(f->cmdSalva->isEnabled());
    // Labels count from zero like the rows, so index 5, the last of the six, reads "05".
    EXPECT_EQ(f->Scheda->lblRev[5]->text(), QStringLiteral("05"));
}

TEST_F(StressAzienda, AnnullaChiedeSeModificataEPulisceAncheCicloECaselle)
{
    Leggi(5);
    // A box on another tab is ticked so that the cancel has something to clear outside the company
    // sheet.
    f->Lavoratori->chkPrimoSoccorso->setChecked(true);
    f->Scheda->txtInd[0]->LetText(QStringLiteral("Via Roma 1"));
    // The signal is sent by hand after LetText, and it is this change that marks the window as
    // modified.
    emit f->Scheda->txtInd[0]->Cambia();
    EXPECT_TRUE(f->Modificato);
    // With unsaved changes the other tabs are closed, so the company has to be saved or cancelled
    // first.
    EXPECT_EQ(Selezionabili(), QList<int>{0});

    dialoghi.Rispondi(ui::vbNo);
    f->cmdAnnulla->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, ModSicurCant::TestoMessaggio(107));
    // The second button is the default, so pressing Enter means No and keeps the changes.
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbInformation);
    EXPECT_EQ(f->Azienda().TipoOper, ModClassi::tipoTrovato);

    dialoghi.Rispondi(ui::vbYes);
    f->cmdAnnulla->click();
    EXPECT_EQ(f->Azienda().TipoOper, ModClassi::tipoNessuna);
    EXPECT_TRUE(f->txtDittaCod->text().isEmpty());
    EXPECT_TRUE(f->Scheda->txtDesAttivita->toPlainText().isEmpty());
    EXPECT_FALSE(f->Lavoratori->chkPrimoSoccorso->isChecked());
    // The address was typed but never stored, so the column is still null.
    EXPECT_EQ(Conta(QStringLiteral("Aziende WHERE DittaInd IS NULL")), 1);
}

TEST_F(StressAzienda, EliminaOgniRigaDellAziendaInOgniTabellaELasciaLeAltre)
{
    const auto tabelle = TabelleConDitta();
    // The company's own tables and every other one that carries its code.
    for (const char* t : {"Ambienti", "Lavoratori_Tavro", "Gruppi_Stress", "Questionari", "Revisioni_Tavro",
                          "SorgentiRumore", "Lavoratori_MMC", "Sostanze_IndGrav", "Fattori_Rischio"}) {
        EXPECT_TRUE(std::any_of(tabelle.begin(), tabelle.end(), [t](const auto& p) { return p.first == QLatin1String(t); }))
            << t;
    }
    // Both companies get the same rows, so a delete that forgot its condition on the code would
    // show up in the counts of company 6.
    Riempi(5, tabelle);
    Riempi(6, tabelle);
    const QList<long> altra = RigheDi(6, tabelle);
    Apri();
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    f->Scheda->txtDesAttivita->setPlainText(QStringLiteral("Ciclo 5"));

    // The No comes first, to see that the question alone removes nothing.
    dialoghi.Rispondi(ui::vbNo);
    f->cmdElimina->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("La procedura cancellerà tutti i dati relativi all'azienda in gestione. \n"
                             " Confermi l'eliminazione della Ditta selezionata? "));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    EXPECT_EQ(Conta(QStringLiteral("Aziende WHERE DittaCod = 5")), 1);

    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    // One zero for Aziende and one for each pair, the layout RigheDi returns.
    EXPECT_EQ(RigheDi(5, tabelle), QList<long>(tabelle.size() + 1, 0));
    EXPECT_EQ(RigheDi(6, tabelle), altra);
    EXPECT_EQ(f->Azienda().TipoOper, ModClassi::tipoNessuna);
    EXPECT_TRUE(f->Scheda->txtDesAttivita->toPlainText().isEmpty());
    // Just the two questions: a delete that succeeds shows no message of its own.
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
}

TEST_F(StressAzienda, EliminazioneFallitaNonTogliNullaELaFinestraRestaSullAzienda)
{
    const auto tabelle = TabelleConDitta();
    Riempi(5, tabelle);
    Apri();
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    // Counted once the company is open, so the delete is the only action between the two counts.
    const QList<long> prima = RigheDi(5, tabelle);
    // One refusing table is enough. Rows already removed from the others must come back, which the
    // comparison with prima checks table by table.
    Rifiuta(QStringLiteral("Questionari"), QStringLiteral("DELETE"));
    // Two replies in the order of the dialogs: Yes to the question, OK to the error.
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdElimina->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Eliminazione ditta"));
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbCritical);
    EXPECT_EQ(RigheDi(5, tabelle), prima);
    EXPECT_EQ(f->Azienda().TipoOper, ModClassi::tipoTrovato);
    EXPECT_EQ(f->Scheda->txtRaso->text(), QStringLiteral("Ditta 5"));
}

// Revision rows typed on the revisions tab and saved with the company.
struct CasoRevisioni {
    const char* nome;
    // At most six pairs are used, the number of rows on the tab; rows beyond the list are emptied.
    QList<QPair<QString, QString>> righe; // description, date
    QString messaggio;                    // empty: saved
};

TEST_F(StressAzienda, ControlloDelleRevisioni)
{
    const QString errate = QStringLiteral("Dati revisioni errati o incongruenti");
    const QString date = ModSicurCant::TestoMessaggio(104);
    // Equal dates pass, and a row with only one of its two texts is refused. The last case has
    // rising dates but an empty row between them, and is refused with the message about dates.
    const CasoRevisioni casi[] = {
        {"in ordine", {{"Emissione", "10/01/2026"}, {"Agg.", "10/02/2026"}}, {}},
        {"date uguali", {{"Emissione", "10/01/2026"}, {"Agg.", "10/01/2026"}}, {}},
        {"descrizione senza data", {{"Emissione", "10/01/2026"}, {"Agg.", ""}}, errate},
        {"data senza descrizione", {{"Emissione", "10/01/2026"}, {"", "10/02/2026"}}, errate},
        {"data precedente", {{"Emissione", "10/03/2026"}, {"Agg.", "10/02/2026"}}, date},
        {"dopo una riga vuota", {{"Emissione", "10/01/2026"}, {"", ""}, {"Agg.", "10/02/2026"}}, date},
    };
    // The company is read once and the cases follow each other on the same window, so each starts
    // from the rows stored by the last case that was saved.
    Leggi(5);
    Scheda(frmStress::SchedaRevisioni);
    for (const CasoRevisioni& c : casi) {
        // All six rows are written each time, the unused ones with empty text, so that nothing
        // typed for the previous case remains.
        for (size_t i = 0; i < 6; ++i) {
            const bool riga = int(i) < c.righe.size();
            f->Scheda->txtDesRev[i]->LetText(riga ? c.righe[int(i)].first : QString());
            f->Scheda->txtDataRev[i]->LetText(riga ? c.righe[int(i)].second : QString());
        }
        const long prima = Conta(QStringLiteral("Revisioni_Tavro WHERE ReviModulo = 22"));
        // The list of dialogs grows from case to case, so the checks compare with its size before
        // the click.
        const size_t mostrati = dialoghi.Mostrati().size();
        // A reply is queued just for the cases that must show a message; one left over would
        // answer a dialog of a later case.
        if (!c.messaggio.isEmpty()) dialoghi.Rispondi(ui::vbOK);
        f->cmdSalva->click();
        if (c.messaggio.isEmpty()) {
            EXPECT_EQ(dialoghi.Mostrati().size(), mostrati) << c.nome;
            // The rows of the module are replaced and not added to: both accepted cases leave 2,
            // though the second starts from the 2 of the first.
            EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro WHERE ReviModulo = 22")), c.righe.size()) << c.nome;
        } else {
            ASSERT_EQ(dialoghi.Mostrati().size(), mostrati + 1) << c.nome;
            EXPECT_EQ(dialoghi.Mostrati().back().testo, c.messaggio) << c.nome;
            EXPECT_EQ(Conta(QStringLiteral("Revisioni_Tavro WHERE ReviModulo = 22")), prima) << c.nome;
        }
    }
}

TEST_F(StressAzienda, GeneraDocConsegnaLAziendaAllaFinestraDelDocumento)
{
    Leggi(5);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdGeneraDoc->click();
    EXPECT_EQ(Testi().last(), QStringLiteral("La generazione del documento non è ancora disponibile."));

    QPointer<tavro::test::DocumentoAziendaFinto> documento;
    // The first function creates the window and the second receives it in place of showing it. The
    // cast is valid because the creator makes exactly that type.
    Registra(
        QStringLiteral("frmGeneraDocTavro"), [] { return new tavro::test::DocumentoAziendaFinto; },
        [&documento](QWidget* w) { documento = static_cast<tavro::test::DocumentoAziendaFinto*>(w); });
    tavro::test::DocumentoAziendaFinto::Pubblica();
    f->cmdGeneraDoc->click();
    ASSERT_TRUE(documento);
    // Compares addresses: the document works on the window's own company object and not on a copy.
    EXPECT_EQ(documento->azienda, &f->Azienda());
    // The test received the document, so it deletes it, while the company it points to still
    // exists.
    delete documento.data();
}

} // namespace
