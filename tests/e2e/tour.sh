#!/usr/bin/env bash
# End-to-end tour on a real X screen (Xvfb, with the openbox window manager): plays a whole
# session of Orvane with real mouse clicks and keys, with the scenarios' own steps (lib.sh),
# checks what each step shows, saves a screenshot of each step, and checks that the program
# ends with exit code 0.
# Usage: tour.sh <orvane executable> <folder for the screenshots> [--own-content]
# (with --own-content it plays over a small content tree of its own, else the shipped content)
set -euo pipefail
program=$1
shots=$2
scenario=tour
mkdir -p "$shots"
rm -f "$shots"/tour-*.png
source "$(dirname "$0")/lib.sh"

start_accessibility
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
welcome=$(window "Bienvenue")
quiz=$(window "Orvane 1.0")
expect_active "$welcome" "the welcome window is not active at start"
shot welcome
# The quiz window behind takes no clicks: nothing changes when it is clicked.
click_behind_welcome
expect_settled "a click on the quiz window took the focus from the welcome window" is_active "$welcome"

# 2. Welcome OK, by Enter: the click on the quiz window left the keyboard with the welcome
# window. The menu covers the screen.
key Return
menu_shown
shot menu

# 3. Chimie, then "Aspirine", the last chapter, from the keyboard: Tab to the list, End.
press "radio button" Chimie
key Tab
key End
find_on_screen wait label Aspirine
# A click in the strip below the last chapter, and one on the subject already chosen, change
# nothing: the chapter stays chosen.
rect_of box "list item" Aspirine
read -r iw ih ix iy <<<"$rect"
rect_of box list Sujets
read -r _ lh _ ly <<<"$rect"
click $((ix + iw / 2)) $(((iy + ih + ly + lh) / 2))
press "radio button" Chimie
expect_settled "the chapter did not stay chosen" showing label Aspirine with label "Sujet:"
chosen_chapter
expect_text $rect Aspirine
chosen_subject
expect_red more 50 "the chosen subject is not shown" $rect
shot chimie-aspirine

# 4. Début du test: the quiz window shows question 1.
start_test
find_on_screen wait label 1 with label Question
rect_of group label Question
expect_red more 100 "the quiz header is not shown" $rect
shot question-1

# 5. Ten answers: choice 1 each time, then OK.
for n in $(seq 10); do
  check_choice "$n" 1
  [ "$n" -eq 5 ] && shot question-5-answered
  press "push button" OK in frame "Orvane 1.0"
done
large_score
expect_red more 200 "the large score is not shown" $rect
shot result
# For the speed benchmark (tests/bench/run.sh): the program's resident memory at a test's result.
if [ -n "${TOUR_MEMORY:-}" ]; then awk '/^VmRSS:/ { print $2 }' "/proc/$orvane/status" >"$TOUR_MEMORY"; fi

# 6. Menu after the result: straight back to the menu, no question.
press "push button" Menu
banner
expect_red more 5000 "the menu is not back" $rect
no_window "Information"
chosen_chapter
expect_red less 10 "the menu kept the previous chapter" $rect
shot menu-again

# 7. Another subject and chapter: Spécialité Physique, "Lentilles minces".
choose "Spécialité Physique" "Lentilles minces"
chosen_chapter
expect_red more 50 "the new chapter is not shown" $rect
shot specialite-lentilles

# 8. Quitter, then Oui in the confirmation box.
quitter >/dev/null
shot quitter
confirm Oui
window "Au revoir" >/dev/null
shot au-revoir

# 9. The goodbye window's OK ends the program with exit code 0.
goodbye_ok
expect_exit 0
echo "tour: passed, $step screenshots in $shots"
