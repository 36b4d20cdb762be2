/*
 * Builds a dialog with twenty input fields, one for each preset, so that tests can type into them
 * and watch what happens. The constructor creates the fields, the two linked ones and the button,
 * then SetCampi gives each field its preset. Confirmed fields write their name into lblEvento, and
 * presses of the button are counted in Premuto.
 */
#include "tests/forms/frmDemoCampi.h"

#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// preset indexes the table directly, so it has to be between 0 and 19.
QString frmDemoCampi::Descrizione(int preset)
{
    static const char* const testi[20] = {
        "Testo libero",
        "Codice",
        "Numero intero (1 cifra)",
        "Codice fiscale o partita IVA",
        "Partita IVA",
        "Numero intero",
        "Numero intero",
        "Codice EAN-13",
        "Codice ISBN-10",
        "Data (oggi)",
        "Ora (adesso)",
        "Data",
        "Ora",
        "Password",
        "Decimale con segno",
        "Sola lettura",
        "Testo, EAN-13 in 10 caratteri",
        "Lettere",
        "Cifre",
        "Decimale con virgola",
    };
    return QString::fromUtf8(testi[preset]);
}

frmDemoCampi::frmDemoCampi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDemoCampi"));
    setWindowTitle(QStringLiteral("Campi di inserimento"));
    auto* griglia = new QGridLayout(this);
    for (int n = 0; n < 20; ++n) {
        griglia->addWidget(new QLabel(QStringLiteral("%1 - %2").arg(n).arg(Descrizione(n)), this), n, 0);
        txtCampo[n] = new usrText(this);
        txtCampo[n]->setObjectName(QStringLiteral("txtCampo%1").arg(n));
        griglia->addWidget(txtCampo[n], n, 1);
    }
    // The linked fields sit in the third column, beside the fields 7 and 16 that feed them.
    txtIsbnDaEan7 = new usrText(this);
    txtIsbnDaEan7->setObjectName(QStringLiteral("txtIsbnDaEan7"));
    griglia->addWidget(txtIsbnDaEan7, 7, 2);
    txtIsbnDaEan = new usrText(this);
    txtIsbnDaEan->setObjectName(QStringLiteral("txtIsbnDaEan"));
    griglia->addWidget(txtIsbnDaEan, 16, 2);
    lblEvento = new QLabel(this);
    lblEvento->setObjectName(QStringLiteral("lblEvento"));
    griglia->addWidget(lblEvento, 20, 0, 1, 2);
    cmdConferma = new QPushButton(QStringLiteral("&Conferma"), this);
    cmdConferma->setObjectName(QStringLiteral("cmdConferma"));
    // In a dialog, Enter inside a field would otherwise press this button and distort the count in
    // Premuto.
    cmdConferma->setAutoDefault(false);
    griglia->addWidget(cmdConferma, 20, 2);
    connect(cmdConferma, &QPushButton::clicked, this, [this] { ++Premuto; });
    // Linked fields follow their field in the tab order.
    QWidget::setTabOrder(txtCampo[7], txtIsbnDaEan7);
    QWidget::setTabOrder(txtIsbnDaEan7, txtCampo[8]);
    QWidget::setTabOrder(txtCampo[16], txtIsbnDaEan);
    QWidget::setTabOrder(txtIsbnDaEan, txtCampo[17]);

    for (usrText* c : txtCampo) {
        // The name is copied into the handler, as the loop variable is gone when the signal
        // arrives.
        const QString nome = c->objectName();
        connect(c, &usrText::Conferma, this, [this, nome] { lblEvento->setText(nome + QStringLiteral(": Conferma")); });
    }
    // Comes last because it passes on pointers to the linked fields, which must already exist.
    SetCampi();
}

void frmDemoCampi::SetCampi()
{
    for (int n = 0; n < 20; ++n) {
        modTextEditBox::Campo c;
        c.gesData = n;
        c.bordo = 1;
        c.suggerimento = Descrizione(n);
        c.collegato = n == 16 ? txtIsbnDaEan : n == 7 ? txtIsbnDaEan7
                                                      : nullptr;
        modTextEditBox::ImpostaCampo(*txtCampo[n], c);
    }
}
