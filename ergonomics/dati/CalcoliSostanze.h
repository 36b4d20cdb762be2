#pragma once
// The arithmetic of the chemical-risk evaluation of a substance: the factor
// lists with their values, the severity index from the ticked parameters and
// the risk index with its class. No window here: the substance window, the
// records and the documents share it.
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace CalcoliSostanze {

inline const QString ClasseBasso = QStringLiteral("Basso");
inline const QString ClasseNonBasso = QStringLiteral("Non Basso");
inline const QString ClasseCancerogeno = QStringLiteral("Cancerogeno");

// Risk index up to which the class is "Basso".
constexpr double LimiteBasso = 10;

// The pick-lists of the evaluation, each item with its factor value.
enum class Lista {
    Frequenza,   // frequency of use (SostIfu)
    Quantita,    // quantity in use (SostIle)
    Stato,       // physical state (SostSf)
    Impianto,    // type of plant (SostTi)
    Processo,    // type of process (SostTp)
    Dispositivi, // technical protective devices (SostDpt)
    Contatto,    // possibility of skin contact (SostPcc)
    Misurato,    // measured level (SostLiMi)
};
QStringList Voci(Lista lista);
// Factor value of the item at `posizione` (0-based). No value when the list
// has no such item and the stored value is to stay; the type of process is
// 0.5 whatever is chosen.
std::optional<double> ValoreFattore(Lista lista, int posizione);

// The six facts of the preliminary evaluation, in the order of SostValPrev(1..6).
QStringList FattiPreliminari();

// A catalogue row of the severity list.
struct ParametroGravita {
    QString testo;
    double valore = 0;
    bool spuntato = false;
};
struct Gravita {
    double indice = 1;        // the highest positive value ticked, else 1
    bool presente = false;    // at least one parameter ticked
    bool cancerogena = false; // a ticked text begins "R 45" or "R 49"
};
// True when a parameter's text marks a carcinogen (its first four characters).
bool Cancerogeno(const QString& testo);
Gravita CalcolaIndiceGravita(const QVector<ParametroGravita>& parametri);

struct Rischio {
    double indice = 0;
    QString classe;
};
// Risk index = exposure level x frequency factor x severity index. A
// carcinogen is "Cancerogeno", else the index gives "Basso" up to 10 and
// "Non Basso" above; a preliminary fact (any of facts 2 to 6) makes it
// "Non Basso" whatever else.
Rischio CalcolaRischio(double livelloEsposizione, double frequenza, double gravita, bool cancerogena,
                       bool fattoPreliminare);

} // namespace CalcoliSostanze
