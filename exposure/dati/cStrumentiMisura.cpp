/*
 * Binds a set of instruments to its table, where six instruments repeat the same four columns. The
 * constructor walks them by index through Strumento, which gives access to the separately named
 * fields.
 */
#include "exposure/dati/cStrumentiMisura.h"

cStrumentiMisura::cStrumentiMisura()
    : cRecord(QStringLiteral("Strumenti"), {QStringLiteral("Strumento inesistente"),
                                            QStringLiteral("Confermi la creazione dello strumento?"),
                                            QStringLiteral("Confermi la cancellazione dello strumento selezionato?")})
{
    Chiave(StruId, "StruId", AutoNumero::Rileggi);
    Colonna(StruTipo, "StruTipo");
    // The order must match the cases of Strumento: position 1 pairs "Micro" with the StruMicro
    // fields, giving the column "StruMicroMarca". Swapping entries on one side only would store
    // one instrument's data under another.
    const char* const nomi[] = {"Fono", "Micro", "Calibra", "Vibro", "AccelerMB", "AccelerCI"};
    for (int i = 0; i < NumeroStrumenti; ++i) {
        const Slot s = Strumento(i);
        const QByteArray n = QByteArray("Stru") + nomi[i];
        Colonna(*s.marca, (n + "Marca").constData());
        Colonna(*s.modello, (n + "Modello").constData());
        Colonna(*s.matricola, (n + "Matricola").constData());
        Colonna(*s.dataTara, (n + "DataTara").constData(), Tipo::Data);
    }
    Colonna(StruPersQualif, "StruPersQualif");
    Colonna(StruLuogoMisure, "StruLuogoMisure");
    Colonna(StruDataMisure, "StruDataMisure", Tipo::Data);
    Colonna(StruErrore, "StruErrore");
}

// The pointers lead into this object, so writing through a slot changes the record itself, and a
// slot must not outlive it.
cStrumentiMisura::Slot cStrumentiMisura::Strumento(int i)
{
    switch (i) {
    case 0: return {&StruFonoMarca, &StruFonoModello, &StruFonoMatricola, &StruFonoDataTara};
    case 1: return {&StruMicroMarca, &StruMicroModello, &StruMicroMatricola, &StruMicroDataTara};
    case 2: return {&StruCalibraMarca, &StruCalibraModello, &StruCalibraMatricola, &StruCalibraDataTara};
    case 3: return {&StruVibroMarca, &StruVibroModello, &StruVibroMatricola, &StruVibroDataTara};
    case 4: return {&StruAccelerMBMarca, &StruAccelerMBModello, &StruAccelerMBMatricola, &StruAccelerMBDataTara};
    case 5: return {&StruAccelerCIMarca, &StruAccelerCIModello, &StruAccelerCIMatricola, &StruAccelerCIDataTara};
    // An index outside 0 to 5 throws instead of returning null pointers.
    default: throw platform::Errore(9, QStringLiteral("Indice non compreso nell'intervallo"));
    }
}
