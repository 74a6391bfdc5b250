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
source "$(dirname "$0")/lib.sh"

# The content: chapter 1000 (whose right choices the program holds: key1000 in lib.sh), its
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

start_accessibility
start_screen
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

welcome_ok
choose Physique "Gravitation, Satellites, Chute libre"
start_test
# Question by question: the choice checked (0 for none), then OK; 7 right, 2 wrong, 1 none: the
# key's own choices but for question 2 (3, not 2), 3 (none) and 7 (1, not 2).
answers=("${key1000[@]}")
answers[1]=3
answers[2]=0
answers[6]=1
for q in $(seq 1 10); do
  # The question on display, as the status bar and the question box tell a screen reader.
  find_on_screen wait "status bar" "~^Question $q —"
  [ "$(find_on_screen lines label "" | head -n 1)" = "Énoncé $q" ] || fail "question $q's box does not read \"Énoncé $q\""
  check_choice "$q" "${answers[$((q - 1))]}"
  [ "$q" = 2 ] && shot question
  press "push button" OK in frame "Orvane 1.0"
done
find_on_screen wait label "Test terminé"
find_on_screen wait label "Note finale : 7 sur 10"
shot result

if [ "$scenario" = corrige-off ]; then
  find_on_screen gone "push button" "Corrigé"
  quiz=$(window "Orvane 1.0")
  expect_active "$quiz" "the quiz window is not active at the result"
  key alt+c
  expect_settled "Alt+C opened a corrigé" no_window_now "Corrigé"
  press "push button" Menu
  find_on_screen wait "push button" "Début du test"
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
expect_active "$corrige" "the corrigé window is not active"
key End
shot end
key Escape
no_window "Corrigé"
expect_active "$(window "Orvane 1.0")" "the quiz window is not active again after the corrigé"
# The result as it was: the score, "Test terminé", the button, and Menu going back at once.
find_on_screen wait label "Note finale : 7 sur 10"
find_on_screen wait label "Test terminé"
find_on_screen wait "push button" "Corrigé"
shot back
press "push button" Menu
find_on_screen wait "push button" "Début du test"
no_window "Information"
echo "$scenario: passed"
