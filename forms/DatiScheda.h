#pragma once
// The values of the company sheet (forms/SchedaAzienda), field by field: what
// the company record hands the sheet to show and takes back from it.
#include <QString>
#include <array>

struct DatiScheda {
    QString Raso;
    // Office 0 registered, 1 operating.
    std::array<QString, 2> Ind, ComuCod, Cap, Citta, Prov;
    QString Piva;
    QString Cofi;
    QString TelFax;
    QString RapprLegale;
    QString RespServPrev;
    QString Attivita;
    QString DesAttivita;
    QString Medico;
    QString RespLavSic;
    std::array<QString, 6> DesRev, DataRev;
};
