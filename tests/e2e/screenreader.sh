#!/usr/bin/env bash
# A whole test taken with the keyboard alone while a real screen reader (Orca) runs: on a screen
# of its own (Xvfb with openbox), a private D-Bus session and accessibility bus, over a small
# content tree made here, each step's keys are pressed and what Orca says (the "SPEECH OUTPUT"
# lines of its debug log) is checked against the step's row of the table below; what Orca shows
# on a braille display (its "BRAILLE LINE"s) is checked at each new question, and what the
# program gives a screen reader through AT-SPI (the question box's lines, the status bar, the
# picture's name, the language) is read as a screen reader reads it (atspi.py).
# Scenarios:
#   test     (the default) a whole test: each question said once, the review keys and the status
#            bar command, the question box line by line, the result mark first
#   corrige  with --corrige, a test ended at once, then its corrigé read through by Orca's "say
#            all": every line said once, in order
# Usage: screenreader.sh <orvane executable> <folder for the log and screenshots> [test|corrige]
# Exit code 77 (skipped) only when Orca is not installed.
set -euo pipefail
program=$1
out=$2
scenario=screenreader
variant=${3:-test}

if ! command -v orca >/dev/null; then
  echo "screenreader: SKIPPED, Orca is not installed (scripts/setup.sh installs it)"
  exit 77
fi
# A D-Bus session of its own, ended with the script.
if [ -z "${ORVANE_PRIVATE_BUS:-}" ]; then
  ORVANE_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

