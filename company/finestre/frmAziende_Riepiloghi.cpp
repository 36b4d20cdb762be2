// The risk summaries of the measures tab: from the workers' stored results,
// which entries (chemical kinds, noise and vibration bands, manual-handling
// areas) occur in the company, and the states of the entry buttons.
#include "company/finestre/frmAziende_Misure.h"

#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/usrText.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Runs a summary query; false, after the warning, when it failed. The
// summaries read each distinct set of values once: a large company has
// many workers with the same results (text compared as stored).
bool Leggi(const QString& sql, platform::db::Recordset& rs)
{
    // A database error ends here. The callers then return before PrimaVoceDisponibile, so
    // VoceMisure keeps its earlier value.
    try {
        rs = ModClassi::Connessione().Execute(sql);
        return true;
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return false;
    }
}

// Turns a band letter into a button index: "A" gives 0 and "D" gives 3. An empty or longer text, a
// lower-case letter or "E" gives -1, which SegnaVoce ignores.
int Lettera(const QString& lettera)
{
    if (lettera.size() != 1) return -1;
    const int i = lettera.at(0).unicode() - u'A';
    return i >= 0 && i <= 3 ? i : -1;
}

} // namespace

qint32 PaginaMisure::CodiceDitta() const { return qint32(Finestra().CodiceRecord()); }

// Modules 6, 19 and 20 share one bar. In a module without a bar the list is empty, so the loops
// over it do nothing.
QList<QPushButton*> PaginaMisure::PulsantiVoci() const
{
    switch (ModuloCorrente) {
    case 3: return {cmdMisurePrev.begin(), cmdMisurePrev.end()};
    case 4: return {cmdFasciaRum.begin(), cmdFasciaRum.end()};
    case 5: return {cmdFasciaVib.begin(), cmdFasciaVib.end()};
    case 6:
    case 19:
    case 20: return {cmdArea.begin(), cmdArea.end()};
    default: return {};
    }
}

// Has to keep the same cases, order and lengths as PulsantiVoci: AzzeraVoci and SegnaVoce use a
// button's index here without checking it again.
QList<QLabel*> PaginaMisure::FigureVoci() const
{
    switch (ModuloCorrente) {
    case 3: return {PicChim.begin(), PicChim.end()};
    case 4: return {PicRum.begin(), PicRum.end()};
    case 5: return {PicVib.begin(), PicVib.end()};
    case 6:
    case 19:
    case 20: return {PicArea.begin(), PicArea.end()};
    default: return {};
    }
}

void PaginaMisure::AzzeraVoci()
{
    const QList<QPushButton*> pulsanti = PulsantiVoci();
    const QList<QLabel*> figure = FigureVoci();
    for (int i = 0; i < pulsanti.size(); ++i) {
        // Tag remembers whether the entry occurs. The enabled state cannot, because the entry
        // being shown is disabled as well.
        pulsanti[i]->setProperty("Tag", QString());
        figure[i]->hide();
        pulsanti[i]->setEnabled(false);
    }
}

// May be called repeatedly for one entry, as different rows often fall in the same band. The range
// test also drops a "D" (index 3) on the three-button vibration bar.
void PaginaMisure::SegnaVoce(int i)
{
    const QList<QPushButton*> pulsanti = PulsantiVoci();
    if (i < 0 || i >= pulsanti.size()) return;
    pulsanti[i]->setEnabled(true);
    pulsanti[i]->setProperty("Tag", QStringLiteral("1"));
    FigureVoci()[i]->show();
}

// Goes by the enabled state, so it has to run after the SegnaVoce calls and before
// AbilitaPulsantiVoci disables the entry shown. With entries 1 and 3 marked it picks 1; with none
// marked VoceMisure is left alone.
void PaginaMisure::PrimaVoceDisponibile()
{
    const QList<QPushButton*> pulsanti = PulsantiVoci();
    for (int i = 0; i < pulsanti.size(); ++i) {
        if (pulsanti[i]->isEnabled()) {
            VoceMisure = short(i);
            return;
        }
    }
}

void PaginaMisure::RiepilogoChimico()
{
    AzzeraVoci();
    // The first chemical entry is offered whatever the workers' results are, even when the query
    // fails; the rows can only add the second.
    SegnaVoce(0);
    platform::db::Recordset rs;
    const QString sql = QStringLiteral("SELECT DISTINCT LavoRischioChimico From ") + QStringLiteral("Lavoratori_Tavro") +
                        QStringLiteral(" WHERE LavoDittaCod = ") + QString::number(CodiceDitta()) +
                        QStringLiteral(" And LavoRischioChimico <> '' ");
    if (!Leggi(sql, rs)) return;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString classe = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("LavoRischioChimico"))).toUpper();
        if (classe == QLatin1String("NON BASSO") || classe == QLatin1String("CANCEROGENO")) SegnaVoce(1);
    }
    PrimaVoceDisponibile();
}

