#pragma once
// The program's frame window: the child windows' client area, the module
// pane along the right edge, the menus and the status bar.
#include "core/FinestraPrincipale.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <array>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QTimer;

class frmMain;

// A module button of the pane: a picture of ImageList1 with its label.
class PulsanteModulo : public QWidget {
public:
    PulsanteModulo(frmMain* principale, int indice, QWidget* parent);
    int Indice() const { return indice_; }
    // Picture of ImageList1 shown: 2 or 3 pressed, 4 or 5 released.
    int Faccia = 4;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    frmMain* principale_;
    int indice_;
    bool sulNome_ = false; // the press began on the module's name
};

class frmMain : public QMainWindow, public IFinestraPrincipale {
    Q_OBJECT
    Q_PROPERTY(bool MostraModuli MEMBER MostraModuli)

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The running main window (nullptr when none exists).
    static frmMain* Istanza();

    // Load step: icon, caption, hidden while the start-up runs, then shown.
    void MDIForm_Load();

    void AvviaModulo();
    void ApriFinestra();
    void ApriDocumentoModulo();
    void GestioneOffice(short azione, long applicazione);
    // What a window opened from the pane or the archive menu does when it
    // unloads: the pane slides open again.
    void RiapriModuli() override;
    // The input fields' "Help" menu at the cursor.
    void MostraMenuHelp(bool gestione, bool nuovo) override;
    // The interference popup at the cursor, its first item the default one.
    bool MostraMenuInterf(bool valuta, bool forza, bool cancella) override;
    // A window opened by name, modal, handed its values by `prepara`; the
    // placeholder when the name is not registered.
    bool ApriModale(const QString& nome, const QString& titolo, const Prepara& prepara) override;
    QMdiArea* AreaFigli() const override { return mdiArea; }

    // Width of the module pane in twips, and twips as pixels on this screen.
    int LarghezzaModuli() const { return larghezzaTwips_; }
    int Pixel(int twips) const;

    // Reference page of a module 15-18 ("" for other modules).
    static QString PercorsoDocumentoModulo(int modulo);
    // Caption of the module button of a module ("" when it has none).
    static QString DidascaliaModulo(int modulo);

    // Form state.
    bool MostraModuli = false;
    int PassiAnimazione = 0;
    int AzioneFinestra = 0;
    short IndiceArchivio = 0;

    // Controls.
    QMdiArea* mdiArea = nullptr;
    QWidget* picModuli = nullptr;
    std::array<PulsanteModulo*, 22> picSel{}; // index = module - 1; 20 absent
    std::array<QLabel*, 22> lblSel{};
    QTimer* Timer1 = nullptr;
    QStatusBar* sbMain = nullptr;
    std::array<QLabel*, 2> sbPannelli{}; // panels 1 and 2
    QVector<QPixmap> ImageList1;         // pictures 1..5 (0 unused)

    QMenu* Archivi = nullptr;
    QMenu* Strumenti = nullptr;
    QMenu* Programmi = nullptr;
    QMenu* Informazioni = nullptr;
    QMenu* mnuOffice = nullptr;
    QMenu* mnuPopup = nullptr;   // "Help", not in the menu bar
    QMenu* MenuInterf = nullptr; // "MInterf", not in the menu bar
    QVector<QAction*> mnuArchivi, mnuStrumenti, mnuProgrammi, mnuInformazioni;
    QVector<QAction*> mnuWord, mnuExcel, mnuAccess, Minterf;
    QAction* mnuNuovo = nullptr;
    QAction* mnuSep = nullptr;
    QAction* mnuLookup = nullptr;
    QAction* mnuGestione = nullptr;

public slots:
    void picSel_MouseDown(int index);
    void picSel_MouseUp(int index);
    // A press on a module's name acts as one on its button.
    void lblSel_MouseDown(int index) { picSel_MouseDown(index); }
    void lblSel_MouseUp(int index) { picSel_MouseUp(index); }
    void Timer1_Timer();
    void mnuArchivi_Click(int index);
    void mnuStrumenti_Click(int index);
    void mnuProgrammi_Click(int index);
    void mnuInformazioni_Click(int index);
    void Minterf_Click(int index);
    void mnuWord_Click(int index) { GestioneOffice(short(index), 5); }
    void mnuExcel_Click(int index) { GestioneOffice(short(index), 2); }
    void mnuAccess_Click(int index) { GestioneOffice(short(index), 1); }

signals:
    // Every change of the pane's width, in twips.
    void LarghezzaModuliCambiata(int twips);
    // A window opened by the pane, the archive menu or the tools menu.
    void FinestraAperta(QWidget* finestra);
    void Chiuso();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Closes every other window of the program; false when one stays open.
    bool ChiudiFinestre();

private:
    void CreaModuli();
    void AdattaDidascalie();
    void TrovaDimensioneDidascalie();
    QList<QLabel*> Didascalie() const;
    QString ChiaveDidascalie() const;
    int SpazioDidascalie() const;
    // The screen's logical resolution, asked once.
    int Dpi() const;
    void CreaMenu();
    void ImpostaLarghezza(int twips);
    void Clessidra(bool attiva);
    // A module button drawn pressed or released; false for no such button.
    bool MostraPressione(int index, bool premuto);
    // Looked up when the menus first open, not while the program starts.
    void CercaProgrammiSistema();
    void AggiornaVoceWeb();
    // A registered window or the placeholder; `sempre`: it reopens the pane
    // whatever its call mode.
    QWidget* CreaFinestra(const QString& nome, const QString& titolo, bool sempre);
    void MostraFiglia(QWidget* w);
    void MostraPropria(QWidget* w);
    void MostraModale(QWidget* w);

    // The name whose width at the kept size is checked once it is drawn.
    QPointer<QLabel> daVerificare_;
    int larghezzaAttesa_ = -1;
    mutable int dpi_ = 0;
    int larghezzaTwips_ = 0;
    bool clessidra_ = false;
    struct ProgrammaSistema {
        QString programma;
        QStringList argomenti;
    };
    std::array<ProgrammaSistema, 5> programmi_{};
    bool programmiCercati_ = false;
};
