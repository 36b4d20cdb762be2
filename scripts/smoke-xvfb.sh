#!/usr/bin/env bash
# Starts the built Tavro once under a real X display (Xvfb), waits until its
# main window is shown, closes it and checks that the program ends cleanly:
# the start-up run by the tests' program around it (tests/app/programmi),
# which the environment switches below drive; the Tavro executable has none.
# Then, on screens of 1024x768 and 1600x1000, opens every window once and
# checks that each lies inside the screen, shows no caption cut and has no
# button that a click at its centre does not reach (on a copy of the
# database with a row in each list the tour meets).
# TAVRO_SMOKE_SCREENSHOT=file.png keeps a picture of the screen;
# TAVRO_SMOKE_FOTO=folder a picture for each window of the tour.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/tests/tavro_prova}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/run"
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run"
export QT_QPA_PLATFORM=xcb
rc=0
TAVRO_SMOKE_EXIT_MS=${TAVRO_SMOKE_EXIT_MS:-1500} \
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" 2>"$tmp/err" || rc=$?
if [ "$rc" -ne 0 ] || ! grep -q "finestra principale mostrata" "$tmp/err"; then
  echo "smoke-xvfb: Tavro did not start and end cleanly (exit $rc)" >&2
  cat "$tmp/err" >&2
  exit 1
fi
echo "smoke-xvfb: Tavro showed its main window and ended cleanly"

for schermo in 1024x768 1600x1000; do
  rc=0
  # The exit timer only answers start-up boxes here: the tour closes the program.
  TAVRO_SMOKE_EXIT_MS=600000 TAVRO_SMOKE_FINESTRE=1 \
    timeout 300 xvfb-run -a -s "-screen 0 ${schermo}x24" "$exe" 2>"$tmp/giro" || rc=$?
  if [ "$rc" -ne 0 ] || ! grep -q "giro finestre concluso: [0-9]* finestre, 0 fuori posto, 0 testi tagliati, 0 pulsanti coperti" "$tmp/giro"; then
    echo "smoke-xvfb: window tour at $schermo failed (exit $rc)" >&2
    grep -E "TESTO TAGLIATO|PULSANTE COPERTO" "$tmp/giro" >&2 || true
    cat "$tmp/giro" >&2
    exit 1
  fi
  echo "smoke-xvfb: $(grep -c 'dentro lo schermo' "$tmp/giro") windows inside the screen at $schermo"
done
