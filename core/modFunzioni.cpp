/*
 * Turns stored values into text and back, rounds numbers on their decimal digits, places windows,
 * copies the database and fills lists. Texts are read by the regional rules through two private
 * helpers, and a value unreadable as a number counts as 0. Rounding tries plain arithmetic first
 * and turns to a string of digits near a half. Window places are stored in twips under a key for
 * each window, and saving and restoring must use the same key and the same rectangle. The backup
 * is written to a temporary file, which replaces the destination if no error was reported.
 */
#include "core/modFunzioni.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "platform/db/val.h"
#include "platform/printer/stampante.h"
#include "platform/regional/regional.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <string>

namespace modFunzioni {

namespace regional = platform::regional;
namespace ui = platform::ui;
using platform::db::Val;

namespace {

// Day zero of Automation dates. A time without a date is held on this day, which is how
// NullAStringa tells 14:30 alone from 14:30 of a real date.
const QDate DataZero(1899, 12, 30);

// Goes by the stored type alone: the text "12" is not a number here, while a Bool is. Callers that
// want -1 for True therefore test for Bool first.
bool ENumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// IsNumeric in the regional sense, for a text.
std::optional<double> NumeroRegionale(const QString& testo)
{
    if (testo.trimmed().isEmpty()) return std::nullopt;
    if (auto n = regional::TestoANumero(testo)) return n;
    // The regional reading also admits loosely placed thousands separators.
    QString s = testo.trimmed();
    // Reached when the first reading has refused the text. With "." for thousands, "1.23.4" is
    // tried again as "1234"; a text made of separators alone becomes empty and is no number.
    s.remove(regional::SeparatoreMigliaia());
    if (s.isEmpty()) return std::nullopt;
    return regional::TestoANumero(s);
}

std::optional<QDateTime> DataRegionale(const QString& testo)
{
    if (testo.trimmed().isEmpty()) return std::nullopt;
    return regional::TestoAData(testo.trimmed());
}

} // namespace

QString NullAStringa(const QVariant& valore)
{
    if (valore.isNull() || !valore.isValid()) return QString();
    switch (valore.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return regional::NumeroATesto(valore.toDouble());
    case QMetaType::Bool:
        return valore.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return regional::DataATesto(valore.toDate());
    case QMetaType::QTime:
        return valore.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valore.toDateTime();
        const QTime t = dt.time();
        // Midnight counts as no time: a date at 00:00 shows as the date alone, and day zero at
        // midnight shows as a date too.
        const bool conOra = t != QTime(0, 0);
        if (dt.date() == DataZero && conOra) return t.toString(QStringLiteral("HH:mm:ss"));
        const QString d = regional::DataATesto(dt.date());
        return conOra ? d + u' ' + t.toString(QStringLiteral("HH:mm:ss")) : d;
    }
    default:
        return valore.toString();
    }
}

// Works on decimal text so that binary error does not decide a half. For 2.675 and two places the
// digits are 267500000000000, punto is 1 and servono is 3; the digit at index 3 is a 5 followed by
// zeros and the 7 before it is odd, so the result is 2 and 68. The sign is dropped, and Arrotonda
// puts it back. The value must be finite, since the exponent mark is searched for in the text.
void CifreArrotondate(double valore, int decimali, Meta meta, QString& intere, QString& frazione)
{
    char e[32];
    std::snprintf(e, sizeof e, "%.14e", std::fabs(valore)); // d.dddddddddddddde+XX
    const char* pe = std::strchr(e, 'e');
    std::string cifre(1, e[0]);
    cifre.append(e + 2, size_t(pe - (e + 2)));
    int punto = std::atoi(pe + 1) + 1; // digits before the decimal point
    // Below 1, zeros go in front so that the point has a digit before it. 0.0125 prints as
    // 1.25e-02, so punto is -1; two zeros are added, the digits read 00125 and punto becomes 1.
    if (punto <= 0) {
        cifre.insert(0, size_t(1 - punto), '0');
        punto = 1;
    }
    // A negative number of places counts as 0.
    const size_t servono = size_t(punto + std::max(decimali, 0));
    // The digit just after the kept ones decides the rounding, so it has to exist; past the 15
    // significant digits it is 0.
    if (cifre.size() < servono + 1) cifre.append(servono + 1 - cifre.size(), '0');
    bool riporto = cifre[servono] > '5';
    if (cifre[servono] == '5') {
        // A 5 is an exact half only if zeros alone follow it. Under Pari a half goes up when the
        // last kept digit is odd: with no decimals 12.5 gives 12 and 13.5 gives 14.
        const bool soloZeri = cifre.find_first_not_of('0', servono + 1) == std::string::npos;
        const bool dispari = servono > 0 && (cifre[servono - 1] - '0') % 2 == 1;
        riporto = meta == Meta::LontanoDaZero || !soloZeri || dispari;
    }
    cifre.resize(servono);
    // The carry runs leftwards through the nines. 9.996 to two places keeps 999, which turns into
    // 000 with riporto still set; a 1 then goes in front and punto moves to 2, giving 10 and 00.
    for (size_t i = servono; i-- > 0 && riporto;) {
        if (cifre[i] == '9') {
            cifre[i] = '0';
        } else {
            ++cifre[i];
            riporto = false;
        }
    }
    if (riporto) {
        cifre.insert(cifre.begin(), '1');
        ++punto;
    }
    // The first nonzero digit may lie after the point, as in 0.05, or not exist at all. The limit
    // at punto makes the whole part empty in both cases and leaves the fraction's zeros in place.
    const size_t z = std::min(cifre.find_first_not_of('0'), size_t(punto));
    intere = QString::fromLatin1(cifre.data() + z, qsizetype(size_t(punto) - z));
    frazione = QString::fromLatin1(cifre.data() + punto, qsizetype(cifre.size() - size_t(punto)));
}

