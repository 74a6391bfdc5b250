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
           minimise minimise-xfwm4 minimise-metacity frame-quiz frame-quiz-xfwm4 frame-quiz-metacity
           frame-boxes frame-boxes-xfwm4 frame-boxes-metacity wheel right-button arrows dpi
           welcome-frame welcome-frame-xfwm4 welcome-frame-metacity alt-tab alt-tab-xfwm4 alt-tab-metacity
           abandon-focus abandon-focus-xfwm4 abandon-focus-metacity dpi-144
           second-start second-start-xfwm4 second-start-metacity)
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${scenarios[@]}"
  exit 0
fi
program=$1
shots=$2
scenario=$3
[[ " ${scenarios[*]} " == *" $scenario "* ]] || { echo "scenario.sh: no scenario \"$scenario\"" >&2; exit 2; }
# A scenario named with "-xfwm4" or "-metacity" plays under that window manager instead of openbox.
wm=openbox
case $scenario in
*-xfwm4) wm=xfwm4 ;;
*-metacity) wm=metacity ;;
esac
mkdir -p "$shots"
rm -f "$shots/$scenario"-[0-9]*.png "$shots/$scenario-failed.png"
source "$(dirname "$0")/lib.sh"

make_content "$work"
content=$work/orvane
question_file "$content/data/1000.sci"
question_file "$content/data/1200.sci"
for n in $(seq 0 9); do question_picture "$content/images/10${n}0.bmp"; done
# The chapters of the two tests, as the menu lists them.
chapter1000="Gravitation, Satellites, Chute libre"
chapter1200="Champ électrostatique"

