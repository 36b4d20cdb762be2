#include "platform/printer/anteprima.h"

#include "platform/printer/stampante.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

namespace platform::printer {

namespace {
std::function<void(const QString&, const DisegnoDocumento&)>& Sostituto()
{
    static std::function<void(const QString&, const DisegnoDocumento&)> s;
    return s;
}
} // namespace

void ImpostaAnteprima(std::function<void(const QString&, const DisegnoDocumento&)> sostituto)
{
    Sostituto() = std::move(sostituto);
}

void Anteprima(const QString& titolo, const DisegnoDocumento& disegno)
{
    if (Sostituto()) {
        Sostituto()(titolo, disegno);
        return;
    }
    QPrinter& stampante = StampanteSistema();
    QPrintPreviewDialog anteprima(&stampante, QApplication::activeWindow());
    anteprima.setWindowTitle(titolo);
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [&disegno](QPrinter* p) { disegno(*p); });
    anteprima.resize(900, 700);
    anteprima.exec();
}

} // namespace platform::printer
