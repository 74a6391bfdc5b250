#!/usr/bin/env bash
# Checks that every shipped picture and every piece of window art is what the picture generator
# draws: none was edited by hand or left stale after its drawing changed. Pixels are compared
# with a small tolerance, since antialiasing may differ by a level or two between processors.
# Usage: pictures_up_to_date.sh <artgen executable> <repository root>
set -euo pipefail
artgen=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$artgen" "$work" >"$work/report.txt" 2>/dev/null || { cat "$work/report.txt"; exit 1; }
status=0
count=0
while read -r made; do
  relative=${made#"$work"/}
  count=$((count + 1))
  if ! cmp -s "$made" "$root/$relative"; then
    differing=$(compare -metric AE -fuzz 4% "$made" "$root/$relative" null: 2>&1 || true)
    [ "$differing" = 0 ] || { echo "$relative differs from what artgen draws ($differing pixels)"; status=1; }
  fi
done < <(find "$work/share" "$work/art" -type f)
for shipped in "$root"/share/orvane/images/*.bmp; do
  [ -e "$work/share/orvane/images/$(basename "$shipped")" ] || { echo "$(basename "$shipped") is drawn by nothing"; status=1; }
done
[ "$status" -eq 0 ] && echo "pictures: $count drawn, all up to date"
exit "$status"
