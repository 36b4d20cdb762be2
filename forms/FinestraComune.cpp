#include "forms/FinestraComune.h"

#include "core/FinestraPrincipale.h"
#include "core/modFunzioni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QPushButton>
#include <QStyle>

namespace FinestraComune {

void LeggiPosizione(QWidget* finestra)
{
    QString chiave;
    modFunzioni::LeggiPosizioneForm(finestra, chiave);
}

void SalvaPosizione(QWidget* finestra)
{
    QString chiave;
    modFunzioni::SalvaPosizioneForm(finestra, chiave);
}

void Apri(QWidget* finestra)
{
    if (QWidget* m = FinestraPrincipale::Finestra()) finestra->setWindowIcon(m->windowIcon());
    LeggiPosizione(finestra);
}

QPushButton* Pulsante(QWidget* padre, const char* nome, const QString& testo, int icona)
{
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    if (icona >= 0) b->setIcon(padre->style()->standardIcon(QStyle::StandardPixmap(icona)));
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
    modTextEditBox::Campo c;
    c.lunghezzaMax = lunghezza;
    c.gesData = gesData;
    c.allineamento = allineamento;
    c.formato = formato;
    c.decimali = decimali;
    c.suggerimento = suggerimento;
    c.primoSuggerimento = suggerimento;
    modTextEditBox::ImpostaCampo(campo, c);
}

} // namespace FinestraComune
