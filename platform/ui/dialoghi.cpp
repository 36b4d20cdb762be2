#include "platform/ui/dialoghi.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform::ui {

namespace {

QPointer<QWidget> g_principale;

QString TitoloOPredefinito(const QString& t) { return t.isEmpty() ? TitoloApplicazione : t; }

// No widget can be made without a GUI application (a benchmark, a
// maintenance program, a run from a terminal): what a dialog would ask goes
// to the error stream, and the answer is the one nobody chose.
bool SenzaInterfaccia() { return !qobject_cast<QApplication*>(QCoreApplication::instance()); }

void Scrivi(const QString& titolo, const QString& testo)
{
    std::fprintf(stderr, "%s: %s\n", TitoloOPredefinito(titolo).toLocal8Bit().constData(), testo.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The answers of a box's button set, in order.
std::vector<int> Risposte(int flags)
{
    switch (flags & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// Icons and type names of a file from its name alone. Qt's own provider
// guesses a file's type from its contents: it opens the file and closes it,
// and closing any descriptor of a file drops the process's POSIX locks on
// it. In the data folder those are the open database and its -wal and -shm,
// whose locks tell other processes that the program uses them.
class IconeDalNome final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir()) return QFileIconProvider::icon(info.isRoot() ? Drive : Folder);
        const QMimeType tipo = mime_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return QIcon::fromTheme(tipo.iconName(), QIcon::fromTheme(tipo.genericIconName(), QFileIconProvider::icon(File)));
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir()) return QFileIconProvider::type(info);
        const QMimeType tipo = mime_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return tipo.comment().isEmpty() ? tipo.name() : tipo.comment();
    }

private:
    QMimeDatabase mime_;
};

// The open or save dialog. Always Qt's own: a desktop's native dialog reads
// the files it lists as Qt's provider does, out of the program's reach.
std::optional<QString> FileScelto(const RichiestaFile& r, QFileDialog::AcceptMode modo)
{
    if (SenzaInterfaccia()) {
        Scrivi(r.titolo, QStringLiteral("nessun file scelto (manca l'interfaccia grafica)"));
        return std::nullopt;
    }
    QString iniziale = r.cartella;
    if (!r.nomeFile.isEmpty()) iniziale = iniziale.isEmpty() ? r.nomeFile : iniziale + '/' + r.nomeFile;
    IconeDalNome icone;
    QFileDialog d(GenitoreDialoghi(), r.titolo, iniziale, FiltroQt(r.filtro));
    // before the event loop runs: the folder's entries reach the dialog's
    // model, and its provider, only from there
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setIconProvider(&icone);
    d.setAcceptMode(modo);
    d.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const QString f = d.selectedFiles().value(0);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

// A box is as wide as its text needs, and a short text under a long title
// (a module's caption) would have the window system cut the title: the box
// takes the room of the title beside the title bar's icon and buttons.
void LargoPerIlTitolo(QMessageBox& box)
{
    QFont f = box.font();
    f.setBold(true);
    const int barra = qMax(box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box), 20);
    int larghezza = QFontMetrics(f).horizontalAdvance(box.windowTitle()) + 6 * barra;
    if (const QScreen* s = box.screen()) larghezza = qMin(larghezza, s->availableGeometry().width() - 40);
    auto* griglia = qobject_cast<QGridLayout*>(box.layout());
    if (!griglia) return;
    griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), griglia->rowCount(), 0,
                     1, griglia->columnCount());
}

