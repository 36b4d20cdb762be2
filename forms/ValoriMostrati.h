#pragma once
// What a window's fields showed when their record was last read, saved or
// cleared: a key that leaves a field's text as it was (Tab, arrows) is no
// change of the record.
#include <QHash>
#include <QList>
#include <QString>

class usrText;

class ValoriMostrati {
public:
    void Memorizza(const QList<usrText*>& campi);
    // True when the field's text differs from the one memorised.
    bool Variato(const usrText* campo) const;

private:
    QHash<const usrText*, QString> valori_;
};
