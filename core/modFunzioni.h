#pragma once
// Small routines every subsystem calls: conversions, statement text, window
// positions, status bar, backup, printer set-up, list-view filling.
#include "platform/db/db.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cmath>
#include <limits>

class QTreeWidget;
class QWidget;

namespace modFunzioni {

// Twips of the settings and pixels of the screen (96 dots per inch).
constexpr int TwipPerPixel = 15;
// Twips to pixels, rounded.
constexpr int Px(long twips) { return int((twips + TwipPerPixel / 2) / TwipPerPixel); }
// The widget that moves: the MDI frame of a child window, else the window.
QWidget* Cornice(QWidget* finestra);

QString NullAStringa(const QVariant& valore);
double ValoreDouble(const QVariant& valore);
// The same of a field of a row being read, taken as it is when stored as a
// number (no QVariant made).
double ValoreDouble(const platform::db::RigaLetta& riga, int campo);
double ValoreVal(const QVariant& valore);
// The program's one rounding, on the decimal value of a number (its 15
// significant digits, so 0.125 is a half and 2.675 is not below one): a
// value the program "rounds" goes half to even (0.125 to 0.12, 136.5 to
// 136), a display format rounds half away from zero (12.25 to 12.3).
enum class Meta { Pari,
                  LontanoDaZero };
// Digits of |valore| rounded to `decimali` places: the whole part without
// leading zeros ("" for 0) and exactly `decimali` fraction digits.
void CifreArrotondate(double valore, int decimali, Meta meta, QString& intere, QString& frazione);
double Arrotonda(double valore, int decimali = 0, Meta meta = Meta::Pari);
// A number as the whole type T, rounded half to even as the program's
// integer conversions round; out of T's range gives 0 instead of an overflow.
template <typename T>
T Intero(double v)
{
    const double r = Arrotonda(v);
    if (!std::isfinite(r) || r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        return 0;
    return T(r);
}
QString ApiciSQL(const QString& testo);
QString DataATesto(const QString& data, int meseprima);
QString DataSQL(const QString& data);
QDateTime StringaAData(const QString& data, int meseprima = 0);
QDateTime StringaAOra(const QString& ora, const QVariant& nonUsato = QVariant());
int ContaSeparatoriDecimali(const QString& testo);
int ContaCarattere(const QString& testo, const QString& carattere);
bool EsisteFile(const QString& percorso);

// An empty key takes the window's objectName and gives it back. A window of
// its own keeps the place of its client area (frame sizes are not known
// before it is shown), an MDI child that of its frame; with `dimensione` the
// size too. What is read is restored exactly, then kept inside the screen; a
// window never placed before opens centred over the main window.
void LeggiPosizioneForm(QWidget* finestra, QString& chiave, bool dimensione = false);
void SalvaPosizioneForm(QWidget* finestra, QString& chiave, bool dimensione = false);
// Moves, and if need be shrinks, a window of its own into the available area
// of its screen, its frame included as far as the window system tells it.
void DentroSchermo(QWidget* finestra);
// Centres a window of its own over the main window (over the screen when
// there is none), inside the screen.
void CentraFinestra(QWidget* finestra);
void BackupDatabase();
void ImpostaStampante();
void RiempiListView(QTreeWidget* lista, platform::db::Recordset& rs, long limite);
QVariant ScriviTraccia(const QString& traccia);

} // namespace modFunzioni