# The error box's message for a file of the content tree that cannot be opened (FOLDER FILE, the
# file as a pattern), as a pattern: it names the file where the program looked for it, in the
# scenario's own content tree. The tree's folder has a name made at random, which is not read
# back letter for letter (OCR may even split it with a space). OCR reads the slashes worst: beside
# some letters it takes one for an "l", an "i" or an "I", adds an "l" or drops it; the words
# between the slashes are read whole.
cannot_open() {
  local slash='(l?/|[liI]|)' above
  above=$(realpath "$work/..")
  above=${above//./\\.}
  printf '^Ne peut ouvrir le fichier %s%s[^ ]+( [^ ]+)?%sorvane%s%s%s%s\\.$' "${above//\//$slash}" "$slash" "$slash" \
    "$slash" "$1" "$slash" "$2"
}

# Whether the quiz window shows a question picture: blue pixels in its client area, as many as
# half a picture's (nothing else the window shows is that blue).
picture_shown() {
  import -window "$quiz" "$work/picture.png"
  [ "$(convert "$work/picture.png" -fuzz 30% -fill black +opaque blue -fill white -opaque blue \
    -format '%[fx:round(mean*w*h)]' info:)" -gt 5000 ]
}
no_picture() { ! picture_shown; }

# A window's frame on the screen, as "X Y W H".
frame_geometry() {
  local x y w h left right top bottom
  read -r x y < <(origin "$1")
  read -r w h < <(size "$1")
  read -r left right top bottom < <(frame_extents "$1")
  [[ $left$right$top$bottom =~ ^[0-9]+$ ]] || { echo "unframed"; return 0; }
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
# Whether the quiz window covers the screen, its frame included, and is shown; the frame's
# place is left in `geometry`.
covers_screen() {
  geometry=$(frame_geometry "$quiz")
  [ "$geometry" = "0 0 $(screen_size)" ] && xwininfo -id "$quiz" | grep -q IsViewable
}
# Whether it covers the screen and is not rolled up into its title bar.
covers_unrolled() { covers_screen && unrolled; }
# The quiz window covers the screen, once what an action stirred has settled.
expect_covers_screen() { settles covers_screen || fail "$1: the quiz window's frame is at $geometry, not the whole screen"; }
# The commands the window manager offers on a window: each of the first list, none of the second.
expect_commands() {
  local id=$1 offered=$2 refused=$3 actions a
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  for a in $offered; do [[ $actions == *"_NET_WM_ACTION_$a"* ]] || fail "$wm offers no $a command: $actions"; done
  for a in $refused; do [[ $actions == *"_NET_WM_ACTION_$a"[,]* || $actions == *"_NET_WM_ACTION_$a" ]] && fail "$wm offers $a: $actions"; done
  return 0
}
# Whether a window is rolled up into its title bar.
rolled_up() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SHADED; }
unrolled() { ! rolled_up "$quiz"; }
# The title bar of a window reads TEXT whole (the room left by its boxes is enough).
expect_title() {
  local x y w h top
  read -r x y < <(origin "$1")
  read -r w h < <(size "$1")
  read -r _ _ top _ < <(frame_extents "$1")
  eventually reads_in $((w * 3 / 4)) $((top - 2)) $((x + w / 8)) $((y - top + 1)) 7 -E "(^| )$2( |$)" ||
    fail "the title bar reads \"${seen//$'\n'/\" or \"}\", not \"$2\""
}
# A picture of a screen rectangle (W H X Y) named NAME, to compare with one taken later.
snapshot() { import -window root -crop "$1x$2+$3+$4" +repage "$work/$5.png"; }
same_as() {
  snapshot "$1" "$2" "$3" "$4" after
  diff=$(compare -metric AE "$work/$5.png" "$work/after.png" null: 2>&1) || true
  [ "$diff" = 0 ]
}
# The rectangle (W H X Y) is as its snapshot NAME, once what an action stirred has settled; says
# WHAT failed otherwise.
expect_same() { settles same_as "$1" "$2" "$3" "$4" "$5" || fail "$6 ($diff pixels differ)"; }
# How many windows the screen shows at its top level: a window manager's menu is one of them
# (it has no place in the program's accessibility tree).
top_windows() {
  local id n=0
  for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && n=$((n + 1))
  done
  echo "$n"
}
more_top_windows() { [ "$(top_windows)" -gt "$1" ]; }
# Opens a window manager's menu by COMMAND..., and waits until it shows.
open_wm_menu() {
  local before
  before=$(top_windows)
  "$@"
  eventually more_top_windows "$before" || fail "no menu of $wm showed"
}
# The window manager's menu of a window's frame, opened by the right button on its title bar.
frame_menu() {
  local x y
  read -r x y < <(title_bar "$1")
  open_wm_menu xdotool mousemove "$x" "$y" click 3
}
# metacity's window menu of a window's frame, read by OCR where it opens, below and right of
# the pointer: its first entry, Minimize (which tells it from any other menu). The number of
# top-level windows under it is left in `menu_under`.
window_menu() {
  local x y
  read -r x y < <(title_bar "$1")
  menu_under=$(top_windows)
  frame_menu "$1"
  eventually reads_in 200 40 "$x" "$y" 6 -E "Minimize" ||
    fail "metacity's window menu reads \"${seen//$'\n'/\" or \"}\", not Minimize"
}
no_more_top_windows() { [ "$(top_windows)" -le "$1" ]; }
# A window's title bar, under metacity, shows its close box and no other.
only_close_box() {
  local bar=$1
  settles eval '[ "$(title_boxes "$bar" | cut -d" " -f1 | tr "\n" " ")" = "close " ]' ||
    fail "the title bar of \"$(xdotool getwindowname "$bar")\" shows other boxes than close: $(title_boxes "$bar" | tr '\n' ' ')"
}
# Whether the welcome window is up as at start: both windows shown, on the workspace shown, the
# welcome window active.
welcome_up() {
  local id shown
  shown=$(xprop -root _NET_CURRENT_DESKTOP | sed 's/.*= //')
  for id in "$quiz" "$welcome"; do
    xwininfo -id "$id" | grep -q IsViewable || return 1
    [ "$(xprop -id "$id" _NET_WM_DESKTOP | sed 's/.*= //')" = "$shown" ] || return 1
  done
  shown_is 2 && is_active "$welcome"
}
# The program is one entry of the task list, that of window ID, named by the program title (its
# icon name, the name of the windows' group leader); every other shown window of it has none.
one_entry() {
  local id state leader
  for id in $(xdotool search --onlyvisible --pid "$orvane" 2>/dev/null); do
    state=$(xprop -id "$id" _NET_WM_STATE)
    if [ $((id)) -eq $(($1)) ]; then
      [[ $state != *_NET_WM_STATE_SKIP_TASKBAR* ]] || return 1
      [[ $(xprop -id "$id" _NET_WM_ICON_NAME) == *'"ORVANE-96"' ]] || return 1
      [[ $(xprop -id "$id" WM_ICON_NAME) == *'"ORVANE-96"' ]] || return 1
    else
      [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || return 1
    fi
  done
  leader=$(xprop -id "$1" WM_CLIENT_LEADER | sed 's/.*# //')
  [[ $(xprop -id "$leader" _NET_WM_NAME) == *'"ORVANE-96"' ]]
}
expect_one_entry() { eventually one_entry "$1" || fail "$2: the task list has not one entry named ORVANE-96: $(for id in $(xdotool search --onlyvisible --pid "$orvane"); do echo -n "[$(xprop -id "$id" WM_NAME _NET_WM_ICON_NAME _NET_WM_STATE | tr '\n' ' ')] "; done)"; }
# Whether the menu is in front and has the keys: its red banner shows, its window is active.
menu_in_front() { red_count more 5000 $menu_banner && is_active "$menu"; }
# How wide the red ink of a screen rectangle (W H X Y) runs, in pixels.
red_ink_width() {
  import -window root -crop "$1x$2+$3+$4" +repage "$work/ink.png"
  convert "$work/ink.png" -fx '(r>0.75 && g<0.35 && b<0.35) ? 1 : 0' -trim -format '%w' info:
}
# The welcome window's "Orvane" fills its label: its ink at least 9/10 of the label's width.
expect_product_name_fills() {
  local lw
  rect_of box label Orvane in frame Bienvenue
  read -r lw _ <<<"$rect"
  ink=$(red_ink_width $rect)
  [ $((ink * 10)) -ge $((lw * 9)) ] || fail "\"Orvane\" inks $ink pixels of its $lw-pixel label $1"
}
# The icon of the open message box CAPTION is 32 x 32, whatever the text size.
expect_icon_32() {
  rect_of box image "~" in dialog "$1"
  read -r iw ih _ <<<"$rect"
  [ "$iw $ih" = "32 32" ] || fail "the icon of the box is $iw x $ih $2, not 32 x 32"
}
# The program started again at a text size of DPI dots per inch (the screen's Xft.dpi).
restart_at_dpi() {
  kill "$orvane"
  wait "$orvane" 2>/dev/null || true
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"
  start_program "$program" "$work"
  welcome=$(window Bienvenue)
  quiz=$(window "Orvane 1.0")
}

# A drag with the first button from X Y to the middle of the screen.
drag_to_middle() {
  local sw sh
  read -r sw sh < <(screen_size)
  xdotool mousemove "$1" "$2" mousedown 1 mousemove $((sw / 2)) $((sh / 2)) mouseup 1
}

start_accessibility
start_screen
start_program "$program" "$work"
# The quiz window, found while it is the only window of that title shown (the menu has it too).
window Bienvenue >/dev/null
quiz=$(window "Orvane 1.0")


# The result of a test answered all right, then Alt+F4 ends the program with exit code 0.
full_marks_then_close() {
  expect_header "Test terminé"
  expect_score_line "Résultat: 10 sur 10"
  expect_large_score 10
  shot result
  key alt+F4
  expect_exit 0
}

case $scenario in
# "Fichier absent": the message, then the program ends whichever way the box is dismissed.
fichier-absent-*)
  rm "$content/data/1200.sci"
  welcome_ok
  banner
  menu_banner=$rect
  choose Physique "$chapter1200"
  start_test
  box=$(expect_box Erreur "Fichier absent. Fin du programme")
  # Over the quiz window, which showing it has brought in front of the menu.
  expect_red less 10 "the menu stands in front of the quiz window" $menu_banner
  shot fichier-absent
  case $scenario in
  *-ok) press "push button" OK in dialog Erreur ;;
  *-enter) key Return ;;
  *-esc) key Escape ;;
  *-close) key alt+F4 ;;
  esac
  expect_exit 0
  ;;