void PaginaMisure::RiepilogoRumore()
{
    AzzeraVoci();
    platform::db::Recordset rs;
    // The binary collation keeps values that differ only in case as separate rows, and the alias
    // keeps the column's name in the result.
    const QString sql =
        QStringLiteral("SELECT DISTINCT LavoValRumore COLLATE BINARY AS LavoValRumore, Lavolexd1, LavoELexd1, LavoLexw, "
                       "LavoElexW, LavoLPeakMax From ") +
        QStringLiteral("Lavoratori_Tavro") + QStringLiteral(" WHERE LavoDittaCod = ") + QString::number(CodiceDitta()) +
        QStringLiteral(" And (LavoValRumore = 'G' or LavoValRumore = 'S') ");
    if (!Leggi(sql, rs)) return;
    // The band is worked out from the row's values, then its letter becomes the entry.
    for (; !rs.Eof(); rs.MoveNext()) SegnaVoce(Lettera(ModTAVRO::FasciaRumoreRegistrata(rs).lettera));
    PrimaVoceDisponibile();
}

void PaginaMisure::RiepilogoVibrazioni()
{
    AzzeraVoci();
    platform::db::Recordset rs;
    const QString sql = QStringLiteral("SELECT DISTINCT LavoA8Mb, LavoA8Ci, LavoAbpMb, LavoAbpCi From ") +
                        QStringLiteral("Lavoratori_Tavro") + QStringLiteral(" WHERE LavoDittaCod = ") +
                        QString::number(CodiceDitta());
    if (!Leggi(sql, rs)) return;
    for (; !rs.Eof(); rs.MoveNext()) {
        auto valore = [&rs](const char* campo) { return modFunzioni::ValoreDouble(rs.Fields(QLatin1String(campo))); };
        // Each row is judged twice, on its MB and its CI values, and both bands are marked:
        // letters "A" and "C" light entries 0 and 2.
        SegnaVoce(Lettera(ModTAVRO::FasciaVibrazioniMB(valore("LavoA8MB"), valore("LavoAbpMB"))));
        SegnaVoce(Lettera(ModTAVRO::FasciaVibrazioniCI(valore("LavoA8CI"), valore("LavoAbpCI"))));
    }
    PrimaVoceDisponibile();
}

void PaginaMisure::RiepilogoMMC()
{
    AzzeraVoci();
    QString colonna;
    // Each of the three modules keeps its area in its own column. The name comes from this fixed
    // list, so it can be joined into the SQL as it is.
    switch (ModuloCorrente) {
    case 6: colonna = QStringLiteral("LammAreaNiosh"); break;
    case 19: colonna = QStringLiteral("LammAreaSnook"); break;
    case 20: colonna = QStringLiteral("LammAreaOcra"); break;
    default: return;
    }
    platform::db::Recordset rs;
    const QString sql = QStringLiteral("SELECT DISTINCT ") + colonna + QStringLiteral(" as Area from ") +
                        QStringLiteral("Lavoratori_MMC") + QStringLiteral(" WHERE ") + colonna +
                        QStringLiteral(" <> '' AND LammDittaCod = ") + QString::number(CodiceDitta());
    if (!Leggi(sql, rs)) return;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString area = modFunzioni::NullAStringa(rs.Fields(QStringLiteral("Area"))).trimmed();
        // Four areas map onto three buttons, red and black sharing the last. Case matters here,
        // unlike in RiepilogoChimico, and any other text marks nothing.
        if (area == QLatin1String("Area Verde")) SegnaVoce(0);
        else if (area == QLatin1String("Area Gialla")) SegnaVoce(1);
        else if (area == QLatin1String("Area Rossa") || area == QLatin1String("Area Nera")) SegnaVoce(2);
    }
    PrimaVoceDisponibile();
}

// Rebuilds the states from the Tags, then disables the entry shown. With Tags on 0 and 2 and
// indice 2, only button 0 stays clickable; an indice outside the bar leaves both clickable.
void PaginaMisure::AbilitaPulsantiVoci(int indice)
{
    const QList<QPushButton*> pulsanti = PulsantiVoci();
    for (QPushButton* b : pulsanti) b->setEnabled(!b->property("Tag").toString().isEmpty());
    if (indice >= 0 && indice < pulsanti.size()) pulsanti[indice]->setEnabled(false);
}

// These four names do the same thing: the bar acted on follows ModuloCorrente, not the method
// called.
void PaginaMisure::AbilitaPulsantiMisure(int indice) { AbilitaPulsantiVoci(indice); }
void PaginaMisure::AbilitaPulsantiRumore(int indice) { AbilitaPulsantiVoci(indice); }
void PaginaMisure::AbilitaPulsantiVibrazioni(int indice) { AbilitaPulsantiVoci(indice); }
void PaginaMisure::AbilitaPulsantiArea(int indice) { AbilitaPulsantiVoci(indice); }
