#!/usr/bin/env bash
# End-to-end tour on a real X screen (Xvfb, with the openbox window manager): plays a whole
# session of Orvane with real mouse clicks and keys, checks what each step shows, saves a
# screenshot of each step, and checks that the program ends with exit code 0.
# Usage: tour.sh <orvane executable> <folder for the screenshots>
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

step=0
fail() { echo "tour: FAILED at step $step: $*" >&2; exit 1; }

# A screen of its own, on the first free display number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

shot() { step=$((step + 1)); import -window root "$shots/$(printf '%02d' "$step")-$1.png"; }
# Waits until a visible window has exactly this title.
window() {
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window \"$1\""
}
no_window() {
  sleep 0.3
  if xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then fail "window \"$1\" still shown"; fi
}
# The client area's top-left corner of a window, as "X Y".
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'; }
size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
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

XDG_DATA_HOME="$work/none" "$program" &
orvane=$!
pids+=($orvane)

# 1. The welcome window over the empty quiz window.
window "Bienvenue" >/dev/null
quiz=$(window "Orvane 1.0")
sleep 0.5
shot welcome
read -r wx wy < <(origin "$(window Bienvenue)")
# The quiz window behind takes no clicks: nothing changes when it is clicked.
click 900 700
window "Bienvenue" >/dev/null

# 2. Welcome OK: the menu covers the screen.
click $((wx + 175 + 38)) $((wy + 298 + 13))
no_window "Bienvenue"
expect_red more 5000 500 20 60 64 "the menu's red banner is not shown"
shot menu

# 3. Chimie, then "Aspirine" (the last chapter, chosen from the keyboard).
click 170 129
click 60 199
xdotool key End
sleep 0.3
expect_red more 50 200 20 327 289 "the chosen chapter is not shown"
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
for _ in $(seq 50); do kill -0 "$orvane" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$orvane" 2>/dev/null; then fail "the program did not end"; fi
set +e
wait "$orvane"
code=$?
set -e
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "tour: passed, $step screenshots in $shots"
