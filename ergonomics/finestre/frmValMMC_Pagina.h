#pragma once
// A method tab of the manual-handling window (NIOSH, Snook and Ciriello,
// OCRA): the module in hand shows one. The page reads and writes the
// worker's evaluation row and the window's header results through
// IOspiteMMC and TestataMMC, never through the window.
#include "forms/PaginaFinestra.h"

#include <QString>

class QLabel;
class cMMCLavoratori;

// The window's header results the methods write: the area of the risk, the
// check list's index and the highest index of the three actions (hidden,
// kept for the save).
struct TestataMMC {
    QLabel* lblArea;
    QLabel* lblIndiceOcra;
    QLabel* lblIndiceMaxSnook;
};

// What a method page asks of the window besides the page protocol.
class IOspiteMMC : public IOspitePagina {
public:
    // The worker's evaluation row.
    virtual cMMCLavoratori& MMC() = 0;
    // The window's caption, the title of the pages' messages.
    virtual QString Titolo() const = 0;
};

class PaginaMMC : public PaginaFinestra {
    Q_OBJECT
public:
    PaginaMMC(IOspiteMMC& ospite, const TestataMMC& testata, QWidget* parent = nullptr);

    // Lengths and kinds of the page's fields.
    virtual void ImpostaCampi() = 0;
    // The method's results computed from what the page shows.
    virtual void Calcola() = 0;
    // The area of a lifting or action index shown in the header; its colour
    // into `colore`.
    QString AreaIndice(double indice, long& colore);

protected:
    IOspiteMMC& ospite_;
    QLabel* const lblArea;
    QLabel* const lblIndiceOcra;
    QLabel* const lblIndiceMaxSnook;
};
