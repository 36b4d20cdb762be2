// Tab 9 of the site window: the six revisions of the site's document.
#include "site/finestre/frmCantieri_Revisioni.h"

#include "forms/ControlliScheda.h"

CantieriRevisioni::CantieriRevisioni(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CantieriRevisioni"));
    ControlliScheda::RigheRevisioni(this, QStringLiteral("Motivazione"), lblRev, txtDesRev, txtDataRev);
}