# The quiz window's Close command ends the program at once: no question, no goodbye window.
quiz-close-box | quiz-alt-f4)
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  answer 1 1
  expect_header "Question 2"
  shot question-2
  if [ "$scenario" = quiz-close-box ]; then click_close_box "$quiz"; else key alt+F4; fi
  expect_exit 0
  ;;
quiz-alt-f4-result)
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  for n in $(seq 10); do answer "$n" 0; done
  expect_header "Test terminé"
  shot result
  key alt+F4
  expect_exit 0
  ;;

# Nothing else ends it: the disabled quiz window behind the welcome window, and the quiz
# window while one of its message boxes is open, take no Close command.
close-refused)
  expect_active "$(window Bienvenue)" "the welcome window is not active at start"
  close_command "$quiz"
  key alt+F4
  expect_running
  window Bienvenue >/dev/null
  shot welcome-still-shown
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  box=$(quitter)
  close_command "$quiz"
  expect_running
  window Confirmation >/dev/null
  shot box-still-shown
  confirm Non
  no_window Confirmation
  expect_header "Question 1"
  expect_active "$quiz" "the quiz window is not active again after the box"
  key alt+F4
  expect_exit 0
  ;;

# The goodbye window ends the program by Enter and by its Close command, as by OK.
goodbye-enter | goodbye-close)
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  box=$(quitter)
  confirm Oui
  goodbye=$(window "Au revoir")
  xwininfo -id "$quiz" | grep -q IsViewable && fail "the quiz window is still shown"
  expect_active "$goodbye" "the goodbye window is not active"
  shot au-revoir
  if [ "$scenario" = goodbye-enter ]; then key Return; else close_command "$goodbye"; fi
  expect_exit 0
  ;;

