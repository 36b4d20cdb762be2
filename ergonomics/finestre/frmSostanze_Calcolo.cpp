// The substance window: the choices of the evaluation and the computations
// that follow each of them. Before the load has made the record object, a
// choice changes nothing.
#include "ergonomics/dati/cSostanze.h"
#include "ergonomics/finestre/frmSostanze.h"
#include "platform/regional/regional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using CalcoliSostanze::Lista;

// Runs for the user's choice and for the one restored by CaricaSostanza. If ValoreFattore gives no
// value for the position, the previous SostIfuVal stays.
void frmSostanze::optIfu_Click(int indice)
{
    if (!sostanza_) return;
    cSostanze& s = *sostanza_;
    s.SostIfu = qint16(indice);
    if (auto v = CalcoliSostanze::ValoreFattore(Lista::Frequenza, indice)) s.SostIfuVal = *v;
    FrequenzaScelta = true;
    CalcolaRischio();
}

// Receives 0 for the estimated method and 1 for the measured one. The method must be written to
// the record before the exposure level is recomputed, since the level depends on it.
void frmSostanze::OptRischio_Click(int indice)
{
    if (!sostanza_) return;
    cSostanze& s = *sostanza_;
    s.SostCalcoloRischio = qint16(indice);
    fraStimato->setVisible(indice == 0);
    fraMisurato->setVisible(indice == 1);
    // The level, the index and the class follow the method at once, so that
    // nothing of the other method is stored.
    s.Indice_LivEsposizione();
    CalcolaRischio();
}

// Reads the position from the combo box, not from the signal, and stores both the position, which
// reselects the item at the next load, and the factor's value, which the computation uses. Without
// a value for the position, only the position changes.
void frmSostanze::Lista_Click(Lista lista)
{
    if (!sostanza_) return;
    cSostanze& s = *sostanza_;
    const int posizione = ListaDi(lista)->currentIndex();
    const auto valore = CalcoliSostanze::ValoreFattore(lista, posizione);
    // Each value property brings the exposure level into line when set.
    switch (lista) {
    case Lista::Quantita:
        if (valore) s.SostIleVal = *valore;
        s.SostIle = qint16(posizione);
        break;
    case Lista::Stato:
        if (valore) s.SostSfVal = *valore;
        s.SostSf = qint16(posizione);
        break;
    case Lista::Impianto:
        if (valore) s.SostTiVal = *valore;
        s.SostTi = qint16(posizione);
        break;
    case Lista::Processo:
        if (valore) s.SostTpVal = *valore;
        s.SostTp = qint16(posizione);
        break;
    case Lista::Dispositivi:
        if (valore) s.SostDptVal = *valore;
        s.SostDpt = qint16(posizione);
        break;
    case Lista::Contatto:
        if (valore) s.SostPccVal = *valore;
        s.SostPcc = qint16(posizione);
        break;
    case Lista::Misurato:
        if (valore) s.SostLiMiVal = *valore;
        s.SostLiMi = qint16(posizione);
        break;
    case Lista::Frequenza:
        return;
    }
    CalcolaRischio();
}

// Turns a change of row into a tick only when check state and mark differ: ticking a row gives 1
// against 0, so the mark becomes 1 and the figures follow.
void frmSostanze::LView_ItemCheck(QTreeWidgetItem* riga)
{
    if (spuntaDaCaricamento_ || !riga) return;
    const int segno = riga->checkState(0) == Qt::Checked ? 1 : 0;
    // Other changes of the row (its mark, its texts) are no tick.
    if (riga->data(0, RuoloSpuntato).toInt() == segno) return;
    // Writing the mark changes the row again; blocking the signals keeps that from re-entering
    // this handler.
    const QSignalBlocker blocco(LView);
    riga->setData(0, RuoloSpuntato, segno);
    CalcolaIndiceGravita();
    CalcolaRischio();
}

// Passes every row on, ticked or not, with its mark as a flag. The mark is read rather than the
// check box, so it must be up to date before this runs.
void frmSostanze::CalcolaIndiceGravita()
{
    if (!sostanza_) return;
    QVector<CalcoliSostanze::ParametroGravita> parametri;
    parametri.reserve(LView->topLevelItemCount());
    for (int i = 0; i < LView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = LView->topLevelItem(i);
        parametri.push_back({r->text(0), r->data(0, RuoloValore).toDouble(), r->data(0, RuoloSpuntato).toInt() == 1});
    }
    const CalcoliSostanze::Gravita g = CalcoliSostanze::CalcolaIndiceGravita(parametri);
    GravitaPresente = g.presente;
    SostanzaCancerogena = g.cancerogena;
    IndiceGravita = g.indice;
    sostanza_->SostIGVal = g.indice;
}

// Common end of every choice. It emits the figures on each call, even when none has changed.
void frmSostanze::CalcolaRischio()
{
    if (!sostanza_) return;
    cSostanze& s = *sostanza_;
    // Must come first: it refreshes SostIGVal and SostanzaCancerogena, both used below.
    CalcolaIndiceGravita();
    bool fatto = false;
    // Box 0 is left out: it does not count as a fact.
    for (int i = 1; i <= 5; ++i) fatto = fatto || chkVal[size_t(i)]->isChecked();
    const CalcoliSostanze::Rischio r =
        CalcoliSostanze::CalcolaRischio(s.SostLivEsp, s.SostIfuVal, s.SostIGVal, SostanzaCancerogena, fatto);
    s.SostIndicaRischio = r.indice;
    s.SostClasseRischio = r.classe;
    using platform::regional::NumeroATesto;
    emit RischioCalcolato(NumeroATesto(s.SostIfuVal), NumeroATesto(s.SostLivEsp), NumeroATesto(s.SostIGVal),
                          NumeroATesto(s.SostIndicaRischio), s.SostClasseRischio);
}

// Box 0 excludes the other five: a change of it, in either direction, unticks them, and they stay
// disabled while it is ticked.
void frmSostanze::chkVal_Click(int indice)
{
    if (indice == 0) {
        const bool datiMancanti = chkVal[0]->isChecked();
        for (int i = 1; i <= 5; ++i) {
            chkVal[size_t(i)]->setChecked(false);
            chkVal[size_t(i)]->setEnabled(!datiMancanti);
        }
    }
    // Counted after the clearing above. With box 3 ticked, ticking box 0 unticks box 3, so no fact
    // remains, tabs 1 to 3 are enabled and the message is hidden.
    bool fatto = false;
    for (int i = 1; i <= 5; ++i) fatto = fatto || chkVal[size_t(i)]->isChecked();
    // A fact of the preliminary evaluation makes the quantitative method moot.
    for (int t = 1; t <= 3; ++t) SSTab1->setTabEnabled(t, !fatto);
    lblMessSostanze->setVisible(fatto);
    CalcolaRischio();
}
