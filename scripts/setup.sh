#!/usr/bin/env bash
# Installs the Debian 12 packages of the named sets that are missing (as root, or through sudo).
# Usage: setup.sh SET... where each set is what one task needs:
#   build    compiling the program: the compiler, CMake, Qt's development files (with Qt's SVG
#            module, which orvane-import draws a teacher's SVG pictures with), and the faces
#            the build draws the welcome window's texts with
#   tour     the session played on a virtual screen when there is no display (its controls found
#            through the accessibility bus, as a screen reader finds them)
#   package  making the Debian packages and their apt repository
#   test     every test: the real-screen ones (under openbox, xfwm4 and metacity), the screen
#            reader's, Wayland's, the packages' (and the signing of their repository), the fuzzing
#   bench    the speed benchmark
set -euo pipefail
declare -A sets=(
  [build]="cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libxcb1-dev fonts-liberation fonts-urw-base35"
  [tour]="xvfb openbox xdotool wmctrl x11-utils imagemagick tesseract-ocr tesseract-ocr-fra dbus-daemon
          at-spi2-core python3-pyatspi"
  [package]="dpkg-dev file apt-utils"
  [test]="xfwm4 metacity fonts-dejavu-core fonts-dejavu-extra
          weston xwayland qt6-wayland
          lintian desktop-file-utils appstream man-db gpg gpg-agent
          orca speech-dispatcher speech-dispatcher-audio-plugins libao4 python3-speechd
          clang libclang-rt-14-dev"
  [bench]="pkg-config libxcb1-dev libxcb-damage0-dev"
)
# The tests build, play the tour and make the packages; the benchmark builds and plays the tour.
sets[test]="${sets[build]} ${sets[tour]} ${sets[package]} ${sets[test]}"
sets[bench]="${sets[build]} ${sets[tour]} ${sets[bench]}"
(($#)) || { echo "usage: setup.sh SET... (${!sets[*]})" >&2; exit 2; }

missing=()
for set in "$@"; do
  [ -n "${sets[$set]:-}" ] || { echo "setup.sh: no set \"$set\" (${!sets[*]})" >&2; exit 2; }
  for p in ${sets[$set]}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
done
if ((${#missing[@]})); then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