[ "$variant" = test ] || [ "$variant" = corrige ] || { echo "screenreader: no scenario \"$variant\"" >&2; exit 2; }
[ "$variant" = test ] || { scenario=screenreader-$variant; out=$out/$variant; }
mkdir -p "$out"
rm -f "$out"/*.png "$out"/orca.log "$out"/heard.txt "$out"/spoken.txt
shots=$out
source "$(dirname "$0")/lib.sh"
row=0 # rows of the table
last="" # what the last row heard
fail() { echo "screenreader: FAILED at row $row: $*" >&2; exit 1; }
start_screen

# A home of its own for Orca: its settings with braille (no braille display here: what it would
# show is in its debug log) and without key echo, so that the log holds what the program makes
# it say. Orca speaks French, as on a pupil's machine.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$XDG_DATA_HOME/orca" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{"general": {"firstStart": false, "enableBraille": true, "enableBrailleMonitor": false,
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

# What Orca has said so far, one utterance a line (its review speaks a line with a list of voices;
# an utterance of several lines, a text box's, is given on one, its lines joined by a space).
heard() {
  awk 'function said(t) { sub(/'"'"' *\[?\{[^}]*\}\]? *$/, "", t); sub(/ +$/, "", t); print t }
       / - SPEECH OUTPUT: '"'"'/ { t = $0; sub(/^.* - SPEECH OUTPUT: '"'"'/, "", t)
                                 if (t ~ /'"'"' *\[?\{[^}]*\}\]? *$/) said(t); else open = 1; next }
       open { l = $0; sub(/^ +/, "", l); t = t " " l; if (l ~ /'"'"' *\[?\{[^}]*\}\]? *$/) { said(t); open = 0 } }' \
    "$log" 2>/dev/null
}
# What Orca has shown on the braille display so far, one line a line.
brailled() { sed -n "s/^.* - BRAILLE LINE:  '\(.*\)'$/\1/p" "$log" 2>/dev/null; }
# What Orca's "say all" has read so far, one line of the text a line.
read_all() { sed -n "s/^.* - DEFAULT SAY ALL: \[[^]]*\] '\(.*\)$/\1/p" "$log" 2>/dev/null | sed "s/' ([0-9-]*, current: [0-9]*)$//"; }
for _ in $(seq 100); do [ -n "$(heard)" ] && break; sleep 0.2; done
[ -n "$(heard)" ] || fail "Orca did not start: $(tail -n 5 "$work/orca.out")"

# The content: test 1000 (Physique, first chapter), whose right choices are 1 2 1 2 3 2 2 1 2 3.
# Question n has n mod 4 + 1 text lines; question 4 has no choice 3, question 7 no choice 4;
# question 3 has a picture of its own, described, question 4 one without its description;
# question 5 is written with formulae, and so is its first choice.
content="$work/content/orvane"
mkdir -p "$content/data" "$content/images"
text_lines() {
  if [ "$1" -eq 5 ]; then
    printf 'La vitesse vaut v = 2,0.10^-3 mol.L^-1.s^-1.\nOn prend g = 9,81 m/s².\n'
    return
  fi
  for ((k = 1; k <= $1 % 4 + 1; k++)); do printf 'Énoncé %d, ligne %d.\n' "$1" "$k"; done
}
choice() {
  if { [ "$1" -eq 4 ] && [ "$2" -eq 3 ]; } || { [ "$1" -eq 7 ] && [ "$2" -eq 4 ]; }; then echo jml
  elif [ "$1" -eq 5 ] && [ "$2" -eq 1 ]; then echo "10^-3 mol.L^-1"
  else echo "Réponse $2 à la question $1"; fi
}
# The same, as a teacher says them (content/spoken.h).
said_lines() {
  if [ "$1" -eq 5 ]; then
    printf 'La vitesse vaut v = 2,0 fois 10 puissance moins 3 mole par litre par seconde.\nOn prend g = 9,81 mètre par seconde carrée.\n'
  else text_lines "$1"; fi
}
said_choice() {
  if [ "$1" -eq 5 ] && [ "$2" -eq 1 ]; then echo "10 puissance moins 3 mole par litre"; else choice "$1" "$2"; fi
}
# Where choice k of question n stands among the question's shown choices, as "2 sur 3".
position() {
  local k shown=0 place=0
  for k in 1 2 3 4; do
    [ "$(choice "$1" "$k")" = jml ] && continue
    shown=$((shown + 1))
    [ "$k" -eq "$2" ] && place=$shown
  done
  echo "$place sur $shown"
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
# The worked solutions of questions 1 and 2, written with formulae.
printf '[1]\r\nF = G.M.m / d²\r\nF = 2,0.10^20 N\r\n[2]\r\nPiège : 10^-3 au lieu de 10^3.\r\n' |
  iconv -f UTF-8 -t CP1252 >"$content/data/1000.cor"
for k in 0 1 2 3; do convert -size 40x40 xc:gray BMP3:"$content/images/defaut$k.bmp"; done
# Question 3 has a picture of its own and its description, told after its text; question 4 a
# picture without one.
figure="Schéma : un ressort de raideur k = 20 N/m, accroché à un mur."
said_figure="Figure : Schéma : un ressort de raideur k = 20 newton par mètre, accroché à un mur."
convert -size 60x40 xc:white -fill black -draw "line 5,20 55,20" BMP3:"$content/images/1020.bmp"
printf '%s\r\n' "$figure" | iconv -f UTF-8 -t CP1252 >"$content/images/1020.txt"
convert -size 60x40 xc:white -fill black -draw "circle 30,20 30,35" BMP3:"$content/images/1030.bmp"
convert -size 40x40 xc:yellow BMP3:"$content/images/result.bmp"

# What a question's news says: the score after an answer, the number, the text, its figure,
# the choices.
news() {
  local n=$1 score=$2 said="" choices=() k c
  # The test's subject and chapter with the first question, as its header shows them.
  if [ "$n" -eq 1 ]; then said="physique. Gravitation, Satellites, Chute libre. "; else said="Résultat : $score sur 10. "; fi
  said+="Question $n. $(said_lines "$n" | paste -sd ' ')"
  if [ "$n" -eq 3 ]; then said+=" $said_figure"; fi
  if [ "$n" -eq 4 ]; then said+=" Figure non décrite."; fi
  said+=" Choix :"
  for k in 1 2 3 4; do c=$(said_choice "$n" "$k"); [ "$c" = jml ] || choices+=("$c"); done
  said+=" $(printf '%s ; ' "${choices[@]}" | sed 's/ ; $//')."
  echo "$said"
}

# The program on a desktop whose language is not French.
options=()
[ "$variant" = corrige ] && options=(--corrige)
LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=en start_program "$program" "$work/content" "${options[@]}"

# Presses the keys (one a word; 2*KEY is the key pressed twice, quick as a double click), then
# waits until Orca has said each expected utterance, in order, among what it said since the
# keys; says what it heard otherwise.
said() {
  local keys=$1
  shift
  row=$((row + 1))
  local before
  before=$(heard | wc -l)
  braille_before=$(brailled | wc -l)
  # Each key once Orca has spoken of the one before (up to 3 s on a loaded machine): Orca skips
  # a focus that has moved on by the time it reads the event, as a key pressed too soon makes it.
  local k count
  for k in $keys; do
    count=$(heard | wc -l)
    if [[ $k == 2\** ]]; then
      xdotool key --clearmodifiers --repeat 2 --delay 150 "${k#2\*}"
    else
      xdotool key --clearmodifiers "$k"
    fi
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
# What the last row heard holds no TEXT: noise such as the name of a role that is not there.
not_said() {
  ! grep -qF -- "$1" <<<"$last" || fail "Orca said \"$1\":
$last"
}
# Orca showed on the braille display, since the last row's keys, a line holding TEXT.
shown_in_braille() {
  local new line
  for _ in $(seq 20); do
    new=$(brailled | tail -n +$((braille_before + 1)))
    while IFS= read -r line; do [[ $line == *"$1"* ]] && return 0; done <<<"$new"
    sleep 0.25
  done
  fail "the braille display showed no line holding \"$1\":
$new"
}
# Takes the whole test from the welcome window to question 1, its OK button focused.
to_question_1() {
  window "Bienvenue" >/dev/null
  said "" "Bienvenue cadre." "Orvane, Version 1.0. Aide à la révision du cours de sciences physiques TERMINALE S." \
    "OK bouton."
  shot welcome
  said "Return" "Orvane 1.0 cadre." "$menu" "Quitter bouton."
  said "Tab space Tab Down Up Tab" "Début du test bouton."
  said "Return" "Orvane 1.0 cadre." "Menu bouton." "$(news 1 0)"
  said "Tab Tab Tab" "OK bouton."
}
# The end of every session: Quitter, Oui, and the goodbye window's OK, which ends the program.
quit_program() {
  said "Return" "Confirmation boîte de dialogue Quitter Orvane?" "Oui bouton."
  said_once "Quitter Orvane?"
  window "Confirmation" >/dev/null
  said "Return" "Au revoir boîte de dialogue Merci d'avoir utilisé ORVANE." "OK bouton."
  window "Au revoir" >/dev/null
  shot au-revoir
  xdotool key Return
  expect_exit 0
}
menu="Choisissez votre matière puis le sujet sur lequel vous voulez vous tester."

if [ "$variant" = corrige ]; then
  # 1. To question 1, then OK ten times with nothing answered: each question said, then the
  #    result, the mark first.
  to_question_1
  for n in $(seq 2 10); do
    said "Return" "$(news "$n" 0)"
    said_once "Question $n."
  done
  said "Return" "Test terminé — Note finale : 0 sur 10 Le test est fini. Revenez au menu. étiquette."
  shot result
  # 2. The corrigé: its title and the first line of its text, where the caret is.
  said "shift+Tab" "Corrigé bouton."
  said "Return" "Corrigé boîte de dialogue." "Questions et corrigés lecture seule texte." "Question 1 : Sans réponse."
  window "Corrigé" >/dev/null
  shot corrige
  # 3. Orca's "say all" reads the corrigé through: every line of its text once, in order, formulae
  #    in words, nothing left out.
  mapfile -t expected < <(find_on_screen lines text "Questions et corrigés")
  printf '%s\n' "${expected[@]}" | grep -qxF "F = G fois M fois m sur d au carré" ||
    fail "the corrigé's text does not say its formula in words: $(printf '%s | ' "${expected[@]:0:8}")"
  before=$(read_all | wc -l)
  xdotool key KP_Add
  for _ in $(seq 240); do
    [ "$(read_all | tail -n +$((before + 1)) | wc -l)" -ge "${#expected[@]}" ] && break
    sleep 0.25
  done
  sleep 1
  diff <(printf '%s\n' "${expected[@]}") <(read_all | tail -n +$((before + 1))) >"$work/readall.diff" ||
    fail "Orca's say all did not read the corrigé's lines once each, in order:
$(head -n 40 "$work/readall.diff")"
  { echo "== say all"; read_all | tail -n +$((before + 1)); } >>"$out/heard.txt"
  # 4. Escape: back to the result, on Corrigé; the status bar still has the mark.
  said "Escape" "Orvane 1.0 cadre." "Corrigé bouton."
  said "2*Insert+KP_Enter" "Test terminé — Note finale : 0 sur 10 barre d’état."
  said "shift+Tab" "Quitter bouton."
  quit_program
  echo "screenreader-corrige: passed, $step screenshots, what Orca said in $out/heard.txt"
  exit 0
fi

# The table: one row a step, the keys pressed, then what Orca must say, in order.
# 1. The welcome window, its OK button focused.
window "Bienvenue" >/dev/null
said "" "Bienvenue cadre." "Orvane, Version 1.0. Aide à la révision du cours de sciences physiques TERMINALE S." \
  "OK bouton."
shot welcome
# 2. Welcome OK: the menu, what to do there, focus on Quitter.
said "Return" "Orvane 1.0 cadre." "$menu" "Quitter bouton."
said_once "Orvane 1.0 cadre."
shot menu
# The chapter list without a subject holds nothing to read.
find_on_screen gone "list item" "~.*"
# 3. The subjects, by Tab, a group said by its name, each subject where it stands; Space checks
#    Physique.
said "Tab" "Matière." "Physique." "non sélectionné bouton radio" "1 sur 4."
not_said "tableau de bord"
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
# 5. Début du test: the quiz window's title, the focused Menu button, then question 1 whole, on
#    the braille display too. The program speaks French on this English desktop.
said "Return" "Orvane 1.0 cadre." "Menu bouton." "$(news 1 0)"
said_once "Question 1."
not_said "notification"
shown_in_braille "physique. Gravitation, Satellites, Chute libre. Question 1. Énoncé 1, ligne 1."
window "Orvane 1.0" >/dev/null
[ "$(find_on_screen locale)" = fr_FR ] || fail "the program tells a screen reader it speaks $(find_on_screen locale)"
shot question-1
# 6. Tab through Quitter to the choices, with no word of their panel; the arrows move among them
#    and check the one they reach.
said "Tab" "Quitter bouton."
said "Tab" "Réponse 1 à la question 1." "non sélectionné bouton radio" "1 sur 4."
not_said "tableau de bord"
said "Down" "Réponse 2 à la question 1." "sélectionné bouton radio" "2 sur 4."
said "Up" "Réponse 1 à la question 1." "sélectionné bouton radio" "1 sur 4."
said "Tab" "OK bouton."
shot question-1-answered
# 7. Menu during the test: the abandon question, declined with Escape; back in the choices after
#    the box, nothing said of their panel either.
said "shift+Tab shift+Tab shift+Tab" "Menu bouton."
said "Return" "Information boîte de dialogue Confirmez abandon du test en cours." "Oui bouton."
said_once "Confirmez abandon du test en cours"
said "Escape" "Orvane 1.0 cadre." "Menu bouton."
said "Tab Tab space Tab" "OK bouton."
not_said "tableau de bord"
# 8. OK: the new score and question 2, once, without the word "notification", and on the braille
#    display; then the other questions, each answered from OK by Shift+Tab to the choices, Space
#    on the first or the arrows to another, Tab back to OK and Enter.
said "Return" "$(news 2 1)"
said_once "Question 2."
not_said "notification"
shown_in_braille "Résultat : 1 sur 10. Question 2. Énoncé 2, ligne 1."
shot question-2
# 8b. Orca's review keys, Orca having started before the program: the quiz window's top line
#     (the header with the question number), then the status line, then the question line by
#     line; Orca's status bar command (its title command pressed twice) gives the question
#     number and the score.
said "Insert+KP_Home" "physique Question 2 Gravitation, Satellites, Chute libre"
said "KP_Prior" "Question 2 — Résultat : 1 sur 10"
said "KP_Prior" "Énoncé 2, ligne 1."
said "KP_Prior" "Énoncé 2, ligne 2."
said "2*Insert+KP_Enter" "Orvane 1.0" "Question 2 — Résultat : 1 sur 10 barre d’état."
find_on_screen wait "status bar" "Question 2 — Résultat : 1 sur 10"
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
    said "shift+Tab space Tab" "$(said_choice "$n" "$a")." "sélectionné" "OK bouton."
  else
    said "shift+Tab $(to_choice "$n" "$a") Tab" "$(said_choice "$n" "$a")." "sélectionné bouton radio" \
      "$(position "$n" "$a")." "OK bouton."
  fi
  said "Return" "$(news $((n + 1)) "$score")"
  said_once "Question $((n + 1))."
  shown_in_braille "Résultat : $score sur 10. Question $((n + 1))."
  if [ "$n" -eq 2 ]; then
    # 8c. Question 3's picture: its name is its description, which is also the last line of the
    #     question box; the box gives a screen reader its lines through the text interface, in
    #     French, and Orca reads it whole as the focus comes to it, then line by line with the
    #     arrows, Page Down to its last line and Page Up to its first.
    find_on_screen wait image "$said_figure"
    box=$(find_on_screen lines label "")
    [ "$box" = "$(said_lines 3)"$'\n'"$said_figure" ] || fail "the question box's lines are:
$box"
    [[ "$(find_on_screen attributes label "")" == *language:fr* ]] || fail "the question box's text is not said French"
    said "Tab" "$(said_lines 3 | paste -sd ' ') $said_figure étiquette."
    said_once "Énoncé 3, ligne 2."
    said "Down" "Énoncé 3, ligne 2."
    said "Next" "$said_figure"
    said "Prior" "Énoncé 3, ligne 1."
    said "shift+Tab" "OK bouton."
    shot question-3
  fi
done
shot question-10
# 9. The tenth answer: the result, said by the question box, which has the focus: the mark
#    first, then the closing text, once, with no news after it.
said "shift+Tab Right Right Tab" "Réponse 3 à la question 10." "sélectionné bouton radio" "3 sur 4." "OK bouton."
score=$((score + 1))
said "Return" "Test terminé — Note finale : $score sur 10 Le test est fini. Revenez au menu. étiquette."
said_once "Le test est fini. Revenez au menu."
said_once "Note finale"
not_said "notification"
shown_in_braille "Test terminé — Note finale : $score sur 10"
said "2*Insert+KP_Enter" "Orvane 1.0" "Test terminé — Note finale : $score sur 10 barre d’état."
# Orca read the texts it was given as French (its own voice stays the one its settings name).
grep -q "language='fr'" "$log" || fail "Orca was told no text in French"
shot result
# 10. Menu after the result: straight back to the menu.
said "shift+Tab shift+Tab" "Quitter bouton." "Menu bouton."
said "Return" "Orvane 1.0 cadre." "$menu" "Quitter bouton."
find_on_screen gone "list item" "~.*"
shot menu-again
# 11. Quitter, Oui: the goodbye window; its OK ends the program.
quit_program
echo "screenreader: passed, $step screenshots, what Orca said in $out/heard.txt"
