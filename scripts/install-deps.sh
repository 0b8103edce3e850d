#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: packages already present are not touched, and the package
# lists are refreshed only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libqt6opengl6-dev qt6-svg-dev qt6-multimedia-dev qt6-serialport-dev
  qt6-5compat-dev
  libgl-dev libglx-dev libegl-dev mesa-utils libgl1-mesa-dri xvfb xauth libxcb1-dev
  libopencv-dev libopencv-contrib-dev
  libassimp-dev libssl-dev libzint-dev libqrencode-dev libpolyclipping-dev
  libzstd-dev zlib1g-dev libnanoflann-dev libdxflib-dev libquazip1-qt6-dev libxlsxwriter-dev
  fonts-noto-cjk fonts-dejavu-core fonts-wqy-microhei hershey-fonts-data
  zbar-tools libzbar-dev zxing-cpp-tools libzxing-dev dmtx-utils socat dbus-daemon
  openbox
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
