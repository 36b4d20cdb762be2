#!/usr/bin/env bash
# Starts the built Tavro once under a real X display (Xvfb), waits until its
# main window is shown, closes it and checks that the program ends cleanly.
# TAVRO_SMOKE_SCREENSHOT=file.png keeps a picture of the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/dist/Tavro}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/run"
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run"
export TAVRO_SMOKE_EXIT_MS=${TAVRO_SMOKE_EXIT_MS:-1500}
export QT_QPA_PLATFORM=xcb
rc=0
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" 2>"$tmp/err" || rc=$?
if [ "$rc" -ne 0 ] || ! grep -q "finestra principale mostrata" "$tmp/err"; then
  echo "smoke-xvfb: Tavro did not start and end cleanly (exit $rc)" >&2
  cat "$tmp/err" >&2
  exit 1
fi
echo "smoke-xvfb: Tavro showed its main window and ended cleanly"