# A question file over 32758 bytes: the error box, then back at the menu, and the program
# goes on with another test.
trop-long)
  head -c 32759 /dev/zero | tr '\0' x >"$content/data/1200.sci"
  welcome_ok
  choose Physique "$chapter1200"
  start_test
  box=$(expect_box ORVANE-96 "Le texte est supérieur à 32 K.")
  shot trop-long
  press "push button" OK in dialog ORVANE-96
  no_window ORVANE-96
  xwininfo -id "$quiz" | grep -q IsViewable && fail "the quiz window is still shown"
  banner
  expect_red more 5000 "the menu is not back" $rect
  chosen_chapter
  expect_red less 10 "the menu kept the refused chapter" $rect
  choose Physique "$chapter1000"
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
  choose Physique "$chapter1000"
  start_test
  for n in $(seq 10); do
    if [ "$n" -eq "$at" ]; then
      if [ "$scenario" = image-incorrecte ]; then
        box=$(expect_box ORVANE-96 "Image bitmap incorrecte.")
      else
        # The default drawn is any of four, and OCR reads a lone digit poorly: the path is what counts.
        box=$(expect_box ORVANE-96 -E "$(cannot_open images 'defaut.\.bmp')")
      fi
      shot error-box
      press "push button" OK in dialog ORVANE-96
      no_window ORVANE-96
      expect_header "Question $n"
      expect_settled "the picture box is not empty" no_picture
      shot empty-picture
    else
      expect_header "Question $n"
      eventually picture_shown || fail "question $n shows no picture"
    fi
    answer "$n" "${key1000[$((n - 1))]}"
  done
  full_marks_then_close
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
  choose Physique "$chapter1000"
  start_test
  for n in $(seq 10); do answer "$n" "${key1000[$((n - 1))]}"; done
  box=$(expect_box ORVANE-96 -E "$message")
  shot error-box
  press "push button" OK in dialog ORVANE-96
  no_window ORVANE-96
  expect_header "Test terminé"
  expect_large_score 10
  shot result
  box=$(quitter)
  confirm Oui
  expect_active "$(window "Au revoir")" "the goodbye window is not active"
  key Return
  expect_exit 0
  ;;

# Minimising the quiz window minimises the whole program; restoring brings every window back
# as it was, and runs no activation handler (the question on display stays as it is). While it
# is disabled, under the welcome window, it is not minimised.
minimise | minimise-xfwm4 | minimise-metacity)
  expect_shown 2 "the start does not show two windows"
  welcome=$(window Bienvenue)
  expect_active "$welcome" "the welcome window is not active at start"
  xdotool windowminimize "$quiz"
  expect_settled "minimising the disabled quiz window did not leave both windows as they were" \
    eval 'shown_is 2 && is_active "$welcome"'
  shot not-minimised-at-start
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  answer 1 1
  answer 2 2
  expect_header "Question 3"
  import -window "$quiz" "$work/before.png"
  xdotool windowminimize "$quiz"
  expect_shown 0 "minimising during a test left a window shown"
  wmctrl -i -a "$quiz"
  expect_shown 1 "restoring did not bring the quiz window back"
  expect_header "Question 3"
  # The same picture once it is all drawn again (a loaded machine may take a moment).
  same_window() {
    import -window "$quiz" "$work/after.png"
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)" = 0 ]
  }
  eventually same_window || fail "the quiz window changed across minimise and restore"
  expect_score_line "Résultat: 2 sur 10"
  shot restored-question-3
  key alt+F4
  expect_exit 0
  ;;

