#!/usr/bin/env bash
# Installs every Debian package that building, running, testing and packaging Zelvora need.
# Non-interactive and safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  qtkeychain-qt6-dev
  libgtest-dev libgmock-dev
  openssl ca-certificates
  xvfb xauth xdotool imagemagick poppler-utils
  fonts-dejavu-core
  hamradio-files
  dpkg-dev file desktop-file-utils appstream lintian man-db
  clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
