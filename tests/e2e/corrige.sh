#!/usr/bin/env bash
# The corrigé on a real screen: the program as its own process on a screen of its own (Xvfb,
# openbox), over a content tree of its own, each control found in the accessibility tree by its
# role and name, as a screen reader finds it.
# Usage: corrige.sh <orvane executable> <folder for the screenshots> <scenario>
#        corrige.sh --list
# Scenarios:
#   corrige          with --corrige, a test of right, wrong and unanswered questions: the result
#                    offers "Corrigé"; its window says Juste, Faux, Sans réponse, names the right
#                    choice of each missed question, shows the chapter's own worked solutions and
#                    "Pas de corrigé" where the file has none; Escape leaves the result as it was,
#                    with Menu as before
#   corrige-off      without the option, the same test ends on a result with no such button
#   corrige-reglage  corrige=true in the user's orvane.conf turns it on too
#   corrige-illisible a worked solutions file that cannot be read: the corrigé says so and names
#                    the file, and still gives every right choice
set -euo pipefail
scenarios=(corrige corrige-off corrige-reglage corrige-illisible)
if [ "${1:-}" = --list ]; then printf '%s\n' "${scenarios[@]}"; exit 0; fi
program=$(realpath "$1")
shots=$2
scenario=$3
[[ " ${scenarios[*]} " == *" $scenario "* ]] || { echo "corrige.sh: no scenario \"$scenario\"" >&2; exit 2; }
mkdir -p "$shots"
rm -f "$shots/$scenario"-[0-9]*.png "$shots/$scenario-failed.png"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

# The program's controls, found on the screen through the accessibility tree.
find_on_screen() { "$here/atspi.py" "$@" 2>"$work/atspi.err" || fail "$(head -c 1500 "$work/atspi.err")"; }
press() {
  local x y
  read -r x y < <(find_on_screen where "$1" "$2")
  click "$x" "$y"
}

# The content: chapter 1000 (whose right choices the program holds: 1 2 1 2 3 2 2 1 2 3), its
# question q's first line "Énoncé q+1", its choices "Réponse q+1.k"; question 5 has no choice 4.
content=$work/content
make_content "$content"
{
  for q in $(seq 1 10); do
    printf 'Énoncé %s\r\n' "$q"
    for i in $(seq 9); do printf '\r\n'; done
  done
  for q in $(seq 1 10); do
    printf '\r\n'
    for k in 1 2 3 4; do
      if [ "$q" = 5 ] && [ "$k" = 4 ]; then printf 'jml\r\n'; else printf 'Réponse %s.%s\r\n' "$q" "$k"; fi
    done
    for i in $(seq 5); do printf '\r\n'; done
  done
} | iconv -f UTF-8 -t CP1252 >"$content/orvane/data/1000.sci"
# Worked solutions of questions 1 and 2 only, as a teacher writes them by hand.
if [ "$scenario" = corrige-illisible ]; then
  printf '[1]\r\nUne ligne\r\n[1]\r\nLa même question encore\r\n' >"$content/orvane/data/1000.cor"
else
  printf '[1]\r\nPremière ligne du corrigé témoin.\r\nDeuxième ligne : 2 x 3 = 6.\r\n[2]\r\nPiège témoin de la question deux.\r\n' |
    iconv -f UTF-8 -t CP1252 >"$content/orvane/data/1000.cor"
fi

start_screen
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
# The toolkit's accessibility bridge, on as a screen reader or this scenario's reading turns it on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The user's settings, in a folder of the scenario's own.
export XDG_CONFIG_HOME=$work/config
options=(--corrige)
case $scenario in
corrige-off) options=() ;;
corrige-reglage)
  options=()
  mkdir -p "$XDG_CONFIG_HOME/orvane"
  printf 'corrige=true\n' >"$XDG_CONFIG_HOME/orvane/orvane.conf"
  ;;
esac
start_program "$program" "$content" "${options[@]}"

