# Shared steps of the real-screen scenarios: a screen of its own (Xvfb with the openbox window
# manager), the program as its own process, finding its windows, clicking and typing, reading
# what shows (red pixels, text read back by OCR), and how the process ended.
# Sourced by the scenario scripts, which set `scenario` (its name) and `shots` (a folder) first.

work=$(mktemp -d)
pids=()
orvane=""
step=0
source "$(dirname "${BASH_SOURCE[0]}")/bus.sh"
cleanup() {
  end_started
  rm -rf "$work"
}
trap cleanup EXIT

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
# the one named in `wm`: xfwm4, as school desktops with Xfce run it) and a session bus.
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
}

# A copy of the program away from its ../share/orvane, where it would find every file a
# scenario's content tree lacks: the tree is then all the content it has. Prints its path.
isolated() {
  local copy=$work/bin/$(basename "$1")
  [ -x "$copy" ] || { mkdir -p "$work/bin" && cp "$1" "$copy"; } || fail "cannot copy $1"
  echo "$copy"
}

shot() { step=$((step + 1)); import -window root "$shots/$scenario-$(printf '%02d' "$step")-$1.png"; }

# Waits until a visible window has exactly this title, and prints its id (a loaded machine may
# take seconds to start the program).
window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window \"$1\""
}
# Waits until no visible window has this title (a loaded machine may take seconds to hide it).
no_window() {
  sleep 0.3
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$1\" still shown"
}
# How many of the program's windows are shown (mapped and not minimised).
shown_windows() {
  local n=0 id
  for id in $(xdotool search --onlyvisible --pid "$orvane" 2>/dev/null); do
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || n=$((n + 1))
  done
  echo "$n"
}
# Waits until exactly N of the program's windows are shown; says what failed otherwise.
expect_shown() {
  local n
  for _ in $(seq 50); do
    n=$(shown_windows)
    [ "$n" -eq "$1" ] && return 0
    sleep 0.1
  done
  fail "$2 ($n windows shown)"
}

# Waits until this window is the active one. The toolkit activates a window it has just shown
# only once it has seen it mapped; a minimise made before that would be undone by it, which no
# person is quick enough to meet.
expect_active() {
  local id
  for _ in $(seq 50); do
    id=$(active_window)
    [ $((id)) -eq "$1" ] && return 0
    sleep 0.1
  done
  fail "$2"
}

# The client area's top-left corner of a window, as "X Y", and its size, as "W H".
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'; }
size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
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
  sleep 0.3
}
# The frame's extents of a window, as "LEFT RIGHT TOP BOTTOM".
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# Where a box of a window's title bar is (close, maximise, minimise), as "X Y": at the right of
# the title bar, where openbox's theme and xfwm4's draw them.
title_button() {
  local x y w h left right top offset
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
close_command() { wmctrl -i -c "$1"; sleep 0.3; }

# How many pixels of a screen rectangle (W H X Y) are red: the program's red texts.
red_pixels() {
  import -window root -crop "$1x$2+$3+$4" "$work/probe.png"
  convert "$work/probe.png" -fx '(r>0.75 && g<0.35 && b<0.35) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}
# Waits until a screen rectangle (W H X Y) holds more than MIN red pixels ("more"), or fewer
# than MIN ("less"); says what failed otherwise.
expect_red() {
  local how=$1 min=$2 w=$3 h=$4 x=$5 y=$6 what=$7 n=0
  for _ in $(seq 30); do
    n=$(red_pixels "$w" "$h" "$x" "$y")
    if [ "$how" = more ] && [ "$n" -gt "$min" ]; then return 0; fi
    if [ "$how" = less ] && [ "$n" -lt "$min" ]; then return 0; fi
    sleep 0.1
  done
  fail "$what ($n red pixels)"
}

# The text shown in a screen rectangle (W H X Y), read by OCR, enlarged: on one line, or as a
# block (page segmentation 6). French reads accents best, English reads backslashes best, so
# a reading of each is given, one a line.
read_text() {
  import -window root -crop "$1x$2+$3+$4" +repage -colorspace gray -resize 400% "$work/text.png"
  local lang
  for lang in fra eng; do
    tesseract "$work/text.png" stdout -l $lang --psm "${5:-7}" 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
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
# Waits until a rectangle (W H X Y) reads exactly TEXT.
expect_text() {
  local w=$1 h=$2 x=$3 y=$4 text=$5 seen=""
  for _ in $(seq 10); do
    seen=$(read_text "$w" "$h" "$x" "$y")
    reads "$text" <<<"$seen" && return 0
    sleep 0.2
  done
  fail "expected \"$text\", the screen reads \"${seen//$'\n'/\" or \"}\""
}
# The text of a message box: the room right of its icon, above its buttons.
box_text() {
  local bx by bw bh
  read -r bx by < <(origin "$1")
  read -r bw bh < <(size "$1")
  read_text $((bw - 56)) $((bh - 47)) $((bx + 56)) $((by + 4)) 6
}
# Waits for a message box with this caption and text (or, with -E, a text matching a
# pattern), and prints its id.
expect_box() {
  local id seen caption=$1
  shift
  id=$(window "$caption")
  for _ in $(seq 10); do
    sleep 0.3
    seen=$(box_text "$id")
    reads "$@" <<<"$seen" && { echo "$id"; return 0; }
  done
  fail "the box \"$caption\" reads \"${seen//$'\n'/\" or \"}\", not \"${*: -1}\""
}
# Clicks the button at INDEX (from 0) of the row of N 77 x 27 buttons of a message box.
click_box_button() {
  local bx by bw bh
  read -r bx by < <(origin "$1")
  read -r bw bh < <(size "$1")
  local row=$(($2 * 77 + ($2 - 1) * 8))
  click $((bx + (bw - row) / 2 + $3 * 85 + 38)) $((by + bh - 10 - 13))
}

# The program ends, with this exit code; how long it took is printed (a fraction of a second
# on a quiet machine; up to 5 s is allowed for a loaded one).
expect_exit() {
  local waited=0
  while kill -0 "$orvane" 2>/dev/null && [ "$waited" -lt 5000 ]; do sleep 0.05; waited=$((waited + 50)); done
  kill -0 "$orvane" 2>/dev/null && fail "the program did not end"
  local code=0
  wait "$orvane" || code=$?
  [ "$code" -eq "$1" ] || fail "the program ended with exit code $code, not $1"
  echo "$scenario: the program ended within $((waited + 50)) ms, exit code $code"
}
expect_running() {
  sleep 0.5
  kill -0 "$orvane" 2>/dev/null || fail "the program ended"
}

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
question_picture() { convert -size 100x100 xc:blue "BMP3:$1"; }
