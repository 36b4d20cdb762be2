#!/usr/bin/env bash
# Installs what is needed, builds, lays out the program folder and starts
# Tavro on its default database (build/dist/Dati/Tavro.Mdb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/dist/Tavro "$@"
