/*
 * Shows a site's time chart with its title, dates and duration above it. CaricaPeriodo finds the
 * period, CaricaAttivita supplies the bars, and DisegnaCrono asks the chart to draw what they have
 * set. CantCod and PrincCod must be set before loading, since they select the rows. ModuloCorrente
 * decides the source of the period: with 2 it is worked out from the activities, otherwise it
 * comes from the open site window or, without one, from the site's row.
 */
#include "siteplan/finestre/FinestraCrono.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"
#include "platform/regional/regional.h"
#include "site/dati/ICantiereAperto.h"
#include "site/dati/cCantieri.h"
#include "siteplan/dati/AttivitaCrono.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Text that is not a date gives an invalid QDate, which CaricaPeriodo later treats as a missing
// period.
QDate Data(const QString& testo)
{
    const auto d = platform::regional::TestoAData(testo);
    return d ? d->date() : QDate();
}

// The first date a statement reads, or none.
QDate PrimaData(const QString& sql, const QVariantList& parametri)
{
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, parametri);
    // A null field also becomes an invalid date, so no row and no date look the same to the
    // caller.
    return rs.Eof() ? QDate() : rs.Fields(0).toDate();
}

} // namespace

FinestraCrono::FinestraCrono(Grafici::GraficoCrono::Tipo tipo, const QString& titolo, QWidget* parent)
    : QDialog(parent), pibcrono(new Grafici::GraficoCrono(tipo, this)), Label2(new QLabel(QStringLiteral("Cantiere  --->"), this)),
      lblTitolo(new QLabel(this)), lblDataIniCant(new QLabel(this)), lblDataFineCant(new QLabel(this)),
      lblGiorniCant(new QLabel(this)), pulsanti_(new QHBoxLayout)
{
    setWindowTitle(titolo);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblDataIniCant->setObjectName(QStringLiteral("lblDataIniCant"));
    lblDataFineCant->setObjectName(QStringLiteral("lblDataFineCant"));
    lblGiorniCant->setObjectName(QStringLiteral("lblGiorniCant"));
    QFont grassetto = lblTitolo->font();
    grassetto.setBold(true);
    lblTitolo->setFont(grassetto);
    for (QLabel* l : {lblDataIniCant, lblDataFineCant}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignCenter);
    }
    auto* colonna = new QVBoxLayout(this);
    auto* titoli = new QHBoxLayout;
    titoli->addWidget(Label2);
    titoli->addWidget(lblTitolo, 1);
    colonna->addLayout(titoli);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(lblDataIniCant);
    periodo->addWidget(lblDataFineCant);
    periodo->addSpacing(20);
    periodo->addWidget(lblGiorniCant, 1);
    colonna->addLayout(periodo);
    colonna->addWidget(pibcrono);
    // The button row is still empty here; buttons added to pulsanti_ later appear below the chart.
    colonna->addLayout(pulsanti_);
    setSizeGripEnabled(false);
}

// Returns null when no such window is open, which sends CaricaPeriodo to the database.
ICantiereAperto* FinestraCrono::FinestraCantiere() { return RegistroFinestre::Aperta<ICantiereAperto>(); }

QString FinestraCrono::TestoGiorni() const { return QStringLiteral("Giorni durata cantiere : ") + QString::number(giorni_); }

