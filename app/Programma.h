#pragma once
// The program's run from the application object to the end of its event
// loop: main() of Tavro is this alone; a program that checks the start-up
// from outside hands in what it does around the main window's load.
#include <functional>

class frmMain;

namespace app {

struct PassiAvvio {
    // The main window made, before its load (the start-up's boxes come then).
    std::function<void(frmMain*)> primaDelCaricamento;
    // The main window loaded.
    std::function<void(frmMain*)> dopoIlCaricamento;
};

int EseguiProgramma(int argc, char** argv, const PassiAvvio& passi = {});

} // namespace app
