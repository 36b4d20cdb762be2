#include "site/finestre/frmCantieri_Pagina.h"

#include "site/finestre/frmCantieri.h"

PaginaCantiere::PaginaCantiere(frmCantieri& finestra) : PaginaFinestra(nullptr, &finestra), f_(finestra) {}
