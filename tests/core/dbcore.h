#pragma once
// Fixture of the core tests: the shared one (DbCore).
#include "tests/support/database_programma.h"
