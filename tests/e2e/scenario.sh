#!/usr/bin/env bash
# Real-screen scenarios: each run plays one way the program ends, or one failure a pupil can
# meet, on a screen of its own (Xvfb with openbox), the program as its own process over a small
# content tree made here; it checks what each step shows and how the process ends.
# Usage: scenario.sh <orvane executable> <folder for the screenshots> <scenario>
#        scenario.sh --list (the scenarios, one a line: CMake makes a test of each)
set -euo pipefail
scenarios=(fichier-absent-ok fichier-absent-enter fichier-absent-esc fichier-absent-close
           quiz-close-box quiz-alt-f4 quiz-alt-f4-result close-refused goodbye-enter goodbye-close
           trop-long defaut-absent-q1 defaut-absent-later image-incorrecte ftst-absent result-absent
           minimise)
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${scenarios[@]}"
  exit 0
fi
program=$1
shots=$2
scenario=$3
[[ " ${scenarios[*]} " == *" $scenario "* ]] || { echo "scenario.sh: no scenario \"$scenario\"" >&2; exit 2; }
mkdir -p "$shots"
rm -f "$shots/$scenario"-[0-9]*.png "$shots/$scenario-failed.png"
source "$(dirname "$0")/lib.sh"

# The right choices of test 1000, whose key the program fixes.
key1000=(1 2 1 2 3 2 2 1 2 3)

make_content "$work"
content=$work/orvane
question_file "$content/data/1000.sci"
question_file "$content/data/1200.sci"
for n in $(seq 0 9); do question_picture "$content/images/10${n}0.bmp"; done

# The error box's message for a file of the content tree that cannot be opened (FOLDER FILE, the
# file as a pattern), as a pattern: it names the file where the program looked for it, in the
# scenario's own content tree. The tree's folder has a name made at random, which is not read
# back letter for letter, and OCR takes a slash before a narrow letter for an "l", or adds one.
cannot_open() {
  local slash='(l?/|l)' above
  above=$(realpath "$work/..")
  above=${above//./\\.}
  printf '^Ne peut ouvrir le fichier %s%s[^ ]+%sorvane%s%s%s%s\\.$' "${above//\//$slash}" "$slash" "$slash" "$slash" \
    "$1" "$slash" "$2"
}

# Steps of a test, the quiz window's controls placed from its client area's corner (qx, qy).
welcome_ok() {
  local wx wy
  read -r wx wy < <(origin "$(window Bienvenue)")
  click $((wx + 175 + 38)) $((wy + 298 + 13))
  no_window Bienvenue
  expect_red more 5000 500 20 60 64 "the menu's red banner is not shown"
}
# Subject 1 to 4, then chapter 0 to 9 of the list (the first clicked, the others by arrow).
choose() {
  local xs=(0 37 167 285 472)
  click "${xs[$1]}" 129
  click 60 199
  for _ in $(seq "$2"); do key Down; done
}
start_test() {
  click 72 387
  read -r qx qy < <(origin "$quiz")
}
# Checks choice k (1 to 4; 0 for none), then presses OK. The click lands in the choice's box
# right of its short text ("Choix k"), which checks it as a click on its mark does.
answer() {
  local xs=(0 150 150 330 330) ys=(0 296 344 296 344)
  [ "$1" -gt 0 ] && click $((qx + xs[$1])) $((qy + ys[$1]))
  click $((qx + 8 + 156 + 36)) $((qy + 272 + 112 + 12))
}
# The status caption and question number of the header, and the score line.
expect_header() { expect_text 140 20 $((qx + 206)) $((qy + 17)) "$1"; }
expect_score_line() { expect_text 210 22 $((qx + 410)) $((qy + 60)) "$1"; }
expect_large_score() { expect_text 121 72 $((qx + 456)) $((qy + 224)) "$1"; }
# Whether the picture box shows a picture: anything but the window's white in its middle.
picture_shown() {
  import -window root -crop "40x40+$((qx + 496))+$((qy + 204))" "$work/picture.png"
  [ "$(convert "$work/picture.png" -format '%[fx:round(mean*100)]' info:)" -lt 100 ]
}
quitter_on_quiz() { click $((qx + 400 + 128 + 44)) $((qy + 360 + 11 + 20)); }

start_screen
start_program "$program" "$work"
# The quiz window, found while it is the only window of that title shown (the menu has it too).
window Bienvenue >/dev/null
quiz=$(window "Orvane 1.0")

case $scenario in
# "Fichier absent": the message, then the program ends whichever way the box is dismissed.
fichier-absent-*)
  rm "$content/data/1200.sci"
  welcome_ok
  choose 1 2
  click 72 387
  box=$(expect_box Erreur "Fichier absent. Fin du programme")
  shot fichier-absent
  case $scenario in
  *-ok) click_box_button "$box" 1 0 ;;
  *-enter) key Return ;;
  *-esc) key Escape ;;
  *-close) key alt+F4 ;;
  esac
  expect_exit 0
  ;;

