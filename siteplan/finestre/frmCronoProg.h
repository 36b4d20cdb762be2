#pragma once
// "Cronoprogramma delle attività": the activities of a site and principal as
// bars on a day scale; a double click on a bar opens the activity's sheet and
// redraws; "&Stampa" prints the whole chart on the system printer.
#include "siteplan/finestre/FinestraCrono.h"

class QPushButton;

class frmCronoProg : public FinestraCrono {
    Q_OBJECT
public:
    explicit frmCronoProg(QWidget* parent = nullptr);

    // Loading: the main window's icon, then the period and the activities.
    Q_INVOKABLE void Form_Load();
    void StampaCrono();

    QPushButton* cmdStampa;

public slots:
    void lblPeriodo_DblClick(int attivita);
    void cmdStampa_Click();
};