double Arrotonda(double valore, int decimali, Meta meta)
{
    // Infinities and NaN pass through unchanged, and Intero relies on this when it tests the
    // result with isfinite.
    if (!std::isfinite(valore) || valore == 0) return valore;
    // Far from a half, plain rounding gives the same digits: n / 10^d is the
    // double nearest the decimal text, as reading the text back gives.
    if (decimali >= 0 && decimali <= 15) {
        static constexpr double scale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double y = valore * scale[decimali];
        if (std::fabs(y) < 1e9) {
            const double f = y - std::floor(y);
            // Below 1e9 the error of the product is far smaller than this margin, so a fraction
            // outside it is on the right side of the half. 2.675 to two places gives about 267.5
            // and goes on to the digits. With halves excluded, floor(y + 0.5) also suits
            // negatives: -2.7 gives floor(-2.2), which is -3.
            if (std::fabs(f - 0.5) > 1e-6) return std::floor(y + 0.5) / scale[decimali];
        }
    }
    QString intere, frazione;
    CifreArrotondate(valore, decimali, meta, intere, frazione);
    QString testo = intere.isEmpty() ? QStringLiteral("0") : intere;
    if (!frazione.isEmpty()) testo += u'.' + frazione;
    const double r = testo.toDouble();
    // The test on r keeps a negative that rounds to nothing from becoming -0: -0.5 with no
    // decimals gives plain 0.
    return valore < 0 && r != 0 ? -r : r;
}

double ValoreDouble(const QVariant& valore)
{
    if (valore.isNull() || !valore.isValid()) return 0;
    if (valore.typeId() == QMetaType::Bool) return valore.toBool() ? -1 : 0;
    if (ENumero(valore)) return valore.toDouble();
    // A text that cannot be read counts as 0, so the caller cannot tell it from a real zero.
    return NumeroRegionale(valore.toString()).value_or(0);
}

double ValoreDouble(const platform::db::RigaLetta& riga, int campo)
{
    double x;
    // x has no starting value and is read only when Numero returns true.
    return riga.Numero(campo, x) ? x : ValoreDouble(riga.Fields(campo));
}

double ValoreVal(const QVariant& valore)
{
    if (valore.isNull() || !valore.isValid()) return 0;
    if (valore.typeId() == QMetaType::Bool) return valore.toBool() ? -1 : 0;
    const QString testo = NullAStringa(valore);
    // The regional reading is only a gate here: a text it refuses gives 0, and one that passes is
    // read by Val, not by NumeroRegionale as in ValoreDouble.
    if (!ENumero(valore) && !NumeroRegionale(testo)) return 0;
    return Val(testo);
}

QString ApiciSQL(const QString& testo)
{
    QString s = testo;
    // Doubling keeps an apostrophe inside a quoted SQL text: dell'anno becomes dell''anno. The
    // outer quotes are not added here.
    s.replace(u'\'', QStringLiteral("''"));
    return s;
}