# The quiz window's Close command ends the program at once: no question, no goodbye window.
quiz-close-box | quiz-alt-f4)
  welcome_ok
  choose 1 0
  start_test
  answer 1
  expect_header "Question 2"
  shot question-2
  if [ "$scenario" = quiz-close-box ]; then click_close_box "$quiz"; else key alt+F4; fi
  expect_exit 0
  ;;
quiz-alt-f4-result)
  welcome_ok
  choose 1 0
  start_test
  for n in $(seq 10); do answer 0; done
  expect_header "Test terminé"
  shot result
  key alt+F4
  expect_exit 0
  ;;

# Nothing else ends it: the disabled quiz window behind the welcome window, and the quiz
# window while one of its message boxes is open, take no Close command.
close-refused)
  close_command "$quiz"
  key alt+F4
  expect_running
  window Bienvenue >/dev/null
  shot welcome-still-shown
  welcome_ok
  choose 1 0
  start_test
  quitter_on_quiz
  box=$(expect_box Confirmation "Quitter Orvane?")
  close_command "$quiz"
  expect_running
  window Confirmation >/dev/null
  shot box-still-shown
  click_box_button "$box" 2 1
  no_window Confirmation
  expect_header "Question 1"
  key alt+F4
  expect_exit 0
  ;;

# The goodbye window ends the program by Enter and by its Close command, as by OK.
goodbye-enter | goodbye-close)
  welcome_ok
  choose 1 0
  start_test
  quitter_on_quiz
  box=$(expect_box Confirmation "Quitter Orvane?")
  click_box_button "$box" 2 0
  goodbye=$(window "Au revoir")
  xwininfo -id "$quiz" | grep -q IsViewable && fail "the quiz window is still shown"
  shot au-revoir
  if [ "$scenario" = goodbye-enter ]; then key Return; else close_command "$goodbye"; fi
  expect_exit 0
  ;;

# A question file over 32758 bytes: the error box, then back at the menu, and the program
# goes on with another test.
trop-long)
  head -c 32759 /dev/zero | tr '\0' x >"$content/data/1200.sci"
  welcome_ok
  choose 1 2
  click 72 387
  box=$(expect_box ORVANE-96 "Le texte est supérieur à 32 K.")
  shot trop-long
  click_box_button "$box" 1 0
  no_window ORVANE-96
  xwininfo -id "$quiz" | grep -q IsViewable && fail "the quiz window is still shown"
  expect_red more 5000 500 20 60 64 "the menu is not back"
  expect_red less 10 200 20 327 289 "the menu kept the refused chapter"
  choose 1 0
  start_test
  expect_header "Question 1"
  expect_score_line "Résultat: 0 sur 10"
  shot next-test
  key alt+F4
  expect_exit 0
  ;;

