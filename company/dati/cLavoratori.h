#pragma once
// A worker of a company (table Lavoratori_Tavro, autonumber key LavoId) with
// the summaries of his exposures that the evaluations store on his row.
#include "core/cRecord.h"
#include "core/modFunzioni.h"

class cLavoratori : public cRecord {
public:
    cLavoratori();

    qint32 LavoId = 0;
    qint32 LavoDittaCod = 0;
    qint32 LavoAmbiId = 0;
    QString LavoRaso;
    QString LavoMans;
    QString LavoNote;
    bool LavoPrimoSoccorso = false;
    bool LavoPrevIncendi = false;
    qint32 LavoMinTotMB = 0;
    double LavoA8MB = 0;
    qint32 LavoMinTotCI = 0;
    double LavoA8CI = 0;
    Indicizzata<bool, 1, 3> LavoIntFattore;
    Indicizzata<QString, 1, 3> LavoDesFattore;
    QString LavoRischioChimico;
    QString LavoValRumore;
    Indicizzata<qint16, 1, 7> LavoMinTot;
    Indicizzata<double, 1, 7> LavoLexD;
    Indicizzata<double, 1, 7> LavoELexD;
    double LavoLpeakMax = 0; // highest peak in dB(C), as the sources give it
    double LavoLexw = 0;
    double LavoELexw = 0;
    bool LavoRumoVibra = false;
    QString LavoDesRumoVibra;
    bool LavoRumoOto = false;
    QString LavoDesRumoOto;
    bool LavoSegnali = false;
    QString LavoDesSegnali;
    qint32 LavoDpiId = 0;
    double LavoDpiLex = 0;
    double LavoDpiLpeak = 0; // column LavoDpiLPeak
    qint32 LavoTempoVdt = 0;
    QString LavoRischioVdt;
    double LavoAbpMB = 0;
    double LavoAbpCI = 0;
    bool LavoPonteggio = false;
    bool LavoDemolizione = false;

    // Copies the loaded worker ("Copia di " + name) with his substance, noise,
    // vibration and display-screen links in one transaction. nuovaChiave is
    // the new worker's key, 0 when nothing was copied; the object keeps the
    // worker it held.
    void Copia(const QString& chiaveCorrente, long& nuovaChiave);

protected:
    // The source and its company must still exist.
    QString CopiaImpossibile(qint32 sorgente) const override;
};
