# Shared steps of the real-screen scenarios: a screen of its own (Xvfb with the openbox window
# manager), the program as its own process, its controls found in the accessibility tree by role
# and name (atspi.py), clicking and typing, reading what shows (red pixels, text read back by
# OCR), waiting on what shows, and how the process ended; then the steps of a test that every
# scenario and the tour play.
# Sourced by the scenario scripts, which set `scenario` (its name) and `shots` (a folder) first.

work=$(mktemp -d)
pids=()
orvane=""
step=0
e2e=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e/bus.sh"
cleanup() {
  end_started
  rm -rf "$work"
}
trap cleanup EXIT

# The right choices of test 1000, whose key the program holds: the scenarios' own record of it.
key1000=(1 2 1 2 3 2 2 1 2 3)

# Tries COMMAND until it succeeds, a short pause between tries, for up to 30 s (a loaded machine).
eventually() {
  local end=$((SECONDS + 30))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
# Tries COMMAND until it has succeeded on end for a second, for up to 30 s: how a step checks that
# an action changed nothing, or that what it stirred has settled back. A change the program
# makes later than that second is not seen.
settles() {
  local end=$((SECONDS + 30)) since=""
  while [ "$SECONDS" -lt "$end" ]; do
    if "$@"; then
      [ -n "$since" ] || since=${EPOCHREALTIME/./}
      [ $((${EPOCHREALTIME/./} - since)) -ge 1000000 ] && return 0
    else
      since=""
    fi
    sleep 0.1
  done
  return 1
}
# The window manager's active window, as "0x..." (or a message when it has none).
active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed 's/.*# //; s/,.*//'; }

fail() {
  echo "$scenario: FAILED at step $step: $*" >&2
  import -window root "$shots/$scenario-failed.png" 2>/dev/null || true
  # What the window manager had: the active window and the program's shown windows.
  {
    echo "active window: $(active_window)"
    local id
    for id in $(xdotool search --onlyvisible --pid "${orvane:-0}" 2>/dev/null); do
      echo "shown: $id \"$(xdotool getwindowname "$id" 2>/dev/null)\" $(xprop -id "$id" _NET_WM_STATE 2>/dev/null | sed 's/.*= //')"
    done
    [ -s "$work/orvane.log" ] && sed 's/^/program: /' "$work/orvane.log" | tail -n 20
  } >&2 2>/dev/null || true
  exit 1
}

