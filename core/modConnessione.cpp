#include "core/modConnessione.h"

#include "core/Globali.h"
#include "core/modAvvio.h"
#include "core/modFunzioni.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <QFileInfo>
#include <QTimer>

namespace modConnessione {

namespace {

using namespace platform::ui;

// The user is offered the settings remover, then the program ends in every case.
[[noreturn]] void ErroreConnessione(long numero, const QString& descrizione)
{
    const QString testo = QStringLiteral("Errore ") + QString::number(numero) + QStringLiteral(" durante la connessione alla base dati.") + '\n' + descrizione + '\n' + '\n' + QStringLiteral("Si consiglia di effettuare la pulizia delle impostazioni iniziali. "
                                                                                                                                                                                              "Procedere adesso con la pulizia?");
    if (MsgBox(testo, vbCritical | vbYesNo | vbDefaultButton1) == vbYes) {
        const QString reset = modAvvio::CartellaProgramma() + QStringLiteral("/Tavroreset");
        if (modFunzioni::EsisteFile(reset))
            platform::shell::AvviaProgramma(reset, {});
        else
            MsgBox(QStringLiteral("Impossibile trovare il programma per effettuare la pulizia."), vbCritical);
    } else {
        MsgBox(QStringLiteral("Per effettuare in un secondo momento la pulizia delle impostazioni iniziali "
                              "lanciare il programma Tavroreset dallo stesso percorso del programma Quorvel."),
               vbInformation);
    }
    TerminaProgramma(1);
}

void AvvisoDanneggiato()
{
    MsgBox(QStringLiteral("Il database ") + ConnessioneDati->Percorso() +
               QStringLiteral(" è danneggiato: i dati possono essere consultati ma non modificati.") + '\n' +
               QStringLiteral("Ripristinare una copia di sicurezza oppure scegliere un altro database."),
           vbExclamation);
}

} // namespace

void ApriConnessione(bool avvisoSubito)
{
    try {
        if (ConnessioneDati && ConnessioneDati->IsOpen()) ConnessioneDati->Close();
        ConnessioneDati.reset();
        ConnessioneDati = std::make_unique<platform::db::Connection>();
        // The check waits for the first write, or for AvvisaSeDanneggiato.
        ConnessioneDati->Open(StringaConnessione, true);
        if (avvisoSubito && ConnessioneDati->Danneggiato()) AvvisoDanneggiato();
    } catch (const platform::Errore& e) {
        ErroreConnessione(e.Number(), e.Description());
    } catch (const std::exception& e) {
        ErroreConnessione(platform::db::ErrGenerico, QString::fromLocal8Bit(e.what()));
    }
}

void AvvisaSeDanneggiato()
{
    if (!ConnessioneDati || !ConnessioneDati->IsOpen()) return;
    const platform::db::Connection* controllata = ConnessioneDati.get();
    // The check starts once the window has been drawn and the start-up's
    // events are over, so that on a busy machine it does not take the
    // processor while the window is opening; a write before then starts it
    // and waits for it.
    QTimer::singleShot(500, [controllata] {
        if (ConnessioneDati.get() != controllata || !ConnessioneDati->IsOpen()) return;
        ConnessioneDati->QuandoControllato([controllata] {
            // The box's own loop runs apart from the connection's notice.
            QTimer::singleShot(0, [controllata] {
                if (ConnessioneDati.get() == controllata && ConnessioneDati->IsOpen() && ConnessioneDati->Danneggiato())
                    AvvisoDanneggiato();
            });
        });
    });
}

bool ScegliDatabase()
{
    platform::ui::RichiestaFile r;
    r.filtro = QStringLiteral("DataBase Microsoft Access (*.mdb)|*.mdb|");
    r.flags = 6152;
    const std::optional<QString> scelto = platform::ui::Dialoghi().ApriFile(r);
    if (!scelto || scelto->isEmpty()) return false;

    const QString titolo = QFileInfo(*scelto).fileName();
    if (titolo.isEmpty()) return false;
    DataBase = titolo;
    DirDati = scelto->left(scelto->size() - titolo.size());
    modAvvio::CreaStringaConnessione();

    const QString& sezione = modAvvio::SezioneDati;
    platform::settings::SaveSetting(RadiceImpostazioni, sezione, QStringLiteral("DirDati"), DirDati);
    platform::settings::SaveSetting(RadiceImpostazioni, sezione, QStringLiteral("DataBase"), DataBase);
    // The stored copy never carries the workgroup password.
    platform::settings::SaveSetting(RadiceImpostazioni, sezione, QStringLiteral("Connessione"),
                                    modAvvio::StringaConnessioneSenzaPassword());
    return true;
}

} // namespace modConnessione
