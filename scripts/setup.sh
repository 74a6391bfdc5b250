#!/usr/bin/env bash
# Installs the Debian 12 packages Orvane needs when they are missing, then builds it in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation fonts-urw-base35 fonts-dejavu-core fonts-dejavu-extra
          xvfb xdotool openbox xfwm4 imagemagick x11-utils wmctrl tesseract-ocr tesseract-ocr-fra
          libxcb1-dev libxcb-damage0-dev
          weston xwayland qt6-wayland
          dpkg-dev file lintian desktop-file-utils appstream man-db
          orca speech-dispatcher speech-dispatcher-audio-plugins libao4 at-spi2-core dbus-daemon
          python3-pyatspi python3-speechd
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
