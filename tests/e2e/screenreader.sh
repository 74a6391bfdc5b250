#!/usr/bin/env bash
# A whole test taken with the keyboard alone while a real screen reader (Orca) runs: on a screen
# of its own (Xvfb with openbox), a private D-Bus session and accessibility bus, over a small
# content tree made here, each step's keys are pressed and what Orca says (the "SPEECH OUTPUT"
# lines of its debug log) is checked against the step's row of the table below.
# Usage: screenreader.sh <orvane executable> <folder for the log and screenshots>
# Exit code 77 (skipped) only when Orca is not installed.
set -euo pipefail
program=$1
out=$2

if ! command -v orca >/dev/null; then
  echo "screenreader: SKIPPED, Orca is not installed (scripts/setup.sh installs it)"
  exit 77
fi
# A D-Bus session of its own, ended with the script.
if [ -z "${ORVANE_PRIVATE_BUS:-}" ]; then
  ORVANE_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

mkdir -p "$out"
rm -f "$out"/*.png "$out"/orca.log "$out"/heard.txt "$out"/spoken.txt
scenario=screenreader
shots=$out
source "$(dirname "$0")/lib.sh"
row=0 # rows of the table
last="" # what the last row heard
fail() { echo "screenreader: FAILED at row $row: $*" >&2; exit 1; }
start_screen

# A home of its own for Orca: its settings without braille (no braille display here) and
# without key echo, so that the log holds what the program makes it say. Orca speaks French,
# as on a pupil's machine.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$XDG_DATA_HOME/orca" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{"general": {"firstStart": false, "enableBraille": false, "enableBrailleMonitor": false,
             "enableKeyEcho": false, "enableSpeech": true},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
EOF

# Speech Dispatcher, which Orca speaks through, with an output module that writes what it would
# say to a file: there is no sound card here.
mkdir -p "$work/speechd"
cat >"$work/speechd/speechd.conf" <<EOF
AudioOutputMethod "libao"
AddModule "record" "sd_generic" "$work/speechd/record.conf"
DefaultModule record
EOF
cat >"$work/speechd/record.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $out/spoken.txt"
AddVoice "fr" "MALE1" "fr"
AddVoice "en" "MALE1" "en"
EOF
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher -s -t 0 -C "$work/speechd" -L "$work" >"$work/speechd.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || fail "Speech Dispatcher did not start: $(tail -n 5 "$work/speechd.out")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
# Orca writes its debug log through a buffer; here the file is line-buffered, so that each
# step's speech is in the log when the step is checked. And Orca refuses to start while any
# Orca of the same user runs on the machine, even in another session: this one has a session,
# a screen and an accessibility bus of its own, so that check is skipped.
log="$out/orca.log"
# French messages need a locale other than plain C, which ignores LANGUAGE; C.UTF-8 is on
# every Debian machine, with no French locale to generate.
LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=fr /usr/bin/python3 - "$log" >"$work/orca.out" 2>&1 <<'EOF' &
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def line_buffered(file, mode='r', *args, **kwargs):
    if file == log and mode == 'w':
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ['orca', '--debug-file=' + log]
main = runpy.run_path('/usr/bin/orca', run_name='orca_launcher')['main']
main.__globals__['otherOrcas'] = lambda: []
sys.exit(main())
EOF
pids+=($!)

# What Orca has said so far, one utterance a line (its review speaks a line with a list of voices).
heard() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *\[*{.*}\]*$/\1/p" "$log" 2>/dev/null; }
for _ in $(seq 100); do [ -n "$(heard)" ] && break; sleep 0.2; done
[ -n "$(heard)" ] || fail "Orca did not start: $(tail -n 5 "$work/orca.out")"

# The content: test 1000 (Physique, first chapter), whose right choices are 1 2 1 2 3 2 2 1 2 3.
# Question n has n mod 4 + 1 text lines; question 4 has no choice 3, question 7 no choice 4;
# question 3 has a picture of its own, described.
content="$work/content/orvane"
mkdir -p "$content/data" "$content/images"
text_lines() { for ((k = 1; k <= $1 % 4 + 1; k++)); do printf 'Énoncé %d, ligne %d.\n' "$1" "$k"; done; }
choice() {
  if { [ "$1" -eq 4 ] && [ "$2" -eq 3 ]; } || { [ "$1" -eq 7 ] && [ "$2" -eq 4 ]; }; then echo jml; else echo "Réponse $2 à la question $1"; fi
}
{
  for n in $(seq 10); do
    lines=$(text_lines "$n")
    printf '%s\r\n' "$lines"
    for ((k = $(echo "$lines" | wc -l); k < 10; k++)); do printf '\r\n'; done
  done
  for n in $(seq 10); do
    printf '\r\n'
    for k in 1 2 3 4; do printf '%s\r\n' "$(choice "$n" "$k")"; done
    printf '\r\n\r\n\r\n\r\n\r\n'
  done
} | sed 's/\r*$/\r/' | iconv -f UTF-8 -t CP1252 >"$content/data/1000.sci"
printf 'Le test est fini.\r\nRevenez au menu.\r\n' >"$content/data/ftst.sci"
for k in 0 1 2 3; do convert -size 40x40 xc:gray BMP3:"$content/images/defaut$k.bmp"; done
# Question 3 has a picture of its own and its description, told after its text.
figure="Schéma : un ressort de raideur k = 20 N/m, accroché à un mur."
convert -size 60x40 xc:white -fill black -draw "line 5,20 55,20" BMP3:"$content/images/1020.bmp"
printf '%s\r\n' "$figure" | iconv -f UTF-8 -t CP1252 >"$content/images/1020.txt"
convert -size 40x40 xc:yellow BMP3:"$content/images/result.bmp"

# What a question's news says: the score after an answer, the number, the text, the choices.
news() {
  local n=$1 score=$2 said="" choices=() k c
  # The test's subject and chapter with the first question, as its header shows them.
  if [ "$n" -eq 1 ]; then said="physique. Gravitation, Satellites, Chute libre. "; else said="Résultat : $score sur 10. "; fi
  said+="Question $n. $(text_lines "$n" | paste -sd ' ')"
  if [ "$n" -eq 3 ]; then said+=" Figure : $figure"; fi
  said+=" Choix :"
  for k in 1 2 3 4; do c=$(choice "$n" "$k"); [ "$c" = jml ] || choices+=("$c"); done
  said+=" $(printf '%s ; ' "${choices[@]}" | sed 's/ ; $//')."
  echo "$said"
}

program=$(isolated "$program") || exit 1
XDG_DATA_HOME="$work/content" XDG_DATA_DIRS="$work/none" "$program" >"$work/orvane.log" 2>&1 &
orvane=$!
pids+=($orvane)

# Presses the keys (one a word), then waits until Orca has said each expected utterance, in
# order, among what it said since the keys; says what it heard otherwise.
said() {
  local keys=$1
  shift
  row=$((row + 1))
  local before
  before=$(heard | wc -l)
  # Each key once Orca has spoken of the one before (up to 3 s on a loaded machine): Orca skips
  # a focus that has moved on by the time it reads the event, as a key pressed too soon makes it.
  local k count
  for k in $keys; do
    count=$(heard | wc -l)
    xdotool key --clearmodifiers "$k"
    for _ in $(seq 30); do [ "$(heard | wc -l)" -gt "$count" ] && break; sleep 0.1; done
    sleep 0.4
  done
  local new="" rest
  for _ in $(seq 60); do
    new=$(heard | tail -n +$((before + 1)))
    rest=$(awk -v n="$#" 'BEGIN { for (i = 1; i <= n; i++) want[i] = ARGV[i]; ARGC = 1; i = 1 }
                         i <= n && $0 == want[i] { i++ } END { print n - i + 1 }' "$@" <<<"$new")
    [ "$rest" -eq 0 ] && break
    sleep 0.25
  done
  { echo "== row $row: keys [$keys]"; echo "$new"; } >>"$out/heard.txt"
  [ "$rest" -eq 0 ] || fail "after [$keys] Orca did not say, in order: $(printf '"%s" ' "$@")
heard instead:
$new"
  last=$new
}
# What the last row heard holds TEXT once only: a box or a text said twice is a fault.
said_once() {
  local n
  n=$(grep -cF -- "$1" <<<"$last" || true)
  [ "$n" -eq 1 ] || fail "Orca said \"$1\" $n times:
$last"
}

# The table: one row a step, the keys pressed, then what Orca must say, in order.
# 1. The welcome window, its OK button focused.
window "Bienvenue" >/dev/null
said "" "Bienvenue cadre." "Orvane, Version 1.0. Aide à la révision du cours de sciences physiques TERMINALE S." \
  "OK bouton."
shot welcome
# 2. Welcome OK: the menu, what to do there, focus on Quitter.
menu="Choisissez votre matière puis le sujet sur lequel vous voulez vous tester."
said "Return" "Orvane 1.0 cadre." "$menu" "Quitter bouton."
said_once "Orvane 1.0 cadre."
shot menu
# 3. The subjects, by Tab; Space checks Physique.
said "Tab" "Physique." "non sélectionné bouton radio"
said "space" "sélectionné"
shot physique
# 4. The chapter list, a chapter by the arrows, then Début du test, with the test it starts.
# The chapter the list's focus is on, none chosen yet, is said as not chosen.
said "Tab" "Sujets." "Liste à 10 éléments." "Gravitation, Satellites, Chute libre non sélectionné."
said "Down" "Champ magnétique."
said "Up" "Gravitation, Satellites, Chute libre."
said "Tab" "Début du test bouton." \
  "Vous allez lancer le test suivant: Matière: Physique. Sujet: Gravitation, Satellites, Chute libre."
# Back to the list: the chosen chapter is told.
said "shift+Tab" "Gravitation, Satellites, Chute libre."
said "Tab" "Début du test bouton."
shot chapitre
# 5. Début du test: the quiz window's title, question 1 whole, the focused Menu button.
said "Return" "Orvane 1.0 cadre." "$(news 1 0)" "Menu bouton."
window "Orvane 1.0" >/dev/null
shot question-1
# 6. Tab through Quitter to the choices; the arrows move among them and check the one they reach.
said "Tab" "Quitter bouton."
said "Tab" "Choix tableau de bord." "Réponse 1 à la question 1." "non sélectionné bouton radio"
said "Down" "Réponse 2 à la question 1." "sélectionné bouton radio"
said "Up" "Réponse 1 à la question 1." "sélectionné bouton radio"
said "Tab" "OK bouton."
shot question-1-answered
# 7. Menu during the test: the abandon question, declined with Escape.
said "shift+Tab shift+Tab shift+Tab" "Menu bouton."
said "Return" "Information boîte de dialogue Confirmez abandon du test en cours." "Oui bouton."
said_once "Confirmez abandon du test en cours"
said "Escape" "Orvane 1.0 cadre." "Menu bouton."
said "Tab Tab space Tab" "OK bouton."
# 8. OK: the new score and question 2; then the other questions, each answered from OK by
#    Shift+Tab to the choices, Space on the first or the arrows to another, Tab back to OK and
#    Enter.
said "Return" "notification $(news 2 1)"
shot question-2
# 8b. Orca's review keys, Orca having started before the program: the quiz window's top line
#     (the header with the question number), then the score line, then the question.
said "Insert+KP_Home" "physique Question 2 Gravitation, Satellites, Chute libre"
said "KP_Prior" "Résultat: 1 sur 10"
said "KP_Prior" "$(text_lines 2 | paste -sd ' ')"
# The arrows move through the choices in their order, round from the first to the last and past
# a hidden one: Down to the next, Up from the first to the last shown.
answers=(0 1 2 3 4 3 2 3 1 2 3) # the choice given to question n
right=(0 1 2 1 2 3 2 2 1 2 3)   # the right one
score=1
to_choice() { # the keys from choice 1 to choice a of question n
  case $2 in
  1) echo space ;;
  2) echo Down ;;
  3) if [ "$1" -eq 7 ]; then echo Up; else echo "Down Down"; fi ;; # question 7 has no choice 4
  4) echo Up ;;
  esac
}
for n in $(seq 2 9); do
  a=${answers[n]}
  [ "$a" -eq "${right[n]}" ] && score=$((score + 1))
  if [ "$a" -eq 1 ]; then
    said "shift+Tab space Tab" "$(choice "$n" "$a")." "sélectionné" "OK bouton."
  else
    said "shift+Tab $(to_choice "$n" "$a") Tab" "$(choice "$n" "$a")." "sélectionné bouton radio" "OK bouton."
  fi
  said "Return" "notification $(news $((n + 1)) "$score")"
done
shot question-10
# 9. The tenth answer: the result and its final mark; the closing text, said once, with the
#    question box, which has the focus.
said "shift+Tab Right Right Tab" "Réponse 3 à la question 10." "sélectionné bouton radio" "OK bouton."
score=$((score + 1))
said "Return" "Le test est fini. Revenez au menu. étiquette." "notification Test terminé. Note finale : $score sur 10."
said_once "Le test est fini. Revenez au menu."
shot result
# 10. Menu after the result: straight back to the menu.
said "shift+Tab shift+Tab" "Quitter bouton." "Menu bouton."
said "Return" "Orvane 1.0 cadre." "$menu" "Quitter bouton."
shot menu-again
# 11. Quitter, Oui: the goodbye window; its OK ends the program.
said "Return" "Confirmation boîte de dialogue Quitter Orvane?" "Oui bouton."
said_once "Quitter Orvane?"
window "Confirmation" >/dev/null
said "Return" "Au revoir boîte de dialogue Merci d'avoir utilisé ORVANE." "OK bouton."
window "Au revoir" >/dev/null
shot au-revoir
xdotool key Return
for _ in $(seq 50); do kill -0 "$orvane" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$orvane" 2>/dev/null; then fail "the program did not end"; fi
set +e
wait "$orvane"
code=$?
set -e
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "screenreader: passed, $step screenshots, what Orca said in $out/heard.txt"