// A nonzero meseprima rewrites a readable date with the month first: the 25th of March 2024
// becomes 03/25/2024. A text that is no date comes back as it was.
QString DataATesto(const QString& data, int meseprima)
{
    if (Val(data) == 0) return QStringLiteral("00.00.0000");
    if (meseprima == 0) return data;
    if (auto d = DataRegionale(data)) return d->date().toString(QStringLiteral("MM/dd/yyyy"));
    return data;
}

QString DataSQL(const QString& data)
{
    // Access takes date literals between # signs with the month first, whatever the regional
    // setting, hence the 1 passed below. A text that is no date gives the bare word Null, which
    // can stand in the same place in a statement.
    if (!DataRegionale(data)) return QStringLiteral("Null");
    return u'#' + DataATesto(data, 1) + u'#';
}

QDateTime StringaAData(const QString& data, int meseprima)
{
    // Two kinds of missing date come out of here: a text whose Val is 0 gives day zero, which is a
    // valid date, while one that cannot be read gives an invalid QDateTime.
    if (Val(data) == 0) return QDateTime(DataZero, QTime(0, 0));
    QString testo = data;
    if (meseprima != 0) {
        // Written month first, then read back as the regional form does.
        const auto d = DataRegionale(data);
        if (!d) return QDateTime();
        testo = d->date().toString(QStringLiteral("MM/dd/yyyy"));
    }
    return DataRegionale(testo).value_or(QDateTime());
}

QDateTime StringaAOra(const QString& ora, const QVariant&)
{
    if (ora.trimmed().isEmpty()) return QDateTime(DataZero, QTime(0, 0));
    const auto t = regional::TestoAOra(ora.trimmed());
    if (!t) return QDateTime();
    // Seconds are dropped: 14:30:45 gives 14:30 on day zero. A blank text gave midnight above, and
    // an unreadable one an invalid value.
    return QDateTime(DataZero, QTime(t->hour(), t->minute()));
}

int ContaSeparatoriDecimali(const QString& testo) { return int(testo.count(regional::SeparatoreDecimale())); }

int ContaCarattere(const QString& testo, const QString& carattere)
{
    // Just one character is accepted; an empty or longer text gives 0 instead of being searched
    // for as a whole.
    if (testo.isEmpty() || carattere.size() != 1) return 0;
    return int(testo.count(carattere.at(0), Qt::CaseSensitive));
}

bool EsisteFile(const QString& percorso)
{
    if (percorso.isEmpty()) return false;
    const QFileInfo fi(percorso);
    // A folder of that name does not count, nor does a link whose target is gone.
    return fi.exists() && !fi.isDir();
}

namespace {

const QString SezionePosizioni = QStringLiteral("Posizioni");

QString ChiaveFinestra(QWidget* finestra, QString& chiave)
{
    // The caller's variable is filled on first use, so a later save with it reaches the same place
    // even if the objectName has changed since.
    if (chiave.isEmpty()) chiave = finestra->objectName();
    return RadiceImpostazioni + u'\\' + chiave;
}

} // namespace

QWidget* Cornice(QWidget* finestra)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra->parentWidget())) return sub;
    return finestra;
}

