/*
 * Hands control to app::EseguiProgramma and returns its result as exit code.
 */
#include "app/Programma.h"

int main(int argc, char** argv) { return app::EseguiProgramma(argc, argv); }