# The quiz window's frame: title bar, minimise box, no maximise box; it stays maximised whatever
# its title bar or its border gets, and its minimise box minimises the program.
frame-quiz | frame-quiz-xfwm4 | frame-quiz-metacity)
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  expect_header "Question 1"
  expect_covers_screen "at the first question"
  # xfwm4 lists the commands it found when it first framed the window, disabled then (no
  # minimise); it takes the minimise box given since, which a step below presses.
  if [ "$wm" = xfwm4 ]; then offered=CLOSE; else offered="MINIMIZE CLOSE"; fi
  expect_commands "$quiz" "$offered" "MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE MOVE"
  shot question-1
  read -r tx ty < <(title_bar "$quiz")
  xdotool mousemove "$tx" "$ty" click --repeat 2 --delay 80 1
  expect_covers_screen "after a double-click on the title bar"
  for wheel in 4 5; do
    xdotool mousemove "$tx" "$ty" click "$wheel"
    expect_settled "a turn of the wheel on the title bar left the window rolled up, or not covering the screen" \
      covers_unrolled
  done
  if [ "$wm" = openbox ]; then
    # Openbox draws a maximise box on every window that has a minimise box: it does nothing.
    read -r mx my < <(title_button "$quiz" maximise)
    click "$mx" "$my"
    expect_covers_screen "after a click on openbox's maximise box"
  fi
  if [ "$wm" = metacity ]; then
    # metacity leaves the maximise box out (its minimise box and close box show), and greys its
    # window menu's Maximize, Move and Resize: each, chosen by its key and followed by the arrows
    # that would move or size the window, changes nothing.
    settles eval 'shows_box "$quiz" minimise && shows_box "$quiz" close && ! shows_box "$quiz" maximise' ||
      fail "metacity's title bar shows other boxes than minimise and close: $(title_boxes "$quiz" | tr '\n' ' ')"
    for entry in x m r; do
      window_menu "$quiz"
      key "$entry"
      key Left
      key Up
      expect_covers_screen "after the window menu's entry \"$entry\""
      key Escape
      eventually no_more_top_windows "$menu_under" || fail "metacity's window menu stayed open"
    done
  fi
  # The window manager's own commands, as a task bar or the window menu gives them.
  wmctrl -i -r "$quiz" -b toggle,maximized_vert,maximized_horz
  expect_covers_screen "after the window manager's maximise or restore"
  wmctrl -i -r "$quiz" -b add,shaded
  expect_settled "the window manager's roll-up left the window rolled up" unrolled
  # Dragging the bottom-right corner and the title bar changes nothing.
  read -r fx fy fw fh < <(frame_geometry "$quiz")
  drag_to_middle $((fx + fw - 1)) $((fy + fh - 1))
  drag_to_middle "$tx" "$ty"
  expect_covers_screen "after dragging the border and the title bar"
  expect_header "Question 1"
  shot still-maximised
  read -r nx ny < <(title_button "$quiz" minimise)
  click "$nx" "$ny"
  expect_shown 0 "the minimise box left the quiz window shown"
  wmctrl -i -a "$quiz"
  expect_shown 1 "restoring did not bring the quiz window back"
  expect_covers_screen "after minimising and restoring"
  expect_header "Question 1"
  key alt+F4
  expect_exit 0
  ;;

# The welcome window: no command but Close (which it refuses), and the focus kept from the
# disabled quiz window. The message boxes and the goodbye
# window: Move and Close only, the whole title shown; while a box is open the quiz window's
# minimise box does nothing.
frame-boxes | frame-boxes-xfwm4 | frame-boxes-metacity)
  welcome=$(window Bienvenue)
  expect_active "$welcome" "the welcome window is not active at start"
  # The disabled quiz window beside it takes no focus from it.
  click_behind_welcome
  expect_settled "a click on the disabled quiz window took the focus from the welcome window" is_active "$welcome"
  expect_commands "$welcome" "" "MINIMIZE MOVE RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT SHADE"
  xdotool windowminimize "$welcome"
  expect_settled "the welcome window was minimised" shown_is 2
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  box=$(quitter)
  expect_commands "$box" "MOVE CLOSE" "MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE"
  expect_title "$box" Confirmation
  shot box
  if [ "$wm" = metacity ]; then
    # metacity takes the quiz window's minimise box away while the box is open (its close box
    # stays), and greys its window menu's Minimize.
    settles eval 'shows_box "$quiz" close && ! shows_box "$quiz" minimise' ||
      fail "the quiz window's minimise box shows while the box is open: $(title_boxes "$quiz" | tr '\n' ' ')"
    frame_menu "$quiz"
    key n
    key Escape
  else
    read -r nx ny < <(title_button "$quiz" minimise)
    click "$nx" "$ny"
  fi
  expect_settled "the quiz window's minimise box acted while the box was open" shown_is 2
  expect_active "$box" "the box is not active after a click on the quiz window's minimise box"
  [ "$wm" = metacity ] && only_close_box "$box"
  xdotool windowminimize "$box"
  expect_settled "the box was minimised" shown_is 2
  confirm Oui
  goodbye=$(window "Au revoir")
  expect_commands "$goodbye" "MOVE CLOSE" "MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE"
  [ "$wm" = metacity ] && only_close_box "$goodbye"
  xdotool windowminimize "$goodbye"
  expect_settled "the goodbye window was minimised" shown_is 1
  expect_active "$goodbye" "the goodbye window is not active"
  shot au-revoir
  key Return
  expect_exit 0
  ;;