# A screen of its own, on the first free display number, with a window manager (openbox, or
# the one named in `wm`: xfwm4, as school desktops with Xfce run it, or metacity, as those with
# GNOME Flashback or MATE's forebear run it) and a session bus.
start_screen() {
  own_session_bus "$work"
  own_screen "$work"
  # On a loaded machine the window manager now and then fails to open a screen that answers
  # others: it is started again, three times at most, when it has ended without taking the screen.
  local attempt wm_pid
  for attempt in 1 2 3; do
    case ${wm:-openbox} in
    openbox) openbox >"$work/wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
    metacity)
      # Its settings of its own, from a key file: the title bar's boxes as GNOME Flashback's
      # session sets them (window menu left; minimise, maximise, close right), not the bare
      # close box of the defaults, and nothing read from or written to the user's settings.
      mkdir -p "$work/wm-config/glib-2.0/settings"
      printf '[org/gnome/desktop/wm/preferences]\nbutton-layout=%s\n' "'menu:minimize,maximize,close'" \
        >"$work/wm-config/glib-2.0/settings/keyfile"
      GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME=$work/wm-config metacity --sm-disable --no-composite \
        >"$work/wm.log" 2>&1 &
      ;;
    *) fail "no window manager \"$wm\"" ;;
    esac
    wm_pid=$!
    pids+=($wm_pid)
    for _ in $(seq 300); do
      wmctrl -m >/dev/null 2>&1 && return 0
      still_running "$wm_pid" || break
      sleep 0.1
    done
    still_running "$wm_pid" && break
  done
  fail "${wm:-openbox} did not start: $(tail -n 3 "$work/wm.log")"
}
# An accessibility bus, on a session bus of its own, and the toolkit's accessibility bridge on:
# the scenarios find the controls through them, as a screen reader does. Started before the
# screen: a window manager that is a toolkit program too (xfwm4) would otherwise have the session
# bus start an accessibility bus for it, and the bus's socket is in the runtime folder, which
# is the scenario's own here, as a login's is, not the one the tests share.
start_accessibility() {
  export XDG_RUNTIME_DIR=$work/xdg-runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  own_session_bus "$work"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
  pids+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts the program over a content tree: the folder holding "orvane/"; without one (or an
# empty one), the content of the data folders the caller names in XDG_DATA_DIRS, else the
# shipped content beside the executable. Arguments after the folder go to the program.
start_program() {
  local program=$1 home=$work/none dirs=${XDG_DATA_DIRS:-$work/none}
  if [ -n "${2:-}" ]; then
    home=$2 dirs=$work/none
    program=$(isolated "$1") || exit 1
  fi
  XDG_DATA_HOME="$home" XDG_DATA_DIRS="$dirs" "$program" "${@:3}" 2>"$work/orvane.log" &
  orvane=$!
  pids+=($orvane)
  # The controls sought are this process's.
  export ORVANE_PID=$orvane
}

# A copy of the program away from its ../share/orvane, where it would find every file a
# scenario's content tree lacks: the tree is then all the content it has. Prints its path.
isolated() {
  local copy=$work/bin/$(basename "$1")
  [ -x "$copy" ] || { mkdir -p "$work/bin" && cp "$1" "$copy"; } || fail "cannot copy $1"
  echo "$copy"
}

shot() { step=$((step + 1)); import -window root "$shots/$scenario-$(printf '%02d' "$step")-$1.png"; }

# The program's controls on the screen (atspi.py VERB CONTROL: see there), waited for; what
# was there is told when it is not found.
find_on_screen() { "$e2e/atspi.py" "$@" 2>"$work/atspi.err" || fail "$(head -c 1500 "$work/atspi.err")"; }
# Whether a control shows now (atspi.py wait CONTROL, not waited for).
showing() { ATSPI_WAIT=0 "$e2e/atspi.py" wait "$@" 2>/dev/null; }
# A control's box (VERB box, group or beside), into `rect` as "W H X Y", or its centre (where),
# into `centre` as "X Y". A failure in the command substitution ends the scenario here.
rect_of() { rect=$(find_on_screen "$@") || exit 1; }
centre_of() { centre=$(find_on_screen where "$@") || exit 1; }
click() { xdotool mousemove "$1" "$2" click 1; }
# A click on a control of the active window, once it shows there.
press() {
  centre_of "$@"
  click $centre
}
# A chord (alt+F4) is typed as a person types it, the modifiers held a moment first: a key
# typed after other input can make the server announce a new keyboard, openbox then sets its
# key bindings again, and a key that comes in that instant (an F4 typed 12 ms after its Alt)
# escapes the binding and goes to the window.
key() {
  if [[ $1 == *+* ]]; then
    local mods=${1%+*}
    xdotool keydown ${mods//+/ }
    sleep 0.3
    xdotool key "${1##*+}"
    xdotool keyup ${mods//+/ }
  else
    xdotool key "$1"
  fi
}

# The visible window with exactly this title, once there is one: its id (a loaded machine may
# take seconds to start the program).
window_now() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .; }
window() { eventually window_now "$1" || fail "no window \"$1\""; }
no_window_now() { ! window_now "$1" >/dev/null; }
no_window() { eventually no_window_now "$1" || fail "window \"$1\" still shown"; }
# How many of the program's windows are shown (mapped and not minimised), and whether N are.
shown_windows() {
  local n=0 id
  for id in $(xdotool search --onlyvisible --pid "$orvane" 2>/dev/null); do
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || n=$((n + 1))
  done
  echo "$n"
}
shown_is() { [ "$(shown_windows)" -eq "$1" ]; }
expect_shown() { eventually shown_is "$1" || fail "$2 ($(shown_windows) windows shown)"; }
# Whether this window is the active one. The toolkit activates a window it has just shown only
# once it has seen it mapped; a minimise made before that would be undone by it, which no person
# is quick enough to meet.
is_active() { [ $(($(active_window))) -eq $(($1)) ]; }
expect_active() { eventually is_active "$1" || fail "$2"; }
# That what an action might have changed is as it was (COMMAND holds), once it has settled.
expect_settled() {
  local what=$1
  shift
  settles "$@" || fail "$what"
}

# The client area's top-left corner of a window, as "X Y", and its size, as "W H".
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'; }
size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
# The screen's size, as "W H".
screen_size() { xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
# The frame's extents of a window, as "LEFT RIGHT TOP BOTTOM".
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# The boxes of a window's title bar, read from the screen's pixels (titlebar.py): each as
# "NAME X Y", its centre, rightmost first. The bar is the frame's top, above the client area.
title_boxes() {
  local x y w h left right top
  read -r x y < <(origin "$1")
  read -r w h < <(size "$1")
  read -r left right top _ < <(frame_extents "$1")
  import -window root -crop "$((w + left + right))x$((top))+$((x - left))+$((y - top))" +repage \
    -colorspace gray -depth 8 "pgm:$work/title-bar.pgm"
  "$e2e/titlebar.py" "$work/title-bar.pgm" $((x - left)) $((y - top))
}
# Whether a window's title bar shows this box (close, maximise, minimise) now; its centre is
# left in `box_at` as "X Y".
shows_box() { box_at=$(title_boxes "$1" | awk -v name="$2" '$1 == name { print $2, $3; exit }' | grep .); }
# Where a box of a window's title bar is (close, maximise, minimise), as "X Y": at the right of
# the title bar, where openbox's theme and xfwm4's draw them; under metacity, whose boxes move
# with the ones it leaves out, as the title bar's pixels show it, once it shows.
title_button() {
  local x y w h left right top offset
  if [ "${wm:-openbox}" = metacity ]; then
    eventually shows_box "$1" "$2" || fail "metacity shows no $2 box on \"$(xdotool getwindowname "$1")\": $(title_boxes "$1" | tr '\n' ' ')"
    echo "$box_at"
    return 0
  fi
  read -r x y < <(origin "$1")
  read -r w h < <(size "$1")
  read -r left right top _ < <(frame_extents "$1")
  case ${wm:-openbox}-$2 in
  *-close) offset=11 ;;
  openbox-maximise) offset=27 ;;
  openbox-minimise) offset=43 ;;
  xfwm4-minimise) offset=34 ;;
  *) fail "no $2 box under ${wm:-openbox}" ;;
  esac
  echo $((x + w + right - offset)) $((y - top / 2 - 1))
}
# The window manager's close box of a window.
click_close_box() {
  local x y
  read -r x y < <(title_button "$1" close)
  click "$x" "$y"
}
# The middle of a window's title bar, as "X Y".
title_bar() {
  local x y w h top
  read -r x y < <(origin "$1")
  read -r w h < <(size "$1")
  read -r _ _ top _ < <(frame_extents "$1")
  echo $((x + w / 2)) $((y - top / 2 - 1))
}
# The window manager's Close command sent to a window that need not have the focus.
close_command() { wmctrl -i -c "$1"; }

