#!/usr/bin/env bash
# End-to-end tour on a real X screen (Xvfb, with the openbox window manager): plays a whole
# session of Orvane with real mouse clicks and keys, checks what each step shows, saves a
# screenshot of each step, and checks that the program ends with exit code 0.
# Usage: tour.sh <orvane executable> <folder for the screenshots> [--own-content]
# (with --own-content it plays over a small content tree of its own, else the shipped content)
set -euo pipefail
program=$1
shots=$2
scenario=tour
mkdir -p "$shots"
rm -f "$shots"/tour-*.png
source "$(dirname "$0")/lib.sh"

start_screen
if [ "${3:-}" = --own-content ]; then
  # A small content tree of the tour's own: the chapter it takes, the pictures, the closing text.
  make_content "$work"
  question_file "$work/orvane/data/2900.sci"
  start_program "$program" "$work"
else
  start_program "$program"
fi

# 1. The welcome window over the empty quiz window.
window "Bienvenue" >/dev/null
quiz=$(window "Orvane 1.0")
sleep 0.5
shot welcome
# The quiz window behind takes no clicks: nothing changes when it is clicked.
click 900 700
window "Bienvenue" >/dev/null

# 2. Welcome OK, by Enter: the click on the quiz window left the keyboard with the welcome
# window. The menu covers the screen.
xdotool key Return
no_window "Bienvenue"
expect_red more 5000 500 20 60 64 "the menu's red banner is not shown"
shot menu

# 3. Chimie, then "Aspirine", the last chapter, from the keyboard: Tab to the list, End.
click 170 129
xdotool key Tab End
# A click in the strip below the last chapter, and one on the subject already chosen, change
# nothing: the chapter stays chosen.
click 60 348
click 170 129
sleep 0.3
expect_text 200 20 327 289 "Aspirine"
expect_red more 50 200 20 327 213 "the chosen subject is not shown"
shot chimie-aspirine

# 4. Début du test: the quiz window shows question 1.
click 72 387
sleep 0.5
read -r qx qy < <(origin "$quiz")
expect_red more 100 400 20 $((qx + 20)) $((qy + 15)) "the quiz header is not shown"
shot question-1

# 5. Ten answers: choice 1 each time, then OK.
for n in $(seq 10); do
  click $((qx + 8 + 16 + 6)) $((qy + 272 + 16 + 8))
  [ "$n" -eq 5 ] && shot question-5-answered
  click $((qx + 8 + 156 + 36)) $((qy + 272 + 112 + 12))
done
sleep 0.3
expect_red more 200 121 72 $((qx + 456)) $((qy + 224)) "the large score is not shown"
shot result
# For the speed benchmark (tests/bench/run.sh): the program's resident memory at a test's result.
if [ -n "${TOUR_MEMORY:-}" ]; then awk '/^VmRSS:/ { print $2 }' "/proc/$orvane/status" >"$TOUR_MEMORY"; fi

# 6. Menu after the result: straight back to the menu, no question.
click $((qx + 400 + 16 + 44)) $((qy + 360 + 11 + 20))
no_window "Information"
expect_red more 5000 500 20 60 64 "the menu is not back"
expect_red less 10 200 20 327 289 "the menu kept the previous chapter"
shot menu-again

# 7. Another subject and chapter: Spécialité Physique, "Lentilles minces".
click 285 129
click 60 199
expect_red more 50 200 20 327 289 "the new chapter is not shown"
shot specialite-lentilles

# 8. Quitter, then Oui in the confirmation box.
click 183 387
box=$(window "Confirmation")
sleep 0.3
shot quitter
read -r bx by < <(origin "$box")
read -r bw bh < <(size "$box")
click $((bx + (bw - 162) / 2 + 38)) $((by + bh - 10 - 13))
goodbye=$(window "Au revoir")
sleep 0.3
shot au-revoir

# 9. The goodbye window's OK ends the program with exit code 0.
read -r gx gy < <(origin "$goodbye")
click $((gx + 111 + 38)) $((gy + 178 + 13))
expect_exit 0
echo "tour: passed, $step screenshots in $shots"
