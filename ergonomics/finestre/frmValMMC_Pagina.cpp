/*
 * Holds what the method pages share: the host, the three header labels, and a helper that writes
 * an index's area and leaves its colour to the caller.
 */
#include "ergonomics/finestre/frmValMMC_Pagina.h"

#include "ergonomics/dati/CalcoliMMC.h"

#include <QLabel>

PaginaMMC::PaginaMMC(IOspiteMMC& ospite, const TestataMMC& testata, QWidget* parent)
    : PaginaFinestra(parent, &ospite), ospite_(ospite), lblArea(testata.lblArea), lblIndiceOcra(testata.lblIndiceOcra),
      lblIndiceMaxSnook(testata.lblIndiceMaxSnook)
{
}

QString PaginaMMC::AreaIndice(double indice, long& colore)
{
    const QString area = CalcoliMMC::AreaIndice(indice, colore);
    lblArea->setText(area);
    return area;
}