# The question box shows only what fits: the wheel and the keys do not scroll a long closing
# text into view.
wheel)
  for i in $(seq 20); do printf 'Ligne %s du texte final\r\n' "$i"; done >"$content/data/ftst.sci"
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  for n in $(seq 10); do answer "$n" 0; done
  expect_header "Test terminé"
  rect_of box label "" reading "~Ligne 1 du texte final"
  question_box=$rect
  snapshot $question_box before
  shot result
  centre_of label "" reading "~Ligne 1 du texte final"
  xdotool mousemove $centre click --repeat 5 --delay 100 5
  expect_same $question_box before "the wheel scrolled the question box"
  for k in Down Next End space; do key "$k"; done # the focus is on the question box
  expect_same $question_box before "the keys scrolled the question box"
  key alt+F4
  expect_exit 0
  ;;

# The right and middle buttons do nothing: on the chapter list (no selection, no focus) and on a
# choice (no check, no focus).
right-button)
  welcome_ok
  press "radio button" Physique
  find_on_screen wait "list item" "$chapter1000"
  rect_of box frame "Orvane 1.0"
  menu=$rect
  snapshot $menu before
  centre_of list Sujets
  for b in 3 2; do
    xdotool mousemove $centre click "$b"
    expect_same $menu before "button $b acted on the chapter list"
  done
  press "list item" "$chapter1000"
  start_test
  find_on_screen wait label 1 with label Question
  rect_of group "push button" OK in frame "Orvane 1.0"
  choices=$rect
  snapshot $choices before
  centre_of "radio button" "~" with "push button" OK nth 2
  for b in 3 2; do
    xdotool mousemove $centre click "$b"
    expect_same $choices before "button $b acted on a choice"
  done
  answer 1 0
  expect_header "Question 2"
  expect_score_line "Résultat: 0 sur 10"
  key alt+F4
  expect_exit 0
  ;;

# The arrows move through a radio group in its order and round it, and check the button they
# reach: the subjects, then a whole test answered right from the keyboard.
arrows)
  welcome_ok
  key Tab # from "Quitter" round to the first subject, none checked
  # The chosen subject's name beside "Matière:" (OCR may take a capital for a small letter).
  subject() {
    chosen_subject
    eventually reads_in $rect 7 -E "^$1\$" || fail "the chosen subject reads \"${seen//$'\n'/\" or \"}\", not \"$1\""
  }
  key Down
  subject "[Cc]himie"
  key Down
  key Down
  subject "Spécialité [Cc]himie"
  key Down
  subject "[Pp]hysique"
  key Up
  subject "Spécialité [Cc]himie"
  key Left
  subject "Spécialité [Pp]hysique"
  key Right
  subject "Spécialité [Cc]himie"
  shot subjects
  choose Physique "$chapter1000"
  start_test
  for n in $(seq 10); do
    expect_header "Question $n"
    expect_active "$quiz" "the quiz window is not active at question $n"
    if [ "$n" -eq 1 ]; then
      key Tab # from "Menu", the first tab stop, through "Quitter" to the first choice
      key Tab
    else
      key shift+Tab # from OK back to the first choice, none checked
    fi
    case ${key1000[$((n - 1))]} in
    1) key space ;;
    2) key Down ;;
    3) key Up; key Up ;;
    4) key Up ;;
    esac
    key Tab
    key Return
  done
  full_marks_then_close
  ;;

