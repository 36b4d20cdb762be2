/*
 * Builds the about box from a picture and a version line stacked in one column.
 */
#include "app/frmInformazioni.h"

#include "core/Immagini.h"
#include "core/Versione.h"

#include <QLabel>
#include <QVBoxLayout>

frmInformazioni::frmInformazioni(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInformazioni"));
    setWindowTitle(QStringLiteral("Informazioni su Quorvel"));
    auto* l = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Immagini::Marchio(QSize(360, 120)));
    lblVersione = new QLabel(this);
    lblVersione->setObjectName(QStringLiteral("lblVersione"));
    lblVersione->setText(QStringLiteral("Versione ") + Versione::Numero() + QStringLiteral(" (c)"));
    l->addWidget(Image1);
    l->addWidget(lblVersione);
    // Comes last because the size hint takes in both widgets once they are in the layout; from
    // then on the user cannot resize the box.
    setFixedSize(sizeHint());
}
