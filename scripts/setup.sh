#!/usr/bin/env bash
# Installs the Debian 12 packages of the named sets that are missing (as root, or through sudo).
# Usage: setup.sh SET... where each set is what one task needs:
#   build    compiling the program: the compiler and the packages debian/control's Build-Depends
#            lists (CMake, Qt's development files with Qt's SVG module, which orvane-import draws
#            a teacher's SVG pictures with, the faces the build draws the welcome window's texts
#            with), read from there, the one list of them
#   tour     the session played on a virtual screen when there is no display (its controls found
#            through the accessibility bus, as a screen reader finds them)
#   package  making the Debian packages (the same list with debhelper, and what Debian builds
#            every package with) and their apt repository, signed (gpg)
#   release  adding a release to the changelog (dch)
#   test     every test: the real-screen ones (under openbox, xfwm4 and metacity), the screen
#            reader's, Wayland's, the packages' (and the signing of their repository), the fuzzing
#   bench    the speed benchmark
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# debian/control's Build-Depends, their versions left out; debhelper-compat is debhelper's.
build_depends=$(awk '/^[^ \t]/ {on = sub(/^Build-Depends:/, "")} on' "$root/debian/control" |
  tr ',' '\n' | sed 's/([^)]*)//; s/^[ \t]*//; s/[ \t]*$//; /^$/d; s/^debhelper-compat$/debhelper/')
declare -A sets=(
  [build]="g++ make $(grep -vx debhelper <<<"$build_depends")"
  [tour]="xvfb openbox xdotool wmctrl x11-utils imagemagick tesseract-ocr tesseract-ocr-fra dbus-daemon
          at-spi2-core python3-pyatspi"
  [package]="build-essential $build_depends apt-utils gpg gpg-agent"
  [release]="devscripts libdistro-info-perl"
  [test]="xfwm4 metacity fonts-dejavu-core fonts-dejavu-extra
          weston xwayland qt6-wayland
          lintian desktop-file-utils appstream man-db git
          orca speech-dispatcher speech-dispatcher-audio-plugins libao4 python3-speechd
          clang libclang-rt-14-dev"
  [bench]="pkg-config libxcb1-dev libxcb-damage0-dev"
)
# The tests build, play the tour, make the packages and a release; the benchmark builds and
# plays the tour.
sets[test]="${sets[build]} ${sets[tour]} ${sets[package]} ${sets[release]} ${sets[test]}"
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
