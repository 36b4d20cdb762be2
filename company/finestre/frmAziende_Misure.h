#pragma once
// The company window's measures page (tab 10): for the entry chosen on the
// module's bar (chemical kinds, noise bands, vibration bands, manual-handling
// areas), the fixed measures beside the boxes in which the user writes how
// the company carries them out; one row of MisurePrevenzione per entry,
// saved whenever a box is left. Not a list page: no detail, its rows saved
// box by box.
#include "company/finestre/frmAziende_Pagina.h"

#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class PaginaAmbienti;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class cMisurePrevenzione;
class cMisurePrevProtGen;
class usrText;

class PaginaMisure : public PaginaAzienda {
    Q_OBJECT
public:
    // Module 8 chooses the environment on the grid of `ambienti`, placed
    // here while the tab is current.
    PaginaMisure(QWidget* parent, IOspiteAzienda* finestra, PaginaAmbienti* ambienti);
    ~PaginaMisure() override;

    // Whether the window is open (loaded, not closing): only then does a
    // box left save its texts.
    std::function<bool()> FinestraAperta;

    // The panel, the fixed texts and the bar of module m.
    void ImpostaModulo(int m);
    // The window's buttons: `salvaMisure` saves the box in hand, in the
    // place of the company's `salva` while the tab is current.
    void ImpostaPagina(QPushButton* salvaMisure, QPushButton* salva);
    // The tab chosen: the module's summary read and its entry shown; in
    // module 8 the environment grid here.
    bool Entra() override;
    // The bar back at its first entry; its frame and the save button shown
    // while the tab is current.
    void Scelta(bool corrente) override;
    // Module 8: the environment grid usable while it has rows.
    void Abilita(bool) override;
    // The module's summary read and its entry shown.
    void Mostra() override;
    // The bar's frame of the current module shown, with the measures' save
    // button in the place of the company's.
    void MostraTastiMisure(bool visibile);

    // The entry chosen and the box that had the focus last.
    short VoceMisure = 0;
    short IndiceTesto = 0;

    // Read the workers' stored results and enable the entries that occur.
    void RiepilogoChimico();
    void RiepilogoRumore();
    void RiepilogoVibrazioni();
    void RiepilogoMMC();
    // After a click on entry `indice`: the entries that occur stay
    // clickable, the one shown is not.
    void AbilitaPulsantiMisure(int indice);
    void AbilitaPulsantiRumore(int indice);
    void AbilitaPulsantiVibrazioni(int indice);
    void AbilitaPulsantiArea(int indice);
    // Shows entry i of the module's bar (the click handler of its button).
    void MostraVoceMisure(int i);
    void CaricaMisure();
    void RaccogliMisure();
    void PicPrecSucc_Click();
    cMisurePrevenzione& MisuraPrevenzione() { return *misura_; }
    // The page shown of a two-page entry: 1 or 2.
    int PaginaVoce() const;
    // Boxes primo..ultimo shown or hidden.
    void VisibilitaTesti(int primo, int ultimo, bool visibile);
    // The texts of the box in hand kept (the window closing).
    void RegistraCasellaAttiva();

    void cmdMisurePrev_Click(int Index) { MostraVoceMisure(Index); }
    void cmdFasciaRum_Click(int Index) { MostraVoceMisure(Index); }
    void cmdFasciaVib_Click(int Index) { MostraVoceMisure(Index); }
    void cmdArea_Click(int Index) { MostraVoceMisure(Index); }
    void cmdSalvaMisure_Click();
    void cmdCercaMip_Click();
    void cmdNuovaMip_Click();

    QLabel* lblTitoloMisure;
    QLabel* lblInformaIncendio;
    std::array<QLabel*, 2> PicPrecSucc{};
    QFrame* fraMisure;
    QGroupBox* fraMisureGen1;
    QGroupBox* fraMisureGen2;
    QGroupBox* fraMisureSpecif;
    std::array<QGroupBox*, 2> fraMisureRumoA{};
    std::array<QGroupBox*, 2> fraMisureVibraA{};
    QGroupBox* fraMisureMMC;
    QFrame* fraVuoto;
    std::array<QTextEdit*, 9> RtbMisPrev{};
    usrText* txtMiprId;
    usrText* txtMippId;
    // The measure button frames of the modules.
    QFrame* fraTastiMisChimico;
    QFrame* fraTastiMisRumore;
    QFrame* fraTastiMisVibra;
    QFrame* fraTastiMIsMMC;
    // The entry bars with the picture of each entry.
    std::array<QPushButton*, 2> cmdMisurePrev{};
    std::array<QLabel*, 2> PicChim{};
    std::array<QPushButton*, 4> cmdFasciaRum{};
    std::array<QLabel*, 4> PicRum{};
    std::array<QPushButton*, 3> cmdFasciaVib{};
    std::array<QLabel*, 3> PicVib{};
    std::array<QPushButton*, 3> cmdArea{};
    std::array<QLabel*, 3> PicArea{};
    QPushButton* cmdCercaMip = nullptr;
    QPushButton* cmdNuovaMip = nullptr;
    // The fixed texts of the entries, one label per text.
    QList<QLabel*> lblMisPrev;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreaControlli();
    void CreaMisure();
    void ImpostaTestiMisure();
    void RtbMisPrev_GotFocus(int k);
    void RtbMisPrev_LostFocus(int k);
    // The bar and the pictures of the current module (empty in the others).
    QList<QPushButton*> PulsantiVoci() const;
    QList<QLabel*> FigureVoci() const;
    void AzzeraVoci();
    void SegnaVoce(int i);
    void PrimaVoceDisponibile();
    void AbilitaPulsantiVoci(int indice);
    bool DuePagine(int i) const;
    qint32 CodiceDitta() const;
    PaginaAmbienti* ambienti_;
    QPushButton* salvaMisure_ = nullptr;
    QPushButton* salva_ = nullptr;
    std::unique_ptr<cMisurePrevenzione> misura_;
    std::unique_ptr<cMisurePrevProtGen> libreria_;
    // False after the entry's row could not be looked up: nothing is saved
    // until it is loaded again (a save could duplicate the row).
    bool misureLette_ = false;
    bool mostrandoVoce_ = false;
    // The boxes' texts as last read from or written to the entry's row: a
    // save that would write them again is skipped.
    std::array<QString, 9> testiRegistrati_;
    void MemorizzaTesti();
    bool TestiVariati() const;
};
