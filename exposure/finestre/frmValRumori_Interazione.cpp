// The interactions tab of the noise evaluation window.
#include "exposure/finestre/frmValRumori_Interazione.h"

#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <tuple>

// Binds three checkbox-and-value rows to the worker record owned by the host window. Mostra fills
// the widgets from that record, the signal handlers pass user edits to the host through
// SegnaModifica, and Registra copies the widgets back into the record and stores it. The page has
// no copy of its own: loading, change detection and saving all go through ospite_.Lavoratore(), so
// the host must outlive the page.
PaginaRumoriInterazione::PaginaRumoriInterazione(IOspiteRumori& ospite, QWidget* parent)
    : PaginaFinestra(parent, &ospite), ospite_(ospite)
{
    QWidget* pagina = this;
    chkRumoVibra = new QCheckBox(QStringLiteral("Esposizione a Vibrazioni"), pagina);
    chkRumoVibra->setObjectName(QStringLiteral("chkRumoVibra"));
    cboRumoVibra = new QComboBox(pagina);
    cboRumoVibra->setObjectName(QStringLiteral("cboRumoVibra"));
    cboRumoVibra->addItems({QStringLiteral("HAV"), QStringLiteral("WBV"), QStringLiteral("HAV-WBW")});
    cboRumoVibra->setMinimumWidth(140);
    chkRumoOto = new QCheckBox(QStringLiteral("Esposizione ad Ototossici"), pagina);
    chkRumoOto->setObjectName(QStringLiteral("chkRumoOto"));
    txtDesRumoOto = new QLineEdit(pagina);
    txtDesRumoOto->setObjectName(QStringLiteral("txtDesRumoOto"));
    chkSegnali = new QCheckBox(QStringLiteral("Presenza di segnali di avvertimento ed altri suoni"), pagina);
    chkSegnali->setObjectName(QStringLiteral("chkSegnali"));
    txtDesSegnali = new QLineEdit(pagina);
    txtDesSegnali->setObjectName(QStringLiteral("txtDesSegnali"));

    auto* g = new QGridLayout(pagina);
    g->addWidget(chkRumoVibra, 0, 0);
    g->addWidget(cboRumoVibra, 0, 1, Qt::AlignLeft);
    g->addWidget(chkRumoOto, 1, 0);
    g->addWidget(txtDesRumoOto, 1, 1);
    g->addWidget(chkSegnali, 2, 0);
    g->addWidget(txtDesSegnali, 2, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);

    // clicked, unlike toggled, is not emitted by setChecked, so Mostra can load the boxes without
    // marking the page as changed.
    for (QCheckBox* c : {chkRumoVibra, chkRumoOto, chkSegnali})
        connect(c, &QCheckBox::clicked, this, [this, c] { chk_Click(c); });
    // activated comes only from a user choice, but also when the current entry is picked again;
    // the comparison with the record filters that case out.
    connect(cboRumoVibra, &QComboBox::activated, this, [this] {
        if (cboRumoVibra->currentText() != ospite_.Lavoratore().LavoDesRumoVibra) SegnaModifica();
    });
    // textChanged is emitted by setText too. While Mostra loads, the new text equals the record's
    // field, so nothing is marked; the first differing character is.
    connect(txtDesRumoOto, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != ospite_.Lavoratore().LavoDesRumoOto) SegnaModifica();
    });
    connect(txtDesSegnali, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != ospite_.Lavoratore().LavoDesSegnali) SegnaModifica();
    });
}

void PaginaRumoriInterazione::Mostra()
{
    cboRumoVibra->setCurrentIndex(-1);
    const cLavoratori& l = ospite_.Lavoratore();
    chkRumoVibra->setChecked(l.LavoRumoVibra);
    chkRumoOto->setChecked(l.LavoRumoOto);
    chkSegnali->setChecked(l.LavoSegnali);
    const QString vibra = l.LavoDesRumoVibra;
    // An empty stored text gives -1, which leaves the combo without a selection. A stored text
    // "Altro" would be appended after the three fixed entries and selected at index 3; it then
    // stays in the list for later loads.
    int i = cboRumoVibra->findText(vibra);
    if (i < 0 && !vibra.isEmpty()) {
        // A text not in the list is kept as it was stored.
        cboRumoVibra->addItem(vibra);
        i = cboRumoVibra->count() - 1;
    }
    cboRumoVibra->setCurrentIndex(i);
    txtDesRumoOto->setText(l.LavoDesRumoOto);
    txtDesSegnali->setText(l.LavoDesSegnali);
    // Set by hand because chk_Click does not run for the setChecked calls above.
    cboRumoVibra->setEnabled(chkRumoVibra->isChecked());
    txtDesRumoOto->setEnabled(chkRumoOto->isChecked());
    txtDesSegnali->setEnabled(chkSegnali->isChecked());
}

void PaginaRumoriInterazione::chk_Click(QCheckBox* casella)
{
    QWidget* campo = casella == chkRumoVibra ? static_cast<QWidget*>(cboRumoVibra)
                     : casella == chkRumoOto ? static_cast<QWidget*>(txtDesRumoOto)
                                             : static_cast<QWidget*>(txtDesSegnali);
    // Unticking only disables the field. Its text stays, and Registra stores it along with the
    // cleared flag.
    campo->setEnabled(casella->isChecked());
    SegnaModifica();
}

void PaginaRumoriInterazione::SegnaModifica()
{
    if (!ospite_.InVisualizzazione()) ospite_.VariazioneCampo();
}

bool PaginaRumoriInterazione::Registra()
{
    cLavoratori& l = ospite_.Lavoratore();
    // While only viewing, nothing is copied or written; the answer is the status left by the
    // record's last operation.
    if (ospite_.InVisualizzazione()) return l.StatoOper() == ModClassi::statoOk;
    // make_tuple copies the six values before they are overwritten. The std::tie in the restore
    // must list the same fields in the same order.
    const auto prima = std::make_tuple(l.LavoRumoVibra, l.LavoDesRumoVibra, l.LavoRumoOto, l.LavoDesRumoOto,
                                       l.LavoSegnali, l.LavoDesSegnali);
    l.LavoRumoVibra = chkRumoVibra->isChecked();
    l.LavoDesRumoVibra = cboRumoVibra->currentText();
    l.LavoRumoOto = chkRumoOto->isChecked();
    l.LavoDesRumoOto = txtDesRumoOto->text();
    l.LavoSegnali = chkSegnali->isChecked();
    l.LavoDesSegnali = txtDesSegnali->text();
    l.Aggiorna(QString::number(l.LavoId), NomeUtente);
    // Not stored: the next recomputation, which stores the whole row, must
    // not store them either.
    if (l.StatoOper() != ModClassi::statoOk)
        std::tie(l.LavoRumoVibra, l.LavoDesRumoVibra, l.LavoRumoOto, l.LavoDesRumoOto, l.LavoSegnali,
                 l.LavoDesSegnali) = prima;
    return l.StatoOper() == ModClassi::statoOk;
}