# How many pixels of a screen rectangle (W H X Y) are red: the program's red texts.
red_pixels() {
  import -window root -crop "$1x$2+$3+$4" "$work/probe.png"
  convert "$work/probe.png" -fx '(r>0.75 && g<0.35 && b<0.35) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}
# Whether a rectangle (W H X Y) holds more than MIN red pixels ("more"), or fewer ("less").
red_count() {
  local how=$1 min=$2
  shift 2
  reds=$(red_pixels "$@")
  if [ "$how" = more ]; then [ "$reds" -gt "$min" ]; else [ "$reds" -lt "$min" ]; fi
}
# Waits until a rectangle holds more (or fewer) than MIN red pixels; says WHAT failed otherwise.
expect_red() {
  local how=$1 min=$2 what=$3
  shift 3
  eventually red_count "$how" "$min" "$@" || fail "$what ($reds red pixels)"
}

# The text shown in a screen rectangle (W H X Y), read by OCR, enlarged: on one line, or as a
# block (page segmentation 6). French reads accents best, English reads backslashes best, so
# a reading of each is given, one a line (or of the languages named after the segmentation).
read_text() {
  import -window root -crop "$1x$2+$3+$4" +repage -colorspace gray -resize 400% "$work/text.png"
  local lang
  for lang in ${6:-fra eng}; do
    tesseract "$work/text.png" stdout -l "$lang" --psm "${5:-7}" 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
    echo
  done
}
# Whether one of the readings is exactly TEXT, or matches the pattern given with -E. OCR takes
# a backslash before a narrow letter for an "l", so a backslash may read as "l" (and only that).
reads() {
  local line
  while IFS= read -r line; do
    if [ "$1" = -E ]; then
      [[ $line =~ $2 ]] && return 0
    else
      [ "$line" = "$1" ] && return 0
      [ "${line//\\/l}" = "${1//\\/l}" ] && return 0
    fi
  done
  return 1
}
# Whether a rectangle (W H X Y) reads TEXT (or -E PATTERN), on one line (psm 7) or as a block
# (psm 6); what it read is left in `seen`.
reads_in() {
  # The French reading first: the English one only when that is not it.
  seen=$(read_text "$1" "$2" "$3" "$4" "$5" fra)
  reads "${@:6}" <<<"$seen" && return 0
  seen+=$'\n'$(read_text "$1" "$2" "$3" "$4" "$5" eng)
  reads "${@:6}" <<<"$seen"
}
# Waits until a rectangle (W H X Y) reads TEXT (or -E PATTERN).
expect_text() {
  eventually reads_in "$1" "$2" "$3" "$4" 7 "${@:5}" || fail "expected \"${*: -1}\", the screen reads \"${seen//$'\n'/\" or \"}\""
}
# Waits for a message box with this caption and text (or, with -E, a text matching a
# pattern), shown and active (the window the keys go to), and prints its id. Its text is read
# in its room: right of its icon, above its buttons.
expect_box() {
  local id caption=$1 dw dx dy iw ix by
  shift
  id=$(window "$caption")
  find_on_screen active dialog "$caption"
  rect_of box dialog "$caption"
  read -r dw _ dx dy <<<"$rect"
  rect_of box image "~" in dialog "$caption"
  read -r iw _ ix _ <<<"$rect"
  rect_of box "push button" "~" in dialog "$caption"
  read -r _ _ _ by <<<"$rect"
  eventually reads_in $((dx + dw - ix - iw)) $((by - dy)) $((ix + iw)) "$dy" 6 "$@" ||
    fail "the box \"$caption\" reads \"${seen//$'\n'/\" or \"}\", not \"${*: -1}\""
  echo "$id"
}

# Whether the program still runs.
running() { kill -0 "$orvane" 2>/dev/null; }
# The program ends, with this exit code; how long it took is printed (a fraction of a second
# on a quiet machine; up to 5 s is allowed for a loaded one).
expect_exit() {
  local waited=0
  while running && [ "$waited" -lt 5000 ]; do sleep 0.05; waited=$((waited + 50)); done
  running && fail "the program did not end"
  local code=0
  wait "$orvane" || code=$?
  [ "$code" -eq "$1" ] || fail "the program ended with exit code $code, not $1"
  echo "$scenario: the program ended within $((waited + 50)) ms, exit code $code"
}
expect_running() { expect_settled "the program ended" running; }

# A content tree of the scenario's own in FOLDER/orvane: question files of the given test
# codes (question q's first line "Question q", its choices "Choix k"), question pictures of
# the given question codes, the four default pictures, the closing text and picture.
make_content() {
  local root=$1/orvane
  mkdir -p "$root/data" "$root/images"
  for k in 0 1 2 3; do convert -size $((40 + 10 * k))x40 xc:gray "BMP3:$root/images/defaut$k.bmp"; done
  convert -size 120x90 xc:yellow "BMP3:$root/images/result.bmp"
  printf 'Bravo\r\nFin du test\r\n' >"$root/data/ftst.sci"
}
question_file() {
  local file=$1 q i k
  {
    for q in $(seq 0 9); do
      printf 'Question %s\r\n' "$q"
      for i in $(seq 9); do printf '\r\n'; done
    done
    for q in $(seq 0 9); do
      printf '\r\n'
      for k in 1 2 3 4; do printf 'Choix %s\r\n' "$k"; done
      for i in $(seq 5); do printf '\r\n'; done
    done
  } >"$file"
}
# A question picture, plain blue: nothing else the quiz window shows is that blue.
question_picture() { convert -size 100x100 xc:blue "BMP3:$1"; }

# The steps of a test, as a pupil takes it.
# Places on the menu, into `rect`: its red banner, and the values beside "Matière:" and "Sujet:".
banner() { rect_of box label "Choisissez votre matière puis le sujet sur lequel vous voulez vous tester"; }
chosen_subject() { rect_of beside label "Matière:"; }
chosen_chapter() { rect_of beside label "Sujet:"; }
# The menu has come: the welcome window gone, the red banner shown, the keys going to the menu.
menu_shown() {
  no_window Bienvenue
  banner
  expect_red more 5000 "the menu's red banner is not shown" $rect
  find_on_screen active "push button" "Début du test"
}
welcome_ok() {
  press "push button" OK in frame Bienvenue
  menu_shown
}
# A click on the disabled quiz window behind the welcome window, left of it.
click_behind_welcome() {
  local qh qx qy wx
  rect_of box frame "Orvane 1.0"
  read -r _ qh qx qy <<<"$rect"
  rect_of box frame Bienvenue
  read -r _ _ wx _ <<<"$rect"
  click $(((qx + wx) / 2)) $((qy + qh / 2))
}
# A subject, then one of its chapters, by name.
choose() {
  press "radio button" "$1"
  press "list item" "$2"
}
start_test() { press "push button" "Début du test"; }
# Once question N shows, checks its choice K (1 to 4, in the choices' order; 0 for none).
check_choice() {
  find_on_screen wait label "$1" with label Question
  [ "$2" -gt 0 ] || return 0
  press "radio button" "~" with "push button" OK nth "$2"
  find_on_screen checked "radio button" "~" with "push button" OK nth "$2"
}
answer() {
  check_choice "$1" "$2"
  press "push button" OK in frame "Orvane 1.0"
}
# The header's status ("Question n", its two labels, or "Test terminé"), the score line, the
# large score.
expect_header() {
  local nw nh nx ny w h x y
  if [[ $1 =~ ^Question\ ([0-9]+)$ ]]; then
    # The box both labels cover: the word, then the number at its right.
    rect_of box label "${BASH_REMATCH[1]}" with label Question
    read -r nw nh nx ny <<<"$rect"
    rect_of box label Question
    read -r w h x y <<<"$rect"
    rect="$((nx + nw - x)) $(((ny + nh > y + h ? ny + nh : y + h) - (ny < y ? ny : y))) $x $((ny < y ? ny : y))"
  else
    rect_of box label "$1"
  fi
  expect_text $rect "$1"
}
expect_score_line() {
  local w h x y
  # The score line is the window's status bar, its labels folded into its one line: its box,
  # within its bevels.
  rect_of box "status bar" "~"
  read -r w h x y <<<"$rect"
  expect_text $((w - 6)) $((h - 6)) $((x + 3)) $((y + 3)) "$1"
}
large_score() { rect_of box label "~^Note finale : "; }
expect_large_score() {
  large_score
  expect_text $rect "$1"
}
# Quitter, on the menu or the quiz window: the confirmation box, whose id is printed, and its
# answer (Oui or Non).
quitter() {
  press "push button" Quitter
  expect_box Confirmation "Quitter Orvane?"
}
confirm() { press "push button" "$1" in dialog Confirmation; }
goodbye_ok() { press "push button" OK in dialog "Au revoir"; }
