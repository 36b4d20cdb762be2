/*
 * Pins the texts TestoMessaggio gives for its message numbers, one table entry at a time, and the
 * empty text expected for numbers without a message, such as 0, 103 and -100. A second test joins
 * one text to a caption the way a caller would.
 */
#include "forms/TestoMessaggio.h"

#include <gtest/gtest.h>

namespace {

TEST(Messaggi, CatalogoCompletoByteperByte)
{
    struct {
        int numero;
        const char* testo;
    } catalogo[] = {
        {100, "Campi obbligatori mancanti o valori inseriti incongruenti"},
        {101, "Controllo valori"},
        {102, " inesistente. Confermi la creazione"},
        {104, "Date incongruenti"},
        {107, "Intendi annullare le modifiche apportate?"},
        {114, "Partita IVA errata. Forzare inserimento?"},
        {115, "Codice fiscale errato. Forzare inserimento?"},
        {117, "Nessun ambiente inserito per l'azienda in gestione. Operazione non consentita."},
        {118, "Annullare le modifiche apportate?"},
        {119, "Nessun gruppo inserito per l'azienda in gestione. Operazione non consentita."},
        {133, "Nessuna impresa inserita per il cantiere in gestione. Operazione non consentita."},
        {134, "Non \xc3\xa8 stata definita nessuna impresa principale per il cantiere in gestione. "
              "Operazione non consentita."},
        {0, ""},
        {99, ""},
        {103, ""},
        {116, ""},
        {200, ""},
        {-100, ""},
    };
    // Both sides are compared as UTF-8, so the accented letter in 134 must come out as the two
    // bytes c3 a8.
    for (const auto& m : catalogo)
        EXPECT_EQ(ModSicurCant::TestoMessaggio(m.numero).toUtf8(), QByteArray(m.testo)) << m.numero;
}

TEST(Messaggi, CreazioneDopoDidascaliaHaDueSpazi)
{
    // Text 102 starts with its own space, so adding another gives two. Trimming the text would
    // break this.
    EXPECT_EQ(QStringLiteral("Attivita") + ' ' + ModSicurCant::TestoMessaggio(102),
              QStringLiteral("Attivita  inesistente. Confermi la creazione"));
}

} // namespace
