#!/usr/bin/env bash
# Installs everything the build, the programs and the tests need on Debian 12.
set -euo pipefail
PKGS=(cmake ninja-build g++ lld pkgconf qt6-base-dev libqt6opengl6-dev libqt6sql6-sqlite libqt6sql6-psql
      qt6-charts-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxlsxwriter-dev libsodium-dev libsqlite3-dev libpq-dev
      postgresql libxml2-utils poppler-utils fonts-dejavu-core ccache unzip xdg-utils
      xvfb openbox x11-xkb-utils libxtst-dev libx11-dev libxcb1-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