# At 120 dots per inch the menu is the same to the pixel as at 96; the welcome and the quiz
# windows and the message boxes scale by 20/16, the system's text height.
dpi)
  read -r ww96 wh96 < <(size "$(window Bienvenue)")
  welcome_ok
  import -window root "$work/menu-96.png"
  choose Physique "$chapter1000"
  start_test
  box=$(quitter)
  read -r bw96 bh96 < <(size "$box")
  key Escape
  no_window Confirmation
  kill "$orvane"
  wait "$orvane" 2>/dev/null || true
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t120\n')"
  start_program "$program" "$work"
  welcome=$(window Bienvenue)
  # 20/16 of each side, rounded.
  [ "$(size "$welcome")" = "$(((ww96 * 20 + 8) / 16)) $(((wh96 * 20 + 8) / 16))" ] ||
    fail "the welcome window is $(size "$welcome") at 120 dpi, $ww96 $wh96 at 96: not scaled by 20/16"
  quiz=$(window "Orvane 1.0")
  shot welcome-120
  welcome_ok
  import -window root "$work/menu-120.png"
  diff=$(compare -metric AE "$work/menu-96.png" "$work/menu-120.png" null: 2>&1) || true
  [ "$diff" = 0 ] || fail "the menu at 120 dpi differs from the menu at 96 dpi in $diff pixels"
  shot menu-120
  choose Physique "$chapter1000"
  start_test
  expect_header "Question 1"
  expect_score_line "Résultat: 0 sur 10"
  shot quiz-120
  box=$(quitter)
  read -r bw bh < <(size "$box")
  # 20/16 of its width, give or take the rounding of each length (19/16 to 21/16); its height
  # less, its 32 x 32 icon staying that size (the text and the buttons below it scale).
  { [ $((bw * 16)) -ge $((bw96 * 19)) ] && [ $((bw * 16)) -le $((bw96 * 21)) ] &&
    [ $((bh * 16)) -gt $((bh96 * 16)) ] && [ $((bh * 16)) -le $((bh96 * 21)) ]; } ||
    fail "the box is $bw x $bh at 120 dpi and $bw96 x $bh96 at 96: not scaled by 20/16"
  shot box-120
  key Escape
  no_window Confirmation
  key alt+F4
  expect_exit 0
  ;;

# While the welcome window is up, the disabled quiz window takes no command of its frame: its
# minimise box (openbox, xfwm4) or its frame menu's Minimize (metacity), the window manager's own
# minimise (as a task bar asks it), openbox's Un/Decorate, a move to another workspace. Each
# leaves both windows as they were, on the workspace shown, the keys on the welcome window.
welcome-frame | welcome-frame-xfwm4 | welcome-frame-metacity)
  welcome=$(window Bienvenue)
  expect_active "$welcome" "the welcome window is not active at start"
  extents=$(frame_extents "$quiz")
  # What the window manager was told: no minimise command (openbox offers one whatever it is told).
  [ "$wm" = openbox ] || expect_commands "$quiz" "" "MINIMIZE"
  case $wm in
  openbox | xfwm4)
    read -r nx ny < <(title_button "$quiz" minimise)
    click "$nx" "$ny"
    ;;
  metacity)
    frame_menu "$quiz"
    key n # Mi_nimize, greyed
    key Escape
    ;;
  esac
  expect_settled "the quiz window's minimise box or menu acted while the welcome window was up" welcome_up
  shot minimise-box
  if [ "$wm" = openbox ]; then
    # Openbox's frame menu, from its foot: Close, Un/Decorate, Roll up/down, Maximize, Iconify.
    frame_menu "$quiz"
    for _ in 1 2 3 4 5; do key Up; done
    key Return
    expect_settled "openbox's Iconify acted while the welcome window was up" welcome_up
    frame_menu "$quiz"
    key Up
    key Up
    key Return
    expect_settled "openbox's Un/Decorate took the quiz window's frame away" eval '[ "$(frame_extents "$quiz")" = "$extents" ] && covers_screen && welcome_up'
    shot undecorate
  fi
  xdotool windowminimize "$quiz"
  expect_settled "the window manager's minimise acted while the welcome window was up" welcome_up
  if [ "$wm" = metacity ]; then
    # The welcome window's own menu (Alt+Space): Move to Workspace R_ight.
    open_wm_menu key alt+space
    key i
    expect_settled "metacity's Move to Workspace sent the welcome window away" welcome_up
  fi
  # A pager's move to another workspace.
  wmctrl -i -r "$welcome" -t 1
  expect_settled "a move to another workspace sent the welcome window away" welcome_up
  shot welcome-still-up
  welcome_ok
  box=$(quitter)
  confirm Oui
  expect_active "$(window "Au revoir")" "the goodbye window is not active"
  key Return
  expect_exit 0
  ;;

