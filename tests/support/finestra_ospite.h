#pragma once
// Stands in for the program's main window in the window tests: what the
// windows ask of it through core/FinestraPrincipale (its area of child
// windows, the module pane sliding open again, the "Help" popup), and a
// window opened by name as the main window opens one. Its members carry the
// main window's names, so a test reads the same under either.
#include "core/FinestraPrincipale.h"

#include <QMainWindow>
#include <QString>
#include <QVariantMap>

class QAction;
class QMdiArea;
class QMenu;
class QTimer;

namespace tavro::test {

class FinestraOspite : public QMainWindow, public IFinestraPrincipale {
    Q_OBJECT

public:
    explicit FinestraOspite(QWidget* parent = nullptr);
    ~FinestraOspite() override;

    // A registered window, created and shown as the module pane or the
    // archive menu shows it: closed means deleted, its properties set, then
    // its registered show step, else a child of the area (`figlia`) or a
    // window of its own above this one. nullptr when the name is unknown.
    QWidget* Apri(const QString& nome, const QVariantMap& proprieta = {}, bool figlia = true);

    // Asked by a window that unloads: records it as the main window's pane
    // does, by setting MostraModuli and starting Timer1 (which does nothing).
    void RiapriModuli() override;
    // Pops up the "Help" menu with its entries enabled as asked.
    void MostraMenuHelp(bool gestione, bool nuovo) override;
    // It has no interference menu and opens no modal window by name: a test
    // opens windows through Apri.
    bool MostraMenuInterf(bool, bool, bool) override { return false; }
    bool ApriModale(const QString&, const QString&, const Prepara&) override { return false; }
    QMdiArea* AreaFigli() const override { return mdiArea; }

    QMdiArea* mdiArea = nullptr;
    bool MostraModuli = false;
    QTimer* Timer1 = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* mnuNuovo = nullptr;
    QAction* mnuGestione = nullptr;
};

} // namespace tavro::test
