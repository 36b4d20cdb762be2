#pragma once
// Building blocks of the data sheets laid out in twips (the company sheet of
// the company and stress windows): each control gets its objectName and its
// design place; the grids are read-only, one row selected, over a
// ModelloRecordset whose columns ImpostaColonne sets.
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <span>

class PulsanteElenco;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class usrText;

namespace ControlliScheda {

constexpr int AltezzaCampo = 300;

void Geo(QWidget* w, int left, int top, int width, int height);
usrText* Campo(const QString& nome, QWidget* padre, int left, int top, int width);
// A field never shown: it holds the key of the row on screen.
usrText* CampoNascosto(const QString& nome, QWidget* padre);
// A caption set 30 twips lower than its field; a taller one wraps.
QLabel* Etichetta(const QString& testo, QWidget* padre, int left, int top, int width,
                  int height = AltezzaCampo - 30);
// A label that shows a value: framed, so that clearing the window empties it.
QLabel* Valore(const char* nome, QWidget* padre, int left, int top, int width);
QGroupBox* Riquadro(const char* nome, const QString& titolo, QWidget* padre, int left, int top, int width,
                    int height);
// A plain frame, no border: it groups controls shown, moved or enabled together.
QFrame* Cornice(const char* nome, QWidget* padre, int left, int top, int width, int height);
QPushButton* Bottone(const char* nome, const QString& testo, QWidget* padre, int left, int top, int width,
                     int height = 400);
// A list button (a lookup) with its icon and tip, of the standard size.
PulsanteElenco* Elenco(const QString& nome, const QString& suggerimento, QWidget* padre, int left, int top);
// A window's page widget fills its tab and is named after its class.
void RiempiScheda(QWidget* pagina, QWidget* scheda);
// A list of fixed choices, none chosen.
QComboBox* Lista(const char* nome, QWidget* padre, int left, int top, int width, const QStringList& voci);
// Backspace on the list removes its choice.
void CancellaConBackspace(QComboBox* lista);
// The position of a stored letter among a list's letters; -1 (no choice) for
// an empty or unknown letter and for any value that is not one letter.
int PosizioneLettera(const QString& codice, const QString& lettere);
// Disabled until the window fills it.
QTableView* Griglia(const char* nome, QWidget* padre, int left, int top, int width, int height);
// One page a caption (UTF-8, as many as pages), named "Scheda<i>", kept in
// `pagine` and added to the tabs.
void AggiungiSchede(QTabWidget* schede, std::span<QWidget*> pagine, const char* const* didascalie);
// The six revision rows of a document on `pagina`: headings ("Rev.", the
// description's, "Data"), then a framed number, a description and a date each
// (lblRev(i), txtDesRev(i), txtDataRev(i)).
void RigheRevisioni(QWidget* pagina, const QString& titoloDescrizione, std::array<QLabel*, 6>& lblRev,
                    std::array<usrText*, 6>& txtDesRev, std::array<usrText*, 6>& txtDataRev);
// Empties every input field of the window and every framed label (a value
// shown); captions stay.
void SvuotaCampi(QWidget* finestra);
// "nome(i)": the objectName of a member of a control array.
QString Indice(const char* nome, int i);

struct Colonna {
    const char* campo;
    const char* titolo;
    int larghezza; // twips
};
// The grid's fields, headings and widths, in order.
void ImpostaColonne(QTableView* griglia, std::initializer_list<Colonna> colonne);

// The key in the first column of a grid's current row (0 when none), and the
// text of one of its columns ("" when none).
qint64 CodiceRiga(const QTableView* griglia);
QString TestoRiga(const QTableView* griglia, int colonna);

} // namespace ControlliScheda
