#pragma once
// The scaffolding sheet of a site (table Ponteggi, key PontCantCod = the
// site's code, one row per site): ten data columns of the site window's tab
// and the 21 descriptive texts of the assembly plan.
#include "core/cRecord.h"

class cPonteggi : public cRecord {
public:
    cPonteggi();

    qint32 PontCantCod = 0;
    qint32 PontImprCod = 0; // scaffolding contractor, 0 none
    qint32 PontGioPrev = 0;
    QString PontPreposto;
    QString PontProgettista;
    QString PontMarca;
    QString PontModello;
    QString PontNumAutMin;
    qint16 PontTipo = 0;      // 1..3 kinds of scaffolding, 0 none
    qint16 PontMontaggio = 0; // 1..3 ways of assembly, 0 none
    // The descriptive texts, in the order of the description editor (index
    // 0..20) and of the assembly plan (text 1..21).
    QString PontCarSito;
    QString PontLineeElettr;
    QString PontTraffVeic;
    QString PontInterfEst;
    QString PontVieTransito;
    QString PontAltezza;
    QString PontIrrFacciate;
    QString PontCondizAppo;
    QString PontAncoraggi;
    QString PontSostRibalt;
    QString PontEventPonti;
    QString PontAltro;
    QString PontAllestArea;
    QString PontAccessCant;
    QString PontStoccMat;
    QString PontDelimitRecinz;
    QString PontApprovvig;
    QString PontAreeStoccaggio;
    QString PontModViaZona;
    QString PontProcContr;
    QString PontCorrispondenzaPSC;

    // Descriptive text by the editor's index 0..20; another index raises error 9.
    QString& Descrizione(int indice);

    // The update of the site window's tab: its nine data columns only, so
    // that the descriptive texts stored meanwhile by the description editor
    // stay as they are. Outcome in StatoOper, as Aggiorna.
    void AggiornaDati(const QString& chiave, const QString& utente);
};
