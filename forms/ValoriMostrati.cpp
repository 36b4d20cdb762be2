/*
 * Keeps a copy of each field's text under the field's address and compares with it later.
 */
#include "forms/ValoriMostrati.h"

#include "forms/usrText.h"

void ValoriMostrati::Memorizza(const QList<usrText*>& campi)
{
    valori_.clear();
    for (const usrText* t : campi) valori_.insert(t, t->text());
}

// A field never memorised is compared with an empty string.
bool ValoriMostrati::Variato(const usrText* campo) const { return campo->text() != valori_.value(campo); }
