#!/usr/bin/env bash
# Started where there is no display to open (none named, or one that does not answer), the
# program says so in one line and exits 1, instead of Qt's advice to reinstall it and an abort.
# Usage: no_display.sh <orvane executable>
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
fail() { echo "no display: FAILED: $*" >&2; exit 1; }

for display in "" ":65000"; do
  status=0
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" ${display:+DISPLAY=$display} \
    timeout 20 "$program" >"$work/out" 2>"$work/err" || status=$?
  what="with DISPLAY=\"$display\""
  [ "$status" -eq 1 ] || fail "$what the program ended with status $status, not 1: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what the program wrote on its output: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what the program said more than one line: $(cat "$work/err")"
  grep -q "^orvane : aucun affichage graphique trouvé (" "$work/err" || fail "$what the program said: $(cat "$work/err")"
  echo "no display, $what: $(cat "$work/err")"
done
