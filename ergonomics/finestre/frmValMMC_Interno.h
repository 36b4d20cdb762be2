#pragma once
// Helpers shared by the files of the manual-handling window.
#include "forms/FinestraComune.h"
#include "platform/errore.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QWidget;
class usrText;

namespace ValMMC {

// Field set-up with the window's defaults (empty tip, not mandatory).
using FinestraComune::Imposta;
usrText* Campo(const QString& nome, QWidget* padre);
// A sunken result label whose background carries a colour.
QLabel* Risultato(const QString& nome, QWidget* padre, int larghezza);
// A list with no entry chosen.
QComboBox* Lista(const QString& nome, QWidget* padre, const QStringList& voci);
// Background and text colour of a label, kept in its BackColor property.
void Colora(QLabel* l, long sfondo, long testo = 0);
// A number as a field shows it (regional decimal separator).
QString TestoNumero(double v);

// A loading step whose statement fails is skipped; the next one runs.
template <typename F>
void Passo(F&& f)
{
    try {
        f();
    } catch (const platform::Errore&) {
    }
}

// Assigns a value to a record property of whatever number type it is,
// whole types rounded halves to even.
template <typename T>
void Poni(T& proprieta, double valore);

} // namespace ValMMC

#include "core/modFunzioni.h"
#include <type_traits>

template <typename T>
void ValMMC::Poni(T& proprieta, double valore)
{
    if constexpr (std::is_integral_v<T>) proprieta = modFunzioni::Intero<T>(valore);
    else proprieta = valore;
}