namespace {

// The frame around a window's client area: the window's own once shown,
// else that of the main window (same window system), else none.
QMargins Bordi(const QWidget* w)
{
    const auto bordi = [](const QWidget* x) {
        const QRect f = x->frameGeometry(), g = x->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    if (w->isVisible()) return bordi(w);
    const QWidget* m = platform::ui::FinestraPrincipale();
    if (m && m != w && m->isVisible()) return bordi(m);
    return QMargins();
}

QScreen* SchermoDi(const QWidget* w)
{
    // The screen under the window's centre comes first. A stored place may lie on no screen, for
    // instance after a monitor is unplugged; the main window's screen is then used, and
    // DentroSchermo brings the window back there.
    if (QScreen* s = QGuiApplication::screenAt(w->geometry().center())) return s;
    if (const QWidget* m = platform::ui::FinestraPrincipale())
        if (QScreen* s = m->screen()) return s;
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void DentroSchermo(QWidget* finestra)
{
    if (!finestra || !finestra->isWindow()) return;
    QScreen* schermo = SchermoDi(finestra);
    if (!schermo) return;
    // The geometry handled below is that of the client area, so the frame is taken off the
    // available area to leave room for the title bar and borders.
    const QRect area = schermo->availableGeometry().marginsRemoved(Bordi(finestra));
    if (area.isEmpty()) return;
    QRect g = finestra->geometry();
    const QSize minima = finestra->minimumSize();
    // The minimum size wins over the area, so a window with a large minimum may still be bigger
    // than the screen.
    g.setWidth(qMax(minima.width(), qMin(g.width(), area.width())));
    g.setHeight(qMax(minima.height(), qMin(g.height(), area.height())));
    // right() is the last column inside the area, hence the 1 added. With columns 0 to 1919 and a
    // window 800 wide, the left edge stops at 1120. The outer qMax is applied last, so a window
    // too large for the area keeps its top left corner in view.
    g.moveLeft(qMax(area.left(), qMin(g.left(), area.right() + 1 - g.width())));
    g.moveTop(qMax(area.top(), qMin(g.top(), area.bottom() + 1 - g.height())));
    if (g != finestra->geometry()) finestra->setGeometry(g);
}

void CentraFinestra(QWidget* finestra)
{
    if (!finestra || !finestra->isWindow()) return;
    QRect sopra;
    const QWidget* m = platform::ui::FinestraPrincipale();
    // A window with a parent is centred over that parent's window, so a box opened from a dialog
    // lies over the dialog. If the chosen window is not visible, the screen is used.
    if (finestra->parentWidget()) m = finestra->parentWidget()->window();
    if (m && m != finestra && m->isVisible())
        sopra = m->geometry();
    else if (QScreen* s = SchermoDi(finestra))
        sopra = s->availableGeometry();
    if (sopra.isEmpty()) return;
    QRect g = finestra->geometry();
    g.moveCenter(sopra.center());
    finestra->setGeometry(g);
    // Centring over a window near the edge of the screen can push this one partly outside.
    DentroSchermo(finestra);
}

void LeggiPosizioneForm(QWidget* finestra, QString& chiave, bool dimensione)
{
    if (!finestra) return;
    const QString app = ChiaveFinestra(finestra, chiave);
    namespace st = platform::settings;
    // The empty default tells a place never stored from a stored 0.
    const QString top = st::GetSetting(app, SezionePosizioni, QStringLiteral("Top"), QString());
    const QString left = st::GetSetting(app, SezionePosizioni, QStringLiteral("Left"), QString());
    QWidget* c = Cornice(finestra);
    // A window not sized yet takes the size its layout asks for when shown.
    QSize dim = c->size();
    if (c->isWindow() && !c->isVisible() && !c->testAttribute(Qt::WA_Resized) && c->sizeHint().isValid())
        dim = c->sizeHint().expandedTo(c->minimumSize());
    if (dimensione) {
        const int h = int(Val(st::GetSetting(app, SezionePosizioni, QStringLiteral("Height"), QStringLiteral("0"))));
        const int w = int(Val(st::GetSetting(app, SezionePosizioni, QStringLiteral("Width"), QStringLiteral("0"))));
        // The stored size is taken only if both measures are positive; otherwise the size found
        // above stands. 9000 twips give 600 pixels.
        if (h > 0 && w > 0) dim = QSize(w / TwipPerPixel, h / TwipPerPixel);
    }
    // With no place stored the size is still applied first, since centring depends on it.
    if (top.isEmpty() && left.isEmpty()) {
        c->resize(dim);
        CentraFinestra(c);
        return;
    }
    // Negative coordinates are raised to 0.
    const QPoint p(qMax(0, int(Val(left)) / TwipPerPixel), qMax(0, int(Val(top)) / TwipPerPixel));
    if (c->isWindow()) {
        c->setGeometry(QRect(p, dim));
        DentroSchermo(c);
    } else {
        // An MDI frame has coordinates relative to the area that holds it, so fitting it to the
        // screen does not apply.
        c->move(p);
        c->resize(dim);
    }
}

void SalvaPosizioneForm(QWidget* finestra, QString& chiave, bool dimensione)
{
    if (!finestra) return;
    const QString app = ChiaveFinestra(finestra, chiave);
    QWidget* c = Cornice(finestra);
    // This has to be the rectangle that LeggiPosizioneForm sets back: mixing client area and frame
    // would shift the window by its title bar at each opening. Whole pixels times 15 divide back
    // exactly, so repeated saving causes no drift.
    const QRect g = c->isWindow() ? c->geometry() : c->frameGeometry();
    // One write of the file (each is flushed to disk) for all the values.
    QStringList valori{QStringLiteral("Top"), QString::number(g.top() * TwipPerPixel), QStringLiteral("Left"),
                       QString::number(g.left() * TwipPerPixel)};
    if (dimensione)
        valori << QStringLiteral("Height") << QString::number(g.height() * TwipPerPixel) << QStringLiteral("Width")
               << QString::number(g.width() * TwipPerPixel);
    platform::settings::SaveSettings(app, SezionePosizioni, valori);
}

namespace {

// The real path of a file that may not exist yet: its folder's real path
// and its name, or the file's own real path (links resolved) when it exists.
QString PercorsoReale(const QString& file)
{
    const QFileInfo fi(file);
    if (fi.exists()) return fi.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a new file is resolved through
    // its folder. If the folder is missing too, the absolute path is used with its links
    // unresolved.
    const QString cartella = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return cartella.isEmpty() ? fi.absoluteFilePath() : cartella + u'/' + fi.fileName();
}

// True when `destinazione` is the database (or its -wal, -shm): writing
// there would replace the file under the open connection.
bool EDatabaseAperto(const QString& destinazione, sqlite3* aperto)
{
    // The globals may name another file than the open connection, since ScegliDatabase changes
    // them, so the file SQLite itself reports is added. Comparing real paths also catches the
    // database reached through a link.
    QStringList database{DirDati + DataBase};
    if (aperto)
        if (const char* nome = sqlite3_db_filename(aperto, "main"); nome && *nome)
            database << QFile::decodeName(nome);
    const QString reale = PercorsoReale(destinazione);
    for (const QString& db : database)
        for (const char* coda : {"", "-wal", "-shm"})
            if (reale == PercorsoReale(db + QLatin1String(coda))) return true;
    return false;
}

// Copies the database through SQLite's online backup: a consistent snapshot
// even while the program's own connection is open. Empty on success.
QString CopiaDatabase(const QString& destinazione)
{
    sqlite3* sorgente = nullptr;
    // Set only when this function opens the database itself, and so the mark of what it must
    // close. The handle of ConnessioneDati is borrowed and stays open.
    sqlite3* proprio = nullptr;
    if (ModClassi::ConnessioneAperta()) sorgente = ConnessioneDati->Handle();
    if (EDatabaseAperto(destinazione, sorgente))
        return QStringLiteral("il file scelto è il database in uso (o un suo file di lavoro -wal o -shm) e verrebbe "
                              "sostituito mentre il programma lo usa. Scegliere un altro nome per la copia.");
    if (!sorgente) {
        const QString file = DirDati + DataBase;
        if (!EsisteFile(file)) return QStringLiteral("Database inesistente: ") + file;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &proprio, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // A failed open usually still hands back a handle, which has to be closed. Its message
            // is copied first because the text belongs to the handle.
            const QString e = QString::fromUtf8(sqlite3_errmsg(proprio));
            sqlite3_close(proprio);
            return e;
        }
        sorgente = proprio;
    }
    // Written beside the destination under a name only the program uses (with
    // its process id), then moved over it: a failed copy leaves the old file.
    const QString temporaneo = platform::shell::TemporaneoAccanto(destinazione);
    sqlite3* dest = nullptr;
    QString errore;
    if (sqlite3_open_v2(QFile::encodeName(temporaneo).constData(), &dest,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        errore = QString::fromUtf8(sqlite3_errmsg(dest));
    } else {
        // No journal file beside the user's: the copy is thrown away if it fails.
        sqlite3_exec(dest, "PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr);
        if (sqlite3_backup* b = sqlite3_backup_init(dest, "main", sorgente, "main")) {
            // -1 asks for all the pages in one step, so the event loop does not run meanwhile;
            // BackupDatabase shows the wait cursor for this.
            sqlite3_backup_step(b, -1);
            if (sqlite3_backup_finish(b) != SQLITE_OK) errore = QString::fromUtf8(sqlite3_errmsg(dest));
        } else {
            errore = QString::fromUtf8(sqlite3_errmsg(dest));
        }
    }
    // Closed before the temporary file is removed or moved, since some systems, Windows among
    // them, can refuse either on an open file. The error text has been copied by now.
    sqlite3_close(dest);
    if (proprio) sqlite3_close(proprio);
    if (!errore.isEmpty()) {
        QFile::remove(temporaneo);
        return errore;
    }
    if (const QString motivo = platform::shell::SostituisciConTemporaneo(temporaneo, destinazione); !motivo.isEmpty())
        return QStringLiteral("Impossibile scrivere ") + destinazione + QStringLiteral(" (") + motivo + u')';
    return QString();
}

} // namespace

void BackupDatabase()
{
    // Four characters are cut below as the extension, so a shorter name ends the backup before any
    // dialog.
    if (DataBase.size() < 4) return;
    ui::RichiestaFile r;
    r.flags = 2050;
    // Archivio.mdb copied on the 5th of March 2024 is proposed as Archivio_050324.mdb.
    r.nomeFile = DataBase.left(DataBase.size() - 4) + u'_' + QDate::currentDate().toString(QStringLiteral("ddMMyy")) +
                 QStringLiteral(".mdb");
    r.filtro = QStringLiteral("DataBase Microsoft Access (*.mdb)|*.mdb|");
    const std::optional<QString> scelto = ui::Dialoghi().SalvaFile(r);
    if (!scelto || scelto->isEmpty()) return;
    if (ui::MsgBox(QStringLiteral("L'operazione potrebbe durare alcuni minuti, proseguire con la copia del database?"),
                   ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton1) != ui::vbYes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString errore = CopiaDatabase(*scelto);
    // Qt stacks these cursors, so each one set needs its restore. It comes before the result so
    // that the message does not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (errore.isEmpty())
        ui::MsgBox(QStringLiteral("Copia effettuata correttamente"), ui::vbOKOnly | ui::vbInformation);
    else
        ui::MsgBox(QStringLiteral("Copia del database non riuscita: ") + errore, ui::vbOKOnly | ui::vbExclamation);
}

void ImpostaStampante() { ui::Dialoghi().Stampante(platform::printer::StampanteSistema()); }

void RiempiListView(QTreeWidget* lista, platform::db::Recordset& rs, long limite)
{
    using namespace platform::db;
    lista->clear();
    lista->setColumnCount(0);
    QStringList intestazioni;
    // Field number behind each list column. The two differ once a field is skipped: if field 1 of
    // three has a type not listed below, campi holds 0 and 2. The other lists run parallel to it.
    QVector<int> campi;
    QVector<Qt::Alignment> allineamenti;
    QVector<int> larghezze;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const InfoCampo& f = rs.FieldInfo(i);
        Qt::Alignment a;
        switch (f.Type) {
        case adSmallInt:
        case adInteger:
        case adSingle:
        case adDouble:
        case adCurrency:
        case adDate:
        case adBoolean:
        case adDecimal:
        case adNumeric:
        case 139 /* adVarNumeric */:
        case adTinyInt:
        case adBigInt:
        case adDBTimeStamp:
            a = Qt::AlignRight;
            break;
        case adBSTR:
        case adVariant:
        case adChar:
        case adVarChar:
        case adVarWChar:
        case adWChar:
            a = Qt::AlignLeft;
            break;
        default:
            // Acts on the for loop, not the switch: a field of another type, such as binary data,
            // gets no column at all.
            continue;
        }
        // The first column shown is left aligned even when it holds numbers.
        if (campi.isEmpty()) a = Qt::AlignLeft;
        campi << i;
        intestazioni << f.Name;
        allineamenti << (a | Qt::AlignVCenter);
        // Allows 200 twips for each unit of DefinedSize: a size of 30 gives 6000 twips, or 400
        // pixels.
        larghezze << 200 * f.DefinedSize / TwipPerPixel;
    }
    if (campi.isEmpty()) return;
    lista->setHeaderLabels(intestazioni);
    lista->setRootIsDecorated(false);
    for (int c = 0; c < campi.size(); ++c) {
        lista->headerItem()->setTextAlignment(c, allineamenti[c]);
        lista->setColumnWidth(c, larghezze[c]);
    }
    // Tested before MoveFirst, which in ADO fails on an empty recordset. The headings are already
    // set, so an empty result still shows its columns.
    if (rs.RecordCount() == 0) return;
    rs.MoveFirst();
    long conta = 0;
    while (!rs.Eof()) {
        // Giving the list as parent both appends the row and makes the list its owner, so clear()
        // deletes it at the next filling.
        auto* voce = new QTreeWidgetItem(lista);
        for (int c = 0; c < campi.size(); ++c) {
            voce->setText(c, NullAStringa(rs.Fields(campi[c])));
            voce->setTextAlignment(c, allineamenti[c]);
        }
        ++conta;
        // A limit of 0 or less means all rows. Leaving before MoveNext keeps rs on the last row
        // shown, while a full run ends at Eof.
        if (limite > 0 && conta == limite) break;
        rs.MoveNext();
    }
}

// Ignores its text and returns an invalid QVariant, which NullAStringa turns into an empty text.
QVariant ScriviTraccia(const QString&) { return QVariant(); }

} // namespace modFunzioni