# The program is one entry of the task list, named ORVANE-96, and Alt+Tab comes back to its active
# window: from the first menu it stays on the menu (never the blank quiz window behind it), and a
# test started then opens in a window shown, not minimised.
alt-tab | alt-tab-xfwm4 | alt-tab-metacity)
  expect_one_entry "$quiz" "at start"
  welcome_ok
  menu=$(active_window)
  banner
  menu_banner=$rect
  expect_one_entry "$quiz" "at the menu"
  shot menu
  for turn in 1 2; do
    key alt+Tab
    expect_settled "Alt+Tab $turn from the menu did not come back to the menu" menu_in_front
  done
  shot after-alt-tab
  choose Physique "$chapter1000"
  start_test
  expect_header "Question 1"
  expect_shown 1 "the test does not open in one window shown"
  expect_active "$quiz" "the quiz window is not active at the first question"
  expect_one_entry "$quiz" "during the test"
  key alt+Tab
  expect_settled "Alt+Tab during the test left the quiz window" is_active "$quiz"
  answer 1 1
  expect_header "Question 2"
  # Back at the menu after the test, the menu is the entry.
  press "push button" Menu
  expect_box Information "Confirmez abandon du test en cours" >/dev/null
  confirm_info() { press "push button" "$1" in dialog Information; }
  confirm_info Oui
  menu_shown
  menu=$(active_window)
  expect_one_entry "$menu" "at the menu after a test"
  key alt+Tab
  expect_settled "Alt+Tab from the menu after a test did not come back to the menu" menu_in_front
  shot menu-after-test
  box=$(quitter)
  confirm Oui
  goodbye=$(window "Au revoir")
  expect_one_entry "$goodbye" "at the goodbye window"
  key Return
  expect_exit 0
  ;;

# The next test opens with the focus where the quiz window's focus rule puts it, the control that
# had it when the window was left, "Menu", whether the last test was abandoned or ended on its
# result: Enter then asks to abandon, not to leave the program.
abandon-focus | abandon-focus-xfwm4 | abandon-focus-metacity)
  welcome_ok
  enter_asks_abandon() {
    expect_header "Question 1"
    expect_active "$quiz" "the quiz window is not active at the first question"
    key Return
    expect_box Information "Confirmez abandon du test en cours" >/dev/null
    press "push button" Non in dialog Information
    no_window Information
    expect_header "Question 1"
  }
  choose Physique "$chapter1000"
  start_test
  answer 1 1
  expect_header "Question 2"
  press "push button" Menu
  expect_box Information "Confirmez abandon du test en cours" >/dev/null
  press "push button" Oui in dialog Information
  menu_shown
  choose Physique "$chapter1000"
  start_test
  enter_asks_abandon
  shot after-abandon
  for n in $(seq 10); do answer "$n" 0; done
  expect_header "Test terminé"
  press "push button" Menu
  menu_shown
  choose Physique "$chapter1000"
  start_test
  enter_asks_abandon
  shot after-result
  key alt+F4
  expect_exit 0
  ;;

# At 144 dots per inch the welcome window's "Version 1.0" shows whole, on one line; at 96 and at
# 144 "Orvane" fills its label's width; the message boxes' icons stay 32 x 32.
dpi-144)
  expect_product_name_fills "at 96 dpi"
  rect_of box label "Version 1.0" in frame Bienvenue
  expect_text $rect "Version 1.0"
  welcome_ok
  box=$(quitter)
  expect_icon_32 Confirmation "at 96 dpi"
  key Escape
  no_window Confirmation
  restart_at_dpi 144
  shot welcome-144
  expect_product_name_fills "at 144 dpi"
  rect_of box label "Version 1.0" in frame Bienvenue
  expect_text $rect "Version 1.0"
  welcome_ok
  box=$(quitter)
  shot box-144
  expect_icon_32 Confirmation "at 144 dpi"
  key Escape
  no_window Confirmation
  choose Physique "$chapter1000"
  start_test
  expect_header "Question 1"
  key alt+F4
  expect_exit 0
  ;;

# A second start while the program runs (its quiz window minimised in a test) opens no second copy:
# it ends at once, and the running copy comes back, on its test as it was, with the keys.
second-start | second-start-xfwm4 | second-start-metacity)
  welcome_ok
  choose Physique "$chapter1000"
  start_test
  answer 1 1
  expect_header "Question 2"
  xdotool windowminimize "$quiz"
  expect_shown 0 "minimising left the quiz window shown"
  code=0
  XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work/none" timeout 20 "$(isolated "$program")" 2>"$work/second.log" || code=$?
  [ "$code" -eq 0 ] || fail "the second start ended with exit code $code: $(head -c 500 "$work/second.log")"
  expect_shown 1 "the running copy did not come back"
  expect_active "$quiz" "the running copy's quiz window is not active"
  expect_settled "the second start showed a welcome window" no_window_now Bienvenue
  expect_header "Question 2"
  expect_score_line "Résultat: 1 sur 10"
  shot brought-back
  key alt+F4
  expect_exit 0
  ;;

*)
  echo "scenario.sh: the scenario \"$scenario\" is listed but has no steps" >&2
  exit 2
  ;;
esac
echo "$scenario: passed"