class DialoghiQt final : public ServizioDialoghi {
public:
    int MsgBox(const QString& testo, int flags, const QString& titolo) override
    {
        if (SenzaInterfaccia()) {
            Scrivi(titolo, testo);
            const std::vector<int> r = Risposte(flags);
            // the declared default button (the second or third); else the refusal
            const size_t def = (flags & vbDefaultButton3) ? 2 : (flags & vbDefaultButton2) ? 1 : 0;
            if (def > 0 && def < r.size()) return r[def];
            for (const int rifiuto : {vbCancel, vbNo, vbAbort})
                if (std::find(r.begin(), r.end(), rifiuto) != r.end()) return rifiuto;
            return r.front();
        }
        QMessageBox box(GenitoreDialoghi());
        box.setWindowTitle(TitoloOPredefinito(titolo));
        box.setText(testo);
        switch (flags & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        struct B {
            QMessageBox::StandardButton b;
            int r;
        };
        std::vector<B> bottoni;
        switch (flags & 0x7) {
        case vbOKCancel: bottoni = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            bottoni = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            bottoni = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: bottoni = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: bottoni = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: bottoni = {{QMessageBox::Ok, vbOK}}; break;
        }
        QMessageBox::StandardButtons set;
        for (const auto& b : bottoni) set |= b.b;
        box.setStandardButtons(set);
        size_t def = (flags & vbDefaultButton3) ? 2 : (flags & vbDefaultButton2) ? 1
                                                                                 : 0;
        if (def < bottoni.size()) box.setDefaultButton(bottoni[def].b);
        LargoPerIlTitolo(box);
        const int scelto = box.exec();
        for (const auto& b : bottoni)
            if (b.b == scelto) return b.r;
        // Closed with Escape or the title bar: the cancelling answer.
        if (set & QMessageBox::Cancel) return vbCancel;
        if (set & QMessageBox::No) return vbNo;
        return bottoni.front().r;
    }

    std::optional<QString> InputBox(const QString& testo, const QString& titolo, const QString& predefinito) override
    {
        if (SenzaInterfaccia()) {
            Scrivi(titolo, testo);
            return std::nullopt;
        }
        bool ok = false;
        const QString r = QInputDialog::getText(GenitoreDialoghi(), TitoloOPredefinito(titolo), testo,
                                                QLineEdit::Normal, predefinito, &ok);
        if (!ok) return std::nullopt;
        return r;
    }

    std::optional<QString> ApriFile(const RichiestaFile& r) override { return FileScelto(r, QFileDialog::AcceptOpen); }
    std::optional<QString> SalvaFile(const RichiestaFile& r) override { return FileScelto(r, QFileDialog::AcceptSave); }

    std::optional<long> Colore(long iniziale) override
    {
        if (SenzaInterfaccia()) return std::nullopt;
        const QColor c0(int(iniziale & 0xFF), int((iniziale >> 8) & 0xFF), int((iniziale >> 16) & 0xFF));
        const QColor c = QColorDialog::getColor(c0, GenitoreDialoghi());
        if (!c.isValid()) return std::nullopt;
        return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
    }

    bool Stampante(QPrinter& stampante) override
    {
        if (SenzaInterfaccia()) return false;
        QPrintDialog d(&stampante, GenitoreDialoghi());
        return d.exec() == QDialog::Accepted;
    }
};

DialoghiQt g_qt;
ServizioDialoghi* g_servizio = nullptr;
std::function<void(int)> g_terminazione;

} // namespace

ServizioDialoghi& Dialoghi() { return g_servizio ? *g_servizio : g_qt; }
void ImpostaDialoghi(ServizioDialoghi* servizio) { g_servizio = servizio; }

int MsgBox(const QString& testo, int flags, const QString& titolo)
{
    return Dialoghi().MsgBox(testo, flags, TitoloOPredefinito(titolo));
}

std::optional<QString> InputBox(const QString& testo, const QString& titolo, const QString& predefinito)
{
    return Dialoghi().InputBox(testo, TitoloOPredefinito(titolo), predefinito);
}

void ImpostaFinestraPrincipale(QWidget* w) { g_principale = w; }
QWidget* FinestraPrincipale() { return g_principale.data(); }

QWidget* GenitoreDialoghi()
{
    if (SenzaInterfaccia()) return nullptr;
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    if (QWidget* a = QApplication::activeWindow()) return a->window();
    return FinestraPrincipale();
}

QString FiltroQt(const QString& filtro)
{
    const QStringList p = filtro.split('|');
    QStringList out;
    for (int i = 0; i + 1 < p.size(); i += 2) {
        if (p[i].isEmpty() && p[i + 1].isEmpty()) continue;
        QString desc = p[i];
        const QString pattern = QString(p[i + 1]).replace(';', ' ');
        // Qt reads the patterns from the last parentheses of the description.
        const int a = desc.lastIndexOf('(');
        if (a >= 0) desc = desc.left(a).trimmed();
        out << desc + QStringLiteral(" (") + pattern + ')';
    }
    return out.join(QStringLiteral(";;"));
}

void ImpostaTerminazione(std::function<void(int)> gestore) { g_terminazione = std::move(gestore); }

void TerminaProgramma(int codice)
{
    if (g_terminazione) g_terminazione(codice);
    std::_Exit(codice);
}

} // namespace platform::ui
