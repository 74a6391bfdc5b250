#!/usr/bin/env bash
# Every shipped chapter exported by orvane-export, as Moodle XML and as GIFT, then imported back by
# orvane-import: the same question file to the byte (texts, choices, the right one where the key
# has it), the same worked solutions (their lines' leading spaces aside, which HTML runs
# together), the same figure descriptions and the same pictures to the pixel.
# Usage: roundtrip.sh <orvane-export> <orvane-import> <shipped content folder>
set -euo pipefail
export_tool=$1
import_tool=$2
shipped=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
differs() { echo "$1"; status=1; }
chapters=0
for file in "$shipped"/data/[1-4][0-9]00.sci; do
  test=$(basename "$file" .sci)
  for format in moodle gift; do
    out=$work/$test-$format
    "$export_tool" --dossier "$shipped" --format "$format" "$test" >"$out.txt" || { differs "$test: orvane-export --format $format failed"; continue; }
    "$import_tool" --chapitre "$test" "$out.txt" "$out" >"$out.log" 2>&1 || { differs "$test: orvane-import of the $format export failed: $(tail -n 3 "$out.log")"; continue; }
    cmp -s "$file" "$out/data/$test.sci" || differs "$test ($format): the question file comes back otherwise"
    if [ -e "$shipped/data/$test.cor" ]; then
      diff -q <(tr -d '\r' <"$shipped/data/$test.cor" | sed 's/^ *//') <(tr -d '\r' <"$out/data/$test.cor" | sed 's/^ *//') >/dev/null ||
        differs "$test ($format): the worked solutions come back otherwise"
    fi
    for picture in "$shipped"/images/"${test:0:2}"[0-9]0.bmp; do
      [ -e "$picture" ] || continue
      name=$(basename "$picture" .bmp)
      [ -e "$out/images/$name.bmp" ] || { differs "$test ($format): picture $name not imported"; continue; }
      # The same bytes are the same pixels; other bytes (another header) are compared pixel by pixel.
      cmp -s "$picture" "$out/images/$name.bmp" ||
        [ "$(compare -metric AE "$picture" "$out/images/$name.bmp" null: 2>&1)" = 0 ] || differs "$test ($format): picture $name differs"
      cmp -s "$shipped/images/$name.txt" "$out/images/$name.txt" || differs "$test ($format): the description of $name comes back otherwise"
    done
  done
  chapters=$((chapters + 1))
done
[ "$chapters" -eq 40 ] || differs "$chapters chapters found in $shipped, not 40"
[ "$status" -eq 0 ] && echo "roundtrip: $chapters chapters, Moodle XML and GIFT, each back as it was"
exit "$status"
