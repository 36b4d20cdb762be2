/*
 * Replaces the estimated page numbers of a saved document's index with those of a LibreOffice
 * layout. It leaves early when the step is switched off, the file has no page references or
 * LibreOffice is absent; otherwise it lays the file out, then writes the numbers found back into
 * it. A platform::Errore is only logged, while other exceptions, cancellation included, pass on to
 * the caller.
 */
#include "documents/dati/Impaginazione.h"

#include "platform/errore.h"
#include "platform/regional/regional.h"
#include "platform/wordproc/wordproc.h"

#include <QElapsedTimer>

namespace wp = platform::wordproc;

namespace documents {

namespace {

// A document of thousands of pages takes LibreOffice minutes; the user can
// cancel meanwhile.
constexpr int LimiteMs = 20 * 60 * 1000;

// An unset variable reads as empty and leaves the step on; " 0 " switches it off, "00" does not.
bool Esclusa() { return qEnvironmentVariable("TAVRO_IMPAGINAZIONE").trimmed() == QLatin1String("0"); }

} // namespace

bool ImpaginazioneAttiva() { return !Esclusa() && !wp::ProgrammaImpaginazione().isEmpty(); }

void ImpaginaIndice(const QString& file, Rapporto& rapporto, int massimo, const std::function<void()>& eventi)
{
    if (Esclusa()) {
        rapporto.ScriviLog(QStringLiteral(" Impaginazione con LibreOffice esclusa: numeri di pagina dell'indice stimati"),
                           false);
        return;
    }
    // Tested before LibreOffice is looked for, so a document without an index logs nothing about
    // it.
    if (wp::ContaRiferimentiPagina(file).totale == 0)
        return; // no contents
    const QString programma = wp::ProgrammaImpaginazione();
    if (programma.isEmpty()) {
        rapporto.ScriviLog(QStringLiteral(" LibreOffice non trovato: numeri di pagina dell'indice stimati, da aggiornare "
                                          "all'apertura del documento"),
                           false);
        return;
    }
    rapporto.ScriviLog(QStringLiteral(" Impaginazione del documento con LibreOffice ....."), true);
    rapporto.ImpostaMassimo(0); // busy: its length is not known
    // The maximum is restored before the position, since it was 0 while busy; every way out of the
    // try runs this.
    const auto fine = [&rapporto, massimo] {
        rapporto.ImpostaMassimo(massimo);
        rapporto.ImpostaAvanzamento(massimo);
    };
    QElapsedTimer tempo;
    tempo.start();
    try {
        const QHash<QByteArray, int> pagine = wp::ImpaginaConLibreOffice(programma, file, eventi, LimiteMs);
        const wp::RiferimentiPagina scritti = wp::ScriviNumeriPagina(file, pagine);
        fine();
        // Integer division cuts to tenths: 12345 ms gives 123, then 12.3 seconds.
        const QString secondi = platform::regional::NumeroATesto(double(tempo.elapsed() / 100) / 10);
        QString riga = QStringLiteral(" Numeri di pagina dell'indice da LibreOffice (%1 s)").arg(secondi);
        if (scritti.senzaPagina > 0)
            riga += QStringLiteral(": %1 su %2 restano stimati").arg(scritti.senzaPagina).arg(scritti.totale);
        rapporto.ScriviLog(riga, false);
    } catch (const platform::Errore& e) {
        fine();
        rapporto.ScriviLog(QStringLiteral(" Impaginazione con LibreOffice non riuscita, numeri di pagina dell'indice "
                                          "stimati: ") +
                               e.Description(),
                           false);
    } catch (...) {
        fine();
        throw;
    }
}

} // namespace documents
