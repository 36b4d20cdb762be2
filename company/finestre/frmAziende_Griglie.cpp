// The grids of the company window: their columns and the reload of each
// from the company's rows.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Vibrazioni.h"
#include "company/finestre/frmAziende_Macchinari.h"
#include "company/finestre/frmAziende_Postazioni.h"
#include "company/finestre/frmAziende_Sostanze.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using modFunzioni::Px;
using namespace ControlliScheda;

void frmAziende::ImpostaGriglie()
{
    ImpostaColonne(GridAmbi, {{"AmbiId", "Codice", 800}, {"AmbiDes", "Ambiente di lavoro", 2900}, {"AmbiAtt", "Descrizione attività", 3600}});
    Macchinari->ImpostaCampi();
    Sostanze->ImpostaCampi();
    Postazioni->ImpostaCampi();
    ImpostaColonne(GridLavo, {{"LavoId", "Codice", 800},
                              {"LavoRaso", "Nominativo", 2900},
                              {"LavoMans", "Mansione", 2200},
                              {"LavoRischioChimico", "Valutazione", 1300},
                              {"LavoPrimoSoccorso", "Soccorso", 1050},
                              {"LavoPrevIncendi", "Incendi", 1050},
                              {"LavoLpeakMax", "Lpeak", 800},
                              {"ValoreLex", "  Lex", 800},
                              {"LavoA8MB", "A(8) MB", 950},
                              {"LAVOA8CI", "A(8) CI", 950},
                              {"LammIndiceNiosh", "I.R. Niosh", 1150},
                              {"LammAreaNiosh", "     Area", 900},
                              {"LammIndiceMaxSnook", "I.R. Snook", 1200},
                              {"LammAreaSnook", "     Area", 900},
                              {"LammIndiceOcra", "I.R. Ocra", 1150},
                              {"LammAreaOcra", "     Area", 900},
                              {"LavoTempoVdt", "Tempo", 800},
                              {"LavoRischioVdt", "    Rischio", 1150},
                              {"LavoAbpMB", "AbP MB", 950},
                              {"LavoAbpCI", "Abp CI", 950}});
}

void frmAziende::GrigliaAmbi()
{
    TestoSQL = QStringLiteral("Select AmbiId, AmbiDes, AmbiAtt FROM Ambienti Where AmbiDittaCod = ") +
               QString::number(qint64(modFunzioni::ValoreVal(txtDittaCod->text()))) + QStringLiteral(" Order by AmbiId ");
    ModClassi::CaricaGriglia(GridAmbi, TestoSQL, 0);
}

void frmAziende::GrigliaAttr() { Macchinari->Carica(CodiceDitta()); }

void frmAziende::GrigliaLavo()
{
    const QString ditta = QString::number(qint64(modFunzioni::ValoreVal(txtDittaCod->text())));
    QString filtro;
    if (!chkTuttiLavo->isChecked()) {
        const QModelIndex r = GridAmbi->currentIndex();
        const QVariant ambiente = r.isValid() ? GridAmbi->model()->index(r.row(), 0).data() : QVariant();
        filtro = QStringLiteral(" And LavoAmbiId = ") + QString::number(qint64(modFunzioni::ValoreVal(ambiente)));
    }
    TestoSQL = QStringLiteral(
                   "Select LavoId, LavoRaso, LavoMans, LavoPrimoSoccorso, LavoPrevIncendi, LavoRischioChimico, "
                   "LavoLpeakMax, LavoA8MB, LavoA8CI, LavoAbpMB, LavoAbpCI, LavoTempoVdt, LavoRischioVdt, "
                   "LammIndiceOcra, LammAreaOcra, "
                   "IIf([LavoValRumore]='G',[LavoLexd1]+[LavoElexd1],[LavoLexw]+[LavoElexw]) AS ValoreLex, "
                   "LammIndiceNiosh, LammAreaNiosh, LammIndiceMaxSnook, LammAreaSnook, LammPesoIndRischio "
                   "FROM Lavoratori_Tavro LEFT JOIN Lavoratori_MMC ON Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId "
                   " Where LavoDittaCod = ") +
               ditta + filtro + QStringLiteral(" Order by LavoId ");
    ModClassi::CaricaGriglia(GridLavo, TestoSQL, 0);
    lblTotaleLav->clear();
    try {
        if (!ConnessioneDati) return;
        TestoSQL = QStringLiteral("Select Count(LavoId) as TotLavoratori  FROM Lavoratori_Tavro Where LavoDittaCod = ") +
                   ditta + filtro;
        platform::db::Recordset rs = ConnessioneDati->Execute(TestoSQL);
        if (!rs.Eof())
            lblTotaleLav->setText(QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("TotLavoratori"))))));
    } catch (const platform::Errore&) {
    }
}

void frmAziende::GrigliaSoru() { Rumore->Carica(CodiceDitta()); }

void frmAziende::GrigliaSovi() { Vibrazioni->Carica(CodiceDitta()); }

void frmAziende::GrigliaSost() { Sostanze->Carica(CodiceDitta()); }

void frmAziende::GrigliaVdt() { Postazioni->Carica(CodiceDitta()); }
