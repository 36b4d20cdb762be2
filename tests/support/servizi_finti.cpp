/*
 * Keeps one shared set of fake services, built on first use, and installs it again at each call of
 * Servizi; what a test sets in it stays until it is set back.
 */
#include "tests/support/servizi_finti.h"

#include "forms/ModSicurCant.h"

namespace tavro::test {

namespace {

ServiziFinti& Unici()
{
    static ServiziFinti servizi = [] {
        ServiziFinti s;
        s.DaChiave = [](QWidget* finestra) { ModSicurCant::CaricaDaChiave(finestra); };
        s.Risposta = [] { return ModSicurCant::RispostaUtente; };
        return s;
    }();
    return servizi;
}

} // namespace

ServiziFinti& Servizi()
{
    ServiziProgramma::Installa(&Unici());
    return Unici();
}

} // namespace tavro::test
