/*
 * Builds the buttons and text fields that the archive dialogs share, reduces the long argument
 * list of modTextEditBox::ImpostaCampo to the few values that vary, and shows a dialog either
 * modally or above the main window.
 */
#include "exposure/frmArchivioEsposizione.h"

#include "core/FinestraPrincipale.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace ArchivioEsposizione {

QPushButton* Bottone(QWidget* padre, const char* nome, const QString& testo, int icona)
{
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(padre->style()->standardIcon(QStyle::StandardPixmap(icona)));
    // Push buttons inside a QDialog are auto-default on their own, so without this Enter typed in
    // a field could press one of them.
    b->setAutoDefault(false);
    return b;
}

usrText* Campo(QWidget* padre, const QString& nome)
{
    auto* t = new usrText(padre);
    t->setObjectName(nome);
    return t;
}

void Imposta(usrText& campo, int lunghezza, int gesData, int formato, int decimali, int allineamento,
             const QString& suggerimento)
{
    modTextEditBox::ImpostaCampo(campo, lunghezza, gesData, 0, allineamento, 0, 1, formato, 0, decimali, true, false,
                                 modTextEditBox::ColoreSfondoFinestra, modTextEditBox::ColoreTestoFinestra, QString(),
                                 0, QString(), QString(), false, QString(), true, 0, 0, QString(), suggerimento,
                                 QString(), 0, QString(), nullptr, false, false, 9999, QString(), suggerimento);
}

void Mostra(QDialog* finestra, const QString& tipoChiamata)
{
    if (!finestra) return;
    if (tipoChiamata == QLatin1String("G")) {
        finestra->exec();
        return;
    }
    // Only a dialog without a parent is attached to the main window; Qt::Window keeps it a window
    // of its own instead of a widget embedded in its new parent.
    if (QWidget* m = FinestraPrincipale::Finestra(); m && !finestra->parentWidget())
        finestra->setParent(m, finestra->windowFlags() | Qt::Window);
    finestra->setModal(false);
    finestra->show();
}

void RiapriModuli()
{
    FinestraPrincipale::RiapriModuli();
}

} // namespace ArchivioEsposizione
