#!/usr/bin/env bash
# Builds the platform layers and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs those tests under them.
# Usage: scripts/test-asan.sh [jobs]   (default: every processor)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-$(nproc)}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRO_SANITIZE=ON >/dev/null
# the tests read the document templates the build makes
modelli=$(cmake --build build-asan --target help | grep -o 'tavro_modelli_[A-Za-z0-9_]*' | sort -u)
cmake --build build-asan --parallel "$jobs" --target test_platform $modelli
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The executable itself, all of its cases in one process: a test that the
# sanitizers stop fails the run.
cd build-asan/tests
TAVRO_SOURCE_DIR="$OLDPWD" TAVRO_DIST="$OLDPWD/build-asan/dist" ./test_platform
