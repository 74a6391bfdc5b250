#!/usr/bin/env bash
# Checks that the shipped question files, figure descriptions, closing text and answer key rows
# are exactly what the bank generator makes from bank/: none was edited by hand or left stale.
# Usage: bank_up_to_date.sh <bankgen executable> <repository root>
set -euo pipefail
bankgen=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/orvane/data" "$work/share/orvane/images" "$work/src/content"
cp -r "$root/bank" "$work/bank"
# The generator describes the pictures that are there.
cp "$root"/share/orvane/images/*.bmp "$work/share/orvane/images/"
QT_QPA_PLATFORM=offscreen "$bankgen" "$work" >"$work/report.txt" 2>/dev/null || { cat "$work/report.txt"; exit 1; }
status=0
for made in "$work"/share/orvane/data/*.sci "$work"/share/orvane/images/*.txt; do
  relative=${made#"$work"/}
  cmp -s "$made" "$root/$relative" || { echo "$relative differs from bank/"; status=1; }
done
for shipped in "$root"/share/orvane/data/*.sci "$root"/share/orvane/images/*.txt; do
  [ -e "$shipped" ] || continue
  relative=${shipped#"$root"/}
  [ -e "$work/$relative" ] || { echo "$relative has no source in bank/"; status=1; }
done
cmp -s "$work/src/content/bankkeys.inc" "$root/src/content/bankkeys.inc" || { echo "src/content/bankkeys.inc differs from bank/"; status=1; }
[ "$status" -eq 0 ] && echo "bank: $(tail -n 1 "$work/report.txt"); shipped files up to date"
exit "$status"
