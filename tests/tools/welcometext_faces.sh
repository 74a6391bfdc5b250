#!/usr/bin/env bash
# The welcome window's texts are drawn at build time in the faces the build depends on: where one
# of them is missing, the drawing fails and says which face and which package, instead of
# drawing the texts in another face. Shown with a font configuration of only the fonts of the
# first package (fonts-liberation), then of only those of the second (fonts-urw-base35).
# Usage: welcometext_faces.sh <welcometext executable>
set -euo pipefail
welcometext=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "welcometext faces: FAILED: $*" >&2; exit 1; }
faces() {
  local dir
  dir=$(fc-list -f '%{file}\n' "$1" | head -n 1 | xargs -r dirname)
  [ -n "$dir" ] || fail "no $1 on this machine"
  echo "$dir"
}
liberation=$(faces "Liberation Sans")
urw=$(faces Z003)

only() {
  cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$1</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
  status=0
  FONTCONFIG_FILE=$work/fonts.conf QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work \
    "$welcometext" "$work/out" >"$work/said" 2>&1 || status=$?
}
only "$liberation"
[ "$status" -eq 1 ] || fail "without Z003 it ended with status $status: $(cat "$work/said")"
grep -q "^welcometext: the face Z003 is missing (Debian package fonts-urw-base35)" "$work/said" ||
  fail "without Z003 it said: $(cat "$work/said")"
only "$urw"
[ "$status" -eq 1 ] || fail "without Liberation Sans it ended with status $status: $(cat "$work/said")"
grep -q "^welcometext: the face Liberation Sans is missing (Debian package fonts-liberation)" "$work/said" ||
  fail "without Liberation Sans it said: $(cat "$work/said")"
echo "welcometext faces: each missing face is named, with its package"