# A picture that fails to load: the error box, an empty picture box, and the test goes on in
# step with its key, so a test answered all right still ends on 10.
defaut-absent-q1 | defaut-absent-later | image-incorrecte)
  rm "$content/images"/defaut*.bmp
  case $scenario in
  defaut-absent-q1) rm "$content/images/1000.bmp"; at=1 ;;
  defaut-absent-later) rm "$content/images/1040.bmp"; at=5 ;;
  image-incorrecte) printf 'BM, and nothing of a bitmap' >"$content/images/1010.bmp"; at=2 ;;
  esac
  welcome_ok
  choose 1 0
  start_test
  for n in $(seq 10); do
    if [ "$n" -eq "$at" ]; then
      if [ "$scenario" = image-incorrecte ]; then
        box=$(expect_box ORVANE-96 "Image bitmap incorrecte.")
      else
        box=$(expect_box ORVANE-96 -E "$(cannot_open images 'defaut[0-3]\.bmp')")
      fi
      shot error-box
      click_box_button "$box" 1 0
      no_window ORVANE-96
      picture_shown && fail "the picture box is not empty"
      shot empty-picture
    else
      picture_shown || fail "question $n shows no picture"
    fi
    expect_header "Question $n"
    answer "${key1000[$((n - 1))]}"
  done
  expect_header "Test terminé"
  expect_score_line "Résultat: 10 sur 10"
  expect_large_score 10
  shot result
  key alt+F4
  expect_exit 0
  ;;

# A closing text or picture that fails to load: the error box, then the result as usual.
ftst-absent | result-absent)
  if [ "$scenario" = ftst-absent ]; then
    rm "$content/data/ftst.sci"
    message=$(cannot_open data 'ftst\.sci')
  else
    rm "$content/images/result.bmp"
    message=$(cannot_open images 'result\.bmp')
  fi
  welcome_ok
  choose 1 0
  start_test
  for n in $(seq 10); do answer "${key1000[$((n - 1))]}"; done
  box=$(expect_box ORVANE-96 -E "$message")
  shot error-box
  click_box_button "$box" 1 0
  no_window ORVANE-96
  expect_header "Test terminé"
  expect_large_score 10
  shot result
  quitter_on_quiz
  box=$(expect_box Confirmation "Quitter Orvane?")
  click_box_button "$box" 2 0
  key Return
  expect_exit 0
  ;;

# Minimising the quiz window minimises the whole program; restoring brings every window back
# as it was, and runs no activation handler (the question on display stays as it is).
minimise)
  expect_shown 2 "the start does not show two windows"
  expect_active "$(window Bienvenue)" "the welcome window is not active at start"
  xdotool windowminimize "$quiz"
  expect_shown 0 "minimising the quiz window left windows shown"
  shot minimised-at-start
  wmctrl -i -a "$quiz"
  expect_shown 2 "restoring did not bring both windows back"
  window Bienvenue >/dev/null
  shot restored-at-start
  welcome_ok
  choose 1 0
  start_test
  answer 1
  answer 2
  expect_header "Question 3"
  import -window "$quiz" "$work/before.png"
  xdotool windowminimize "$quiz"
  expect_shown 0 "minimising during a test left a window shown"
  wmctrl -i -a "$quiz"
  expect_shown 1 "restoring did not bring the quiz window back"
  expect_header "Question 3"
  # The same picture once it is all drawn again (a loaded machine may take a moment).
  same=no
  for _ in $(seq 20); do
    import -window "$quiz" "$work/after.png"
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)" = 0 ] && { same=yes; break; }
    sleep 0.2
  done
  [ "$same" = yes ] || fail "the quiz window changed across minimise and restore"
  expect_score_line "Résultat: 2 sur 10"
  shot restored-question-3
  key alt+F4
  expect_exit 0
  ;;

*)
  echo "scenario.sh: the scenario \"$scenario\" is listed but has no steps" >&2
  exit 2
  ;;
esac
echo "$scenario: passed"