press "push button" OK
press "radio button" Physique
press "list item" "Gravitation, Satellites, Chute libre"
press "push button" "Début du test"
# Question by question: the choice checked ("-" for none), then OK; 7 right, 2 wrong, 1 none.
answers=(1 3 - 2 3 2 1 1 2 3)
for q in $(seq 1 10); do
  # The question on display, as the status bar and the question box tell a screen reader.
  find_on_screen wait "status bar" "~^Question $q —" >/dev/null
  [ "$(find_on_screen lines label "" | head -n 1)" = "Énoncé $q" ] || fail "question $q's box does not read \"Énoncé $q\""
  k=${answers[$((q - 1))]}
  [ "$k" = - ] || press "radio button" "Réponse $q.$k"
  [ "$q" = 2 ] && shot question
  press "push button" OK
done
find_on_screen wait label "Test terminé" >/dev/null
find_on_screen wait label "Note finale : 7 sur 10" >/dev/null
shot result

if [ "$scenario" = corrige-off ]; then
  find_on_screen gone "push button" "Corrigé"
  quiz=$(window "Orvane 1.0")
  key alt+c
  no_window "Corrigé"
  press "push button" Menu
  find_on_screen wait "push button" "Début du test" >/dev/null
  echo "$scenario: passed"
  exit 0
fi

press "push button" "Corrigé"
corrige=$(window "Corrigé")
shot corrige
read -r w h < <(size "$corrige")
[ "$w" -le 640 ] && [ "$h" -le 480 ] || fail "the corrigé window is ${w} x ${h}, larger than a 640 x 480 screen"
text=$(find_on_screen text text "Questions et corrigés")
printf '%s\n' "$text" >"$shots/$scenario-text.txt"
expect_line() { grep -qxF -- "$1" <<<"$text" || fail "the corrigé has no line \"$1\""; }
expect_line "Question 1 : Juste"
expect_line "Question 2 : Faux"
expect_line "Question 3 : Sans réponse"
expect_line "Question 7 : Faux"
expect_line "Énoncé 2"
expect_line "Votre réponse : Réponse 2.3"
expect_line "Réponse juste : Réponse 2.2"
expect_line "Votre réponse : aucune"
expect_line "Réponse juste : Réponse 3.1"
expect_line "Réponse juste : Réponse 7.2"
if [ "$scenario" = corrige-illisible ]; then
  grep -qE "^Le corrigé rédigé n'a pas pu être lu : .*/data/1000\.cor \(la question 1 a deux corrigés, ligne 3\)\.$" <<<"$text" ||
    fail "the corrigé does not say which file it could not read: $(head -n 2 <<<"$text")"
  [ "$(grep -cxF "Pas de corrigé rédigé pour cette question." <<<"$text")" -eq 10 ] ||
    fail "a question of an unreadable file still shows a solution"
else
  expect_line "Première ligne du corrigé témoin."
  expect_line "Deuxième ligne : 2 fois 3 = 6." # as a screen reader is given it
  expect_line "Piège témoin de la question deux."
  [ "$(grep -cxF "Pas de corrigé rédigé pour cette question." <<<"$text")" -eq 8 ] ||
    fail "the questions 3 to 10 without a block do not each say \"Pas de corrigé rédigé\""
fi
# The keyboard scrolls it: End shows the last question.
key End
shot end
key Escape
no_window "Corrigé"
expect_active "$(window "Orvane 1.0")" "the quiz window is not active again after the corrigé"
# The result as it was: the score, "Test terminé", the button, and Menu going back at once.
find_on_screen wait label "Note finale : 7 sur 10" >/dev/null
find_on_screen wait label "Test terminé" >/dev/null
find_on_screen wait "push button" "Corrigé" >/dev/null
shot back
press "push button" Menu
find_on_screen wait "push button" "Début du test" >/dev/null
no_window "Information"
echo "$scenario: passed"
