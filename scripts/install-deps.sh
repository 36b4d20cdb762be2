#!/usr/bin/env bash
# Installs the Debian packages Tavro needs to build, run and test.
# Idempotent and quiet when everything is present.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  libsqlite3-dev libzip-dev libpugixml-dev libsodium-dev libfontconfig-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libreoffice-writer-nogui poppler-utils xvfb xauth
  fonts-dejavu-core
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
