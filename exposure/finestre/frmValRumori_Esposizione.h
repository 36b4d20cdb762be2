#pragma once
// The noise evaluation window's tab "Valutazione esposizione": the grid of
// the worker's sources with his minutes at each per day, edited in place and
// stored at once, and the exposure computed from them.
#include "exposure/finestre/frmValRumori_Pagina.h"

#include <QString>
#include <array>
#include <memory>

class PaginaRumoriEsposizione;
class PulsanteElenco;
class QLabel;
class QPushButton;
class QTableView;
class cSorgRumori;
class cSorgRumoriLavoratori;
class usrText;

namespace ModTAVRO {
// Writes a computed exposure into the exposure tab's labels, colours them by
// band, shows the band message and refreshes the company window's worker
// grid when that window is open.
void MostraEsposizioneRumore(PaginaRumoriEsposizione& p, bool giornaliera, const std::array<long, 7>& minuti,
                             const std::array<double, 7>& lex, const std::array<double, 7>& elex, double piccoMax,
                             double lexw, double elexw);
} // namespace ModTAVRO

class PaginaRumoriEsposizione : public PaginaFinestra {
    Q_OBJECT
public:
    PaginaRumoriEsposizione(IOspiteRumori& ospite, QWidget* parent = nullptr);
    ~PaginaRumoriEsposizione() override;

    void ImpostaCampi();
    // The worker's sources loaded in the grid.
    void Carica() override;
    // The days and weekly values of a weekly evaluation shown, or the daily
    // filler.
    void MostraSezioni(bool giornaliera);

    // Colours as the program keeps them (red in the low byte).
    static void ImpostaSfondo(QLabel* l, long colore);
    static void ImpostaColoreTesto(QLabel* l, long colore);

    // The day totals last shown (day 1..7 as 0..6).
    const std::array<long, 7>& MinutiMostrati() const { return minuti_; }
    // A box of the minutes check is open (the cell editor keeps its text).
    bool InMessaggio() const { return inMessaggio_; }

    void cmdLook_MouseDown();
    void cmdEliminaSoru_Click();
    void cmdInsMultiplo_Click();
    void cmdCopiaLav_Click();

    // The grid's events (its delegate raises them).
    void GridSola_ColEdit(int ColIndex);
    void GridSola_BeforeColUpdate(int ColIndex, const QString& testo, bool& Cancel);
    void GridSola_AfterColUpdate(int ColIndex);
    void GridSola_SelChange();
    // The cell editor has closed: the update of an accepted cell, then with
    // `avanti` (Tab or Enter) the next day cell becomes current.
    void FineModificaCella(bool avanti);

    QTableView* GridSola;
    usrText* txtSoruId;
    PulsanteElenco* cmdLook;
    QPushButton* cmdEliminaSoru;
    QPushButton* cmdInsMultiplo;
    QPushButton* cmdCopiaLav;
    std::array<QLabel*, 7> lblTempo{};
    std::array<QLabel*, 7> lblLexgg{};
    std::array<QLabel*, 7> lblELexgg{};
    std::array<QWidget*, 3> frasett{}; // days 2-7, weekly values, daily filler
    std::array<QLabel*, 3> lblUnita{};
    QLabel* lblLpeakMax;
    QLabel* lblSommaLexg;
    QLabel* lblLimitiFasce;
    QLabel* lblLexw;
    QLabel* lblElexw;
    QLabel* lblSommaLexw;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend void ModTAVRO::MostraEsposizioneRumore(PaginaRumoriEsposizione&, bool, const std::array<long, 7>&,
                                                  const std::array<double, 7>&, const std::array<double, 7>&,
                                                  double, double, double);

    QWidget* CostruisciRisultati(QWidget* pagina);
    void AggiungiSorgente();

    IOspiteRumori& ospite_;
    std::unique_ptr<cSorgRumori> sorgente_;
    std::unique_ptr<cSorgRumoriLavoratori> collegamento_;
    qint32 valoreCella_ = 0;
    // Cell accepted by the check before the update, waiting for the update.
    int rigaModificata_ = -1;
    int colonnaModificata_ = -1;
    QString testoCella_;
    bool inMessaggio_ = false;
    std::array<long, 7> minuti_{};
};