// Returns true only when the chart has a period to draw on. Either way the labels and the chart
// are brought in line with the result, so a failed load does not leave the previous site's period
// on screen.
bool FinestraCrono::CaricaPeriodo()
{
    QString titolo;
    try {
        if (ModuloCorrente == 2) {
            // Undated activities take no part: one of them must not blank the period.
            const QVariantList chiave{CantCod, PrincCod};
            // Start and end are sought separately and may belong to different activities: one from
            // 1 to 10 March and one from 5 to 20 March give a period from 1 to 20 March.
            inizio_ = PrimaData(QStringLiteral("Select Top 1 AttiDataIni FROM Attivita_di_cantiere Where AttiCantCod = ? "
                                               "And AttiImprPrinc = ? And AttiDataIni Is Not Null Order by AttiDataIni "),
                                chiave);
            fine_ = PrimaData(QStringLiteral("Select Top 1 AttiDataFine FROM Attivita_di_cantiere Where AttiCantCod = ? "
                                             "And AttiImprPrinc = ? And AttiDataFine Is Not Null Order by AttiDataFine Desc "),
                              chiave);
            // GiorniPeriodo is called only with two valid dates; a duration of 0 makes the period
            // invalid below.
            giorni_ = inizio_.isValid() && fine_.isValid() ? Grafici::GiorniPeriodo(inizio_, fine_) : 0;
        }
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        // All three values are reset together, because the start may have been read before the
        // query for the end failed.
        inizio_ = fine_ = QDate();
        giorni_ = 0;
    }
    // An open site window takes precedence over the stored row, so the chart agrees with what that
    // window reports. The title comes from here for module 2 as well, while its dates stay those
    // of the activities.
    if (ICantiereAperto* cantiere = FinestraCantiere()) {
        titolo = cantiere->NomeCantiere();
        if (ModuloCorrente != 2) {
            const ICantiereAperto::Periodo periodo = cantiere->PeriodoMostrato();
            inizio_ = Data(periodo.inizio);
            fine_ = Data(periodo.fine);
            giorni_ = long(modFunzioni::ValoreVal(periodo.giorni));
        }
    } else {
        cCantieri riga;
        // The module is set on the record before Leggi is called, together with the site's code as
        // key.
        riga.ReviModulo = qint16(ModuloCorrente);
        if (riga.Leggi(QString::number(CantCod), 0)) {
            titolo = riga.CantRaso;
            if (ModuloCorrente != 2) {
                inizio_ = Data(riga.CantDataIniLav);
                fine_ = Data(riga.CantDataFineLav);
                giorni_ = riga.CantGiorniCantiere;
            }
        }
    }
    // The duration is tested apart from the dates because outside module 2 it is a value of its
    // own, not computed from them: two good dates with 0 days still give no chart.
    periodoValido_ = inizio_.isValid() && fine_.isValid() && giorni_ > 0;
    lblTitolo->setText(titolo);
    lblGiorniCant->setText(TestoGiorni());
    if (!periodoValido_) {
        lblDataIniCant->clear();
        lblDataFineCant->clear();
        // An empty period replaces the earlier one before the warning is set, so the old scale is
        // not kept behind the message.
        pibcrono->ImpostaPeriodo(QDate(), 0);
        pibcrono->Avviso(ModuloCorrente == 2 ? QStringLiteral("Nessuna attività con le date di inizio e di fine: "
                                                              "il cronoprogramma non può essere disegnato.")
                                             : QStringLiteral("Periodo durata cantiere non indicato: "
                                                              "il cronoprogramma non può essere disegnato."));
        return false;
    }
    lblDataIniCant->setText(platform::regional::DataATesto(inizio_));
    lblDataFineCant->setText(platform::regional::DataATesto(fine_));
    // Removes the warning that an earlier failed load may have left.
    pibcrono->Avviso(QString());
    pibcrono->ImpostaPeriodo(inizio_, giorni_);
    return true;
}

// Converts the activities of the site and principal contractor into the chart's rows, with the
// code turned into text. It does not draw; DisegnaCrono has to be called afterwards.
void FinestraCrono::CaricaAttivita()
{
    std::vector<Grafici::AttivitaCrono> righe;
    try {
        // The whole list is loaded before the first row is added, so a failed load leaves the list
        // empty and the chart is cleared.
        for (const ModCrono::AttivitaCrono& a : ModCrono::CaricaAttivitaCrono(CantCod, PrincCod))
            righe.push_back({QString::number(a.AttiCod), a.AttiDes, a.AttiDataIni, a.AttiDataFine, a.colore});
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    // The count is taken before the move below, after which the vector's size can no longer be
    // relied on.
    MaxAttLette = qint32(righe.size());
    // Fewer activities than the last load leave no rows behind.
    pibcrono->ImpostaAttivita(std::move(righe));
}

// To be called after the two loads, as neither of them starts the drawing itself.
void FinestraCrono::DisegnaCrono() { pibcrono->DisegnaCrono(); }
