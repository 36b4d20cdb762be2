// Built into the test programs of forms/ and above but the app's
// (tests/CMakeLists.txt): their services are there before the first test, as
// the program's are after its start-up.
#include "tests/support/servizi_finti.h"

namespace {
const bool installati = (tavro::test::Servizi(), true);
} // namespace
